#pragma once
// Bullet used directly, as the raw twins of the frame benchmarks use it: the layer filter of the
// broadphase, and the trigger bookkeeping of a step.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

namespace arena::bench::raw {

struct LayerFilter final : btOverlapFilterCallback {
    std::array<std::uint32_t, 32> matrix{};
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
        if (oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject() &&
            !(oa->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
            !(ob->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return false;
        return (matrix[oa->getUserIndex()] >> ob->getUserIndex()) & 1u;
    }
};

/// The trigger bookkeeping of a step: the pairs touching now (sorted, in `overlaps`, replacing
/// the last step's) and how many began or ended, as a trigger tracker works them out.
/// `clearManifolds` drops the contact points afterwards, as a world that keeps none between
/// steps does.
inline std::size_t TriggerChanges(btCollisionDispatcher& dispatcher,
                                  std::vector<std::uint64_t>& overlaps, bool clearManifolds) {
    std::vector<std::uint64_t> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        bool inside = false;
        for (int k = 0; k < m->getNumContacts(); ++k)
            inside |= m->getContactPoint(k).getDistance() <= 0;
        if (inside) {
            auto a = std::uint64_t(m->getBody0()->getBroadphaseHandle()->m_uniqueId);
            auto b = std::uint64_t(m->getBody1()->getBroadphaseHandle()->m_uniqueId);
            now.push_back(std::min(a, b) << 32 | std::max(a, b));
        }
        if (clearManifolds) m->clearManifold();
    }
    std::sort(now.begin(), now.end());
    std::vector<std::uint64_t> changed;
    std::set_symmetric_difference(now.begin(), now.end(), overlaps.begin(), overlaps.end(),
                                  std::back_inserter(changed));
    overlaps.swap(now);
    return changed.size();
}

}  // namespace arena::bench::raw
