#pragma once
// The headless main job: load a scene, run it on a fixed frame time and report what happened.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace arena::app {

struct HeadlessOptions {
    std::string scene = "Sandbox";
    double seconds = 5;
    std::uint64_t seed = 1;
    /// Frames per simulated second.
    int fps = 300;
};

/// Returns the process exit status.
int RunHeadless(const HeadlessOptions& options, std::ostream& out);

}  // namespace arena::app
