/*
 * Holds the window size in one class-wide value that both getters read and SetSize replaces as a
 * whole, each side at least 1.
 */
#include "engine/core/Screen.h"

#include "engine/core/ClassWide.h"

#include <algorithm>

namespace arena {
namespace {
struct Size {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};
ClassWide<Size> gSize{Size{}};
}  // namespace

int Screen::width() {
    return gSize.get().width;
}
int Screen::height() {
    return gSize.get().height;
}

void Screen::SetSize(int w, int h) {
    gSize = Size{std::max(w, 1), std::max(h, 1)};
}

}  // namespace arena
