/*
 * Creates the RenderWorld on first access and keeps it in `instance_`.
 */
#include "engine/render/RenderWorld.h"

namespace arena {

RenderWorld& RenderWorld::Get() {
    auto& held = instance_.get();
    if (!held) held = std::make_shared<RenderWorld>();
    return *held;
}

}  // namespace arena
