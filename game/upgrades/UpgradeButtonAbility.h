#pragma once
// UpgradeButtonAbility: one ability's button on the upgrade screen: its picture, title, next
// level ("LV. 2" or "LV. MAX"), description with the price, background colour and clickability.
// A click selects its ability on the screen that filled it.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityBase.h"

#include <memory>
#include <string>

namespace arena::game {

class UpgradeSelector;

/// One ability on the upgrade screen.
class UpgradeButtonAbility : public Component {
public:
    /// The clickable button; its own image takes the selection colours.
    Ref<Button> touchButton;
    /// Takes the ability's background colour.
    Ref<Image> backgroundImage;
    /// "LV. " and the next level, or "LV. MAX".
    Ref<Text> levelText;
    /// Takes the ability's icon.
    Ref<Image> iconImage;
    /// The ability's title.
    Ref<Text> titleText;
    /// The ability's description with the price filled in.
    Ref<Text> descriptionText;
    /// The screen that filled this button.
    Ref<UpgradeSelector> selector;
    /// The ability shown.
    std::shared_ptr<AbilityBase> abillity;

    template <class V>
    void Reflect(V& v) {
        v.Field("touchButton", touchButton);
        v.Field("backgroundImage", backgroundImage);
        v.Field("levelText", levelText);
        v.Field("iconImage", iconImage);
        v.Field("titleText", titleText);
        v.Field("descriptionText", descriptionText);
        v.State("selector", selector);
        v.State("abillity", abillity);
        v.Op("OnSelectAbility", &UpgradeButtonAbility::OnSelectAbility);
    }

    void OnEnable() override;
    void OnDisable() override;

    void Initializetion(UpgradeSelector* owner, std::shared_ptr<AbilityBase> ability,
                        const std::string& level, const std::string& stock, bool interactable);
    /// descriptionText = `description` with every "{0}" replaced by `stock`.
    void SetDescription(const std::string& description, const std::string& stock);
    void SetButtonColor(Color color);
    /// levelText = `level`, as it is (no "LV. " in front).
    void SetLevel(const std::string& level);
    void SetIcon(const AssetRef& sprite);
    void SetTitle(const std::string& title);
    void SetBackgroundColor(Color color);
    void SetInteractable(bool interactable);
    /// Selects this button's ability on its screen.
    void OnSelectAbility();

    /// `format` with every "{0}" replaced by `argument`.
    static std::string FormatPlaceholder(const std::string& format, const std::string& argument);
};

}  // namespace arena::game
