/*
 * Plays a checked scenario in a fresh World and writes one JSON object per line.
 * ScenarioRunner::Run has the scenario read, gathers the custom handlers and calls Play, which
 * loads the scene and alternates frames with the steps that have fallen due. The class Run carries
 * out each step, through Input, PathQuery or the world itself, and prints its result. A failed
 * expectation is counted and play goes on; an exception ends it, with an error line and status 2
 * in place of the closing summary with status 0 or 1.
 */
#include "engine/scenario/ScenarioRunner.h"

#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/content/AssetPaths.h"
#include "engine/scenario/PathQuery.h"
#include "engine/scenario/ScenarioFile.h"

#include <cmath>
#include <ostream>

namespace arena {
namespace {

using Json = nlohmann::json;

using BadScenario = ScenarioError;

/// A line of output: texts the world holds are printed whatever their bytes.
std::string Line(const Json& line) {
    // By default dump throws on text that is not valid UTF-8; with replace it writes a substitute
    // character. The indent of -1 keeps the object on one line.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Lists are compared item by item with the same absolute tolerance: [1, 2] and [1.0005, 2] are
// near at 1e-3. Lists of different lengths and mixed types are not near.
bool NumbersNear(const Json& a, const Json& b, double tol) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= tol;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!NumbersNear(a[i], b[i], tol)) return false;
        return true;
    }
    return false;
}

// Numbers may differ by a millionth of the expected value, but by at least 1e-6: 2000 allows
// 0.002, 0.5 allows 0.000001. List items each get their own tolerance. Everything else, objects
// included, must match exactly.
bool Equal(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number())
        return NumbersNear(actual, expected,
                           1e-6 * std::max(1.0, std::abs(expected.get<double>())));
    if (actual.is_array() && expected.is_array() && actual.size() == expected.size()) {
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!Equal(actual[i], expected[i])) return false;
        return true;
    }
    return actual == expected;
}

// Keeps the tallies Play reads at the end. It holds references to the world, the stream and the
// handlers, so all three must outlive it.
class Run {
public:
    using Handlers = std::map<std::string, ScenarioRunner::StepHandler>;
    Run(World& world, std::ostream& out, const Handlers& handlers, double dt)
        : dt_(dt), world_(world), query_(world), out_(out), handlers_(handlers) {}

    int failures = 0;
    int passes = 0;

    // The stamp is taken when the line is printed, so an advance shows the time it ended. Rounding
    // to microseconds prints 1/300 s as 0.003333.
    void Print(Json line) {
        line["t"] = std::round(world_.time().realTime * 1e6) / 1e6;
        line["frame"] = world_.time().frameCount;
        out_ << Line(line) << '\n';
    }

    /// Runs a step ScenarioFile has checked; what depends on the world is checked here.
    void Execute(const ScenarioStep& s) {
        // Errors from deeper down do not know the step, so its place is put in front here. Other
        // exceptions, such as ContentError, pass through without it.
        try {
            Execute(*s.desc, s.kind);
        } catch (const BadScenario& e) {
            throw BadScenario(s.where + ": " + e.what());
        } catch (const PathError& e) {
            throw BadScenario(s.where + ": " + e.what());
        }
    }

    /// Frames run so far, for the bound on a scenario's length.
    std::int64_t frames = 0;

private:
    // The line is printed last, so a step that throws leaves no line of its own.
    void Execute(const Json& step, const std::string& kind) {
        Json line = {{"do", kind}};
        if (kind == "key_down" || kind == "key_up")
            Key(step, kind == "key_down", line);
        else if (kind == "axis")
            Axis(step, line);
        else if (kind == "mouse")
            Mouse(step, line);
        else if (kind == "call")
            line["result"] = query_.Call(Text(step, "path"), step.value("args", Json::array()));
        else if (kind == "set")
            Set(step, line);
        else if (kind == "expect")
            Expect(step, line);
        else if (kind == "snapshot")
            Snapshot(step, line);
        else if (kind == "advance")
            Advance(step, line);
        else
            Custom(kind, step, line);
        Print(line);
    }

    // On a const Json, operator[] requires the key to exist. ScenarioFile has made sure of that
    // for the steps that use this.
    static std::string Text(const Json& step, const char* key) { return step[key].get<std::string>(); }

    void Key(const Json& step, bool down, Json& line) {
        std::string key = Text(step, "key");
        Input::Current().SetKey(KeyFromName(key), down);
        line["key"] = key;
    }

    void Axis(const Json& step, Json& line) {
        std::string name = Text(step, "name");
        const Json& v = step["value"];
        // The empty optional keeps null distinct from an axis value of 0.
        Input::Current().SetAxisOverride(
            name, v.is_null() ? std::nullopt : std::optional<float>(v.get<float>()));
        line["name"] = name;
        line["value"] = v;
    }

