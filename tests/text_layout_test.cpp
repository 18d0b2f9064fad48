#include "platform/text_layout.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Every byte is as wide as the font is large.
struct SquareFont : FontMetrics {
  float Width(const std::string& line, FontWeight /*weight*/) override {
    return static_cast<float>(line.size());
  }
};

TEST(TextLayout, WrapsAndThenShrinksToFit) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
    float size;
    bool fits;
  };
  // Ten letters by three lines at full size, twelve by three at the smallest.
  constexpr Vec2 kBox{100, 37};
  constexpr TextStyle kStyle{.size = 10, .smallest_size = 8};
  const std::vector<Case> cases{
      {"", {""}, 10, true},
      {"ten letter then more", {"ten letter", "then more"}, 10, true},
      {"one\n\nthree", {"one", "", "three"}, 10, true},
      {"one \n two", {"one", "two"}, 10, true},
      {"oui, merci ! Non", {"oui,", "merci !", "Non"}, 10, true},
      {"elevenchars", {"elevenchars"}, 9, true},
      {"first second third fourth", {"first second", "third fourth"}, 8, true},
      {"thirteenchars", {"thirteenchars"}, 8, false},
      {"1\n2\n3\n4", {"1", "2", "3", "4"}, 8, false},
  };
  SquareFont font;
  for (const auto& [text, lines, size, fits] : cases) {
    SCOPED_TRACE(text);
    const TextLayout layout = LayOutText(text, kStyle, kBox, font);
    EXPECT_EQ(layout.lines, lines);
    EXPECT_EQ(layout.size, size);
    EXPECT_EQ(layout.fits, fits);
  }
}

TEST(TextLayout, BreaksALongPathInsideANameAndCutsOneTooLongInItsMiddle) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
    float size;
  };
  // As above; a name that no line holds breaks where the line is full, and what still does not
  // fit loses the middle of its folders, never the file's own name.
  constexpr Vec2 kBox{100, 37};
  constexpr TextStyle kPath{.size = 10, .smallest_size = 8, .is_path = true};
  const std::vector<Case> cases{
      {"/home/user/save", {"/home/", "user/save"}, 10},
      {"/averyveryverylongname/f", {"/averyvery", "verylongna", "me/f"}, 10},
      {"/ééééééééé/f", {"/éééé", "ééééé", "/f"}, 10},
      {"/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/dddddddddd/save.json",
       {"/aaaaaaaaaa", "…ddddddddd", "d/save.json"},
       8},
      {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/VKD.json.damaged-12",
       {"/a/b/c…/x/", "y/z/VKD.json", ".damaged-12"},
       8},
  };
  SquareFont font;
  for (const auto& [text, lines, size] : cases) {
    SCOPED_TRACE(text);
    const TextLayout layout = LayOutText(text, kPath, kBox, font);
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.size, size);
    EXPECT_EQ(layout.lines, lines);
  }
  // Only a path is cut.
  EXPECT_FALSE(LayOutText("/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/dddddddddd/save.json",
                          {.size = 10, .smallest_size = 8}, kBox, font)
                   .fits);
}

}  // namespace
}  // namespace velmora
