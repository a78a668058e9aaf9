#pragma once
// DropWeaponChange: the weapon-swap screen. Three slots: the starting weapon and two owned weapons
// drawn at random (slot 3 differs from slot 2 while two or more are owned). Choosing slot 2 or 3
// puts that weapon in the player's hand and uses up one owned copy; the starting weapon is free.
// Opening it pauses the run with the run's own pause toggle (as the buff panel does); each choice
// refills the slots and closes the screen, and so does keeping the weapon in hand. Closing gives
// back what opening set: it toggles the pause again only when opening did, so a screen opened
// over a game already paused leaves it paused.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace arena::game {

/// The weapon-swap screen with its three offers.
class DropWeaponChange : public Component {
public:
    /// Slot pictures and names, slots 1 to 3; a slot's name text is read back as its weapon.
    Ref<Image> WeaponImage, WeaponImage2, WeaponImage3;
    Ref<Text> WeaponName, WeaponName2, WeaponName3;
    /// The candidates of the last draw.
    std::vector<std::string> GetName;
    /// Catalogue index found by the last draw or search.
    int WeaponNumber = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("WeaponImage", WeaponImage);
        v.Field("WeaponImage2", WeaponImage2);
        v.Field("WeaponImage3", WeaponImage3);
        v.Field("WeaponName", WeaponName);
        v.Field("WeaponName2", WeaponName2);
        v.Field("WeaponName3", WeaponName3);
        v.State("GetName", GetName);
        v.State("WeaponNumber", WeaponNumber);
        v.Op("Open", &DropWeaponChange::Open);
        v.Op("InitializationUI", &DropWeaponChange::InitializationUI);
        v.Op("ChangeWeaponBtn1", &DropWeaponChange::ChangeWeaponBtn1);
        v.Op("ChangeWeaponBtn2", &DropWeaponChange::ChangeWeaponBtn2);
        v.Op("ChangeWeaponBtn3", &DropWeaponChange::ChangeWeaponBtn3);
        v.Op("Close", &DropWeaponChange::Close);
    }

    void Start() override;

    /// Shows the run's weapon-swap screen and stops the game until a choice closes it; nothing
    /// while it is already shown.
    void Open();
    /// Hides the screen without a swap (the weapon in hand is kept) and lets the game go on.
    void Close();
    /// Fills the three slots: the starting weapon, then two draws.
    void InitializationUI();
    /// One draw among the owned weapons (never the starting one, and not slot 2's while another
    /// is owned); the starting weapon when nothing else is owned. Sets WeaponNumber.
    std::string RandomWeapon();
    /// WeaponNumber = the catalogue index of `weaponname` (0 when the catalogue lacks it).
    void FindWeaponNumber(const std::string& weaponname);
    void ChangeWeaponBtn1();
    void ChangeWeaponBtn2();
    void ChangeWeaponBtn3();

private:
    void ChooseOwned(const Ref<Text>& slot);
    void Fill(const Ref<Image>& image, const Ref<Text>& name, const std::string& weapon);
    GameObject* Panel() const;
    /// Opening paused the run, so closing must give the pause back.
    bool pausedOnOpen_ = false;
};

}  // namespace arena::game
