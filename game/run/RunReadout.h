#pragma once
// RunReadout: the HUD's line about the run: the run clock as minutes and seconds, the kills and
// the round, rewritten only when one of them changes.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace arena::game {

/// Shows the run's clock, kills and round on the HUD.
class RunReadout : public Component {
public:
    /// Texts for "mm:ss", the kills and the round; each optional.
    Ref<Text> clockText;
    Ref<Text> killsText;
    Ref<Text> roundText;

    template <class V>
    void Reflect(V& v) {
        v.Field("clockText", clockText);
        v.Field("killsText", killsText);
        v.Field("roundText", roundText);
    }

    void LateUpdate() override;

private:
    long long shownSeconds_ = -1;
    int shownKills_ = -1, shownRound_ = -1;
};

}  // namespace arena::game
