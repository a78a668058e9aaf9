// The small widgets of weapon lists: the owned weapons' pictures stepped through (in catalogue
// order, the first after the last, no change for a picture not in the list), the page carousel
// (both ways round, nothing without a page shown), and the long press that opens a weapon's
// details (never for a press let go too soon, once for a press held exactly long enough; the
// ratings on sliders as rating / 10, the entry's picture, the panel hidden on release).

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/pickups/LongPressEffect.h"
#include "game/pickups/TurnChangeImage.h"
#include "game/pickups/WeaponImageChange.h"
#include "game/record/Item.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

AssetRef Picture(const char* name) {
    return AssetRef{"sprites", name};
}

// Fixture for both the picture stepping and the long press. It builds a catalogue of four weapons
// whose list order the stepping test depends on, and each entry's picture is named after its
// weapon, so a sprite can be compared by name alone.
class WeaponList : public WorldTestContext {
protected:
    game::Item* catalogue = nullptr;

    void SetUp() override {
        WorldTestContext::SetUp();
        catalogue = Make("Catalogue")->AddComponent<game::Item>();
        struct Entry {
            const char* name;
            int attack, recoil, range;
        };
        // The order here is the order pictures are stepped through. The last entry's 90, 70 and
        // 100 are the ratings the long press shows later.
        for (Entry e : {Entry{"手槍", 30, 10, 50}, Entry{"衝鋒槍", 35, 30, 55},
                        Entry{"雙管槍", 40, 20, 50}, Entry{"火箭筒", 90, 70, 100}}) {
            game::ItemData entry{e.name};
            entry.Attack = e.attack, entry.Recoil = e.recoil, entry.AttackDistance = e.range;
            entry.NoBGWeaponImage = Picture(e.name);
            catalogue->AllItemData.push_back(entry);
        }
        Step();  // the catalogue starts
    }
    // Sets the owned count of each named weapon. A weapon with a count of 0 is still known to the
    // catalogue but counts as not owned.
    void Own(std::initializer_list<std::pair<const char*, int>> counts) {
        for (auto [name, n] : counts) catalogue->ItemState().Set(name, n);
    }
};

TEST_F(WeaponList, OwnedPicturesStepInCatalogueOrderAndComeRound) {
    Own({{"手槍", 1}, {"衝鋒槍", 0}, {"雙管槍", 2}, {"火箭筒", 1}});
    GameObject* shown = Make("Picture");
    auto* image = shown->AddComponent<Image>();
    auto* pictures = shown->AddComponent<game::WeaponImageChange>();
    // The counts and the Image have to be in place before this step, because WeaponIm is read
    // straight after it.
    Step();
    EXPECT_EQ(pictures->WeaponIm,
              (std::vector<AssetRef>{Picture("手槍"), Picture("雙管槍"), Picture("火箭筒")}));
    struct Case {
        const char* shown;
        const char* next;
    };
    // The first two cases skip the unowned second weapon, the third wraps from the last picture to
    // the first, and the fourth starts from a picture outside the list and has to stay on it.
    for (Case c : {Case{"手槍", "雙管槍"}, Case{"雙管槍", "火箭筒"}, Case{"火箭筒", "手槍"},
                   Case{"衝鋒槍", "衝鋒槍"}}) {
        image->sprite = Picture(c.shown);
        pictures->Next();
        EXPECT_EQ(image->sprite, Picture(c.next)) << "after " << c.shown;
        // NowImage holds the picture that was showing when Next was called, not the one it changed
        // to.
        EXPECT_EQ(pictures->NowImage, Picture(c.shown));
    }
}

TEST_F(WeaponList, PagesTurnBothWaysRoundAndNotWithoutAPageShown) {
    GameObject* book = Make("Pages");
    for (int i = 0; i < 3; ++i) Make("Page", &book->transform())->SetActive(i == 1);
    auto* pages = book->AddComponent<game::TurnChangeImage>();
    // Gives the index of the first active page, or -1 when all three are hidden.
    auto shownPage = [&] {
        for (int i = 0; i < 3; ++i)
            if (book->transform().GetChild(i)->gameObject().activeSelf()) return i;
        return -1;
    };
    struct Turn {
        bool next;
        int shown;
    };
    // Starting from page 1, the turns go forward to 2, wrap to 0, wrap back to 2, then step down
    // through 1 and 0 and wrap to 2 again. Last therefore means one page back, not the final page.
    for (Turn t : {Turn{true, 2}, Turn{true, 0}, Turn{false, 2}, Turn{false, 1}, Turn{false, 0},
                   Turn{false, 2}}) {
        t.next ? pages->Next() : pages->Last();
        EXPECT_EQ(shownPage(), t.shown);
    }
    EXPECT_EQ(pages->ChildAcount, 3);
    // The loop ended on page 2, so hiding it leaves no page active to turn from.
    book->transform().GetChild(2)->gameObject().SetActive(false);
    pages->Next();
    pages->Last();
    EXPECT_EQ(shownPage(), -1) << "no page shown, none is turned to";
}

