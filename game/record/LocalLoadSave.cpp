/*
 * Keeps the player record in one file. Load reads the bytes and Decode turns them into a record; a
 * failure in either goes to SetAside and gives no record. Load has to come before Save, because
 * only loading discovers an unreadable file that a save would replace. Once saveRefused_ is set,
 * nothing in this class clears it.
 */
#include "game/record/LocalLoadSave.h"

#include "engine/core/Log.h"
#include "game/record/RecordCodec.h"
#include "engine/storage/AtomicFile.h"

namespace arena::game {

LocalLoadSave::LocalLoadSave(std::filesystem::path folder, std::string fileName, Clock now)
    : fileName(std::move(fileName)), folder_(std::move(folder)), now_(std::move(now)) {}

std::optional<PlayerData> LocalLoadSave::Load() {
    AtomicFile::RemoveLeftovers(Path());
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = AtomicFile::Read(Path(), kMaxFileBytes);
    } catch (const FileError& e) {
        SetAside(e.what());
        return std::nullopt;
    }
    // No bytes and no error means there is no file to keep aside, so this is a plain first start
    // without a warning.
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

std::optional<PlayerData> LocalLoadSave::Decode(const std::vector<std::uint8_t>& bytes) {
    try {
        return RecordCodec::Decode(bytes);
    } catch (const RecordFormatError& e) {
        SetAside(e.what());
        return std::nullopt;
    }
}

// Keeps an unreadable file under a new name so that the next save cannot overwrite it.
void LocalLoadSave::SetAside(const std::string& reason) {
    try {
        // keptAside_ changes only when the move succeeds; a throw goes to the handler below, which
        // blocks saving.
        keptAside_ = AtomicFile::KeepAside(Path(), now_());
        Log::Warning("record {} could not be read ({}); kept it as {} and started a new record",
                     Path().string(), reason, keptAside_.string());
    } catch (const FileError& e) {
        saveRefused_ = true;
        Log::Error(
            "record {} could not be read ({}) nor kept aside ({}); it will not be saved over",
            Path().string(), reason, e.what());
    }
}

bool LocalLoadSave::Save(const PlayerData& data) {
    if (saveRefused_) {
        Log::Error("record {} not saved: an unreadable file is in its place", Path().string());
        return false;
    }
    try {
        // The path is replaced as a whole, so a failed write reports false without leaving a
        // half-written record there.
        AtomicFile::WriteAtomically(Path(), RecordCodec::Encode(data));
        return true;
    } catch (const FileError& e) {
        Log::Error("record {} not saved: {}", Path().string(), e.what());
        return false;
    }
}

}  // namespace arena::game
