#include "game/run/TimeController.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace arena::game {

void TimeController::Update() {
    // The engine refuses a negative scale; holding A past 0 simply stays at 0.
    if (Input::GetKey(KeyCode::A))
        Time::SetTimeScale(std::max(0.0f, Time::TimeScale() - difference));
    if (Input::GetKey(KeyCode::S)) Time::SetTimeScale(Time::TimeScale() + difference);
    if (Input::GetKey(KeyCode::D)) Time::SetTimeScale(1);
}

}  // namespace arena::game
