/*
 * Turns a scenario's JSON into a ScenarioFile and refuses malformed input without touching a
 * world. Read takes the settings through Header's field list, then sends each entry of "steps"
 * through ReadStep, which finds the kind in the built-in table or among the custom kinds, checks
 * its keys and, for a built-in kind, runs that kind's check function. The first fault ends the
 * reading with a ScenarioError raised through Bad. The finished steps hold pointers into the
 * caller's JSON, which must stay alive and unchanged while they are used.
 */
#include "engine/scenario/ScenarioFile.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/FieldTraits.h"
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <cmath>

namespace arena {
namespace {

using Json = nlohmann::json;
using Where = const std::string&;

// Being noreturn, it lets the checks use a value right after testing it: Text dereferences its
// iterator with no else branch.
[[noreturn]] void Bad(const std::string& why) {
    throw ScenarioError(why);
}

// The file's own settings, read through their reflection list like any data (ranges and all);
// the steps are read apart.
struct Header {
    std::string scene;
    // These defaults are the ones that count, since Read copies seed, dt and until from here over
    // those ScenarioFile declares.
    std::uint64_t seed = 1;
    double dt = 1.0 / 300.0;
    double until = 0;
    std::vector<int> screen;
    template <class V>
    void Reflect(V& v) {
        v.Field("scene", scene);
        v.Field("seed", seed).Range(0, 4294967295.0);
        v.Field("dt", dt).Range(ScenarioFile::kMinDt, ScenarioFile::kMaxDt);
        v.Field("until", until).Range(0, ScenarioFile::kMaxSeconds);
        v.Field("screen", screen).Range(16, 16384);
    }
};

// `value` as a number from `min` to `max`.
double Number(const Json& value, Where where, double min, double max) {
    if (!value.is_number())
        Bad(where + ": expected a number, found " + field_detail::JsonType(value));
    // A value out of bounds comes back as a FieldError; it is rethrown as a ScenarioError so that
    // the message starts with the place, as in "steps[2] (axis): value: ...".
    try {
        FieldHint{min, max}.Check(value);
    } catch (const FieldError& e) {
        Bad(where + ": " + e.what());
    }
    return value.get<double>();
}

// A text the step must have.
const std::string& Text(const Json& step, const char* key, Where where) {
    // The returned reference points into the step's JSON and lives only as long as that does. An
    // empty text passes.
    auto it = step.find(key);
    if (it == step.end() || !it->is_string()) Bad(where + ": needs \"" + key + "\", a text");
    return it->get_ref<const std::string&>();
}

void KeyStep(const Json& step, Where where) {
    const std::string& key = Text(step, "key", where);
    if (KeyFromName(key) == KeyCode::None) Bad(where + ": unknown key \"" + key + "\"");
}

void AxisStep(const Json& step, Where where) {
    const std::string& name = Text(step, "name", where);
    // Looks in the settings current at reading time. ScenarioRunner calls its setup function only
    // later, so the axes must be in place before that.
    if (!ProjectSettings::Current().FindAxis(name))
        Bad(where + ": \"" + name + "\" is not an axis of the project settings");
    // The key must be there even for null, which is a request of its own: the runner passes it on
    // as an empty optional.
    if (!step.contains("value")) Bad(where + ": needs \"value\" (a number from -1 to 1, or null)");
    if (!step["value"].is_null()) Number(step["value"], where + ": value", -1, 1);
}

void MouseStep(const Json& step, Where where) {
    for (const char* k : {"x", "y"})
        if (step.contains(k)) Number(step[k], where + ": " + k, -100000, 100000);
    if (step.contains("button")) {
        const double b = Number(step["button"], where + ": button", 0, 2);
        // A whole number may be written as 1.0, so the value is compared with its floor: 1.0
        // passes, 1.5 is refused.
        if (b != std::floor(b)) Bad(where + ": button is 0, 1 or 2");
    }
    if (step.contains("state")) {
        const Json& s = step["state"];
        if (!s.is_string() || (s != "down" && s != "up" && s != "move"))
            Bad(where + ": state is \"down\", \"up\" or \"move\"");
    }
}

void CallStep(const Json& step, Where where) {
    Text(step, "path", where);
    // When args is left out, the runner makes the call with an empty list.
    if (step.contains("args") && !step["args"].is_array()) Bad(where + ": args is a list");
}

void SetStep(const Json& step, Where where) {
    Text(step, "path", where);
    if (!step.contains("value")) Bad(where + ": needs \"value\"");
}

// What an expectation counts: exactly one of name and tag, and whether only active objects.
void CountSelector(const Json& count, Where where) {
    if (!count.is_object()) Bad(where + ": count is {\"name\": ...} or {\"tag\": ...}");
    // Must end at 1: {"name": "A", "tag": "B"} gives 2, {"activeOnly": true} gives 0, and both are
    // refused.
    int chosen = 0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        if (it.key() == "name" || it.key() == "tag") {
            if (!it->is_string()) Bad(where + ": count." + it.key() + " is a text");
            ++chosen;
        } else if (it.key() == "activeOnly") {
            if (!it->is_boolean()) Bad(where + ": count.activeOnly is true or false");
        } else {
            Bad(where + ": count has no selector \"" + it.key() + "\" (name, tag, activeOnly)");
        }
    }
    if (chosen != 1) Bad(where + ": count selects by one of \"name\" and \"tag\"");
}

void ExpectStep(const Json& step, Where where) {
    // Equal answers mean both keys or neither, so one comparison refuses either case.
    if (step.contains("count") == step.contains("path"))
        Bad(where + ": an expectation has one of \"path\" and \"count\"");
    if (step.contains("count"))
        CountSelector(step["count"], where);
    else
        Text(step, "path", where);
    int comparisons = 0;
    // Each contains adds 0 or 1. Run::Expect tries the four keys in turn and relies on exactly one
    // being present.
    for (const char* k : {"equals", "near", "less", "greater"}) comparisons += step.contains(k);
    if (comparisons != 1) Bad(where + ": an expectation has one of equals, near, less and greater");
    // Run::Expect reads these two with get<double>, which needs a number. equals and near get no
    // type check, as they may also be lists.
    for (const char* k : {"less", "greater"})
        if (step.contains(k)) Number(step[k], where + ": " + k, -1e300, 1e300);
    if (step.contains("tolerance")) {
        if (!step.contains("near")) Bad(where + ": tolerance goes with near");
        Number(step["tolerance"], where + ": tolerance", 0, 1e300);
    }
}

void SnapshotStep(const Json& step, Where where) {
    auto it = step.find("paths");
    if (it == step.end() || !it->is_array() || it->empty())
        Bad(where + ": needs \"paths\", a list of paths");
    for (const Json& p : *it)
        if (!p.is_string()) Bad(where + ": paths holds texts only");
}

void AdvanceStep(const Json& step, Where where) {
    if (step.contains("seconds") == step.contains("frames"))
        Bad(where + ": an advance has one of \"seconds\" and \"frames\"");
    if (step.contains("seconds"))
        Number(step["seconds"], where + ": seconds", 0, ScenarioFile::kMaxSeconds);
    if (step.contains("frames")) {
        // Run::Advance reads the count as an int, which kMaxFrames (2,000,000) fits easily.
        const double n =
            Number(step["frames"], where + ": frames", 0, double(ScenarioFile::kMaxFrames));
        if (n != std::floor(n)) Bad(where + ": frames is a whole number");
    }
}

struct Kind {
    const char* name;
    std::vector<std::string> keys;
    void (*check)(const Json& step, Where where);
};

// A new built-in kind needs a row here and a branch in Run::Execute. Without the branch its steps
// pass the reading and end up in Run::Custom.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"key_down", {"key"}, KeyStep},
        {"key_up", {"key"}, KeyStep},
        {"axis", {"name", "value"}, AxisStep},
        {"mouse", {"x", "y", "button", "state"}, MouseStep},
        {"call", {"path", "args"}, CallStep},
        {"set", {"path", "value"}, SetStep},
        {"expect", {"path", "count", "equals", "near", "tolerance", "less", "greater"}, ExpectStep},
        {"snapshot", {"paths"}, SnapshotStep},
        {"advance", {"seconds", "frames"}, AdvanceStep},
    };
    return kinds;
}

