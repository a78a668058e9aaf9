/*
 * Asks fontconfig for Noto Sans CJK TC with language zh-tw and returns the file path and face
 * index of the best match. The match is used only after its language set has been tested; without
 * a usable match the lookup throws.
 */
#include "app/ui/CjkFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace arena::app {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

/// A matched face counts only if it really covers Traditional Chinese: fontconfig always
/// answers with *some* font, often a Latin one, when nothing fits.
bool CoversZhTw(FcPattern* match) {
    // The language set stays the property of the matched pattern, so it is not freed here.
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-tw")) !=
           FcLangDifferentLang;
}

}  // namespace

FontFace CjkFont::TraditionalChinese() {
    if (!FcInit()) throw std::runtime_error("fontconfig cannot start");
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK TC:lang=zh-tw")));
    // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || !CoversZhTw(match.get()) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(
            "no Traditional Chinese font is installed: install fonts-noto-cjk (scripts/setup)");
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path points into match; FontFace copies it before the pattern is destroyed on return.
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace arena::app
