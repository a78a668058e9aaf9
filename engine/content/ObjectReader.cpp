/*
 * Turns JSON object descriptions into staged objects with components, in passes the caller runs in
 * order: Build for each tree, ResolveReferences, then CheckComponents. Build recurses through
 * children and reads fields; a path found there is queued in pending_, since its target may come
 * later in the file, while templates are fetched at once. base_ and where_ tell Reference which
 * object "./" starts from and which field is being read. Bad input is added to problems_ and
 * reading goes on, so the caller has to look at problems() before using the trees.
 */
#include "engine/content/ObjectReader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ObjectPath.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>

namespace arena {
namespace {

const char* const kPlainKeys[] = {"name", "tag", "layer", "active", "position", "rotation",
                                  "scale", "components", "children"};

bool KnownKey(const std::string& key, bool instance) {
    for (const char* k : kPlainKeys)
        if (key == k) return true;
    return instance && (key == "prefab" || key == "overrides");
}

// The object's name for messages and staging; a name that is not a string is reported by
// ReadObjectKeys.
std::string NameOr(const Json& desc, const std::string& fallback) {
    auto it = desc.find("name");
    return it != desc.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

ObjectReader::ObjectReader(World& world, TemplateStore& templates, std::string file)
    : world_(world), templates_(templates), file_(std::move(file)) {}

void ObjectReader::AddProblem(const std::string& where, const std::string& what) {
    problems_.push_back(file_ + ": " + where + ": " + what);
}

// Walks up to the root, putting each parent's name in front: for Muzzle under Gun under Tower the
// path grows from "/Muzzle" to "/Tower/Gun/Muzzle".
std::string ObjectReader::Where(const GameObject& g) const {
    std::string path = "/" + g.name;
    for (const Transform* t = g.transform().parent(); t; t = t->parent())
        path = "/" + t->gameObject().name + path;
    return path;
}

// Returns null when the description is not an object or its template cannot be used; the problem
// is recorded and the description's children are skipped with it.
GameObject* ObjectReader::Build(const Json& desc, Transform* parent, GameObject* base) {
    if (!desc.is_object()) {
        AddProblem(parent ? Where(parent->gameObject()) : "objects", "an object must be a JSON object");
        return nullptr;
    }
    GameObject* g = desc.contains("prefab") ? BuildInstance(desc, parent) : BuildPlain(desc, parent);
    if (!g) return nullptr;
    // An instance is its own base even inside another tree. A plain child keeps the base it was
    // handed, so "./C" in the fields of B under a top-level A starts at A.
    GameObject* myBase = desc.contains("prefab") || !base ? g : base;
    // The name is read before the components so that Where gives their messages the final one.
    ReadObjectKeys(desc, *g, desc.contains("prefab"));
    GameObject* savedBase = base_;
    base_ = myBase;
    if (desc.contains("components")) {
        const Json& list = desc["components"];
        if (!list.is_array()) AddProblem(Where(*g), "components: expected a list");
        else
            for (std::size_t i = 0; i < list.size(); ++i) ReadComponent(list[i], *g, i);
    }
    // Overrides are read before the description's own children are built, so their paths reach
    // only objects that came with the clone.
    if (desc.contains("overrides")) ReadOverrides(desc["overrides"], *g);
    base_ = savedBase;
    if (desc.contains("children")) {
        const Json& kids = desc["children"];
        if (!kids.is_array()) AddProblem(Where(*g), "children: expected a list");
        else
            for (const Json& k : kids) Build(k, &g->transform(), myBase);
    }
    return g;
}

GameObject* ObjectReader::BuildPlain(const Json& desc, Transform* parent) {
    return world_.CreateStaged(NameOr(desc, "GameObject"), parent);
}

GameObject* ObjectReader::BuildInstance(const Json& desc, Transform* parent) {
    const Json& p = desc["prefab"];
    std::string where = parent ? Where(parent->gameObject()) + "/" : "/";
    if (!p.is_string()) {
        AddProblem(where + NameOr(desc, "?"), "prefab: expected a template name");
        return nullptr;
    }
    GameObject* tpl = nullptr;
    try {
        tpl = &templates_.Get(p.get<std::string>());
    } catch (const ContentError& e) {
        for (auto& line : e.problems()) problems_.push_back(line);
        AddProblem(where + NameOr(desc, p.get<std::string>()),
                   "prefab \"" + p.get<std::string>() + "\" cannot be used");
        return nullptr;
    }
    GameObject* g = world_.CloneStaged(*tpl, false);
    if (parent) g->transform().SetParent(parent, false);
    return g;
}

void ObjectReader::ReadObjectKeys(const Json& desc, GameObject& g, bool instance) {
    for (auto it = desc.begin(); it != desc.end(); ++it)
        if (!KnownKey(it.key(), instance)) AddProblem(Where(g), "unknown key \"" + it.key() + "\"");
    if (desc.contains("name")) {
        if (desc["name"].is_string()) g.name = desc["name"].get<std::string>();
        else AddProblem(Where(g), "name: expected a string");
    }
    if (desc.contains("tag")) {
        const Json& t = desc["tag"];
        if (!t.is_string() || !ProjectSettings::Current().HasTag(t.get<std::string>()))
            AddProblem(Where(g), "tag: not a tag of the project settings: " + t.dump());
        else g.tag = t.get<std::string>();
    }
    if (desc.contains("layer")) {
        const Json& l = desc["layer"];
        // An unsigned number is capped at 32, the first value the test below refuses, so one too
        // large for the signed type still lands out of range. A negative number passes through
        // unchanged and is refused there; an unknown name, a float such as 3.0 or any other type
        // gives -1.
        const std::int64_t layer = l.is_string()           ? LayerIndex(l.get<std::string>())
                                   : l.is_number_unsigned() ? std::min<std::uint64_t>(l.get<std::uint64_t>(), 32)
                                   : l.is_number_integer()  ? l.get<std::int64_t>()
                                                            : -1;
        if (layer < 0 || layer > 31) AddProblem(Where(g), "layer: not a layer of the project settings: " + l.dump());
        else g.layer = int(layer);
    }
    if (desc.contains("active")) {
        if (desc["active"].is_boolean()) g.SetActive(desc["active"].get<bool>());
        else AddProblem(Where(g), "active: expected a boolean");
    }
    ReadPose(desc, g);
}

// Missing keys leave the value alone, so an instance changes only the parts of the pose it names.
// A value that cannot be read costs one problem, and the other keys are still read.
void ObjectReader::ReadPose(const Json& desc, GameObject& g) {
    Transform& t = g.transform();
    auto read = [&](const char* key, auto& value) {
        if (!desc.contains(key)) return;
        try {
            FieldTraits<std::remove_reference_t<decltype(value)>>::Read(value, desc[key], *this);
        } catch (const FieldError& e) {
            AddProblem(Where(g), std::string(key) + ": " + e.what());
        }
    };
    read("position", t.localPosition);
    read("rotation", t.localRotation);
    // A single number stands for a uniform scale: 2 is read as a float and becomes Vector3(2).
    if (desc.contains("scale") && desc["scale"].is_number()) {
        float uniform = 1;
        read("scale", uniform);
        t.localScale = Vector3(uniform);
    } else {
        read("scale", t.localScale);
    }
}

void ObjectReader::ReadComponent(const Json& desc, GameObject& g, std::size_t index) {
    std::string where = Where(g) + ": components[" + std::to_string(index) + "]";
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
        AddProblem(where, "a component needs a \"type\"");
        return;
    }
    std::string typeName = desc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type) {
        AddProblem(where, "unknown component type \"" + typeName + "\"");
        return;
    }
    for (auto it = desc.begin(); it != desc.end(); ++it)
        if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
            AddProblem(where, "unknown key \"" + it.key() + "\"");
    // The object already has its Transform, so an entry of that type sets it up instead of adding
    // a second one.
    Component* c = type == &TypeOf<Transform>() ? &g.transform() : world_.AddComponent(g, *type);
    if (desc.contains("enabled")) {
        if (desc["enabled"].is_boolean()) c->SetEnabled(desc["enabled"].get<bool>());
        else AddProblem(where, "enabled: expected a boolean");
    }
    if (desc.contains("fields")) ReadFields(desc["fields"], *c, Where(g) + ": " + typeName);
}

void ObjectReader::ReadFields(const Json& fields, Component& c, const std::string& where) {
    if (!fields.is_object()) {
        AddProblem(where, "fields: expected an object");
        return;
    }
    const TypeInfo& type = c.type();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) {
            AddProblem(where + "." + it.key(), "unknown field of " + type.name);
            continue;
        }
        if (f->state) {
            AddProblem(where + "." + it.key(), kStateRefused);
            continue;
        }
        // Reference copies where_ into the queued entry, so it has to be set before the field is
        // read.
        where_ = where + "." + it.key();
        try {
            ReadChecked(*f, type.FieldAddress(&c, *f), it.value(), *this);
        } catch (const FieldError& e) {
            AddProblem(where_, e.what());
        }
    }
}

