#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "app/grid.h"
#include "app/save_notices.h"
#include "app/text.h"
#include "platform/stage.h"

namespace velmora {

using Labels = std::vector<Label*>;
using Images = std::vector<Image*>;
using Objects = std::vector<Node*>;
using Buttons = std::vector<Button*>;
using Pictures = std::vector<Picture>;

/// What the rules touch on one screen. For `Map0` the lists are `character_map0` and `text_map0`.
struct ScreenRefs {
  Vec2 position;
  ClipPlayer* fade = nullptr;
  std::string opening_clip;
  Images character;
  Labels text;

  /// Into the first labels, in order.
  void WriteCaptions(const std::vector<Text>& captions, Language language) const {
    for (std::size_t i = 0; i < captions.size(); ++i) text.at(i)->text = captions[i].In(language);
  }
  void PlayOpening() const { fade->Play(opening_clip); }
};

struct DialogueRefs : ScreenRefs {
  Label* nameCharacter = nullptr;
  Label* textDialog = nullptr;
  Node* way_out = nullptr;  ///< On offer only while the screen has nothing to tell.
  Node* box = nullptr;      ///< Its entry of `object_box`, on the three screens that have one.
};

/// Every reference into the scene that a routine uses.
struct SceneRefs {
  SceneRefs() = default;
  /// Binds by name, and throws SceneError naming the first thing that the scene lacks. From then on
  /// no routine needs to test a reference or the length of a list.
  explicit SceneRefs(Stage& stage);

  /// Entry 0 of a list is the character not owned; then each look has a listening and a speaking
  /// one.
  const Picture& Portrait(std::string_view list, std::size_t entry) const {
    return cast.at(list).at(entry);
  }

  Camera* mainCamera = nullptr;
  VideoPlayer* videos = nullptr;
  /// The notice about the save.
  NoticeRefs notice;

  std::map<Place, ScreenRefs> hubs;
  std::map<Place, DialogueRefs> dialogues;
  std::array<ScreenRefs, 7> maps;
  ScreenRefs fight;
  ScreenRefs action0;  ///< Character selection.
  ScreenRefs action1;  ///< Wanted book.
  ScreenRefs action2;  ///< Flower search.
  ScreenRefs action3;  ///< Techniques.
  ScreenRefs action5;  ///< No-internet notice.
  ScreenRefs action6;  ///< Settings.
  ScreenRefs action7;  ///< Promotion.
  ScreenRefs shop0;    ///< Character shop.
  ScreenRefs shop1;    ///< Get coins.
  ScreenRefs shop2;    ///< Piggy bank.

  Labels text_money, text_action3_1;
  Images image_action1, image_action2, image_scroll, image_combo;
  std::array<Objects, 7> object_map;
  Objects object_morvane2, object_action1, object_action3, object_action3_1;
  Buttons button_action2, button_action3, button_shop1, button_shop2;

  std::map<std::string_view, Pictures> cast;
  Pictures sprite_shop2, sprite_stars3, sprite_stars4, sprite_scroll, sprite_combo, sprite_flower,
      sprite_empty;
};

/// The entries 0 to `length` - 1 of one of the stage's picture lists.
Pictures BindPictures(const Stage& stage, std::string_view list, std::size_t length);

}  // namespace velmora
