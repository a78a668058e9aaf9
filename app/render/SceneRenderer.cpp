/*
 * Draws a frame, or a single object, with OpenGL into whatever framebuffer is bound on entry.
 * Render gathers the world into the draw list and derives the View from the main camera and
 * lights, while RenderObject takes one tree and the caller's View; both end in RenderView. There
 * the shadow map is drawn first, since the surface pass reads it, then opaque surfaces, outlines,
 * blended surfaces and finally lines and particles. The passes share GL state, programs and the
 * mesh cache, so their order matters. Loading steps can build shaders and upload meshes ahead of
 * the first draw.
 */
#include "app/render/SceneRenderer.h"

#include "app/settings/AppSettings.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Light.h"
#include "engine/render/LightFlash.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <string>

namespace arena::app {
namespace {

/// Light from the sky on what faces up, and bounced off the sand onto what faces down: shade
/// that reads as a sunny beach, cool above and warm below.
constexpr Vector3 kSkyAmbient{0.4f, 0.44f, 0.56f};
constexpr Vector3 kGroundAmbient{0.3f, 0.27f, 0.24f};

/// Where the camera's gaze meets the ground, or a point ahead when it looks at the sky.
Vector3 Focus(const Vector3& eye, const Vector3& forward) {
    // Near level, the ground crossing runs off towards infinity, so a point 20 units ahead stands
    // in. Otherwise the gaze is followed down to y = 0: from (0, 18, -12) with forward about (0,
    // -0.83, 0.55), 18 / 0.83 is about 21.6 units, which lands near the origin.
    if (forward.y > -0.05f) return eye + forward * 20.0f;
    return eye + forward * (-eye.y / forward.y);
}

void ApplySun(View& v) {
    for (Light* light : RenderWorld::Get().lights().Live()) {
        if (light->lightType != LightType::Directional || !light->enabled()) continue;
        // forward is the way the light travels, so its negative points to the sun. The first
        // enabled directional light wins, and with none the View keeps its defaults.
        v.toLight = -light->transform().forward();
        v.lightColor = Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        v.shadows = light->shadows != LightShadows::None;
        return;
    }
}

/// The enabled point lights, the brightest first, at most View::kMaxPointLights. Flashes (an
/// explosion's light) only while the player's screen flash setting is on.
void ApplyPointLights(View& v) {
    const bool flashes = AppSettings::ScreenEffects();
    for (Light* light : RenderWorld::Get().lights().Live()) {
        if (light->lightType != LightType::Point || !light->enabled() || light->intensity <= 0)
            continue;
        if (!flashes && light->GetComponent<LightFlash>()) continue;
        const Vector3 colour = Vector3(light->color.r, light->color.g, light->color.b);
        v.pointLights.push_back({light->transform().position(), colour * light->intensity,
                                 std::max(light->range, 0.01f)});
    }
    // Intensity is already multiplied in: (1, 0.5, 0) at intensity 2 counts as 2 + 1 + 0 = 3. The
    // stable sort keeps equally bright lights in their gathered order when the list is cut.
    auto brightness = [](const PointLight& p) { return p.color.r + p.color.g + p.color.b; };
    std::stable_sort(
        v.pointLights.begin(), v.pointLights.end(),
        [&](const PointLight& a, const PointLight& b) { return brightness(a) > brightness(b); });
    if (v.pointLights.size() > std::size_t(View::kMaxPointLights))
        v.pointLights.resize(View::kMaxPointLights);
}

void SortBackToFront(Batch& b, const Vector3& eye) {
    // Squared distance sorts the same as distance and spares the root. The matrix's fourth column
    // is the instance's world position, pose included.
    auto distance = [&](const Instance& i) {
        Vector3 d = Vector3(i.model[3]) - eye;
        return glm::dot(d, d);
    };
    std::sort(b.instances.begin(), b.instances.end(),
              [&](const Instance& a, const Instance& c) { return distance(a) > distance(c); });
}

}  // namespace

SceneRenderer::SceneRenderer() {
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    // glVertexAttribPointer records the buffer bound here, so DrawSprites can refill it later
    // without setting the attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    auto attribute = [](GLuint i, int n, std::size_t offset) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(SpriteVertex, position));
    attribute(1, 2, offsetof(SpriteVertex, uv));
    attribute(2, 4, offsetof(SpriteVertex, color));
    glBindVertexArray(0);
}

// Width and height shape the projection only when there is no main camera; a camera brings its
// own.
View SceneRenderer::ViewOf(int width, int height) {
    View v;
    if (Camera* cam = Camera::main()) {
        Transform& t = cam->transform();
        v.view = cam->worldToCameraMatrix();
        v.projection = cam->projectionMatrix();
        v.eye = t.position();
        if (auto* shake = cam->gameObject().GetComponent<CameraShake>();
            shake && AppSettings::ScreenEffects()) {
            // Drawn from a shaken place; the camera itself (and the aim through it) stays put.
            Vector3 offset = t.TransformDirection(shake->Offset());
            // Moving the eye by offset equals moving the world by -offset before the view matrix
            // applies, hence on the right. The eye moves too, so sorting, shadow focus and shading
            // match the shaken view.
            v.view = v.view * glm::translate(glm::mat4(1), -offset);
            v.eye += offset;
        }
        v.right = t.right();
        v.up = t.up();
        v.background = cam->backgroundColor;
    } else {
        v.eye = {0, 18, -12};
        v.view = glm::lookAt(v.eye, Vector3(0), Vector3(0, 1, 0));
        v.projection =
            glm::perspective(glm::radians(60.0f), float(width) / float(height), 0.3f, 500.0f);
        v.right = {-1, 0, 0};
        v.up = glm::normalize(glm::cross(Vector3(0) - v.eye, v.right));
    }
    ApplySun(v);
    ApplyPointLights(v);
    return v;
}

SceneRenderer::Programs& SceneRenderer::programs() {
    if (!programs_) programs_ = std::make_unique<Programs>();
    return *programs_;
}

void SceneRenderer::AddLoadSteps(const nlohmann::json&, std::vector<SceneLoadStep>& steps) {
    // Left out once the programs exist. The steps capture this, so the renderer has to outlive
    // them.
    if (!programs_) steps.push_back({"shaders", [this](const auto&) { programs(); }});
    steps.push_back(
        {"meshes", [this](const std::vector<GameObject*>& roots) { UploadMeshes(roots); }});
}

void SceneRenderer::UploadMeshes(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        for (MeshFilter* f : root->GetComponentsInChildren<MeshFilter>(true))
            if (f->mesh) meshes_.Get(f->mesh);
}

void SceneRenderer::Render(int width, int height) {
    drawList_.Build();
    RenderView(ViewOf(width, height), width, height);
}

void SceneRenderer::RenderObject(GameObject& root, const View& v, int width, int height) {
    drawList_.BuildFrom(root);
    RenderView(v, width, height);
}

void SceneRenderer::RenderView(const View& v, int width, int height) {
    stats_ = {};
    GLint target = 0;
    // Remembered so that the surfaces go to the caller's framebuffer, whatever the shadow pass
    // binds.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    for (Batch& b : drawList_.transparent) SortBackToFront(b, v.eye);
    Vector3 forward = glm::normalize(glm::cross(v.right, v.up));
    glm::mat4 lightViewProj = ShadowMap::LightViewProj(Focus(v.eye, forward), v.toLight, 28.0f);
    if (v.shadows) ShadowPass(v, lightViewProj);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, width, height);
    glClearColor(v.background.r, v.background.g, v.background.b, v.background.a);
    // Clearing depth obeys the depth mask, which is why the passes that turn it off turn it back
    // on before they return.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SurfacePass(v, lightViewProj);
    if (v.sprites) SpritePass(v);
    // The draw list still holds this frame's meshes, so one the scene has dropped is freed after a
    // later build has let go of it.
    meshes_.Collect();
    stats_.instances = int(drawList_.instanceCount());
}

