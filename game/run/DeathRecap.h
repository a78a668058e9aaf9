#pragma once
// DeathRecap: the short panel beside the revival offer and the results screen that says what hit
// the player in the last 10 s of the run: one row per source with the damage it did, biggest
// first (RunTally's ranking), as many rows as the panel has; a line of its own when nothing did.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <vector>

namespace arena::game {

/// Fills its rows from the run's tally whenever it shows and while new hits come in.
class DeathRecap : public Component {
public:
    /// The rows: a source's name and its damage, pairwise (a row missing either is not used).
    std::vector<Ref<Text>> sourceTexts;
    std::vector<Ref<Text>> damageTexts;
    /// Shown instead of the rows when nothing hit in the last 10 s; optional.
    Ref<Text> emptyText;
    /// Height of the panel without rows and of each row shown (the empty line counts as one),
    /// in canvas units; a base of 0 leaves the panel's height alone.
    float baseHeight = 0;
    float rowHeight = 52;

    template <class V>
    void Reflect(V& v) {
        v.Field("sourceTexts", sourceTexts);
        v.Field("damageTexts", damageTexts);
        v.Field("emptyText", emptyText);
        v.Field("baseHeight", baseHeight).Range(0, 10000);
        v.Field("rowHeight", rowHeight).Range(0, 10000);
    }

    void OnEnable() override { Refresh(); }
    void Update() override;
    /// Rewrites the rows from the tally now.
    void Refresh();

private:
    /// Fits the panel's height to `rows` rows.
    void Fit(std::size_t rows);
    std::size_t shownHits_ = 0;
};

}  // namespace arena::game
