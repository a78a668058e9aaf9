#include "app/ui/CjkFont.h"

#include "engine/core/Log.h"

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
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-tw")) !=
           FcLangDifferentLang;
}

Pattern Match(const char* query) {
    if (!FcInit()) throw std::runtime_error("fontconfig cannot start");
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

bool IsFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    return FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
           family == reinterpret_cast<const char*>(name);
}

}  // namespace

std::optional<FontFace> CjkFont::MaterialIcons() {
    Pattern match = Match("Material Icons");
    FcChar8* file = nullptr;
    if (!match || !IsFamily(match.get(), "Material Icons") ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        Log::Warning("no Material Icons font: install fonts-material-design-icons-iconfont (scripts/setup)");
        return std::nullopt;
    }
    return FontFace{reinterpret_cast<const char*>(file), 0};
}

FontFace CjkFont::TraditionalChinese() {
    Pattern match = Match("Noto Sans CJK TC:lang=zh-tw");
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || !CoversZhTw(match.get()) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error(
            "no Traditional Chinese font is installed: install fonts-noto-cjk (scripts/setup)");
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace arena::app
