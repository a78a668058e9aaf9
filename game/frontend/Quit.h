#pragma once
// Quit: the back key ends the game at once, in front-end scenes that ask no confirmation.

#include "engine/core/Core.h"

namespace arena::game {

/// Ends the application on the back key (front-end scenes only).
class Quit : public Component {
public:
    template <class V>
    void Reflect(V&) {}

    void Update() override;
};

}  // namespace arena::game
