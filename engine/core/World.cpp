/*
 * Keeps a world's objects, component lists and scenes in step while objects are created, moved and
 * destroyed. Creation takes a GameObject with its Transform from the spares or makes one, gives
 * both their ids, then attaches them to a parent or to a scene's roots. Moves keep one order:
 * Detach, SetResidence, Attach, then RefreshActive where activation may change. Worlds also form a
 * chain through previous_, so that ending one can bring back the one before it.
 */
#include "engine/core/World.h"

#include "engine/core/ClassWide.h"
#include "engine/core/ClonePlan.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace arena {

World& World::Current() {
    // The assert is gone in builds with NDEBUG, so code that may run without a world should use
    // TryCurrent and test for null.
    assert(current_ && "no world is running");
    return *current_;
}

void WorldSystem::CheckMember(const Component& member, const char* list) {
    const bool live = ResolveObject(member.Id()) == &member && member.isActiveAndEnabled();
    if (live) return;
    // Logged before the assert, so builds without asserts still report it.
    Log::Error("{} still holds {} of {}, which is destroyed, disabled or inactive", list,
               member.type().name, member.gameObject().Path());
    assert(live && "a component left a system's list without telling it");
}

World::World()
    : routines_(std::make_unique<RoutineScheduler>(time_)),
      scene_(std::make_unique<Scene>()),
      activeScene_(scene_.get()),
      previous_(current_) {
    // previous_ has already taken the old current_ by now, which is what links the chain.
    MakeCurrent(this);
}

void World::MakeCurrent(World* world) {
    current_ = world;
    // Switched together with current_, so that ids are looked up in the table of the world that is
    // running.
    ObjectTable::current_ = world ? &world->table_ : nullptr;
}

// Unlinks this world. With A, B and C made in that order, destroying C makes B current; destroying
// B first points C's previous_ at A and leaves C current.
void World::LeaveChain(World* newest) {
    if (newest == this) {
        MakeCurrent(previous_);
        return;
    }
    // Destroyed before a newer world: the newer one stays current and skips this one later.
    for (World* w = newest; w; w = w->previous_)
        if (w->previous_ == this) w->previous_ = previous_;
    MakeCurrent(newest);
}

World::~World() {
    // The hooks that run now belong to this world, even when a newer one is alive.
    World* const newest = current_;
    MakeCurrent(this);
    routines_->StopAll();
    // Live objects go through their disable and destroy hooks, as on any destruction.
    for (Scene* s : {activeScene_, &persistent_}) {
        // A copy, because destroying a tree can change the scene's roots during the loop.
        auto roots = s->roots;
        for (Transform* t : roots)
            if (!t->gameObject().destroyed_) DestroyTree(t->gameObject());
    }
    // Objects outside the two scenes above, such as templates and staged ones, run no hooks here
    // and are only handed over for deletion.
    for (GameObject* g : objects_)
        if (g && !g->destroyed_) graveyard_.emplace_back(g);
    // The lists of raw pointers are emptied before the graveyards delete what they point to.
    objects_.clear();
    components_.clear();
    for (auto& list : phases_) list.clear();
    byType_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    spares_.clear();
    // Stops routines that the hooks above may have started since the first call.
    routines_->StopAll();
    systems_.clear();
    systemsBySlot_.clear();
    ClassWideBase::ResetAll();
    // Last, so that World::Current() means this world during the whole teardown.
    LeaveChain(newest);
}

// ---- creation -----------------------------------------------------------------------------

GameObject* World::NewObject(const std::string& name, Transform* parent, Residence residence) {
    GameObject* g = Spare();
    Transform* t = g->transform_;
    g->name = name;
    table_.Add(*g);
    t->order_ = nextOrder_++;
    table_.Add(*t);
    objects_.push_back(g);
    Scene* scene = residence == Residence::Scene      ? activeScene_
                   : residence == Residence::Template ? &templates_
                                                      : &staging_;
    // A parent overrides the requested residence: a child belongs to the same scene and residence
    // as its parent.
    if (parent) scene = parent->gameObject().scene_, residence = parent->gameObject().residence_;
    g->residence_ = residence;
    Attach(*t, parent, scene);
    TemplateEdited(*g);  // made inside a template
    return g;
}

