#pragma once
// Playing a replay back (`arena --replay FILE`): the file is read and checked first (a damaged
// file, another build of the game or changed data is refused, saying which), then the run is
// played again from its recorded input in a private copy of the data folder as the run found
// it, so the player's own record is never touched. Headless, it prints the lines the run
// printed (a run played in the window prints its progress lines as the autoplay does); in the
// window, the replay viewer shows it (ReplayViewer).

#include "app/replay/ReplaySimulation.h"

#include <iosfwd>
#include <string>

namespace arena::app {

struct ReplayOptions {
    std::string file;
    /// Watch it in the window when there is a display; else headless.
    bool window = true;
    /// Instead, draw the viewer offscreen `at` seconds into the replay into this PNG.
    std::string screenshot;
    double at = 0;
};

/// How the run of `replay` made and stepped its world, for playing it frame by frame.
ReplayStart StartOf(const Replay& replay);

/// Returns the exit status: 0 played to its end, 1 the world parted from the recording, 2 the
/// file is refused (the reason on `err`).
int RunReplay(const ReplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace arena::app
