/*
 * Turns level geometry into a tiled Detour mesh in two stages. Recast first voxelises each grid
 * square into floor layers, which go into a tile cache; the cache then builds the mesh polygons
 * from those layers. Because the layers stay in the cache, an obstacle later needs only the tiles
 * it touches built again, without the triangles. Build drives the work: Init sizes the grid and
 * must succeed before BuildTile runs, and Update works off the carving requests made through
 * cache().
 */
#include "engine/nav/NavMeshData.h"

#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace arena {
namespace {

constexpr unsigned short kWalkFlag = 1;

/// Tiles are kept uncompressed: levels are small and memory is plentiful.
struct PlainCompressor final : dtTileCacheCompressor {
    // The cache sizes its buffers from this; a plain copy never grows, so the input size is the
    // bound.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, std::size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, std::size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Every walkable polygon gets the one area and the walk flag agents' filters accept.
struct WalkableProcess final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas,
                 unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Read before areas[i] is overwritten below, since the flag depends on the cache's own
            // area value. Flags of 0 share no bit with a filter's include mask, so such a polygon
            // can't be walked on.
            bool walkable = areas[i] == DT_TILECACHE_WALKABLE_AREA;
            areas[i] = 0;
            flags[i] = walkable ? kWalkFlag : 0;
        }
    }
};

