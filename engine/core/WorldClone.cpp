// World: copying trees of objects (Instantiate and the loaders' staged copies), by plan.

#include "engine/core/ClonePlan.h"
#include "engine/core/World.h"

namespace arena {

// ---- the plan -----------------------------------------------------------------------------

void ClonePlan::Make(const GameObject& root, std::uint64_t editCount) {
    // PlanFor remakes a plan object in place, so the entries of the last tree must go before this
    // one is walked.
    nodes.clear();
    parts.clear();
    blocks.clear();
    others.clear();
    Add(root, -1);
    rootSerial = root.Id().serial;
    edits = editCount;
}

// Walks depth first, a node before its children, so a parent's index is always lower than its
// child's and MakeCopy can link each copy to a parent already made. A with children B and C, and D
// under B, gives A 0, B 1, D 2, C 3 with parents -1, 0, 1, 0.
void ClonePlan::Add(const GameObject& g, std::int32_t parent) {
    const auto self = std::int32_t(nodes.size());
    // Pushed before the loop adds parts, so that parts.size() is still the index of this object's
    // first part, its transform.
    nodes.push_back({&g, parent, std::uint32_t(parts.size()), std::uint32_t(g.componentCount())});
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        const Component& c = *g.GetComponentAt(i);
        parts.push_back({&c, &c.type()});
        AddFields(c, std::uint32_t(parts.size() - 1));
    }
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i) Add(t.GetChild(i)->gameObject(), self);
}

// Keeps addresses inside the live source, not values: a kept plan therefore copies what the fields
// hold at the time of each copy.
void ClonePlan::AddFields(const Component& c, std::uint32_t part) {
    // Field offsets count from the most derived object, which lies at the same distance from
    // the component in every object of the class: the plan counts from the component itself.
    const TypeInfo& type = c.type();
    const char* base = reinterpret_cast<const char*>(&c);
    const char* origin = static_cast<const char*>(type.self(const_cast<Component*>(&c)));
    // If the component lies 16 bytes into its object, shift is -16, and a field at offset 40 is
    // found 24 bytes past the component pointer.
    const std::ptrdiff_t shift = origin - base;
    const TypeInfo::CopyPlan& plan = type.copyPlan();
    for (const auto& [offset, bytes] : plan.blocks)
        blocks.push_back({origin + offset, part, std::uint32_t(bytes), shift + offset});
    for (const FieldInfo* f : plan.others)
        others.push_back({origin + f->offset, f->ops, part, shift + f->offset});
}

const ClonePlan& World::PlanFor(const GameObject& source) {
    if (source.residence_ != Residence::Template) {
        if (!oneOffPlan_) oneOffPlan_ = std::make_unique<ClonePlan>();
        oneOffPlan_->Make(source, templateEdits_);
        return *oneOffPlan_;
    }
    const ObjectId id = source.Id();
    // Grown before the reference below is taken, since a resize may move the elements.
    if (id.index >= plans_.size()) plans_.resize(id.index + 1);
    std::unique_ptr<ClonePlan>& plan = plans_[id.index];
    if (!plan) plan = std::make_unique<ClonePlan>();
    // The serial tells apart objects that used the same slot in turn. An edit to any template
    // outdates every kept plan, each remade when next asked for.
    if (plan->rootSerial != id.serial || plan->edits != templateEdits_)
        plan->Make(source, templateEdits_);
    return *plan;
}

// ---- copying ------------------------------------------------------------------------------

GameObject* World::MakeCopy(const GameObject& source, Transform* parent, Scene* scene,
                            Residence residence) {
    // The parent wins over the caller's arguments: a copy put under a template becomes template
    // too, even from Instantiate.
    if (parent) scene = parent->gameObject().scene_, residence = parent->gameObject().residence_;
    // The tree is listed in full before the copy is attached, so a copy placed under its own
    // source does not copy itself.
    const ClonePlan& plan = PlanFor(source);
    // One map serves every clone: nothing can clone while one is being made.
    CloneMap& map = cloneMap_;
    map.Clear();
    copyObjects_.resize(plan.nodes.size());
    copyParts_.resize(plan.parts.size());
    // The objects and components, in the order the source's tree lists them.
    for (std::size_t n = 0; n < plan.nodes.size(); ++n) {
        const ClonePlan::Node& node = plan.nodes[n];
        const GameObject& src = *node.source;
        GameObject* g = copyObjects_[n] = Spare();
        Transform* t = g->transform_;
        g->name = src.name;
        g->tag = src.tag;
        g->layer = src.layer;
        g->activeSelf_ = src.activeSelf_;
        g->residence_ = residence;
        g->scene_ = scene;
        table_.Add(*g);
        t->order_ = nextOrder_++;
        table_.Add(*t);
        objects_.push_back(g);
        map.Add(src, *g);
        map.Add(*src.transform_, *t);
        // The transform came with the object, but it takes its part slot so that the field loops
        // below fill it too.
        copyParts_[node.firstPart] = t;
        if (node.parent >= 0) {
            Transform* p = copyObjects_[std::size_t(node.parent)]->transform_;
            t->parent_ = p;
            p->children_.push_back(t);
        }
        g->components_.reserve(node.partCount);
        for (std::uint32_t i = node.firstPart + 1; i < node.firstPart + node.partCount; ++i) {
            const ClonePlan::Part& part = plan.parts[i];
            Component* c = copyParts_[i] = part.type->create();
            c->gameObject_ = g;
            c->type_ = part.type;
            c->typeIndex_ = part.type->index;
            c->order_ = nextOrder_++;
            // Set directly, so no enable hook runs while the tree is half built.
            c->enabled_ = part.source->enabled_;
            table_.Add(*c);
            g->components_.emplace_back(c);
            components_.push_back(c);
            File(*c);
            map.Add(*part.source, *c);
        }
    }
    // Then the field values, once every object a reference may be remapped to exists.
    for (const ClonePlan::Block& b : plan.blocks)
        CopyBytes(reinterpret_cast<char*>(copyParts_[b.part]) + b.at, b.from, b.bytes);
    for (const ClonePlan::Other& o : plan.others)
        o.ops->copy(reinterpret_cast<char*>(copyParts_[o.part]) + o.at, o.from, map);
    GameObject* root = copyObjects_[0];
    Attach(*root->transform_, parent, scene);
    // Attaching changed that template's shape, so plans listing the old tree must not be used
    // again.
    TemplateEdited(*root);  // copied into a template
    return root;
}

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}  // namespace

GameObject* World::CloneStaged(const GameObject& source, bool cloneName) {
    GameObject* g = MakeCopy(source, nullptr, &staging_, Residence::Staging);
    if (cloneName) g->name += kCloneSuffix;
    return g;
}

GameObject* World::Instantiate(const GameObject& source, Transform* parent) {
    GameObject* g = MakeCopy(source, parent, activeScene_, Residence::Scene);
    // Only the root is renamed, and a copy of a copy gains a second suffix.
    g->name += kCloneSuffix;
    // Comes last because hooks may instantiate in turn, and by now MakeCopy is done with the
    // shared map and lists.
    RefreshActive(*g);
    return g;
}

GameObject* World::Instantiate(const GameObject& source, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    GameObject* g = MakeCopy(source, parent, activeScene_, Residence::Scene);
    g->name += kCloneSuffix;
    // Placed before waking, so that creation hooks see the final pose.
    g->transform_->SetPositionAndRotation(position, rotation);
    RefreshActive(*g);
    return g;
}

}  // namespace arena
