// Replays of real runs: a seeded autoplay recorded with every frame's state hash plays back
// matching each one, `--replay` prints the run's lines again, and a replay of other data or a
// damaged file is refused before anything runs.

#include "app/ReplayRun.h"
#include "app/autoplay/AutoplayRun.h"
#include "engine/core/StateHash.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayback.h"
#include "engine/replay/Replay.h"
#include "engine/replay/ReplayFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Gzip.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace arena::test {
namespace {
namespace fs = std::filesystem;

/// Lines without the closing wall time (the only line that differs from run to run).
std::string WithoutWallTime(std::string lines) {
    // The cut runs from this phrase to the end of the text, so anything printed after it would
    // escape the comparison.
    const std::size_t wall = lines.find("wall time");
    return wall == std::string::npos ? lines : lines.substr(0, wall);
}

// The status starts at -1, which is neither the 0 of a good playback nor the 2 of a refusal.
struct Played {
    int status = -1;
    std::string out, err;
};

// Runs the playback without a window and catches both streams, so a case can compare what was
// printed with what was complained about.
Played PlayBack(const fs::path& file) {
    std::ostringstream out, err;
    Played p;
    p.status = app::RunReplay({file.string(), /*window=*/false}, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

/// A seeded autoplay through the menus into the level, recorded into the replays folder.
struct RecordedRun {
    std::string lines, file;
    explicit RecordedRun(double seconds) {
        app::AutoplayOptions o;
        o.seed = 3;
        o.fromMenu = true;
        o.seconds = seconds;
        std::ostringstream out;
        // The run fills in the path of the replay it saved. A failed expectation does not stop the
        // constructor, so a test that needs the file checks the path itself.
        EXPECT_EQ(app::RunAutoplayLines(o, out, nullptr, &file), 0);
        lines = out.str();
    }
};

TEST(Replays, ASeededAutoplayReplaysWithEveryFrameStateHashEqual) {
    ScopedDataFolder data;
    std::vector<std::uint64_t> hashes;
    std::string recording;
    std::uint64_t finalHash = 0;
    {
        // This session ends with the block, so the recorded world is gone before the replaying one
        // is built and only the recording and the final hash carry over.
        app::AutoplaySession run("LevelScene_Phone", 3);
        std::ostringstream out;
        Input::Of(run.world()).StartRecording(out, 1);  // a hash on every frame
        // 20 seconds at 300 frames each make the 6000 frames the playback must count.
        for (int f = 0; f < 20 * 300; ++f) run.Frame(1.0 / 300);
        Input::Of(run.world()).StopRecording();
        recording = out.str();
        finalHash = StateHash::Of(run.world());
    }
    std::istringstream in(recording);
    // Scene and seed must be those of the recorded run, as the recording is played into a newly
    // built session.
    app::AutoplaySession replay("LevelScene_Phone", 3, {}, InputRecording::Read(in));
    const InputPlayback& playback = *replay.playback();
    while (!playback.finished()) replay.Frame(1.0 / 300);
    EXPECT_EQ(playback.frame(), 6000u);
    // The message is put together only when the check fails, and then there is a divergence to
    // read the frame from.
    EXPECT_FALSE(playback.divergence()) << "parted at frame " << playback.divergence()->frame;
    // Compares the state after the last step directly, apart from the hashes held in the
    // recording.
    EXPECT_EQ(StateHash::Of(replay.world()), finalHash) << "the last frame's state as well";
}

TEST(Replays, PlayingBackPrintsTheLinesTheRunPrinted) {
    ScopedDataFolder data;
    const RecordedRun run(40);
    ASSERT_FALSE(run.file.empty());
    // Makes sure the run really went through the menus, so the comparison below covers them too.
    ASSERT_NE(run.lines.find("menu:"), std::string::npos) << run.lines;
    const Played again = PlayBack(run.file);
    EXPECT_EQ(again.status, 0) << again.err << again.out;
    EXPECT_EQ(WithoutWallTime(again.out), WithoutWallTime(run.lines));
    EXPECT_LT(fs::file_size(run.file), 200u * 1024) << "a replay is small";
}

TEST(Replays, OtherDataOrADamagedFileIsRefusedBeforeAnythingRuns) {
    ScopedDataFolder data;
    const RecordedRun run(2);
    // The saved replay is gzipped, so it is unpacked here to make its text editable.
    const std::string whole = Gzip::Decompress(*AtomicFile::Read(run.file, Replay::kMaxBytes), Replay::kMaxBytes);
    struct Case {
        const char* what;
        std::string text;
        std::vector<const char*> said;
    };
    std::string otherData = whole;
    // The searched text is 11 characters long, so this is the first character of the prefabs
    // value.
    const std::size_t at = otherData.find("\"prefabs\":\"") + 11;
    // Swaps one character for another that is sure to differ, which keeps the file well formed and
    // changes only the value compared.
    otherData[at] = otherData[at] == '0' ? '1' : '0';
    const Case cases[] = {
        {"other data", otherData, {"資料", "prefabs", "changed"}},
        {"cut short", whole.substr(0, whole.size() / 2), {"損壞", "damaged"}},
    };
    for (const Case& c : cases) {
        const fs::path file = ReplayFolder::Path() / "edited.replay";
        // The text is written without packing it again, so the first case also needs plain text to
        // be read far enough to name the changed data. The temporary stream closes at the end of
        // the statement, before the file is played.
        std::ofstream(file, std::ios::binary) << c.text;
        const Played p = PlayBack(file);
        EXPECT_EQ(p.status, 2) << c.what;
        EXPECT_EQ(p.out, "") << c.what << ": nothing is played";
        for (const char* word : c.said) EXPECT_NE(p.err.find(word), std::string::npos) << c.what << ": " << p.err;
        EXPECT_NE(p.err.find(file.string()), std::string::npos) << c.what << ": the file is named";
    }
}

}  // namespace
}  // namespace arena::test
