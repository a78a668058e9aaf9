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

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace arena {
namespace {

/// Largest data folder file kept in a replay, bytes (the record and the preferences are a few).
constexpr std::size_t kMaxDataFile = 1u << 20;

/// How much the writer thread yields to the others (a nice value above the game's).
constexpr int kWriterNice = 10;

}  // namespace

/// The recorder's writer: packs and writes the newest replay handed to it, one at a time, on a
/// thread of its own. It logs nothing (the log belongs to the game's thread): the recorder
/// collects what happened with Take.
class ReplayRecorder::Writer {
public:
    struct Outcome {
        int written = 0;
        std::vector<std::string> errors;
        bool lastWritten = false;
    };

    explicit Writer(std::filesystem::path file)
        : file_(std::move(file)), thread_([this](std::stop_token stop) { Run(stop); }) {}

    /// Hands on a replay to write; one handed on before and not yet begun is dropped for it.
    void Post(Pieces pieces) {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(pieces);
        }
        wake_.notify_one();
    }

    /// Waits until everything handed on is written or has failed.
    void Wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !pending_ && !busy_; });
    }

    /// What happened since the last call; asked every frame, so it takes the lock only when a
    /// save has ended since.
    Outcome Take() {
        if (!ended_.load(std::memory_order_acquire)) return {};
        std::lock_guard lock(mutex_);
        ended_.store(false, std::memory_order_relaxed);
        Outcome taken = std::move(outcome_);
        outcome_ = {};
        return taken;
    }

private:
    // A stop (the recorder going away) still writes a replay handed on before it.
    void Run(std::stop_token stop) {
        // Below the game's thread, so that on a machine with one free core a save waits for the
        // frame rather than the frame for the save (best effort: a refusal changes nothing else).
        ::setpriority(PRIO_PROCESS, ::gettid(), kWriterNice);
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [&] { return pending_.has_value(); })) {
            Pieces pieces = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            std::string error = Write(pieces);
            pieces.clear();
            lock.lock();
            busy_ = false;
            outcome_.lastWritten = error.empty();
            if (error.empty())
                ++outcome_.written;
            else
                outcome_.errors.push_back(std::move(error));
            ended_.store(true, std::memory_order_release);
            done_.notify_all();
        }
    }

    std::string Write(const Pieces& pieces) const {
        std::vector<std::string_view> parts;
        parts.reserve(pieces.size());
        for (const auto& piece : pieces) parts.emplace_back(*piece);
        try {
            AtomicFile::WriteAtomically(file_, Gzip::Compress(parts));
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::optional<Pieces> pending_;
    bool busy_ = false;
    Outcome outcome_;
    std::atomic<bool> ended_ = false;  // outcome_ holds something not yet taken
    std::jthread thread_;  // last: it starts once everything above is made, and stops first
};

ReplayRecorder::ReplayRecorder(std::string mode, nlohmann::json run,
                               const std::vector<std::string>& dataFiles) {
    const auto now = std::chrono::system_clock::now();
    ReplayHeader header;
    header.code = CodeVersion::Current();
    header.content = ContentHash::OfAssets();
    header.mode = std::move(mode);
    header.run = std::move(run);
    header.started = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                                 fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
    for (const std::string& path : dataFiles) try {
            if (auto bytes = AtomicFile::Read(DataDirectory::Path() / path, kMaxDataFile))
                header.files[path] = std::move(*bytes);
        } catch (const FileError& e) {
            Log::Warning("replay: {} is not kept: {}", path, e.what());
        }
    file_ = ReplayFolder::NewFile(header.run.value("scene", "run"), header.run.value("seed", 0ull),
                                  now);
    headerLine_ = std::make_shared<const std::string>(header.ToJson().dump() + '\n');
    writer_ = std::make_unique<Writer>(file_);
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
    Report();
    if (!world_ || world_->time().realTime < nextSave_) return;
    nextSave_ = world_->time().realTime + kSaveEvery;
    SaveInBackground();
}

std::string ReplayRecorder::EndLine() const {
    return nlohmann::json{{"end", Input::Of(*world_).recordedFrames()}}.dump() + '\n';
}

std::string ReplayRecorder::Text() const {
    std::string text = *headerLine_;
    for (const auto& piece : written_) text += *piece;
    text += timeline_.view();
    // While recording, the timeline has no end line yet: close a copy of it.
    if (world_) text += EndLine();
    return text;
}

ReplayRecorder::Pieces ReplayRecorder::Snapshot() {
    // Only the timeline written since the last save is moved out of the stream (the recording
    // goes on writing into the emptied stream); the pieces before it are shared, not copied.
    std::string fresh = std::move(timeline_).str();
    timeline_.str(std::string());
    if (!fresh.empty()) written_.push_back(std::make_shared<const std::string>(std::move(fresh)));
    Pieces pieces;
    pieces.reserve(written_.size() + 2);
    pieces.push_back(headerLine_);
    pieces.insert(pieces.end(), written_.begin(), written_.end());
    if (world_) pieces.push_back(std::make_shared<const std::string>(EndLine()));
    return pieces;
}

void ReplayRecorder::SaveInBackground() {
    writer_->Post(Snapshot());
}

bool ReplayRecorder::Report() {
    Writer::Outcome outcome = writer_->Take();
    for (const std::string& error : outcome.errors)
        Log::Warning("the replay is not saved: {}", error);
    if (outcome.written > 0 && !saved_) {
        ReplayFolder::Prune();
        saved_ = true;
    }
    return outcome.lastWritten;
}

bool ReplayRecorder::Save() {
    SaveInBackground();
    writer_->Wait();
    return Report();
}

std::filesystem::path ReplayRecorder::Finish() {
    if (world_) Input::Of(*world_).StopRecording();
    world_ = nullptr;
    return Save() ? file_ : std::filesystem::path();
}

}  // namespace arena
