#pragma once
// SceneManager1: the gender chosen in the menu, carried into the level on an object that a
// DontDestroyOnLoad keeps across the scene change. The level reads only `male`.

#include "engine/core/Core.h"

namespace arena::game {

/// The menu's gender choice; the last one created wins.
class SceneManager1 : public Component {
public:
    static inline ClassWide<Ref<SceneManager1>> ins;

    /// The male figure was chosen.
    bool male = false;
    /// The female figure was chosen (not read by the level: only `male` decides).
    bool female = false;

    template <class V>
    void Reflect(V& v) {
        v.State("male", male);
        v.State("female", female);
    }

    void Awake() override { ins = Ref<SceneManager1>(this); }
};

}  // namespace arena::game
