/*
 * Draws each weapon template into a small off-screen target and packs the results into one atlas.
 * WeaponTemplates scans the template files for picture names, Render looks each template up in the
 * current store, Framing fits an orthographic camera round its meshes, and CopyCell puts the
 * pixels in place. The cell index drives both the pixel position and the texture coordinates, so
 * the two have to use the same grid.
 */
#include "app/render/TemplateIcons.h"

#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/AssetRef.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Core.h"
#include "engine/render/MeshFilter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <filesystem>

namespace arena::app {
namespace {

/// The picture a template file's root names, or "".
std::string PictureOf(const std::filesystem::path& file) {
    const Json doc = ReadJsonFile(file);
    if (!doc.contains("components") || !doc["components"].is_array()) return "";
    for (const Json& c : doc["components"]) {
        auto fields = c.find("fields");
        // The first component with this field decides; a value that is not a string means no
        // picture.
        if (fields == c.end() || !fields->contains("WeaponImage")) continue;
        const Json& image = (*fields)["WeaponImage"];
        if (!image.is_string()) return "";
        try {
            return FieldTraits<AssetRef>::Parse(image.get<std::string>()).name;
        } catch (const FieldError&) {
            return "";  // the template's own load reports it
        }
    }
    return "";
}

/// The box around the meshes of `root`'s tree, in the space of `view`.
void Bounds(GameObject& root, const glm::mat4& view, Vector3& lo, Vector3& hi) {
    // Starts inside out, so the first vertex sets both corners.
    lo = Vector3(1e9f), hi = Vector3(-1e9f);
    for (GameObject* part : DrawList::Shown(root)) {
        auto* f = part->GetComponent<MeshFilter>();
        if (!f || !f->mesh) continue;
        Transform& t = f->transform();
        for (const Vector3& p : f->mesh->vertices) {
            const Vector3 v = Vector3(view * glm::vec4(t.TransformPoint(p), 1));
            lo = glm::min(lo, v), hi = glm::max(hi, v);
        }
    }
    // Still inside out means no vertex was found; a box two units wide stands in, so the
    // projection stays valid.
    if (lo.x > hi.x) lo = Vector3(-1), hi = Vector3(1);
}

/// Seen from three quarters above the weapon's right side, square and filling the picture.
View Framing(GameObject& root) {
    // The distance of 10 does not affect the picture's size, because the projection is
    // orthographic and fitted to the bounds afterwards.
    const Vector3 centre = root.transform().position();
    View v;
    v.eye = centre + glm::normalize(Vector3(1, 0.55f, 0.35f)) * 10.0f;
    v.view = glm::lookAt(v.eye, centre, Vector3(0, 1, 0));
    Vector3 lo, hi;
    Bounds(root, v.view, lo, hi);
    // The box need not be centred on the root, so the projection is centred on the box instead.
    // The 0.05 floor below keeps a tiny mesh from giving a projection of no width.
    const Vector2 middle((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    // A little margin round the longer side, so outlines and tips stay inside.
    const float half = std::max({hi.x - lo.x, hi.y - lo.y, 0.05f}) * 0.54f;
    // View space looks down negative z, so the largest z is nearest: a box from z -12 to -8 gets
    // near 7 and far 13, one unit spare at each end.
    v.projection = glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                              -hi.z - 1, -lo.z + 1);
    // The inverse view turns camera axes into world directions; w = 0 leaves the translation out.
    v.right = Vector3(glm::inverse(v.view) * glm::vec4(1, 0, 0, 0));
    v.up = Vector3(glm::inverse(v.view) * glm::vec4(0, 1, 0, 0));
    v.background = Color::Clear();
    v.lightColor = Vector3(1.25f);
    v.shadows = false;
    v.sprites = false;
    return v;
}

// `pixels` has to hold a full kSize square of RGBA. Cell 10 is column 2 of row 1, so it lands at x
// 256, y 128.
void CopyCell(IconAtlas& atlas, int index, const std::vector<std::uint8_t>& pixels) {
    const int x0 = (index % TemplateIcons::kColumns) * TemplateIcons::kSize;
    const int y0 = (index / TemplateIcons::kColumns) * TemplateIcons::kSize;
    const std::size_t row = std::size_t(TemplateIcons::kSize) * 4;
    for (int y = 0; y < TemplateIcons::kSize; ++y)
        std::copy_n(pixels.begin() + std::ptrdiff_t(std::size_t(y) * row), row,
                    atlas.rgba.begin() + std::ptrdiff_t((std::size_t(y0 + y) * std::size_t(atlas.width) +
                                                        std::size_t(x0)) * 4));
}

}  // namespace

std::map<std::string, std::string> TemplateIcons::WeaponTemplates() {
    std::map<std::string, std::string> out;
    const std::filesystem::path folder = AssetPaths::Root() / "prefabs";
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty map instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        // The first file found for a picture keeps it. The file's stem is the name Render later
        // asks the template store for.
        if (std::string picture = PictureOf(entry.path()); !picture.empty())
            out.emplace(picture, entry.path().stem().string());
    }
    return out;
}

IconAtlas TemplateIcons::Render(SceneRenderer& renderer) {
    const std::map<std::string, std::string> weapons = WeaponTemplates();
    IconAtlas atlas;
    const int count = int(weapons.size());
    // Rounds up, so 9 weapons take 2 rows. Without weapons the atlas still gets one transparent
    // row.
    const int rows = (count + kColumns - 1) / kColumns;
    atlas.width = kColumns * kSize;
    atlas.height = std::max(rows, 1) * kSize;
    atlas.rgba.assign(std::size_t(atlas.width) * std::size_t(atlas.height) * 4, 0);
    // The caller's framebuffer and viewport come back afterwards.
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    RenderTarget target(kSize, kSize);
    int index = 0;
    // The map is sorted by picture name, so the same set of weapons fills the cells in the same
    // order.
    for (const auto& [picture, name] : weapons) {
        GameObject& root = TemplateStore::Current().Get(name);
        target.Bind();
        renderer.RenderObject(root, Framing(root), kSize, kSize);
        CopyCell(atlas, index, target.ReadPixels());
        // Cell 10 starts at pixel 256 of 1024, so u0 is 0.25.
        const float u0 = float(index % kColumns * kSize) / float(atlas.width);
        const float v0 = float(index / kColumns * kSize) / float(atlas.height);
        atlas.cells[picture] = {u0, v0, u0 + float(kSize) / float(atlas.width),
                                v0 + float(kSize) / float(atlas.height)};
        ++index;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return atlas;
}

}  // namespace arena::app