    void Mouse(const Json& step, Json& line) {
        Input& in = Input::Current();
        in.SetPointer({step.value("x", 0.0f), step.value("y", 0.0f)});
        std::string state = step.value("state", "move");
        // Without a state the step leaves the buttons alone; a down or up without a button applies
        // to button 0.
        if (state != "move") in.SetMouseButton(step.value("button", 0), state == "down");
        line["x"] = step.value("x", 0.0);
        line["y"] = step.value("y", 0.0);
        line["state"] = state;
    }

    void Set(const Json& step, Json& line) {
        std::string path = Text(step, "path");
        query_.Set(path, step["value"]);
        line["path"] = path;
        line["value"] = step["value"];
    }

    Json Count(const Json& c) {
        int n = 0;
        bool byName = c.contains("name");
        // The reading let through exactly one of name and tag, so without a name the tag selects.
        // Inactive objects count only when activeOnly is false.
        std::string want = byName ? c["name"].get<std::string>() : c.value("tag", "");
        bool activeOnly = c.value("activeOnly", true);
        world_.ForEachObject([&](GameObject& g) {
            if (activeOnly && !g.activeInHierarchy()) return;
            if (byName ? g.name == want : g.tag == want) ++n;
        });
        return n;
    }

    /// Whether the step compares with a number, so that an enumeration is read as its number.
    static bool ComparesNumber(const Json& step) {
        // A list is not a number, even a list of numbers, so enumerations are then read by name.
        for (const char* k : {"equals", "near", "less", "greater"})
            if (step.contains(k)) return step[k].is_number();
        return false;
    }

    void Expect(const Json& step, Json& line) {
        Json actual;
        if (step.contains("count")) {
            actual = Count(step["count"]);
            line["count"] = step["count"];
        } else {
            line["path"] = Text(step, "path");
            actual = query_.Get(line["path"], ComparesNumber(step));
        }
        // A value of the wrong type fails the expectation and play goes on: "less": 5 against a
        // text gives false. A path that leads nowhere throws instead and ends the run.
        bool ok;
        if (step.contains("equals"))
            ok = Equal(actual, step["equals"]);
        else if (step.contains("near"))
            ok = NumbersNear(actual, step["near"], step.value("tolerance", 1e-3));
        else if (step.contains("less"))
            ok = actual.is_number() && actual.get<double>() < step["less"].get<double>();
        else
            ok = actual.is_number() && actual.get<double>() > step["greater"].get<double>();
        for (const char* k : {"equals", "near", "tolerance", "less", "greater"})
            if (step.contains(k)) line[k] = step[k];
        line["value"] = actual;
        line["ok"] = ok;
        ok ? ++passes : ++failures;
    }

    void Snapshot(const Json& step, Json& line) {
        Json values = Json::object();
        // Enumerations come out by name here. A path listed twice appears once, since it is the
        // key.
        for (const Json& p : step["paths"])
            values[p.get<std::string>()] = query_.Get(p.get<std::string>());
        line["values"] = values;
    }

    // Runs frames now; one that would carry the scenario past its bounds is refused first.
    void Advance(const Json& step, Json& line) {
        const double seconds = step.contains("frames") ? step["frames"].get<double>() * dt_
                                                       : step["seconds"].get<double>();
        const double end = world_.time().realTime + seconds;
        // Part of a frame costs a whole one: 0.025 s at dt 0.01 is 2.5, so 3 frames. Taking off
        // 1e-9 keeps a quotient a hair above 3 from counting as 4.
        const std::int64_t count = std::int64_t(std::ceil(seconds / dt_ - 1e-9));
        if (end > ScenarioFile::kMaxSeconds + 1e-9 || frames + count > ScenarioFile::kMaxFrames)
            throw BadScenario("it would run the scenario past " +
                              std::to_string(ScenarioFile::kMaxFrames) + " frames or " +
                              Json(ScenarioFile::kMaxSeconds).dump() + " s of real time");
        // These frames run without Play's check for due steps between them, so a step falling due
        // meanwhile waits until the advance is over.
        if (step.contains("frames")) {
            const int n = step["frames"].get<int>();
            world_.Frames(n, dt_);
            frames += n;
            line["frames"] = n;
        } else {
            // Goes by the world's clock; stopping 1e-9 short of the end keeps rounding in the
            // summed time from adding a frame.
            for (const double stop = end - 1e-9; world_.time().realTime < stop; ++frames)
                world_.Frame(dt_);
            line["seconds"] = seconds;
        }
    }

    void Custom(const std::string& kind, const Json& step, Json& line) {
        auto it = handlers_.find(kind);
        if (it == handlers_.end()) throw BadScenario("unknown step \"" + kind + "\"");
        // A handler returns an empty text for success; any other text stops the scenario.
        std::string error = it->second(world_, step);
        if (!error.empty()) throw BadScenario(kind + ": " + error);
        if (step.contains("path")) line["path"] = step["path"];
    }

