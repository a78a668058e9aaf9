// The cost of the object model against the raw work it wraps.

#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

namespace arena {
namespace {

/// A component with a few fields of the kinds a projectile carries.
class Payload : public Component {
public:
    float damage = 1, speed = 10, lifetime = 2;
    Vector3 direction{0, 0, 1};
    Ref<GameObject> owner;
    std::vector<Ref<GameObject>> hits;
    template <class V>
    void Reflect(V& v) {
        v.Field("damage", damage);
        v.Field("speed", speed);
        v.Field("lifetime", lifetime);
        v.Field("direction", direction);
        v.Field("owner", owner);
        v.Field("hits", hits);
    }
};

/// A 6-object template with 8 components besides the transforms: the shape of one shot.
GameObject* MakeShot(World& w) {
    GameObject* root = w.CreateStaged("Bullet");
    for (int i = 0; i < 3; ++i) root->AddComponent<Payload>();
    Transform* parent = &root->transform();
    for (int i = 0; i < 5; ++i) {
        GameObject* child = w.CreateStaged("Part" + std::to_string(i), parent);
        child->AddComponent<Payload>()->owner = root;
        parent = i % 2 ? parent : &child->transform();
    }
    w.MakeTemplate(*root);
    return root;
}

/// Shots made and destroyed in batches of `range(0)` a frame beside `range(1)` shots that stay
/// alive, so the cost of the batch and of a busy world both show.
void BM_InstantiateDestroyShot(benchmark::State& state) {
    World world;
    GameObject* tpl = MakeShot(world);
    for (int i = 0; i < state.range(1); ++i) world.Instantiate(*tpl, Vector3(0), math::Identity());
    std::vector<GameObject*> batch(std::size_t(state.range(0)));
    for (auto _ : state) {
        for (auto& g : batch) g = world.Instantiate(*tpl, Vector3(1, 0, 1), math::Identity());
        for (auto* g : batch) world.DestroyImmediate(g);
        world.Frame(0);  // frees the destroyed objects, as the end of a frame does
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InstantiateDestroyShot)->ArgsProduct({{1, 100, 1000}, {0, 3000}});

/// The raw twin: the same tree cloned from a template and freed with plain new/delete, as one
/// would write it without an object model. Each object carries its pose inline and owns its
/// components and children; a clone copies names, poses and component fields, points each
/// `owner` at the copy's root and links the children. Nothing is registered, woken or pooled:
/// that is the engine's part of the cost.
void BM_RawNewDeleteShot(benchmark::State& state) {
    struct RawObject;
    struct RawComponent {
        virtual ~RawComponent() = default;
        float damage = 1, speed = 10, lifetime = 2;
        Vector3 direction{0, 0, 1};
        RawObject* owner = nullptr;
        std::vector<RawObject*> hits;
    };
    struct RawObject {
        std::string name;
        Vector3 position{0};
        Quaternion rotation = math::Identity();
        Vector3 scale{1};
        RawObject* parent = nullptr;
        std::vector<std::unique_ptr<RawObject>> children;
        std::vector<std::unique_ptr<RawComponent>> components;

        /// A deep copy under `into` (null for the root); `root` is the copy's root.
        static RawObject* Clone(const RawObject& src, RawObject* into, RawObject* root) {
            auto* o = new RawObject{src.name, src.position, src.rotation, src.scale, into, {}, {}};
            if (!root) root = o;
            o->components.reserve(src.components.size());
            for (const auto& c : src.components) {
                o->components.emplace_back(new RawComponent(*c));
                if (c->owner) o->components.back()->owner = root;  // the template's root: ours
            }
            o->children.reserve(src.children.size());
            for (const auto& child : src.children) o->children.emplace_back(Clone(*child, o, root));
            return o;
        }
    };
    // The template: the shape of MakeShot's.
    RawObject tpl{"Bullet"};
    for (int i = 0; i < 3; ++i) tpl.components.emplace_back(new RawComponent());
    RawObject* parent = &tpl;
    for (int i = 0; i < 5; ++i) {
        auto* child = new RawObject{"Part" + std::to_string(i)};
        child->parent = parent;
        child->components.emplace_back(new RawComponent())->owner = &tpl;
        parent->children.emplace_back(child);
        parent = i % 2 ? parent : child;
    }
    std::vector<RawObject*> batch(std::size_t(state.range(0)));
    for (auto _ : state) {
        for (auto& o : batch) {
            o = RawObject::Clone(tpl, nullptr, nullptr);
            o->name += "(Clone)";
            o->position = Vector3(1, 0, 1);
        }
        benchmark::DoNotOptimize(batch.data());
        for (RawObject* o : batch) delete o;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RawNewDeleteShot)->Arg(1)->Arg(100)->Arg(1000);

class Empty : public Component {
public:
    void Update() override {}
    void LateUpdate() override {}
};

void BM_FrameOf10000EmptyComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        GameObject* g = world.CreateGameObject("G");
        for (int c = 0; c < 10; ++c) g->AddComponent<Empty>();
    }
    world.Frame(1.0 / 300.0);
    for (auto _ : state) world.Frame(1.0 / 300.0);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000EmptyComponents);

/// The raw twin: two virtual calls on each of 10,000 heap objects.
void BM_RawVirtualCalls10000(benchmark::State& state) {
    struct Hooks {
        virtual ~Hooks() = default;
        virtual void Update() {}
        virtual void LateUpdate() {}
    };
    struct Other : Hooks {
        void Update() override { benchmark::ClobberMemory(); }
    };
    std::vector<std::unique_ptr<Hooks>> all;
    for (int i = 0; i < 10000; ++i) {
        // Two dynamic types chosen at run time, so the compiler cannot see through the calls.
        if (state.range(0) + i % 7 == 3)
            all.push_back(std::make_unique<Other>());
        else
            all.push_back(std::make_unique<Hooks>());
        benchmark::DoNotOptimize(all.back().get());
    }
    for (auto _ : state) {
        for (auto& h : all) h->Update();
        for (auto& h : all) h->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RawVirtualCalls10000)->Arg(0);

}  // namespace
}  // namespace arena
