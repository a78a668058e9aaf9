/*
 * Gives each reflectable type a FieldOps table, so code holding only a void* and the table can
 * copy, read or write a field without knowing its type. OpsOf<T> fills the table from the
 * FieldTraits specialisation that matches T; lists, maps and records pass their elements on to the
 * traits of the element type. Read reports trouble by throwing FieldError, and each enclosing
 * container puts its index or key in front. References are not looked up here: Read hands their
 * text to the ReadContext with a setter that fills the field.
 */
#pragma once
// FieldTraits<T>: how a reflected field of type T is copied (with reference remapping), read
// from and written to JSON. Every type a component may reflect has a specialisation here or in
// the header of the type (Event, AssetRef, LayerMask).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace arena {

// Left undefined, so reflecting a type with no specialisation fails to compile. Enable is the slot
// where specialisations for whole families of types, such as integers or enumerations, put their
// condition.
template <class T, class Enable = void>
struct FieldTraits;

/// Names for the values of an enumeration, so data files may write names instead of numbers.
/// Specialise with `static constexpr std::array<const char*, N> names` (value i = names[i]).
template <class E>
struct EnumNames;

template <class T>
const FieldOps& OpsOf();

/// Why a data file may not set a field listed with v.State.
inline constexpr const char* kStateRefused =
    "run-time state, not a setting: a data file cannot set it";

namespace field_detail {
std::string JsonType(const Json& j);
[[noreturn]] void Mismatch(const char* expected, const Json& j);
/// "<found> is outside <min> to <max>", with `what` after it when given.
[[noreturn]] void OutOfRange(const Json& found, double min, double max, const char* what = nullptr);
/// A whole number from `min` to `max` (a float that is whole counts), else a FieldError
/// naming `what` the bounds belong to.
std::int64_t ReadWhole(const Json& j, std::int64_t min, std::int64_t max, const char* what);
std::uint64_t ReadUnsigned(const Json& j, const char* what);
float ReadFloat(const Json& j);
Vector3 ReadVector(const Json& j, int n);  // n components, the rest 0
Color ReadColor(const Json& j);

template <class T, class = void>
struct HasEnumNames : std::false_type {};
// EnumNames<T> has no general definition, so for an enumeration without one this form drops out
// and the false one above is used.
template <class T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::names)>> : std::true_type {};
}  // namespace field_detail

