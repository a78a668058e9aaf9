/*
 * Checks that a log sink receives warnings as finished, formatted text from AddSink until
 * RemoveSink is called with the id it was given.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena {

TEST(Log, SinksSeeEveryLineAndCanLeave) {
    std::vector<std::string> seen;
    int id = Log::AddSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    Log::Warning("{} is not found!", "Player");
    Log::RemoveSink(id);
    Log::Warning("after");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Player is not found!");
}

}  // namespace arena
