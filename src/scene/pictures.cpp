// Which file each entry of the rules' picture lists shows.

#include <fmt/core.h>

#include "fight/fight_table.h"
#include "scene/screens.h"

namespace velmora {
namespace {

constexpr Color kSilhouette = Rgb(0x120e18);
constexpr Color kListeningShade = Rgb(0xc2bcce);

struct Looks {
  std::string_view list;
  std::vector<std::string_view> files;
};

// The order of the files fixes the entry numbers. The first also supplies the silhouette, so entry
// 0 of "garrow" is drawn from "nilo".
const std::vector<Looks> kSeveralLooks{
    {"belvin", {"belvin", "belvin_child"}},
    {"dorvan", {"dorvan", "dorvan_boy", "dorvan_captain"}},
    {"garrow", {"nilo", "garrow_boy", "garrow_unhooded"}},
    {"voskar", {"voskar", "voskar_youth"}},
    {"thulbor", {"thulbor", "thulbor_marsh"}},
    {"prelan", {"prelan", "prelan_younger"}},
    {"jessivar", {"jessivar", "jessivar_disguised", "jessivar_perfected"}},
};

// Here one name serves as both the list and the file.
constexpr auto kOneLook = std::to_array<std::string_view>(
    {"tavor",  "mirela",  "feldor",  "pombril", "orvel",   "kasmire", "yelsa",
     "brugan", "seller",  "pella",   "dravia",  "hobrand", "selvek",  "kelth",
     "ombric", "sarvell", "quillan", "barrik",  "vashtel", "corvane", "ealdric",
     "brumm",  "trevik",  "pelham",  "brondel", "grendo"});

// Gives a list its entries: one silhouette, then a listening and a speaking picture for each look,
// 2n + 1 in all. For "belvin" entry 0 is the silhouette, 1 and 2 are "belvin", 3 and 4 are
// "belvin_child". A look added at the end leaves the earlier numbers alone; one put in the middle
// shifts those after it.
void AddCharacter(Stage& stage, const Looks& looks) {
  std::size_t entry = 0;
  // The counter is captured by reference and goes up with each call, so the order of the calls
  // below is the numbering.
  const auto add = [&](std::string_view look, std::string_view variant, Color tint) {
    stage.AddPicture(
        {fmt::format("cast/{}.{}", look, variant), tint, EntryName(looks.list, entry++)});
  };
  add(looks.files.front(), "silhouette", kSilhouette);
  for (const std::string_view look : looks.files) {
    add(look, "listening", kListeningShade);
    add(look, "speaking", Color{});
  }
}

/// Entry i shows the file `stem` followed by i.
void AddNumbered(Stage& stage, std::string_view list, std::string_view stem, std::size_t length) {
  // Both numbers count from 0, and the stem carries its own separator: "fight/strip.f" with a
  // length of 18 ends at "fight/strip.f17".
  for (std::size_t i = 0; i < length; ++i) {
    stage.AddPicture({.file = fmt::format("{}{}", stem, i), .name = EntryName(list, i)});
  }
}

}  // namespace

void AddPictureLists(Stage& stage) {
  for (const Looks& looks : kSeveralLooks) AddCharacter(stage, looks);
  for (const std::string_view list : kOneLook) AddCharacter(stage, {list, {list}});

  stage.AddPicture({.name = "sprite_empty[0]"});
  // These files' numbers, 3 and 5, do not match entries 0 and 1, so they are added one by one and
  // not through AddNumbered.
  stage.AddPicture({.file = "fight/scroll_3", .name = "sprite_scroll[0]"});
  stage.AddPicture({.file = "fight/scroll_5", .name = "sprite_scroll[1]"});
  AddNumbered(stage, "sprite_combo", "fight/sign_", kSignCount);
  AddNumbered(stage, "printer", "fight/strip.f", 18);
  AddNumbered(stage, "sprite_flower", "flowers/wanted_", 3);
  AddNumbered(stage, "sprite_shop2", "props/piggy.f", 3);
  AddNumbered(stage, "sprite_stars3", "props/stars3.won", 4);
  AddNumbered(stage, "sprite_stars4", "props/stars4.won", 5);
  AddNumbered(stage, "sprite_ads", "adverts/promotion_", 3);
}

}  // namespace velmora
