/*
 * Counts a label down from 30 in a routine that writes the number, waits a second, then
 * decrements.
 */
#include "game/run/CountDown.h"

namespace arena::game {

void CountDown::Show() {
    if (deathTime) deathTime->text = std::to_string(timer);
}

void CountDown::Start() {
    timer = 30;
    Show();
    StartRoutine(Count());
}

Routine CountDown::Count() {
    while (timer > 0) {
        Show();
        co_await WaitForSeconds(1);
        --timer;
    }
}

}  // namespace arena::game
