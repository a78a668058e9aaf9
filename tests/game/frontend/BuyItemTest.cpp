// The price-tag purchase on the separate coin counter: paid, refused for too few coins, and
// refused for a tag that names no price (so a garbled or negative tag cannot add coins).

#include "game/frontend/BuyItem.h"
#include "game/frontend/HoldingMoney.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class PriceTag : public WorldTestContext {
protected:
    game::BuyItem* tag = nullptr;
    GameObject* notice = nullptr;
    Text* counter = nullptr;

    /// A counter holding `coins` and a tag whose first child's text is `price`.
    void Build(int coins, const std::string& price) {
        GameObject* holder = Make("Holding");
        Make("Icon", &holder->transform());
        counter = Make("Count", &holder->transform())->AddComponent<Text>();
        holder->AddComponent<game::HoldingMoney>();
        GameObject* g = Make("Tag");
        Make("Price", &g->transform())->AddComponent<Text>()->text = price;
        g->AddComponent<AudioSource>();
        notice = Make("MoneyNotEnough");
        notice->SetActive(false);
        tag = g->AddComponent<game::BuyItem>();
        tag->MoneyNotEnough = notice;
        game::HoldingMoney::MoneyAcount = coins;
        Step();
    }
};

TEST_F(PriceTag, PaysFromTheCounterOrSaysTheCoinsAreShort) {
    struct Case {
        int coins;
        std::string price;
        int left;
        bool short_;
        std::string shown;
    };
    const Case cases[] = {
        {100, "60", 40, false, "40"},     {60, "60", 0, false, "0"},  // exactly enough
        {59, "60", 59, true, "59"},                                   // one short
        {0, "0", 0, false, "0"},                                      // free
        {100, "-50", 100, false, "100"},                              // a negative tag adds nothing
        {100, "六十", 100, false, "100"}, {100, "60 ", 100, false, "100"},
        {100, "", 100, false, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Build(c.coins, c.price);
        tag->buy();
        EXPECT_EQ(game::HoldingMoney::MoneyAcount.get(), c.left);
        EXPECT_EQ(notice->activeSelf(), c.short_);
        EXPECT_EQ(counter->text, c.shown);
        EXPECT_EQ(tag->BuySound->IsPlaying(), false) << "a source without a clip stays silent";
    }
}

TEST_F(PriceTag, TheSoundIsTheSourceOnTheTagItself) {
    Build(10, "5");
    ASSERT_TRUE(tag->BuySound.Get());
    EXPECT_EQ(&tag->BuySound->gameObject(), &tag->gameObject());
}

}  // namespace
}  // namespace arena::test
