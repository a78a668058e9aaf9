#pragma once
// Screen: the size of the window in pixels. Pointer positions, cameras and canvases are all
// measured against it. The app sets it when the window opens or is resized; headless runs keep
// the default of 1280 x 720. Goes back to the default when a world is torn down.

#include "engine/core/Math.h"

namespace arena {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static Vector2 size() { return {float(width()), float(height())}; }
    /// Sizes below one pixel are taken as one pixel.
    static void SetSize(int width, int height);
};

}  // namespace arena
