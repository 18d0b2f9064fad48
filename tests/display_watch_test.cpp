// What happens when Xlib says that the display has gone away: the game saves once and ends, with
// nothing more said to the display, and the handler that was there before comes back afterwards.

#include <gmock/gmock.h>

#include <cstdio>
#include <thread>

#include "platform/sdl/main_loop.h"

namespace velmora::sdl {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): as Xlib keeps it.
DisplayWatch::Handler installed = nullptr;

DisplayWatch::Handler SetHandler(DisplayWatch::Handler handler) {
  return std::exchange(installed, handler);
}

int EarlierHandler(void* /*display*/) { return 0; }

/// Its save runs into the lost display again, from the thread that saves or from another.
class SavesIntoTheDisplay : public Application {
 public:
  explicit SavesIntoTheDisplay(bool from_another_thread) : another_thread_(from_another_thread) {}

  void Frame(float /*seconds*/) override {}
  void Pause(bool /*paused*/) override {}
  bool Quit() override {
    std::fputs("saving\n", stderr);
    if (another_thread_) {
      std::thread([] { installed(nullptr); }).detach();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } else {
      installed(nullptr);
    }
    std::fputs("saved\n", stderr);
    return true;
  }

 private:
  bool another_thread_;
};

TEST(DisplayWatchDeathTest, SavesOnceAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool from_another_thread : {false, true}) {
    SCOPED_TRACE(from_another_thread ? "again from another thread" : "again from inside the save");
    // From inside the save nothing can be done but end; from elsewhere, the save is waited for.
    const std::string said = from_another_thread ? "saving\nsaved\n" : "saving\n";
    EXPECT_EXIT(
        {
          SavesIntoTheDisplay application(from_another_thread);
          const DisplayWatch watch(application, &SetHandler);
          installed(nullptr);
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "^error: the display has gone away; saving and quitting\n" + said + "$");
  }
}

TEST(DisplayWatch, PutsBackTheHandlerBefore) {
  installed = &EarlierHandler;
  SavesIntoTheDisplay application(false);
  {
    const DisplayWatch watch(application, &SetHandler);
    EXPECT_NE(installed, &EarlierHandler);
  }
  EXPECT_EQ(installed, &EarlierHandler);
  installed = nullptr;
}

}  // namespace
}  // namespace velmora::sdl
