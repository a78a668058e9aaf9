#pragma once
// Runtime type information built from each component's one reflection list:
//
//     template <class V> void Reflect(V& v) {
//         v.Field("maximunStock", maximunStock).Range(0, 100000);  // a setting, with its range
//         v.State("currentStock", currentStock);   // run-time state: the code keeps it
//         v.Op("GetStock", &CharacterInventory::GetStock);
//     }
//
// The list is walked once per type at registration (FieldTraits.h) and turned into the tables
// below, which then serve data loading, cloning, event binding, the scenario runner and debug
// dumps alike. Settings and state differ in one thing only: a data file may set a setting and
// is refused when it sets state. Cloning copies both (a copy carries on where its source is),
// and the scenario runner reads and sets both. Hints after a field (FieldHint: a range, no
// nulls) say what values it takes; every reader of data checks them through ReadChecked.

#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace arena {

class Component;
class GameObject;
using Json = nlohmann::json;

/// A value in a data file that does not fit its field. The loader adds file, object and field.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

/// Which objects a reference field accepts and how an object path picks one.
struct RefExpect {
    const char* typeName;
    /// The object a plain object path stands for: the object itself, or its component of the
    /// field's type. Null when the object has none.
    Object* (*pick)(GameObject& object);
    /// Whether an explicitly named component fits the field.
    bool (*accepts)(Object& object);
};

/// Where reference texts in a data file are resolved: object paths, templates and assets.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Resolves `text` to an object, now or once every object of the file exists, and passes
    /// it to `assign` (null for the text "null" or a JSON null).
    virtual void Reference(const std::string& text, const RefExpect& expect,
                           std::function<void(Object*)> assign) = 0;
    /// The index of a layer name from the project settings, or -1.
    virtual int LayerIndex(const std::string& name) const = 0;
};

/// For data that holds plain values only (project settings, catalogues, a scenario's header):
/// any reference in it is an error naming what the data is.
class ValuesOnlyContext final : public ReadContext {
public:
    explicit ValuesOnlyContext(std::string what) : what_(std::move(what)) {}
    void Reference(const std::string& text, const RefExpect&, std::function<void(Object*)>) override;
    int LayerIndex(const std::string&) const override { return -1; }

private:
    std::string what_;
};

/// Source object to copy, filled while a tree is cloned; Refs into the source tree are remapped.
/// Kept by the source's table slot (checked by serial), so finding a copy is one look.
class CloneMap {
public:
    void Add(const Object& source, Object& copy) {
        const ObjectId id = source.Id();
        if (id.index >= bySlot_.size()) bySlot_.resize(id.index + 1);
        bySlot_[id.index] = {id.serial, &copy};
        used_.push_back(id.index);
    }
    /// Forgets every entry (the room stays for the next clone).
    void Clear() {
        for (std::uint32_t i : used_) bySlot_[i] = {};
        used_.clear();
    }
    Object* Find(ObjectId source) const {
        if (source.index >= bySlot_.size()) return nullptr;
        const Entry& e = bySlot_[source.index];
        return e.serial == source.serial && source.serial != 0 ? e.copy : nullptr;
    }

private:
    struct Entry {
        std::uint32_t serial = 0;
        Object* copy = nullptr;
    };
    std::vector<Entry> bySlot_;
    std::vector<std::uint32_t> used_;
};

struct FieldInfo;

/// What the engine can do with a value of one C++ type.
struct FieldOps {
    const char* typeName;
    void (*copy)(void* dst, const void* src, const CloneMap& map);
    void (*read)(void* dst, const Json& value, ReadContext& ctx);
    Json (*write)(const void* value);
    /// Reference fields: the object named, or null.
    Object* (*target)(const void* value) = nullptr;
    /// Lists and arrays: element count and access.
    std::size_t (*count)(const void* value) = nullptr;
    void* (*element)(void* value, std::size_t i) = nullptr;
    const FieldOps* elementOps = nullptr;
    /// Enumerations: the value's number.
    std::int64_t (*number)(const void* value) = nullptr;
    /// Value records (structs listing their fields with Reflect): those fields, at offsets
    /// inside the value.
    const std::vector<FieldInfo>& (*fields)() = nullptr;
    /// The value's size, and whether a copy is a copy of its bytes (numbers, vectors, colours,
    /// enumerations; not strings, lists or references).
    std::size_t size = 0;
    bool plain = false;
};

