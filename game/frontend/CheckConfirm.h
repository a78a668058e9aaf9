#pragma once
// CheckConfirm: the shop's confirmation panel. An entry pressed while not owned leaves its
// purchase here (one pending purchase for the whole screen); the panel's confirm button runs it,
// its cancel button drops it.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace arena::game {

class Check;

/// The confirmation panel and the purchase waiting on it.
class CheckConfirm : public Component {
public:
    /// The entry whose purchase the panel confirms; empty when nothing waits.
    static inline ClassWide<Ref<Check>> Act_Buy;

    /// The panel object.
    Ref<GameObject> image;
    /// Coins on screen, written after a purchase.
    Ref<Text> moneyText;
    /// The question on the panel, naming the item and its price, or null.
    Ref<Text> question;

    template <class V>
    void Reflect(V& v) {
        v.Field("image", image);
        v.Field("moneyText", moneyText);
        v.Field("question", question);
        v.Op("ConfirmBtn", &CheckConfirm::ConfirmBtn);
        v.Op("CancelBtn", &CheckConfirm::CancelBtn);
    }

    /// Leaves `entry`'s purchase pending; the panel asks about it when it shows.
    static void Ask(Check& entry);
    /// Writes the question for the pending purchase (the component sits on the panel).
    void OnEnable() override;
    /// Runs the pending purchase, if any, shows the coins and hides the panel.
    void ConfirmBtn();
    /// Drops the pending purchase and hides the panel.
    void CancelBtn();
};

}  // namespace arena::game