// A misspelt key such as "tolerence" stops the reading here instead of being silently ignored.
void OnlyKeys(const Json& step, const std::vector<std::string>& keys, Where where) {
    for (auto it = step.begin(); it != step.end(); ++it) {
        const std::string& k = it.key();
        if (k != "do" && k != "at" && k != "atGame" &&
            std::find(keys.begin(), keys.end(), k) == keys.end())
            Bad(where + ": a step of this kind has no key \"" + k + "\"");
    }
}

ScenarioStep ReadStep(const Json& s, std::size_t index, const ScenarioFile::CustomKinds& custom) {
    std::string where = "steps[" + std::to_string(index) + "]";
    if (!s.is_object() || !s.contains("do") || !s["do"].is_string())
        Bad(where + ": every step is an object with \"do\"");
    // The times keep their defaults, at 0 and atGame -1, so a step that gives neither is due
    // before the first frame.
    ScenarioStep step{&s, s["do"].get<std::string>()};
    where += " (" + step.kind + ")";
    step.where = where;
    const auto& kinds = Kinds();
    auto kind = std::find_if(kinds.begin(), kinds.end(),
                             [&](const Kind& k) { return step.kind == k.name; });
    // Built-in kinds come first, so a custom kind of the same name is not reached. For custom
    // kinds only the key names are checked; judging the values is left to the handler.
    if (kind != kinds.end()) {
        OnlyKeys(s, kind->keys, where);
        kind->check(s, where);
    } else if (auto c = custom.find(step.kind); c != custom.end()) {
        OnlyKeys(s, c->second, where);
    } else {
        Bad(where + ": unknown step \"" + step.kind + "\"");
    }
    if (s.contains("at") && s.contains("atGame"))
        Bad(where + ": a step has one of \"at\" and \"atGame\"");
    if (s.contains("at")) step.at = Number(s["at"], where + ": at", 0, ScenarioFile::kMaxSeconds);
    if (s.contains("atGame"))
        step.atGame = Number(s["atGame"], where + ": atGame", 0, ScenarioFile::kMaxSeconds);
    return step;
}

}  // namespace

