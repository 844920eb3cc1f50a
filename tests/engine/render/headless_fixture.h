// One headless window with a GL ES context for the whole test binary.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "engine/platform/window.h"

namespace Taluma::Engine::Testing {

inline Window& HeadlessWindow() {
    // Kept open until the process ends: closing it unloads the GL driver, whose own
    // allocations the leak checker would then report as ours.
    static Window* window = Window::Open({.Headless = true, .Width = 64, .Height = 64}).release();
    return *window;
}

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessWindow(); }
};

} // namespace Taluma::Engine::Testing
