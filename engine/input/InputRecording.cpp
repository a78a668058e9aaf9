#include "engine/input/InputRecording.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace arena {

using Json = nlohmann::json;

void InputRecording::WriteHeader(std::ostream& out) {
    out << R"({"inputRecording":1})" << '\n';
}

void InputRecording::WriteFrame(std::ostream& out, std::size_t index, const Frame& frame) {
    Json j = {{"frame", index}, {"dt", frame.deltaTime}, {"state", frame.state.ToJson()}};
    out << j.dump() << '\n';
}

namespace {
bool IsHeader(const Json& j) {
    return j.is_object() && j.value("inputRecording", 0) == 1;
}
}  // namespace

InputRecording InputRecording::Read(std::istream& in) {
    InputRecording rec;
    std::string line;
    int number = 0;
    bool header = false;
    while (std::getline(in, line)) {
        if (++number, line.empty()) continue;
        try {
            Json j = Json::parse(line);
            if (!header && !IsHeader(j)) throw std::runtime_error("not an input recording");
            if (header)
                rec.frames.push_back(
                    {j.at("dt").get<float>(), InputState::FromJson(j.at("state"))});
            header = true;
        } catch (const std::exception& e) {
            throw std::runtime_error("input recording line " + std::to_string(number) + ": " +
                                     e.what());
        }
    }
    if (!header) throw std::runtime_error("input recording is empty");
    return rec;
}

}  // namespace arena