void ObjectReader::ReadOverrides(const Json& overrides, GameObject& instance) {
    if (!overrides.is_object()) {
        AddProblem(Where(instance), "overrides: expected an object of component: fields");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        // The last colon splits the key: "Gun/Muzzle:Light" gives the path "Gun/Muzzle" and the
        // type "Light". Without a colon the whole key is the type and the path is empty, which
        // becomes "." below and so means the instance itself.
        auto colon = key.rfind(':');
        std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (!type) {
            AddProblem(Where(instance) + ": overrides." + key, "unknown component type \"" + typeName + "\"");
            continue;
        }
        auto path = ObjectPath::Parse(childPath.empty() ? "." : "./" + childPath);
        bool ambiguous = false;
        GameObject* g = path ? path->FindObject({}, &instance, &ambiguous) : nullptr;
        // Checked before the target, since FindObject returns the first match even then and the
        // override would land on whichever sibling comes first.
        if (ambiguous) {
            AddProblem(Where(instance) + ": overrides." + key,
                       "\"" + childPath + "\" names more than one object (siblings share a name)");
            continue;
        }
        Component* target = g ? g->GetComponent(*type) : nullptr;
        if (!target) {
            AddProblem(Where(instance) + ": overrides." + key, "no such component in the template");
            continue;
        }
        ReadFields(it.value(), *target, Where(*g) + ": " + typeName);
    }
}

