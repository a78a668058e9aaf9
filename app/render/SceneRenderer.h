#pragma once
// SceneRenderer: the forward renderer. Each frame: gather the draw list, render the depth of
// the shadow-casting batches from the sun (the first directional light), draw the opaque
// batches toon-lit with that shadow map, then particles and lines, then the blended batches
// back to front. Draws into whatever framebuffer is bound; needs a current GL 3.3 context.
//
// The shader programs are compiled on first need, and a scene loaded in the background gets
// its shaders compiled and its meshes uploaded as steps of the load (AddLoadSteps), so that
// its first frame draws at once.

#include "app/render/DrawList.h"
#include "app/render/MeshCache.h"
#include "app/render/ShaderProgram.h"
#include "app/render/ShadowMap.h"
#include "app/render/SpriteBatch.h"
#include "engine/content/AsyncOperation.h"

#include <memory>

namespace arena::app {

/// What the last frame cost the GPU side.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int particles = 0;
};

/// A point light as the surface shader takes it.
struct PointLight {
    Vector3 position{0};
    /// Colour times intensity.
    Vector3 color{0};
    float range = 10;
};

/// Where the scene is seen from and lit from, for one frame.
struct View {
    /// Point lights the surfaces take, at most this many (the brightest).
    static constexpr int kMaxPointLights = 8;
    glm::mat4 view{1}, projection{1};
    Vector3 eye{0}, right{1, 0, 0}, up{0, 1, 0};
    Color background{0.19f, 0.3f, 0.47f, 1};
    Vector3 toLight = glm::normalize(Vector3(0.4f, 1, -0.3f));
    Vector3 lightColor{1};
    bool shadows = true;
    /// The world's particles and lines are drawn too.
    bool sprites = true;
    std::vector<PointLight> pointLights;
};

class SceneRenderer {
public:
    SceneRenderer();
    /// Draws the current world into a `width` x `height` viewport.
    void Render(int width, int height);
    /// Draws the meshes of `root`'s tree alone (a template too, active or not) as `v` sees
    /// them; a background with alpha 0 leaves the rest of the picture clear.
    void RenderObject(GameObject& root, const View& v, int width, int height);
    const RenderStats& stats() const { return stats_; }

    /// The main camera's view, or a top-down default when the scene has none.
    static View ViewOf(int width, int height);
    /// A background load's steps for the renderer (a ScenePreparer): the shaders, when not
    /// compiled yet, and the scene's meshes.
    void AddLoadSteps(const nlohmann::json& scene, std::vector<SceneLoadStep>& steps);

private:
    void RenderView(const View& v, int width, int height);
    void ShadowPass(const View& v, const glm::mat4& lightViewProj);
    void SurfacePass(const View& v, const glm::mat4& lightViewProj);
    static void SetPointLights(ShaderProgram& lit, const View& v);
    void DrawBatches(std::vector<Batch>& batches, ShaderProgram& program, bool shadowPass);
    /// One instanced draw call of `b` with the program in use.
    void DrawBatch(Batch& b);
    void OutlinePass(ShaderProgram& lit);
    /// The shader's outline mode (one past the last ShadeKind) and the rim's width, world units.
    static constexpr int kOutlineKind = 7;
    static constexpr float kOutlineWidth = 0.035f;
    void SpritePass(const View& v);
    void DrawSprites(const std::vector<SpriteVertex>& vertices, bool round);
    void UploadMeshes(const std::vector<GameObject*>& roots);

    struct Programs {
        ShaderProgram lit{"lit"}, shadow{"shadow"}, sprite{"sprite"};
    };
    /// The programs, compiled now if this is their first use.
    Programs& programs();

    std::unique_ptr<Programs> programs_;
    MeshCache meshes_;
    ShadowMap shadowMap_{1536};
    DrawList drawList_;
    SpriteBatch sprites_;
    GLuint spriteVao_ = 0, spriteVbo_ = 0;
    RenderStats stats_;
};

}  // namespace arena::app
