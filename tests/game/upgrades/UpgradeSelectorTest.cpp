// The upgrade screen: the texts of each button (LV., MAX, the price in the description, red when
// short), the pre-selection, the colours, the purchase paid from the buyer's stock with the game
// running again, and submits that must buy nothing.

#include "engine/ui/UiSystem.h"
#include "support/UpgradeTestContext.h"

namespace arena::test {
namespace {

using game::AbilityBase;
using game::CharacterConditions;

// Drives the upgrade screen from the outside: a test builds a level with some abilities and a
// stock, may raise levels first, opens the screen through the zone, then presses buttons or calls
// the selector directly. Results are read back from the button texts and colours, the selection,
// the buyer's stock, the ability levels and the time scale. The three shared abilities differ in
// their prices, and the position in a price list is the level already reached. The level has to be
// built before levels are raised or the screen is opened, and levels raised beforehand must come
// before opening so that the buttons show them. The last test needs no level and checks the price
// formatting alone.
class Screen : public UpgradeTestContext {
protected:
    std::shared_ptr<AbilityBase> a = Damage({10, 20}, "火力");
    std::shared_ptr<AbilityBase> b = Damage({5, 5}, "穿透");
    std::shared_ptr<AbilityBase> c = Damage({30, 30, 30}, "射速");