// Assigns null and template references at once but queues object paths for ResolveReferences. Text
// that can be refused right away throws a FieldError, which ReadFields turns into a problem.
void ObjectReader::Reference(const std::string& text, const RefExpect& expect,
                             std::function<void(Object*)> assign) {
    if (text == "null" || text.empty()) return assign(nullptr);
    if (text.starts_with("prefab:")) {
        GameObject* tpl = nullptr;
        try {
            tpl = &templates_.Get(text.substr(7));
        } catch (const ContentError& e) {
            for (auto& line : e.problems()) problems_.push_back(line);
            throw FieldError("template \"" + text.substr(7) + "\" cannot be used");
        }
        Object* o = expect.pick(*tpl);
        if (!o) throw FieldError("template \"" + text.substr(7) + "\" has no " + type_detail::Demangle(expect.typeName));
        return assign(o);
    }
    // Parsing now reports bad syntax at its field and lets Resolve take the parsed value without
    // testing it.
    if (!ObjectPath::Parse(text)) throw FieldError("\"" + text + "\" is not an object path or template");
    // base_ and where_ are copied because they move on with later fields. expect is kept by
    // address, so what it refers to must live until ResolveReferences has run.
    pending_.push_back({text, &expect, std::move(assign), base_, where_});
}

int ObjectReader::LayerIndex(const std::string& name) const {
    return ProjectSettings::Current().LayerIndex(name);
}

// Call it when all trees are built; a path to an object not yet built would be reported as
// dangling. The queue is emptied afterwards, so a second call does not assign again.
void ObjectReader::ResolveReferences(const std::vector<Transform*>& roots) {
    for (const Pending& p : pending_) Resolve(p, roots);
    pending_.clear();
}

void ObjectReader::CheckComponents(const std::vector<GameObject*>& roots) {
    std::vector<std::string> found;
    for (GameObject* root : roots)
        for (Component* c : root->GetComponentsInChildren<Component>(true)) {
            // The list is shared by all components, so without this, earlier messages would be
            // repeated under the next component.
            found.clear();
            c->CheckLoadedData(found);
            for (const std::string& what : found)
                AddProblem(Where(c->gameObject()) + ": " + c->type().name, what);
        }
}

void ObjectReader::Resolve(const Pending& p, const std::vector<Transform*>& roots) {
    ObjectPath path = *ObjectPath::Parse(p.text);
    bool ambiguous = false;
    GameObject* g = path.FindObject(roots, p.base, &ambiguous);
    if (!g) return AddProblem(p.where, "dangling path \"" + p.text + "\"");
    if (ambiguous)
        return AddProblem(p.where, "\"" + p.text +
                                       "\" names more than one object (siblings share a name)");
    Object* target = nullptr;
    // With a type in the path, that component is fetched and must also suit the field:
    // "/A/B:Light" is refused by a field that does not accept a Light. Without one, pick chooses
    // what the field needs from the object.
    if (!path.type.empty()) {
        const TypeInfo* type = TypeRegistry::Global().Find(path.type);
        if (!type) return AddProblem(p.where, "unknown component type in \"" + p.text + "\"");
        target = g->GetComponent(*type);
        if (!target) return AddProblem(p.where, "\"" + p.text + "\": the object has no " + path.type);
        if (!p.expect->accepts(*target))
            return AddProblem(p.where, "\"" + p.text + "\" is not a " + type_detail::Demangle(p.expect->typeName));
    } else {
        target = p.expect->pick(*g);
        if (!target)
            return AddProblem(p.where, "\"" + p.text + "\" has no " + type_detail::Demangle(p.expect->typeName));
    }
    // The assignment runs long after the catch in ReadFields, so an error it throws is recorded
    // here, under the place saved in the entry.
    try {
        p.assign(target);
    } catch (const FieldError& e) {
        AddProblem(p.where, e.what());
    }
}

}  // namespace arena
