#pragma once
// Lottery: one lottery button group of the main menu. Its single draw gives one weapon for
// `Price` coins, its multiple draw `lotteryCount` weapons for one payment of `Price`; the rules
// (weights, payment through the record, stock) are LotteryDraw's. After a draw the menu is
// refreshed from the record and the presentation (LotteryAnimation) shows the prize; too few
// coins show a notice for a second instead.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/frontend/LotteryAnimation.h"
#include "game/record/Item.h"

#include <cstdint>
#include <string>

namespace arena::game {

/// The single and multiple draw buttons of one lottery group.
class Lottery : public Component {
public:
    /// The result notice: this text, then the weapon's name.
    static constexpr const char* kNotice = "恭喜你抽到了 ";
    /// Seconds the coin notice and the result notice stay.
    static constexpr float kCoinNoticeSeconds = 1;
    static constexpr float kResultNoticeSeconds = 0.75f;

    /// Coins per press, 0 or more.
    std::int32_t Price = 0;
    /// The menu view refreshed after a draw: a component that is an ICatalogueView (the main
    /// menu's InitializationUI), or null.
    Ref<Component> UI;
    /// Shows the price on the button.
    Ref<Text> PriceText;
    /// The notice shown when coins are short.
    Ref<GameObject> _CoinNotEnough;
    /// The result notice and its text.
    Ref<GameObject> _NotifyGetWeapon;
    Ref<Text> _NotifyText;
    /// The presentation's strip panel and the presentation.
    Ref<GameObject> lotteryAnimationObj;
    Ref<LotteryAnimation> lotteryAnimation;
    /// Draws per press of the multiple draw, at least 1.
    std::int32_t lotteryCount = 5;

    template <class V>
    void Reflect(V& v) {
        v.Field("Price", Price).Range(0, 1000000000);
        v.Field("UI", UI);
        v.Field("PriceText", PriceText);
        v.Field("_CoinNotEnough", _CoinNotEnough);
        v.Field("_NotifyGetWeapon", _NotifyGetWeapon);
        v.Field("_NotifyText", _NotifyText);
        v.Field("lotteryAnimationObj", lotteryAnimationObj);
        v.Field("lotteryAnimation", lotteryAnimation);
        v.Field("lotteryCount", lotteryCount).Range(1, 100);
        v.Op("LotteryBtn", &Lottery::LotteryBtn);
        v.Op("LotteryBtnMul", &Lottery::LotteryBtnMul);
        v.Op("GetRandomWeapon", &Lottery::GetRandomWeapon);
        v.Op("NotifyGetWeapon", &Lottery::NotifyGetWeapon);
    }

    void Start() override;
    void OnDisable() override;

    /// One draw for Price.
    void LotteryBtn();
    /// lotteryCount draws for one payment of Price.
    void LotteryBtnMul();
    /// The catalogue index of a weighted random weapon; -1 when none can be drawn.
    int GetRandomWeapon();
    /// Shows "恭喜你抽到了 " and the name for 0.75 s (a new notice replaces the one showing).
    void NotifyGetWeapon(const std::string& str);
    /// Shows the coin notice for a second (a new one replaces the one showing).
    void CoinNotEnough();
    /// The reward panel's line for a press: every prize of a multiple draw; for a single one
    /// its projectiles, or the coins paid instead of them.
    static std::string PrizeLine(const std::vector<std::string>& prizes, std::int32_t coins);

private:
    /// Draws through the rules, then refreshes the menu and presents the prizes.
    template <class DrawFn>
    void Draw(DrawFn draw);
    void Present(const std::vector<std::string>& prizes, const std::string& line);
    Routine Show(Ref<GameObject> notice, float seconds);

    RoutineHandle coinNotice_, resultNotice_;
};

}  // namespace arena::game
