/*
 * Slides the strip of pictures and times the presentation around it. Update advances every
 * picture's progress by AniMoveSpeed unless isStopUpdatePos is set; Present and FinePosition steer
 * the strip through that flag and the speed, which a ramp routine lowers in steps. SetMoveSpeed
 * raises rewardDue_ and Finish drops it, so a presentation that runs out, is skipped or is
 * disabled halfway ends in a single reward.
 */
#include "game/frontend/LotteryAnimation.h"

#include "engine/audio/AudioSource.h"
#include "game/frontend/Lottery.h"
#include "game/record/Item.h"

#include <cmath>

namespace arena::game {

void LotteryAnimation::Start() {
    LayOut();
}

void LotteryAnimation::LayOut() {
    const int n = int(ArardImgArr.size());
    progress.assign(std::size_t(n), 0);
    AniPosV3.assign(std::size_t(n), Vector3(0));
    for (int j = 0; j < n; ++j) {
        progress[std::size_t(j)] = float(j);
        AniPosV3[std::size_t(j)] = Slot(j);
    }
}

// Slot n / 2 lies at x 0: with 5 pictures, slots 0 to 4 stand at -700, -350, 0, 350 and 700.
Vector3 LotteryAnimation::Slot(int k) const {
    const int h = int(ArardImgArr.size()) / 2;
    return {kSlotSpacing * float(k - h), 0, 0};
}

void LotteryAnimation::Update() {
    if (isStopUpdatePos || !LotteryAnimationObj || !LotteryAnimationObj->activeInHierarchy())
        return;
    if (progress.size() != ArardImgArr.size()) LayOut();
    for (int i = 0; i < int(ArardImgArr.size()); ++i) {
        progress[std::size_t(i)] += Time::DeltaTime() * AniMoveSpeed;
        const Vector3 at = MovePosition(i);
        if (Image* picture = ArardImgArr[std::size_t(i)].Get())
            picture->transform().localPosition = at;
    }
    // The reel clicks as each slot goes by.
    const int slot = progress.empty() ? 0 : int(std::floor(progress[0]));
    // Watching the first picture is enough, as all of them move by the same amount. The wrap back
    // to slot 0 clicks too, and several slots passed in one frame give one click.
    if (slot != slotTicked_ && tickSound)
        AudioSource::PlayClipAtPoint(tickSound, transform().position(), 0.5f);
    slotTicked_ = slot;
}

Vector3 LotteryAnimation::MovePosition(int i) {
    const int n = int(ArardImgArr.size());
    if (i < 0 || i >= n || progress.size() != std::size_t(n)) return Vector3(0);
    float& p = progress[std::size_t(i)];
    if (p >= float(n)) {  // past the last slot: round to the first, keeping the way on
        p = std::fmod(p, float(n));
        // The flag takes effect at the next Update; the pictures after this one still move in the
        // current frame.
        if (i == 2 && isAutoStop) {
            isStopUpdatePos = true;
            Log::Info("展示獎勵界面...");
        }
    }
    // With 5 pictures, progress 4.5 lies between x 700 and 1050, at 875; progress 5.2 has wrapped
    // to 0.2 and gives -630.
    const int a = int(std::floor(p));
    // Between the last slot and the next round the picture slides on past the strip's end.
    return Slot(a) + (Slot(a + 1) - Slot(a)) * (p - float(a));
}

float LotteryAnimation::PictureX(int i) const {
    if (i < 0 || i >= int(ArardImgArr.size()) || !ArardImgArr[std::size_t(i)]) return 0;
    return ArardImgArr[std::size_t(i)]->transform().localPosition.x;
}

// Both bounds count as inside. A missing picture reads as x 0 and so passes as central, which lets
// the loop in FinePosition end.
bool LotteryAnimation::Centred(float left, float right) const {
    const float x = PictureX(count);
    return x >= left && x <= right;
}

void LotteryAnimation::GetImageName(const std::string& name) {
    auto state = Item::Current();
    // A count of -1 makes Present skip the slide and go straight to the reward.
    count = state ? Item::IndexIn(*state, name) : -1;
    if (count >= 0) WeaponName = name;
}

void LotteryAnimation::SetMoveSpeed(float time) {
    Stop();
    // Raised before the routine starts, because Present may finish at once and Finish ignores the
    // call while this is false.
    rewardDue_ = true;
    if (LotteryReward) LotteryReward->SetActive(false);
    present_ = StartRoutine(Present(time));
}

void LotteryAnimation::DrawFun() {
    isAutoStop = false;
    isStopUpdatePos = false;
    SetMoveSpeed(kSlideSeconds);
}

void LotteryAnimation::CloseLotteryAnimationBtn() {
    if (!rewardDue_) return;  // nothing is being presented: no second reward
    Stop();
    Finish();
}

void LotteryAnimation::OnDisable() {
    // Closing the lottery screen mid-slide stops the routines: end the presentation now, so
    // the strip does not stand half-way when the screen opens again.
    if (rewardDue_) Finish();
}

void LotteryAnimation::Stop() {
    StopRoutine(present_);
    StopRoutine(ramp_);
}

// One ramp at a time, since two would both write AniMoveSpeed.
void LotteryAnimation::Ramp(Routine routine) {
    StopRoutine(ramp_);
    ramp_ = StartRoutine(std::move(routine));
}

Routine LotteryAnimation::Present(float time) {
    GetImageName(WeaponName);
    if (count < 0 || count >= int(ArardImgArr.size())) {  // no picture for it: reward at once
        Finish();
        co_return;
    }
    isAutoStop = false;
    isStopUpdatePos = false;
    AniMoveSpeed = 10;
    Ramp(Speed(10, 2));
    co_await WaitForSeconds(time);
    isAutoStop = true;
    isStopUpdatePos = true;
    // A picture that stopped between -30 and 70 is left there; otherwise it slides on until it
    // meets the tighter -5 to 70.
    if (!Centred(-30, 70)) co_await FinePosition();
    if (lottery) lottery->NotifyGetWeapon(WeaponName);
    co_await WaitForSeconds(1);
    Finish();
}

Routine LotteryAnimation::FinePosition() {
    // Slides on at 2 to 4 slots a second, looking every 0.01 s, until the picture is central.
    do {
        const float x = PictureX(count);
        AniMoveSpeed = 4;
        isAutoStop = false;
        isStopUpdatePos = false;
        // A picture right of the centre or far to the left has a long way to go and starts at 4; a
        // nearer one moves at a steady 2. At 2 slots a second the 75 units of the window pass in
        // about 0.1 s, so a higher speed or a narrower window makes it easier to miss between
        // looks.
        Ramp(x > 70 || x < -500 ? Speed2(4, 2) : Speed2(2, 2));
        co_await WaitForSeconds(0.01f);
    } while (!Centred(-5, 70));
    isAutoStop = true;
    isStopUpdatePos = true;
    StopRoutine(ramp_);
}

Routine LotteryAnimation::Speed(float max, float min) {
    const float step = (max - min) / 10;
    AniMoveSpeed = max;
    for (int i = 0; i < 10; ++i) {
        // For 10 and 2 the step is 0.8: the speed falls in six steps to 5.2 and stays there, as
        // 4.4 would be under the floor of 5. min only sets the step size.
        if (AniMoveSpeed - step > 5) AniMoveSpeed -= step;
        co_await WaitForSeconds(0.5f);
    }
}

Routine LotteryAnimation::Speed2(float max, float min) {
    const float step = (max - min) / 5;
    AniMoveSpeed = max;
    for (int i = 0; i < 5; ++i) {
        // For 4 and 2 the step is 0.4, reaching 2 after five rounds; equal bounds give a step of
        // 0.
        if (AniMoveSpeed - step > 0) AniMoveSpeed -= step;
        co_await WaitForSeconds(0.01f);
    }
}

// Leaves present_ alone, because Present itself calls this as its last step; the skip button stops
// both routines beforehand.
void LotteryAnimation::Finish() {
    if (!rewardDue_) return;
    // Dropped before the strip is hidden: if that disables this component too, OnDisable finds
    // nothing due and the reward is not repeated.
    rewardDue_ = false;
    isAutoStop = true;
    isStopUpdatePos = true;
    StopRoutine(ramp_);
    RewardLottery();
    if (winSound) AudioSource::PlayClipAtPoint(winSound, transform().position());
    if (LotteryAnimationObj) LotteryAnimationObj->SetActive(false);
}

void LotteryAnimation::RewardLottery() {
    if (LotteryReward) LotteryReward->SetActive(true);
    const ItemData weapon = Item::GetData(WeaponName);  // the empty entry for an unknown name
    if (LotteryRewardWeaponImage) LotteryRewardWeaponImage->sprite = weapon.LotteryWeaponImage;
    if (LotteryRewardWeaponNameImage) LotteryRewardWeaponNameImage->sprite = weapon.WeaponNameImage;
    if (LotteryRewardWeaponNameText) LotteryRewardWeaponNameText->text = weapon.Name;
    // An unknown weapon also clears the line, so no text from an earlier press remains.
    if (LotteryRewardList) LotteryRewardList->text = weapon.Name.empty() ? "" : prizeLine_;
}

}  // namespace arena::game
