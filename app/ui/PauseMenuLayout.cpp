// PauseMenu's widgets: a dimmed full-screen backdrop, a centred panel, two labelled sliders
// and three buttons, all engine widgets.

#include "app/settings/AppSettings.h"
#include "app/ui/PauseMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace arena::app {
namespace {

GameObject* Rect(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* g = World::Current().CreateGameObject(name, &parent.transform());
    auto* r = g->AddComponent<RectTransform>();
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return g;
}

/// A rectangle stretched over its parent.
GameObject* Fill(GameObject& parent, const char* name) {
    GameObject* g = Rect(parent, name, {0, 0}, {0, 0});
    auto* r = g->GetComponent<RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    return g;
}

Text* Label(GameObject& parent, const std::string& text, int size) {
    auto* t = Fill(parent, "Label")->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = Color::White();
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(GameObject& panel, float y, Text*& label) {
    GameObject* g = Rect(panel, "Button", {0, y}, {360, 52});
    auto* image = g->AddComponent<Image>();
    image->color = {0.22f, 0.46f, 0.78f, 1};
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(*image);
    label = Label(*g, "", 24);
    return b;
}

Slider* MakeSlider(GameObject& panel, float y, const std::string& title) {
    Label(*Rect(panel, "Title", {-250, y}, {160, 40}), title, 22);
    GameObject* g = Rect(panel, "Slider", {60, y}, {380, 20});
    // The empty part of the track must stand out from the panel behind it.
    g->AddComponent<Image>()->color = {0.32f, 0.34f, 0.42f, 1};
    auto* s = g->AddComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 100;
    s->wholeNumbers = true;
    GameObject* fill = Fill(*g, "Fill");
    fill->AddComponent<Image>()->color = {1, 0.78f, 0.25f, 1};
    s->fillRect = Ref<RectTransform>(*fill->GetComponent<RectTransform>());
    GameObject* handle = Rect(*g, "Handle", {0, 0}, {24, 36});
    handle->AddComponent<Image>()->color = Color::White();
    s->handleRect = Ref<RectTransform>(*handle->GetComponent<RectTransform>());
    return s;
}

}  // namespace

void PauseMenu::Build() {
    GameObject& root = gameObject();
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortingOrder = 32000;
    GameObject* backdrop = Fill(root, "Backdrop");
    backdrop->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
    panel_ = Ref<GameObject>(*backdrop);
    GameObject* panel = Rect(*backdrop, "Panel", {0, 0}, {720, 480});
    panel->AddComponent<Image>()->color = {0.1f, 0.12f, 0.18f, 0.96f};
    panel->AddComponent<Outline>()->effectColor = {255, 213, 74, 255};
    Label(*Rect(*panel, "Heading", {0, 190}, {600, 60}), "暫停", 40);
    Slider* music = MakeSlider(*panel, 110, "音樂音量");
    Slider* effects = MakeSlider(*panel, 50, "音效音量");
    music->onValueChanged.AddListener([](float v) { AppSettings::SetMusicVolume(int(v)); });
    effects->onValueChanged.AddListener([](float v) { AppSettings::SetEffectVolume(int(v)); });
    music_ = Ref<GameObject>(music->gameObject());
    effects_ = Ref<GameObject>(effects->gameObject());
    Text* label = nullptr;
    MakeButton(*panel, -30, label)->onClick.AddListener([this] { CycleFrameRateCap(); });
    capLabel_ = Ref<Text>(*label);
    MakeButton(*panel, -100, label)->onClick.AddListener([this] { ToggleScreenEffects(); });
    effectsLabel_ = Ref<Text>(*label);
    MakeButton(*panel, -170, label)->onClick.AddListener([this] { Close(); });
    label->text = "繼續遊戲";
    backdrop->SetActive(false);
}

}  // namespace arena::app