ScenarioFile ScenarioFile::Read(const Json& scenario, const CustomKinds& custom) {
    if (!scenario.is_object()) Bad("a scenario is a JSON object");
    // Header has no field for the steps, so they are taken out of a copy. ReadStep must be given
    // the original's steps, because its pointers would dangle once this copy is gone.
    Json rest = scenario;
    rest.erase("steps");
    Header header;
    try {
        ValuesOnlyContext values("a scenario");
        FieldTraits<Header>::Read(header, rest, values);
    } catch (const FieldError& e) {
        Bad(e.what());
    }
    if (header.scene.empty()) Bad("a scenario needs a \"scene\"");
    // An empty list counts as no screen given.
    if (!header.screen.empty() && header.screen.size() != 2)
        Bad("\"screen\" is [width, height], whole pixels, 16 and up");
    // Both values can be in range and still ask for too much: 3600 s at dt 0.0001 is 36,000,000
    // frames, while at the default 1/300 it is 1,080,000 and fits. The lower bound on dt rules out
    // a division by zero.
    if (header.until / header.dt > double(kMaxFrames))
        Bad("until " + Json(header.until).dump() + " s at dt " + Json(header.dt).dump() +
            " s is more than " + std::to_string(kMaxFrames) + " frames");
    ScenarioFile file{header.scene, header.seed, header.dt, header.until};
    if (!header.screen.empty()) file.screen = std::make_pair(header.screen[0], header.screen[1]);
    if (scenario.contains("steps")) {
        const Json& steps = scenario["steps"];
        if (!steps.is_array()) Bad("\"steps\" must be a list");
        for (std::size_t i = 0; i < steps.size(); ++i)
            file.steps.push_back(ReadStep(steps[i], i, custom));
    }
    return file;
}

}  // namespace arena
