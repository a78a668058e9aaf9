/*
 * Writes input frames as JSON lines and reads them back as runs of equal frames. The Writer puts
 * out a line only when something changed or a hash is due, with just the changed fields. RunReader
 * rebuilds whole frames by carrying fields forward and gets run lengths from the distance between
 * frame numbers, so it needs the closing line that Finish writes. Version 1 has a line per frame
 * and goes through InputRecording::Add instead.
 */
#include "engine/input/InputRecording.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace arena {

using Json = nlohmann::json;

std::uint64_t InputRecording::frameCount() const {
    std::uint64_t n = 0;
    for (const Run& r : runs) n += r.count;
    return n;
}

void InputRecording::Add(const Frame& frame) {
    if (!runs.empty() && runs.back().frame == frame)
        ++runs.back().count;
    else
        runs.push_back({frame, 1});
}

InputRecording::Writer::Writer(std::ostream& out) : out_(out) {
    out_ << R"({"inputRecording":2})" << '\n';
}

// With equal frames 0 to 4 and a change at 5, only 0 and 5 get a line. A hash due on an unchanged
// frame gets a line with just the frame number and the hash.
void InputRecording::Writer::Add(const Frame& frame, std::optional<std::uint64_t> hash) {
    const bool same = written_ && *written_ == frame;
    std::optional<Frame> before = written_;
    written_ = frame;
    if (!same || hash) {
        Json j = {{"frame", frames_}};
        if (!before || before->deltaTime != frame.deltaTime) j["dt"] = frame.deltaTime;
        if (!before || before->state != frame.state) j["state"] = frame.state.ToJson();
        if (!before || before->screen != frame.screen) j["screen"] = frame.screen;
        // Padded with zeros to the 16 digits that ReadHash insists on.
        if (hash) j["hash"] = fmt::format("{:016x}", *hash);
        out_ << j.dump() << '\n';
    }
    ++frames_;
}

// Nothing may be added after this: the reader refuses a line that follows the end.
void InputRecording::Writer::Finish() {
    out_ << Json{{"end", frames_}}.dump() << '\n';
    out_.flush();
}

namespace {

int HeaderVersion(const Json& j) {
    const int v = j.is_object() ? j.value("inputRecording", 0) : 0;
    if (v != 1 && v != 2) throw std::runtime_error("not an input recording");
    return v;
}

std::uint64_t ReadHash(const Json& j) {
    const std::string text = j.get<std::string>();
    std::size_t used = 0;
    const std::uint64_t h = std::stoull(text, &used, 16);
    if (used != text.size() || text.size() != 16) throw std::runtime_error("a hash is 16 hex digits");
    return h;
}

/// Reads version 2 lines into runs that start at a frame; counts are settled at the end.
class RunReader {
public:
    explicit RunReader(InputRecording& rec) : rec_(rec) {}
    void Line(const Json& j) {
        if (end_) throw std::runtime_error("a line after the end");
        if (j.contains("end")) return End(j.at("end").get<std::uint64_t>());
        const std::uint64_t f = j.at("frame").get<std::uint64_t>();
        if (starts_.empty() && f != 0) throw std::runtime_error("the first line is not frame 0");
        // Rising frame numbers keep the counts worked out in End above 0, and leave the checks in
        // the order InputPlayback walks them.
        if (!starts_.empty() && f <= starts_.back()) throw std::runtime_error("frames out of order");
        // Starts from the previous line's frame, so that fields left out keep their value.
        InputRecording::Frame frame = starts_.empty() ? InputRecording::Frame{} : rec_.runs.back().frame;
        if (starts_.empty() && (!j.contains("dt") || !j.contains("state")))
            throw std::runtime_error("the first frame needs \"dt\" and \"state\"");
        if (j.contains("dt")) frame.deltaTime = j["dt"].get<double>();
        if (j.contains("state")) frame.state = InputState::FromJson(j["state"]);
        if (j.contains("screen")) frame.screen = j["screen"].get<std::array<int, 2>>();
        if (j.contains("hash")) rec_.checks.push_back({f, ReadHash(j["hash"])});
        rec_.runs.push_back({frame, 0});
        starts_.push_back(f);
    }
    // starts_ and the runs share an index: starts 0, 5, 8 and an end of 10 give counts 5, 3 and 2.
    void End(std::uint64_t frames) {
        if (!starts_.empty() && frames <= starts_.back())
            throw std::runtime_error("the end comes before the last frame");
        end_ = true;
        for (std::size_t i = 0; i < starts_.size(); ++i)
            rec_.runs[i].count = (i + 1 < starts_.size() ? starts_[i + 1] : frames) - starts_[i];
    }
    bool ended() const { return end_; }

private:
    InputRecording& rec_;
    std::vector<std::uint64_t> starts_;
    bool end_ = false;
};

}  // namespace

InputRecording InputRecording::Read(std::istream& in) {
    InputRecording rec;
    RunReader runs(rec);
    std::string line;
    int number = 0, version = 0;
    while (std::getline(in, line)) {
        // Blank lines are skipped but still counted, so an error names the line's true place in
        // the input.
        if (++number, line.empty()) continue;
        try {
            Json j = Json::parse(line);
            if (version == 0)
                version = HeaderVersion(j);
            else if (version == 1)
                rec.Add({j.at("dt").get<float>(), InputState::FromJson(j.at("state"))});
            else
                runs.Line(j);
        } catch (const std::exception& e) {
            throw std::runtime_error("input recording line " + std::to_string(number) + ": " +
                                     e.what());
        }
    }
    if (version == 0) throw std::runtime_error("input recording is empty");
    // Without the end line the counts would all still be 0. Version 1 counts its frames as they
    // are added.
    if (version == 2 && !runs.ended())
        throw std::runtime_error("input recording has no end line: it was cut short");
    return rec;
}

}  // namespace arena
