#pragma once
// NavMeshData: a tiled Detour navigation mesh built by Recast, kept in a DetourTileCache so that
// obstacles can carve it at run time. Internal to the navigation subsystem.

#include "engine/content/ProjectSettings.h"
#include "engine/core/Math.h"

#include <memory>

class dtNavMesh;
class dtTileCache;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace arena {

struct NavGeometry;

class NavMeshData {
public:
    /// Cells along each side of a tile.
    static constexpr int kTileCells = 32;

    ~NavMeshData();
    /// Builds every tile of `geometry`; null when there is nothing walkable to build from.
    static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry,
                                              const NavigationSettings& s);

    dtNavMesh& mesh() { return *mesh_; }
    dtTileCache& cache() { return *cache_; }
    int tileCount() const { return tiles_; }
    /// Rebuilds the tiles that obstacles changed; runs until none is left.
    void Update();

private:
    NavMeshData();
    bool Init(const NavGeometry& g, const NavigationSettings& s);
    bool BuildTile(const NavGeometry& g, const NavigationSettings& s, int tx, int ty);

    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<dtTileCacheCompressor> compressor_;
    std::unique_ptr<dtTileCacheMeshProcess> process_;
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
    Vector3 origin_{0};
    int tilesX_ = 0, tilesZ_ = 0, tiles_ = 0;
};

}  // namespace arena
