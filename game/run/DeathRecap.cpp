/*
 * Copies the run tally's recent damage shares into paired text rows and fits the panel's height to
 * them. Update polls the number of hits and rewrites the rows only when it differs from the count
 * the last Refresh stored.
 */
#include "game/run/DeathRecap.h"

#include "engine/ui/RectTransform.h"
#include "game/run/RunTally.h"
#include "game/run/SourceNames.h"

#include <algorithm>

namespace arena::game {
namespace {

void Write(const Ref<Text>& text, const std::string& words) {
    if (Text* t = text.Get()) {
        t->text = words;
        // An empty string hides the text object, which is how Refresh clears unused rows.
        t->gameObject().SetActive(!words.empty());
    }
}

}  // namespace

void DeathRecap::Update() {
    const RunTally* tally = RunTally::Instance.Get();
    if (tally && tally->hits().size() != shownHits_) Refresh();
}

void DeathRecap::Refresh() {
    const RunTally* tally = RunTally::Instance.Get();
    std::vector<RunTally::Share> recent;
    if (tally) recent = tally->Recent(RunTally::RunClock());
    shownHits_ = tally ? tally->hits().size() : 0;
    const std::size_t rows = std::min(sourceTexts.size(), damageTexts.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const bool used = i < recent.size();
        Write(sourceTexts[i], used ? SourceLabel(recent[i].source) : "");
        Write(damageTexts[i], used ? std::to_string(recent[i].damage) : "");
    }
    if (Text* empty = emptyText.Get()) empty->gameObject().SetActive(recent.empty());
    // With 3 row pairs, 5 sources give 3 rows and no source gives 1, for the empty line. The inner
    // max keeps the upper bound from falling below the lower one when the panel has no rows.
    Fit(std::clamp<std::size_t>(recent.size(), 1, std::max<std::size_t>(rows, 1)));
}

void DeathRecap::Fit(std::size_t rows) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || baseHeight <= 0) return;
    rect->sizeDelta.y = baseHeight + rowHeight * float(rows);
}

}  // namespace arena::game
