#pragma once
// CellCounts: how many bodies' boxes cover each cell of a coarse grid over the ground plane (x
// and z), so that a query tells at a glance that no body of a set can touch its box and skips
// the set's list or tree. A box beyond the grid counts in the edge cells, so a count of none is
// never wrong; only very wide queries look past the grid to the set itself.

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

namespace arena {

/// The cells a box covers, first to last along x and z.
struct CellRange {
    std::uint8_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    bool operator==(const CellRange&) const = default;
};

class CellCounts {
public:
    /// Cells per side, and their size in world units: the grid spans ±64 around the origin.
    static constexpr int kCells = 64;
    static constexpr btScalar kSize = 2;

    static CellRange RangeOf(const btVector3& lo, const btVector3& hi) {
        return {Cell(lo.x()), Cell(lo.z()), Cell(hi.x()), Cell(hi.z())};
    }
    /// Counts the box of `r` in (by 1) or out (by -1).
    void Add(const CellRange& r, int by) {
        if (counts_.empty()) counts_.assign(kCells * kCells, 0);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                counts_[std::size_t(z * kCells + x)] += std::uint32_t(by);
    }
    /// Whether any counted box may touch a box covering `r` (always, for a range too wide to
    /// look through).
    bool Any(const CellRange& r) const {
        if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kLookAtMost) return true;
        if (counts_.empty()) return false;
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                if (counts_[std::size_t(z * kCells + x)]) return true;
        return false;
    }

private:
    static constexpr int kLookAtMost = 16;
    static std::uint8_t Cell(btScalar v) {
        const btScalar t = (v + kSize * kCells / 2) / kSize;
        // NaN falls in the first cell as well: a box with it touches nothing anyway.
        return !(t > 0) ? 0 : t >= kCells - 1 ? kCells - 1 : std::uint8_t(t);
    }
    std::vector<std::uint32_t> counts_;
};

}  // namespace arena
