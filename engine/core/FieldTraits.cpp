/*
 * Turns JSON values into numbers, vectors, rotations and colours, and throws FieldError for a
 * value the target cannot take. The readers in field_detail are shared by the templates in the
 * header and by the Read methods here, which handle types with more than one accepted form.
 * ReadChecked reads a field that carries a hint: it tests the value first, then calls the type's
 * own read function. Other helpers name objects, find the component that has an operation, and
 * shorten type names.
 */
#include "engine/core/FieldTraits.h"

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace arena {

namespace field_detail {

std::string JsonType(const Json& j) {
    if (j.is_boolean()) return "a boolean";
    if (j.is_number_integer()) return "a whole number";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    return "null";
}

void Mismatch(const char* expected, const Json& j) {
    throw FieldError(std::string("expected ") + expected + ", found " + JsonType(j));
}

namespace {
std::string Shown(double x) {
    return fmt::format("{}", x);
}
}  // namespace

void OutOfRange(const Json& found, double min, double max, const char* what) {
    std::string text = found.dump() + " is outside " + Shown(min) + " to " + Shown(max);
    throw FieldError(what ? text + " (" + what + ")" : text);
}

std::int64_t ReadWhole(const Json& j, std::int64_t min, std::int64_t max, const char* what) {
    if (!j.is_number()) Mismatch("a whole number", j);
    bool inside = false;
    if (j.is_number_unsigned()) {
        // Compared as uint64 so that a value above 2^63 - 1 cannot wrap to a negative number and
        // pass. min is not looked at in this branch, so callers must pass a min of 0 or less.
        inside = max >= 0 && j.get<std::uint64_t>() <= std::uint64_t(max);
    } else if (j.is_number_integer()) {
        inside = j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    } else {
        const double d = j.get<double>();
        if (d != std::floor(d)) Mismatch("a whole number", j);
        // max + 1 is exact as a double for every integer type (at most 2^63).
        inside = d >= double(min) && d < double(max) + 1.0;
    }
    // The conversion below needs this check first: casting a double outside the int64 range is
    // undefined.
    if (!inside) OutOfRange(j, double(min), double(max), what);
    return j.is_number_float() ? std::int64_t(j.get<double>()) : j.get<std::int64_t>();
}

std::uint64_t ReadUnsigned(const Json& j, const char* what) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>();
    // Doubles from 2^63 up to 2^64 lie beyond ReadWhole's signed bounds, so whole ones are taken
    // here: 1e19 is between 9.22e18 and 1.84e19 and is accepted. The rest go through ReadWhole,
    // where a min of 0 rejects negatives.
    if (j.is_number_float() && j.get<double>() >= 0x1p63 && j.get<double>() < 0x1p64 &&
        j.get<double>() == std::floor(j.get<double>()))
        return std::uint64_t(j.get<double>());
    return std::uint64_t(ReadWhole(j, 0, std::numeric_limits<std::int64_t>::max(), what));
}

float ReadFloat(const Json& j) {
    if (!j.is_number()) Mismatch("a number", j);
    constexpr double kMax = std::numeric_limits<float>::max();
    const double d = j.get<double>();
    // Negated so that a NaN fails too. 1e39 is a valid double but exceeds the float limit of about
    // 3.4e38, so it is refused rather than cast.
    if (!(std::abs(d) <= kMax)) throw FieldError(j.dump() + " does not fit a 32-bit float");
    return float(d);
}

Vector3 ReadVector(const Json& j, int n) {
    if (!j.is_array() || int(j.size()) != n)
        throw FieldError("expected a list of " + std::to_string(n) + " numbers, found " + JsonType(j) +
                         (j.is_array() ? " of " + std::to_string(j.size()) : ""));
    Vector3 v(0);
    for (int i = 0; i < n; ++i) v[i] = ReadFloat(j[i]);
    return v;
}

namespace {
// Reads two hex digits as 0 to 255: "80" gives 8 * 16 + 0 = 128. at + 1 must lie inside s, which
// ReadColor ensures by checking the length first.
int HexByte(const std::string& s, std::size_t at) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    if (hi < 0 || lo < 0) throw FieldError("bad colour text \"" + s + "\"");
    return hi * 16 + lo;
}
}  // namespace

Color ReadColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) throw FieldError("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (s[0] != '#') throw FieldError("bad colour text \"" + s + "\"");
        Color c{HexByte(s, 1) / 255.0f, HexByte(s, 3) / 255.0f, HexByte(s, 5) / 255.0f, 1};
        if (s.size() == 9) c.a = HexByte(s, 7) / 255.0f;
        return c;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw FieldError("expected a colour [r, g, b, a], found " + JsonType(j));
    Color c{ReadFloat(j[0]), ReadFloat(j[1]), ReadFloat(j[2]), j.size() == 4 ? ReadFloat(j[3]) : 1.0f};
    return c;
}

}  // namespace field_detail

void FieldTraits<Vector4>::Read(Vector4& v, const Json& j, ReadContext&) {
    if (!j.is_array() || j.size() != 4) throw FieldError("expected a list of 4 numbers");
    for (int i = 0; i < 4; ++i) v[i] = field_detail::ReadFloat(j[i]);
}

