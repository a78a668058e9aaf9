/*
 * Keeps the render world's list of lights matched to the Light components currently enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace arena {

void Light::OnEnable() {
    RenderWorld::Get().lights().Add(*this);
}
void Light::OnDisable() {
    RenderWorld::Get().lights().Remove(*this);
}

}  // namespace arena
