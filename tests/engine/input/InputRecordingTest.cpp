/*
 * Records the input of a running world as text, feeds that text to a fresh world and checks that
 * both runs agree. Record and RecordDrift drive a world from a script and return the recording;
 * Replay and the playback test read it back through InputRecording and step a new world with the
 * recorded frame times. Agreement is judged by the exact bytes of positions, by recording the
 * replay again, or by state hashes stored in the recording. Other tests check the text form
 * itself, including the messages for malformed files.
 */
#include "engine/input/InputPlayback.h"
#include "engine/input/InputRecording.h"
#include "support/InputTestContext.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace arena::test {
namespace {

/// Walks with the axes, turns with the pointer and counts key presses: a small stand-in for
/// a player whose every frame depends on the input.
class Walker : public Component {
public:
    // Belongs to the caller, who must set it before the first frame, since Update writes through
    // it unchecked.
    std::vector<std::string>* trace = nullptr;
    Vector3 velocity{0};
    int jumps = 0;
    void Update() override {
        Vector3 wish{Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
        // Each velocity builds on the one before, so a difference in one frame's input or step
        // carries on into later positions and is not lost.
        velocity = velocity * 0.9f + wish * (Time::DeltaTime() * 40.0f);
        transform().localPosition += velocity * Time::DeltaTime();
        if (Input::GetButtonDown("Jump")) ++jumps;
        if (Input::GetMouseButton(0))
            transform().localPosition.y = Input::mousePosition().x * 1e-3f;
        // One entry a frame: the raw position bytes, then the text typed in that frame.
        trace->push_back(Bits(transform().localPosition) + Input::inputString());
    }
    // Copies the bytes instead of printing numbers, so two positions compare equal only when each
    // bit matches; even 0 and -0 differ.
    static std::string Bits(const Vector3& v) {
        std::string out(sizeof v, '\0');
        std::memcpy(out.data(), &v, sizeof v);
        return out;
    }
};

struct RunResult {
    std::vector<std::string> trace;
    std::string recording;
    int jumps = 0;
};

/// A run of uneven frames under a script, recorded as it goes.
RunResult Record() {
    // Declared before the world, so it is destroyed after it: the walker holds a pointer to
    // run.trace.
    RunResult run;
    World world;
    Input& input = Input::Of(world);
    auto& script = input.AddSource<ScriptedInput>();
    // The keys overlap: D is held from frame 3 to 30 and W from 12 on, so both axes are in motion
    // together. The single tap of Space is the one jump expected later.
    script.Press(KeyCode::D, 3)
        .Tap(KeyCode::Space, 10)
        .Press(KeyCode::W, 12)
        .Release(KeyCode::D, 30);
    script.Drag(1, {10, 10}, {400, 200}, 15, 20).Type("名字", 25).Axis("Vertical", 0.5f, 40);
    auto* w = world.CreateGameObject("Walker")->AddComponent<Walker>();
    w->trace = &run.trace;
    std::ostringstream out;
    input.StartRecording(out);
    // Every third frame lasts 1/60 s. The others last 1/240 s plus a little that grows with f, so
    // the steps keep changing and each has to survive the text form exactly.
    for (int f = 0; f < 60; ++f) world.Frame(f % 3 == 0 ? 1.0 / 60 : 1.0 / 240 + f * 1e-5);
    input.StopRecording();
    // Taken after StopRecording, so that the text includes its closing line.
    run.recording = out.str();
    run.jumps = w->jumps;
    return run;
}

RunResult Replay(const std::string& text) {
    RunResult run;
    World world;
    std::istringstream in(text);
    auto* w = world.CreateGameObject("Walker")->AddComponent<Walker>();
    w->trace = &run.trace;
    std::ostringstream again;
    // Recording begins before playback, so the second text covers the same frames as the first.
    // This world has no script: its input comes from the recording.
    Input::Of(world).StartRecording(again);
    InputPlayback::Run(world, InputRecording::Read(in));
    Input::Of(world).StopRecording();
    run.recording = again.str();
    run.jumps = w->jumps;
    return run;
}

TEST(InputRecording, ReplayRepeatsTheRunBitForBit) {
    RunResult original = Record();
    RunResult replay = Replay(original.recording);
    EXPECT_EQ(original.jumps, 1);
    EXPECT_EQ(replay.jumps, original.jumps);
    ASSERT_EQ(replay.trace.size(), original.trace.size());
    // ASSERT stops at the first frame that differs; the later ones would differ as a result of it
    // and say nothing new.
    for (std::size_t f = 0; f < original.trace.size(); ++f)
        ASSERT_EQ(replay.trace[f], original.trace[f]) << "frame " << f;
    EXPECT_EQ(replay.recording, original.recording) << "recording the replay gives the same file";
}

TEST(InputRecording, StateSurvivesTheTextFormExactly) {
    InputState s;
    s.SetKey(KeyCode::Escape, true);
    s.SetKey(KeyCode::F, true);
    s.SetKey(KeyCode::F, false);  // a tap
    // One third and the values below have no short exact decimal form, so they show whether the
    // printed digits lead back to the very same float.
    s.pointer = {0.1f, 1.0f / 3.0f};
    s.Touch(4, {1e-7f, 719.99994f});
    // Quotes and a newline must be escaped in JSON, and the newline also matters because a
    // recording has one entry per line.
    s.TypeText("\"引號\"\n");
    s.SetAxis("Horizontal", -0.7f);
    InputState back = InputState::FromJson(Json::parse(s.ToJson().dump()));
    EXPECT_EQ(back, s);
    // Equality alone would hold even if neither state had noted the tap; this shows that a press
    // and release within one frame is kept.
    EXPECT_TRUE(back.tapped[int(KeyCode::F)]);
}

TEST(InputRecording, MalformedLinesAreReportedByNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "empty"},
        {"{\"something\":1}\n", "not an input recording"},
        {"{\"inputRecording\":1}\n{\"dt\":0.1}\n", "line 2"},
        {"{\"inputRecording\":1}\n\n{\"dt\":0.1,\"state\":{\"held\":[\"Nope\"]}}\n", "line 3"},
        {"{\"inputRecording\":1}\n{\"dt\":0.1,\"state\":{\"touches\":[[1,2]]}}\n", "line 2"},
        {"{\"inputRecording\":1}\nnot json\n", "line 2"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            InputRecording::Read(in);
            // Reached only when Read returns without throwing, which is itself the failure.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

/// Moves along the horizontal axis by `gain` a second: a world whose state follows its input.
class Drifter : public Component {
public:
    float gain = 1;
    void Update() override {
        // Uses the raw axis, so there is no smoothing: with gain 1 and 10 ms frames, x grows by
        // 0.01 in the very first frame of a press.
        transform().localPosition.x += Input::GetAxisRaw("Horizontal") * gain * Time::DeltaTime();
    }
};

/// 50 frames of 10 ms: D held from frame 20 to 30, the state hash every `hashEvery` frames.
std::string RecordDrift(std::uint64_t hashEvery) {
    World world;
    world.CreateGameObject("Drifter")->AddComponent<Drifter>();
    Input& input = Input::Of(world);
    input.AddSource<ScriptedInput>().Press(KeyCode::D, 20).Release(KeyCode::D, 30);
    std::ostringstream out;
    input.StartRecording(out, hashEvery);
    world.Frames(50, 0.01);
    input.StopRecording();
    return out.str();
}

TEST(InputRecording, FramesAlikeShareOneLineAndReadBackWhole) {
    const std::string text = RecordDrift(25);
    // The header, frame 0 (with its hash), 20 (D down), 25 (the hash alone), 30 (D up), the end.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << text;
    std::istringstream in(text);
    const InputRecording r = InputRecording::Read(in);
    EXPECT_EQ(r.frameCount(), 50u);
    // The runs are frames 0-19, 20-24, 25-29 and 30-49, or 20 + 5 + 5 + 20 = 50. The hash at frame
    // 25 splits the time D is held into two equal runs.
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[1].count, 5u);
    EXPECT_TRUE(r.runs[1].frame.state.held[int(KeyCode::D)]);
    EXPECT_EQ(r.runs[2].frame, r.runs[1].frame) << "a line for a hash repeats the frame before";
    EXPECT_EQ(r.runs[0].frame.deltaTime, 0.01) << "the step exactly as given";
    // Hashes fall on frames 0 and 25; the next would be 50, one past the last frame.
    ASSERT_EQ(r.checks.size(), 2u);
    EXPECT_EQ(r.checks[1].frame, 25u);
}

TEST(InputPlayback, SaysTheFirstFrameWhereTheWorldPartsFromItsRecording) {
    // A hash on each frame lets playback name the exact frame of a difference, not just the next
    // checked one.
    std::istringstream in(RecordDrift(1));
    const InputRecording recording = InputRecording::Read(in);
    // Nothing moves before frame 20, so the gain makes no difference until then. In frame 20 the
    // recorded world moves by 0.010 and the one with gain 1.5 by 0.015.
    for (const float gain : {1.0f, 1.5f}) {
        World world;
        world.CreateGameObject("Drifter")->AddComponent<Drifter>()->gain = gain;
        auto& playback = Input::Of(world).AddSource<InputPlayback>(recording);
        while (!playback.finished()) world.Frame(playback.nextDeltaTime());
        if (gain == 1) {
            EXPECT_FALSE(playback.divergence()) << "the same world follows its recording";
            continue;
        }
        ASSERT_TRUE(playback.divergence());
        // D is read from frame 20 on, so frame 21 starts from another place.
        EXPECT_EQ(playback.divergence()->frame, 21u);
    }
}

TEST(InputRecording, AVersion2RecordingMustBeWholeAndInOrder) {
    // A header and frame 0, good so far but without an end line. Most cases add one fault to it:
    // frame 0 again, an end not past the last frame, a frame after the end, or a hash of two
    // digits.
    const std::string head = "{\"inputRecording\":2}\n{\"frame\":0,\"dt\":0.1,\"state\":{}}\n";
    const std::pair<std::string, const char*> cases[] = {
        {head, "cut short"},
        {head + "{\"frame\":0}\n{\"end\":2}\n", "out of order"},
        {head + "{\"end\":0}\n", "the end comes before"},
        {head + "{\"end\":2}\n{\"frame\":3}\n", "after the end"},
        {"{\"inputRecording\":2}\n{\"frame\":0}\n", "needs \"dt\" and \"state\""},
        {head + "{\"frame\":1,\"hash\":\"12\"}\n", "16 hex digits"},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        try {
            InputRecording::Read(in);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace arena::test
