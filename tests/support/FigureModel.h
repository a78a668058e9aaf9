#pragma once
// A figure model built in code for the health tests: a "Model" child with three parts (body,
// head, eyes), each a mesh renderer with a material of its own colour, and the looks a heart
// health wears (the blink and the dissolve).

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTestContext.h"

#include <memory>
#include <vector>

namespace arena::test {

inline std::shared_ptr<Material> MakeMaterial(const char* shader, Color color) {
    auto m = std::make_shared<Material>();
    m->shader = shader;
    m->SetMainColor(color);
    return m;
}

struct FigureModel {
    GameObject* root = nullptr;
    std::vector<MeshRenderer*> parts;
    std::shared_ptr<Material> blink = Keeping(MakeMaterial("Transparent", {1, 1, 1, 0.25f}));
    std::shared_ptr<Material> dissolve = Keeping(MakeMaterial("Dissolve", {1, 1, 1, 1}));

    /// A material that keeps each part's colour when the handler puts it on.
    static std::shared_ptr<Material> Keeping(std::shared_ptr<Material> m) {
        m->SetFloat("_TintByPart", 1);
        return m;
    }

    /// Builds the model under `figure` (staged or live, as `world` makes it).
    void Build(World& world, GameObject& figure, bool staged) {
        root = staged ? world.CreateStaged("Model", &figure.transform())
                      : world.CreateGameObject("Model", &figure.transform());
        const Color colours[] = {{1, 0.4f, 0.3f, 1}, {0.9f, 0.8f, 0.7f, 1}, {0.1f, 0.1f, 0.1f, 1}};
        for (const Color& c : colours) {
            GameObject* part = staged ? world.CreateStaged("Part", &root->transform())
                                      : world.CreateGameObject("Part", &root->transform());
            auto* r = part->AddComponent<MeshRenderer>();
            r->SetSharedMaterial(MakeMaterial("Toon", c));
            parts.push_back(r);
        }
    }
    /// The colour part `i` is drawn in now.
    Color ColourOf(std::size_t i) const { return parts[i]->ResolvedColor("_Color"); }
    std::string ShaderOf(std::size_t i) const { return parts[i]->sharedMaterial()->shader; }
};

}  // namespace arena::test
