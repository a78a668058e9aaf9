// PauseMenu's widgets: a dimmed full-screen backdrop and a centred panel holding two pages. The
// main page: the run's three buttons (or one to carry on, outside a level), two labelled
// sliders and the settings' buttons; the controls page: a key button per action, keyboard on
// the left and controller on the right, a line for what it waits for or refuses, and buttons
// to restore the defaults and to go back. All engine widgets.

#include "app/input/KeyBindings.h"
#include "app/settings/AppSettings.h"
#include "app/ui/PauseMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/run/Pause.h"

#include <functional>

namespace arena::app {
namespace {

constexpr Color kButtonBlue{0.22f, 0.46f, 0.78f, 1};
// Sets the key buttons of the controls page apart from the blue ones that perform an action.
constexpr Color kKeyGrey{0.24f, 0.27f, 0.36f, 1};

// Creates a child at an offset from its parent. The layout below counts from the centre: positive
// y is up, and the 820 by 660 panel reaches 410 to each side and 330 up and down.
GameObject* Rect(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* g = World::Current().CreateGameObject(name, &parent.transform());
    auto* r = g->AddComponent<RectTransform>();
    r->anchoredPosition = at;
    r->sizeDelta = size;
    return g;
}

/// A rectangle stretched over its parent.
GameObject* Fill(GameObject& parent, const char* name) {
    // The size is added to the span between the anchors, so zero here together with anchors at 0
    // and 1 gives exactly the parent's rectangle.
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
    // The label covers its whole parent; as a raycast target it would stand between the pointer
    // and the button beneath it.
    t->raycastTarget = false;
    return t;
}

/// A labelled button; `label` is set to its text.
Button* MakeButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, Text*& label,
                   std::function<void()> onClick, Color color = kButtonBlue) {
    GameObject* g = Rect(parent, name, at, size);
    auto* image = g->AddComponent<Image>();
    image->color = color;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(*image);
    // The caller gets the text object through label and must fill or store it before the next
    // MakeButton call with the same variable, which overwrites it.
    label = Label(*g, "", 24);
    b->onClick.AddListener(std::move(onClick));
    return b;
}

// Makes one settings row at height y, with the title on the left and the track on the right, and
// returns the slider so that the caller can attach its listener.
Slider* MakeSlider(GameObject& panel, float y, const std::string& title) {
    Label(*Rect(panel, "Title", {-250, y}, {160, 40}), title, 22);
    GameObject* g = Rect(panel, "Slider", {60, y}, {380, 20});
    // The empty part of the track must stand out from the panel behind it.
    g->AddComponent<Image>()->color = {0.32f, 0.34f, 0.42f, 1};
    auto* s = g->AddComponent<Slider>();
    // The range is a percentage in whole steps, matching Refresh(), which multiplies the gain by
    // 100, and the listeners, which cast the value to int.
    s->minValue = 0;
    s->maxValue = 100;
    s->wholeNumbers = true;
    GameObject* fill = Fill(*g, "Fill");
    fill->AddComponent<Image>()->color = {1, 0.78f, 0.25f, 1};
    s->fillRect = Ref<RectTransform>(*fill->GetComponent<RectTransform>());
    // Taller than the 20-unit track, so the handle stands out above and below it.
    GameObject* handle = Rect(*g, "Handle", {0, 0}, {24, 36});
    handle->AddComponent<Image>()->color = Color::White();
    s->handleRect = Ref<RectTransform>(*handle->GetComponent<RectTransform>());
    return s;
}

}  // namespace

// Makes the canvas, sound source, backdrop and panel, then both pages, and ends with the menu
// hidden. BuildMain() has to run before the run's buttons are picked up, because it sets
// runButtons_.
void PauseMenu::Build() {
    GameObject& root = gameObject();
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortingOrder = 32000;
    canvas->matchWidthOrHeight = 0.5f;
    auto* voice = root.AddComponent<AudioSource>();
    // The source plays only when PlayClip() asks, and without spatial blend, so the sound does not
    // depend on where the camera is.
    voice->playOnAwake = false;
    voice->spatialBlend = 0;
    voice_ = Ref<AudioSource>(*voice);
    GameObject* backdrop = Fill(root, "Backdrop");
    backdrop->AddComponent<Image>()->color = {0, 0, 0, 0.55f};
    // The backdrop is what Show() switches on and off. The root stays active, so LateUpdate()
    // keeps running while the menu is hidden.
    panel_ = Ref<GameObject>(*backdrop);
    GameObject* panel = Rect(*backdrop, "Panel", {0, 0}, {820, 660});
    panel->AddComponent<Image>()->color = {0.1f, 0.12f, 0.18f, 0.96f};
    panel->AddComponent<Outline>()->effectColor = {255, 213, 74, 255};
    BuildMain(*panel);
    BuildControls(*panel);
    // The run's buttons (resume, restart, back), bound by the run's own pause panel component
    // while the menu shows.
    auto* pause = backdrop->AddComponent<game::Pause>();
    // The buttons are found by child index, so BuildMain() must create Resume, Restart and Back in
    // this order and put nothing before them in the row.
    GameObject& row = *runButtons_;
    pause->buttonResume =
        Ref<Button>(*row.transform().GetChild(0)->gameObject().GetComponent<Button>());
    pause->buttonRestart =
        Ref<Button>(*row.transform().GetChild(1)->gameObject().GetComponent<Button>());
    pause->buttonBack =
        Ref<Button>(*row.transform().GetChild(2)->gameObject().GetComponent<Button>());
    backdrop->SetActive(false);
}

