#pragma once
// What a solid contact hands to OnCollisionEnter. Pointers are valid for the call only; keep a
// Ref to anything needed later.

#include "engine/core/Math.h"

#include <vector>

namespace arena {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a contact.
struct ContactPoint {
    /// World position of the contact, midway between the two surfaces.
    Vector3 point{0};
    /// Unit normal pointing from the other collider towards the receiving one.
    Vector3 normal{0};
    /// Distance between the surfaces: negative while they overlap.
    float separation = 0;
};

struct Collision {
    /// The other collider and what it belongs to.
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// The other collider's body, or null when it has none.
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the other body relative to the receiving one, units per second.
    Vector3 relativeVelocity{0};
    /// The contact points, deepest first; never empty.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(std::size_t(i)); }
};

}  // namespace arena