/// Plain values: copied as they are.
template <class T>
struct PlainCopy {
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static constexpr const char* kName = "bool";
    static void Read(bool& v, const Json& j, ReadContext&) {
        if (!j.is_boolean()) field_detail::Mismatch("a boolean", j);
        v = j.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : PlainCopy<T> {
    static constexpr const char* kName = "int";
    /// Whole numbers only, and only those the integer holds.
    static void Read(T& v, const Json& j, ReadContext&) {
        constexpr const char* kWhat = sizeof(T) == 8 ? "a 64-bit whole number"
                                      : sizeof(T) == 4 ? "a 32-bit whole number"
                                                       : "a small whole number";
        // The largest uint64 does not fit the int64 bound that ReadWhole takes: cast to it, 2^64 -
        // 1 would become -1 and every value would be refused. Narrower types fit: for uint8_t the
        // bounds are 0 and 255, so 256 is refused instead of wrapping to 0.
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
            v = field_detail::ReadUnsigned(j, kWhat);
        else
            v = T(field_detail::ReadWhole(j, std::numeric_limits<T>::min(),
                                          std::int64_t(std::numeric_limits<T>::max()), kWhat));
    }
    static Json Write(const T& v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static constexpr const char* kName = "float";
    static void Read(T& v, const Json& j, ReadContext&) {
        if constexpr (std::is_same_v<T, float>) {
            v = field_detail::ReadFloat(j);
        } else {
            if (!j.is_number()) field_detail::Mismatch("a number", j);
            v = T(j.get<double>());  // finite: the parser refuses numbers beyond a double
        }
    }
    static Json Write(const T& v) { return v; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static constexpr const char* kName = "enum";
    static_assert(field_detail::HasEnumNames<E>::value,
                  "a reflected enumeration lists its values' names in EnumNames<E>");
    /// A name, or the number of one of the named values.
    static void Read(E& v, const Json& j, ReadContext&) {
        if (j.is_number()) {
            // With three names, the numbers 0, 1 and 2 are accepted. This relies on the
            // enumerators counting up from 0 in the order of names.
            const auto last = std::int64_t(EnumNames<E>::names.size()) - 1;
            v = E(field_detail::ReadWhole(j, 0, last, "a value of the enumeration"));
            return;
        }
        if (!j.is_string()) field_detail::Mismatch("an enumeration value", j);
        const auto& names = EnumNames<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (j.get<std::string>() == names[i]) {
                v = E(i);
                return;
            }
        throw FieldError("unknown value \"" + j.get<std::string>() + "\"");
    }
    static Json Write(const E& v) {
        // A negative value becomes a huge index here, so it fails the test and is written as its
        // number, like a value past the last name.
        auto i = std::size_t(v);
        if (i < EnumNames<E>::names.size()) return EnumNames<E>::names[i];
        return std::int64_t(v);
    }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static constexpr const char* kName = "string";
    static void Read(std::string& v, const Json& j, ReadContext&) {
        if (!j.is_string()) field_detail::Mismatch("a string", j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vector2> : PlainCopy<Vector2> {
    static constexpr const char* kName = "vector2";
    static void Read(Vector2& v, const Json& j, ReadContext&) {
        Vector3 r = field_detail::ReadVector(j, 2);
        v = {r.x, r.y};
    }
    static Json Write(const Vector2& v) { return {v.x, v.y}; }
};

template <>
struct FieldTraits<Vector3> : PlainCopy<Vector3> {
    static constexpr const char* kName = "vector3";
    static void Read(Vector3& v, const Json& j, ReadContext&) { v = field_detail::ReadVector(j, 3); }
    static Json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldTraits<Vector4> : PlainCopy<Vector4> {
    static constexpr const char* kName = "vector4";
    static void Read(Vector4& v, const Json& j, ReadContext&);
    static Json Write(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};

/// Rotations are written as Euler angles in degrees; four numbers are read as x, y, z, w.
template <>
struct FieldTraits<Quaternion> : PlainCopy<Quaternion> {
    static constexpr const char* kName = "rotation";
    static void Read(Quaternion& v, const Json& j, ReadContext&);
    static Json Write(const Quaternion& v);
};

/// Colours: [r, g, b] or [r, g, b, a] floats, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static constexpr const char* kName = "color";
    static void Read(Color& v, const Json& j, ReadContext&) { v = field_detail::ReadColor(j); }
    static Json Write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldTraits<Color32> : PlainCopy<Color32> {
    static constexpr const char* kName = "color32";
    static void Read(Color32& v, const Json& j, ReadContext&);
    static Json Write(const Color32& v) { return {v.r, v.g, v.b, v.a}; }
};

// For GameObject or Object the game object itself is the answer; for other types it is the
// component that GetComponent<T> finds.
template <class T>
Object* PickAs(GameObject& g) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) return &g;
    else return g.GetComponent<T>();
}

template <class T>
bool AcceptsAs(Object& o) {
    if constexpr (std::is_same_v<T, Object>) return true;
    else return dynamic_cast<T*>(&o) != nullptr;
}

template <class T>
const RefExpect& ExpectOf() {
    // Holds what is needed to know about T as plain functions, so ReadContext::Reference can test
    // a target without being a template. One static per T keeps the returned reference valid.
    static const RefExpect e{typeid(T).name(), &PickAs<T>, &AcceptsAs<T>};
    return e;
}

/// The path text of a live object for dumps: "/A/B" or "/A/B:Type".
std::string DescribeObject(const Object* o);

/// References: object paths, templates; remapped into a cloned tree.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* kName = "reference";
    static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        // A reference into the tree being cloned is moved to the matching clone; one whose target
        // is not in the map keeps that target. The cast is unchecked, so the map must pair an
        // object with a clone of the same type.
        Object* mapped = map.Find(src.Id());
        dst = mapped ? Ref<T>(static_cast<T*>(mapped)) : src;
    }
    static void Read(Ref<T>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) field_detail::Mismatch("a reference text", j);
        Ref<T>* field = &v;
        // The setter holds the field's address and casts without a check. The context must
        // therefore call it while the field still exists at that address, and only with an object
        // that is a T, which the functions in ExpectOf<T> let it test.
        ctx.Reference(j.get<std::string>(), ExpectOf<T>(), [field](Object* o) {
            *field = Ref<T>(static_cast<T*>(o));
        });
    }
    static Json Write(const Ref<T>& v) {
        Object* o = ResolveObject(v.Id());
        // An id that resolves to no object is written as null, which Read accepts.
        return o ? Json(DescribeObject(o)) : Json(nullptr);
    }
    static Object* Target(const void* v) { return ResolveObject(static_cast<const Ref<T>*>(v)->Id()); }
};

// Access to elements through void* for both vector and array; L is the container type. i must be
// below Count, and a pointer from Element into a vector may dangle once the vector is resized.
template <class T>
struct ListTraits {
    template <class L>
    static std::size_t Count(const void* v) { return static_cast<const L*>(v)->size(); }
    template <class L>
    static void* Element(void* v, std::size_t i) { return &(*static_cast<L*>(v))[i]; }
};

template <class T>
struct FieldTraits<std::vector<T>> : ListTraits<T> {
    static constexpr const char* kName = "list";
    using L = std::vector<T>;
    static void Copy(L& dst, const L& src, const CloneMap& map) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) FieldTraits<T>::Copy(dst[i], src[i], map);
    }
    static void Read(L& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) field_detail::Mismatch("a list", j);
        // Clearing first makes every element start from its default, so nothing of the old list
        // shows through in records that omit fields. The full size is set before the elements are
        // read because references inside keep the address of their element, and growing the vector
        // later could move it.
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) ReadElement(v[i], j[i], i, ctx);
    }
    static void ReadElement(T& e, const Json& j, std::size_t i, ReadContext& ctx) {
        try {
            FieldTraits<T>::Read(e, j, ctx);
        } catch (const FieldError& err) {
            // Nested lists stack these prefixes from the outside in: a bad second entry of the
            // third element reads "[2]: [1]: ...".
            throw FieldError("[" + std::to_string(i) + "]: " + err.what());
        }
    }
    static Json Write(const L& v) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldTraits<T>::Write(e));
        return out;
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> : ListTraits<T> {
    static constexpr const char* kName = "array";
    using L = std::array<T, N>;
    static void Copy(L& dst, const L& src, const CloneMap& map) {
        for (std::size_t i = 0; i < N; ++i) FieldTraits<T>::Copy(dst[i], src[i], map);
    }
    static void Read(L& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array() || j.size() > N)
            throw FieldError("expected a list of at most " + std::to_string(N) + " values");
        // A shorter list is allowed and sets only the front: [1, 2] read into four elements leaves
        // the last two as they were.
        for (std::size_t i = 0; i < j.size(); ++i) FieldTraits<std::vector<T>>::ReadElement(v[i], j[i], i, ctx);
    }
    static Json Write(const L& v) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldTraits<T>::Write(e));
        return out;
    }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> {
    static constexpr const char* kName = "map";
    using M = std::map<std::string, T>;
    static void Copy(M& dst, const M& src, const CloneMap& map) {
        dst.clear();
        for (auto& [k, e] : src) FieldTraits<T>::Copy(dst[k], e, map);
    }
    static void Read(M& v, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) field_detail::Mismatch("an object of named values", j);
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                // operator[] creates a default element under the key. std::map does not move its
                // elements when more are added, so addresses kept by references stay valid while
                // the rest is read.
                FieldTraits<T>::Read(v[it.key()], it.value(), ctx);
            } catch (const FieldError& err) {
                throw FieldError("[\"" + it.key() + "\"]: " + err.what());
            }
        }
    }
    static Json Write(const M& v) {
        Json out = Json::object();
        for (auto& [k, e] : v) out[k] = FieldTraits<T>::Write(e);
        return out;
    }
};

