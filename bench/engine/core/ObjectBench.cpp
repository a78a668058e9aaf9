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

/// The raw twin: allocate and free the same objects, components and names with new/delete,
/// in the same batches.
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
    std::vector<RawObject*> objects;
    objects.reserve(std::size_t(state.range(0)) * 6);
    for (auto _ : state) {
        for (int n = 0; n < state.range(0); ++n)
            for (int i = 0; i < 6; ++i) {
                auto* o = new RawObject{i == 0 ? "Bullet(Clone)" : "Part" + std::to_string(i)};
                for (int c = 0; c < (i == 0 ? 3 : 1); ++c)
                    o->components.emplace_back(new RawComponent());
                objects.push_back(o);
            }
        benchmark::DoNotOptimize(objects.data());
        for (RawObject* o : objects) delete o;
        objects.clear();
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
