#pragma once

#include "engine/core/Core.h"

namespace arena {

/// Moves the advertising service on by the frame's real time. Lives on the hidden
/// "[Advertisement]" object that the service makes for itself.
class AdsRunner : public Component {
public:
    void Update() override;
};

}  // namespace arena
