// arena-save: dump, check, create and edit player record files (playerData.bin).

#include "game/record/LocalLoadSave.h"
#include "game/record/RecordCodec.h"
#include "game/record/RecordJson.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using arena::game::PlayerData;

/// A failure the tool reports as one line and exit status 1.
struct ToolError {
    std::string message;
};

std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ToolError{file + ": cannot open"};
    std::vector<std::uint8_t> bytes;
    for (int c; (c = in.get()) != EOF;) {
        if (bytes.size() == arena::game::LocalLoadSave::kMaxFileBytes)
            throw ToolError{file + ": too large to be a record"};
        bytes.push_back(std::uint8_t(c));
    }
    if (in.bad()) throw ToolError{file + ": read failed"};
    return bytes;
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

/// "NAME=COUNT", split at the last '='.
std::pair<std::string, std::int32_t> Entry(const std::string& text) {
    const auto at = text.rfind('=');
    if (at == std::string::npos || at == 0) throw ToolError{"'" + text + "' is not NAME=COUNT"};
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + at + 1, end, count);
    if (ec != std::errc() || ptr != end || at + 1 == text.size())
        throw ToolError{"'" + text + "': COUNT is not a 32-bit integer"};
    return {text.substr(0, at), count};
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
    if (e.equipment) data.equipmentId = *e.equipment;
    if (e.best) data.bestscore = *e.best;
    if (e.bestKill) data.bestKill = *e.bestKill;
    if (e.totalKill) data.TotalKill = *e.totalKill;
    for (const std::string& p : e.purchases) {
        auto [name, count] = Entry(p);
        data.purchaseRecord.Set(name, count);
    }
    for (const std::string& p : e.projectiles) {
        auto [name, count] = Entry(p);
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
    if (!force && std::filesystem::exists(file))
        throw ToolError{file + ": exists (use --force to replace it)"};
    WriteRecord(file, PlayerData());
}

void Set(const std::string& file, const Edits& edits) {
    PlayerData data = ReadRecord(file);
    Apply(edits, data);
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
    CLI11_PARSE(app, argc, argv);
    try {
        if (dump->parsed()) Dump(file);
        if (check->parsed()) Check(file);
        if (create->parsed()) New(file, force);
        if (set->parsed()) Set(file, edits);
    } catch (const ToolError& e) {
        std::fprintf(stderr, "%s\n", e.message.c_str());
        return 1;
    }
    return 0;
}
