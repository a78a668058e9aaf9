#include "app/ui/GlyphAtlas.h"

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
        if (f->units_per_EM > 0 && f->ascender > f->descender)
            ratio = float(f->ascender - f->descender) / float(f->units_per_EM);
        FT_Done_Face(f);
    }
    FT_Done_FreeType(library);
    return ratio;
}

}  // namespace

GlyphAtlas::GlyphAtlas(FontFace face, std::optional<FontFace> icons)
    : face_(std::move(face)), icons_(std::move(icons)), lineHeightPerEm_(LineHeightPerEm(face_)) {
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
    if (wanted_.size() == built_.size()) return false;
    Build();
    return true;
}

void GlyphAtlas::Build() {
    ranges_.clear();
    iconRanges_.clear();
    for (unsigned c : wanted_) {
        auto& list = IsIcon(c) && icons_ ? iconRanges_ : ranges_;
        list.insert(list.end(), {ImWchar(c), ImWchar(c)});
    }
    ranges_.push_back(0);
    iconRanges_.push_back(0);
    atlas_.Clear();
    ImFontConfig config;
    config.FontNo = face_.index;
    config.OversampleH = 1;
    font_ = atlas_.AddFontFromFileTTF(face_.file.c_str(), kBaseSize, &config, ranges_.data());
    if (!font_) throw std::runtime_error("cannot read the font " + face_.file);
    if (iconRanges_.size() > 1) AddIcons();
    if (!atlas_.Build()) throw std::runtime_error("cannot build the glyph atlas");
    built_ = wanted_;
}

void GlyphAtlas::AddIcons() {
    // The icon face sits on the text's baseline, one em high; the ideographs around it reach
    // a little lower, so the icon goes down by an eighth of an em to share their middle.
    ImFontConfig config;
    config.MergeMode = true;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    const float em = kBaseSize / lineHeightPerEm_;
    config.GlyphOffset.y = em * 0.125f;
    config.GlyphMinAdvanceX = em;
    if (!atlas_.AddFontFromFileTTF(icons_->file.c_str(), em, &config, iconRanges_.data()))
        throw std::runtime_error("cannot read the font " + icons_->file);
}

}  // namespace arena::app
