/*
 * Exercises the counter that sets how many projectiles to buy, with no record or shop behind it.
 * Add is told the current stock and raises the amount by five while both together stay within
 * fifty; Minus lowers it by five down to zero. ForWeapon ties the amount to one weapon.
 */
#include "game/shop/ProjectileAmount.h"

#include <gtest/gtest.h>

namespace arena::game {
namespace {

struct AddCase {
    std::int32_t stock;
    std::int32_t presses;
    std::int32_t amount;  // after all presses
};

TEST(ProjectileAmount, AddingStopsWhereTheStockWouldPassFifty) {
    // With 40 in stock, presses one and two give 5 and 10, and the third would make 55 and is
    // refused. A stock of 46 takes none, because a step is never split to fill the last four.
    const AddCase cases[] = {
        {0, 12, 50}, {40, 1, 5}, {40, 3, 10}, {45, 2, 5}, {46, 1, 0}, {50, 1, 0}, {100, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock << ", " << c.presses << " presses");
        ProjectileAmount chooser;
        chooser.ForWeapon("步槍");
        for (int i = 0; i < c.presses; ++i) chooser.Add(c.stock);
        EXPECT_EQ(chooser.Amount(), c.amount);
        EXPECT_EQ(chooser.Price(), c.amount * 10);
    }
}

TEST(ProjectileAmount, MinusStopsAtZero) {
    ProjectileAmount chooser;
    EXPECT_FALSE(chooser.Minus());
    ASSERT_TRUE(chooser.Add(0));
    ASSERT_TRUE(chooser.Add(0));
    EXPECT_TRUE(chooser.Minus());
    EXPECT_EQ(chooser.Amount(), 5);
    EXPECT_TRUE(chooser.Minus());
    EXPECT_FALSE(chooser.Minus());
    EXPECT_EQ(chooser.Amount(), 0);
}

TEST(ProjectileAmount, AnotherWeaponStartsAgainAtZero) {
    ProjectileAmount chooser;
    chooser.ForWeapon("步槍");
    for (int i = 0; i < 8; ++i) chooser.Add(0);
    ASSERT_EQ(chooser.Amount(), 40);
    chooser.ForWeapon("步槍");  // the same weapon keeps its amount
    EXPECT_EQ(chooser.Amount(), 40);
    chooser.ForWeapon("火箭筒");  // one holding 45 could otherwise be sold 40 more
    EXPECT_EQ(chooser.Amount(), 0);
    EXPECT_TRUE(chooser.Add(45));
    EXPECT_FALSE(chooser.Add(45));
}

}  // namespace
}  // namespace arena::game
