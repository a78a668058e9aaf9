#pragma once
// GenderAvatar: the menu's avatar picture of the chosen gender, set when it starts.

#include "engine/content/AssetRef.h"
#include "engine/core/Core.h"

namespace arena::game {

/// Puts the chosen gender's picture on the image of this object.
class GenderAvatar : public Component {
public:
    /// Pictures of the two genders ("asset:sprites/Name").
    AssetRef male;
    AssetRef female;

    template <class V>
    void Reflect(V& v) {
        v.Field("male", male);
        v.Field("female", female);
    }

    void Start() override;
};

}  // namespace arena::game
