#pragma once
// Posion_Destroy: the poison pool a spit leaves. It lies for 3 s from its first frame.

#include "engine/core/Core.h"

namespace arena::game {

/// A poison pool: removed 3 s after its first frame.
class Posion_Destroy : public Component {
public:
    /// Game seconds a pool lies.
    static constexpr float kSeconds = 3;

    template <class V>
    void Reflect(V&) {}

    void Start() override { Destroy(&gameObject(), kSeconds); }
};

}  // namespace arena::game
