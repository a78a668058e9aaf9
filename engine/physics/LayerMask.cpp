/*
 * Builds 32-bit layer masks, one bit per layer, from layer numbers, names or JSON. Names are
 * looked up in the current project settings, or through the read context when loading.
 */
#include "engine/physics/LayerMask.h"

#include "engine/content/ProjectSettings.h"

namespace arena {

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers)
        if (l >= 0 && l < 32) m.value |= 1u << l;
    return m;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    return LayerMask(ProjectSettings::Current().Mask(std::vector<std::string>(names)));
}

int LayerMask::NameToLayer(const std::string& name) {
    return ProjectSettings::Current().LayerIndex(name);
}

void FieldTraits<LayerMask>::Read(LayerMask& v, const Json& j, ReadContext& ctx) {
    if (j.is_number_integer()) {
        // Going through 64 bits accepts both signed and unsigned spellings: -1 and 4294967295 each
        // set all 32 bits.
        v.value = std::uint32_t(j.get<std::int64_t>());
        return;
    }
    if (!j.is_array())
        field_detail::Mismatch("a layer mask (a number or a list of layer names)", j);
    // Starting from zero makes an empty list select no layer.
    v.value = 0;
    for (const Json& e : j) {
        if (!e.is_string()) field_detail::Mismatch("a layer name", e);
        int layer = ctx.LayerIndex(e.get<std::string>());
        if (layer < 0) throw FieldError("unknown layer \"" + e.get<std::string>() + "\"");
        v.value |= 1u << layer;
    }
}

}  // namespace arena
