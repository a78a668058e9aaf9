/*
 * Plays a recorded run again and tells by its exit status whether it went as before. RunReplay
 * opens and checks the file, lays the recorded data files out in a temporary folder, and then
 * produces one picture, the viewer window or headless text. StartOf turns the recorded mode and
 * options into a function that prepares a matching world. The folder must be in use before a world
 * is made and outlast it, which the scope of ReplayDataFolder in RunReplay ensures. Errors met on
 * the way travel as exceptions to RunReplay, which turns them into a message and status 2.
 */
#include "app/ReplayRun.h"

#include "app/HeadlessRun.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/replay/ReplaySimulation.h"
#include "app/window/WindowedRun.h"
#include "app/setup/Setup.h"
#include "app/window/ReplayViewer.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/replay/Replay.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"

#include <fmt/format.h>
#include <unistd.h>

#include <ostream>

namespace arena::app {
namespace {
namespace fs = std::filesystem;

/// A private data folder holding the files the run found, in use while it lives.
class ReplayDataFolder {
public:
    // Remembers the current data path first, so the destructor can put it back. The override is
    // set last: if a step before it throws, the destructor does not run, and the old path is still
    // in use.
    explicit ReplayDataFolder(const ReplayHeader& header) : previous_(DataDirectory::Path()) {
        std::error_code ec;
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and `pattern` holds
        // the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path(ec) / "arena-replay-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data()))
            throw ReplayError("回放需要一個暫存資料夾，但無法建立 / cannot make a private data folder for the replay");
        folder_ = pattern;
        for (const auto& [path, bytes] : header.files) AtomicFile::WriteAtomically(folder_ / path, bytes);
        DataDirectory::SetOverride(folder_);
    }
    ~ReplayDataFolder() {
        // The old path comes back before the files go, so the data directory does not point at a
        // folder being deleted. With an error_code, a failed deletion is ignored instead of thrown
        // out of a destructor.
        DataDirectory::SetOverride(previous_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

private:
    fs::path previous_, folder_;
};

// A new mode needs more than a name here: PlayHeadless treats whatever is left over as a window
// run, and StartOf treats it as a headless one.
bool KnownMode(const std::string& mode) {
    return mode == "autoplay" || mode == "headless" || mode == "window";
}

}  // namespace

// The returned functions capture their options by value, so they do not depend on `replay` staying
// alive.
ReplayStart StartOf(const Replay& replay) {
    const nlohmann::json& run = replay.header.run;
    if (replay.header.mode == "window") {
        const WindowOptions o = WindowOptionsFrom(run);
        return {[o](World& world) {
                    SetupWorld(world);
                    Random::InitState(o.seed);
                    PrepareWindowWorld(o);
                    // The window's renderer adds one step to each background load (its meshes,
                    // SceneRenderer::AddLoadSteps; its shaders are built by the first frame
                    // drawn): the loads here take the same frames as the run's did.
                    SceneManager::Current().AddPreparer([](const nlohmann::json&, std::vector<SceneLoadStep>& steps) {
                        steps.push_back({"meshes", [](const std::vector<GameObject*>&) {}});
                    });
                },
                true};
    }
    // For a headless run this is just a stand-by value; the scene then comes from
    // HeadlessOptionsFrom, so a missing key gets the default of the right mode.
    const AutoplayOptions o = replay.header.mode == "autoplay" ? AutoplayOptionsFrom(run) : AutoplayOptions{};
    const std::string scene = replay.header.mode == "autoplay" ? run.value("scene", o.scene) : HeadlessOptionsFrom(run).scene;
    const std::uint64_t seed = run.value("seed", std::uint64_t(1));
    const std::string weapon = run.value("weapon", std::string());
    return {[=](World& world) { AutoplaySession::Prepare(world, scene, seed, weapon); },
            replay.header.mode == "autoplay"};
}

namespace {

/// A run played in the window, played again headless: its progress lines, as the autoplay's.
int WindowRunLines(const Replay& replay, std::ostream& out) {
    ReplaySimulation sim(replay, StartOf(replay));
    out << fmt::format("replay of a window run: {} seed {}\n", replay.header.run.value("scene", ""),
                       replay.header.run.value("seed", 0ull));
    // Reports fall due at 10, 20, 30 simulated seconds. Adding 10 to the due time, not to the
    // current time, keeps them from drifting.
    double nextReport = 10;
    while (sim.Step())
        if (sim.world().time().realTime >= nextReport - 1e-9) {
            out << ProgressLine(sim.world()) << '\n';
            nextReport += 10;
        }
    out << fmt::format("end of the replay after {:.2f} seconds\n", sim.world().time().realTime);
    const std::string parted = Replay::Parted(sim.playback());
    if (parted.empty()) return 0;
    out << parted << '\n';
    return 1;
}

// Takes the replay by value because the recording is moved out of it. `h` stays valid meanwhile,
// since the header is not moved.
int PlayHeadless(Replay replay, std::ostream& out) {
    const ReplayHeader& h = replay.header;
    if (h.mode == "autoplay")
        return ReplayAutoplayLines(AutoplayOptionsFrom(h.run), std::move(replay.recording), out);
    if (h.mode == "headless")
        return ReplayHeadless(HeadlessOptionsFrom(h.run), std::move(replay.recording), out);
    return WindowRunLines(replay, out);
}

/// Reads and checks the file; the reason it is refused goes to `err`.
std::optional<Replay> Open(const std::string& file, std::ostream& err) {
    try {
        Replay replay = Replay::Read(file);
        // Mismatch gives a reason or nothing. Throwing it here sends it through the same handler
        // as a file that cannot be read.
        if (auto why = replay.Mismatch()) throw ReplayError(fmt::format("{}: {}", file, *why));
        // Checked before anything is played, because the later branches on the mode have no error
        // case.
        if (!KnownMode(replay.header.mode))
            throw ReplayError(fmt::format("回放檔案已損壞：{}（未知的模式 \"{}\"）/ the replay file {} is "
                                          "damaged: unknown mode \"{}\"",
                                          file, replay.header.mode, file, replay.header.mode));
        return replay;
    } catch (const ReplayError& e) {
        err << e.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace

int RunReplay(const ReplayOptions& o, std::ostream& out, std::ostream& err) {
    std::optional<Replay> replay = Open(o.file, err);
    if (!replay) return 2;
    try {
        // Lives until the return below has its value, so the viewer and the headless run both
        // finish before the folder is removed.
        ReplayDataFolder folder(replay->header);
        // Tested before the window, because `window` is also true for a picture asked for without
        // --headless.
        if (!o.screenshot.empty())
            return ShootReplayViewer(*replay, StartOf(*replay), o.at, false, o.screenshot, out);
        if (o.window) {
            // A negative status means there was nothing to show it on, and control goes on to the
            // headless replay. The replay must therefore still be whole here; it is moved from in
            // the last step.
            const int status = RunReplayViewer(*replay, StartOf(*replay));
            if (status >= 0) return status;
            out << "no display: the replay plays headless instead\n";
        }
        return PlayHeadless(std::move(*replay), out);
    } catch (const ReplayError& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const nlohmann::json::exception& e) {
        // Reading an option throws this when its key holds the wrong type, such as text for the
        // seed.
        err << fmt::format("回放檔案已損壞：{}（{}）/ the replay file {} is damaged: {}\n", o.file, e.what(),
                           o.file, e.what());
        return 2;
    } catch (const ContentError& e) {
        err << "cannot start: " << e.what() << '\n';
        return 2;
    } catch (const std::runtime_error& e) {  // no window, no offscreen context
        // This handler has to stay last: handlers are tried in order, and it would take any of the
        // errors above that derive from runtime_error.
        err << "cannot show the replay: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace arena::app
