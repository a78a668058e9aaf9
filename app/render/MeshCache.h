#pragma once
// MeshCache: GPU copies of engine meshes, made on first draw. Each entry keeps a weak handle
// to its mesh: when the mesh is gone its buffers are freed at the next Collect, and a new mesh
// that reuses the address is never mistaken for the old one.

#include "app/render/DrawList.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace arena::app {

struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<const Mesh> source;
};

class MeshCache {
public:
    ~MeshCache();
    /// The mesh's buffers, uploaded now if this is its first use.
    GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Uploads `instances` into the mesh's per-instance buffer.
    static void UploadInstances(GpuMesh& gpu, const std::vector<Instance>& instances);
    /// Frees the buffers of meshes that no longer exist.
    void Collect();

private:
    static GpuMesh Upload(const Mesh& mesh);
    static void Free(GpuMesh& gpu);
    std::unordered_map<const Mesh*, GpuMesh> entries_;
};

}  // namespace arena::app
