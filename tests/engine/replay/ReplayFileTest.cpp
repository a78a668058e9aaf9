// Replay files: what a damaged or foreign file says, the content hash naming the part that
// changed, and the folder keeping the newest twenty.

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/replay/CodeVersion.h"
#include "engine/replay/Replay.h"
#include "engine/replay/ReplayFolder.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Gzip.h"

#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <gtest/gtest.h>

#include <fstream>

namespace arena::test {
namespace {
namespace fs = std::filesystem;

// Makes the parent folders first, since opening a stream does not. Opening truncates, so a path
// can be written again, and the temporary stream closes at the end of the statement, so a read
// that follows sees the whole text.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The text of a replay file as written (gzip).
std::string Unpacked(const fs::path& file) {
    // A file that gives no bytes becomes an empty text, which then fails the caller's comparison.
    // The same limit bounds the packed and the unpacked size.
    const auto bytes = AtomicFile::Read(file, Replay::kMaxBytes);
    return bytes ? Gzip::Decompress(*bytes, Replay::kMaxBytes) : "";
}

/// A whole, small replay of a world with nothing in it: three frames.
std::string SmallReplay() {
    // Declared first and so destroyed last, after the recorder and the world. The text is returned
    // by value and outlives the folder.
    ScopedDataFolder data;
    World world;
    ReplayRecorder recorder("headless", {{"scene", "Sandbox"}, {"seed", 4}}, {});
    // The 1 asks for a hash at each frame, so the three frames below leave three checks in the
    // file.
    recorder.Start(world, 1);
    world.Frames(3, 0.01);
    recorder.Finish();
    return Unpacked(recorder.file());
}

// Gives the message of the refusal, or an empty text when the file is accepted. Searching an empty
// text finds nothing, so an accepted file fails the caller's check.
std::string ReadError(const fs::path& file) {
    try {
        Replay::Read(file);
    } catch (const ReplayError& e) {
        return e.what();
    }
    return "";
}

TEST(ReplayFile, AWholeReplayReadsBackWithItsHeaderAndFrames) {
    ScratchFolder folder;
    // SmallReplay returns unpacked text and it is written as it is, so Read has to take a plain
    // file as well as the gzip one the recorder writes.
    Write(folder.Path() / "a.replay", SmallReplay());
    const Replay r = Replay::Read(folder.Path() / "a.replay");
    EXPECT_EQ(r.header.mode, "headless");
    EXPECT_EQ(r.header.run.value("seed", 0), 4);
    EXPECT_EQ(r.header.code, CodeVersion::Current());
    EXPECT_EQ(r.recording.frameCount(), 3u);
    EXPECT_EQ(r.recording.checks.size(), 3u) << "a hash a frame was asked for";
    EXPECT_FALSE(r.Mismatch()) << *r.Mismatch();
}

TEST(ReplayFile, ADamagedFileIsRefusedNamingTheFile) {
    const std::string whole = SmallReplay();
    // Cutting at the last end marker leaves what comes before it whole, so only the missing end
    // can tell that the file is incomplete.
    const std::size_t endLine = whole.rfind("{\"end\"");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Forty characters end inside the header, which counts as damage and not as a file cut short.
    // The last case swaps the ten characters of the empty "files" object for one whose path climbs
    // out through "..", in a copy, as whole serves the other cases too.
    const Case cases[] = {
        {"cut short", whole.substr(0, endLine), "cut short"},
        {"cut in the header", whole.substr(0, 40), "damaged"},
        {"not a replay", "{\"inputRecording\":2}\n{\"end\":0}\n", "not a replay"},
        {"a newer format", "{\"arenaReplay\":9}\n", "replay format 9"},
        {"empty", "", "damaged"},
        {"compressed and cut short",
         [&] {
             const auto packed = Gzip::Compress(whole);
             return std::string(packed.begin(), packed.begin() + packed.size() / 2);
         }(),
         "cut short"},
        {"a file leaving the data folder",
         std::string(whole).replace(whole.find("\"files\":{}"), 10, "\"files\":{\"../x\":\"00\"}"),
         "leaves the data folder"},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        const fs::path file = folder.Path() / "broken.replay";
        Write(file, c.text);
        const std::string error = ReadError(file);
        // Each refusal carries the path, the reason in English and the Chinese word for damaged,
        // even when the file is merely foreign or of a newer format.
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("損壞"), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_NE(ReadError(folder.Path() / "none.replay").find("找不到"), std::string::npos);
}

// A text packed in pieces unpacks to the pieces joined, whatever their sizes.
TEST(Gzip, PiecesPackAsTheirJoinedText) {
    const std::string big(200000, 'x');
    // The pieces are views and own nothing, so big must outlive the list. The largest case joins
    // to 400004 characters, below the limit of 1048576 given to Decompress.
    const std::vector<std::vector<std::string_view>> cases = {
        {}, {""}, {"one"}, {"", "a", "", "bc", ""}, {big, "tail", big},
    };
    for (const auto& parts : cases) {
        std::string joined;
        for (std::string_view p : parts) joined += p;
        EXPECT_EQ(Gzip::Decompress(Gzip::Compress(parts), 1u << 20), joined)
            << parts.size() << " pieces";
    }
}

// The saves made while the run goes on are written by the recorder's own thread from pieces of
// the timeline: whatever the saves before, the file is the replay as it stood at the last one.
TEST(ReplayRecorder, EverySaveWritesTheWholeReplayAsItStands) {
    struct Case {
        const char* what;
        std::vector<int> framesBetweenSaves;  // background saves after each run of frames
    };
    // Each number is a run of frames followed by a background save, and two more frames come after
    // the last one. So {3, 0, 0, 2} ends with 7 frames, and its zeros ask for saves of a timeline
    // that has not grown.
    const Case cases[] = {
        {"no save before the end", {}},
        {"one save in the middle", {4}},
        {"saves in a row with no frame between", {3, 0, 0, 2}},
        {"many saves, the newest replacing those not yet begun", {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ScopedDataFolder data;
        World world;
        ReplayRecorder recorder("headless", {{"scene", "Sandbox"}, {"seed", 1}}, {});
        recorder.Start(world, 1);
        int frames = 0;
        for (int n : c.framesBetweenSaves) {
            for (int i = 0; i < n; ++i, ++frames) {
                Input::Of(world).SetPointer({float(frames), 2});
                world.Frame(0.01);
            }
            recorder.SaveInBackground();
        }
        // These frames come after the last background save: a file left over from it would be two
        // frames short.
        world.Frames(2, 0.01);
        frames += 2;
        ASSERT_TRUE(recorder.Save()) << c.what;
        EXPECT_EQ(Unpacked(recorder.file()), recorder.Text()) << c.what;
        const Replay r = Replay::Read(recorder.file());
        EXPECT_EQ(r.recording.frameCount(), std::size_t(frames)) << c.what;
        EXPECT_FALSE(r.Mismatch()) << c.what;
        // Finishing after a save must leave the same frames in the file, none lost or written
        // twice.
        recorder.Finish();
        EXPECT_EQ(Replay::Read(recorder.file()).recording.frameCount(), std::size_t(frames))
            << c.what;
    }
}

// A save the writer cannot make is told on the game's thread, and the next one that can be made
// is made.
TEST(ReplayRecorder, AFailedSaveIsLoggedAndTheNextSaveWritesTheFile) {
    ScopedDataFolder data;
    World world;
    ReplayRecorder recorder("headless", {{"scene", "Sandbox"}, {"seed", 2}}, {});
    recorder.Start(world, 1);
    world.Frames(3, 0.01);
    fs::create_directories(recorder.file() / "in the way");  // a folder where the file goes
    LogCapture log;
    recorder.SaveInBackground();
    EXPECT_FALSE(recorder.Save());
    EXPECT_TRUE(log.Contains("the replay is not saved")) << "the failure is logged";
    fs::remove_all(recorder.file());
    world.Frames(2, 0.01);
    EXPECT_FALSE(recorder.Finish().empty());
    // Three frames from before the failure and two after it: a failed save loses nothing already
    // recorded.
    EXPECT_EQ(Replay::Read(recorder.file()).recording.frameCount(), 5u);
}

TEST(ReplayFile, AnotherBuildOrOtherDataIsRefusedSayingWhich) {
    ScratchFolder folder;
    Write(folder.Path() / "a.replay", SmallReplay());
    Replay other = Replay::Read(folder.Path() / "a.replay");
    other.header.code = "0123abcd";
    // Stops the test when there is no mismatch, since the lines below dereference it.
    ASSERT_TRUE(other.Mismatch());
    EXPECT_NE(other.Mismatch()->find("0123abcd"), std::string::npos) << *other.Mismatch();
    EXPECT_NE(other.Mismatch()->find("版本"), std::string::npos) << *other.Mismatch();

    Replay data = Replay::Read(folder.Path() / "a.replay");
    // Flipping one bit gives a different value whatever the hash is, which a fixed number could
    // not promise.
    data.header.content.parts["prefabs"] ^= 1;
    data.header.content.parts["levels"] = 7;  // a part this build has not got
    ASSERT_TRUE(data.Mismatch());
    EXPECT_NE(data.Mismatch()->find("資料"), std::string::npos) << *data.Mismatch();
    // The parts are named in alphabetical order, not in the order they were changed above.
    EXPECT_NE(data.Mismatch()->find("levels, prefabs"), std::string::npos) << *data.Mismatch();
}

TEST(ContentHash, APartChangesWithAnyFileInItButNotWithTheShaders) {
    ScratchFolder root;
    Write(root.Path() / "project.json", "{}");
    Write(root.Path() / "prefabs/A.json", "{\"a\":1}");
    Write(root.Path() / "scenes/S.json", "{}");
    Write(root.Path() / "shaders/lit.frag", "void main() {}");
    const ContentHash before = ContentHash::Of(root.Path());
    EXPECT_EQ(before.parts.count("shaders"), 0u);
    Write(root.Path() / "shaders/lit.frag", "void main() { discard; }");
    EXPECT_TRUE(ContentHash::Of(root.Path()).Differences(before).empty());
    // The name changes and the contents do not, so the file's name must count in the hash.
    fs::rename(root.Path() / "prefabs/A.json", root.Path() / "prefabs/B.json");
    EXPECT_EQ(ContentHash::Of(root.Path()).Differences(before), std::vector<std::string>{"prefabs"})
        << "a renamed file changes its part";
    EXPECT_EQ(ContentHash::FromJson(before.ToJson()), before);
}

TEST(ReplayFolder, KeepsTheNewestTwentyAndNothingElseIsTouched) {
    ScopedDataFolder data;
    const fs::path folder = ReplayFolder::Path();
    // The names carry seconds 00 to 24, so their order is their age. The contents are no replays,
    // so listing and pruning cannot depend on reading them.
    for (int i = 0; i < 25; ++i)
        Write(folder / fmt::format("20260101-0000{:02d}-000-Sandbox-seed1.replay", i), "x");
    Write(folder / "notes.txt", "mine");
    Write(folder / "20260101-000000-000-Sandbox-seed1.replay.tmp-123", "left by a killed writer");
    // A new run's first save prunes: the run itself and the nineteen newest before it stay.
    World world;
    ReplayRecorder recorder("headless", {{"scene", "Sandbox"}, {"seed", 1}}, {});
    recorder.Start(world);
    world.Frame(0.01);
    const fs::path saved = recorder.Finish();
    const std::vector<fs::path> kept = ReplayFolder::List();
    // front and back need a list that is not empty. Of 26 replays 20 stay, the new one and 19 old
    // ones, so 00 to 05 go and 06 is the oldest left.
    ASSERT_EQ(kept.size(), ReplayFolder::kKept);
    EXPECT_EQ(kept.back(), saved);
    EXPECT_EQ(kept.front().filename(), "20260101-000006-000-Sandbox-seed1.replay");
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_FALSE(fs::exists(folder / "20260101-000000-000-Sandbox-seed1.replay.tmp-123"));
}

TEST(ReplayFolder, RunsStartedInTheSameMillisecondGetTheirOwnFiles) {
    ScopedDataFolder data;
    const auto now = std::chrono::system_clock::now();
    // One time is passed twice, so the clock cannot tell the runs apart. The first file is written
    // before the second name is asked for, so its name is already taken.
    const fs::path a = ReplayFolder::NewFile("Sandbox", 1, now);
    Write(a, "x");
    const fs::path b = ReplayFolder::NewFile("Sandbox", 1, now);
    EXPECT_NE(a, b);
    EXPECT_GT(b.filename().string(), a.filename().string()) << "name order stays age order";
}

}  // namespace
}  // namespace arena::test
