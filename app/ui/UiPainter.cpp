/*
 * Turns the widget painter's draw list into GL draw calls. The constructor makes the GL objects
 * and uploads the glyph atlas and weapon pictures; each Paint then builds the list on the CPU,
 * rebuilds it if new characters made the atlas grow, and hands it to Submit. Texture names travel
 * through the list as ImTextureID, so each draw command says which of the textures it samples.
 */
#include "app/ui/UiPainter.h"

#include "app/render/SceneRenderer.h"
#include "app/settings/AppSettings.h"
#include "app/ui/WeaponTitles.h"
#include "engine/content/AssetPaths.h"
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cstddef>

namespace arena::app {
namespace {

// Describes one field of ImDrawVert. The offset counts from the start of the buffer bound to
// GL_ARRAY_BUFFER, so the vertex array and that buffer must be bound first.
void Attribute(GLuint i, int n, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, n, type, normalised, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

UiPainter::UiPainter() : atlas_(CjkFont::TraditionalChinese()) {
    glGenTextures(1, &texture_);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array is bound before the buffers because it records the index buffer binding;
    // Submit relies on that and binds only the vertex array to get its indices.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    Attribute(0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos));
    Attribute(1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv));
    // Normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
    UploadAtlas();
    UploadPictures();
    painter_.SetTitles(&WeaponTitle);
}

void UiPainter::UploadPictures() {
    // With no current world there is nothing to render from: pictures_ stays 0 and the widget
    // painter is given no pictures.
    if (!World::TryCurrent()) return;
    // The pictures depend on the template files only: drawn once per asset folder.
    static std::map<std::filesystem::path, IconAtlas> drawn;
    // The cache outlives any one painter but holds only pixels and cells, so each painter still
    // uploads a texture of its own.
    auto it = drawn.find(AssetPaths::Root());
    if (it == drawn.end()) {
        SceneRenderer renderer;
        it = drawn.emplace(AssetPaths::Root(), TemplateIcons::Render(renderer)).first;
    }
    pictureAtlas_ = it->second;
    glGenTextures(1, &pictures_);
    glBindTexture(GL_TEXTURE_2D, pictures_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pictureAtlas_.width, pictureAtlas_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pictureAtlas_.rgba.data());
    // The widget painter keeps a pointer to these cells, so pictureAtlas_ must not be moved or
    // replaced while it paints.
    painter_.SetPictures(&pictureAtlas_.cells,
                         reinterpret_cast<ImTextureID>(std::uintptr_t(pictures_)));
}

UiPainter::~UiPainter() {
    glDeleteTextures(1, &texture_);
    if (pictures_) glDeleteTextures(1, &pictures_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vao_);
}

void UiPainter::UploadAtlas() {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas_.atlas().GetTexDataAsRGBA32(&pixels, &w, &h);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The texture name stays the same when the atlas grows; only its contents are replaced.
    atlas_.atlas().SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t(texture_)));
}

void UiPainter::Paint(int width, int height, const std::string& overlay, const Extra& extra) {
    const CameraShake* shake = CameraShake::current.Get();
    painter_.SetHurtFlash(shake && AppSettings::ScreenEffects() ? shake->flash : 0);
    // Painting notes new characters; the atlas then grows and the list is painted again, so
    // a text shows in full on the very frame it first appears.
    auto paint = [&] {
        // This resets the list, so a second pass replaces the first instead of adding to it.
        // `extra` can therefore run twice in a frame and should only draw.
        painter_.Paint(width, height);
        if (!overlay.empty()) painter_.Overlay(overlay);
        if (extra) extra(painter_.list(), atlas_);
    };
    paint();
    if (atlas_.Update()) {
        // Upload before repainting: the new list's texture coordinates belong to the grown atlas.
        UploadAtlas();
        paint();
    }
    Submit(width, height);
}

// Leaves the depth test on and the scissor test off, but blending stays on and culling off for
// whatever draws next.
void UiPainter::Submit(int width, int height) {
    ImDrawList& list = painter_.list();
    drawCalls_ = 0;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    shader_.Use();
    shader_.Set("uScreen", glm::vec2(width, height));
    shader_.Set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.VtxBuffer.Size * int(sizeof(ImDrawVert))),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.IdxBuffer.Size * int(sizeof(ImDrawIdx))),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);  // a masked part of the widgets (RectMask2D) draws clipped
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
        const ImVec4& c = cmd.ClipRect;  // top-left origin; GL counts rows from the bottom
        // A clip from y 100 to 150 in a 720-pixel window becomes a scissor box starting at row
        // 570, 50 high.
        glScissor(GLint(c.x), GLint(float(height) - c.w), GLsizei(std::max(0.f, c.z - c.x)),
                  GLsizei(std::max(0.f, c.w - c.y)));
        GLenum type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        // The base vertex is needed because the list is built with ImDrawListFlags_AllowVtxOffset:
        // with 16-bit indices, a large list restarts its indices from a new VtxOffset.
        glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(cmd.ElemCount), type,
                                 reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                 GLint(cmd.VtxOffset));
        ++drawCalls_;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace arena::app
