/*
 * Reads, sets and calls things in a running world by text paths such as "/Player:Health.hp" or
 * "Time.timeScale". Walk goes through a path from left to right: Head finds the starting point,
 * and each ":Type", ".name", ".name(args)" or "[index]" moves a Cursor one step on. Get, Set, Call
 * and Resolve differ only in what they do with the cursor at the end. Values that name other
 * objects come back in through LiveContext, which resolves them with the same query, so a
 * reference is written as a path too.
 */
#include "engine/scenario/PathQuery.h"

#include "engine/audio/AudioEngine.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <cctype>

namespace arena {

// Where a walk stands; `kind` says which members count. Object uses `object`, Component uses
// `component`, Field uses `addr` with `ops` (and `component` for the owner), Value uses `value`.
// The code below fills it by position, so a change in the order of the members must be carried
// into each braced Cursor.
struct PathQuery::Cursor {
    enum class Kind { Value, Object, Component, Field, Special } kind = Kind::Value;
    GameObject* object = nullptr;
    Component* component = nullptr;
    void* addr = nullptr;
    const FieldOps* ops = nullptr;
    /// The hint of the field walked into; a list's elements keep the list's.
    const FieldHint* hint = nullptr;
    // For the engine property of an object or component, the pointer beside it stays set, so a
    // pointer alone does not prove what the cursor stands on.
    std::string special;  // an engine property of `object`/`component`, or "Time.<name>"
    Json value;
};

namespace {

// Turns the references inside a JSON value into live objects while a field or an operation's
// argument is read.
class LiveContext final : public ReadContext {
public:
    explicit LiveContext(PathQuery& q) : query_(q) {}
    void Reference(const std::string& text, const RefExpect& expect,
                   std::function<void(Object*)> assign) override {
        // These two spellings are the way to clear a reference. A path that leads to a field
        // holding null is refused further down instead.
        if (text.empty() || text == "null") return assign(nullptr);
        // The prefix has 7 characters, so "prefab:Enemy" asks the store for "Enemy". `pick` then
        // chooses what the field expects from the template.
        if (text.starts_with("prefab:"))
            return assign(expect.pick(TemplateStore::Current().Get(text.substr(7))));
        Object* o = nullptr;
        try {
            o = query_.Resolve(text);
        } catch (const PathError& e) {
            // Set, Call and CallMember catch FieldError and put their own path in front, so the
            // message names both the path being set and the reference that failed.
            throw FieldError(e.what());
        }
        // A path may name the object while the field wants one of its components, or the other way
        // round. What does not fit is traced to its GameObject, and `pick` looks there for
        // something that does.
        if (o && !expect.accepts(*o)) {
            auto* g = dynamic_cast<GameObject*>(o);
            if (!g) g = &static_cast<Component*>(o)->gameObject();
            o = expect.pick(*g);
        }
        // Null here means that `pick` found nothing fitting or that the path led to an empty
        // reference.
        if (!o)
            throw FieldError("\"" + text + "\" is not a " + type_detail::Demangle(expect.typeName));
        assign(o);
    }
    int LayerIndex(const std::string& name) const override {
        return ProjectSettings::Current().LayerIndex(name);
    }

private:
    PathQuery& query_;
};

bool IdentChar(char c) {
    // The cast keeps a negative char, such as a byte of UTF-8 text, out of isalnum, which is
    // undefined for it.
    return std::isalnum((unsigned char)c) || c == '_';
}

// Reads one name and leaves `i` on the character after it: "Time.timeScale" from 0 gives "Time"
// and `i` = 4. It does not read past `end`, which may lie before the end of the path.
std::string Ident(const std::string& path, std::size_t& i, std::size_t end) {
    std::size_t start = i;
    while (i < end && IdentChar(path[i])) ++i;
    if (i == start)
        throw PathError("\"" + path + "\": a name was expected at position " +
                        std::to_string(start));
    return path.substr(start, i - start);
}

Component* FirstLive(World& world, const TypeInfo& type) {
    // A type that offers its own instance is asked first; the scan of the world's components
    // follows when there is none or it returns null.
    if (type.instance)
        if (Component* c = type.instance()) return c;
    for (Component* c : world.FindComponents<Component>(true))
        if (type.isA(c)) return c;
    return nullptr;
}

// Names taken from the GameObject, also when the path stands on one of its components. A name
// added here needs a branch in Value as well, and one in Set if it can be written: localPosition
// and childCount can only be read.
const char* const kObjectProperties[] = {"active",      "activeSelf",    "name",
                                         "tag",         "layer",         "position",
                                         "eulerAngles", "localPosition", "childCount"};

bool IsObjectProperty(const std::string& n) {
    for (const char* p : kObjectProperties)
        if (n == p) return true;
    return false;
}

}  // namespace

ReadContext& PathQuery::LiveContext() {
    // Made at the first use and kept. The arena:: is needed because inside this class the bare
    // name means the method.
    if (!live_) live_ = std::make_unique<arena::LiveContext>(*this);
    return *live_;
}

PathQuery::Cursor PathQuery::Head(const std::string& path, std::size_t& i, std::size_t end) {
    Cursor c;
    if (path[0] == '/') {
        // The object path runs to the first ':', '.' or '[', so an object whose name holds one of
        // them cannot be reached this way. In "/Enemies/Boss:Health.hp" that is position 13, which
        // leaves "/Enemies/Boss" and puts `i` on the ':'.
        std::size_t stop = path.find_first_of(":.[", 1);
        if (stop == std::string::npos || stop > end) stop = end;
        std::string objectPath = path.substr(0, stop);
        c.object = world_.FindByPath(objectPath);
        if (!c.object) throw PathError("no object at \"" + objectPath + "\"");
        c.kind = Cursor::Kind::Object;
        i = stop;
        return c;
    }
    std::string head = Ident(path, i, end);
    // These three heads are matched before the type registry, so a component type of the same name
    // could not start a path.
    if (head == "Time" || head == "Scene" || head == "Mixer") {
        if (i >= end || path[i] != '.')
            throw PathError("\"" + path + "\": " + head + " needs a property");
        ++i;
        c.kind = Cursor::Kind::Special;
        // Head and name are kept together as one text, "Time.timeScale", which Value and Set
        // compare whole.
        c.special = head + "." + Ident(path, i, end);
        return c;
    }
    const TypeInfo* type = TypeRegistry::Global().Find(head);
    if (!type) throw PathError("\"" + path + "\": no component type \"" + head + "\"");
    // A path that starts with a type name means one live component of that type; to choose among
    // several, start with the object and add ":Type".
    c.component = FirstLive(world_, *type);
    if (!c.component) throw PathError("\"" + path + "\": no live " + head);
    c.kind = Cursor::Kind::Component;
    return c;
}

void PathQuery::AsComponent(Cursor& c, const std::string& type, const std::string& path) {
    GameObject* g = c.object;
    if (c.kind == Cursor::Kind::Component) g = &c.component->gameObject();
    if (c.kind == Cursor::Kind::Field) {
        // A reference field is followed to what it points at, so ":Type" after it looks on the
        // target's object and not on the owner's.
        Object* target = c.ops->target ? c.ops->target(c.addr) : nullptr;
        if (!target)
            throw PathError("\"" + path + "\": the reference before :" + type +
                            " is null or not a reference");
        g = dynamic_cast<GameObject*>(target);
        if (!g) g = &static_cast<Component*>(target)->gameObject();
    }
    // The kind is tested besides the pointer: after "/Player.position" the cursor still holds the
    // object, yet a property has no components.
    if (!g || c.kind == Cursor::Kind::Value || c.kind == Cursor::Kind::Special)
        throw PathError("\"" + path + "\": :" + type + " needs an object before it");
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) throw PathError("\"" + path + "\": no component type \"" + type + "\"");
    Component* found = g->GetComponent(*info);
    if (!found) throw PathError("\"" + path + "\": " + g->Path() + " has no " + type);
    c = Cursor{Cursor::Kind::Component, nullptr, found};
}