// Smallest number of bits whose power of two reaches v: 64 gives 6, 65 gives 7, and 1 or less
// gives 0.
int NextPow2Bits(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

// Converts world units to whole cells, rounding against the agent: height and radius up, climb
// down. With cells of 0.25 both ways, a height of 2 becomes 8 cells, a climb of 0.6 becomes 2 and
// a radius of 0.6 becomes 3. The bounds stay zero here; BuildTile fills them for its tile.
rcConfig TileConfig(const NavigationSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    c.walkableHeight = int(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = int(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = int(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = int(12 / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    c.tileSize = NavMeshData::kTileCells;
    // The extra cells let erosion see walls and drops just beyond the tile's edge, so neighbouring
    // tiles agree at the seam. A radius of 3 gives a border of 6 and a grid of 32 + 2 * 6 = 44
    // cells a side.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    return c;
}

/// Owns Recast's scratch structures for one tile.
struct TileScratch {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightfieldLayerSet(layers);
    }
};

/// The tile's heightfield layers: rasterise, filter, erode, split into floors.
bool Rasterize(const NavGeometry& g, const rcConfig& c, TileScratch& t) {
    rcContext ctx(false);
    const int nv = int(g.vertices.size() / 3), nt = g.triangleCount();
    std::vector<unsigned char> areas(std::size_t(nt), 0);
    if (!rcCreateHeightfield(&ctx, *t.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return false;
    // Triangles steeper than the slope limit keep area 0 but are still rasterised, so they block
    // the way instead of vanishing.
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(),
                            nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt,
                              *t.solid, c.walkableClimb))
        return false;
    // The filters edit the solid spans, so they must run before the compact field is built from
    // the walkable ones. This one goes first: after the ledge filter it could make spans walkable
    // again that the ledge filter had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *t.solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *t.solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *t.solid);
    return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *t.solid,
                                     *t.compact) &&
           rcErodeWalkableArea(&ctx, c.walkableRadius, *t.compact) &&
           rcBuildHeightfieldLayers(&ctx, *t.compact, c.borderSize, c.walkableHeight, *t.layers);
}

// Detour calls the second ground axis y, so tz goes into ty, and miny and maxy run along z. The
// border has been cut off by now, leaving 32 cells a side, so the byte casts lose nothing.
dtTileCacheLayerHeader HeaderOf(const rcHeightfieldLayer& layer, int tx, int tz, int index) {
    dtTileCacheLayerHeader h{};
    h.magic = DT_TILECACHE_MAGIC;
    h.version = DT_TILECACHE_VERSION;
    h.tx = tx;
    h.ty = tz;
    h.tlayer = index;
    std::memcpy(h.bmin, layer.bmin, sizeof h.bmin);
    std::memcpy(h.bmax, layer.bmax, sizeof h.bmax);
    h.width = (unsigned char)layer.width;
    h.height = (unsigned char)layer.height;
    h.minx = (unsigned char)layer.minx;
    h.maxx = (unsigned char)layer.maxx;
    h.miny = (unsigned char)layer.miny;
    h.maxy = (unsigned char)layer.maxy;
    h.hmin = (unsigned short)layer.hmin;
    h.hmax = (unsigned short)layer.hmax;
    return h;
}

}  // namespace

NavMeshData::NavMeshData() = default;

NavMeshData::~NavMeshData() {
    // The cache holds raw pointers to the allocator, compressor and process. As members they are
    // destroyed after this body, so they outlive it.
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavGeometry& g, const NavigationSettings& s) {
    // Null comes only from geometry without triangles or a failed Init; a tile that can't be built
    // is left out and the rest go on.
    if (g.triangleCount() == 0) return nullptr;
    std::unique_ptr<NavMeshData> d(new NavMeshData());
    if (!d->Init(g, s)) return nullptr;
    for (int z = 0; z < d->tilesZ_; ++z)
        for (int x = 0; x < d->tilesX_; ++x)
            if (d->BuildTile(g, s, x, z)) {
                // Makes mesh tiles from all layers cached at this grid square, so it must follow
                // BuildTile. The count below is of squares, not layers.
                d->cache_->buildNavMeshTilesAt(x, z, d->mesh_);
                ++d->tiles_;
            }
    return d;
}

bool NavMeshData::Init(const NavGeometry& g, const NavigationSettings& s) {
    alloc_ = std::make_unique<dtTileCacheAlloc>();
    compressor_ = std::make_unique<PlainCompressor>();
    process_ = std::make_unique<WalkableProcess>();
    origin_ = g.boundsMin;
    const float tileWorld = kTileCells * s.cellSize;
    // The added tile keeps the count at 1 or more even for flat bounds. With cells of 0.25 a tile
    // is 8 units wide, so 20 units give ceil(2.5) + 1 = 4 tiles.
    tilesX_ = int(std::ceil((g.boundsMax.x - g.boundsMin.x) / tileWorld)) + 1;
    tilesZ_ = int(std::ceil((g.boundsMax.z - g.boundsMin.z) / tileWorld)) + 1;
    const int maxTiles = tilesX_ * tilesZ_ * 4;  // up to four floor layers per tile

    dtTileCacheParams tc{};
    std::memcpy(tc.orig, &origin_.x, sizeof tc.orig);
    tc.cs = s.cellSize;
    tc.ch = s.cellHeight;
    tc.width = tc.height = kTileCells;
    // World units here, unlike the cell counts in TileConfig.
    tc.walkableHeight = s.agentHeight;
    tc.walkableRadius = s.agentRadius;
    tc.walkableClimb = s.agentClimb;
    tc.maxSimplificationError = 1.3f;
    tc.maxTiles = maxTiles;
    tc.maxObstacles = 256;
    cache_ = dtAllocTileCache();
    if (!cache_ ||
        dtStatusFailed(cache_->init(&tc, alloc_.get(), compressor_.get(), process_.get())))
        return false;

    dtNavMeshParams np{};
    // Same origin and tile size as the cache, so a tile's coordinates mean the same square in
    // both.
    std::memcpy(np.orig, &origin_.x, sizeof np.orig);
    np.tileWidth = np.tileHeight = tileWorld;
    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving 10 for the salt, the
    // fewest Detour accepts. A 4 by 4 grid asks for 64 tiles: 6 bits, with 16 left for 65536
    // polygons per tile. At the cap of 14 bits, 256 polygons remain.
    int tileBits = std::min(NextPow2Bits(maxTiles), 14);
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);
    mesh_ = dtAllocNavMesh();
    return mesh_ && dtStatusSucceed(mesh_->init(&np));
}

bool NavMeshData::BuildTile(const NavGeometry& g, const NavigationSettings& s, int tx, int tz) {
    rcConfig c = TileConfig(s);
    const float tileWorld = kTileCells * s.cellSize, border = c.borderSize * c.cs;
    // Bounds include the border, to match the grid size from TileConfig. With an origin of 0,
    // tiles of 8 and a border of 1.5, tile 1 spans 6.5 to 17.5: 11 units, or 44 cells of 0.25.
    c.bmin[0] = origin_.x + tx * tileWorld - border;
    c.bmin[1] = g.boundsMin.y;
    c.bmin[2] = origin_.z + tz * tileWorld - border;
    c.bmax[0] = origin_.x + (tx + 1) * tileWorld + border;
    c.bmax[1] = g.boundsMax.y;
    c.bmax[2] = origin_.z + (tz + 1) * tileWorld + border;
    TileScratch t;
    if (!Rasterize(g, c, t)) return false;
    bool any = false;
    for (int i = 0; i < t.layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = t.layers->layers[i];
        dtTileCacheLayerHeader h = HeaderOf(layer, tx, tz, i);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(compressor_.get(), &h, layer.heights, layer.areas,
                                                 layer.cons, &data, &size)))
            continue;
        // On success the cache owns the data and frees it with the tile; on failure it is still
        // ours to free.
        if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            continue;
        }
        any = true;
    }
    return any;
}

void NavMeshData::Update() {
    bool upToDate = false;
    // One call rebuilds at most one tile, hence the loop. It stops after 256 calls even if work is
    // left, which stays queued in the cache for the next Update.
    for (int i = 0; i < 256 && !upToDate; ++i) cache_->update(0, mesh_, &upToDate);
}

}  // namespace arena
