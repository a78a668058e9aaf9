/*
 * Stores only the local pose and derives world values on demand by recursing through parent_, so
 * nothing is cached and a moved ancestor shows at the next read. The world setters go the other
 * way, through the parent's inverse, and write the local fields. Sibling order lives in the
 * parent's children_ or, for a root, in its scene's roots; re-parenting is left to the World.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace arena {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local; normalizing keeps rounding errors from stretching
    // the quaternion.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it
    // is only an approximation.
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

void Transform::SetForward(const Vector3& direction) {
    if (glm::length(direction) > 1e-6f) SetRotation(math::LookRotation(direction));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then position; InverseTransformPoint undoes them in reverse.
    // Unrotated, with scale 2 and position (1, 0, 0), local (3, 0, 0) becomes (7, 0, 0).
    Vector3 p = localPosition + localRotation * (localScale * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 s = localScale;
    for (int i = 0; i < 3; ++i)
        if (std::abs(s[i]) < 1e-9f) s[i] = 1e-9f;  // a flattened axis maps back to its plane
    return (glm::inverse(localRotation) * (p - localPosition)) / s;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) localRotation = glm::normalize(localRotation * q);
    else SetRotation(glm::normalize(q * rotation()));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    Vector3 d = worldTarget - position();
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Going on would detach and append the transform again, losing its place among its siblings.
    if (parent == parent_) return;
    World::Current().SetParent(*this, parent, worldPositionStays);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < int(children_.size()) ? children_[i] : nullptr;
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ ? parent_->children_ : gameObject().scene()->roots;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->Siblings();
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (World* w = World::TryCurrent()) w->TemplateEdited(gameObject());  // the copy order
    auto& list = Siblings();
    // Taken out first, so index counts places among the others: in A, B, C, moving A to 2 gives B,
    // C, A. The clamp then brings SetAsLastSibling's index, one too high by now, back to the end.
    std::erase(list, this);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name != first) continue;
        if (slash == std::string_view::npos) return c;
        // A same-named child without the rest of the path does not end the search; the next one is
        // tried.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, which therefore counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace arena
