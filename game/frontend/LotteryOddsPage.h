#pragma once
// LotteryOddsPage: the published odds of the lottery, made from the same catalogue weights the
// draw reads: every weapon that can be drawn with its chance per draw to one decimal place of
// a percent, and what a single and a multiple draw cost. It fills itself each time it opens.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/frontend/Lottery.h"

#include <string>
#include <vector>

namespace arena::game {

struct LotteryChance;

/// The odds page of the lottery screen.
class LotteryOddsPage : public Component {
public:
    /// Columns of weapon names and of their chances, filled top to bottom, left to right.
    std::vector<Ref<Text>> nameColumns;
    std::vector<Ref<Text>> chanceColumns;
    /// Lines per column, at least 1.
    int rowsPerColumn = 10;
    /// The costs of a draw, and the two button groups they are read from.
    Ref<Text> costText;
    Ref<Lottery> single;
    Ref<Lottery> multiple;

    template <class V>
    void Reflect(V& v) {
        v.Field("nameColumns", nameColumns);
        v.Field("chanceColumns", chanceColumns);
        v.Field("rowsPerColumn", rowsPerColumn).Range(1, 100);
        v.Field("costText", costText);
        v.Field("single", single);
        v.Field("multiple", multiple);
        v.Op("Fill", &LotteryOddsPage::Fill);
    }

    void OnEnable() override { Fill(); }
    /// Writes the odds of the current weapon catalogue and the costs.
    void Fill();

    /// A chance as the page prints it: a percent to one decimal place ("12.0%").
    static std::string Percent(double chance);
    /// The cost lines for a single draw of `single` coins and `count` draws for `multiple`.
    static std::string Costs(const Lottery* single, const Lottery* multiple);

private:
    void FillColumns(const std::vector<LotteryChance>& odds);
};

}  // namespace arena::game