class LongPress : public WeaponList {
protected:
    // 0.125 is a power of two, so four frames make exactly 0.5. A frame time such as 0.1 would
    // carry rounding into the test that holds for exactly HoldTime.
    static constexpr double kFrame = 0.125;  // a frame time that adds up exactly
    game::LongPressEffect* press = nullptr;
    GameObject* details = nullptr;
    Image* detailPicture = nullptr;
    int opened = 0;

    void SetUp() override {
        WeaponList::SetUp();
        GameObject* entry = Make("Entry");
        auto* link = entry->AddComponent<game::GetItem>();
        link->Item_Name = "火箭筒";
        link->_item = catalogue;
        press = entry->AddComponent<game::LongPressEffect>();
        press->_getitem = link;
        press->HoldTime = 0.5f;
        details = Make("Details");
        details->SetActive(false);
        press->ObjDescribe = details;
        press->NameText = Make("Name", &details->transform())->AddComponent<Text>();
        press->SliderAttack = Make("Attack", &details->transform())->AddComponent<Slider>();
        press->SliderRecoil = Make("Recoil", &details->transform())->AddComponent<Slider>();
        press->SliderAtkDistance = Make("Range", &details->transform())->AddComponent<Slider>();
        // Attack and range get room for 9 and 10, while the recoil slider keeps its own range so
        // that its 7 is cut off at the top.
        press->SliderAttack->maxValue = 10;  // room for the shipped ratings (up to 100)
        press->SliderAtkDistance->maxValue = 10;
        GameObject* picture = Make("Picture", &details->transform());
        detailPicture = picture->AddComponent<Image>();
        press->WeaponImage = picture;
        press->ChangeWeaponImage = entry->AddComponent<Image>();
        // This sprite differs from the catalogue's picture of the same weapon, so the test can
        // tell that the details copy the one on ChangeWeaponImage.
        press->ChangeWeaponImage->sprite = Picture("火箭筒有彈");
        // Counting in the same listener that opens the details lets a test tell a repeated event
        // from a panel that merely stays open.
        press->onLongClick.AddListener([this] {
            ++opened;
            press->LongPressFuntion();
        });
        Step();
    }
    // Leaves the press down after the frames have run, so a test that wants the release must call
    // LetGo itself.
    void Hold(int frames) {
        PointerEventData e;
        press->OnPointerDown(e);
        Step(frames, kFrame);
    }
    void LetGo() {
        PointerEventData e;
        press->OnPointerUp(e);
    }
};

TEST_F(LongPress, APressLetGoTooSoonNeverOpensTheDetails) {
    Hold(3);  // 0.375 s
    LetGo();
    // Another 1.25 s goes by, well past the hold time, so a timer that kept running after the
    // release would show up here.
    Step(10, kFrame);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(details->activeSelf());
    EXPECT_EQ(press->PressDownTimer, 0);
}

TEST_F(LongPress, HeldExactlyLongEnoughItOpensOnceWithTheRatingsAndPicture) {
    Hold(4);  // 0.5 s, the hold time
    EXPECT_EQ(opened, 1);
    Step(10, kFrame);
    EXPECT_EQ(opened, 1) << "once per press, however long it is held";
    EXPECT_TRUE(details->activeSelf());
    EXPECT_EQ(press->NameText->text, "火箭筒");
    EXPECT_FLOAT_EQ(press->SliderAttack->value(), 9);
    EXPECT_FLOAT_EQ(press->SliderRecoil->value(), 1) << "7 on a slider of range 0 to 1 fills it";
    EXPECT_FLOAT_EQ(press->SliderAtkDistance->value(), 10);
    EXPECT_EQ(detailPicture->sprite, Picture("火箭筒有彈"));
    LetGo();
    EXPECT_FALSE(details->activeSelf());
}

}  // namespace
}  // namespace arena::test
