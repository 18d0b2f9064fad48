#include "scene/videos/videos.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <set>

#include "app/grid.h"
#include "fight/fight_table.h"
#include "platform/assets.h"
#include "platform/placement.h"
#include "scene/backdrops.h"
#include "scene/routines.h"

namespace velmora {
namespace {

/// One picture on show.
struct Shown {
  std::string_view file;
  Vec2 size;
  Placement placement;

  /// Where a point of the picture is; {0.5, 0.5} is its bottom right corner.
  Vec2 At(Vec2 point) const {
    const Vec2 v = point * size * placement.scale;
    const float angle = placement.rotation * std::numbers::pi_v<float> / 180;
    return placement.centre + Vec2{v.x * std::cos(angle) - v.y * std::sin(angle),
                                   v.x * std::sin(angle) + v.y * std::cos(angle)};
  }
};

bool OnScreen(Vec2 point) {
  return point.x > 0 && point.x < kScreenSize.x && point.y > 0 && point.y < kScreenSize.y;
}

/// The pictures on show at `time`.
std::vector<Shown> FrameAt(const Node& canvas, const Clip& clip, float time) {
  clip.Apply(time);
  std::vector<PlacedNode> placed;
  PlaceChildren(canvas, placed);
  std::vector<Shown> frame;
  for (const auto& [node, placement] : placed) {
    if (placement.opacity <= 0) continue;
    if (const auto* image = dynamic_cast<const Image*>(node)) {
      frame.push_back({image->picture.file, image->size, placement});
    }
  }
  return frame;
}

/// Calls `check` with the pictures of every frame of every video.
template <typename Check>
void ForEachFrame(float frames_a_second, Check check) {
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    Node canvas;
    const Clip clip = compose(canvas);
    for (float time = 0; time <= clip.length(); time += 1 / frames_a_second) {
      const std::vector<Shown> frame = FrameAt(canvas, clip, time);
      // One faulty frame of a video says enough.
      const std::string fault = check(name, frame);
      EXPECT_EQ(fault, "") << name << " at " << time << " s";
      if (!fault.empty()) break;
    }
  }
}

TEST(Videos, AreThoseOfTheFightsAndThreeMore) {
  std::set<std::string> wanted{"dorvan_eyrlume", "dorvan_win_grendo", "dorvan_lose_grendo"};
  for (const FightRow& row : FightTable()) {
    for (const bool won : {true, false}) wanted.emplace(row.video(won));
  }
  wanted.erase("");
  ASSERT_EQ(wanted.size(), 62U);

  VideoPlayer player;
  AddVideos(player);
  std::set<std::string> names;
  for (const auto& [name, compose] : player.catalogue()) names.insert(name);
  EXPECT_EQ(names, wanted);
}

TEST(Videos, LastFourToEightSecondsAndUseFewPicturesThatAllExist) {
  const Assets assets = Assets::OfThisProgram();
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    SCOPED_TRACE(name);
    Node canvas;
    EXPECT_THAT(compose(canvas).length(), testing::AllOf(testing::Ge(4), testing::Le(8)));

    std::vector<PlacedNode> placed;
    PlaceChildren(canvas, placed);
    std::set<std::pair<std::string, float>> textures;
    for (const PlacedNode& each : placed) {
      if (const auto* image = dynamic_cast<const Image*>(each.node)) {
        textures.emplace(image->picture.file, image->size.x * image->size.y * 4);
      }
    }
    float bytes = 0;
    for (const auto& [file, size] : textures) {
      EXPECT_TRUE(std::filesystem::exists(assets.PictureFile(file))) << file;
      bytes += size;
    }
    EXPECT_LT(bytes / (1 << 20), 17) << "megabytes of textures";
  }
}

/// The files that each video shows at some time.
std::map<std::string, std::set<std::string>> PicturesOfEachVideo() {
  std::map<std::string, std::set<std::string>> pictures;
  ForEachFrame(5, [&](const std::string& name, const std::vector<Shown>& frame) {
    for (const Shown& shown : frame) pictures[name].emplace(shown.file);
    return "";
  });
  return pictures;
}

TEST(Videos, AllDiffer) {
  std::map<std::set<std::string>, std::string> first_with;
  for (const auto& [name, files] : PicturesOfEachVideo()) {
    EXPECT_EQ(first_with.emplace(files, name).first->second, name) << "show the same pictures";
  }
}

/// The place whose dialogue screen the routine opens.
std::optional<Place> PlaceOf(Routine routine) {
  for (const auto& [area, count] :
       {std::pair{Area::kVelmora, 8}, {Area::kGate, 5}, {Area::kMorvane, 9}, {Area::kEvent, 3}}) {
    for (std::size_t number = 0; number < static_cast<std::size_t>(count); ++number) {
      const Place place{area, number};
      if (FindRoutine(DialogueScreen(place).routine) == routine) return place;
    }
  }
  return std::nullopt;
}

