#pragma once
// LotteryAnimation: the presentation after a draw. A horizontal strip of weapon pictures slides
// sideways like a slot-machine reel, fast at first and slowing down; when it stops with the
// drawn weapon near the centre, the result notice and the reward panel follow and the strip is
// hidden. A skip button goes straight to the reward panel.
//
// Every picture moves round a loop of as many slots as there are pictures, so any picture,
// the last one included, can come to the centre. One presentation runs at a time: a new draw
// or the skip button stops the one running, and each presentation shows its reward once.

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace arena::game {

class Lottery;

/// The lottery's slot-machine strip and its reward panel.
class LotteryAnimation : public Component {
public:
    /// Name of the drawn weapon, set by the draw.
    static inline ClassWide<std::string> WeaponName;
    /// Distance between two slots of the strip, in canvas units.
    static constexpr float kSlotSpacing = 350;
    /// Seconds the main slide lasts after a draw.
    static constexpr float kSlideSeconds = 4;

    /// Not used.
    Ref<GameObject> DrowBtn;
    /// The strip: one picture per catalogue entry, in catalogue order.
    std::vector<Ref<Image>> ArardImgArr;
    /// Slide speed, slots per second.
    float AniMoveSpeed = 3;
    /// Per picture: its place on the strip in slots (whole part: slot; fraction: way on).
    std::vector<float> progress;
    /// Per slot: its local position.
    std::vector<Vector3> AniPosV3;
    /// Stop the strip when picture 2 wraps round.
    bool isAutoStop = false;
    /// The strip stands still.
    bool isStopUpdatePos = false;
    /// Catalogue index of the drawn weapon: the index of its picture in the strip.
    int count = 0;
    /// The draw whose result notice follows the slide.
    Ref<Lottery> lottery;
    /// The strip's panel.
    Ref<GameObject> LotteryAnimationObj;
    /// The reward panel and its pictures.
    Ref<GameObject> LotteryReward;
    Ref<Image> LotteryRewardWeaponImage;
    Ref<Image> LotteryRewardWeaponNameImage;
    /// The drawn weapon's name on the reward panel.
    Ref<Text> LotteryRewardWeaponNameText;
    /// What the press gave besides the weapon: every prize of a multiple draw, the
    /// projectiles of a single one or the coins paid instead.
    Ref<Text> LotteryRewardList;
    /// The reel's click each time it moves on by a slot, and the fanfare of the reward.
    std::shared_ptr<AudioClip> tickSound;
    std::shared_ptr<AudioClip> winSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("DrowBtn", DrowBtn);
        v.Field("ArardImgArr", ArardImgArr);
        v.Field("AniMoveSpeed", AniMoveSpeed).Range(0, 100);
        v.State("progress", progress);
        v.State("AniPosV3", AniPosV3);
        v.Field("isAutoStop", isAutoStop);
        v.Field("isStopUpdatePos", isStopUpdatePos);
        v.State("count", count);
        v.Field("lottery", lottery);
        v.Field("LotteryAnimationObj", LotteryAnimationObj);
        v.Field("LotteryReward", LotteryReward);
        v.Field("LotteryRewardWeaponImage", LotteryRewardWeaponImage);
        v.Field("LotteryRewardWeaponNameImage", LotteryRewardWeaponNameImage);
        v.Field("LotteryRewardWeaponNameText", LotteryRewardWeaponNameText);
        v.Field("LotteryRewardList", LotteryRewardList);
        v.Field("tickSound", tickSound);
        v.Field("winSound", winSound);
        v.Op("SetMoveSpeed", &LotteryAnimation::SetMoveSpeed);
        v.Op("DrawFun", &LotteryAnimation::DrawFun);
        v.Op("CloseLotteryAnimationBtn", &LotteryAnimation::CloseLotteryAnimationBtn);
        v.Op("RewardLottery", &LotteryAnimation::RewardLottery);
        v.Op("PictureX", &LotteryAnimation::PictureX);
        v.Op("IsPresenting", &LotteryAnimation::IsPresenting);
    }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Starts the presentation of WeaponName: `time` seconds of slide, the fine positioning,
    /// then the notice and the reward. Stops a presentation still running first.
    void SetMoveSpeed(float time);
    /// A presentation from the strip as it stands.
    void DrawFun();
    /// The skip button: the reward at once, the strip hidden.
    void CloseLotteryAnimationBtn();
    /// Fills and shows the reward panel for WeaponName.
    void RewardLottery();
    /// count = the catalogue index of `name` (-1 when the catalogue has no such name).
    void GetImageName(const std::string& name);
    /// Where picture i stands now; wraps its progress round the loop.
    Vector3 MovePosition(int i);
    /// The local x of picture i (0 when there is none).
    float PictureX(int i) const;
    /// A presentation is running (its reward still to come).
    bool IsPresenting() const { return rewardDue_; }
    /// What the press being presented gave besides the weapon shown, for the reward panel.
    void SetPrizeLine(std::string line) { prizeLine_ = std::move(line); }

private:
    Routine Present(float time);
    Routine FinePosition();
    Routine Speed(float max, float min);
    Routine Speed2(float max, float min);
    void Ramp(Routine routine);
    void Stop();
    /// The end of a presentation: the reward, once, and the strip hidden.
    void Finish();
    bool Centred(float left, float right) const;
    Vector3 Slot(int k) const;
    void LayOut();

    RoutineHandle present_, ramp_;
    bool rewardDue_ = false;
    std::string prizeLine_;
    int slotTicked_ = 0;
};

}  // namespace arena::game
