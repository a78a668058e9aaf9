/*
 * Prints a message to stderr if it reaches the minimum level, then passes it to the sinks whatever
 * its level. The minimum and the sinks share one state, built on first use, which is also when the
 * environment is read.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace arena {
namespace {

// The match is exact and case-sensitive; an unset or unknown value gives Info.
LogLevel LevelFromEnvironment() {
    const char* v = std::getenv("ARENA_LOG_LEVEL");
    if (!v) return LogLevel::Info;
    if (!std::strcmp(v, "debug")) return LogLevel::Debug;
    if (!std::strcmp(v, "warning")) return LogLevel::Warning;
    if (!std::strcmp(v, "error")) return LogLevel::Error;
    return LogLevel::Info;
}

struct LogState {
    LogLevel minimum = LevelFromEnvironment();
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The length is passed explicitly because a string_view need not end in a null character.
    if (level >= s.minimum)
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(message.size()), message.data());
    // Copy: a sink may remove itself while being called.
    auto sinks = s.sinks;
    // Sinks added or removed during these calls count from the next message on.
    for (auto& [id, sink] : sinks) sink(level, message);
}

LogLevel Log::MinimumLevel() { return State().minimum; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Ids only go up, so the id of a removed sink does not come to name a later one.
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](auto& p) { return p.first == id; });
}

}  // namespace arena
