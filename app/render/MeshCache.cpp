/*
 * Copies meshes into GL buffers on first use and hands the same copy back on later draws. Get
 * looks a mesh up by address and checks the weak handle before reusing an entry; Upload builds a
 * vertex array with its vertex, index and instance buffers, and UploadInstances refills the last
 * of these before a draw. Collect frees the entries of dead meshes. The GL context must be current
 * for this work, destruction included.
 */
#include "app/render/MeshCache.h"

#include "engine/render/Mesh.h"

#include <cstddef>

namespace arena::app {
namespace {

struct Vertex {
    Vector3 position, normal;
    Vector2 uv;
};

std::vector<Vertex> Interleave(const Mesh& m) {
    std::vector<Vertex> out(m.vertices.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].position = m.vertices[i];
        // Missing normals point up and missing uvs are zero, so 4 vertices with 2 normals still
        // fill 4 whole records.
        out[i].normal = i < m.normals.size() ? m.normals[i] : Vector3(0, 1, 0);
        out[i].uv = i < m.uv.size() ? m.uv[i] : Vector2(0);
    }
    return out;
}

void VertexAttribute(GLuint index, int size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Locations 3..6 hold the model matrix's columns, then colour, emission and effect values.
void InstanceAttributes() {
    // Seven vec4 slots cover one Instance. For i = 4 that is location 7 at byte 64, the colour.
    // Divisor 1 steps them once per instance instead of per vertex.
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + i, 1);
    }
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, gpu] : entries_) Free(gpu);
}

GpuMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto it = entries_.find(mesh.get());
    // A new mesh may sit at a dead one's address; then lock() gives null, the comparison fails,
    // and the old buffers are freed before the new upload.
    if (it != entries_.end() && it->second.source.lock() == mesh) return it->second;
    if (it != entries_.end()) Free(it->second);
    GpuMesh& gpu = entries_[mesh.get()] = Upload(*mesh);
    gpu.source = mesh;
    return gpu;
}

GpuMesh MeshCache::Upload(const Mesh& mesh) {
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    std::vector<Vertex> vertices = Interleave(mesh);
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    VertexAttribute(0, 3, offsetof(Vertex, position));
    VertexAttribute(1, 3, offsetof(Vertex, normal));
    VertexAttribute(2, 2, offsetof(Vertex, uv));
    glGenBuffers(1, &g.indices);
    // This binding is recorded in the vertex array, which is why the array is bound first and
    // unbound at the end.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.triangles.size() * 4),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    g.indexCount = GLsizei(mesh.triangles.size());
    glGenBuffers(1, &g.instances);
    glBindBuffer(GL_ARRAY_BUFFER, g.instances);
    InstanceAttributes();
    glBindVertexArray(0);
    return g;
}

void MeshCache::UploadInstances(GpuMesh& gpu, const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(),
                 GL_STREAM_DRAW);
}

void MeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        it = entries_.erase(it);
    }
}

void MeshCache::Free(GpuMesh& g) {
    glDeleteBuffers(1, &g.vertices);
    glDeleteBuffers(1, &g.indices);
    glDeleteBuffers(1, &g.instances);
    glDeleteVertexArrays(1, &g.vao);
    // Zeroed names make a second Free harmless, since GL ignores deleting 0.
    g = {};
}

}  // namespace arena::app
