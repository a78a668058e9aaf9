#include "app/input/SdlInputSource.h"

#include <gtest/gtest.h>

namespace arena::app {
namespace {

SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

TEST(SdlInput, LosingFocusLetsGoOfHeldKeysWhoseReleaseNeverComes) {
    SdlInputSource source;
    InputState state;
    source.Queue(Key(SDL_SCANCODE_D, true));
    source.Feed(state);
    ASSERT_TRUE(state.held[std::size_t(KeyCode::D)]);
    // The release goes to whichever window has the focus now: the player would keep walking.
    source.LoseFocus();
    source.Feed(state);
    EXPECT_FALSE(state.held[std::size_t(KeyCode::D)]);
    EXPECT_TRUE(state.focusLost) << "the next frame hears of it (the pause menu opens)";
    source.Queue(Key(SDL_SCANCODE_W, true));
    source.Feed(state);
    EXPECT_TRUE(state.held[std::size_t(KeyCode::W)]) << "only the keys held at the loss go";
}

}  // namespace
}  // namespace arena::app
