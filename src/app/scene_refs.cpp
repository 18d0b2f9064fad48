/*
 * Turns the names of the scene's nodes, pictures, clips and videos into ready references, once,
 * while the SceneRefs constructor runs. The length tables say how many entries a numbered list
 * must have, and the constructor walks them to fill the hubs, dialogues and maps, then binds the
 * single screens and the loose lists. Nodes are found through a NodeIndex built over the stage,
 * pictures straight from the stage. Clip and video names are checked on the way, so a wrong one
 * ends the binding instead of a later scene.
 */
#include "app/scene_refs.h"

#include <algorithm>
#include <initializer_list>
#include <ranges>

#include "fight/fight_table.h"
#include "platform/node_index.h"

namespace velmora {
namespace {

/// The lengths of a place's lists.
struct PlaceLists {
  Place place;
  std::size_t figures;
  std::size_t captions;
  std::size_t portraits;
};

// The columns are the hub's figures, the hub's captions and the dialogue's portraits: kHome has
// one figure, three captions and two portraits. The caption count must cover what kHubs writes for
// the place. The three event places have no hub, hence their zeros.
constexpr auto kPlaceLists = std::to_array<PlaceLists>({
    {kHome, 1, 3, 2},           {kOffice, 2, 3, 3},        {kTrainingGround, 2, 3, 4},
    {kNoodleShop, 2, 2, 2},     {kSquare, 2, 2, 3},        {kMemorialStone, 2, 2, 2},
    {kDangoStall, 2, 2, 2},     {kVillageGate, 2, 2, 4},   {kClanHideout, 2, 2, 2},
    {kMeadow, 2, 2, 2},         {kForest, 2, 2, 2},        {kRoad, 2, 2, 4},
    {kDeadForest, 2, 2, 1},     {kHideoutHome, 1, 3, 2},   {kTrainingHall, 2, 3, 2},
    {kStatueHall, 2, 3, 2},     {kMistVillage, 2, 2, 2},   {kSnowPlain, 2, 2, 3},
    {kGorge, 2, 2, 2},          {kTower, 2, 3, 2},         {kHideoutEntrance, 2, 2, 2},
    {kDunhollowGate, 2, 2, 2},  {kFarewellEvent, 0, 0, 0}, {kUnmaskingEvent, 0, 0, 3},
    {kAwakeningEvent, 0, 0, 3},
});
// A row that is missing, doubled or out of order stops the build, so no place of kEveryPlace
// reaches run time without its lengths.
static_assert(std::ranges::equal(kPlaceLists | std::views::transform(&PlaceLists::place),
                                 kEveryPlace));

// Indexed by map number. Each must cover the captions that kMaps writes there, since WriteCaptions
// throws when the labels run out.
constexpr std::array<std::size_t, 7> kMapCaptions{7, 6, 5, 4, 4, 4, 3};
// As long as the destination lists in kMaps, and 0 where a map's visits have none.
constexpr std::array<std::size_t, 7> kMapObjects{7, 1, 1, 1, 0, 0, 0};

ScreenRefs BindScreen(Stage& stage, const NodeIndex& nodes, const Screen& screen,
                      std::size_t figures, std::size_t captions) {
  // The name of the opening clip is only copied here; checking it is left to the caller.
  return {.position = screen.position,
          .fade = &stage.clip_player(screen.fade),
          .opening_clip = screen.routine,
          .character = nodes.List<Image>(screen.FigureList(), figures),
          .text = nodes.List<Label>(screen.CaptionList(), captions)};
}

std::map<std::string_view, Pictures> BindCast(const Stage& stage) {
  std::map<std::string_view, Pictures> cast;
  const auto bind = [&](std::size_t length, std::initializer_list<std::string_view> lists) {
    // The keys are views, not copies. They stay valid because the names below are string literals,
    // which live as long as the program.
    for (const std::string_view list : lists) cast[list] = BindPictures(stage, list, length);
  };
  // One entry for the character not owned and two for each look: 1 + 2 * 3 = 7 for three looks, 5
  // for two, 3 for one.
  bind(7, {"dorvan", "garrow", "jessivar"});
  bind(5, {"belvin", "voskar", "thulbor", "prelan"});
  bind(3, {"tavor",  "mirela",  "feldor",  "pombril", "orvel",   "kasmire", "yelsa",
           "brugan", "seller",  "pella",   "dravia",  "hobrand", "selvek",  "kelth",
           "ombric", "sarvell", "quillan", "barrik",  "vashtel", "corvane", "ealdric",
           "brumm",  "trevik",  "pelham",  "brondel", "grendo"});
  return cast;
}

void RequireClips(const ScreenRefs& screen, std::initializer_list<std::string_view> clips) {
  for (const std::string_view clip : clips) screen.fade->Require(clip);
}

void RequireVideos(const VideoPlayer& videos) {
  for (const FightRow& row : FightTable()) {
    for (const std::string_view video : {row.win_video, row.lose_video}) {
      // An empty name stands for an outcome without a video, so there is nothing to look up.
      if (!video.empty()) videos.Require(video);
    }
  }
}

}  // namespace

Pictures BindPictures(const Stage& stage, std::string_view list, std::size_t length) {
  Pictures pictures;
  for (std::size_t i = 0; i < length; ++i) pictures.push_back(stage.picture(EntryName(list, i)));
  return pictures;
}

// The references point into the stage, which must therefore outlive this object.
SceneRefs::SceneRefs(Stage& stage) : mainCamera(&stage.camera), videos(&stage.videos) {
  const NodeIndex nodes(stage);
  notice = NoticeRefs(stage, nodes);
  const auto screen = [&](const Screen& which, std::size_t figures, std::size_t captions) {
    ScreenRefs refs = BindScreen(stage, nodes, which, figures, captions);
    RequireClips(refs, {refs.opening_clip});
    return refs;
  };

  for (const auto& [place, figures, captions, portraits] : kPlaceLists) {
    if (place.area != Area::kEvent) hubs[place] = screen(HubScreen(place), figures, captions);
    // The values follow the base and then the members in declared order, and box stays null. No
    // captions are bound, as the two labels have names of their own.
    dialogues[place] = {screen(DialogueScreen(place), portraits, 0),
                        nodes.One<Label>(SpeakerLabelName(place)),
                        nodes.One<Label>(LineLabelName(place)), nodes.One<Node>(WayOutName(place))};
  }
  for (std::size_t i = 0; i < kBoxPlaces.size(); ++i) {
    // Must come after the loop above, which assigns whole entries and would set box back to null.
    dialogues[kBoxPlaces[i]].box = nodes.One<Node>(EntryName("object_box", i));
  }
  for (std::size_t i = 0; i < maps.size(); ++i) {
    maps[i] = screen(MapScreen(i), 1, kMapCaptions[i]);
    object_map[i] = nodes.List<Node>("object_map" + std::to_string(i), kMapObjects[i]);
  }
  // Bound without the helper, so no opening clip is demanded; the clips for this screen are listed
  // further down.
  fight = BindScreen(stage, nodes, FightScreen(), 0, 0);
  action0 = screen(ActionScreen(0), 1, 0);
  action1 = screen(ActionScreen(1), 1, 2);
  action2 = screen(ActionScreen(2), 0, 1);
  action3 = screen(ActionScreen(3), 0, 2);
  action5 = screen(ActionScreen(5), 0, 2);
  // A length must cover the highest index in use: Action6 writes text[4], so it needs five labels.
  action6 = screen(ActionScreen(6), 0, 5);
  action7 = screen(ActionScreen(7), 0, 0);
  shop0 = screen(ShopScreen(0), 1, 4);
  shop1 = screen(ShopScreen(1), 0, 6);
  shop2 = screen(ShopScreen(2), 0, 4);

  text_money = nodes.List<Label>("text_money", 3);
  text_action3_1 = nodes.List<Label>("text_action3_1", 8);
  image_action1 = nodes.List<Image>("image_action1", 1);
  image_action2 = nodes.List<Image>("image_action2", 1);
  image_scroll = nodes.List<Image>("image_scroll", 1);
  image_combo = nodes.List<Image>("image_combo", 5);
  object_morvane2 = nodes.List<Node>("object_morvane2", 3);
  object_action1 = nodes.List<Node>("object_action1", 3);
  object_action3 = nodes.List<Node>("object_action3", 13);
  object_action3_1 = nodes.List<Node>("object_action3_1", 4);
  button_action2 = nodes.List<Button>("button_action2", 3);
  button_action3 = nodes.List<Button>("button_action3", 1);
  button_shop1 = nodes.List<Button>("button_shop1", 1);
  button_shop2 = nodes.List<Button>("button_shop2", 2);

  cast = BindCast(stage);
  // This length also sets how many pictures Shop2_click cycles through.
  sprite_shop2 = BindPictures(stage, "sprite_shop2", 3);
  sprite_stars3 = BindPictures(stage, "sprite_stars3", 4);
  sprite_stars4 = BindPictures(stage, "sprite_stars4", 5);
  sprite_scroll = BindPictures(stage, "sprite_scroll", 2);
  sprite_combo = BindPictures(stage, "sprite_combo", 12);
  sprite_flower = BindPictures(stage, "sprite_flower", 3);
  sprite_empty = BindPictures(stage, "sprite_empty", 1);

  RequireClips(fight, {"Print", "Print3easy", "Print3normal", "Print3hard", "Print5easy",
                       "Print5normal", "Print5hard"});
  RequireClips(action2, {"Action2_1"});
  RequireClips(action6, {"Action6_1", "Action6_2"});
  RequireClips(shop0, {"Shop0_1"});
  RequireVideos(stage.videos);
}

}  // namespace velmora
