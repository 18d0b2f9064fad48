#include "scene/videos/videos.h"

#include <SDL.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

#include "app/grid.h"
#include "fight/fight_table.h"
#include "platform/assets.h"
#include "platform/placement.h"
#include "platform/sdl/surfaces.h"
#include "scene/backdrops.h"
#include "scene/routines.h"
#include "scene/videos/fights.h"
#include "scene/videos/take.h"

namespace velmora {
namespace {

/// One picture on show.
struct Shown {
  std::string_view file;
  Vec2 size;
  Placement placement;
  Color tint;
  std::string_view side;  ///< The side whose layers it is drawn in, if either's.
  const Node* node = nullptr;

  /// Where a point of the picture is; {0.5, 0.5} is its bottom right corner.
  Vec2 At(Vec2 point) const {
    const Vec2 v = point * size * placement.scale;
    const float angle = placement.rotation * std::numbers::pi_v<float> / 180;
    return placement.centre + Vec2{v.x * std::cos(angle) - v.y * std::sin(angle),
                                   v.x * std::sin(angle) + v.y * std::cos(angle)};
  }

  /// The point of the picture that is drawn at `screen`; none while it is shrunk to nothing.
  std::optional<Vec2> Inside(Vec2 screen) const {
    const Vec2 extent = size * placement.scale;
    if (std::abs(extent.x) < 1 || std::abs(extent.y) < 1) return std::nullopt;
    const Vec2 d = screen - placement.centre;
    const float angle = placement.rotation * std::numbers::pi_v<float> / 180;
    return Vec2{(d.x * std::cos(angle) + d.y * std::sin(angle)) / extent.x,
                (d.y * std::cos(angle) - d.x * std::sin(angle)) / extent.y};
  }

