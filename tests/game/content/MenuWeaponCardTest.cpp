// The main menu's weapon card as shipped: every catalogue weapon has one entry on its pages,
// whose stock picture is the indicator's widget for that weapon and whose long press shows that
// weapon's own name and ratings on sliders wide enough for them.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "game/pickups/ChangeWeaponImage.h"
#include "game/pickups/LongPressEffect.h"
#include "game/pickups/TurnChangeImage.h"
#include "game/record/Item.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class MenuWeaponCard : public WorldTestContext {
protected:
    void SetUp() override {
        app::SetupWorld(*world);
        SceneManager::LoadSceneNow("New_MainScene");
        Step();
    }
    /// The card's entries, page by page, in the order they are shown.
    std::vector<game::LongPressEffect*> Entries() const {
        std::vector<game::LongPressEffect*> out;
        GameObject* pages = world->FindByPath("/Canvas/Armory/Pages");
        EXPECT_TRUE(pages && pages->GetComponent<game::TurnChangeImage>());
        if (!pages) return out;
        for (int p = 0; p < pages->transform().childCount(); ++p) {
            Transform* page = pages->transform().GetChild(p);
            for (int e = 0; e < page->childCount(); ++e)
                out.push_back(page->GetChild(e)->gameObject().GetComponent<game::LongPressEffect>());
        }
        return out;
    }
};

TEST_F(MenuWeaponCard, EachWeaponsEntryShowsItsOwnStockAndDetails) {
    auto catalogue = game::Item::Current();
    ASSERT_TRUE(catalogue);
    const std::vector<game::ItemData>& weapons = catalogue->AllItemData;
    auto* indicator = world->FindByPath("/Canvas/Armory")->GetComponent<game::ChangeWeaponImage>();
    ASSERT_TRUE(indicator);
    const std::vector<game::LongPressEffect*> entries = Entries();
    ASSERT_EQ(entries.size(), weapons.size());
    ASSERT_EQ(indicator->NeedChangeImage.size(), weapons.size());
    for (std::size_t k = 0; k < weapons.size(); ++k) {
        SCOPED_TRACE(weapons[k].Name);
        game::LongPressEffect& entry = *entries[k];
        EXPECT_EQ(indicator->NeedChangeImage[k].Get(), entry.ChangeWeaponImage.Get());
        EXPECT_EQ(indicator->HaveClipImage[k], weapons[k].NoBGWeaponImage);
        entry.onLongClick.Invoke();
        EXPECT_TRUE(entry.ObjDescribe->activeSelf());
        EXPECT_EQ(entry.NameText->text, weapons[k].Name);
        for (auto [slider, rating] : {std::pair{entry.SliderAttack.Get(), weapons[k].Attack},
                                      {entry.SliderRecoil.Get(), weapons[k].Recoil},
                                      {entry.SliderAtkDistance.Get(), weapons[k].AttackDistance}}) {
            EXPECT_FLOAT_EQ(slider->value(), float(rating) / 10);
            EXPECT_LE(float(rating) / 10, slider->maxValue);
        }
    }
}

}  // namespace
}  // namespace arena::test
