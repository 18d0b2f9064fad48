// What happens when Xlib says that the display has gone away, or that a request failed: for the
// display, or for one of the game's windows, the game saves once and ends, with nothing more said
// to the display; any other failure is logged and play goes on. The handlers that were there before
// come back afterwards.

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/sdl/main_loop.h"

// Last: it defines names as macros.
#include <X11/Xlib.h>

namespace velmora::sdl {
namespace {

constexpr unsigned long kGameWindow = 0x400006;
constexpr unsigned long kHiddenWindow = 0x400008;
constexpr std::array kGameWindows{kGameWindow, kHiddenWindow};
/// MIT-SHM's major opcode as Xvfb has it, and its request that puts a frame into the window.
constexpr unsigned char kShm = 130;
constexpr unsigned char kShmPutImage = 3;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): as Xlib keeps them.
DisplayWatch::LostHandler lost_handler = nullptr;
DisplayWatch::ErrorHandler error_handler = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

const DisplayWatch::Setters kSetters{
    .lost = [](DisplayWatch::LostHandler handler) { return std::exchange(lost_handler, handler); },
    .error =
        [](DisplayWatch::ErrorHandler handler) { return std::exchange(error_handler, handler); }};

int EarlierLost(void* /*display*/) { return 0; }
int EarlierError(void* /*display*/, void* /*error*/) { return 0; }

/// What Xlib hands its error handler when a request about `resource` fails.
void Refuse(unsigned long resource, unsigned char error_code, unsigned char request,
            unsigned char minor = 0) {
  XErrorEvent error{};
  error.type = 0;
  error.resourceid = resource;
  error.error_code = error_code;
  error.request_code = request;
  error.minor_code = minor;
  error_handler(nullptr, &error);
}

/// Its save runs into the lost display again, from the thread that saves or from another.
class SavesIntoTheDisplay : public Application {
 public:
  SavesIntoTheDisplay(std::function<void()> again, bool from_another_thread)
      : again_(std::move(again)), another_thread_(from_another_thread) {}

  void Frame(float /*seconds*/) override {}
  void Pause(bool /*paused*/) override {}
  bool Quit() override {
    std::fputs("saving\n", stderr);
    ++quits;
    if (another_thread_) {
      std::thread(again_).detach();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } else {
      again_();
    }
    std::fputs("saved\n", stderr);
    return true;
  }

  int quits = 0;

 private:
  std::function<void()> again_;
  bool another_thread_;
};

TEST(DisplayWatchDeathTest, SavesOnceAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::string_view what;
    std::function<void()> end;
    std::string said;
  };
  const std::string lost = "error: the display has gone away; saving and quitting\n";
  const std::string destroyed = "error: the game's window has gone away; saving and quitting\n";
  // `xdotool windowclose`: a still screen's next request is about the window, and the surface
  // route's is the frame put into it.
  const Case cases[] = {
      {"the display lost", [] { lost_handler(nullptr); }, lost},
      {"the window destroyed", [] { Refuse(kGameWindow, BadWindow, 131, 55); }, destroyed},
      {"the window destroyed under a frame",
       [] { Refuse(kGameWindow, BadDrawable, kShm, kShmPutImage); }, destroyed},
      {"the renderer's window destroyed", [] { Refuse(kHiddenWindow, BadWindow, 20); }, destroyed}};
  for (const Case& c : cases) {
    for (const bool from_another_thread : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << c.what
                   << (from_another_thread ? ", and again from another thread"
                                           : ", and again from inside the save"));
      // From inside the save nothing can be done but end; from elsewhere, the save is waited for.
      const std::string after = from_another_thread ? "saving\nsaved\n" : "saving\n";
      EXPECT_EXIT(
          {
            SavesIntoTheDisplay application(c.end, from_another_thread);
            const DisplayWatch watch(application, kGameWindows, kSetters);
            c.end();
          },
          testing::ExitedWithCode(EXIT_FAILURE), "^" + c.said + after + "$");
    }
  }
}

TEST(DisplayWatch, LogsAnyOtherErrorAndPlaysOn) {
  SavesIntoTheDisplay application([] {}, false);
  const DisplayWatch watch(application, kGameWindows, kSetters);
  testing::internal::CaptureStderr();
  // Another program's window, gone while the game asked about it.
  Refuse(0x600002, BadWindow, 20);
  Refuse(0, BadValue, 53);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: the display refused request 20.0 about 0x600002 (error 3)\n"
            "error: the display refused request 53.0 about 0x0 (error 2)\n");
  EXPECT_EQ(application.quits, 0);
}

TEST(DisplayWatch, PutsBackTheHandlersBefore) {
  lost_handler = &EarlierLost;
  error_handler = &EarlierError;
  SavesIntoTheDisplay application([] {}, false);
  {
    const DisplayWatch watch(application, kGameWindows, kSetters);
    EXPECT_NE(lost_handler, &EarlierLost);
    EXPECT_NE(error_handler, &EarlierError);
  }
  EXPECT_EQ(lost_handler, &EarlierLost);
  EXPECT_EQ(error_handler, &EarlierError);
  lost_handler = nullptr;
  error_handler = nullptr;
}

}  // namespace
}  // namespace velmora::sdl