GameObject* World::Spare() {
    if (!spares_.empty()) {
        GameObject* g = spares_.back().release();
        spares_.pop_back();
        return g;
    }
    auto* g = new GameObject();
    auto* t = new Transform();
    g->transform_ = t;
    // The transform is component 0, which Renew relies on when it cuts the list to one entry.
    g->components_.emplace_back(t);
    t->gameObject_ = g;
    t->type_ = &TypeOf<Transform>();
    t->typeIndex_ = t->type_->index;
    return g;
}

void World::Renew(GameObject& g) {
    // Every field back to what a new object and transform have, keeping the room of their lists
    // and name: a spare must look exactly as if it had never been anything else.
    Transform& t = *g.transform_;
    g.components_.resize(1);  // the transform stays; any other component goes
    g.name.clear();
    g.tag = GameObject::kUntagged;
    g.layer = 0;
    g.scene_ = nullptr;
    g.residence_ = Residence::Staging;
    g.activeSelf_ = true;
    g.activeInHierarchy_ = false;
    g.destroyed_ = false;
    t.localPosition = Vector3(0);
    t.localRotation = math::Identity();
    t.localScale = Vector3(1);
    t.parent_ = nullptr;
    t.children_.clear();
    t.routines_.clear();
    t.order_ = 0;
    t.enabled_ = true;
    t.awoken_ = t.enableCalled_ = t.started_ = t.startQueued_ = false;
    t.destroyed_ = t.destroyQueued_ = false;
}

void World::Retire(std::unique_ptr<GameObject> g) {
    // The argument owns the object, so returning here deletes it.
    if (spares_.size() >= kSpares) return;  // deleted: enough are kept already
    Renew(*g);
    spares_.push_back(std::move(g));
}

GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    GameObject* g = NewObject(name, parent, Residence::Scene);
    // Runs after NewObject has attached the object, so activation sees its final parent and scene.
    RefreshActive(*g);
    return g;
}

GameObject* World::CreateStaged(const std::string& name, Transform* parent) {
    // Leaves out the RefreshActive that CreateGameObject ends with; Awaken does it later.
    return NewObject(name, parent, Residence::Staging);
}

// Order matters: File reads the type and index set here, and Activate comes last, when the
// component has its id and is in the lists.
Component* World::AddComponent(GameObject& object, const TypeInfo& type) {
    if (&type == &TypeOf<Transform>()) {
        Log::Error("{}: an object has exactly one Transform", object.Path());
        return object.transform_;
    }
    TemplateEdited(object);
    Component* c = type.create();
    c->gameObject_ = &object;
    c->type_ = &type;
    c->typeIndex_ = type.index;
    c->order_ = nextOrder_++;
    table_.Add(*c);
    object.components_.emplace_back(c);
    components_.push_back(c);
    File(*c);
    if (object.activeInHierarchy_) Activate(*c);
    return c;
}

void World::File(Component& c) {
    // Only the hooks the class has (most have none or one), bit by bit.
    for (unsigned hooks = c.type_->hooks; hooks; hooks &= hooks - 1)
        phases_[std::size_t(std::countr_zero(hooks))].push_back(&c);
    // Type indices are given out across the process, so this world may meet index 7 with only five
    // lists and grow to eight.
    if (c.typeIndex_ >= byType_.size()) byType_.resize(c.typeIndex_ + 1);
    byType_[c.typeIndex_].push_back(&c);
}

void World::SetResidence(GameObject& root, Residence r, Scene* scene) {
    root.residence_ = r;
    root.scene_ = scene;
    for (Transform* c : root.transform_->children_) SetResidence(c->gameObject(), r, scene);
}

void World::MakeTemplate(GameObject& root) {
    ++templateEdits_;
    // Detach comes before SetResidence because a root is looked up in the roots of its current
    // scene; with scene_ already changed, the wrong list would be searched.
    Detach(*root.transform_);
    SetResidence(root, Residence::Template, &templates_);
    Attach(*root.transform_, nullptr, &templates_);
}

void World::Awaken(GameObject& root, Transform* parent) {
    TemplateEdited(root);  // a template woken is one no more
    Detach(*root.transform_);
    // Without a parent the object becomes a root of the active scene; with one it takes the
    // parent's scene and residence, which may again be a template's.
    Scene* scene = parent ? parent->gameObject().scene_ : activeScene_;
    Residence r = parent ? parent->gameObject().residence_ : Residence::Scene;
    SetResidence(root, r, scene);
    Attach(*root.transform_, parent, scene);
    RefreshActive(root);
}

