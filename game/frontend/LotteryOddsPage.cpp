/*
 * Turns the current weapon catalogue into two sets of text columns, names and chances, plus a cost
 * line. Fill gets the odds from LotteryDraw, or an empty list without a catalogue, and FillColumns
 * prints them, so a missing catalogue leaves the columns blank.
 */
#include "game/frontend/LotteryOddsPage.h"

#include "game/lottery/LotteryDraw.h"

#include <fmt/format.h>

namespace arena::game {

std::string LotteryOddsPage::Percent(double chance) {
    return fmt::format("{:.1f}%", chance * 100);
}

// A null group leaves its part out; the wide gap is written only when both are present.
std::string LotteryOddsPage::Costs(const Lottery* single, const Lottery* multiple) {
    std::string out;
    if (single) out += fmt::format("單抽：每次 {} 金幣", single->Price);
    if (multiple)
        out += fmt::format("{}{} 連抽：{} 金幣抽 {} 次", out.empty() ? "" : "　　",
                           multiple->lotteryCount, multiple->Price, multiple->lotteryCount);
    return out;
}

void LotteryOddsPage::Fill() {
    auto catalogue = Item::Current();
    FillColumns(catalogue ? LotteryDraw::Odds(catalogue->AllItemData)
                          : std::vector<LotteryChance>{});
    if (costText) costText->text = Costs(single.Get(), multiple.Get());
}

void LotteryOddsPage::FillColumns(const std::vector<LotteryChance>& odds) {
    // Cleared first because the lines below are appended to whatever text is there.
    for (auto& column : nameColumns)
        if (column) column->text.clear();
    for (auto& column : chanceColumns)
        if (column) column->text.clear();
    // At least 1, since it is the divisor for the column index.
    const std::size_t rows = std::size_t(std::max(rowsPerColumn, 1));
    for (std::size_t k = 0; k < odds.size(); ++k) {
        // With 10 rows, entry 23 goes to column 2, the third.
        const std::size_t c = k / rows;
        if (c >= nameColumns.size() || c >= chanceColumns.size()) {
            Log::Warning("lottery odds: {} weapons do not fit the page's columns", odds.size());
            return;
        }
        auto append = [&](Text* t, const std::string& line) {
            if (t) t->text += (t->text.empty() ? "" : "\n") + line;
        };
        append(nameColumns[c].Get(), odds[k].name);
        append(chanceColumns[c].Get(), Percent(odds[k].chance));
    }
}

}  // namespace arena::game
