#pragma once
// The level's load grid (wave enemies 40, 100, 200 against live projectiles 300, 1,000, 3,000):
// the grid benchmarks leave their mean and 99th-percentile frames here, and the benchmark
// program prints them as one table once every benchmark has run.

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace arena::bench {

class LoadGrid {
public:
    static constexpr int kEnemies[] = {40, 100, 200};
    static constexpr int kProjectiles[] = {300, 1000, 3000};

    static void Set(int enemies, int projectiles, bool twin, double meanMs, double p99Ms) {
        Cell& c = Cells()[{enemies, projectiles}];
        (twin ? c.twin : c.game) = {meanMs, p99Ms};
    }

    /// The table, when any grid benchmark ran.
    static void Print() {
        if (Cells().empty()) return;
        std::printf("\nload grid: mean frame ms (p99 ms), the game | its replay twin\n");
        std::printf("| enemies \\ projectiles | 300 | 1,000 | 3,000 |\n|---|---|---|---|\n");
        for (int e : kEnemies) {
            std::printf("| %d |", e);
            for (int p : kProjectiles) {
                const Cell& c = Cells()[{e, p}];
                std::printf(" %s \\| %s |", Text(c.game).c_str(), Text(c.twin).c_str());
            }
            std::printf("\n");
        }
    }

private:
    struct Figures {
        double mean = -1, p99 = -1;
    };
    struct Cell {
        Figures game, twin;
    };
    static std::map<std::pair<int, int>, Cell>& Cells() {
        static std::map<std::pair<int, int>, Cell> cells;
        return cells;
    }
    static std::string Text(const Figures& f) {
        if (f.mean < 0) return "-";
        char text[48];
        std::snprintf(text, sizeof text, "%.3f (%.3f)", f.mean, f.p99);
        return text;
    }
};

}  // namespace arena::bench
