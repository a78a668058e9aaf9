#include "engine/scenario/ScenarioRunner.h"

#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scenario/PathQuery.h"

#include <cmath>
#include <fstream>
#include <ostream>

namespace arena {
namespace {

using Json = nlohmann::json;

/// A step that cannot be carried out as written: exit status 2.
struct BadScenario : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool NumbersNear(const Json& a, const Json& b, double tol) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= tol;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!NumbersNear(a[i], b[i], tol)) return false;
        return true;
    }
    return false;
}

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

double Number(const Json& j, const char* what) {
    if (!j.is_number()) throw BadScenario(std::string(what) + " must be a number");
    return j.get<double>();
}

class Run {
public:
    using Handlers = std::map<std::string, ScenarioRunner::StepHandler>;
    Run(World& world, std::ostream& out, const Handlers& handlers, double dt)
        : dt_(dt), world_(world), query_(world), out_(out), handlers_(handlers) {}

    int failures = 0;
    int passes = 0;

    void Print(Json line) {
        line["t"] = std::round(world_.time().realTime * 1e6) / 1e6;
        line["frame"] = world_.time().frameCount;
        out_ << line.dump() << '\n';
    }

    void Execute(const Json& step) {
        std::string kind = step.value("do", "");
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

private:
    static std::string Text(const Json& step, const char* key) {
        if (!step.contains(key) || !step[key].is_string())
            throw BadScenario(std::string("a step needs \"") + key + "\"");
        return step[key].get<std::string>();
    }

    void Key(const Json& step, bool down, Json& line) {
        std::string key = Text(step, "key");
        KeyCode code = KeyFromName(key);
        if (code == KeyCode::None) throw BadScenario("unknown key \"" + key + "\"");
        Input::Current().SetKey(code, down);
        line["key"] = key;
    }

    void Axis(const Json& step, Json& line) {
        std::string name = Text(step, "name");
        const Json& v = step.value("value", Json());
        Input::Current().SetAxisOverride(
            name, v.is_null() ? std::nullopt : std::optional<float>(float(Number(v, "value"))));
        line["name"] = name;
        line["value"] = v;
    }

    void Mouse(const Json& step, Json& line) {
        Input& in = Input::Current();
        in.SetPointer({float(Number(step.value("x", Json(0)), "x")),
                       float(Number(step.value("y", Json(0)), "y"))});
        std::string state = step.value("state", "move");
        int button = step.value("button", 0);
        if (state == "down" || state == "up")
            in.SetMouseButton(button, state == "down");
        else if (state != "move")
            throw BadScenario("mouse state is down, up or move");
        line["x"] = step.value("x", 0.0);
        line["y"] = step.value("y", 0.0);
        line["state"] = state;
    }

    void Set(const Json& step, Json& line) {
        if (!step.contains("value")) throw BadScenario("set needs a \"value\"");
        std::string path = Text(step, "path");
        query_.Set(path, step["value"]);
        line["path"] = path;
        line["value"] = step["value"];
    }

    Json Count(const Json& c) {
        if (!c.is_object()) throw BadScenario("count is {\"name\": ...} or {\"tag\": ...}");
        int n = 0;
        bool byName = c.contains("name");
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
        bool ok;
        if (step.contains("equals"))
            ok = Equal(actual, step["equals"]);
        else if (step.contains("near"))
            ok = NumbersNear(actual, step["near"], step.value("tolerance", 1e-3));
        else if (step.contains("less"))
            ok = actual.is_number() && actual.get<double>() < Number(step["less"], "less");
        else if (step.contains("greater"))
            ok = actual.is_number() && actual.get<double>() > Number(step["greater"], "greater");
        else
            throw BadScenario("expect needs equals, near, less or greater");
        for (const char* k : {"equals", "near", "tolerance", "less", "greater"})
            if (step.contains(k)) line[k] = step[k];
        line["value"] = actual;
        line["ok"] = ok;
        ok ? ++passes : ++failures;
    }

    void Snapshot(const Json& step, Json& line) {
        if (!step.contains("paths") || !step["paths"].is_array())
            throw BadScenario("snapshot needs \"paths\"");
        Json values = Json::object();
        for (const Json& p : step["paths"])
            values[p.get<std::string>()] = query_.Get(p.get<std::string>());
        line["values"] = values;
    }

    void Advance(const Json& step, Json& line) {
        double dt = dt_;
        if (step.contains("frames")) {
            int frames = step["frames"].get<int>();
            world_.Frames(frames, dt);
            line["frames"] = frames;
        } else {
            double seconds = Number(step.value("seconds", Json(0)), "seconds");
            double end = world_.time().realTime + seconds - 1e-9;
            while (world_.time().realTime < end) world_.Frame(dt);
            line["seconds"] = seconds;
        }
    }

    void Custom(const std::string& kind, const Json& step, Json& line) {
        auto it = handlers_.find(kind);
        if (it == handlers_.end()) throw BadScenario("unknown step \"" + kind + "\"");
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
    const Json* desc;
    double at = -1, atGame = -1;
    bool done = false;
};

std::vector<Step> ReadSteps(const Json& scenario) {
    std::vector<Step> steps;
    if (!scenario.contains("steps")) return steps;
    if (!scenario["steps"].is_array()) throw BadScenario("\"steps\" must be a list");
    for (const Json& s : scenario["steps"]) {
        if (!s.is_object() || !s.contains("do")) throw BadScenario("every step needs \"do\"");
        Step st{&s};
        if (s.contains("atGame"))
            st.atGame = Number(s["atGame"], "atGame");
        else
            st.at = s.contains("at") ? Number(s["at"], "at") : 0;
        steps.push_back(st);
    }
    return steps;
}

/// The window size the scenario runs at, "screen": [width, height] in pixels (1280 x 720).
void SizeScreen(const Json& scenario) {
    if (!scenario.contains("screen")) return;
    const Json& s = scenario["screen"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer() ||
        s[0].get<int>() < 16 || s[1].get<int>() < 16)
        throw BadScenario("\"screen\" is [width, height], whole pixels, 16 and up");
    Screen::SetSize(s[0].get<int>(), s[1].get<int>());
}

void CheckKeys(const Json& scenario) {
    if (!scenario.is_object()) throw BadScenario("a scenario is a JSON object");
    for (auto it = scenario.begin(); it != scenario.end(); ++it)
        if (it.key() != "scene" && it.key() != "seed" && it.key() != "dt" && it.key() != "steps" &&
            it.key() != "until" && it.key() != "screen")
            throw BadScenario("unknown key \"" + it.key() + "\"");
    if (!scenario.contains("scene") || !scenario["scene"].is_string())
        throw BadScenario("a scenario needs a \"scene\"");
}

}  // namespace

int ScenarioRunner::RunFile(const std::filesystem::path& file, std::ostream& out,
                            const WorldSetup& setup) {
    std::ifstream in(file);
    if (!in) {
        out << Json{{"error", file.string() + ": cannot be opened"}, {"status", 2}}.dump() << '\n';
        return 2;
    }
    Json scenario;
    try {
        scenario = Json::parse(in);
    } catch (const Json::parse_error& e) {
        out << Json{{"error", file.string() + ": " + e.what()}, {"status", 2}}.dump() << '\n';
        return 2;
    }
    return Run(scenario, file.string(), out, setup);
}

int ScenarioRunner::Run(const Json& scenario, const std::string& name, std::ostream& out,
                        const WorldSetup& setup) {
    auto fail = [&](const std::string& why, int status) {
        out << Json{{"error", name + ": " + why}, {"status", status}}.dump() << '\n';
        return status;
    };
    try {
        CheckKeys(scenario);
        std::vector<Step> steps = ReadSteps(scenario);
        double dt = scenario.contains("dt") ? Number(scenario["dt"], "dt") : 1.0 / 300.0;
        double until = scenario.contains("until") ? Number(scenario["until"], "until") : 0;
        if (dt <= 0) throw BadScenario("dt must be above 0");
        World world;
        if (setup) setup(world);
        SizeScreen(scenario);
        Random::InitState(scenario.value("seed", 1));
        SceneManager::LoadSceneNow(scenario["scene"].get<std::string>());
        class Run run(world, out, Handlers(), dt);
        auto runDue = [&] {
            for (Step& s : steps) {
                if (s.done) continue;
                bool due = s.atGame >= 0 ? world.time().gameTime + 1e-9 >= s.atGame
                                         : world.time().realTime + 1e-9 >= s.at;
                if (!due) continue;
                s.done = true;
                run.Execute(*s.desc);
            }
        };
        runDue();
        while (world.time().realTime + 1e-9 < until) {
            world.Frame(dt);
            runDue();
        }
        for (const Step& s : steps)
            if (!s.done && s.desc->value("do", "") == "expect") {
                run.Print({{"do", "expect"},
                           {"path", s.desc->value("path", "")},
                           {"ok", false},
                           {"error", "never ran"}});
                ++run.failures;
            }
        int status = run.failures ? 1 : 0;
        out << Json{{"done", true},
                    {"passed", run.passes},
                    {"failed", run.failures},
                    {"status", status}}
                   .dump()
            << '\n';
        return status;
    } catch (const BadScenario& e) {
        return fail(e.what(), 2);
    } catch (const PathError& e) {
        return fail(e.what(), 2);
    } catch (const ContentError& e) {
        return fail(e.what(), 2);
    } catch (const std::exception& e) {
        return fail(std::string("stopped: ") + e.what(), 2);
    }
}

std::map<std::string, ScenarioRunner::StepHandler>& ScenarioRunner::Handlers() {
    static std::map<std::string, StepHandler> handlers;
    return handlers;
}

void ScenarioRunner::RegisterStep(const std::string& kind, StepHandler handler) {
    Handlers()[kind] = std::move(handler);
}

}  // namespace arena
