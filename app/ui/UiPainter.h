#pragma once
// UiPainter: draws the widget draw list over the scene with GL. Owns the glyph atlas and its
// texture (re-uploaded when the atlas grows), the weapon pictures drawn from their templates
// (TemplateIcons) and the widget painter. Needs a current GL 3.3 context.

#include "app/render/ShaderProgram.h"
#include "app/render/TemplateIcons.h"
#include "app/ui/GlyphAtlas.h"
#include "app/ui/WidgetPainter.h"

#include <functional>
#include <memory>
#include <string>

namespace arena::app {

class UiPainter {
public:
    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// What a caller draws over the widgets (the replay viewer's bar).
    using Extra = std::function<void(ImDrawList&, GlyphAtlas&)>;
    /// Paints every canvas (and `overlay`, if any, at the top left, and `extra` over all)
    /// into the bound framebuffer.
    void Paint(int width, int height, const std::string& overlay = "", const Extra& extra = {});
    int drawCalls() const { return drawCalls_; }

private:
    void UploadAtlas();
    /// Draws the weapon pictures from their templates (once per asset folder) and uploads them.
    void UploadPictures();
    void Submit(int width, int height);

    GlyphAtlas atlas_;
    WidgetPainter painter_{atlas_};
    ShaderProgram shader_{"ui"};
    GLuint texture_ = 0, pictures_ = 0, vao_ = 0, vertices_ = 0, indices_ = 0;
    IconAtlas pictureAtlas_;
    int drawCalls_ = 0;
};

}  // namespace arena::app