void SceneRenderer::ShadowPass(const View&, const glm::mat4& lightViewProj) {
    shadowMap_.BeginPass();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so surfaces do not shadow themselves
    // in speckles.
    glPolygonOffset(2.0f, 4.0f);
    // Both sides are drawn, so thin or open meshes cast a shadow whichever way they face.
    glDisable(GL_CULL_FACE);
    ShaderProgram& shadow = programs().shadow;
    shadow.Use();
    shadow.Set("uLightViewProj", lightViewProj);
    DrawBatches(drawList_.opaque, shadow, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::SurfacePass(const View& v, const glm::mat4& lightViewProj) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The sprite pass of an earlier frame leaves blending on.
    glDisable(GL_BLEND);
    ShaderProgram& lit = programs().lit;
    lit.Use();
    lit.Set("uViewProj", v.projection * v.view);
    lit.Set("uLightViewProj", lightViewProj);
    lit.Set("uLightDir", glm::normalize(v.toLight));
    lit.Set("uLightColor", v.lightColor);
    lit.Set("uSkyAmbient", kSkyAmbient);
    lit.Set("uGroundAmbient", kGroundAmbient);
    lit.Set("uCameraPos", v.eye);
    lit.Set("uTime", Time::RealTime());
    lit.Set("uShadows", v.shadows ? 1 : 0);
    lit.Set("uShadowMap", 0);
    SetPointLights(lit, v);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    DrawBatches(drawList_.opaque, lit, false);
    OutlinePass(lit);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by nearer opaque ones through the depth test, but write no
    // depth, so one does not cut out another behind it.
    glDepthMask(GL_FALSE);
    DrawBatches(drawList_.transparent, lit, false);
    glDepthMask(GL_TRUE);
}

// Inverted hulls: each figure part drawn again, pushed out along its normals and showing only
// its back faces, leaves a dark rim wherever the part meets the ground or the sky.
void SceneRenderer::OutlinePass(ShaderProgram& lit) {
    // The meshes wind their triangles clockwise, so the faces turned away from the eye are
    // the ones GL calls front: culling "back" keeps the far side of the hull.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // This overwrites the kind set for the last opaque batch; DrawBatches sets it again per batch,
    // so the blended surfaces drawn next are unaffected.
    lit.Set("uKind", kOutlineKind);
    lit.Set("uOutlineWidth", kOutlineWidth);
    for (Batch& b : drawList_.opaque)
        if (b.outlined) DrawBatch(b);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::SetPointLights(ShaderProgram& lit, const View& v) {
    // Array entries past this count keep their values from earlier frames, so the count has to be
    // set even when it is 0.
    lit.Set("uPointCount", int(v.pointLights.size()));
    for (std::size_t i = 0; i < v.pointLights.size(); ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        lit.Set(("uPointPos" + at).c_str(), v.pointLights[i].position);
        lit.Set(("uPointColor" + at).c_str(), v.pointLights[i].color);
        lit.Set(("uPointRange" + at).c_str(), v.pointLights[i].range);
    }
}

void SceneRenderer::DrawBatches(std::vector<Batch>& batches, ShaderProgram& program,
                                bool shadowPass) {
    for (Batch& b : batches) {
        if (shadowPass && (!b.castShadows || b.kind == ShadeKind::Water)) continue;
        // The shader receives the enum's position, Toon 0 to Water 6, so reordering ShadeKind
        // changes the number it gets for a kind.
        if (!shadowPass) program.Set("uKind", int(b.kind));
        DrawBatch(b);
    }
    glBindVertexArray(0);
}

void SceneRenderer::DrawBatch(Batch& b) {
    GpuMesh& gpu = meshes_.Get(b.mesh);
    // Batches that share a mesh share its one instance buffer, so the upload has to come right
    // before the draw; filling it for several batches first would leave just the last one's data.
    MeshCache::UploadInstances(gpu, b.instances);
    glBindVertexArray(gpu.vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(b.instances.size()));
    ++stats_.drawCalls;
}

void SceneRenderer::SpritePass(const View& v) {
    sprites_.Build(v.eye, v.right, v.up);
    // Six vertices, two triangles, make one particle: 12 vertices count as 2.
    stats_.particles = int(sprites_.particles.size() / 6);
    ShaderProgram& sprite = programs().sprite;
    sprite.Use();
    sprite.Set("uViewProj", v.projection * v.view);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawSprites(sprites_.lines, false);
    // Adding light gives the same sum in any order, so overlapping particles need no sorting.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    DrawSprites(sprites_.particles, true);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawSprites(const std::vector<SpriteVertex>& vertices, bool round) {
    if (vertices.empty()) return;
    programs().sprite.Set("uRound", round ? 1 : 0);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

}  // namespace arena::app
