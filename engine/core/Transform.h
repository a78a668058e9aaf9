#pragma once
// Transform: position, rotation and scale relative to the parent, and the ordered children.
// Every GameObject has exactly one, as its first component.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace arena {

enum class Space { World, Self };

class Transform final : public Component {
public:
    /// Position relative to the parent, in world units.
    Vector3 localPosition{0};
    Quaternion localRotation = math::Identity();
    Vector3 localScale{1};

    template <class V>
    void Reflect(V& v) {
        v.Field("localPosition", localPosition);
        v.Field("localRotation", localRotation);
        v.Field("localScale", localScale);
    }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation = math::Euler(e); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }
    /// Turns the object so that its +Z looks along `direction` (ignored when zero).
    void SetForward(const Vector3& direction);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& up = math::kUp);

    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    /// Refused when `parent` lies inside this transform's own subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return int(children_.size()); }
    /// The i-th child, or null when out of range.
    Transform* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by name or by a path of names ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;
    friend class GameObject;
    std::vector<Transform*>& Siblings();

    // A new field needs its line in World::Renew too, which makes spares new again.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace arena
