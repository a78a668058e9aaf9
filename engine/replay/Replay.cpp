/*
 * Turns a replay file into its header and input recording, and tells whether it can be played
 * here. Read takes the bytes from disk, unpacks them, parses the first line as the header and
 * hands the rest of the same stream to InputRecording. Mismatch compares that header with the
 * running build and the data in use, and Parted words how a playback left its recording.
 */
#include "engine/replay/Replay.h"

#include "engine/input/InputPlayback.h"
#include "engine/replay/CodeVersion.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Gzip.h"

#include <fmt/format.h>

#include <sstream>

namespace arena {
namespace {

using Json = nlohmann::json;

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // Two digits for every byte: 5 becomes "05". Without the zero, the pairs that FromHex cuts out
    // would shift.
    for (std::uint8_t b : bytes) out += fmt::format("{:02x}", b);
    return out;
}

std::vector<std::uint8_t> FromHex(const std::string& text) {
    // Checked before any digit is converted: an odd length or a capital such as "FF" is refused,
    // as Hex writes lower case only. Empty text passes and gives an empty file.
    if (text.size() % 2 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::runtime_error("file bytes are not hex");
    std::vector<std::uint8_t> out(text.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::uint8_t(std::stoul(text.substr(2 * i, 2), nullptr, 16));
    return out;
}

/// A data folder path that stays inside the folder: relative, no "..", no empty part.
bool InsideFolder(const std::string& path) {
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    // The path is walked part by part: "saves/../x" is refused for its "..", and "saves/" for the
    // empty part after its last slash.
    for (const auto& part : p)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

}  // namespace

Json ReplayHeader::ToJson() const {
    Json f = Json::object();
    // Hex, because a JSON string must hold valid UTF-8 and the bytes of a file need not.
    for (const auto& [path, bytes] : files) f[path] = Hex(bytes);
    return {{"arenaReplay", kVersion}, {"code", code},   {"content", content.ToJson()},
            {"mode", mode},            {"run", run},     {"files", f},
            {"started", started}};
}

ReplayHeader ReplayHeader::FromJson(const Json& j) {
    if (!j.is_object() || !j.contains("arenaReplay")) throw std::runtime_error("not a replay");
    const int version = j.at("arenaReplay").get<int>();
    // Compared before the other fields are read, so a file of another format is refused by its
    // number and not for a field it lacks.
    if (version != kVersion)
        throw std::runtime_error(fmt::format("replay format {} (this build reads {})", version, kVersion));
    ReplayHeader h;
    h.code = j.at("code").get<std::string>();
    h.content = ContentHash::FromJson(j.at("content"));
    h.mode = j.at("mode").get<std::string>();
    h.run = j.at("run");
    if (!h.run.is_object()) throw std::runtime_error("\"run\" is not an object");
    for (auto it = j.at("files").begin(); it != j.at("files").end(); ++it) {
        if (!InsideFolder(it.key())) throw std::runtime_error("file path \"" + it.key() + "\" leaves the data folder");
        h.files[it.key()] = FromHex(it.value().get<std::string>());
    }
    // May be absent, unlike the fields above, where at() throws on a missing key.
    h.started = j.value("started", "");
    return h;
}

Replay Replay::Read(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = AtomicFile::Read(file, kMaxBytes);
    } catch (const FileError& e) {
        throw ReplayError(fmt::format("回放檔案無法讀取：{} / cannot read the replay file: {}", name, e.what()));
    }
    if (!bytes) throw ReplayError(fmt::format("找不到回放檔案：{} / no such replay file: {}", name, name));
    Replay r;
    try {
        std::istringstream in(Gzip::Decompress(*bytes, kMaxBytes));
        std::string first;
        std::getline(in, first);
        // getline has taken the header and its line end, so the recording is read from the second
        // line on. What throws in this block, from unpacking to a bad file path in the header,
        // comes out as one ReplayError.
        r.header = ReplayHeader::FromJson(Json::parse(first));
        r.recording = InputRecording::Read(in);
    } catch (const std::exception& e) {
        throw ReplayError(fmt::format("回放檔案已損壞：{}（{}）/ the replay file {} is damaged: {}", name,
                                      e.what(), name, e.what()));
    }
    return r;
}

std::optional<std::string> Replay::Mismatch() const {
    const std::string& now = CodeVersion::Current();
    if (header.code != now)
        return fmt::format(
            "回放由另一個版本的遊戲錄製（錄製時 {}，現在 {}），無法如實重播 / the replay was recorded "
            "by another build of the game (recorded {}, running {}) and cannot be played faithfully",
            header.code, now, header.code, now);
    const std::vector<std::string> parts = header.content.Differences(ContentHash::OfAssets());
    if (parts.empty()) return std::nullopt;
    const std::string list = fmt::format("{}", fmt::join(parts, ", "));
    return fmt::format(
        "回放錄製後遊戲資料已變更（{}），無法如實重播 / the game data changed since the replay was "
        "recorded ({}) and it cannot be played faithfully",
        list, list);
}

std::string Replay::Parted(const InputPlayback& playback) {
    // Asked before finished(), so a run that parted and also stopped early is reported by the
    // frame where it parted.
    if (const auto& d = playback.divergence())
        return fmt::format("回放在第 {} 格與原來的對局分歧 / the replay parted from its run at frame "
                           "{} (state hash {:016x}, recorded {:016x})",
                           d->frame, d->frame, d->replayed, d->recorded);
    if (!playback.finished())
        return fmt::format("回放在第 {} 格就結束了，錄製有 {} 格 / the run ended at frame {} of the {} "
                           "recorded",
                           playback.frame(), playback.frameCount(), playback.frame(),
                           playback.frameCount());
    return {};
}

}  // namespace arena
