#pragma once
// A world on a manual clock for tests: step frames, then check state between them.

#include "engine/core/Core.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace arena::test {

class WorldTestContext : public ::testing::Test {
protected:
    /// Real seconds per frame: 300 frames per second, as the game asks for.
    static constexpr double kDt = 1.0 / 300.0;

    std::unique_ptr<World> world = std::make_unique<World>();

    void Step(int frames = 1, double dt = kDt) { world->Frames(frames, dt); }
    /// Steps whole frames until `seconds` of real time have passed.
    void RunFor(double seconds, double dt = kDt) {
        double end = world->time().realTime + seconds - 1e-9;
        while (world->time().realTime < end) world->Frame(dt);
    }
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        return world->CreateGameObject(name, parent);
    }
};

/// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() : id_(Log::AddSink([this](LogLevel l, std::string_view m) { lines.push_back({l, std::string(m)}); })) {}
    ~LogCapture() { Log::RemoveSink(id_); }
    bool Contains(std::string_view text) const {
        for (auto& l : lines)
            if (l.second.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    int id_;
};

/// A shared record of hook calls, "Name.Hook", in call order.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

/// Records every hook it gets, as "<label>.<Hook>"; the label defaults to the object's name.
class Spy : public Component {
public:
    std::string label;
    std::string Label() const { return label.empty() ? name() : label; }
    template <class V>
    void Reflect(V& v) {
        v.Field("label", label);
    }
    void Awake() override { HookLog().push_back(Label() + ".Awake"); }
    void OnEnable() override { HookLog().push_back(Label() + ".OnEnable"); }
    void Start() override { HookLog().push_back(Label() + ".Start"); }
    void Update() override { HookLog().push_back(Label() + ".Update"); }
    void OnDisable() override { HookLog().push_back(Label() + ".OnDisable"); }
    void OnDestroy() override { HookLog().push_back(Label() + ".OnDestroy"); }
};

}  // namespace arena::test
