#include "engine/replay/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/replay/CodeVersion.h"
#include "engine/replay/ReplayFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Gzip.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

namespace arena {
namespace {

/// Largest data folder file kept in a replay, bytes (the record and the preferences are a few).
constexpr std::size_t kMaxDataFile = 1u << 20;

}  // namespace

ReplayRecorder::ReplayRecorder(std::string mode, nlohmann::json run,
                               const std::vector<std::string>& dataFiles) {
    const auto now = std::chrono::system_clock::now();
    header_.code = CodeVersion::Current();
    header_.content = ContentHash::OfAssets();
    header_.mode = std::move(mode);
    header_.run = std::move(run);
    header_.started = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    for (const std::string& path : dataFiles) try {
            if (auto bytes = AtomicFile::Read(DataDirectory::Path() / path, kMaxDataFile))
                header_.files[path] = std::move(*bytes);
        } catch (const FileError& e) {
            Log::Warning("replay: {} is not kept: {}", path, e.what());
        }
    file_ = ReplayFolder::NewFile(header_.run.value("scene", "run"), header_.run.value("seed", 0ull), now);
}

ReplayRecorder::~ReplayRecorder() {
    if (world_) Input::Of(*world_).StopRecording();
}

void ReplayRecorder::Start(World& world, std::uint64_t hashEvery) {
    world_ = &world;
    nextSave_ = world.time().realTime + kFirstSave;
    Input::Of(world).StartRecording(timeline_, hashEvery);
}

void ReplayRecorder::AfterFrame() {
    if (!world_ || world_->time().realTime < nextSave_) return;
    nextSave_ = world_->time().realTime + kSaveEvery;
    Save();
}

std::string ReplayRecorder::Text() const {
    const std::uint64_t frames = world_ ? Input::Of(*world_).recordedFrames() : 0;
    std::string text = header_.ToJson().dump() + '\n' + timeline_.str();
    // While recording, the timeline has no end line yet: close a copy of it.
    if (world_) text += nlohmann::json{{"end", frames}}.dump() + '\n';
    return text;
}

bool ReplayRecorder::Save() {
    try {
        AtomicFile::WriteAtomically(file_, Gzip::Compress(Text()));
    } catch (const std::exception& e) {
        Log::Warning("the replay is not saved: {}", e.what());
        return false;
    }
    if (!saved_) ReplayFolder::Prune();
    saved_ = true;
    return true;
}

std::filesystem::path ReplayRecorder::Finish() {
    if (world_) Input::Of(*world_).StopRecording();
    world_ = nullptr;
    return Save() ? file_ : std::filesystem::path();
}

}  // namespace arena
