/*
 * Ties render component classes to the names the registry knows them by, one call per type.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/render/CameraShake.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/Light.h"
#include "engine/render/LightFlash.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace arena {

void RegisterRenderTypes(TypeRegistry& r) {
    r.Register<MeshFilter>("MeshFilter");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<Light>("Light");
    r.Register<LightFlash>("LightFlash");
    r.Register<ImpulseSource>("ImpulseSource");
    // The lambda reads `current` when it is called, not while types are being registered, so it
    // answers with whichever shake is current at that moment.
    r.Register<CameraShake>("CameraShake", [] { return CameraShake::current.Get(); });
}

}  // namespace arena
