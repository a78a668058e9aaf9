#pragma once

#include "support/ScratchFolder.h"
// Shared pieces of the record tests: golden files, a record with entries, a scratch folder.

#include "game/record/PlayerData.h"
#include "support/NrbfBuilder.h"

#include <filesystem>
#include <string>

namespace arena::test {

/// Bytes of tests/data/record/<name>.
Bytes GoldenFile(const std::string& name);

/// The record of entries.bin, reached through the record's own operations.
game::PlayerData EntriesRecord();

/// A record with `count` entries in each dictionary.
game::PlayerData LargeRecord(int count);

}  // namespace arena::test
