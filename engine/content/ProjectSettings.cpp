/*
 * Reads the project file into a ProjectSettings value and keeps the one in force in a single slot.
 * Reader starts from the constructor's defaults, then fills in layers, collision pairs and the
 * reflected plain fields. It throws at the first problem, so Load returns a complete value or
 * nothing. Current and SetCurrent share the slot, and a reference from Current lasts only until
 * the next SetCurrent.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/core/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace arena {
namespace {

using Json = nlohmann::json;

std::unique_ptr<ProjectSettings>& Slot() {
    static std::unique_ptr<ProjectSettings> current;
    return current;
}

// The parts of the file that are plain fields, read through their reflection lists (ranges
// and all); layers and the collision pairs have shapes of their own.
struct InputLists {
    std::vector<InputAxisSettings> axes;
    std::vector<InputButtonSettings> buttons;
    template <class V>
    void Reflect(V& v) {
        v.Field("axes", axes);
        v.Field("buttons", buttons);
    }
};

// Plain copies all of these over the result, so a field that the read leaves untouched ends with
// the value given here, not with the one in ProjectSettings.
struct PlainSettings {
    std::vector<std::string> tags{"Untagged"};
    float fixedTimestep = 0.02f;
    InputLists input;
    NavigationSettings navigation;
    template <class V>
    void Reflect(V& v) {
        v.Field("tags", tags);
        v.Field("fixedTimestep", fixedTimestep).Range(0.001, 0.1);
        v.Field("input", input);
        v.Field("navigation", navigation);
    }
};

class Reader {
public:
    Reader(const std::filesystem::path& file, const Json& root) : file_(file.string()), root_(root) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(file_ + ": " + field + ": " + what);
    }

    void Layers(ProjectSettings& s) const {
        if (!root_.contains("layers")) return;
        const Json& l = root_["layers"];
        if (!l.is_object()) Fail("layers", "expected an object of index: name");
        for (auto it = l.begin(); it != l.end(); ++it) {
            const std::string& key = it.key();
            // With one or two digits stoi can neither fail nor overflow: "31" passes, "32"
            // converts but fails the range test, and "-1" or "007" gives -1.
            const bool digits = !key.empty() && key.size() <= 2 &&
                                key.find_first_not_of("0123456789") == std::string::npos;
            const int index = digits ? std::stoi(key) : -1;
            if (index < 0 || index > 31) Fail("layers." + key, "layer indices run from 0 to 31");
            if (!it.value().is_string()) Fail("layers." + key, "expected a name");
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
            // Both directions are cleared to keep the matrix symmetric: for layers 10 and 12 that
            // is bit 12 of entry 10 and bit 10 of entry 12.
            s.collisionMatrix[a] &= ~(1u << b);
            s.collisionMatrix[b] &= ~(1u << a);
        }
    }

    void Plain(ProjectSettings& s) const {
        Json rest = root_;
        rest.erase("layers");
        rest.erase("ignoreCollisions");
        PlainSettings plain;
        ValuesOnlyContext none("project settings");
        try {
            FieldTraits<PlainSettings>::Read(plain, rest, none);
        } catch (const FieldError& e) {
            throw ContentError(file_ + ": " + e.what());
        }
        for (std::size_t i = 0; i < plain.input.axes.size(); ++i)
            if (plain.input.axes[i].name.empty())
                Fail("input: axes: [" + std::to_string(i) + "]: name", "an axis needs a name");
        s.tags = std::move(plain.tags);
        s.fixedTimestep = plain.fixedTimestep;
        s.axes = std::move(plain.input.axes);
        s.buttons = std::move(plain.input.buttons);
        s.navigation = std::move(plain.navigation);
    }

    ProjectSettings Read() const {
        if (!root_.is_object()) Fail("(top)", "expected an object");
        ProjectSettings s;
        Layers(s);
        // Pairs refer to layers by name, so the names from the file must be in place first.
        Collisions(s);
        Plain(s);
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

// Unused layers have empty names, so without the empty check "" would return 1, the first unnamed
// layer of the defaults. When two layers share a name, the lower index wins.
int ProjectSettings::LayerIndex(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && layerNames[i] == name) return i;
    return -1;
}

// With the default names, Ground and Wall give 1<<11 | 1<<12, which is 0x1800.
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

// The result points into axes, so it holds only while that vector is unchanged; with duplicate
// names the first wins.
const InputAxisSettings* ProjectSettings::FindAxis(const std::string& name) const {
    for (auto& a : axes)
        if (a.name == name) return &a;
    return nullptr;
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    // Reader only refers to the parsed JSON, so Read is called in the same statement, while the
    // result of ReadJsonFile still exists.
    return Reader(file, ReadJsonFile(file)).Read();
}

const ProjectSettings& ProjectSettings::Current() {
    // When Load throws, the slot stays empty and the next call tries the file again. After a
    // SetCurrent the slot is filled and the file is not read.
    if (!Slot()) Slot() = std::make_unique<ProjectSettings>(Load(AssetPaths::Project()));
    return *Slot();
}

void ProjectSettings::SetCurrent(ProjectSettings settings) {
    Slot() = std::make_unique<ProjectSettings>(std::move(settings));
}

}  // namespace arena
