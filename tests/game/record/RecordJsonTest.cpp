/*
 * Checks the JSON text of a record: fields under their member names, dictionaries in their own
 * order rather than sorted by key.
 */
#include "game/record/RecordJson.h"

#include "support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace arena::game {
namespace {

TEST(RecordJson, ShowsFieldsByNameAndDictionariesInOrder) {
    PlayerData data = test::EntriesRecord();
    data.purchaseRecord.Set("阿", 9);  // sorts before the others, must still come last
    // Must print as 0.1, without the extra digits that widening the float to a double would show.
    data.bestKill = 0.1f;
    // JSON has no NaN, so null stands in for it.
    data.TotalKill = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(RecordJson::ToJson(data).dump(),
              R"({"id":"000000","coins":1500,"equipmentId":"手槍","bestscore":121.5,)"
              R"("bestKill":0.1,"TotalKill":null,"purchaseRecord":{"手槍":1,"雷射槍":2,"阿":9},)"
              R"("projectileRecord":{"手槍":100,"雷射槍":0}})");
}

}  // namespace
}  // namespace arena::game
