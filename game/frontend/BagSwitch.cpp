#include "game/frontend/BagSwitch.h"

namespace arena::game {
namespace {

/// The open page's tab, and the other one (the shop's tab colours).
constexpr Color kOpenTab{0.16f, 0.47f, 0.92f, 1}, kOtherTab{0.2f, 0.25f, 0.34f, 0.96f};

}  // namespace

void BagSwitch::Show(bool weapons) {
    if (ClothPage) ClothPage->SetActive(!weapons);
    if (WeapPage) WeapPage->SetActive(weapons);
    if (WeapTab) WeapTab->color = weapons ? kOpenTab : kOtherTab;
    if (ClothTab) ClothTab->color = weapons ? kOtherTab : kOpenTab;
}

}  // namespace arena::game
