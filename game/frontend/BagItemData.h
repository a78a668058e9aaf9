#pragma once
// BagItemData: one item of the bag, a plain value owned by the bag screen.

#include "engine/content/AssetRef.h"

#include <cstdint>
#include <string>

namespace arena::game {

/// A bag item: its picture, count, kind, equipped flag and description.
struct BagItemData {
    AssetRef m_Icon;
    /// Count shown on the item, 1 and up.
    std::int32_t m_Count = 1;
    /// Kind: index into the bag's picture and text lists; the sort key.
    std::int32_t m_ItemTag = 0;
    bool m_Equip = false;
    std::string m_Text;
};

}  // namespace arena::game
