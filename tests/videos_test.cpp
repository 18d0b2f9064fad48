#include "scene/videos/videos.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

#include "app/grid.h"
#include "fight/fight_table.h"
#include "platform/assets.h"
#include "platform/placement.h"
#include "scene/backdrops.h"
#include "scene/routines.h"
#include "scene/videos/fights.h"

namespace velmora {
namespace {

/// One picture on show.
struct Shown {
  std::string_view file;
  Vec2 size;
  Placement placement;
  Color tint;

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
      frame.push_back({image->picture.file, image->size, placement, image->picture.tint});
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
    const std::optional<Place> place = PlaceOpenedBy(row.scene);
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

std::string Hex(Color color) {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

/// What the close-up before an attack shows besides the attacker: the picture and the colour.
std::string CloseUpOf(const video::Attack& attack) {
  return fmt::format("{} {} on {}", attack.prop.file, Hex(attack.prop.tint), Hex(attack.color));
}

/// The boy, the captain and the teacher are one fighter, who learns his techniques as he grows.
std::string_view PersonOf(const video::Character& character) {
  return character.look.substr(0, character.look.find('_'));
}

TEST(Videos, GiveEachTechniqueALookOfItsOwnAndEachBoutOfASeriesAnother) {
  struct Use {
    std::string_view video;
    std::string_view person;
    const video::Attack* attack;
  };
  const std::vector<video::Fight> fights = video::Fights();
  std::vector<Use> uses;
  for (const video::Fight& fight : fights) {
    uses.push_back({fight.won, PersonOf(fight.match.heroes.front()), &fight.technique});
    uses.push_back({fight.lost, PersonOf(fight.match.rivals.front()), &fight.answer});
  }
  const auto series_of = [](std::string_view video) {
    const std::size_t bout = video.find_first_of("123456789");
    return bout == std::string_view::npos
               ? std::string()
               : std::string(video.substr(0, bout)) + std::string(video.substr(bout + 1));
  };

  for (auto one = uses.begin(); one != uses.end(); ++one) {
    for (auto other = std::next(one); other != uses.end(); ++other) {
      const bool same_move = one->attack->move == other->attack->move;
      const bool same_close_up = CloseUpOf(*one->attack) == CloseUpOf(*other->attack);
      // Another colour does not make another technique of the same thing done the same way.
      if (!same_close_up && !(same_move && one->attack->prop.file == other->attack->prop.file)) {
        continue;
      }
      const std::string pair = fmt::format("{} and {}", one->video, other->video);
      EXPECT_TRUE(same_move) << pair << " show two techniques in the same close-up";
      EXPECT_EQ(one->person, other->person) << pair << " give two fighters the same technique";
      EXPECT_TRUE(series_of(one->video).empty() || series_of(one->video) != series_of(other->video))
          << pair << " are bouts of one series with the same technique";
    }
  }
}

/// The pictures that each video ends on, with their tints.
std::map<std::string, std::set<std::string>> LastFrameOfEachVideo() {
  std::map<std::string, std::set<std::string>> last;
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    Node canvas;
    const Clip clip = compose(canvas);
    for (const Shown& shown : FrameAt(canvas, clip, std::numeric_limits<float>::max())) {
      last[name].insert(fmt::format("{} {}", shown.file, Hex(shown.tint)));
    }
  }
  return last;
}

TEST(Videos, EndOnTheMedalOrTheCloudInTheWeatherOfTheirPlace) {
  const auto contains = [](const std::set<std::string>& pictures, std::string_view part) {
    return std::ranges::any_of(pictures, [&](const std::string& picture) {
      return picture.find(part) != std::string::npos;
    });
  };
  // Outcome and place, for the first video that ended so.
  std::map<std::set<std::string>, std::pair<std::string, std::string>> first_to_end_on;
  for (const auto& [name, pictures] : LastFrameOfEachVideo()) {
    const bool won = name.find("_win") != std::string::npos;
    if (!won && name.find("_lose") == std::string::npos) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(contains(pictures, won ? "_won " : "_lost ")) << "ends on the wrong medal";
    EXPECT_EQ(contains(pictures, "effects/cloud."), !won) << "a cloud in a win or none in a loss";

    const auto place = std::ranges::find_if(
        pictures, [](const std::string& picture) { return picture.starts_with("places/"); });
    ASSERT_NE(place, pictures.end());
    std::set<std::string> ending;
    std::ranges::copy_if(
        pictures, std::inserter(ending, ending.end()),
        [](const std::string& picture) { return picture.starts_with("effects/"); });
    const auto [first, is_first] = first_to_end_on.emplace(ending, std::pair{name, *place});
    EXPECT_TRUE(is_first || first->second.second == *place)
        << "ends like " << first->second.first << ", which is fought elsewhere";
  }
}

TEST(Videos, EndEachLostBoutOfASeriesInAnotherWay) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> endings_of_series;
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    const std::size_t lost = name.find("_lose");
    const std::size_t bout = name.find_first_of("123456789", lost);
    if (lost == std::string::npos || bout == std::string::npos) continue;
    Node canvas;
    const Clip clip = compose(canvas);
    // What shows at the end, and where the cracked medal comes to rest.
    std::set<std::string> ending;
    for (const Shown& shown : FrameAt(canvas, clip, std::numeric_limits<float>::max())) {
      if (!shown.file.starts_with("effects/")) continue;
      ending.insert(std::string(shown.file));
      if (shown.file.ends_with("_lost")) {
        ending.insert(fmt::format("at {:.0f} {:.0f} turned {:.0f}", shown.placement.centre.x / 10,
                                  shown.placement.centre.y / 10,
                                  std::remainder(shown.placement.rotation, 360.F)));
      }
    }
    std::string series = name.substr(0, bout) + name.substr(bout + 1);
    endings_of_series[series].emplace_back(name, fmt::format("{}", fmt::join(ending, ", ")));
  }
  ASSERT_EQ(endings_of_series.size(), 5U) << "tavor, belvin, dorvan, feldor and thulbor";
  for (const auto& [series, endings] : endings_of_series) {
    for (auto one = endings.begin(); one != endings.end(); ++one) {
      for (auto other = std::next(one); other != endings.end(); ++other) {
        EXPECT_NE(one->second, other->second) << one->first << " and " << other->first;
      }
    }
  }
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