namespace field_detail {
// Tests whether the traits have a Target function by trying to name it; if that fails, the general
// false form is chosen. HasFields below does the same for Fields.
template <class T, class = void>
struct HasTarget : std::false_type {};
template <class T>
struct HasTarget<T, std::void_t<decltype(&FieldTraits<T>::Target)>> : std::true_type {};
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(&FieldTraits<T>::Fields)>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};
}  // namespace field_detail

template <class T>
const FieldOps& OpsOf() {
    // Built once per type on first use and the same object from then on, so FieldInfo can keep a
    // plain pointer to it. The entries for target, fields, number and list access are filled only
    // for types that have them.
    static const FieldOps ops = [] {
        FieldOps o{};
        o.typeName = FieldTraits<T>::kName;
        o.copy = [](void* d, const void* s, const CloneMap& m) {
            FieldTraits<T>::Copy(*static_cast<T*>(d), *static_cast<const T*>(s), m);
        };
        o.read = [](void* d, const Json& j, ReadContext& c) { FieldTraits<T>::Read(*static_cast<T*>(d), j, c); };
        o.write = [](const void* v) { return FieldTraits<T>::Write(*static_cast<const T*>(v)); };
        if constexpr (field_detail::HasTarget<T>::value) o.target = &FieldTraits<T>::Target;
        // Only the address is stored. Calling Fields here would describe the record at once, and
        // would re-enter StructFields<T> when a record holds a list of its own type.
        if constexpr (field_detail::HasFields<T>::value) o.fields = &FieldTraits<T>::Fields;
        if constexpr (std::is_enum_v<T>)
            o.number = [](const void* v) { return std::int64_t(*static_cast<const T*>(v)); };
        if constexpr (field_detail::IsList<T>::value) {
            using E = std::remove_cvref_t<decltype(std::declval<T&>()[0])>;
            o.count = &ListTraits<E>::template Count<T>;
            o.element = &ListTraits<E>::template Element<T>;
            o.elementOps = &OpsOf<E>();
        }
        return o;
    }();
    return ops;
}

