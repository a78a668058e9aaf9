#pragma once
// DontDestroyOnLoad: keeps its object (its root, in fact) alive when another scene is loaded.

#include "engine/core/Core.h"

namespace arena::game {

/// Asks the engine at creation to keep this object across scene loads.
class DontDestroyOnLoad : public Component {
public:
    void Awake() override { arena::DontDestroyOnLoad(gameObject()); }
};

}  // namespace arena::game
