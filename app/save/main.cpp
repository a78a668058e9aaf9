// arena-save: dump, check, create and edit player record files (playerData.bin).
//
// Exit status: 0 done; 1 the record cannot be read, is damaged, or cannot be written; 2 the
// command line is wrong (an unknown option, a value out of range, a name that is not UTF-8).

#include "engine/core/Utf8.h"
#include "engine/storage/AtomicFile.h"
#include "game/record/LocalLoadSave.h"
#include "game/record/RecordCodec.h"
#include "game/record/RecordJson.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using arena::game::PlayerData;

/// A record that cannot be read or written: one line and exit status 1.
struct ToolError {
    std::string message;
};

/// A command line that asks for something the record cannot hold: one line and exit status 2.
struct UsageError {
    std::string message;
};

constexpr int kUsageStatus = 2;

std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = arena::AtomicFile::Read(file, arena::game::LocalLoadSave::kMaxFileBytes);
    } catch (const arena::FileError& e) {
        throw ToolError{e.what()};
    }
    if (!bytes) throw ToolError{file + ": no such file"};
    return std::move(*bytes);
}

PlayerData ReadRecord(const std::string& file) {
    try {
        return arena::game::RecordCodec::Decode(ReadBytes(file));
    } catch (const arena::game::RecordFormatError& e) {
        throw ToolError{file + ": " + e.what()};
    }
}

void WriteRecord(const std::string& file, const PlayerData& data) {
    const std::filesystem::path path = std::filesystem::absolute(file);
    arena::game::LocalLoadSave store(path.parent_path(), path.filename().string());
    if (!store.Save(data)) throw ToolError{file + ": not written"};
}

/// Item names are stored as they are and read back by the game, which refuses a record whose
/// texts are not UTF-8: such a name is refused here instead of damaging the record.
const std::string& Name(const std::string& text, const std::string& option) {
    if (!arena::Utf8::IsValid(text)) throw UsageError{option + ": the name is not valid UTF-8"};
    return text;
}

/// "NAME=COUNT", split at the last '='.
std::pair<std::string, std::int32_t> Entry(const std::string& text, const std::string& option) {
    const auto at = text.rfind('=');
    if (at == std::string::npos || at == 0)
        throw UsageError{option + ": '" + text + "' is not NAME=COUNT"};
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + at + 1, end, count);
    if (ec != std::errc() || ptr != end || at + 1 == text.size())
        throw UsageError{option + ": '" + text + "': COUNT is not a 32-bit integer"};
    return {Name(text.substr(0, at), option), count};
}

/// Times and kills: finite and not below 0.
float Amount(float value, const std::string& option) {
    if (!std::isfinite(value) || value < 0)
        throw UsageError{option + ": " + std::to_string(value) + " is not a finite number, 0 and up"};
    return value;
}

/// Options of `set`; unset ones leave their field alone.
struct Edits {
    std::optional<std::int32_t> coins;
    std::optional<std::string> equipment;
    std::optional<float> best, bestKill, totalKill;
    std::vector<std::string> purchases, projectiles;
};

void Apply(const Edits& e, PlayerData& data) {
    if (e.coins) data.coins = *e.coins;
    if (e.equipment) data.equipmentId = Name(*e.equipment, "--equipment");
    if (e.best) data.bestscore = Amount(*e.best, "--best");
    if (e.bestKill) data.bestKill = Amount(*e.bestKill, "--best-kill");
    if (e.totalKill) data.TotalKill = Amount(*e.totalKill, "--total-kill");
    for (const std::string& p : e.purchases) {
        auto [name, count] = Entry(p, "--purchase");
        data.purchaseRecord.Set(name, count);
    }
    for (const std::string& p : e.projectiles) {
        auto [name, count] = Entry(p, "--projectile");
        data.projectileRecord.Set(name, count);
    }
}

void Dump(const std::string& file) {
    std::puts(arena::game::RecordJson::ToJson(ReadRecord(file)).dump(2).c_str());
}

void Check(const std::string& file) {
    ReadRecord(file);
    std::printf("%s: ok\n", file.c_str());
}

void New(const std::string& file, bool force) {
    std::error_code ec;
    if (!force && std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found)
        throw ToolError{file + ": exists (use --force to replace it)"};
    WriteRecord(file, PlayerData());
}

void Set(const std::string& file, const Edits& edits) {
    PlayerData data = ReadRecord(file);
    Apply(edits, data);  // every option is checked before anything is written
    WriteRecord(file, data);
}

void AddEditOptions(CLI::App& set, Edits& edits) {
    set.add_option("--coins", edits.coins, "coins owned");
    set.add_option("--equipment", edits.equipment, "item name of the equipped weapon");
    set.add_option("--best", edits.best, "survival time of the best run, seconds");
    set.add_option("--best-kill", edits.bestKill, "kills of the best run");
    set.add_option("--total-kill", edits.totalKill, "kills over all runs");
    set.add_option("--purchase", edits.purchases, "NAME=COUNT copies owned (repeatable)");
    set.add_option("--projectile", edits.projectiles, "NAME=STOCK projectiles (repeatable)");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Inspect, check and edit player record files (playerData.bin)"};
    app.require_subcommand(1);
    std::string file;
    bool force = false;
    Edits edits;
    auto* dump = app.add_subcommand("dump", "print the record as JSON");
    auto* check = app.add_subcommand("check", "validate; exit 1 with the reason when damaged");
    auto* create = app.add_subcommand("new", "write a default record");
    auto* set = app.add_subcommand("set", "change fields of a record");
    for (auto* command : {dump, check, create, set})
        command->add_option("FILE", file, "record file")->required();
    create->add_flag("--force", force, "replace an existing file");
    AddEditOptions(*set, edits);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints help, or the error and a hint
        return status == 0 ? 0 : kUsageStatus;
    }
    try {
        if (dump->parsed()) Dump(file);
        if (check->parsed()) Check(file);
        if (create->parsed()) New(file, force);
        if (set->parsed()) Set(file, edits);
    } catch (const ToolError& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return 1;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return kUsageStatus;
    }
    return 0;
}
