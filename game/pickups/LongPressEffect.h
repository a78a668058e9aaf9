#pragma once
// LongPressEffect: press and hold a weapon entry to see its details. Held for HoldTime seconds the
// entry raises onLongClick once (the scene binds LongPressFuntion to it), which shows the details
// panel: the name, the attack, recoil and range ratings on sliders (a rating of 10 fills a slider
// of range 0 to 1) and the picture the entry shows. Letting go hides the panel and starts over.

#include "engine/core/Core.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/record/GetItem.h"

namespace arena::game {

/// A weapon entry that opens its details when pressed long enough.
class LongPressEffect : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Seconds the pointer has been held down.
    float PressDownTimer = 0;
    /// The pointer is down on the entry.
    bool PressDown = false;
    /// Raised once per long press.
    Event<> onLongClick;
    /// The catalogue entry the details show.
    Ref<GetItem> _getitem;
    /// The ratings, each rating / 10.
    Ref<Slider> SliderAttack, SliderRecoil, SliderAtkDistance;
    Ref<Text> NameText;
    /// The details panel, shown by a long press and hidden on release.
    Ref<GameObject> ObjDescribe;
    Ref<GameObject> BG;
    /// Its image takes the picture ChangeWeaponImage shows.
    Ref<GameObject> WeaponImage;
    Ref<Image> ChangeWeaponImage;
    /// Seconds to hold before the details open, above 0.
    float HoldTime = 0.5f;

    template <class V>
    void Reflect(V& v) {
        v.State("PressDownTimer", PressDownTimer);
        v.State("PressDown", PressDown);
        v.Field("onLongClick", onLongClick);
        v.Field("_getitem", _getitem);
        v.Field("SliderAttack", SliderAttack);
        v.Field("SliderRecoil", SliderRecoil);
        v.Field("SliderAtkDistance", SliderAtkDistance);
        v.Field("NameText", NameText);
        v.Field("ObjDescribe", ObjDescribe);
        v.Field("BG", BG);
        v.Field("WeaponImage", WeaponImage);
        v.Field("ChangeWeaponImage", ChangeWeaponImage);
        v.Field("HoldTime", HoldTime).Range(0.001, 60);
        v.Op("LongPressFuntion", &LongPressEffect::LongPressFuntion);
    }

    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    /// Shows the details of the entry's weapon.
    void LongPressFuntion();
};

}  // namespace arena::game
