// A frame composed at the window's size, or a video composed at 1080 lines, fills the window with
// each of its pixels repeated, and with opaque black bars where the window is not of the screen's
// shape: on a window with alpha, nothing shows through.

#include <gmock/gmock.h>

#include <atomic>
#include <vector>

#include "platform/sdl/window_stretch.h"

namespace velmora::sdl {
namespace {

struct Magnified {
  SDL_Point composed;
  int factor;
  SDL_Point window;
  SDL_Point at;
};

TEST(WindowStretch, RepeatsEachPixelAndBlackensTheBars) {
  const std::vector<Magnified> cases{
      {{5, 3}, 1, {5, 5}, {0, 1}},    // as it is
      {{3, 2}, 1, {6, 4}, {2, 1}},    // as it is, with bars all round
      {{5, 3}, 2, {10, 6}, {0, 0}},   // fills the window
      {{5, 3}, 2, {10, 10}, {0, 2}},  // bars above and below
      {{4, 3}, 3, {17, 9}, {2, 0}},   // bars at the sides
      {{7, 2}, 2, {16, 7}, {1, 2}},   // bars all round, and fewer rows than threads
      {{1, 1}, 4, {4, 4}, {0, 0}},
  };
  constexpr std::uint32_t kUntouched = 0xABABABAB;
  constexpr std::uint32_t kOpaque = 0xFF000000;
  RowHelpers helpers(4);
  for (RowHelpers* shared : {static_cast<RowHelpers*>(nullptr), &helpers}) {
    for (const Magnified& magnified : cases) {
      SCOPED_TRACE(testing::Message()
                   << magnified.composed.x << "x" << magnified.composed.y << " by "
                   << magnified.factor << " in " << magnified.window.x << "x" << magnified.window.y
                   << (shared != nullptr ? ", rows shared out" : ""));
      Surface composed(SDL_CreateRGBSurfaceWithFormat(0, magnified.composed.x, magnified.composed.y,
                                                      32, SDL_PIXELFORMAT_ARGB8888));
      ASSERT_TRUE(composed);
      // With alpha left at nought, which the window must not take over.
      const auto source = [&](int x, int y) { return static_cast<std::uint32_t>(1 + x + 100 * y); };
      for (int y = 0; y < composed->h; ++y) {
        for (int x = 0; x < composed->w; ++x) {
          static_cast<std::uint32_t*>(composed->pixels)[y * composed->pitch / 4 + x] = source(x, y);
        }
      }
      // Rows a few pixels longer than the window, whose ends must be left alone.
      const int stride = magnified.window.x + 3;
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride * magnified.window.y),
                                        kUntouched);
      Surface window(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), magnified.window.x,
                                                        magnified.window.y, 32, stride * 4,
                                                        SDL_PIXELFORMAT_ARGB8888));
      ASSERT_TRUE(window);

      const auto check = [&] {
        for (int y = 0; y < magnified.window.y; ++y) {
          for (int x = 0; x < stride; ++x) {
            const SDL_Point in{(x - magnified.at.x) / magnified.factor,
                               (y - magnified.at.y) / magnified.factor};
            const bool inside = x >= magnified.at.x && y >= magnified.at.y &&
                                in.x < magnified.composed.x && in.y < magnified.composed.y;
            const std::uint32_t expected = x >= magnified.window.x ? kUntouched
                                           : inside                ? source(in.x, in.y) | kOpaque
                                                                   : kOpaque;
            ASSERT_EQ(pixels[static_cast<std::size_t>(y * stride + x)], expected)
                << "at " << x << "," << y;
          }
        }
      };

      RepeatPixels(*composed, magnified.factor, magnified.at, *window, shared);
      check();
      if (magnified.factor == 1) {
        // Read back in place instead, the window's own pixels left as they are about the frame.
        std::ranges::fill(pixels, kUntouched);
        for (int y = 0; y < composed->h; ++y) {
          for (int x = 0; x < composed->w; ++x) {
            pixels[static_cast<std::size_t>((magnified.at.y + y) * stride + magnified.at.x + x)] =
                source(x, y);
          }
        }
        MakeOpaque(*window, {magnified.at.x, magnified.at.y, composed->w, composed->h}, shared);
        check();
      }
    }
  }
}

TEST(WindowStretch, HelpersCoverEveryRowOnceInEachRound) {
  RowHelpers helpers(4);
  for (const int count : {0, 1, 3, 4, 1081, 2}) {
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(count));
    helpers.Share(count, [&](int first, int end) {
      for (int row = first; row < end; ++row) ++done[static_cast<std::size_t>(row)];
    });
    for (int row = 0; row < count; ++row) {
      ASSERT_EQ(done[static_cast<std::size_t>(row)], 1) << "row " << row << " of " << count;
    }
  }
}

}  // namespace
}  // namespace velmora::sdl
