/*
 * Switches between the two shop pages by activating one object, deactivating the other and
 * recolouring both tabs to match. A missing page, scrollbar or tab is skipped and the rest still
 * changes.
 */
#include "game/frontend/ChooseClothWeapon.h"

namespace arena::game {
namespace {

/// The open page's tab, and the other one.
constexpr Color kOpenTab{0.16f, 0.47f, 0.92f, 1}, kOtherTab{0.2f, 0.25f, 0.34f, 0.96f};

}  // namespace

void ChooseClothWeapon::MarkTab(bool weapons) {
    if (WeaponTab) WeaponTab->color = weapons ? kOpenTab : kOtherTab;
    if (ClothTab) ClothTab->color = weapons ? kOtherTab : kOpenTab;
}

void ChooseClothWeapon::OpenWeapon() {
    if (Cloth) Cloth->SetActive(false);
    if (Weapon) Weapon->SetActive(true);
    // Runs on every press, so pressing the tab of the page already open also returns its list to
    // the top.
    if (WeaponScrollbar) WeaponScrollbar->SetValue(kTop);
    MarkTab(true);
}

void ChooseClothWeapon::OpenCloth() {
    if (Weapon) Weapon->SetActive(false);
    if (Cloth) Cloth->SetActive(true);
    MarkTab(false);
}

}  // namespace arena::game
