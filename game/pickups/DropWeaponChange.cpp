/*
 * Offers three weapons by name and swaps the chosen one into the player's hand. The name texts of
 * the slots are the store of the offers: Fill writes them and the button handlers read them back.
 * A handler checks that the weapon is available, swaps it in, then refills the slots and closes
 * the screen. Open and Close share pausedOnOpen_, so that the pause toggle is used in pairs.
 */
#include "game/pickups/DropWeaponChange.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"
#include "game/hud/UIManager.h"
#include "game/pickups/WeaponDraw.h"
#include "game/record/Item.h"
#include "game/record/PlayerStats.h"

namespace arena::game {
namespace {

std::string Shown(const Ref<Text>& slot) {
    return slot ? slot->text : std::string();
}

}  // namespace

void DropWeaponChange::Start() {
    InitializationUI();
}

GameObject* DropWeaponChange::Panel() const {
    UIManager* hud = UIManager::uIManager.Get();
    return hud ? hud->WeaponBuffInterface.Get() : nullptr;
}

void DropWeaponChange::Open() {
    GameObject* panel = Panel();
    // Without this return a second call would find the player already paused and set pausedOnOpen_
    // to false, and Close would then leave the run paused.
    if (panel && panel->activeSelf()) return;
    if (panel) panel->SetActive(true);
    const Character* player = RunLink::Current().Player();
    pausedOnOpen_ = player && player->characterState != CharacterConditions::Paused;
    if (pausedOnOpen_) RunLink::Current().Pause();
}

void DropWeaponChange::InitializationUI() {
    Fill(WeaponImage, WeaponName, WeaponDraw::kStartingWeapon);
    // Cleared before the draw because RandomWeapon compares its result with this text; the name
    // from the last filling would otherwise be kept out of the new draw.
    if (WeaponName2) WeaponName2->text.clear();
    Fill(WeaponImage2, WeaponName2, RandomWeapon());
    if (WeaponName3) WeaponName3->text.clear();
    Fill(WeaponImage3, WeaponName3, RandomWeapon());
}

void DropWeaponChange::Fill(const Ref<Image>& image, const Ref<Text>& name,
                            const std::string& weapon) {
    if (name) name->text = weapon;
    FindWeaponNumber(weapon);
    // Without a catalogue picture the slot keeps the picture it was given.
    if (image) image->sprite = Item::WeaponPicture(weapon, image->sprite);
}

std::string DropWeaponChange::RandomWeapon() {
    GetName.clear();
    if (PlayerStats::Instance)
        GetName =
            WeaponDraw::Candidates(PlayerStats::Instance->GetPlayerData().GetPurchaseRecord());
    if (GetName.empty()) {
        Log::Info("{}", WeaponDraw::kNothingToSwap);
        WeaponNumber = 0;
        return WeaponDraw::kStartingWeapon;
    }
    // Slot 3 does not repeat slot 2 while there is another weapon to offer.
    std::string drawn = *WeaponDraw::Draw(GetName);
    // With a single candidate the loop is skipped, since drawing again could never give another
    // name. With A and B owned and A in slot 2, it repeats until B comes up.
    while (GetName.size() >= 2 && drawn == Shown(WeaponName2)) {
        Log::Info("抽到相同武器，更換一次");
        drawn = *WeaponDraw::Draw(GetName);
    }
    FindWeaponNumber(drawn);
    return drawn;
}

void DropWeaponChange::FindWeaponNumber(const std::string& weaponname) {
    auto catalogue = Item::Current();
    const int index = catalogue ? Item::IndexIn(*catalogue, weaponname) : -1;
    WeaponNumber = index < 0 ? 0 : index;
}

void DropWeaponChange::ChangeWeaponBtn1() {
    const std::string name = Shown(WeaponName);
    // A weapon missing from the catalogue's counts is taken as 1, so only a listed count of 0 or
    // less refuses the choice.
    if (auto catalogue = Item::Current())
        if (catalogue->ItemHaveCount.TryGetValue(name).value_or(1) <= 0) return;
    if (!WeaponDraw::SwapHeldWeapon(name)) return;
    InitializationUI();
    Close();
}

void DropWeaponChange::ChangeWeaponBtn2() {
    ChooseOwned(WeaponName2);
}

void DropWeaponChange::ChangeWeaponBtn3() {
    ChooseOwned(WeaponName3);
}

void DropWeaponChange::ChooseOwned(const Ref<Text>& slot) {
    const std::string name = Shown(slot);
    if (!PlayerStats::Instance) return;
    PlayerData& record = PlayerStats::Instance->GetPlayerData();
    const bool free = name == WeaponDraw::kStartingWeapon;
    // Here a missing entry is taken as 0, so a weapon the purchase record does not list is
    // refused.
    if (!free && record.GetPurchaseRecord().TryGetValue(name).value_or(0) <= 0) return;
    if (!WeaponDraw::SwapHeldWeapon(name)) return;  // nothing is used up on a failed swap
    if (!free) record.AddPurchaseRecord(Item::GetData(name), 0, -1);
    // The record is read again after the copy is spent, so the catalogue gets the reduced number,
    // for example 2 where 3 were owned.
    if (auto catalogue = Item::Current())
        catalogue->ItemHaveCount.Set(name,
                                     record.GetPurchaseRecord().TryGetValue(name).value_or(0));
    FindWeaponNumber(name);
    InitializationUI();
    Close();
}

void DropWeaponChange::Close() {
    if (GameObject* panel = Panel()) panel->SetActive(false);
    if (pausedOnOpen_) RunLink::Current().Pause();
    // Cleared so that a second Close does not toggle the pause again.
    pausedOnOpen_ = false;
}

}  // namespace arena::game