/// What a value may be beyond what its type allows, declared once where the field is listed:
///
///     v.Field("fixedTimestep", fixedTimestep).Range(0.001, 0.1);      // seconds
///     v.Field("EnemyAcount_0_3", EnemyAcount_0_3).Range(0, 100);       // enemies a wave
///     v.Field("enenyPrefab_0_3", enenyPrefab_0_3).NotNull();           // no null entry
///
/// A range holds for every number of the value: the number itself, each element of a list,
/// each component of a vector; NotNull refuses a null reference, or a null entry of a list of
/// them. Data files (scenes, templates, project settings, the catalogue) and a scenario's `set`
/// are checked against the hints before the value is read, and a value outside them is refused
/// with the file, object path and field. What the type alone allows is checked for every field,
/// hinted or not: a whole number that fits its integer, a float that is finite, an
/// enumeration's own values, a rotation of non-zero length.
struct FieldHint {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool notNull = false;

    bool HasRange() const { return min > -std::numeric_limits<double>::infinity() || max < std::numeric_limits<double>::infinity(); }
    /// Throws FieldError when `value` breaks the hint.
    void Check(const Json& value) const;
};

/// Returned by v.Field and v.State, so that hints follow the field they belong to.
class FieldHints {
public:
    explicit FieldHints(FieldHint* hint = nullptr) : hint_(hint) {}
    /// Every number of the value from `min` to `max`, both included.
    FieldHints& Range(double min, double max) {
        if (hint_) hint_->min = min, hint_->max = max;
        return *this;
    }
    /// No null reference (for a list: no null entry).
    FieldHints& NotNull() {
        if (hint_) hint_->notNull = true;
        return *this;
    }

private:
    FieldHint* hint_;
};

struct FieldInfo {
    std::string name;
    std::ptrdiff_t offset;
    const FieldOps* ops;
    /// Run-time state (listed with v.State): kept by the code, never set by a data file.
    bool state = false;
    FieldHint hint;
};

/// Reads `value` into the field at `at`: the hint is checked first, then the type reads it.
/// Every reader of data (loader, value records, scenario sets) goes through here.
void ReadChecked(const FieldOps& ops, const FieldHint& hint, void* at, const Json& value,
                 ReadContext& ctx);
inline void ReadChecked(const FieldInfo& f, void* at, const Json& value, ReadContext& ctx) {
    ReadChecked(*f.ops, f.hint, at, value, ctx);
}

/// Identity of a bound operation: the member function pointer's bytes and its type. Removing an
/// event listener compares this, so a freshly made (object, operation) pair finds the added one.
struct OpKey {
    const std::type_info* type = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const OpKey& o) const {
        return (type == o.type || (type && o.type && *type == *o.type)) &&
               std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
};

template <class M>
OpKey MakeOpKey(M fn) {
    static_assert(sizeof(M) <= sizeof(OpKey::bytes), "member function pointer larger than expected");
    OpKey k;
    k.type = &typeid(M);
    std::memcpy(k.bytes, &fn, sizeof(M));
    return k;
}

/// A bindable operation of a component type.
struct OpInfo {
    std::string name;
    std::size_t arity = 0;
    /// Calls with arguments given as JSON (scenario steps, data-bound listeners with arguments).
    std::function<Json(Component*, const Json& args, ReadContext&)> invoke;
    /// typeid(void(Args...)) of a void operation, for binding to an event of those arguments.
    std::type_index signature{typeid(void)};
    /// A std::function<void(Component*, Args...)> when `signature` is set.
    std::shared_ptr<void> typed;
    OpKey key;
};

/// The frame hooks a component class may override, as bits: the frame loop walks only the
/// components whose class has the hook.
enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

struct TypeInfo {
    std::string name;
    /// A number per component class, from 0 in the order the classes are first described.
    std::uint32_t index = 0;
    /// The FrameHook bits of the hooks the class overrides.
    std::uint8_t hooks = 0;
    Component* (*create)() = nullptr;
    /// The most derived object as the type the offsets are counted from.
    void* (*self)(Component*) = nullptr;
    bool (*isA)(const Component*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    /// The class-wide instance, for classes that register one (`GameManager.Instance`).
    std::function<Component*()> instance;

    /// How a clone copies the fields: each run of plain fields lying side by side as one block
    /// of bytes, every other field through its ops. Worked out on the first clone.
    struct CopyPlan {
        std::vector<std::pair<std::ptrdiff_t, std::size_t>> blocks;  ///< offset, bytes
        std::vector<const FieldInfo*> others;
        bool ready = false;
    };
    const CopyPlan& copyPlan() const {
        if (!plan_.ready) plan_ = PlanCopy(fields);
        return plan_;
    }

    const FieldInfo* FindField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const OpInfo* FindOp(std::string_view n) const {
        for (auto& o : ops)
            if (o.name == n) return &o;
        return nullptr;
    }
    void* FieldAddress(Component* c, const FieldInfo& f) const {
        return static_cast<char*>(self(c)) + f.offset;
    }

    /// Hands out the class numbers.
    static std::uint32_t NextIndex() {
        static std::uint32_t next = 0;
        return next++;
    }

private:
    static CopyPlan PlanCopy(const std::vector<FieldInfo>& fields);
    mutable CopyPlan plan_;
};

}  // namespace arena
