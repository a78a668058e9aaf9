#pragma once
// A world set up as the game sets it up, drawing through an OpenGL context with no window
// (EGL's surfaceless platform); a test on it is skipped where no GL driver is installed.

#include "app/render/OffscreenContext.h"
#include "app/setup/Setup.h"
#include "support/WorldTestContext.h"

#include <exception>
#include <memory>

namespace arena::test {

class OffscreenTestContext : public WorldTestContext {
protected:
    std::unique_ptr<app::OffscreenContext> gl;

    void SetUp() override {
        try {
            gl = std::make_unique<app::OffscreenContext>();
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
        app::SetupWorld(*world);
    }
};

}  // namespace arena::test