    double dt_;
    World& world_;
    PathQuery query_;
    std::ostream& out_;
    const Handlers& handlers_;
};

struct Step {
    const ScenarioStep* step;
    bool done = false;
};

ScenarioFile::CustomKinds CustomKinds(const std::map<std::string, ScenarioRunner::Kind>& kinds) {
    ScenarioFile::CustomKinds keys;
    for (const auto& [name, kind] : kinds) keys[name] = kind.keys;
    return keys;
}

/// The window size the scenario runs at, "screen": [width, height] in pixels (1280 x 720).
void SizeScreen(const ScenarioFile& file) {
    if (file.screen) Screen::SetSize(file.screen->first, file.screen->second);
}

// Runs the frames up to `until`, the steps as they fall due, and reports the outcome.
int Play(const ScenarioFile& file, std::ostream& out, const ScenarioRunner::WorldSetup& setup,
         const std::map<std::string, ScenarioRunner::StepHandler>& handlers) {
    World world;
    if (setup) setup(world);
    SizeScreen(file);
    // Seeding after setup and just before the load keeps random draws made in setup from shifting
    // those the scene makes.
    Random::InitState(file.seed);
    SceneManager::LoadSceneNow(file.scene);
    class Run run(world, out, handlers, file.dt);
    std::vector<Step> steps;
    for (const ScenarioStep& s : file.steps) steps.push_back({&s});
    auto runDue = [&] {
        // Due steps run in file order, not by time. After an advance, the steps below it are
        // judged by the new time in this same pass, those above it only in the next. The 1e-9
        // absorbs rounding in the clock.
        for (Step& s : steps) {
            if (s.done) continue;
            bool due = s.step->atGame >= 0 ? world.time().gameTime + 1e-9 >= s.step->atGame
                                           : world.time().realTime + 1e-9 >= s.step->at;
            if (!due) continue;
            s.done = true;
            run.Execute(*s.step);
        }
    };
    // Steps due at 0 run on the loaded scene before any frame, even when until is 0.
    runDue();
    // The last frame may pass the end: until 0.025 at dt 0.01 plays 3 frames. Counting them here
    // lets the bound in Advance cover the whole run.
    for (; world.time().realTime + 1e-9 < file.until; ++run.frames) {
        world.Frame(file.dt);
        runDue();
    }
    // With until 1, an expectation at 2 is never due; it counts as a failure so that it cannot go
    // unnoticed. Steps of other kinds left over are not reported.
    for (const Step& s : steps)
        if (!s.done && s.step->kind == "expect") {
            run.Print({{"do", "expect"},
                       {"path", s.step->desc->value("path", "")},
                       {"ok", false},
                       {"error", "never ran"}});
            ++run.failures;
        }
    int status = run.failures ? 1 : 0;
    out << Line({{"done", true}, {"passed", run.passes}, {"failed", run.failures}, {"status", status}})
        << '\n';
    return status;
}

}  // namespace

int ScenarioRunner::RunFile(const std::filesystem::path& file, std::ostream& out,
                            const WorldSetup& setup) {
    Json scenario;
    try {
        scenario = ReadJsonFile(file);  // a folder, a pipe, bad JSON: a message, never a wait
    } catch (const ContentError& e) {
        out << Line({{"error", e.what()}, {"status", 2}}) << '\n';
        return 2;
    }
    return Run(scenario, file.string(), out, setup);
}

int ScenarioRunner::Run(const Json& scenario, const std::string& name, std::ostream& out,
                        const WorldSetup& setup) {
    auto fail = [&](const std::string& why) {
        out << Line({{"error", name + ": " + why}, {"status", 2}}) << '\n';
        return 2;
    };
    try {
        const ScenarioFile file = ScenarioFile::Read(scenario, CustomKinds(Kinds()));
        std::map<std::string, StepHandler> handlers;
        // Play works on copies, so a kind registered during a run takes effect in the next one.
        for (const auto& [kind, k] : Kinds()) handlers[kind] = k.handler;
        return Play(file, out, setup, handlers);
    } catch (const ScenarioError& e) {
        return fail(e.what());
    } catch (const PathError& e) {
        return fail(e.what());
    } catch (const ContentError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        // This clause must stay last, since ScenarioError and PathError are std::exceptions too
        // and would lose their own messages to it.
        return fail(std::string("stopped: ") + e.what());
    }
}

std::map<std::string, ScenarioRunner::Kind>& ScenarioRunner::Kinds() {
    // Created on first use, so RegisterStep works even from another source file's static
    // initialiser.
    static std::map<std::string, Kind> kinds;
    return kinds;
}

void ScenarioRunner::RegisterStep(const std::string& kind, std::vector<std::string> keys,
                                  StepHandler handler) {
    // Registering a name again replaces the earlier entry. It must happen before the scenario is
    // read, or steps of this kind are refused as unknown.
    Kinds()[kind] = {std::move(keys), std::move(handler)};
}

}  // namespace arena
