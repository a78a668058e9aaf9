#pragma once
// GlyphAtlas: the font atlas of the widget text, rasterised for the characters the game has
// actually shown. A full CJK range is tens of thousands of glyphs (seconds to build, tens of
// megabytes); instead the atlas grows: Require() notes characters it lacks and the next
// Update() rebuilds it with them, so each character costs one rebuild, once. The game's icons
// (MaterialIcons) sit in the same atlas as a font of their own, rasterised large, since they are
// drawn larger than text.

#include "app/ui/CjkFont.h"

#include <imgui/imgui.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace arena::app {

class GlyphAtlas {
public:
    /// Base size of the rasterised glyphs in pixels; drawn text is scaled from it.
    static constexpr float kBaseSize = 64;
    /// Size the icons are rasterised at, pixels to the em.
    static constexpr float kIconSize = 96;

    explicit GlyphAtlas(FontFace face);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Notes every character of `utf8`.
    void Require(std::string_view utf8);
    /// Rebuilds when characters were added; true when the pixels changed.
    bool Update();
    ImFont* font() const { return font_; }
    /// The icon font, or null when Material Icons is not installed.
    ImFont* icons() const { return icons_; }
    /// The size to draw at for glyphs `em` pixels to the em. A widget's font size is its em, as
    /// in every text system; the atlas's sizes are the ascent-to-descent height instead, which
    /// for the CJK faces is nearly one and a half em.
    float DrawSize(float em) const { return em * lineHeightPerEm_; }
    ImFontAtlas& atlas() { return atlas_; }
    bool Has(unsigned codepoint) const { return built_.count(codepoint) != 0; }

private:
    void Build();

    FontFace face_;
    std::optional<FontFace> iconFace_;
    ImFontAtlas atlas_;
    ImFont* font_ = nullptr;
    ImFont* icons_ = nullptr;
    std::set<unsigned> wanted_, built_;
    /// Ascent to descent over the em square, from the face's own metrics.
    float lineHeightPerEm_ = 1;
    /// The atlas keeps pointing at the range list it was built from, so it lives here.
    std::vector<ImWchar> ranges_, iconRanges_;
};

}  // namespace arena::app
