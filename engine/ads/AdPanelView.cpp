/*
 * Builds the advertisement overlay's widgets once in Awake and from then on mirrors the service's
 * state into them at each Update. State flows one way, from Advertisement::panel() to the labels
 * and the button; the player's click takes the way back through Skip. Visibility is switched on
 * the child panel, not on this component's own object, which stays active to notice the next
 * advertisement.
 */
#include "engine/ads/AdPanelView.h"

#include "engine/ads/Advertisement.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace arena {
namespace {

const Color kGold{1, 0.8f, 0.28f, 1};
const Color kGrey{0.72f, 0.76f, 0.82f, 1};

AssetRef Sprite(const std::string& name) {
    return AssetRef{"sprites", name};
}

}  // namespace

GameObject* AdPanelView::Widget(const std::string& name, Transform& parent, Vector2 at,
                                Vector2 size) {
    GameObject* g = World::Current().CreateGameObject(name, &parent);
    auto* rect = g->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return g;
}

Text* AdPanelView::Label(const std::string& name, Transform& parent, Vector2 at, Vector2 size,
                         int fontSize) {
    auto* text = Widget(name, parent, at, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    // Labels lie over the panel and the skip button, so they let pointer hits through to what is
    // beneath them.
    text->raycastTarget = false;
    text->color = {1, 1, 1, 1};
    return text;
}

void AdPanelView::Awake() {
    auto* canvas = gameObject().AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->matchWidthOrHeight = 1;
    GameObject* panel = Widget("Panel", transform(), {0, 0}, {0, 0});
    // Widget gave the panel a size of zero; with the anchors on opposite corners that means no
    // margin, so it covers the whole canvas.
    auto* rect = panel->GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    panel->AddComponent<Image>()->color = {0.02f, 0.03f, 0.05f, 1};  // takes every pointer hit
    Transform& p = panel->transform();
    Label("Title", p, {0, 250}, {600, 60}, 40)->text = "廣告";
    test_ = Label("Test", p, {0, 200}, {600, 40}, 22);
    test_->text = "測試廣告";
    test_->color = kGrey;
    auto* picture = Widget("Picture", p, {0, 30}, {200, 200})->AddComponent<Image>();
    picture->sprite = Sprite("icons/ondemand_video");
    picture->color = kGold;
    picture->raycastTarget = false;
    countdown_ = Label("Countdown", p, {0, -120}, {600, 50}, 28);
    GameObject* skip = Widget("Skip", p, {0, -220}, {300, 64});
    auto* face = skip->AddComponent<Image>();
    face->sprite = Sprite("RoundedButton");
    face->color = {0.16f, 0.47f, 0.92f, 1};
    skip_ = skip->AddComponent<Button>();
    skip_->onClick.AddListener(this, &AdPanelView::Skip);
    skipLabel_ = Label("Label", skip->transform(), {0, 0}, {300, 64}, 26);
    panel_ = panel;
    panel->SetActive(false);
}

void AdPanelView::Update() {
    const AdPanel shown = Advertisement::panel();
    if (panel_->activeSelf() != shown.visible) panel_->SetActive(shown.visible);
    if (!shown.visible) return;
    test_->gameObject().SetActive(shown.testMode);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time remains.
    countdown_->text = fmt::format("廣告剩餘 {} 秒", int(std::ceil(shown.remaining)));
    skip_->interactable = shown.canSkip;
    // A negative skipIn means skipping never comes, so it must be told apart before the countdown
    // is formatted; 2.3 reads as 3.
    skipLabel_->text = shown.canSkip ? "跳過廣告"
                       : shown.skipIn < 0
                           ? "無法跳過"
                           : fmt::format("{} 秒後可跳過", int(std::ceil(shown.skipIn)));
}

// Only forwards the click; the panel disappears at a later Update, once the service no longer
// reports it visible.
void AdPanelView::Skip() {
    Advertisement::Skip();
}

}  // namespace arena
