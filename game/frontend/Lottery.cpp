/*
 * Turns a button press into a draw and its result on screen. Both buttons pass a small function to
 * Draw, which builds the rules over the current record and catalogue and goes on to the menu
 * refresh and the presentation only when the result is Drawn. The two notices share one
 * show-and-hide routine but have separate handles, so restarting one leaves the other alone.
 */
#include "game/frontend/Lottery.h"

#include "game/frontend/Money.h"
#include "game/lottery/LotteryDraw.h"
#include "game/record/ICatalogueView.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void Lottery::Start() {
    if (PriceText) PriceText->text = std::to_string(Price);
}

void Lottery::OnDisable() {
    // The notices' routines stop with the object: take the notices down with them.
    if (_CoinNotEnough) _CoinNotEnough->SetActive(false);
    if (_NotifyGetWeapon) _NotifyGetWeapon->SetActive(false);
}

template <class DrawFn>
void Lottery::Draw(DrawFn draw) {
    auto catalogue = Item::Current();
    if (!PlayerStats::Instance || !catalogue) {
        Log::Warning("lottery: no player record or weapon catalogue");
        return;
    }
    LotteryDraw rules(PlayerStats::Instance->GetPlayerData(), *catalogue);
    const DrawResult result = draw(rules);
    if (result == DrawResult::CoinsShort) CoinNotEnough();
    if (result != DrawResult::Drawn) return;
    // UI is held as a plain Component, so the cast decides whether there is a view to refresh;
    // null or another kind of component is skipped.
    if (auto* view = dynamic_cast<ICatalogueView*>(UI.Get()))
        view->InitializationViewByPlayerStatsBtn();
    // Set here as well, so the coin count follows the record even when no view was refreshed.
    Money::_money = PlayerStats::Instance->GetPlayerData().coins;
    Present(rules.prizes(), PrizeLine(rules.prizes(), rules.coinsForExcess()));
}

void Lottery::LotteryBtn() {
    Draw([&](LotteryDraw& rules) { return rules.Single(Price); });
}

void Lottery::LotteryBtnMul() {
    Draw([&](LotteryDraw& rules) { return rules.Multiple(Price, lotteryCount); });
}

std::string Lottery::PrizeLine(const std::vector<std::string>& prizes, std::int32_t coins) {
    if (prizes.size() > 1) {
        std::string line = "本次獲得：";
        for (std::size_t i = 0; i < prizes.size(); ++i) line += (i ? "、" : "") + prizes[i];
        return line;
    }
    if (coins > 0) return fmt::format("彈藥已達上限，改為獲得 {} 金幣", coins);
    return fmt::format("附 {} 發彈藥", LotteryDraw::kProjectilesPerPrize);
}

void Lottery::Present(const std::vector<std::string>& prizes, const std::string& line) {
    // back() needs at least one prize, so this belongs after a Drawn result only. The name and the
    // line must be in place before DrawFun starts the presentation that uses them.
    LotteryAnimation::WeaponName = prizes.back();  // a multiple draw shows its last prize
    if (lotteryAnimationObj) lotteryAnimationObj->SetActive(true);
    if (!lotteryAnimation) return;
    lotteryAnimation->SetPrizeLine(line);
    lotteryAnimation->DrawFun();
}

int Lottery::GetRandomWeapon() {
    auto catalogue = Item::Current();
    if (!PlayerStats::Instance || !catalogue) return -1;
    return LotteryDraw(PlayerStats::Instance->GetPlayerData(), *catalogue).PickRandom();
}

Routine Lottery::Show(Ref<GameObject> notice, float seconds) {
    if (notice) notice->SetActive(true);
    co_await WaitForSeconds(seconds);
    if (notice) notice->SetActive(false);
}

void Lottery::NotifyGetWeapon(const std::string& str) {
    if (_NotifyText) _NotifyText->text = kNotice + str;
    // Left running, the earlier routine would hide the new notice too soon: restarted after 0.5 s,
    // it would vanish 0.25 s later.
    StopRoutine(resultNotice_);
    resultNotice_ = StartRoutine(Show(_NotifyGetWeapon, kResultNoticeSeconds));
}

void Lottery::CoinNotEnough() {
    StopRoutine(coinNotice_);
    coinNotice_ = StartRoutine(Show(_CoinNotEnough, kCoinNoticeSeconds));
}

}  // namespace arena::game
