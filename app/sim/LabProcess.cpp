/*
 * Starts child processes with posix_spawn and turns their ends into plain status numbers.
 * ProcessPool keeps running children by pid and hands back one result per WaitOne, while
 * RunProgramIn starts a single program and waits for it. Both go through Spawn, which sends the
 * output to a log, and StatusOf; a failed start gives 127 in either case.
 */
#include "app/sim/LabProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>

extern char** environ;

namespace arena::app {
namespace {

int StatusOf(int raw) {
    // An exit code passes unchanged and a signal becomes 128 plus its number, so a child ended by
    // signal 9 gives 137.
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return 127;
}

/// Starts `args` with both output streams in `log`, in `dir` when not empty; the pid, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& log,
            const std::filesystem::path& dir, bool searchPath) {
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay alive and unchanged until the spawn call
    // returns.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // File actions run in the order added: stderr copies what stdout refers to by now, and sharing
    // one file offset keeps the two from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A child that reads its input meets the end of the file at once instead of waiting on the
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int failed = searchPath
                           ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                           : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

}  // namespace

ProcessPool::~ProcessPool() {
    // Waiting after the signal reaps each child, so none is left a zombie; the destructor blocks
    // until they have ended.
    for (const auto& [pid, name] : running_) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

void ProcessPool::Start(const std::vector<std::string>& args, const std::filesystem::path& log,
                        const std::string& name) {
    const pid_t pid = Spawn(args, log, {}, false);
    if (pid < 0)
        failedToStart_.push_back({name, 127});
    else
        running_[pid] = name;
}

ProcessPool::Finished ProcessPool::WaitOne() {
    // Failed starts have no process to wait for, so they are handed out first, without blocking.
    if (!failedToStart_.empty()) {
        Finished f = failedToStart_.back();
        failedToStart_.pop_back();
        return f;
    }
    if (running_.empty()) return {"", 127};
    int raw = 0;
    pid_t pid;
    // Waits for any child of this process, not just the pool's: one started elsewhere would be
    // reaped here and reported with an empty name. A wait broken by a signal is repeated.
    do pid = ::waitpid(-1, &raw, 0);
    while (pid < 0 && errno == EINTR);
    const auto found = running_.find(pid);
    if (found == running_.end()) return {"", 127};
    Finished f{found->second, StatusOf(raw)};
    running_.erase(found);
    return f;
}

int RunProgramIn(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 const std::filesystem::path& log) {
    // The log is opened after the move into `dir`: a relative name would be taken from there.
    const pid_t pid = Spawn(args, std::filesystem::absolute(log), dir, true);
    if (pid < 0) return 127;
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0)
        if (errno != EINTR) return 127;
    return StatusOf(raw);
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    // Empty PATH entries are skipped, and an unset PATH finds nothing.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

bool IsTerminal(const std::ostream& err) {
    // Compares addresses, since a stream does not reveal its descriptor: any stream but std::cerr
    // counts as no terminal.
    return &err == &std::cerr && ::isatty(STDERR_FILENO);
}

}  // namespace arena::app