// ---- hierarchy ----------------------------------------------------------------------------

namespace {

/// Where `t` is in a list of roots or children (end when it is not there). The list is in
/// creation order (`order`) unless something was moved in it: looked for there first, by
/// halving (a scene of thousands of shots, a burst of them leaving), then from both ends.
template <class Order>
std::vector<Transform*>::iterator FindSibling(std::vector<Transform*>& list, const Transform* t,
                                             Order order) {
    // Finds the first entry whose order is not below t's. With orders 3, 5, 9, 12 and t at 9, mid
    // is 2, then 1, and lo ends at 2.
    std::size_t lo = 0, hi = list.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (order(list[mid]) < order(t)) lo = mid + 1;
        else hi = mid;
    }
    // Checked by pointer, since in a reordered list the halving can end anywhere; the scan below
    // then decides.
    if (lo < list.size() && list[lo] == t) return list.begin() + std::ptrdiff_t(lo);
    for (auto front = list.begin(), back = list.end(); front < back; ++front) {
        if (*front == t) return front;
        if (*--back == t) return back;
    }
    return list.end();
}

}  // namespace

void World::Detach(Transform& t) {
    auto& list = t.Siblings();
    auto at = FindSibling(list, &t, [](const Transform* x) { return x->order_; });
    if (at != list.end()) list.erase(at);
    t.parent_ = nullptr;
}

// Sets the scene of t alone; callers moving a subtree use SetResidence for its descendants. The
// new entry goes to the end of the list.
void World::Attach(Transform& t, Transform* parent, Scene* scene) {
    t.parent_ = parent;
    t.gameObject_->scene_ = scene;
    (parent ? parent->children_ : scene->roots).push_back(&t);
}

void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    // Linking these would close a loop, and the walks up through parent_ would never end.
    if (parent && (parent == &child || parent->IsChildOf(child))) {
        Log::Error("{}: cannot become a child of its own descendant", child.gameObject().Path());
        return;
    }
    // World values are read while the old parent is still linked; after Detach they would be taken
    // without it.
    Vector3 p = child.position();
    Quaternion r = child.rotation();
    Vector3 s = child.lossyScale();
    GameObject& g = child.gameObject();
    Scene* scene = parent ? parent->gameObject().scene_ : g.scene_;
    Residence res = parent ? parent->gameObject().residence_ : g.residence_;
    TemplateEdited(g);  // leaves a template
    Detach(child);
    SetResidence(g, res, scene);
    Attach(child, parent, scene);
    TemplateEdited(g);  // joins one
    if (worldPositionStays) {
        // Runs after Attach, so the saved world pose is converted through the new parent.
        child.SetPositionAndRotation(p, r);
        Vector3 ps = parent ? parent->lossyScale() : Vector3(1);
        child.localScale = s / glm::max(ps, Vector3(1e-9f));
    }
    RefreshActive(g);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, even when the call names a child, because only roots are listed in a
    // scene.
    GameObject& root = object.transform_->root()->gameObject();
    if (root.residence_ != Residence::Scene || root.scene_ == &persistent_) return;
    Detach(*root.transform_);
    SetResidence(root, Residence::Scene, &persistent_);
    Attach(*root.transform_, nullptr, &persistent_);
}

GameObject* World::FindByPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // The active scene is searched before the persistent one. For "/A/B", roots named A are tried
    // in turn until one has a B below it.
    for (const Scene* s : {static_cast<const Scene*>(activeScene_), &persistent_}) {
        for (Transform* t : s->roots) {
            if (t->gameObject().name != first) continue;
            if (slash == std::string_view::npos) return &t->gameObject();
            if (Transform* found = t->Find(path.substr(slash + 1))) return &found->gameObject();
        }
    }
    return nullptr;
}

void World::ReplaceActiveScene(const std::string& name) {
    // Persistent objects are untouched, and the Scene itself is kept and renamed, so activeScene_
    // stays valid.
    auto roots = activeScene_->roots;
    for (Transform* t : roots)
        if (!t->gameObject().destroyed_) DestroyTree(t->gameObject());
    activeScene_->roots.clear();
    activeScene_->name = name;
}

}  // namespace arena
