#include "engine/content/ProjectSettings.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace arena {
namespace {

using Json = nlohmann::json;

std::unique_ptr<ProjectSettings>& Slot() {
    static std::unique_ptr<ProjectSettings> current;
    return current;
}

class Reader {
public:
    Reader(const std::filesystem::path& file, const Json& root) : file_(file.string()), root_(root) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(file_ + ": " + field + ": " + what);
    }
    template <class T>
    void Get(const Json& obj, const char* key, T& out, const std::string& path) const {
        if (!obj.contains(key)) return;
        try {
            out = obj.at(key).get<T>();
        } catch (const Json::exception&) {
            Fail(path + key, "has the wrong type");
        }
    }

    void Layers(ProjectSettings& s) const {
        if (!root_.contains("layers")) return;
        const Json& l = root_["layers"];
        if (!l.is_object()) Fail("layers", "expected an object of index: name");
        for (auto it = l.begin(); it != l.end(); ++it) {
            int index = -1;
            try {
                index = std::stoi(it.key());
            } catch (...) {
            }
            if (index < 0 || index > 31) Fail("layers." + it.key(), "layer indices run from 0 to 31");
            if (!it.value().is_string()) Fail("layers." + it.key(), "expected a name");
            s.layerNames[index] = it.value().get<std::string>();
        }
    }

    void Collisions(ProjectSettings& s) const {
        if (!root_.contains("ignoreCollisions")) return;
        const Json& pairs = root_["ignoreCollisions"];
        if (!pairs.is_array()) Fail("ignoreCollisions", "expected a list of [layer, layer] pairs");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            std::string field = "ignoreCollisions[" + std::to_string(i) + "]";
            const Json& p = pairs[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
                Fail(field, "expected [layer name, layer name]");
            int a = s.LayerIndex(p[0].get<std::string>()), b = s.LayerIndex(p[1].get<std::string>());
            if (a < 0 || b < 0) Fail(field, "names a layer that is not defined");
            s.collisionMatrix[a] &= ~(1u << b);
            s.collisionMatrix[b] &= ~(1u << a);
        }
    }

    void Input(ProjectSettings& s) const {
        if (!root_.contains("input")) return;
        const Json& in = root_["input"];
        for (std::size_t i = 0; in.contains("axes") && i < in["axes"].size(); ++i) {
            const Json& a = in["axes"][i];
            std::string p = "input.axes[" + std::to_string(i) + "].";
            InputAxisSettings axis;
            Get(a, "name", axis.name, p);
            if (axis.name.empty()) Fail(p + "name", "an axis needs a name");
            Get(a, "positive", axis.positive, p);
            Get(a, "negative", axis.negative, p);
            Get(a, "altPositive", axis.altPositive, p);
            Get(a, "altNegative", axis.altNegative, p);
            Get(a, "gravity", axis.gravity, p);
            Get(a, "sensitivity", axis.sensitivity, p);
            Get(a, "snap", axis.snap, p);
            s.axes.push_back(axis);
        }
        for (std::size_t i = 0; in.contains("buttons") && i < in["buttons"].size(); ++i) {
            const Json& b = in["buttons"][i];
            std::string p = "input.buttons[" + std::to_string(i) + "].";
            InputButtonSettings button;
            Get(b, "name", button.name, p);
            Get(b, "key", button.key, p);
            Get(b, "altKey", button.altKey, p);
            s.buttons.push_back(button);
        }
    }

    void Navigation(ProjectSettings& s) const {
        if (!root_.contains("navigation")) return;
        const Json& n = root_["navigation"];
        NavigationSettings& nav = s.navigation;
        Get(n, "agentRadius", nav.agentRadius, "navigation.");
        Get(n, "agentHeight", nav.agentHeight, "navigation.");
        Get(n, "agentClimb", nav.agentClimb, "navigation.");
        Get(n, "agentMaxSlope", nav.agentMaxSlope, "navigation.");
        Get(n, "cellSize", nav.cellSize, "navigation.");
        Get(n, "cellHeight", nav.cellHeight, "navigation.");
        Get(n, "layers", nav.layers, "navigation.");
    }

    ProjectSettings Read() const {
        if (!root_.is_object()) Fail("(top)", "expected an object");
        ProjectSettings s;
        Layers(s);
        Collisions(s);
        Get(root_, "tags", s.tags, "");
        Get(root_, "fixedTimestep", s.fixedTimestep, "");
        if (s.fixedTimestep <= 0) Fail("fixedTimestep", "must be above 0");
        Input(s);
        Navigation(s);
        return s;
    }

private:
    std::string file_;
    const Json& root_;
};

}  // namespace

ProjectSettings::ProjectSettings() {
    collisionMatrix.fill(0xffffffffu);
    layerNames[0] = "Default";
    layerNames[layers::kEnemy] = "Enemy";
    layerNames[layers::kGround] = "Ground";
    layerNames[layers::kWall] = "Wall";
}

int ProjectSettings::LayerIndex(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && layerNames[i] == name) return i;
    return -1;
}

std::uint32_t ProjectSettings::Mask(const std::vector<std::string>& names) const {
    std::uint32_t m = 0;
    for (auto& n : names)
        if (int i = LayerIndex(n); i >= 0) m |= 1u << i;
    return m;
}

bool ProjectSettings::HasTag(const std::string& tag) const {
    for (auto& t : tags)
        if (t == tag) return true;
    return false;
}

const InputAxisSettings* ProjectSettings::FindAxis(const std::string& name) const {
    for (auto& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    return Reader(file, ReadJsonFile(file)).Read();
}

const ProjectSettings& ProjectSettings::Current() {
    if (!Slot()) Slot() = std::make_unique<ProjectSettings>(Load(AssetPaths::Project()));
    return *Slot();
}

void ProjectSettings::SetCurrent(ProjectSettings settings) {
    Slot() = std::make_unique<ProjectSettings>(std::move(settings));
}

}  // namespace arena