void PathQuery::Member(Cursor& c, const std::string& name, const std::string& path) {
    using K = Cursor::Kind;
    if (c.kind == K::Field) {
        // "count" is taken here only for types that can count, so a record may still have a field
        // of that name.
        if (name == "count" && c.ops->count) {
            c = Cursor{K::Value, nullptr, nullptr, nullptr,
                       nullptr,  nullptr, "",      Json(c.ops->count(c.addr))};
            return;
        }
        if (c.ops->fields) return RecordField(c, name, path);
        // There is no return after this step: the cursor moves on to the referenced object or
        // component, and `name` is then looked up there by the code below.
        Object* target = c.ops->target ? c.ops->target(c.addr) : nullptr;
        if (!target)
            throw PathError("\"" + path + "\": cannot take ." + name + " of a null or plain value");
        if (auto* g = dynamic_cast<GameObject*>(target))
            c = Cursor{K::Object, g};
        else
            c = Cursor{K::Component, nullptr, static_cast<Component*>(target)};
    }
    if (c.kind == K::Component) {
        const TypeInfo& type = c.component->type();
        // The component's own fields come first, so a declared field called "name" or "tag" hides
        // the GameObject's property.
        if (const FieldInfo* f = type.FindField(name)) {
            c = Cursor{K::Field, nullptr, c.component, type.FieldAddress(c.component, *f),
                       f->ops,   &f->hint};
            return;
        }
        if (name == "enabled") {
            c.kind = K::Special;
            c.special = name;
            return;
        }
        // The operation runs during the walk, so merely reading such a path has whatever effect
        // the operation has.
        if (const OpInfo* op = type.FindOp(name); op && op->arity == 0) {
            // A parameterless operation reads like a property: ParticleSystem.IsPlaying.
            c = Cursor{
                K::Value, nullptr, nullptr, nullptr,
                nullptr,  nullptr, "",      op->invoke(c.component, Json::array(), LiveContext())};
            return;
        }
        // "gameObject" stops at the object. Another property, as in "Health.position", moves to
        // the object and falls through to the check below.
        if (name == "gameObject" || IsObjectProperty(name)) {
            c = Cursor{K::Object, &c.component->gameObject()};
            if (name == "gameObject") return;
        } else {
            throw PathError("\"" + path + "\": " + type.name + " has no field \"" + name + "\"");
        }
    }
    if (c.kind == K::Object && IsObjectProperty(name)) {
        c.kind = K::Special;
        c.special = name;
        return;
    }
    throw PathError("\"" + path + "\": nothing called \"" + name + "\" there");
}

