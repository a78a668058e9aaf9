/*
 * Builds one ImGui atlas from the characters asked for so far and from the icon font, if that is
 * installed. Text passes through Require(), which adds missing characters to wanted_, and Update()
 * rebuilds everything once wanted_ has outgrown built_. A rebuild replaces the ImFont objects, so
 * font() and icons() must be read again after Update() returns true.
 */
#include "app/ui/GlyphAtlas.h"

#include "app/ui/MaterialIcons.h"
#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui/imgui_internal.h>

#include <stdexcept>
#include <vector>

namespace arena::app {
namespace {

/// Ascent minus descent over units per em, from the same horizontal header the atlas scales
/// its glyphs by; 1 when the face cannot be read (the atlas build then reports the file).
float LineHeightPerEm(const FontFace& face) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return 1;
    FT_Face f = nullptr;
    float ratio = 1;
    if (FT_New_Face(library, face.file.c_str(), face.index, &f) == 0) {
        // FreeType's descender is normally negative, so subtracting it adds the depth: 1160 and
        // -288 over 1000 units give 1.448.
        if (f->units_per_EM > 0 && f->ascender > f->descender)
            ratio = float(f->ascender - f->descender) / float(f->units_per_EM);
        FT_Done_Face(f);
    }
    FT_Done_FreeType(library);
    return ratio;
}

}  // namespace

GlyphAtlas::GlyphAtlas(FontFace face)
    : face_(std::move(face)),
      iconFace_(MaterialIcons::Face()),
      lineHeightPerEm_(LineHeightPerEm(face_)) {
    if (!iconFace_)
        Log::Warning(
            "the Material Icons font is not installed (fonts-material-design-icons-"
            "iconfont, scripts/setup): icons draw as plain discs");
    for (unsigned c : MaterialIcons::All()) {
        // ImGui reads ranges as inclusive first and last pairs ended by 0, so a single character
        // is the same value twice.
        iconRanges_.push_back(ImWchar(c));
        iconRanges_.push_back(ImWchar(c));
    }
    iconRanges_.push_back(0);
    for (unsigned c = 0x20; c < 0x7F; ++c) wanted_.insert(c);
    for (unsigned c : {0x3001u, 0x3002u, 0xFF0Cu, 0xFF01u, 0xFF1Fu, 0xFF1Au}) wanted_.insert(c);
    Build();
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Require(std::string_view utf8) {
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        unsigned c = 0;
        p += ImTextCharFromUtf8(&c, p, end);
        if (c >= 0x20 && c <= 0xFFFF && !built_.count(c)) wanted_.insert(c);
    }
}

bool GlyphAtlas::Update() {
    // Comparing sizes is enough because wanted_ only grows and built_ is a copy of an earlier
    // wanted_.
    if (wanted_.size() == built_.size()) return false;
    Build();
    return true;
}

void GlyphAtlas::Build() {
    ranges_.clear();
    for (unsigned c : wanted_) {
        ranges_.push_back(ImWchar(c));
        ranges_.push_back(ImWchar(c));
    }
    ranges_.push_back(0);
    atlas_.Clear();
    ImFontConfig config;
    config.FontNo = face_.index;
    config.OversampleH = 1;
    font_ = atlas_.AddFontFromFileTTF(face_.file.c_str(), kBaseSize, &config, ranges_.data());
    if (!font_) throw std::runtime_error("cannot read the font " + face_.file);
    icons_ = nullptr;
    if (iconFace_) {
        ImFontConfig iconConfig;
        iconConfig.OversampleH = 1;
        icons_ = atlas_.AddFontFromFileTTF(iconFace_->file.c_str(), kIconSize, &iconConfig,
                                           iconRanges_.data());
    }
    if (!atlas_.Build()) throw std::runtime_error("cannot read the font " + face_.file);
    // Set last, so a build that throws leaves the sets unequal and the next Update() tries again.
    built_ = wanted_;
}

}  // namespace arena::app