// ---- Plain value records -------------------------------------------------------------------
// A struct that is not an object but lists its fields with Reflect, like a component does
// (catalogue entries, say), is read from a JSON object field by field, copied field by field
// (remapping references inside) and written back as an object.

namespace field_detail {
// Stands in as the visitor in the ReflectedStruct test below. It only serves to see whether
// T::Reflect accepts a visitor of this shape and is not run there. Field and State return
// FieldHints as StructDescriber's do.
struct StructProbe {
    template <class F>
    FieldHints Field(const char*, F&) { return FieldHints(); }
    template <class F>
    FieldHints State(const char*, F&) { return FieldHints(); }
    template <class M>
    void Op(const char*, M) {}
};

template <class T>
struct StructDescriber {
    std::vector<FieldInfo>& fields;
    const T& base;
    template <class F>
    FieldHints Field(const char* name, F& f) {
        return Add(name, f, false);
    }
    template <class F>
    FieldHints State(const char* name, F& f) {
        return Add(name, f, true);
    }
    template <class F>
    FieldHints Add(const char* name, F& f, bool state) {
        // The distance from the start of the prototype to the member: a member 8 bytes in gives 8,
        // and At adds that to the address of any other T. It holds only for members stored inside
        // the object itself.
        auto offset = reinterpret_cast<const char*>(&f) - reinterpret_cast<const char*>(&base);
        fields.push_back({name, offset, &OpsOf<F>(), state});
        // The result refers to the entry just added. The next push_back may move the entries, so
        // hints must be set before another field is listed.
        return FieldHints(&fields.back().hint);
    }
    template <class M>
    void Op(const char*, M) {}
};
}  // namespace field_detail

template <class T>
concept ReflectedStruct = !std::is_base_of_v<Object, T> && requires(T& t, field_detail::StructProbe& v) { t.Reflect(v); };

template <class T>
const std::vector<FieldInfo>& StructFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        // Needs T to be default constructible. The prototype is only measured and is gone once the
        // list is built, which keeps offsets and no pointers into it.
        T prototype{};
        field_detail::StructDescriber<T> d{out, prototype};
        prototype.Reflect(d);
        return out;
    }();
    return fields;
}

template <ReflectedStruct T>
struct FieldTraits<T> {
    static constexpr const char* kName = "record";
    static const std::vector<FieldInfo>& Fields() { return StructFields<T>(); }
    static char* At(T& v, const FieldInfo& f) { return reinterpret_cast<char*>(&v) + f.offset; }
    static const char* At(const T& v, const FieldInfo& f) { return reinterpret_cast<const char*>(&v) + f.offset; }

    static void Copy(T& dst, const T& src, const CloneMap& map) {
        // Members that T does not list in Reflect are not copied and keep what dst held.
        for (const FieldInfo& f : StructFields<T>()) f.ops->copy(At(dst, f), At(src, f), map);
    }
    static void Read(T& v, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) field_detail::Mismatch("an object of fields", j);
        // Walks the data, not the fields: a field the data omits keeps its present value, and a
        // misspelt name is an error. If a later entry is refused, the earlier ones have already
        // been read.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* field = nullptr;
            for (const FieldInfo& f : StructFields<T>())
                if (f.name == it.key()) field = &f;
            if (!field) throw FieldError("unknown field \"" + it.key() + "\"");
            if (field->state) throw FieldError(it.key() + ": " + kStateRefused);
            try {
                ReadChecked(*field, At(v, *field), it.value(), ctx);
            } catch (const FieldError& e) {
                throw FieldError(it.key() + ": " + e.what());
            }
        }
    }
    static Json Write(const T& v) {
        Json out = Json::object();
        // State fields are written as well, although Read refuses them.
        for (const FieldInfo& f : StructFields<T>()) out[f.name] = f.ops->write(At(v, f));
        return out;
    }
};

}  // namespace arena