void PathQuery::RecordField(Cursor& c, const std::string& name, const std::string& path) {
    for (const FieldInfo& f : c.ops->fields()) {
        if (f.name != name) continue;
        // The offset counts bytes, hence the char pointer. The cursor stays a Field at the inner
        // address, so records within records are walked by repeating this step.
        c.addr = static_cast<char*>(c.addr) + f.offset;
        c.ops = f.ops;
        c.hint = &f.hint;
        return;
    }
    throw PathError("\"" + path + "\": the record has no field \"" + name + "\"");
}

Json PathQuery::ParseArguments(const std::string& path, std::size_t& i, std::size_t end) {
    // `i` stands on the "(" and is left after the ")". The first ")" ends the list and each comma
    // splits it, quotes or not, so text or arrays holding these must go through Call, which takes
    // ready JSON.
    std::size_t close = path.find(')', i);
    if (close == std::string::npos || close >= end)
        throw PathError("\"" + path + "\": a \"(\" without \")\"");
    std::string inside = path.substr(i + 1, close - i - 1);
    i = close + 1;
    Json args = Json::array();
    std::size_t start = 0;
    // "(3, fast)" gives [3, "fast"]: the parts are "3" and " fast", and the second, trimmed, is no
    // JSON and stays text. "()" gives no arguments, and "(1,)" gives one, as nothing is left after
    // the comma.
    while (start < inside.size()) {
        std::size_t comma = inside.find(',', start);
        std::string arg =
            inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!arg.empty() && arg.front() == ' ') arg.erase(arg.begin());
        while (!arg.empty() && arg.back() == ' ') arg.pop_back();
        Json value = Json::parse(arg, nullptr, false);
        args.push_back(value.is_discarded() ? Json(arg) : value);  // bare words are strings
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return args;
}

void PathQuery::CallMember(Cursor& c, const std::string& name, const Json& args,
                           const std::string& path) {
    Component* target = c.component;
    if (c.kind == Cursor::Kind::Field && c.ops->target)
        target = dynamic_cast<Component*>(c.ops->target(c.addr));
    // The kind is tested as well because a cursor on ".enabled" still holds its component.
    if (!target || (c.kind != Cursor::Kind::Component && c.kind != Cursor::Kind::Field))
        throw PathError("\"" + path + "\": " + name + "(...) needs a component before it");
    const OpInfo* op = target->type().FindOp(name);
    if (!op)
        throw PathError("\"" + path + "\": " + target->type().name + " has no operation \"" + name +
                        "\"");
    try {
        // The result is a plain Value, on which Walk accepts no further step.
        c = Cursor{Cursor::Kind::Value,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   "",
                   op->invoke(target, args, LiveContext())};
    } catch (const FieldError& e) {
        throw PathError("\"" + path + "\": " + e.what());
    }
}

