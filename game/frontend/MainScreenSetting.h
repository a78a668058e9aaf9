#pragma once
// MainScreenSetting: the menu shows the name entered on the start screen.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace arena::game {

/// Writes the player's name into its text when it starts.
class MainScreenSetting : public Component {
public:
    /// The text widget for the name.
    Ref<Text> Putnam;

    template <class V>
    void Reflect(V& v) {
        v.Field("Putnam", Putnam);
    }

    void Start() override;
};

}  // namespace arena::game