/// Who stands for a side in the pictures, if it goes by another name there.
std::vector<std::string> LooksOf(std::string_view side) {
  if (side == "team7") return {"tavor", "belvin", "mirela"};
  if (side == "garrow") return {"nilo"};
  return {std::string(side)};
}

TEST(Videos, ShowBothSidesOfTheirFightWhereItIsFought) {
  const auto pictures = PicturesOfEachVideo();
  const auto shows_look = [](const std::set<std::string>& files, const std::string& look) {
    return std::ranges::any_of(files, [&](const std::string& file) {
      return file.starts_with("cast/" + look + ".") || file.starts_with("cast/" + look + "_");
    });
  };

  for (const FightRow& row : FightTable()) {
    if (row.is_cut_scene()) continue;
    const std::optional<Place> place = PlaceOf(row.scene);
    ASSERT_TRUE(place.has_value()) << row.enemy;
    for (const bool won : {true, false}) {
      const std::string video(row.video(won));
      if (video.empty()) continue;
      SCOPED_TRACE(video);
      const std::set<std::string>& files = pictures.at(video);
      EXPECT_TRUE(files.contains(BackdropOf(*place, "present")) ||
                  files.contains(BackdropOf(*place, "past")));
      std::vector<std::string> looks = LooksOf(row.player);
      if (row.enemy != "none") looks.emplace_back(row.enemy);
      for (const std::string& look : looks) EXPECT_TRUE(shows_look(files, look)) << look;
    }
  }
}

std::string FaultOf(const std::vector<Shown>& frame) {
  constexpr int kSteps = 8;
  float screenfuls = 0;
  for (const Shown& shown : frame) {
    const std::string_view file = shown.file;
    if (file.starts_with("places/")) {
      const Vec2 from = shown.At({-0.5F, -0.5F});
      const Vec2 to = shown.At({0.5F, 0.5F}) - kScreenSize;
      if (from.x > 0 || from.y > 0 || to.x < 0 || to.y < 0) return "the backdrop leaves a gap";
    }
    const bool is_cut =
        file.starts_with("cast/") || file == "effects/bear" || file == "effects/heron";
    const Vec2 extent = shown.size * shown.placement.scale;
    const float cell = std::abs(extent.x * extent.y) / (kSteps * kSteps);
    for (int i = 0; i < kSteps; ++i) {
      const auto across = [](int step) {
        return (static_cast<float>(step) + 0.5F) / kSteps - 0.5F;
      };
      if (is_cut && OnScreen(shown.At({across(i), 0.5F}))) {
        return "the cut edge of " + std::string(file) + " shows";
      }
      for (int j = 0; j < kSteps; ++j) {
        if (OnScreen(shown.At({across(i), across(j)}))) {
          screenfuls += cell / (kScreenSize.x * kScreenSize.y);
        }
      }
    }
  }
  return screenfuls > 3.5F ? "too much to draw: " + std::to_string(screenfuls) + " screens" : "";
}

/// Whether everyone on the losing side looks beaten, with the head well inside the picture.
std::string FaultOfLosers(const std::vector<Shown>& frame, bool hero_lost) {
  constexpr float kMargin = 80;
  for (const Shown& shown : frame) {
    if (!shown.file.starts_with("cast/")) continue;
    // The hero's side is on the left.
    const Vec2 head = shown.At({0, -0.25F});
    if ((head.x < kScreenCentre.x) != hero_lost) continue;
    if (!shown.file.ends_with(".beaten")) return std::string(shown.file) + " looks unhurt";
    if (head.x < kMargin || head.x > kScreenSize.x - kMargin) {
      return std::string(shown.file) + " is at the edge of the picture";
    }
  }
  return "";
}

TEST(Videos, EndWithTheLosersBeatenAndInView) {
  constexpr float kOutcome = 1.2F;
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    const bool hero_lost = name.find("_lose") != std::string::npos;
    if (!hero_lost && name.find("_win") == std::string::npos) continue;
    Node canvas;
    const Clip clip = compose(canvas);
    for (float time = clip.length() - kOutcome; time < clip.length(); time += 0.1F) {
      const std::string fault = FaultOfLosers(FrameAt(canvas, clip, time), hero_lost);
      EXPECT_EQ(fault, "") << name << " at " << time << " s";
      if (!fault.empty()) break;
    }
  }
}

TEST(Videos, ShowNoEdgeOfAPictureAndStayCheapToDraw) {
  ForEachFrame(20, [](const std::string&, const auto& frame) { return FaultOf(frame); });
}

}  // namespace
}  // namespace velmora
