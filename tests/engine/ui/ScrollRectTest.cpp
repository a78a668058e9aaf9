#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

/// A 200 x 200 window on a 200 x 600 list hung from the window's top, a scrollbar beside it,
/// and a button at the bottom of the list (out of view at first).
class ScrollView : public UiTestContext {
protected:
    ScrollRect* view = MakeWidget<ScrollRect>("Weapon", {0, 0}, {200, 200});
    RectTransform* content = MakeRect("Content", {0, 0}, {200, 600}, &view->gameObject());
    Button* last = MakeWidget<Button>("LastItem", {0, 20}, {180, 40}, &content->gameObject());
    Scrollbar* bar = MakeWidget<Scrollbar>("WeaponScrollbar", {150, 0}, {20, 200});
    int clicks = 0;

    void SetUp() override {
        view->gameObject().AddComponent<RectMask2D>();
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        auto* r = last->GetComponent<RectTransform>();
        r->anchorMin = r->anchorMax = {0.5f, 0};
        r->pivot = {0.5f, 0};
        bar->direction = SlideDirection::BottomToTop;
        view->content = content;
        view->verticalScrollbar = bar;
        view->OnEnable();  // hooks the scrollbar up now that it is set
        last->onClick.AddListener([this] { ++clicks; });
        Step();
    }
    float ListTop() { return content->GetWorldCorners()[1].y; }
};

TEST_F(ScrollView, StartsAtTheTopAndTheScrollbarShowsIt) {
    EXPECT_NEAR(view->normalizedPosition(1), 1, 1e-5f);
    EXPECT_NEAR(bar->value(), 1, 1e-5f);
    EXPECT_NEAR(bar->size, 200.0f / 600, 1e-5f);
}

TEST_F(ScrollView, HiddenEntriesTakeNoClicksUntilScrolledIntoView) {
    const Vector2 item =
        kMiddle + Vector2(0, -100 - 400 + 40);  // the button's middle, below the window
    ClickAt(item);
    EXPECT_EQ(clicks, 0);
    bar->SetValue(0);  // the bottom of the list
    Step();
    EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3f);
    ClickAt(item + Vector2(0, 400));
    EXPECT_EQ(clicks, 1);
    bar->SetValue(0.999f);  // back to the start, as the shop's weapon page does
    EXPECT_NEAR(ListTop(), kMiddle.y + 100 + 0.001f * 400, 1e-2f) << "all but 0.4 units of the top";
}

TEST_F(ScrollView, DraggingScrollsStopsAtTheEndsAndDoesNotClick) {
    bar->SetValue(0);
    Step();
    const Vector2 onButton = kMiddle + Vector2(0, -60);
    script.Drag(0, onButton, onButton + Vector2(0, -100), 4);  // pull the list down: scroll up
    RunScript();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->normalizedPosition(1), 0.25f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-4f);
    script.Drag(0, onButton, onButton + Vector2(0, 200), 4);  // past the bottom end
    RunScript();
    EXPECT_NEAR(view->normalizedPosition(1), 0, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3f);
}

}  // namespace
}  // namespace arena::test
