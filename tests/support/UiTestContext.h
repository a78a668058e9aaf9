#pragma once
// A world with Input and the widget system, one screen-space canvas the size of the default
// screen (so canvas units are pixels and the canvas middle is (640, 360)), and helpers to build
// widgets and to point at them with the mouse or fingers.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/InputTestContext.h"

#include <string>
#include <vector>

namespace arena::test {

class UiTestContext : public InputTestContext {
protected:
    UiSystem& ui = UiSystem::Of(*world);
    Canvas* canvas = MakeCanvas("Canvas");

    static constexpr Vector2 kMiddle{640, 360};

    Canvas* MakeCanvas(const std::string& name) { return Make(name)->AddComponent<Canvas>(); }

    /// A widget under `parent` (the canvas by default) centred at `offset` from the parent's
    /// middle, `size` canvas units large.
    RectTransform* MakeRect(const std::string& name, Vector2 offset, Vector2 size,
                            GameObject* parent = nullptr) {
        GameObject* g = Make(name, &(parent ? parent : &canvas->gameObject())->transform());
        auto* r = g->AddComponent<RectTransform>();
        r->anchoredPosition = offset;
        r->sizeDelta = size;
        return r;
    }
    template <class W>
    W* MakeWidget(const std::string& name, Vector2 offset, Vector2 size,
                  GameObject* parent = nullptr) {
        GameObject* g = &MakeRect(name, offset, size, parent)->gameObject();
        if constexpr (!std::is_base_of_v<Graphic, W>) g->AddComponent<Image>();
        return g->AddComponent<W>();
    }

    /// Mouse click (press, next frame release) at a screen point; runs both frames.
    void ClickAt(Vector2 p) {
        script.Click(p);
        RunScript();
    }
};

/// Counts clicks; its operations are what listeners bind to.
class ClickCounter : public Component {
public:
    int clicks = 0;
    std::vector<std::string>* log = nullptr;
    void OnClick() {
        ++clicks;
        if (log) log->push_back(name() + ".OnClick");
    }
    void Other() { clicks += 100; }
    template <class V>
    void Reflect(V& v) {
        v.Op("OnClick", &ClickCounter::OnClick);
        v.Op("Other", &ClickCounter::Other);
    }
};

}  // namespace arena::test
