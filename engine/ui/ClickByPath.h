#pragma once
// Clicking a widget by its object path, as scenario steps and tests do.

#include <string>

namespace arena {

class World;

/// Clicks the widget at `path` ("/Canvas/Pause/Resume") the way a pointer would: pressed and
/// released at the middle of its rectangle, through the same hit test, so a widget covered by
/// another, or not interactable, is not clicked. Returns false with the reason in `error`
/// (when given) if the object is missing, inactive, has nothing that handles a click, is not
/// interactable, lies off the screen or is covered at that point.
bool ClickByPath(World& world, const std::string& path, std::string* error = nullptr);

}  // namespace arena
