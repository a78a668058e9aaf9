#pragma once
// WeaponTitles: the weapon name a title sprite stands for, read from the current catalogue (a
// catalogue entry's WeaponNameImage names the picture of its Name).

#include <string>
#include <string_view>

namespace arena::app {

/// The name of the catalogue weapon whose name picture is `sprite`, or empty.
std::string WeaponTitle(std::string_view sprite);

}  // namespace arena::app
