// A map: a drawing, with a button under each destination's landmark and the player in a corner.

#include <optional>

#include "scene/screens.h"

namespace velmora {
namespace {

struct Destination {
  std::string_view routine;
  Vec2 centre;                          ///< Of its caption.
  std::optional<std::size_t> object{};  ///< Its entry of the map's objects, if it can be hidden.
};

struct MapLayout {
  std::string_view drawing;
  bool has_settings;
  std::vector<Destination> destinations;  ///< In the order of their captions.
};

const std::array<MapLayout, 7> kMapLayouts{{
    {"maps/village",
     true,
     {
         {"Velmora3", {384, 586}, 0},
         {"Velmora1", {530, 250}, 1},
         {"Velmora2", {1124, 440}, 2},
         {"Velmora4", {716, 494}, 3},
         {"Velmora0", {170, 306}, 4},
         {"Velmora5", {900, 230}, 5},
         {"Gate_handler", {960, 667}, 6},
     }},
    {"maps/village_past",
     true,
     {
         {"Velmora1", {530, 250}},
         {"Velmora2", {1124, 440}},
         {"Velmora6", {384, 586}},
         {"Velmora0", {170, 306}},
         {"Gate_handler", {960, 667}},
         {"Present", {900, 230}, 0},
     }},
    {"maps/outskirts",
     false,
     {
         {"Gate1", {200, 322}},
         {"Map_handler", {620, 368}},
         {"Gate3", {420, 654}, 0},
         {"Gate0", {1030, 292}},
         {"Gate2", {990, 652}},
     }},
    {"maps/outskirts_past",
     false,
     {
         {"Gate4", {200, 322}, 0},
         {"Map_handler", {620, 368}},
         {"Gate0", {1030, 292}},
         {"Gate2", {990, 652}},
     }},
    {"maps/hideout",
     true,
     {
         {"Morvane1", {1050, 640}},
         {"Morvane2", {700, 424}},
         {"Morvane0", {430, 660}},
         {"Gate_handler", {216, 276}},
     }},
    {"maps/world",
     false,
     {
         {"Map_handler", {230, 302}},
         {"Morvane3", {496, 632}},
         {"Morvane5", {720, 292}},
         {"Dunho_handler", {1056, 574}},
     }},
    {"maps/dunhollow",
     false,
     {
         {"Morvane6", {480, 362}},
         {"Morvane4", {1056, 298}},
         {"MapGate_handler", {680, 650}},
     }},
}};

/// The button reaches up from its caption, so that a tap on the landmark counts too.
Button& AddDestination(Node& map, Action action, std::string caption, Vec2 caption_centre) {
  constexpr TextStyle kCaptionText{.size = 25, .weight = FontWeight::kBold, .color = style::kInk};
  constexpr Vec2 kCaptionSize{254, 72};
  constexpr Vec2 kLandmark{0, 100};

  Button& button = AddButton(map, std::move(action), caption_centre - kLandmark * 0.5F,
                             kCaptionSize + kLandmark);
  Node& plate = AddPlate(button, kLandmark * 0.5F, kCaptionSize, style::kPaper);
  AddLabel(plate, std::move(caption), {}, kCaptionSize - Vec2{28, 10}, kCaptionText);
  return button;
}

void BuildMap(const SceneContext& context, std::size_t number) {
  const MapLayout& layout = kMapLayouts.at(number);
  ScreenBuilder map(context, MapScreen(number), std::string(layout.drawing));
  StepIn(map.opening, AddFigure(map.root, map.Figure(0), {125, 720}, Facing::kRight, 0.52F));

  for (std::size_t i = 0; i < layout.destinations.size(); ++i) {
    const auto& [routine, centre, object] = layout.destinations[i];
    Button& button = AddDestination(map.root, context.Calls(routine), map.Caption(i), centre);
    // Shown until the rules say otherwise, so that a map is no dead end for someone it does not
    // know.
    if (object) button.name = EntryName("object_map" + std::to_string(number), *object);
  }
  if (layout.has_settings) AddIconButton(map.root, context.Calls("Action6"), "gear", {1220, 60});

  map.FadeIn(map.opening);
  map.clips.Add(std::move(map.opening));
}

}  // namespace

void BuildMaps(const SceneContext& context) {
  for (std::size_t number = 0; number < kMapLayouts.size(); ++number) BuildMap(context, number);
}

}  // namespace velmora
