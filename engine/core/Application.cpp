/*
 * Keeps one quit flag for the whole program; repeated calls to Quit log the request only once.
 */
#include "engine/core/Application.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Log.h"

namespace arena {
namespace {

ClassWide<bool> quitting{false};

}  // namespace

void Application::Quit() {
    if (!quitting) Log::Info("the game asked to quit");
    quitting = true;
}

bool Application::isQuitting() {
    return quitting;
}

}  // namespace arena
