#pragma once
// ReplayViewer: a replay in the window. The run is drawn as it was played, at the screen size
// it was played at, with the ReplayBar along the bottom: Space or the button plays and pauses,
// 1 to 4 or the labels pick 0.5×, 1×, 2× or 4×, a click or a drag on the seek bar goes to that
// moment (back means the run starts over and is run headless up to there, its progress shown),
// the arrow keys jump five seconds, Escape or closing the window ends it. The controls are a
// ReplayTransport; the run's own input comes from the recording only, never from the devices.

#include "app/replay/ReplaySimulation.h"

#include <string>

namespace arena::app {

/// Runs until the viewer is closed; returns 0, or -1 at once when there is no display.
int RunReplayViewer(const Replay& replay, ReplayStart start);

/// The viewer's picture at `seconds` into the replay (`paused` as the button would show it),
/// drawn offscreen at the run's screen size into a PNG; returns the exit status and says what
/// it wrote on `out`.
int ShootReplayViewer(const Replay& replay, ReplayStart start, double seconds, bool paused,
                      const std::string& file, std::ostream& out);

}  // namespace arena::app
