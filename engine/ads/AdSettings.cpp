/*
 * Turns JSON into the advertising service's settings and scripts. Both readers start from
 * default-constructed structs and overwrite only the keys present, so an absent key keeps its
 * default. Values go through the same FieldTraits used for data files, and bad input throws
 * FieldError with the key in front of the message. No partly read result reaches the caller.
 */
#include "engine/ads/AdSettings.h"

namespace arena {

namespace {

// FieldTraits::Read needs a context; this one rejects object references, as settings and scripts
// have no objects to refer to.
struct NoRefs final : ReadContext {
    void Reference(const std::string& text, const RefExpect&,
                   std::function<void(Object*)>) override {
        throw FieldError("no references here: \"" + text + "\"");
    }
    int LayerIndex(const std::string&) const override { return -1; }
};

/// Reads `key` of `j` into `v` when present, with the field rules of data files.
template <class T>
void Take(const Json& j, const char* key, T& v) {
    if (!j.contains(key)) return;
    NoRefs ctx;
    try {
        FieldTraits<T>::Read(v, j[key], ctx);
    } catch (const FieldError& e) {
        throw FieldError(std::string(key) + ": " + e.what());
    }
}

// Reads into a plain enum first, so that an absent key leaves the optional empty, which is
// distinct from the enum's first value, Unknown.
template <class E>
void TakeEnum(const Json& j, const char* key, std::optional<E>& v) {
    if (!j.contains(key)) return;
    E e{};
    Take(j, key, e);
    v = e;
}

void RequireObject(const Json& j, const char* what) {
    if (!j.is_object()) throw FieldError(std::string(what) + " must be an object");
}

template <class F>
void EachOf(const Json& j, const char* key, F&& f) {
    if (!j.contains(key)) return;
    if (!j[key].is_array()) throw FieldError(std::string(key) + " must be a list");
    for (const Json& e : j[key]) {
        // Checked before f runs, so ReadLoad and ReadShow can take an object for granted.
        RequireObject(e, key);
        f(e);
    }
}

}  // namespace

AdServiceSettings AdServiceSettings::FromJson(const Json& j) {
    RequireObject(j, "advertising settings");
    AdServiceSettings s;
    Take(j, "initDelay", s.initDelay);
    Take(j, "loadDelay", s.loadDelay);
    Take(j, "networkAvailable", s.networkAvailable);
    if (j.contains("placements")) {
        RequireObject(j["placements"], "placements");
        // A given list replaces the built-in placements instead of adding to them; an empty object
        // leaves none.
        s.placements.clear();
        for (auto& [id, p] : j["placements"].items()) {
            RequireObject(p, "a placement");
            AdPlacementSettings ps;
            Take(p, "length", ps.length);
            Take(p, "skipAfter", ps.skipAfter);
            // Written as a negation so that NaN is rejected as well as 0 and negative lengths.
            if (!(ps.length > 0))
                throw FieldError("placement \"" + id + "\": length must be above 0");
            s.placements[id] = ps;
        }
    }
    // Negative delays are refused here, whereas in a script a negative delay means the settings'
    // one.
    if (s.initDelay < 0 || s.loadDelay < 0) throw FieldError("delays must be 0 or more seconds");
    return s;
}

namespace {

AdScript::Initialization ReadInitialization(const Json& j) {
    RequireObject(j, "initialization");
    AdScript::Initialization i;
    TakeEnum(j, "fail", i.fail);
    Take(j, "delay", i.delay);
    return i;
}

AdScript::Load ReadLoad(const Json& j) {
    AdScript::Load l;
    Take(j, "placement", l.placement);
    TakeEnum(j, "fail", l.fail);
    Take(j, "delay", l.delay);
    return l;
}

AdScript::Show ReadShow(const Json& j) {
    AdScript::Show s;
    Take(j, "placement", s.placement);
    Take(j, "outcome", s.outcome);
    Take(j, "at", s.at);
    Take(j, "error", s.error);
    return s;
}

}  // namespace

AdScript AdScript::FromJson(const Json& j) {
    RequireObject(j, "an advertising script");
    AdScript s;
    // An empty "initialization" object still fills the optional, with no failure and delay -1.
    if (j.contains("initialization")) s.initialization = ReadInitialization(j["initialization"]);
    // List order matters: Pop takes the first step matching the placement, so an earlier "*" wins
    // over a later exact id.
    EachOf(j, "loads", [&](const Json& e) { s.loads.push_back(ReadLoad(e)); });
    EachOf(j, "shows", [&](const Json& e) { s.shows.push_back(ReadShow(e)); });
    return s;
}

}  // namespace arena
