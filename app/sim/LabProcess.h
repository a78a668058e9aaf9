#pragma once
// The lab's processes: each started with posix_spawn from an argument list (no shell, so no
// name or folder given on the command line can change what runs), its output and errors sent
// to a log file, at most a given number alive at once.

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace arena::app {

/// Child processes, started and waited for one by one.
class ProcessPool {
public:
    explicit ProcessPool(unsigned size) : size_(size) {}
    ~ProcessPool();
    ProcessPool(const ProcessPool&) = delete;
    ProcessPool& operator=(const ProcessPool&) = delete;

    struct Finished {
        std::string name;
        /// The exit status; 128 + the signal for one killed by a signal; 127 when it never ran.
        int status = 0;
    };
    bool HasRoom() const { return running_.size() < size_; }
    /// Starts `args` (args[0] the program's path) with stdout and stderr in `log`.
    void Start(const std::vector<std::string>& args, const std::filesystem::path& log,
               const std::string& name);
    /// Waits for one of the running processes (none running: a Finished with status 127).
    Finished WaitOne();

private:
    unsigned size_;
    std::map<int, std::string> running_;  // pid: name
    std::vector<Finished> failedToStart_;
};

/// Runs `args` (args[0] found on PATH) in the folder `dir` and waits; its exit status, or 127
/// when it cannot be started.
int RunProgramIn(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 const std::filesystem::path& log);
/// Whether `program` is an executable file in a folder of PATH.
bool OnPath(const std::string& program);
/// Whether the stream is the process's standard error and that is a terminal.
bool IsTerminal(const std::ostream& err);

}  // namespace arena::app
