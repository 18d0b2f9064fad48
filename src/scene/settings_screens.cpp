// The first run's language choice and the settings.

#include "scene/screens.h"

namespace velmora {
namespace {

// The suffix completes a routine's name: "Lang_" and "Portu" give "Lang_Portu". The name is
// written in its own language, so that players can find theirs whatever language is set.
struct LanguageChoice {
  std::string_view routine_suffix;
  std::string_view own_name;
};

/// In the order of `kLanguageKeys`.
constexpr std::array<LanguageChoice, 5> kLanguages{{{"Rus", "Русский"},
                                                    {"Eng", "English"},
                                                    {"Portu", "Português"},
                                                    {"Spa", "Español"},
                                                    {"Fra", "Français"}}};

// The stem decides what a tap does, "Lang_" on the first choice and "Setting_" in the settings.
// One index picks the suffix, the flag and the label's name, so the lists must keep the same
// order; an index past the end throws std::out_of_range.
void AddLanguageButton(const SceneContext& context, Node& screen, const std::string& routine_stem,
                       std::size_t language, Vec2 centre, Vec2 size) {
  const auto& [suffix, own_name] = kLanguages.at(language);
  Button& button = AddPlateButton(screen, context.Calls(routine_stem + std::string(suffix)), centre,
                                  size, style::kPlum);
  // A tall button has its flag above its name, a wide one before it.
  const bool tall = size.x < 2 * size.y;
  // At 300 by 92 the button counts as wide, since 300 is not below 184, and the flag's centre lies
  // at 56 - 150 = -94. At 160 by 112 it is tall, since 160 is below 224.
  AddPicture(button, "icons/flag_" + std::string(kLanguageKeys.at(language)),
             tall ? Vec2{0, -20} : Vec2{56 - size.x / 2, 0}, {64, 44});
  TextStyle text = style::kButtonText;
  if (tall) text.size = 24;
  AddLabel(button, EntryName("text_language", language), tall ? Vec2{0, 28} : Vec2{38, 0},
           {size.x - (tall ? 16.F : 110.F), 40}, text)
      .text = own_name;
}

/// A golden frame behind a button, which clips show while it is the chosen one.
Node& AddChoiceFrame(Node& screen, Vec2 centre, Vec2 size) {
  // The frame is 22 larger each way, so a rim of 11 shows on every side of the button.
  return AddShape(screen, centre, size + Vec2{22, 22}, {style::kGold, style::kInk, 3, 31});
}

void BuildLanguageChoice(const SceneContext& context) {
  constexpr std::array<Vec2, 5> kCentres{
      {{310, 470}, {640, 470}, {970, 470}, {475, 590}, {805, 590}}};
  Node& screen = context.stage.AddScreen(kLanguageScreenPosition);
  AddBackdrop(screen, "screens/language");
  for (std::size_t i = 0; i < kCentres.size(); ++i) {
    AddLanguageButton(context, screen, "Lang_", i, kCentres[i], {300, 92});
  }
}

/// Returns the nodes that mark each level as chosen.
std::array<Objects, 3> AddLevelButtons(const ScreenBuilder& screen) {
  // The same size goes to the frame and to the button, which keeps the rim even.
  constexpr Vec2 kSize{280, 84};
  std::array<Objects, 3> marks;
  for (std::size_t i = 0; i < kLevelKeys.size(); ++i) {
    const Vec2 centre{328 + 312 * static_cast<float>(i), 285};
    // The order of adding is the order of layers: frame behind, button over it, badge on top at
    // the corner.
    Node& frame = AddChoiceFrame(screen.root, centre, kSize);
    screen.AddCaptionButton("Level_" + std::string(kLevelKeys[i]), i, centre, kSize);
    Node& badge = AddShape(screen.root, centre + Vec2{128, -40}, {52, 52},
                           {style::kEmber, style::kInk, style::kOutline, 26});
    AddPicture(badge, "icons/check", {}, {38, 38});
    // The badge has to stay last, because BuildSettings takes the last node of the chosen level
    // for its pop-in.
    marks[i] = {&frame, &badge};
  }
  return marks;
}

void BuildSettings(const SceneContext& context) {
  ScreenBuilder screen(context, ActionScreen(6), "screens/settings");
  AddPanel(screen.root, {640, 310}, {1020, 560});

  constexpr Vec2 kLanguageSize{160, 112};
  Objects language_frames;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // Five centres from 268 to 1012, in steps of 186, leave 4 between one 182 wide frame and the
    // next.
    const Vec2 centre{268 + 186 * static_cast<float>(i), 130};
    language_frames.push_back(&AddChoiceFrame(screen.root, centre, kLanguageSize));
    AddLanguageButton(context, screen.root, "Setting_", i, centre, kLanguageSize);
  }
  // The list of frames is copied, as the local one is gone by the time a clip plays, while the
  // state is referred to, so that each run reads the language set at that moment.
  const auto mark_language = [language_frames, &state = context.game.state()] {
    for (std::size_t i = 0; i < language_frames.size(); ++i) {
      language_frames[i]->shown = state.lang == kLanguageKeys[i];
    }
  };

  const std::array<Objects, 3> level_marks = AddLevelButtons(screen);
  AddShape(screen.root, {640, 368}, {904, 2}, {.fill = style::kPaperShade});
  AddLabel(screen.root, screen.Caption(4), {640, 470}, {640, 170}, style::kBodyText);
  AddIconButton(screen.root, context.Calls("OpenSite"), "heart", {244, 470}, {112, 112},
                style::kEmber);
  AddIconButton(screen.root, context.Calls("OpenPage"), "store", {1036, 470}, {112, 112});
  screen.AddCaptionButton("Map_handler", 3, {640, 655}, style::kBackButtonSize);

  // One clip for each level, in the order of the level buttons: the clip at index 1, "Action6_1",
  // marks the second button.
  const std::array<std::string, 3> clip_names{"Action6", "Action6_1", "Action6_2"};
  for (std::size_t chosen = 0; chosen < clip_names.size(); ++chosen) {
    Clip clip(clip_names[chosen]);
    // Each clip sets the marks of all the levels, not just its own, because those lit by an
    // earlier clip would otherwise stay lit.
    for (std::size_t level = 0; level < level_marks.size(); ++level) {
      for (Node* mark : level_marks[level])
        clip.Hold(*mark, &Pose::opacity, level == chosen ? 1 : 0);
    }
    PopIn(clip, *level_marks[chosen].back());
    // The language frames are brought up to date whichever of the three clips plays.
    screen.clips.Add(std::move(clip.At(0, mark_language)));
  }
}

}  // namespace

void BuildSettingsScreens(const SceneContext& context) {
  BuildLanguageChoice(context);
  BuildSettings(context);
}

}  // namespace velmora
