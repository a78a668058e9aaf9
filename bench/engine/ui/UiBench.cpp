#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace arena;

/// A menu-sized widget tree: panels of buttons, each with an image and a label.
void BuildMenu(World& world, int buttons) {
    UiSystem::Of(world);
    GameObject* root = world.CreateGameObject("Canvas");
    root->AddComponent<Canvas>();
    for (int i = 0; i < buttons; ++i) {
        GameObject* b = world.CreateGameObject("Button", &root->transform());
        auto* r = b->AddComponent<RectTransform>();
        r->anchoredPosition = {float(i % 20) * 60 - 600, float(i / 20) * 30 - 300};
        r->sizeDelta = {50, 25};
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        GameObject* label = world.CreateGameObject("Label", &b->transform());
        label->AddComponent<Text>()->text = "<color=#E5321B>購買</color>";
    }
}

// One frame of the widget system with the pointer held and moving: layout of every rectangle
// and a hit test per frame, the cost paid at 300 frames per second on a menu.
void BM_UiFrameWithDraggedPointer(benchmark::State& state) {
    World world;
    BuildMenu(world, int(state.range(0)));
    Input& input = Input::Of(world);
    input.SetMouseButton(0, true);
    float x = 0;
    for (auto _ : state) {
        input.SetPointer({x, 360});
        x = x > 1280 ? 0 : x + 7;
        world.Frame(1.0 / 300);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrameWithDraggedPointer)->Arg(50)->Arg(400);

void BM_UiRaycast(benchmark::State& state) {
    World world;
    BuildMenu(world, int(state.range(0)));
    world.Frame(1.0 / 300);
    UiSystem& ui = UiSystem::Of(world);
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast({640, 360}));
}
BENCHMARK(BM_UiRaycast)->Arg(50)->Arg(400);

}  // namespace
