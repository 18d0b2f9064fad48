#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>

#include "ads/ad_slots.h"
#include "app/game_state.h"
#include "app/roster.h"
#include "app/routine.h"
#include "app/save_file.h"
#include "app/save_notices.h"
#include "app/scene_refs.h"
#include "app/text.h"
#include "platform/services.h"

namespace velmora {

struct Ending;
struct Episode;
struct FightRow;

/// The one controller. Buttons and clip events call its routines; a routine writes to the scene,
/// perhaps hands over to another routine, and returns. Each group below is defined in the folder
/// that its comment names.
class Game {
 public:
  explicit Game(const Services& services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Life cycle (app/).
  void Bind(Stage& stage) { scene_ = SceneRefs(stage); }
  void Launch();
  void Tick(float seconds);
  void SaveOnPause(bool paused);
  /// False if the save failed. The first close that fails since the last good save tells the
  /// player so, and asks for the window to stay open until they close it again.
  bool SaveOnQuit();
  bool keeps_window_open() const { return keeps_window_open_; }
  bool shows_notice() const { return scene_.notice.shown(); }
  /// The button of the notice about the save.
  void CloseNotice();
  /// Tells the player that nothing keeps a second copy of the game off the save.
  void TellUnguarded(const std::filesystem::path& folder);

  // The first run's language choice (app/).
  void Lang();
  void Lang_Rus() { StartStoryIn("rus"); }
  void Lang_Eng() { StartStoryIn("eng"); }
  void Lang_Portu() { StartStoryIn("portu"); }
  void Lang_Spa() { StartStoryIn("spa"); }
  void Lang_Fra() { StartStoryIn("fra"); }

  // Navigation: which map or hub suits the period, the character and the story (app/).
  void Home_handler();
  void Map_handler();
  void Gate_handler();
  void Dunho_handler();
  void Bingo_handler();
  void MapGate_handler();
  void Past();
  void Present();
  /// The routine that a way out would hand over to now, without taking it; any other routine
  /// itself, and null for a way out that leads nowhere.
  Routine Destination(Routine routine) const;

  // Hubs (app/screens/).
  void Velmora0() { ShowHub(kHome); }
  void Velmora1() { ShowHub(kOffice); }
  void Velmora2() { ShowHub(kTrainingGround); }
  void Velmora3() { ShowHub(kNoodleShop); }
  void Velmora4() { ShowHub(kSquare); }
  void Velmora5() { ShowHub(kMemorialStone); }
  void Velmora6() { ShowHub(kDangoStall); }
  void Velmora7() { ShowHub(kVillageGate); }
  void Gate0() { ShowHub(kClanHideout); }
  void Gate1() { ShowHub(kMeadow); }
  void Gate2() { ShowHub(kForest); }
  void Gate3() { ShowHub(kRoad); }
  void Gate4() { ShowHub(kDeadForest); }
  void Morvane0() { ShowHub(kHideoutHome); }
  void Morvane1() { ShowHub(kTrainingHall); }
  void Morvane2() { ShowHub(kStatueHall); }
  void Morvane3() { ShowHub(kMistVillage); }
  void Morvane4() { ShowHub(kSnowPlain); }
  void Morvane5() { ShowHub(kGorge); }
  void Morvane6() { ShowHub(kTower); }
  void Morvane7() { ShowHub(kHideoutEntrance); }
  void Morvane8() { ShowHub(kDunhollowGate); }

  // Maps (app/screens/).
  void Map0() { ShowMap(0); }  ///< The village.
  void Map1() { ShowMap(1); }  ///< The village in the past.
  void Map2() { ShowMap(2); }  ///< The outskirts.
  void Map3() { ShowMap(3); }  ///< The outskirts in the past.
  void Map4() { ShowMap(4); }  ///< The organisation's hideout.
  void Map5() { ShowMap(5); }  ///< Its wider world.
  void Map6() { ShowMap(6); }  ///< Dunhollow, its leader's village.

  // Character selection, shop, get coins and piggy bank (app/screens/).
  void Action0();
  void Action0_left();
  void Action0_right();
  void Action0_character();
  void Shop0();
  void Shop0_buy();
  void Shop1();
  void Shop2();
  void Shop2_click();

  // Settings (app/screens/).
  void Action6();
  void Setting_Rus() { ChangeSetting(&Save::lang, "rus"); }
  void Setting_Eng() { ChangeSetting(&Save::lang, "eng"); }
  void Setting_Portu() { ChangeSetting(&Save::lang, "portu"); }
  void Setting_Spa() { ChangeSetting(&Save::lang, "spa"); }
  void Setting_Fra() { ChangeSetting(&Save::lang, "fra"); }
  void Level_easy() { ChangeSetting(&Save::level, "easy"); }
  void Level_normal() { ChangeSetting(&Save::level, "normal"); }
  void Level_hard() { ChangeSetting(&Save::level, "hard"); }
  void OpenSite();
  void OpenPage();

  // The hand-sign fight (fight/).
  void Print();
  void Hand(int sign);
  void Result();
  void CloseVideo();
  void FightAwakenedSelvek();

  // Wanted book, flower search, techniques and box hunt (fight/).
  void Action1();
  void Action1_left();
  void Action1_right();
  void Action1_reward();
  void Action2();
  void Action2_flower();
  void Action2_lose();
  void Action3();
  void Find_box();

  // Quest screens and story events: one step of a dialogue per call (story/).
  void Velmora0_quest();
  void Velmora1_quest();
  void Velmora2_quest();
  void Velmora3_quest();
  void Velmora4_quest();
  void Velmora5_quest();
  void Velmora6_quest();
  void Velmora7_quest();
  void Gate0_quest();
  void Gate1_quest();
  void Gate2_quest();
  void Gate3_quest();
  void Gate4_quest();
  void Morvane0_quest();
  void Morvane1_quest();
  void Morvane2_quest();
  void Morvane3_quest();
  void Morvane4_quest();
  void Morvane5_quest();
  void Morvane6_quest();
  void Morvane7_quest();
  void Morvane8_quest();
  void Event0();
  void Event1();
  void Event2();

  // Advertisements and their rewards (ads/).
  void ShowAdMoney() { ShowAd(AdKind::kMoney, &Game::RewardAdMoney); }
  void ShowAdJutsu() { ShowAd(AdKind::kJutsu, &Game::RewardAdJutsu); }
  void ShowAdBank() { ShowAd(AdKind::kBank, &Game::RewardAdBank); }
  void RewardAdMoney() { RewardAd(AdKind::kMoney); }
  void RewardAdJutsu() { RewardAd(AdKind::kJutsu); }
  void RewardAdBank() { RewardAd(AdKind::kBank); }
  void RewardAdRus();
  void Action5();
  void Action7();

  const GameState& state() const { return state_; }
  const Save& sv() const { return sv_; }

 private:
  friend class GameTestAccess;

  /// The one way to change progress: in the working state and the saved record alike.
  template <typename T>
  void Store(T Save::*field, const std::type_identity_t<T>& value) {
    state_.*field = value;
    sv_.*field = value;
  }
  /// Stops at the limits of 32 bits.
  void StoreSum(Counter counter, int addend);

  /// Nothing until the player has chosen one.
  std::optional<Language> language() const { return FindLanguage(state_.lang); }
  void MoveCameraTo(const ScreenRefs& screen) { scene_.mainCamera->position = screen.position; }
  void BlankFigures(const ScreenRefs& screen);

  void StartStoryIn(const std::string& lang);
  void TellAboutSave(const Notice& notice, const std::filesystem::path& file);
  /// After a good save, the next failure is told again.
  void ArmSaveNotices();
  void WriteRunningCaptions(Language language);
  void ShowHub(Place place);
  void ShowMap(std::size_t number);
  const Playable& browsed() const { return kRoster.at(static_cast<std::size_t>(state_.opt)); }
  void PlayAs(const Playable& character);
  void ShowBankState(Language language);
  void ChangeSetting(std::string Save::*setting, const std::string& value);

  void Print_combo(std::size_t slot);
  void Fight();
  void Check();
  void PlayVideo(std::string_view video);
  void HandBack(const FightRow& row, bool won);
  void AskForFlower(std::size_t flower);

  /// Shows step `next` of the episode, or runs its ending; with no episode the screen stays empty.
  void Perform(Place place, const std::optional<Episode>& episode);
  void Conclude(const Ending& ending);

  void ShowAd(AdKind kind, Routine reward);
  void RewardAd(AdKind kind);
  void Grant(AdKind kind);

  Services services_;
  SceneRefs scene_;
  GameState state_;
  Save sv_;
  SaveFile save_file_;
  bool told_save_failed_ = false;
  bool told_close_failed_ = false;
  bool keeps_window_open_ = false;
  const Notice* shown_notice_ = nullptr;
  std::filesystem::path shown_file_;
  std::deque<std::pair<const Notice*, std::filesystem::path>> waiting_notices_;
  AdSlots ad_slots_;
  std::optional<AdKind> advert_type_;  ///< The kind last asked for.
};

/// Steps round a ring of `length` positions.
constexpr int Wrapped(int position, std::size_t length) {
  const int ring = static_cast<int>(length);
  return (position + ring) % ring;
}

}  // namespace velmora