// `end` lets Call walk only the part before its operation name, while the messages still show the
// whole path.
PathQuery::Cursor PathQuery::Walk(const std::string& path, std::size_t end) {
    if (path.empty()) throw PathError("empty path");
    std::size_t i = 0;
    Cursor c = Head(path, i, end);
    while (i < end) {
        char sep = path[i++];
        if (sep == ':') {
            AsComponent(c, Ident(path, i, end), path);
        } else if (sep == '.') {
            std::string name = Ident(path, i, end);
            // An opening bracket right after the name tells a call from a property; a space
            // between them is not skipped.
            if (i < end && path[i] == '(')
                CallMember(c, name, ParseArguments(path, i, end), path);
            else
                Member(c, name, path);
        } else if (sep == '[') {
            std::size_t close = path.find(']', i);
            if (close == std::string::npos || c.kind != Cursor::Kind::Field || !c.ops->count)
                throw PathError("\"" + path + "\": [index] needs a list before it");
            std::size_t index = std::stoul(path.substr(i, close - i));
            // Indexes start at 0: in a list of 3 the last is 2, and 3 is refused.
            if (index >= c.ops->count(c.addr))
                throw PathError("\"" + path + "\": index " + std::to_string(index) +
                                " is past the end");
            // The address is taken with the list's ops before they are replaced by the element's;
            // the other way round, the element's type would be asked for an element.
            c.addr = c.ops->element(c.addr, index);
            c.ops = c.ops->elementOps;
            i = close + 1;
        } else {
            throw PathError("\"" + path + "\": unexpected '" + std::string(1, sep) + "'");
        }
    }
    return c;
}

Json PathQuery::Value(const Cursor& c, bool enumNumbers) {
    using K = Cursor::Kind;
    switch (c.kind) {
        case K::Value:
            return c.value;
        case K::Field:
            // With `enumNumbers`, a type that has a number form gives it; other types are written
            // as usual.
            if (enumNumbers && c.ops->number) return c.ops->number(c.addr);
            return c.ops->write(c.addr);
        case K::Component:
            return DescribeObject(c.component);
        case K::Object:
            return c.object->Path();
        case K::Special:
            break;
    }
    const TimeState& t = world_.time();
    const std::string& s = c.special;
    if (s == "Time.timeScale") return t.timeScale;
    if (s == "Time.time") return float(t.gameTime);
    if (s == "Time.realtimeSinceStartup" || s == "Time.unscaledTime") return float(t.realTime);
    if (s == "Time.frameCount") return t.frameCount;
    if (s == "Time.deltaTime") return t.deltaTime;
    if (s == "Time.fixedDeltaTime") return t.fixedDeltaTime;
    if (s == "Time.targetFrameRate") return t.targetFrameRate;
    if (s == "Scene.name") return world_.activeScene().name;
    if (s.starts_with("Mixer.")) {
        float db = 0;
        if (!AudioEngine::Get().mixer().GetFloat(s.substr(6), db))
            throw PathError("the mixer has no parameter \"" + s.substr(6) + "\"");
        return db;
    }
    // Answered before the object is used: a cursor on ".enabled" comes from a component and has no
    // object.
    if (s == "enabled") return c.component->enabled();
    GameObject& g = *c.object;
    if (s == "active") return g.activeInHierarchy();
    if (s == "activeSelf") return g.activeSelf();
    if (s == "name") return g.name;
    if (s == "tag") return g.tag;
    if (s == "layer") return g.layer;
    if (s == "childCount") return g.transform().childCount();
    // Vectors are written by the same traits as Vector3 fields, so both have one form in the
    // results.
    if (s == "position") return FieldTraits<Vector3>::Write(g.transform().position());
    if (s == "localPosition") return FieldTraits<Vector3>::Write(g.transform().localPosition);
    if (s == "eulerAngles") return FieldTraits<Vector3>::Write(g.transform().eulerAngles());
    throw PathError("no property \"" + s + "\"");
}

Json PathQuery::Get(const std::string& path, bool enumNumbers) {
    return Value(Walk(path, path.size()), enumNumbers);
}