void FieldTraits<Quaternion>::Read(Quaternion& v, const Json& j, ReadContext&) {
    if (j.is_array() && j.size() == 4) {
        // The constructor takes w first while the list holds it last, hence j[3] at the front.
        const Quaternion q(field_detail::ReadFloat(j[3]), field_detail::ReadFloat(j[0]),
                           field_detail::ReadFloat(j[1]), field_detail::ReadFloat(j[2]));
        // Below this a rotation has no direction to normalise to (and its square overflows
        // nothing: the components are floats, the sum is taken in double).
        const double length = std::sqrt(double(q.x) * q.x + double(q.y) * q.y +
                                        double(q.z) * q.z + double(q.w) * q.w);
        if (!(length >= 1e-6) || !std::isfinite(length))
            throw FieldError("a rotation [x, y, z, w] needs a length above 0, found " + j.dump());
        // [0, 0, 0, 2] has length 2 and is stored with w = 1, so the field gets a unit rotation
        // whatever the scale in the data.
        v = Quaternion(float(q.w / length), float(q.x / length), float(q.y / length),
                       float(q.z / length));
        return;
    }
    v = math::Euler(field_detail::ReadVector(j, 3));
}

Json FieldTraits<Quaternion>::Write(const Quaternion& v) {
    Vector3 e = math::EulerAngles(v);
    return {e.x, e.y, e.z};
}

void FieldTraits<Color32>::Read(Color32& v, const Json& j, ReadContext&) {
    // The first component picks the form: a whole number means bytes, anything else goes to
    // ReadColor. So [1, 0, 0] is red 1 of 255, whereas [1.0, 0, 0] is full red.
    if (j.is_array() && j.size() >= 3 && j.size() <= 4 && j[0].is_number_integer()) {
        auto byte = [&](std::size_t i) {
            int b = j[i].get<int>();
            if (b < 0 || b > 255) throw FieldError("colour bytes run from 0 to 255");
            return (unsigned char)b;
        };
        v = {byte(0), byte(1), byte(2), j.size() == 4 ? byte(3) : (unsigned char)255};
        return;
    }
    Color c = field_detail::ReadColor(j);
    // Clamping first keeps the product within a byte; 0.5 gives 127.5, which lround takes to 128.
    auto b = [](float f) { return (unsigned char)std::lround(std::clamp(f, 0.0f, 1.0f) * 255); };
    v = {b(c.r), b(c.g), b(c.b), b(c.a)};
}

namespace {
bool IsNullReference(const Json& j) {
    return j.is_null() || (j.is_string() && (j.get_ref<const std::string&>().empty() ||
                                             j.get_ref<const std::string&>() == "null"));
}
}  // namespace

// Applies the hint to a value or, for a list, to each element in turn, so a range on a vector
// bounds every component. Each level of nesting adds its index to the message, as in "[1]: [0]:
// ...". The members of a JSON object are not searched.
void FieldHint::Check(const Json& value) const {
    if (!HasRange() && !notNull) return;
    if (value.is_number() && HasRange()) {
        const double d = value.get<double>();
        if (!(d >= min && d <= max)) field_detail::OutOfRange(value, min, max);
    } else if (notNull && IsNullReference(value)) {
        throw FieldError("null is not allowed here: it must name something");
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                Check(value[i]);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
}

// Refuses every reference text. A null reference can still be read in this context, because
// FieldTraits<Ref<T>>::Read handles null without calling it.
void ValuesOnlyContext::Reference(const std::string& text, const RefExpect&,
                                  std::function<void(Object*)>) {
    throw FieldError("\"" + text + "\": " + what_ + " names no objects");
}

void ReadChecked(const FieldOps& ops, const FieldHint& hint, void* at, const Json& value,
                 ReadContext& ctx) {
    hint.Check(value);
    ops.read(at, value, ctx);
}

std::string DescribeObject(const Object* o) {
    if (!o) return "null";
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->Path();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().Path() + ":" + c->type().name;
    return "?";
}

namespace event_detail {
// Returns target itself if it is a component, else the first component in index order whose type
// has the operation. target must be non-null and either a Component or a GameObject, because the
// cast below is unchecked.
Component* FindOperationHolder(Object* target, const std::string& op) {
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (!c->type().FindOp(op))
            throw FieldError(c->type().name + " has no operation \"" + op + "\"");
        return c;
    }
    auto* g = static_cast<GameObject*>(target);
    for (std::size_t i = 0; i < g->componentCount(); ++i)
        if (g->GetComponentAt(i)->type().FindOp(op)) return g->GetComponentAt(i);
    throw FieldError("no component of " + g->Path() + " has an operation \"" + op + "\"");
}
}  // namespace event_detail

namespace type_detail {
std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. If it fails, the
    // mangled name is used. "arena::Door" is cut to "Door" below.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && d ? d.get() : name;
    auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace type_detail

// Built on the first call, so code that runs during static initialisation can already use it.
TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

}  // namespace arena
