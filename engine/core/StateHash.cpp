/*
 * Feeds the clock, one random draw and the world's objects into a single running hash. AddObject
 * takes an object's own data and then its components; AddComponent takes plain memory in blocks
 * and passes the remaining fields to AddValue, which recurses into lists and nested structs. The
 * order of the calls is part of the result, so reordering them changes the hash.
 */
#include "engine/core/StateHash.h"

#include "engine/core/FieldTraits.h"
#include "engine/core/Fnv1a.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cstring>


namespace arena {
namespace {

using Hasher = Fnv1a;

void AddValue(Hasher& h, const FieldOps& ops, const void* at);

void AddFields(Hasher& h, const std::vector<FieldInfo>& fields, const void* base) {
    for (const FieldInfo& f : fields) AddValue(h, *f.ops, static_cast<const char*>(base) + f.offset);
}

void AddValue(Hasher& h, const FieldOps& ops, const void* at) {
    if (ops.plain) return h.Bytes(at, ops.size);
    if (ops.target) {
        const Object* o = ops.target(at);
        // Index plus one keeps 0 free for null: an object in slot 4 gives 5.
        return h.Value(o ? o->Id().index + 1 : 0u);
    }
    if (ops.count) {
        void* list = const_cast<void*>(at);  // element() reads only
        const std::size_t n = ops.count(at);
        // The count goes in before the elements, so the neighbouring lists [1, 2] [3] and [1] [2,
        // 3] feed different data.
        h.Value(n);
        for (std::size_t i = 0; i < n; ++i) AddValue(h, *ops.elementOps, ops.element(list, i));
        return;
    }
    if (ops.fields) return AddFields(h, ops.fields(), at);
    if (std::strcmp(ops.typeName, FieldTraits<std::string>::kName) == 0)
        return h.Text(*static_cast<const std::string*>(at));
    h.Text(ops.write(at).dump());  // the other kinds, through their data form
}

void AddComponent(Hasher& h, Component& c) {
    const TypeInfo& type = c.type();
    h.Value(type.index);
    h.Value(c.enabled());
    // Offsets count from the most derived object, which self() gives, not from the Component base.
    const void* self = type.self(&c);
    const TypeInfo::CopyPlan& plan = type.copyPlan();
    for (const auto& [offset, bytes] : plan.blocks) h.Bytes(static_cast<const char*>(self) + offset, bytes);
    for (const FieldInfo* f : plan.others) AddValue(h, *f->ops, static_cast<const char*>(self) + f->offset);
}

void AddObject(Hasher& h, GameObject& g) {
    h.Text(g.name);
    h.Text(g.tag);
    h.Value(g.layer);
    h.Value(g.activeSelf());
    const Transform* parent = g.transform().parent();
    h.Value(parent ? parent->Id().index + 1 : 0u);
    for (std::size_t i = 0; i < g.componentCount(); ++i) AddComponent(h, *g.GetComponentAt(i));
}

}  // namespace

std::uint64_t StateHash::Of(World& world) {
    Hasher h;
    const TimeState& t = world.time();
    h.Value(t.frameCount);
    h.Value(t.gameTime);
    h.Value(t.timeScale);
    RandomGenerator next = world.random();  // a copy: the next number stands for the state
    // Drawing from the copy leaves the world's own generator where it was, so hashing does not
    // disturb the run.
    h.Value(next.Next());
    world.ForEachObject([&](GameObject& g) { AddObject(h, g); });
    return h.value();
}

}  // namespace arena