    /// Levels 0, 2 of 2 and 1 of 3, as bought earlier.
    void Bought() {
        // Raising a level here costs the buyer nothing, so the stock given to BuildUpgradeLevel is
        // still whole when the screen opens. Two prices and two calls bring b to its end; c stands
        // at 1, so its next price is the second 30.
        towerAbilities->UpgradeAbilityLevel(b);
        towerAbilities->UpgradeAbilityLevel(b);
        towerAbilities->UpgradeAbilityLevel(c);
    }
    void Open() { zone->PressKey(); }
};

TEST_F(Screen, EachButtonShowsItsNextLevelAndPrice) {
    // A stock of 99 covers the prices still open, 10 and 30, so a disabled button here can only
    // come from a finished ability.
    BuildUpgradeLevel({a, b, c}, 99);
    Bought();
    Open();
    ASSERT_TRUE(ScreenShown());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(player()->characterState, CharacterConditions::UpgradeAbilities);
    // The text names the level to be bought, not the one reached: level 0 reads LV. 1, and c at
    // level 1 reads LV. 2.
    EXPECT_EQ(TextOf(Button(0).levelText), "LV. 1");
    EXPECT_EQ(TextOf(Button(1).levelText), "LV. MAX");
    EXPECT_EQ(TextOf(Button(2).levelText), "LV. 2");
    EXPECT_EQ(TextOf(Button(0).titleText), "火力");
    EXPECT_EQ(TextOf(Button(0).descriptionText), "傷害提升，需要 10 個");
    EXPECT_EQ(TextOf(Button(1).descriptionText), "") << "nothing left to buy";
    EXPECT_EQ(TextOf(Button(2).descriptionText), "傷害提升，需要 30 個");
    EXPECT_EQ(Button(0).iconImage->sprite.name, "whatshot");
    EXPECT_FLOAT_EQ(Button(0).backgroundImage->color.a, 0.3f);
    EXPECT_EQ(selector->selectedAbility, a) << "the first buyable one";
    EXPECT_EQ(ColorOf(Button(0)), selector->selectedColor);
    EXPECT_EQ(ColorOf(Button(1)), selector->disableColor);
    EXPECT_FALSE(Button(1).touchButton->interactable);
    EXPECT_EQ(ColorOf(Button(2)), selector->normalColor);
    EXPECT_TRUE(selector->submitButton->interactable);
    EXPECT_EQ(UiSystem::Of(*world).selected(), &Button(0).touchButton->gameObject())
        << "keyboard focus";
    EXPECT_FALSE(Button(3).abillity) << "a spare button shows nothing";
}

TEST_F(Screen, AShortStockShowsTheRedPriceAndSelectsWhatIsAffordable) {
    // Index 1 holds the price of going from level 1 to level 2. The costs are changed before the
    // level is built, so the screen reads the new ones.
    a->abilityLevel[1].cost = 40;
    c->abilityLevel[0].cost = 25;
    BuildUpgradeLevel({a, b, c}, 30);
    towerAbilities->UpgradeAbilityLevel(a);  // next: level 2 at 40, more than the 30 carried
    Open();
    // The tag wraps the whole sentence, not just the number.
    EXPECT_EQ(TextOf(Button(0).descriptionText), "<color=#E5321B>傷害提升，需要 40 個</color>");
    EXPECT_FALSE(Button(0).touchButton->interactable);
    EXPECT_EQ(ColorOf(Button(0)), selector->disableColor);
    // Button 0 is passed over because 40 is more than 30; b at 5 is next in order, and c at 25 is
    // payable but comes later.
    EXPECT_EQ(selector->selectedAbility, b) << "the first one the buyer can pay";
    EXPECT_EQ(ColorOf(Button(2)), selector->normalColor);
    EXPECT_EQ(TextOf(Button(2).descriptionText), "傷害提升，需要 25 個");
}

TEST_F(Screen, NothingAffordableSelectsNothingAndSubmitCannotBeClicked) {
    // The first prices are 10 and 30, both above a stock of 3.
    BuildUpgradeLevel({a, c}, 3);
    Open();
    EXPECT_FALSE(selector->selectedAbility);
    EXPECT_FALSE(selector->submitButton->interactable);
    // With no selection Submit still closes the screen and lets time run again; otherwise the game
    // would stay frozen behind it.
    selector->Submit();  // reached anyway, by code or a stale click
    EXPECT_EQ(stock()->currentStock, 3) << "nothing bought, nothing paid";
    EXPECT_EQ(towerAbilities->GetAbilityLevel(a), 0);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Screen, SubmitPaysBuysAppliesAndResumes) {
    // The two prices differ so that the sum left tells which was charged: 40 - 30 = 10, where the
    // first level's price would leave 35.
    auto levelTwoAtThirty = Damage({5, 30});
    BuildUpgradeLevel({levelTwoAtThirty}, 40);
    towerAbilities->UpgradeAbilityLevel(levelTwoAtThirty);
    // Read after the first level was raised, so the +1 below belongs to the purchase alone.
    const int damage = towerWeapon->damage;
    Open();
    selector->submitButton->Press();
    EXPECT_EQ(stock()->currentStock, 10);
    EXPECT_EQ(towerAbilities->GetAbilityLevel(levelTwoAtThirty), 2);
    EXPECT_EQ(towerWeapon->damage, damage + 1);
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
}

TEST_F(Screen, AClickMovesTheSelectionAndSubmitBuysThatOne) {
    BuildUpgradeLevel({a, b, c}, 99);
    Open();
    Button(2).touchButton->Press();
    EXPECT_EQ(selector->selectedAbility, c);
    // The earlier choice is remembered, and its button goes back to the normal colour, not the
    // disabled one.
    EXPECT_EQ(selector->previousSelectedAbility, a);
    EXPECT_EQ(ColorOf(Button(0)), selector->normalColor);
    EXPECT_EQ(ColorOf(Button(2)), selector->selectedColor);
    selector->submitButton->Press();
    EXPECT_EQ(towerAbilities->GetAbilityLevel(c), 1);
    EXPECT_EQ(towerAbilities->GetAbilityLevel(a), 0);
    // The price of c alone is paid: 99 - 30 = 69.
    EXPECT_EQ(stock()->currentStock, 69);
}

TEST_F(Screen, AStockSpentMeanwhileIsNotDrivenNegative) {
    BuildUpgradeLevel({a}, 10);
    Open();
    // A stock equal to the price is enough: 10 carried, 10 asked.
    ASSERT_EQ(selector->selectedAbility, a);
    // The stock falls to 5 after the selection was made, so Submit has to compare again at the
    // moment of buying; paying from the earlier check would leave 5 - 10 = -5.
    stock()->SubtractionStock(5);
    selector->Submit();
    EXPECT_EQ(stock()->currentStock, 5);
    EXPECT_EQ(towerAbilities->GetAbilityLevel(a), 0);
    EXPECT_FALSE(ScreenShown());
}

TEST_F(Screen, ABuyerWithoutAStockCanBuyNothing) {
    // The buyer gets no inventory at all, so this test must not read stock(). The screen treats
    // such a buyer like one who is short: red price, disabled button.
    BuildUpgradeLevel({a}, 0, /*inventory=*/false);
    Open();
    EXPECT_FALSE(Button(0).touchButton->interactable);
    EXPECT_NE(TextOf(Button(0).descriptionText).find("<color=#E5321B>"), std::string::npos);
    selector->Submit();
    EXPECT_EQ(towerAbilities->GetAbilityLevel(a), 0);
}

TEST_F(Screen, CancelClosesWithoutBuying) {
    BuildUpgradeLevel({a}, 99);
    Open();
    selector->cancelButton->Press();
    EXPECT_FALSE(ScreenShown());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(stock()->currentStock, 99);
    EXPECT_EQ(towerAbilities->GetAbilityLevel(a), 0);
}

TEST_F(Screen, ATargetWithoutAbilitiesLeavesTheScreenAsItWas) {
    BuildUpgradeLevel({a}, 99);
    Open();
    selector->Cancel();
    // Cancel leaves the target and the button texts in place, and a target without abilities
    // returns without replacing them, so both checks still see the tower's values.
    selector->InitUpgradeSelector(player(), player());  // the player offers no abilities
    EXPECT_EQ(selector->_targetCharacterAbilities.Get(), towerAbilities);
    EXPECT_EQ(TextOf(Button(0).titleText), "火力");
}

TEST(UpgradeButtonText, EveryPlaceholderTakesThePrice) {
    using game::UpgradeButtonAbility;
    // Both {0} marks are replaced, not just the first. A text without a mark comes back unchanged,
    // and {1} is left standing because there is only one value to fill in.
    EXPECT_EQ(UpgradeButtonAbility::FormatPlaceholder("需 {0} 個，共 {0}", "7"), "需 7 個，共 7");
    EXPECT_EQ(UpgradeButtonAbility::FormatPlaceholder("沒有價格", "7"), "沒有價格");
    EXPECT_EQ(UpgradeButtonAbility::FormatPlaceholder("{1} 與 {0}", ""), "{1} 與 ");
}

}  // namespace
}  // namespace arena::test