void PauseMenu::BuildMain(GameObject& panel) {
    GameObject* page = Fill(panel, "Main");
    main_ = Ref<GameObject>(*page);
    Label(*Rect(*page, "Heading", {0, 265}, {600, 60}), "暫停", 40);
    Text* label = nullptr;
    GameObject* row = Rect(*page, "RunButtons", {0, 190}, {760, 64});
    runButtons_ = Ref<GameObject>(*row);
    // Close() toggles the run's pause only if the run is still paused, so it does not pause again
    // a run that has already resumed.
    MakeButton(*row, "Resume", {-250, 0}, {230, 60}, label, [this] { Close(); });
    label->text = "繼續";
    // Restart and Back get empty handlers because their work is bound by the Pause component that
    // Build() hands them to.
    MakeButton(*row, "Restart", {0, 0}, {230, 60}, label, [] {});
    label->text = "重新開始";
    MakeButton(*row, "Back", {250, 0}, {230, 60}, label, [] {});
    label->text = "返回";
    // Shares the height 190 with the row of three; Show() picks this single button when there is
    // no level to restart or leave.
    GameObject* alone =
        &MakeButton(*page, "Resume", {0, 190}, {360, 60}, label, [this] { Close(); })->gameObject();
    label->text = "繼續遊戲";
    resumeAlone_ = Ref<GameObject>(*alone);
    Slider* music = MakeSlider(*page, 110, "音樂音量");
    Slider* effects = MakeSlider(*page, 50, "音效音量");
    // Runs when the player moves the slider and stores the percentage directly; Refresh() bypasses
    // it.
    music->onValueChanged.AddListener([](float v) { AppSettings::SetMusicVolume(int(v)); });
    effects->onValueChanged.AddListener([](float v) { AppSettings::SetEffectVolume(int(v)); });
    music_ = Ref<GameObject>(music->gameObject());
    effects_ = Ref<GameObject>(effects->gameObject());
    MakeButton(*page, "FrameRateCap", {0, -30}, {360, 56}, label, [this] { CycleFrameRateCap(); });
    // Kept because this text changes with the setting. Refresh() writes it, so it stays empty
    // until Create() calls that.
    capLabel_ = Ref<Text>(*label);
    MakeButton(*page, "ScreenEffects", {0, -100}, {360, 56}, label,
               [this] { ToggleScreenEffects(); });
    effectsLabel_ = Ref<Text>(*label);
    MakeButton(*page, "Controls", {0, -170}, {360, 56}, label, [this] { ShowControls(); });
    label->text = "操作設定";
    Text* hint = Label(*Rect(*page, "Hint", {0, -255}, {700, 40}), "Esc／Start：繼續遊戲", 20);
    hint->color = {0.7f, 0.74f, 0.82f, 1};
}

void PauseMenu::BuildControls(GameObject& panel) {
    GameObject* page = Fill(panel, "Controls");
    controls_ = Ref<GameObject>(*page);
    Label(*Rect(*page, "Heading", {0, 265}, {600, 60}), "操作設定", 40);
    Label(*Rect(*page, "Keyboard", {-200, 200}, {360, 40}), "鍵盤", 26);
    Label(*Rect(*page, "Controller", {220, 200}, {300, 40}), "控制器", 26);
    // Each column counts its own rows, so keyboard and controller actions may be mixed in kActions
    // without leaving gaps.
    int keyRow = 0, padRow = 0;
    for (std::size_t i = 0; i < KeyBindings::kActions.size(); ++i) {
        const KeyAction& a = KeyBindings::kActions[i];
        const float x = a.pad ? 150 : -290;
        // Rows go down in steps of 58: 145, 87, 29 and so on. The sixth row ends at -169, above
        // the message line's top edge at -195; a seventh, centred on -203, would run into that
        // line.
        const float y = 145 - 58 * float(a.pad ? padRow++ : keyRow++);
        Label(*Rect(*page, "Title", {x, y}, {170, 48}), a.label, 22);
        Text* label = nullptr;
        // The index is captured by value, since the handler runs long after the loop has ended.
        // The button is centred 160 to the right of its title, which leaves 5 units between them.
        MakeButton(
            *page, a.id, {x + 160, y}, {140, 48}, label, [this, i] { Rebind(i); }, kKeyGrey);
        // Added once per action without skipping, so a label's position equals its action's index,
        // as RefreshControls() requires.
        bindingLabels_.emplace_back(*label);
    }
    Text* line = Label(*Rect(*page, "Message", {0, -215}, {760, 40}), "", 22);
    line->color = {1, 0.84f, 0.3f, 1};
    // Starts empty; Say() writes the prompts, results and refusals here.
    message_ = Ref<Text>(*line);
    Text* label = nullptr;
    MakeButton(*page, "Reset", {-150, -275}, {260, 56}, label, [this] { ResetBindings(); });
    label->text = "還原預設";
    // Goes back to the main page of the menu, unlike the button of the same name in the run's row.
    MakeButton(*page, "Back", {150, -275}, {260, 56}, label, [this] { ShowMain(); });
    label->text = "返回";
    // The main page is left active, so the two pages, which fill the same panel, do not show
    // together.
    page->SetActive(false);
}

}  // namespace arena::app
