#pragma once
// RenderWorld: what there is to draw this frame. Renderers (mesh, skinned mesh and line),
// particle systems and lights add themselves when they are enabled on an active object and
// leave when disabled or destroyed, so the GL renderer walks these lists instead of the scene.
// Lists keep the order in which the components were enabled; entries are weak handles.
//
// One RenderWorld per world: it is a ClassWide value, dropped when the world is torn down.

#include "engine/core/ClassWide.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace arena {

class Renderer;
class ParticleSystem;
class Light;

class RenderWorld {
public:
    static RenderWorld& Get();

    template <class T>
    class List {
    public:
        void Add(T& c) { items_.push_back(Ref<T>(c)); }
        /// Compares handles by id only: resolving every entry on each removal made a frame
        /// that retires many shots grow with the square of the shots alive. The search starts
        /// from the newest entry: what leaves is most often short-lived (a shot, its trail), so
        /// it stands among the last added. A component is listed once, so this finds the same one.
        void Remove(T& c) {
            const ObjectId id = static_cast<Object&>(c).Id();
            auto it = std::find_if(items_.rbegin(), items_.rend(),
                                   [id](const Ref<T>& r) { return r.Id() == id; });
            if (it != items_.rend()) items_.erase(std::next(it).base());
        }
        /// The live entries, for this call only.
        std::vector<T*> Live() const {
            std::vector<T*> out;
            out.reserve(items_.size());
            for (const Ref<T>& r : items_)
                if (T* p = r.Get()) out.push_back(p);
            return out;
        }
        std::size_t size() const { return items_.size(); }

    private:
        std::vector<Ref<T>> items_;
    };

    List<Renderer>& renderers() { return renderers_; }
    List<ParticleSystem>& particleSystems() { return particles_; }
    List<Light>& lights() { return lights_; }

private:
    List<Renderer> renderers_;
    List<ParticleSystem> particles_;
    List<Light> lights_;
    static inline ClassWide<std::shared_ptr<RenderWorld>> instance_;
};

}  // namespace arena
