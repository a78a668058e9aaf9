#include "engine/core/Log.h"

int main() {
    arena::Log::Info("arena: nothing to run yet");
    return 0;
}
