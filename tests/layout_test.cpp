// Every screen must be usable on a phone-sized window, in every language.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "platform/assets.h"
#include "support/tour.h"

namespace velmora {
namespace {

// Two boxes overlap when their centres are closer than half their summed sizes on both axes. Boxes
// 100 wide with centres 100 apart only touch, which is allowed.
bool Overlap(const PlacedNode& a, const PlacedNode& b) {
  const Vec2 apart = a.placement.centre - b.placement.centre;
  const Vec2 touching = (a.node->size + b.node->size) * 0.5F;
  return std::abs(apart.x) < touching.x && std::abs(apart.y) < touching.y;
}

// Keeps the nodes in view that are a T or derived from it, in the order the stage gives them.
template <typename T>
std::vector<PlacedNode> AllInView(const Stage& stage) {
  std::vector<PlacedNode> view = stage.View();
  std::erase_if(view, [](const PlacedNode& placed) { return !dynamic_cast<T*>(placed.node); });
  return view;
}

void ExpectOnScreenAndApart(const std::vector<PlacedNode>& nodes) {
  for (auto placed = nodes.begin(); placed != nodes.end(); ++placed) {
    const Vec2 from_centre = placed->placement.centre - kScreenCentre;
    // How far the centre may be from the middle of the screen: a node 200 wide on a screen 1000
    // wide has 400 to either side.
    const Vec2 room = (kScreenSize - placed->node->size) * 0.5F;
    const auto number = placed - nodes.begin();
    EXPECT_TRUE(std::abs(from_centre.x) <= room.x && std::abs(from_centre.y) <= room.y) << number;
    // Stops before the node itself, so each pair is compared once and no node with itself.
    for (auto other = nodes.begin(); other != placed; ++other) {
      EXPECT_FALSE(Overlap(*placed, *other)) << number << " and " << other - nodes.begin();
    }
  }
}

TEST(Layout, TheTourReachesAll67Screens) {
  Player player;
  std::set<std::string> screens;
  for (const Sight& sight : Tour()) {
    sight.Show(player);
    EXPECT_EQ(player.ScreenName(), sight.screen);
    screens.insert(sight.screen);
  }
  EXPECT_EQ(screens.size(), 67U);
  // The plane has as many children as the tour has different screens, so a screen added to the
  // scene but not to the tour fails here.
  EXPECT_EQ(player.stage().plane().children().size(), 67U);
}

TEST(Layout, ButtonsAndTextAreLargeEnoughAndKeepApart) {
  for (const std::string_view lang : kLanguageKeys) {
    // The largest 32-bit int gives the balances their longest text, ten digits.
    Player player("quest_tavor=9 money=2147483647 lang=" + std::string(lang));
    for (const Sight& sight : Tour()) {
      SCOPED_TRACE(sight.screen + " in " + std::string(lang));
      sight.Show(player);
      // Lets some frames run, because captions such as the balances are written by the frame and
      // would otherwise be measured out of date.
      player.Wait(0.3);

      const std::vector<PlacedNode> buttons = AllInView<Button>(player.stage());
      const std::vector<PlacedNode> labels = AllInView<Label>(player.stage());
      ExpectOnScreenAndApart(buttons);
      ExpectOnScreenAndApart(labels);
      EXPECT_THAT(player.Overflowing(), testing::IsEmpty());
      for (const PlacedNode& button : buttons) {
        // The shorter side counts, so a wide but flat button fails.
        EXPECT_GE(std::min(button.node->size.x, button.node->size.y), 72);
      }
      for (const PlacedNode& placed : labels) {
        const auto& label = dynamic_cast<const Label&>(*placed.node);
        EXPECT_GE(label.style.smallest_size, 22);
        EXPECT_NE(label.text, "") << label.name;
      }
    }
  }
}

// Where Back stands alone under a screen's content, that content is built round the middle. (The
// shop and the piggy bank are laid out in two columns, and the techniques put Back beside
// training.)
TEST(Layout, ALoneBackButtonStandsOnTheMiddleLine) {
  struct Back {
    std::string_view screen;
    std::string_view routine;
  };
  constexpr auto kBackButtons = std::to_array<Back>({{"Shop1", "Home_handler"},
                                                     {"Action1", "Bingo_handler"},
                                                     {"Action5", "Map_handler"},
                                                     {"Action6", "Map_handler"}});
  Player player;
  for (const Sight& sight : Tour()) {
    // Screens that are not in the table are passed over; the others are matched by name.
    const auto back = std::ranges::find(kBackButtons, sight.screen, &Back::screen);
    if (back == kBackButtons.end()) continue;
    SCOPED_TRACE(sight.screen);
    sight.Show(player);
    player.Wait(0.3);
    int found = 0;
    for (const PlacedNode& placed : AllInView<Button>(player.stage())) {
      if (dynamic_cast<const Button&>(*placed.node).routine != back->routine) continue;
      EXPECT_FLOAT_EQ(placed.placement.centre.x, kScreenCentre.x);
      ++found;
    }
    // Without this count the test would pass on a screen where no button with that routine was in
    // view.
    EXPECT_EQ(found, 1);
  }
}

// Goes down through the children whether they are shown or not, so screens out of view are
// included.
void CollectPictures(const Node& node, std::set<std::string>& files) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) files.insert(image->picture.file);
  for (const auto& child : node.children()) CollectPictures(*child, files);
}

TEST(Layout, EveryPictureExists) {
  Player player;
  std::set<std::string> files;
  for (const auto& [name, picture] : player.stage().pictures()) files.insert(picture.file);
  for (const std::string period : {"present", "past"}) {
    // Each sight is a copy, so its text can be extended without touching the tour. The period is
    // added last and overrides an earlier one.
    for (Sight sight : Tour()) {
      sight.given += " period=" + period;
      sight.Show(player);
    }
    CollectPictures(player.stage().plane(), files);
  }
  // The overlay is read after each call, before the next one can change its picture.
  for (int poster = 0; poster < 3; ++poster) {
    player.game().ShowAdMoney();
    CollectPictures(player.stage().overlay, files);
  }

  // An image with no file set would otherwise be looked up under an empty name.
  files.erase("");
  const Assets assets = Assets::OfThisProgram();
  for (const std::string& file : files) EXPECT_TRUE(exists(assets.PictureFile(file))) << file;
}

}  // namespace
}  // namespace velmora
