/*
 * Reads a particle burst from JSON, refusing unknown keys and values that could not make a burst.
 */
#include "engine/render/ParticleBurst.h"

namespace arena {

void FieldTraits<ParticleBurst>::Read(ParticleBurst& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object())
        field_detail::Mismatch("a burst {\"time\", \"count\", \"cycles\", \"interval\"}", j);
    // Missing keys keep the struct's defaults: {"count": 50} is one burst of 50 at time 0. `v`
    // changes only after every check has passed.
    ParticleBurst b;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "time")
            FieldTraits<float>::Read(b.time, *it, ctx);
        else if (k == "count")
            FieldTraits<int>::Read(b.count, *it, ctx);
        else if (k == "cycles")
            FieldTraits<int>::Read(b.cycles, *it, ctx);
        else if (k == "interval")
            FieldTraits<float>::Read(b.interval, *it, ctx);
        else
            throw FieldError("a burst has no \"" + k + "\"");
    }
    if (b.time < 0 || b.count < 0 || b.cycles < 1 || !(b.interval > 0))
        throw FieldError("a burst needs time >= 0, count >= 0, cycles >= 1 and interval > 0");
    v = b;
}

}  // namespace arena
