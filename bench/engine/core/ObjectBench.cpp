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

void BM_InstantiateDestroyShot(benchmark::State& state) {
    World world;
    GameObject* tpl = MakeShot(world);
    for (auto _ : state) {
        GameObject* g = world.Instantiate(*tpl, Vector3(1, 0, 1), math::Identity());
        world.DestroyImmediate(g);
        world.Frame(0);  // frees the destroyed objects, as the end of a frame does
    }
}
BENCHMARK(BM_InstantiateDestroyShot);

/// The raw twin: allocate and free the same objects, components and names with new/delete.
void BM_RawNewDeleteShot(benchmark::State& state) {
    struct RawComponent {
        virtual ~RawComponent() = default;
        float damage = 1, speed = 10, lifetime = 2;
        Vector3 direction{0, 0, 1};
        void* owner = nullptr;
        std::vector<void*> hits;
    };
    struct RawTransform {
        Vector3 p{0};
        Quaternion q = math::Identity();
        Vector3 s{1};
        std::vector<RawTransform*> children;
    };
    struct RawObject {
        std::string name;
        RawTransform* transform = new RawTransform();
        std::vector<std::unique_ptr<RawComponent>> components;
        ~RawObject() { delete transform; }
    };
    for (auto _ : state) {
        std::vector<RawObject*> objects;
        for (int i = 0; i < 6; ++i) {
            auto* o = new RawObject{i == 0 ? "Bullet(Clone)" : "Part" + std::to_string(i)};
            for (int c = 0; c < (i == 0 ? 3 : 1); ++c) o->components.emplace_back(new RawComponent());
            objects.push_back(o);
        }
        benchmark::DoNotOptimize(objects.data());
        for (RawObject* o : objects) delete o;
    }
}
BENCHMARK(BM_RawNewDeleteShot);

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
        if (state.range(0) + i % 7 == 3) all.push_back(std::make_unique<Other>());
        else all.push_back(std::make_unique<Hooks>());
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
