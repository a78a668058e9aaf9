#pragma once
// ReplayRecorder: records one run into the replays folder. Made before the world reads the data
// folder (it keeps the files the run will read as they are then), started once the scene is
// loaded and before the first frame, it has the world's Input record every frame, with the
// state hash once a simulated second, and saves the replay as the run goes (5 s in, then every
// 30 s) and when it ends.
// Every save replaces the file whole (AtomicFile), so a crash leaves the replay of the run up
// to the last save; the oldest replays beyond the newest twenty go at the first save.
// The saves while the run goes on are packed and written by a thread of the recorder's own, so
// a frame never waits for compression or the disk (a long run's replay is megabytes): the frame
// only files the timeline written since the last save as one more piece of the replay.
//
//     ReplayRecorder replay("autoplay", {{"scene", scene}, {"seed", seed}}, {"prefs.json"});
//     World world; ... load the scene ...
//     replay.Start(world);
//     while (...) { world.Frame(dt); replay.AfterFrame(); }
//     replay.Finish();
//
// It must not outlive the world it records.

#include "engine/replay/Replay.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace arena {

class World;

class ReplayRecorder {
public:
    /// Frames between two state hashes in the file: a second at the headless 300 frames a second.
    static constexpr std::uint64_t kHashEvery = 300;
    /// Real seconds of the world before the first save while the run goes on, and between
    /// two saves after it: a run cut short early keeps its replay too.
    static constexpr double kFirstSave = 5;
    static constexpr double kSaveEvery = 30;

    /// `run` says how to start the run again: at least "scene" and "seed". `dataFiles` are
    /// paths relative to the data folder; those that exist are kept as they are now.
    ReplayRecorder(std::string mode, nlohmann::json run, const std::vector<std::string>& dataFiles);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void Start(World& world, std::uint64_t hashEvery = kHashEvery);
    /// Saves in the background when kSaveEvery seconds have passed since the last save, and
    /// reports (on this thread) how the last background save went.
    void AfterFrame();
    /// Stops recording and saves the whole replay. Returns the file, or an empty path when it
    /// could not be written (a warning says why: a run never fails for its replay).
    std::filesystem::path Finish();
    const std::filesystem::path& file() const { return file_; }
    /// The replay as it stands (header and every frame so far, closed).
    std::string Text() const;
    /// Saves the replay as it stands and waits until it is written; false (with a warning)
    /// when it cannot be written.
    bool Save();
    /// Hands the replay as it stands to the recorder's writer and returns at once; a save
    /// handed on before the writer began it is replaced by this one.
    void SaveInBackground();

private:
    class Writer;
    using Pieces = std::vector<std::shared_ptr<const std::string>>;

    /// The replay as it stands, as pieces: the timeline since the last call becomes one more.
    Pieces Snapshot();
    /// Logs how the writer's last saves went, and prunes the folder after the first success.
    bool Report();

    std::string EndLine() const;

    std::shared_ptr<const std::string> headerLine_;
    std::ostringstream timeline_;
    Pieces written_;
    World* world_ = nullptr;
    std::filesystem::path file_;
    double nextSave_ = kFirstSave;
    bool saved_ = false;
    std::unique_ptr<Writer> writer_;
};

}  // namespace arena
