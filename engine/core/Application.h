#pragma once
// Application: the running program as the game sees it. The game asks it to end (a quit button,
// the back key's confirmation); the app's frame loop ends after the frame in which it was asked.
// Headless runs and tests read the request instead of ending. Cleared when a world is torn down.

namespace arena {

class Application {
public:
    /// Asks the program to end once the current frame is over.
    static void Quit();
    /// Whether Quit has been asked for.
    static bool isQuitting();
};

}  // namespace arena
