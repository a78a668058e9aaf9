#pragma once
// Identity of everything a Ref can point at: game objects and their components.
//
// Every live object owns a slot in the world's object table. An id is the slot index plus the
// serial the slot was given when the object moved in; serials are never reused within a process,
// so a stale id can never alias a newer object, even one in a later world.

#include "engine/core/ObjectPool.h"
#include "engine/core/SlotTable.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace arena {

struct ObjectId {
    std::uint32_t index = 0;
    /// Serial zero is null: the first object ever gets serial 1.
    std::uint32_t serial = 0;

    explicit operator bool() const { return serial != 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Objects and components live in the ObjectPool (the deleting destructor passes the real
    // object's size, so one pair serves every subclass).
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Release(p, size); }
    // Over-aligned classes (none so far) are left to the general allocator.
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {
        ::operator delete(p, size, a);
    }

    ObjectId Id() const { return id_; }

private:
    friend class ObjectTable;
    ObjectId id_;
};

/// The slot table behind every Ref. One per world; the current world's table is the one that
/// Refs resolve against (the world sets it whenever it changes which world is current).
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    void Add(Object& object) {
        object.id_ = slots_.Insert(&object, decltype(slots_)::NextSerial(nextSerial_));
    }
    /// Frees the slot: every Ref to the object reads null from now on.
    void Remove(Object& object) { slots_.Erase(object.id_); }

    Object* Resolve(ObjectId id) const {
        Object* const* slot = slots_.Find(id);
        return slot ? *slot : nullptr;
    }

    std::size_t LiveCount() const { return slots_.size(); }

    /// The table of the current world, or null between worlds.
    static ObjectTable* Current() { return current_; }

private:
    friend class World;

    SlotTable<Object*, ObjectId> slots_;

    /// Always the table of World::TryCurrent(): kept apart so that resolving a Ref reads one
    /// pointer and needs nothing of the world.
    static inline ObjectTable* current_ = nullptr;
    // Process-wide on purpose: serials are never reused within a process, so an id kept past
    // its world can never name an object of a later one.
    static inline std::uint32_t nextSerial_ = 1;
};

inline Object* ResolveObject(ObjectId id) {
    ObjectTable* t = ObjectTable::Current();
    return t ? t->Resolve(id) : nullptr;
}

}  // namespace arena
