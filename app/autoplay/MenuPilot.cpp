/*
 * Picks the next front-end button by the operation its click listeners call, and paces the clicks
 * in real time. NextButton starts a wait when the screen changes, asks Choose for a button and
 * holds it back until the wait is over. The caller reports each press through Clicked, which
 * starts the wait anew. The flags runStarted_ and runPlayed_ carry progress from frame to frame,
 * and Finished depends on the latter.
 */
#include "app/autoplay/MenuPilot.h"

#include "app/autoplay/PilotView.h"
#include "engine/ui/Button.h"
#include "game/frontend/GerderChoose.h"
#include "game/frontend/InitializationUI.h"
#include "game/frontend/PlayerName.h"
#include "game/run/GUIManager.h"
#include "game/run/SceneManager1.h"

namespace arena::app {
namespace {

bool Calls(const Button& button, const char* op) {
    for (const auto& listener : button.onClick.PersistentListeners())
        if (listener.op == op) return true;
    return false;
}

template <class T>
T* First(World& world) {
    auto found = world.FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

GameObject* MenuPilot::ButtonCalling(World& world, const char* op, GameObject* within) {
    for (Button* b : world.FindComponents<Button>()) {
        if (!b->interactable || !b->isActiveAndEnabled() || !Calls(*b, op)) continue;
        if (within && !b->transform().IsChildOf(within->transform())) continue;
        return &b->gameObject();
    }
    return nullptr;
}

// Works out the step from the game's own state instead of counting steps, so a click that changed
// nothing is offered again.
GameObject* MenuPilot::OnStartScreen(World& world) const {
    const game::SceneManager1* choice = game::SceneManager1::ins.Get();
    if (!choice || (!choice->male && !choice->female)) return ButtonCalling(world, "choose_male");
    const game::GerderChoose* gender = First<game::GerderChoose>(world);
    if (gender && gender->NameTake && !gender->NameTake->activeInHierarchy())
        return ButtonCalling(world, "CheckGenderIsChoose");
    const game::PlayerName* name = First<game::PlayerName>(world);
    if (name && name->ChangeName && name->ChangeName->text().empty())
        return ButtonCalling(world, "RandomName");
    return ButtonCalling(world, "CheckName");
}

GameObject* MenuPilot::NextButton(World& world, const PilotView& view) {
    const double now = world.time().realTime;
    const std::string& scene = world.activeScene().name;
    // Must run before Choose, which sets runPlayed_: the results screen restarts the wait only on
    // the first frame it shows. A scene first seen at 10.0 s gets its button at 10.5 s.
    if (scene != scene_ || (view.resultsShown && !runPlayed_)) readyAt_ = now + kLookTime;
    scene_ = scene;
    GameObject* button = Choose(world, view);
    return now >= readyAt_ ? button : nullptr;
}

GameObject* MenuPilot::Choose(World& world, const PilotView& view) {
    if (view.resultsShown) {
        runPlayed_ = true;
        game::GUIManager* gui = game::GUIManager::Instance.Get();
        return ButtonCalling(world, "Change_Scene", gui ? gui->SettlementScreen.Get() : nullptr);
    }
    if (First<game::GerderChoose>(world)) return OnStartScreen(world);
    // runStarted_ is never cleared, so once a run has been started the menu offers no further
    // button.
    if (!First<game::InitializationUI>(world) || runStarted_) return nullptr;
    return ButtonCalling(world, "Delaychange");
}

void MenuPilot::Clicked(GameObject& button) {
    readyAt_ = World::Current().time().realTime + kLookTime;
    // One press starts the run; a player waits for it instead of pressing again.
    if (auto* b = button.GetComponent<Button>(); b && Calls(*b, "Delaychange")) runStarted_ = true;
}

bool MenuPilot::Finished(World& world) const {
    game::InitializationUI* menu = runPlayed_ ? First<game::InitializationUI>(world) : nullptr;
    return menu && menu->started();
}

}  // namespace arena::app
