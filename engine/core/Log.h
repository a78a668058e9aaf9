#pragma once
// The engine log: developer diagnostics with a level, to stderr and to any listening sink.
// Tests attach a sink to check what gameplay reported.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace arena {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (MinimumLevel() <= LogLevel::Debug) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }

    /// Lines below this level are not printed to stderr (sinks still see them).
    /// Starts from the ARENA_LOG_LEVEL environment variable (debug, info, warning, error).
    static LogLevel MinimumLevel();
    static void SetMinimumLevel(LogLevel level);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace arena
