#pragma once
// CjkFont: where the game's faces live. The Traditional Chinese face of Noto Sans CJK ships as
// a collection whose first face is the Japanese one; asking fontconfig for language zh-tw gives
// the file and the face index of the Taiwanese glyph shapes. The icons come from the packaged
// Material Icons font, whose glyphs sit in the Private Use Area (U+E000 to U+F8FF).

#include <optional>
#include <stdexcept>
#include <string>

namespace arena::app {

struct FontFace {
    std::string file;
    /// Face index within a collection (.ttc); 0 for a single-face file.
    int index = 0;
};

class CjkFont {
public:
    /// Throws std::runtime_error naming the package to install when no CJK face is found.
    static FontFace TraditionalChinese();
    /// The Material Icons face, or nothing (with a warning) when it is not installed.
    static std::optional<FontFace> MaterialIcons();
};

}  // namespace arena::app
