// Opening the window: a headless GL ES 3 context, and a plain failure with no display.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/window.h"

using namespace Taluma::Engine;

namespace {

// Runs body in a child process (SDL keeps its video state per process) and returns its exit code.
template <typename Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

} // namespace

TEST(Window, OpensHeadlessWithItsSizeAndFakeSafeArea) {
    EXPECT_EQ(InChild([] {
                  auto window = Window::Open({.Headless = true, .Width = 90, .Height = 160});
                  if (window->PixelSize() != glm::ivec2(90, 160) || !window->Headless()) {
                      return 1;
                  }
                  window->FakeSafeArea(SafeInsets{.Top = 12});
                  if (window->SafeArea().Top != 12) {
                      return 2;
                  }
                  InputQueue queue;
                  window->Pump(queue);
                  window->Present();
                  return 0;
              }),
              0);
}

TEST(Window, SaysPlainlyWhenThereIsNoDisplay) {
    EXPECT_EQ(InChild([] {
                  ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
                  try {
                      Window::Open({});
                      return 1;
                  } catch (const PlatformError& e) {
                      return std::string(e.what()).starts_with("No display to open a window on") ? 0 : 2;
                  }
              }),
              0);
}
