#pragma once
// AdPanelView: the full-screen advertisement as the player sees it, built of the engine's
// widgets on the advertising service's own hidden object: a dark panel over every canvas that
// takes all pointer input, the placement's picture, a countdown, a "test" tag in test mode,
// and the skip button, live once the service allows skipping. It shows whenever the service
// shows an advertisement, so the game's scenes need nothing of their own for it.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace arena {

/// Draws AdService's panel and passes the player's skip on to it.
class AdPanelView : public Component {
public:
    /// Canvas order of the panel: above every scene canvas.
    static constexpr int kSortingOrder = 30000;

    void Awake() override;
    void Update() override;
    /// The skip button: closes the advertisement early when allowed.
    void Skip();

    template <class V>
    void Reflect(V& v) {
        v.Op("Skip", &AdPanelView::Skip);
    }

private:
    GameObject* Widget(const std::string& name, Transform& parent, Vector2 at, Vector2 size);
    Text* Label(const std::string& name, Transform& parent, Vector2 at, Vector2 size, int fontSize);

    Ref<GameObject> panel_;
    Ref<Text> countdown_, test_, skipLabel_;
    Ref<Button> skip_;
};

}  // namespace arena