  bool is_figure() const { return file.starts_with("cast/"); }
};

bool OnScreen(Vec2 point) {
  return point.x > 0 && point.x < kScreenSize.x && point.y > 0 && point.y < kScreenSize.y;
}

void FindSides(const Node& parent, std::string_view side,
               std::map<const Node*, std::string_view>& sides) {
  for (const auto& child : parent.children()) {
    const std::string_view own =
        child->name == video::kHeroSide || child->name == video::kRivalSide ? child->name : side;
    sides[child.get()] = own;
    FindSides(*child, own, sides);
  }
}

/// The pictures on show at `time`.
std::vector<Shown> FrameAt(const Node& canvas, const Clip& clip, float time) {
  clip.Apply(time);
  std::vector<PlacedNode> placed;
  PlaceChildren(canvas, placed);
  std::map<const Node*, std::string_view> sides;
  FindSides(canvas, "", sides);
  std::vector<Shown> frame;
  for (const auto& [node, placement] : placed) {
    if (placement.opacity <= 0) continue;
    if (const auto* image = dynamic_cast<const Image*>(node)) {
      frame.push_back(
          {image->picture.file, image->size, placement, image->picture.tint, sides[node], node});
    }
  }
  return frame;
}

using SignsOf = std::function<std::vector<SignMade>(const std::string& video)>;

/// Calls `check` with the pictures of every frame of every video. A video that follows a fight
/// shows the signs that `signs_of` gives for it.
template <typename Check>
void ForEachFrame(float frames_a_second, Check check, const SignsOf& signs_of = {}) {
  VideoPlayer player;
  std::string composing;
  AddVideos(player, signs_of ? SignsMade([&] { return signs_of(composing); }) : SignsMade());
  for (const auto& [name, compose] : player.catalogue()) {
    composing = name;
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

/// Which pixels of a picture are drawn, on a coarse grid.
class Mask {
 public:
  Mask(const std::filesystem::path& file, SDL_Point size) {
    if (!std::filesystem::exists(file)) return;
    const sdl::Surface surface = sdl::LoadPicture(file, size);
    width_ = surface->w;
    height_ = surface->h;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x)
        drawn_.push_back(pixels[y * surface->pitch + x * 4 + 3] > 127);
    }
  }

  /// Whether the picture is drawn at `point`, in the terms of `Shown::At`.
  bool Covers(Vec2 point) const {
    const auto x = static_cast<int>(std::floor((point.x + 0.5F) * static_cast<float>(width_)));
    const auto y = static_cast<int>(std::floor((point.y + 0.5F) * static_cast<float>(height_)));
    return x >= 0 && y >= 0 && x < width_ && y < height_ && drawn_[y * width_ + x];
  }

  /// The drawn pixels, every `step` across and down, in the same terms.
  std::vector<Vec2> Points(int step) const {
    std::vector<Vec2> points;
    for (int y = 0; y < height_; y += step) {
      for (int x = 0; x < width_; x += step) {
        if (drawn_[y * width_ + x]) {
          points.push_back({(static_cast<float>(x) + 0.5F) / static_cast<float>(width_) - 0.5F,
                            (static_cast<float>(y) + 0.5F) / static_cast<float>(height_) - 0.5F});
        }
      }
    }
    return points;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<bool> drawn_;
};

/// The masks of the pictures as the game draws them, and of each figure's head as its drawing has
/// it, read once.
class Masks {
 public:
  const Mask& Of(std::string_view picture) {
    return Find(pictures_, picture, assets_.PictureFile(picture), {128, 128});
  }
  const Mask& HeadOf(std::string_view figure) {
    return Find(heads_, figure, fmt::format("{}/{}.png", VELMORA_HEADS, figure), {120, 160});
  }

 private:
  static const Mask& Find(std::map<std::string, Mask, std::less<>>& found, std::string_view name,
                          const std::filesystem::path& file, SDL_Point size) {
    auto each = found.find(name);
    if (each == found.end()) each = found.emplace(std::string(name), Mask(file, size)).first;
    return each->second;
  }

  Assets assets_ = Assets::OfThisProgram();
  std::map<std::string, Mask, std::less<>> pictures_;
  std::map<std::string, Mask, std::less<>> heads_;
};

/// What a side attacks with in a video: the pictures, and the colour of the light it makes.
struct Arsenal {
  std::set<std::string_view> files;
  std::set<std::string> colours;
  /// What is cast, in its colour, without its light and debris.
  std::set<std::string> techniques;

  void Add(const video::Attack& attack) {
    files.insert({attack.prop.file, attack.debris.file});
    techniques.insert(fmt::format("{} {}", attack.prop.file, Hex(attack.prop.tint)));
    colours.insert(Hex(attack.color));
  }
  bool Holds(const Shown& shown) const {
    // Smoke is there to hide a figure for a moment, as it changes or comes and goes.
    if (shown.file == "effects/puff") return false;
    return files.contains(shown.file) ||
           (shown.tint != Color{} && colours.contains(Hex(shown.tint)));
  }
};

/// For each video of a fight, what each side attacks with.
std::map<std::string, std::map<std::string_view, Arsenal>, std::less<>> ArsenalsOfTheFights() {
  std::map<std::string, std::map<std::string_view, Arsenal>, std::less<>> arsenals;
  for (const video::Fight& fight : video::Fights()) {
    for (const bool won : {true, false}) {
      auto& sides = arsenals[std::string(won ? fight.won : fight.lost)];
      // The hero's technique wins the fight, or fizzles before the rival's answer.
      sides[video::kHeroSide].Add(fight.technique);
      if (!won) sides[video::kRivalSide].Add(fight.answer);
      for (const auto& [side, team] : {std::pair{video::kHeroSide, &fight.match.heroes},
                                       {video::kRivalSide, &fight.match.rivals}}) {
        for (const video::Character& each : *team) sides[side].files.insert(each.missile.file);
      }
    }
  }
  return arsenals;
}

/// A face on show, as points of the screen.
struct Face {
  const Shown* figure;
  std::size_t order;  ///< Among the pictures drawn.
  std::vector<Vec2> points;
  Vec2 from;
  Vec2 to;
};

/// How much of `face` the picture `shown` is drawn over, from 0 to 1.
float Covering(const Shown& shown, const Mask& mask, const Face& face) {
  Vec2 from{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 to = from * -1;
  for (const float x : {-0.5F, 0.5F}) {
    for (const float y : {-0.5F, 0.5F}) {
      const Vec2 corner = shown.At({x, y});
      from = {std::min(from.x, corner.x), std::min(from.y, corner.y)};
      to = {std::max(to.x, corner.x), std::max(to.y, corner.y)};
    }
  }
  if (from.x > face.to.x || from.y > face.to.y || to.x < face.from.x || to.y < face.from.y)
    return 0;
  float covered = 0;
  for (const Vec2 point : face.points) {
    const std::optional<Vec2> inside = shown.Inside(point);
    if (inside && mask.Covers(*inside)) ++covered;
  }
  return covered / static_cast<float>(face.points.size());
}

/// Who a figure's picture shows, in whatever mood.
std::string_view LookOf(std::string_view file) { return file.substr(0, file.find('.')); }

/// What is remembered from one frame of a video to the next.
struct Watch {
  bool attacked = false;
  /// For how many frames in a row each picture has stood cut off by the frame.
  std::map<const Node*, int> cut_for;
};

/// The share of what is drawn of a picture, above the ground, that the frame cuts off; none while
/// it is not on the screen at all. What stands on the ground, and a figure's cut edge, go on
/// below the bottom edge.
std::optional<float> CutOff(const Shown& shown, const Mask& mask) {
  // Turned over, a figure's cut edge is at the top, or at a side.
  const float angle = shown.placement.rotation * std::numbers::pi_v<float> / 180;
  const Vec2 down = shown.is_figure()
                        ? Vec2{-std::sin(angle), std::cos(angle) * shown.placement.scale.y}
                        : Vec2{0, 1};
  const auto beyond_cut_edge = [&](Vec2 point) {
    if (std::abs(down.y) >= std::abs(down.x)) {
      return down.y > 0 ? point.y >= kScreenSize.y : point.y <= 0;
    }
    return down.x > 0 ? point.x >= kScreenSize.x : point.x <= 0;
  };
  int seen = 0;
  int out = 0;
  for (const Vec2 point : mask.Points(4)) {
    const Vec2 at = shown.At(point);
    if (beyond_cut_edge(at)) continue;
    ++seen;
    if (!OnScreen(at)) ++out;
  }
  if (seen == 0 || out == seen) return std::nullopt;
  return static_cast<float>(out) / static_cast<float>(seen);
}

/// Whether anybody in `frame` is squeezed out of shape, or has a face hidden by a team-mate, by
/// their own side's attack, or by a sign; whether a technique buries anyone's face; and whether a
/// figure or what is cast stands cut off by the frame for longer than it takes to pass its edge.
std::string FaultOfFaces(const std::vector<Shown>& frame,
                         const std::map<std::string_view, Arsenal>& arsenals, Masks& masks,
                         Watch& watch) {
  // More than a glancing touch.
  constexpr float kCovered = 0.03F;
  // A blow lands on the body.
  constexpr float kBuried = 0.5F;
  constexpr float kNarrowest = 2.F / 3;
  // What enters or leaves crosses the edge of the frame in a few frames.
  constexpr int kCrossing = 6;
  constexpr float kFigureCut = 0.15F;
  constexpr float kHeadCut = 0.05F;
  constexpr float kTechniqueCut = 0.5F;
  std::vector<Face> faces;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const Shown& figure = frame[i];
    if (!figure.is_figure()) continue;
    const Vec2 scale = figure.placement.scale;
    if (std::abs(scale.x) < kNarrowest * std::abs(scale.y)) {
      return fmt::format("{} is squeezed to {:.2f} of its width", figure.file,
                         std::abs(scale.x / scale.y));
    }
    Face face{&figure, i, {}, {}, {}};
    for (const Vec2 point : masks.HeadOf(figure.file).Points(3))
      face.points.push_back(figure.At(point));
    if (face.points.empty()) return fmt::format("{} has no head drawn", figure.file);
    face.from = face.to = face.points.front();
    for (const Vec2 point : face.points) {
      face.from = {std::min(face.from.x, point.x), std::min(face.from.y, point.y)};
      face.to = {std::max(face.to.x, point.x), std::max(face.to.y, point.y)};
    }
    // A tinted figure is a double, a wake or a shadow, and has no face to hide.
    if (figure.tint == Color{}) faces.push_back(std::move(face));
  }

  // Once the medal is up, the fight is over, and what sparkles is the ending's.
  const bool fought = std::ranges::any_of(frame, [](const Shown& shown) {
    return shown.file.ends_with("_won") || shown.file.ends_with("_lost");
  });
  for (const Shown& shown : frame) {
    const auto arsenal = arsenals.find(shown.side);
    watch.attacked = watch.attacked || (arsenal != arsenals.end() && arsenal->second.Holds(shown));
  }
  const auto attack_of = [&](const Shown& shown) -> const Arsenal* {
    const auto arsenal = arsenals.find(shown.side);
    return !fought && arsenal != arsenals.end() && !shown.is_figure() &&
                   arsenal->second.Holds(shown)
               ? &arsenal->second
               : nullptr;
  };
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const Shown& shown = frame[i];
    const bool is_sign = shown.file.starts_with("fight/sign_");
    const bool is_attack = attack_of(shown) != nullptr;
    if (!is_sign && !is_attack && !shown.is_figure()) continue;
    for (const Face& face : faces) {
      // What is drawn first is hidden where the face is drawn over it; the wake or double of a
      // figure is no team-mate of its own.
      if (face.order >= i || LookOf(face.figure->file) == LookOf(shown.file)) continue;
      const bool same_side = !shown.side.empty() && shown.side == face.figure->side;
      // Until the first attack, nobody reaches across to the other side either.
      if (!is_sign && !same_side && (watch.attacked || !shown.is_figure())) continue;
      const float covered = Covering(shown, masks.Of(shown.file), face);
      if (covered > kCovered) {
        return fmt::format("{} covers {:.0f}% of the face of {}", shown.file, covered * 100,
                           face.figure->file);
      }
    }
  }

  // All that an attack draws over a face at once, of either side.
  for (const Face& face : faces) {
    std::vector<bool> hidden(face.points.size(), false);
    std::string_view most;
    float most_covered = 0;
    for (std::size_t i = face.order + 1; i < frame.size(); ++i) {
      const Shown& shown = frame[i];
      if (attack_of(shown) == nullptr) continue;
      const float covered = Covering(shown, masks.Of(shown.file), face);
      if (covered == 0) continue;
      if (covered > most_covered) most = shown.file, most_covered = covered;
      for (std::size_t p = 0; p < face.points.size(); ++p) {
        const std::optional<Vec2> inside = shown.Inside(face.points[p]);
        hidden[p] = hidden[p] || (inside && masks.Of(shown.file).Covers(*inside));
      }
    }
    const auto buried =
        static_cast<float>(std::ranges::count(hidden, true)) / static_cast<float>(hidden.size());
    if (buried > kBuried) {
      return fmt::format("the attack buries {:.0f}% of the face of {}, {} alone {:.0f}%",
                         buried * 100, face.figure->file, most, most_covered * 100);
    }
  }

  // Who stands in the shot, and what is cast, are seen whole or not at all.
  std::map<const Node*, int> cut_for;
  for (const Shown& shown : frame) {
    // What is cast is large; the same picture in small is debris, which flies out of the picture.
    constexpr float kCast = 160;
    const Arsenal* attack = attack_of(shown);
    const bool is_technique =
        attack != nullptr && std::abs(shown.size.x * shown.placement.scale.x) >= kCast &&
        attack->techniques.contains(fmt::format("{} {}", shown.file, Hex(shown.tint)));
    const bool is_figure = shown.is_figure() && shown.tint == Color{};
    if (!is_technique && !is_figure) continue;
    const std::optional<float> cut = CutOff(shown, masks.Of(shown.file));
    std::optional<float> head_cut;
    if (is_figure) {
      const Mask& head = masks.HeadOf(shown.file);
      head_cut = CutOff(shown, head);
    }
    const bool is_cut = (cut && *cut > (is_figure ? kFigureCut : kTechniqueCut)) ||
                        (head_cut && *head_cut > kHeadCut);
    if (!is_cut) continue;
    const int frames = cut_for[shown.node] = watch.cut_for[shown.node] + 1;
    if (frames > kCrossing) {
      return fmt::format("the frame cuts off {:.0f}% of {}{}", cut.value_or(1) * 100, shown.file,
                         head_cut && *head_cut > kHeadCut ? ", and of its head" : "");
    }
  }
  watch.cut_for = std::move(cut_for);
  return "";
}

TEST(Videos, FindTheHeadOfEveryFigureInItsDrawing) {
  Masks masks;
  std::set<std::string> figures;
  ForEachFrame(5, [&](const std::string&, const std::vector<Shown>& frame) {
    for (const Shown& shown : frame) {
      if (shown.is_figure()) figures.emplace(shown.file);
    }
    return "";
  });
  ASSERT_GT(figures.size(), 40U);
  for (const std::string& figure : figures) {
    SCOPED_TRACE(figure);
    const std::vector<Vec2> head = masks.HeadOf(figure).Points(1);
    const std::vector<Vec2> whole = masks.Of(figure).Points(1);
    // A head, not the whole half figure nor a dot, and above its middle or a little below, for
    // those who are short.
    EXPECT_THAT(static_cast<float>(head.size()) / static_cast<float>(whole.size()),
                testing::AllOf(testing::Gt(0.05F), testing::Lt(0.6F)));
    float middle = 0;
    for (const Vec2 point : head) middle += point.y / static_cast<float>(head.size());
    EXPECT_LT(middle, 0.12F);
  }
}

/// Five signs: right in a win, and in a loss with three of them wrong, at both ends of the row.
std::vector<SignMade> SignsOfEachVideo(const std::string& video) {
  const bool won = video.find("_lose") == std::string::npos;
  return {{1, won}, {2, true}, {3, won}, {4, true}, {5, won}};
}

TEST(Videos, KeepEveryFaceClearAndEveryFigureInShapeAndInFrame) {
  Masks masks;
  const auto arsenals = ArsenalsOfTheFights();
  const std::map<std::string_view, Arsenal> none;
  std::string video;
  Watch watch;
  ForEachFrame(
      20,
      [&](const std::string& name, const std::vector<Shown>& frame) {
        if (name != video) video = name, watch = {};
        const auto found = arsenals.find(name);
        return FaultOfFaces(frame, found == arsenals.end() ? none : found->second, masks, watch);
      },
      SignsOfEachVideo);
}

/// Where a frame shows each of the things that make its layout, whatever their colours: the
/// figures of either side, the medal, the cloud and the light, each as the cells of a coarse grid
/// that it is drawn over, seen or hidden. The grid reaches past the sides of the screen, so that a
/// figure moves as far in it as it moves in fact. What is small and strewn about is weather.
struct Layout {
  struct Part {
    std::set<int> cells;
    Vec2 middle{};
  };
  std::map<std::string, Part> parts;
};

Layout LayoutOf(const std::vector<Shown>& frame, Masks& masks) {
  constexpr int kColumns = 48;
  constexpr int kRows = 18;
  constexpr float kCell = kScreenSize.y / kRows;
  const auto middle_of = [](int cell) {
    return Vec2{(static_cast<float>(cell % kColumns) + 0.5F) * kCell - kScreenSize.x / 4,
                (static_cast<float>(cell / kColumns) + 0.5F) * kCell};
  };
  Layout layout;
  for (const Shown& shown : frame) {
    std::string part;
    if (shown.is_figure()) {
      part = shown.side;
    } else if (shown.file.starts_with("effects/emblem.")) {
      part = "medal";
    } else if (shown.file.starts_with("effects/cloud.")) {
      part = "cloud";
    } else if (shown.file == "effects/rays" || shown.file == "effects/glow") {
      part = "light";
    } else {
      continue;
    }
    const Mask& mask = masks.Of(shown.file);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
      const std::optional<Vec2> inside = shown.Inside(middle_of(cell));
      if (inside && mask.Covers(*inside)) layout.parts[part].cells.insert(cell);
    }
  }
  for (auto& [name, part] : layout.parts) {
    for (const int cell : part.cells) {
      part.middle = part.middle + middle_of(cell) * (1 / static_cast<float>(part.cells.size()));
    }
  }
  return layout;
}

/// The parts of the layout that one frame shows elsewhere than the other, or much larger or
/// smaller, or not at all.
std::vector<std::string> Moved(const Layout& one, const Layout& other) {
  constexpr float kFar = kScreenSize.x / 6;
  constexpr float kGrown = 1.5F;
  std::set<std::string> parts;
  for (const Layout* layout : {&one, &other}) {
    for (const auto& [part, where] : layout->parts) parts.insert(part);
  }
  std::vector<std::string> moved;
  for (const std::string& part : parts) {
    const auto here = one.parts.find(part);
    const auto there = other.parts.find(part);
    if (here == one.parts.end() || there == other.parts.end()) {
      moved.push_back(part);
      continue;
    }
    const Vec2 away = here->second.middle - there->second.middle;
    // By value: the pair that minmax gives of two values refers to them.
    const auto [fewer, more] = std::minmax({here->second.cells.size(), there->second.cells.size()});
    const float larger = static_cast<float>(more) / static_cast<float>(fewer);
    if (std::hypot(away.x, away.y) > kFar || larger > kGrown) moved.push_back(part);
  }
  return moved;
}

TEST(Videos, EndEachWonAndEachLostBoutOfASeriesInALayoutOfItsOwn) {
  Masks masks;
  std::map<std::string, std::vector<std::pair<std::string, Layout>>> series;
  VideoPlayer player;
  AddVideos(player);
  for (const auto& [name, compose] : player.catalogue()) {
    const std::size_t bout = name.find_first_of("123456789", name.find('_'));
    if (bout == std::string::npos) continue;
    Node canvas;
    const Clip clip = compose(canvas);
    series[name.substr(0, bout) + name.substr(bout + 1)].emplace_back(
        name, LayoutOf(FrameAt(canvas, clip, std::numeric_limits<float>::max()), masks));
  }
  ASSERT_EQ(series.size(), 10U) << "the wins and the losses of five series";
  for (const auto& [each, endings] : series) {
    for (auto one = endings.begin(); one != endings.end(); ++one) {
      for (auto other = std::next(one); other != endings.end(); ++other) {
        // One thing moved is a variation drawn over the same picture.
        const std::vector<std::string> moved = Moved(one->second, other->second);
        EXPECT_GE(moved.size(), 2U)
            << one->first << " and " << other->first
            << " end in one layout; only this moves: " << fmt::format("{}", fmt::join(moved, ", "));
      }
    }
  }
}

}  // namespace
}  // namespace velmora