void PathQuery::Set(const std::string& path, const Json& value) {
    Cursor c = Walk(path, path.size());
    try {
        if (c.kind == Cursor::Kind::Field) {
            static const FieldHint kNone;
            // Fields are read under the hint of the field walked into; for an element of a list
            // that is the list's hint.
            return ReadChecked(*c.ops, c.hint ? *c.hint : kNone, c.addr, value, LiveContext());
        }
        if (c.kind != Cursor::Kind::Special) throw PathError("\"" + path + "\" cannot be set");
        const std::string& s = c.special;
        Vector3 v;
        // The clock, the mixer and the layer take numbers in their ranges: a time scale of
        // 1e30 would have every frame run as many fixed steps as the step cap allows, forever.
        static const FieldHint kTimeScale{0, 100}, kDecibels{AudioMixer::kSilence, AudioMixer::kLoudest},
            kLayer{0, 31};
        // The one property of Time that can be set: Time.time, Time.frameCount and the others
        // reach the last branch and are refused. The comma operator runs the check before the
        // setter.
        if (s == "Time.timeScale")
            kTimeScale.Check(value), Time::SetTimeScale(value.get<float>());
        else if (s.starts_with("Mixer.")) {
            kDecibels.Check(value);
            if (!AudioEngine::Get().mixer().SetFloat(s.substr(6), value.get<float>()))
                throw PathError("the mixer has no parameter \"" + s.substr(6) + "\"");
        } else if (s == "enabled")
            c.component->SetEnabled(value.get<bool>());
        else if (s == "active" || s == "activeSelf")
            c.object->SetActive(value.get<bool>());
        else if (s == "name")
            c.object->name = value.get<std::string>();
        else if (s == "tag")
            c.object->tag = value.get<std::string>();
        else if (s == "layer")
            kLayer.Check(value), c.object->layer = value.get<int>();
        else if (s == "position")
            FieldTraits<Vector3>::Read(v, value, LiveContext()),
                c.object->transform().SetPosition(v);
        else if (s == "eulerAngles")
            FieldTraits<Vector3>::Read(v, value, LiveContext()),
                c.object->transform().SetEulerAngles(v);
        else
            throw PathError("\"" + path + "\" cannot be set");
    } catch (const FieldError& e) {
        throw PathError("\"" + path + "\": " + e.what());
    } catch (const Json::exception& e) {
        // get<>() throws this for a value of another type, for example text given for `enabled`.
        throw PathError("\"" + path + "\": the value has the wrong type");
    }
}

Json PathQuery::Call(const std::string& path, const Json& args) {
    // The last dot parts the operation from its target: "/Player:Health.Heal" splits at 14 into
    // "/Player:Health" and "Heal". A dot at 0 would leave no target.
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0)
        throw PathError("\"" + path + "\" does not end in .Operation");
    std::string opName = path.substr(dot + 1);
    Cursor c = Walk(path, dot);
    Component* target = c.component;
    if (c.kind == Cursor::Kind::Field && c.ops->target)
        target = dynamic_cast<Component*>(c.ops->target(c.addr));
    // On a bare object, the first of its components, in their order, whose type has the operation
    // is called. To choose another, name it with ":Type".
    if (c.kind == Cursor::Kind::Object)
        for (std::size_t i = 0; i < c.object->componentCount() && !target; ++i)
            if (c.object->GetComponentAt(i)->type().FindOp(opName))
                target = c.object->GetComponentAt(i);
    if (!target) throw PathError("\"" + path + "\": no component to call " + opName + " on");
    const OpInfo* op = target->type().FindOp(opName);
    if (!op)
        throw PathError("\"" + path + "\": " + target->type().name + " has no operation \"" +
                        opName + "\"");
    try {
        // Null arguments become an empty list, so an operation without parameters can be called
        // with either.
        return op->invoke(target, args.is_null() ? Json::array() : args, LiveContext());
    } catch (const FieldError& e) {
        throw PathError("\"" + path + "\": " + e.what());
    }
}

Object* PathQuery::Resolve(const std::string& path) {
    Cursor c = Walk(path, path.size());
    if (c.kind == Cursor::Kind::Object) return c.object;
    if (c.kind == Cursor::Kind::Component) return c.component;
    // May return null when the reference is empty, so callers must test the result; LiveContext
    // does.
    if (c.kind == Cursor::Kind::Field && c.ops->target) return c.ops->target(c.addr);
    throw PathError("\"" + path + "\" is not an object or component");
}

}  // namespace arena
