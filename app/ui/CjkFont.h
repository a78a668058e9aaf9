#pragma once
// CjkFont: where the Traditional Chinese face of Noto Sans CJK lives. The font ships as a
// collection whose first face is the Japanese one; asking fontconfig for language zh-tw gives
// the file and the face index of the Taiwanese glyph shapes.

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
};

}  // namespace arena::app
