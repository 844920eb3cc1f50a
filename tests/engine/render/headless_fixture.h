// One headless window with a GL ES context for the whole test binary.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "engine/platform/window.h"

namespace Taluma::Engine::Testing {

inline Window& HeadlessWindow() {
    static std::unique_ptr<Window> window = Window::Open({.Headless = true, .Width = 64, .Height = 64});
    return *window;
}

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessWindow(); }
};

} // namespace Taluma::Engine::Testing
