/*
 * Update adds up the held time while PressDown is set and clears the flag after raising the event,
 * so one press raises it once however long it lasts.
 */
#include "game/pickups/LongPressEffect.h"

namespace arena::game {
namespace {

// A rating of 7 sets the slider to 0.7; the float division keeps the fraction.
void Rate(const Ref<Slider>& slider, std::int32_t rating) {
    if (slider) slider->SetValue(float(rating) / 10.0f);
}

}  // namespace

void LongPressEffect::Update() {
    if (!PressDown) return;
    PressDownTimer += Time::DeltaTime();
    if (PressDownTimer < HoldTime) return;
    if (onLongClick.ListenerCount() > 0) onLongClick.Invoke();
    PressDown = false;
    PressDownTimer = 0;
}

void LongPressEffect::OnPointerDown(PointerEventData&) {
    PressDown = true;
}

void LongPressEffect::OnPointerUp(PointerEventData&) {
    if (ObjDescribe) ObjDescribe->SetActive(false);
    PressDown = false;
    PressDownTimer = 0;
}

void LongPressEffect::LongPressFuntion() {
    if (ObjDescribe) ObjDescribe->SetActive(true);
    // Without a _getitem the panel is filled from a default ItemData, so it does not go on showing
    // the values of an earlier call.
    const ItemData entry = _getitem ? _getitem->GetData() : ItemData{};
    if (NameText) NameText->text = entry.Name;
    Rate(SliderAttack, entry.Attack);
    Rate(SliderRecoil, entry.Recoil);
    Rate(SliderAtkDistance, entry.AttackDistance);
    auto* picture = WeaponImage ? WeaponImage->GetComponent<Image>() : nullptr;
    if (picture && ChangeWeaponImage) picture->sprite = ChangeWeaponImage->sprite;
}

}  // namespace arena::game
