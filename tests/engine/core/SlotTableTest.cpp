/*
 * Tests a table that keeps values in reusable slots and gives out handles of a slot index and a
 * serial. The test owns the serial counter and passes NextSerial's result to Insert; Find and
 * Erase then accept a handle while its serial matches the one in the slot. That match is what
 * tells an old handle from a new one once an index is used again.
 */
#include "engine/core/SlotTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena {
namespace {

// The table takes its handle type as a parameter. A serial of 0 means null, which is why the
// counters below start at 1.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
};

TEST(SlotTable, AStaleHandleReadsNullOnceItsSlotHoldsSomethingElse) {
    SlotTable<std::string, Handle> table;
    std::uint32_t serials = 1;
    const Handle a = table.Insert("a", table.NextSerial(serials));
    EXPECT_EQ(table.Erase(a), "a");
    const Handle b = table.Insert("b", table.NextSerial(serials));
    ASSERT_EQ(b.index, a.index);  // the freed slot is taken again
    EXPECT_EQ(table.Find(a), nullptr);
    EXPECT_EQ(table.Erase(a), "");  // and a stale erase frees nothing
    ASSERT_NE(table.Find(b), nullptr);
    EXPECT_EQ(*table.Find(b), "b");
    EXPECT_EQ(table.size(), 1u);
}

TEST(SlotTable, TheNullHandleAndHandlesPastTheEndFindNothing) {
    SlotTable<int, Handle> table;
    std::uint32_t serials = 1;
    const Handle a = table.Insert(7, table.NextSerial(serials));
    table.Erase(a);
    EXPECT_EQ(table.Find(Handle{}), nullptr);
    EXPECT_EQ(table.Find(Handle{a.index, 0}), nullptr);  // a freed slot has no serial
    // The table has one slot, so index 99 must be caught by a bounds check before any serial is
    // compared.
    EXPECT_EQ(table.Find(Handle{99, 1}), nullptr);
}

TEST(SlotTable, SerialsSkipNullWhenTheyWrapRound) {
    using Table = SlotTable<int, Handle>;
    // The highest serial is still given out; the counter then wraps to 0, which would make a null
    // handle, so the next serial is 1.
    std::uint32_t serials = 0xFFFFFFFFu;
    EXPECT_EQ(Table::NextSerial(serials), 0xFFFFFFFFu);
    EXPECT_EQ(Table::NextSerial(serials), 1u);
}

TEST(SlotTable, ForEachLiveVisitsLiveSlotsInIndexOrderWhileTheyAreErased) {
    SlotTable<int, Handle> table;
    std::uint32_t serials = 1;
    std::vector<Handle> handles;
    for (int i = 0; i < 5; ++i) handles.push_back(table.Insert(i, table.NextSerial(serials)));
    table.Erase(handles[1]);
    std::vector<int> seen;
    table.ForEachLive([&](Handle h) {
        // The value is read before the erase, since the handle finds nothing afterwards.
        seen.push_back(*table.Find(h));
        table.Erase(h);
        if (h.index == handles[2].index) table.Erase(handles[3]);  // erased before its turn
    });
    // 1 was gone before the walk began, and 3 was erased during the visit to 2, so neither is
    // seen.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace arena
