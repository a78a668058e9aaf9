/*
 * Supplies the data that record tests compare: raw golden bytes from disk, and records built in
 * memory by replaying purchases, projectiles, score changes and kills.
 */
#include "support/RecordFixtures.h"

#include <stdlib.h>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace arena::test {

Bytes GoldenFile(const std::string& name) {
    std::ifstream in(std::string(ARENA_TEST_DATA_DIR) + "/record/" + name, std::ios::binary);
    // Throwing here keeps a wrong name from passing as an empty file.
    if (!in) throw std::runtime_error("missing test file " + name);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

game::PlayerData EntriesRecord() {
    game::PlayerData data;
    const game::ItemData handgun{"手槍"}, laser{"雷射槍"};
    data.AddPurchaseRecord(handgun, 0, 1);
    data.AddProjectileRecord(handgun, 0, 100);
    data.AddProjectileRecord(handgun, 0, 100);
    data.EquipmentId("手槍");
    data.AddPurchaseRecord(laser, 500, 1);
    data.AddProjectileRecord(laser, 0, 100);
    data.AddPurchaseRecord(laser, 0, 1);
    data.ChangeScore(121.5f, 7);
    data.AddKill(12);
    data.AddKill(7);
    return data;
}

game::PlayerData LargeRecord(int count) {
    game::PlayerData data;
    for (int i = 0; i < count; ++i) {
        // The number makes each name distinct. With count 3 the items end in 0, 1 and 2, and a
        // count of zero or less gives an empty record.
        const game::ItemData item{"武器" + std::to_string(i)};
        data.AddPurchaseRecord(item, 0, 1);
        data.AddProjectileRecord(item, 0, 1);
        data.AddProjectileRecord(item, 0, i);
    }
    return data;
}

}  // namespace arena::test
