// The 22 hubs: what their buttons say and who stands there.

#include <map>

#include "app/condition.h"
#include "app/game.h"

namespace velmora {
namespace {

// The wordings stand in one fixed order: Russian, English, Portuguese, Spanish, French. A new text
// must keep it.
constexpr Text kMission{"Миссия", "Mission", "Missão", "Misión", "Mission"};
constexpr Text kLeave{"Уйти", "Leave", "Fugir", "Irse", "Quitter"};
// Differs from kLeave in the English wording alone; the memorial stone and the statue hall use it.
constexpr Text kToLeave{"Уйти", "To leave", "Fugir", "Irse", "Quitter"};
constexpr Text kMap{"Карта", "Map", "Mapa", "Mapa", "Carte"};
constexpr Text kTraining{"Тренировка", "Training session", "Treino", "Entrenamiento",
                         "Entraînement"};
constexpr Text kWantedBook{"Книга Бинго", "The Book of Bingo", "Livro Do Bingo", "Libro De Bingo",
                           "Bingo Book"};
constexpr Text kChangeCharacter{"Выбор персонажа", "Change character", "Mudar personagem",
                                "Elección del personaje", "Choisir un personnage"};
constexpr Text kGetCoins{"Получить монеты", "Get coins", "Obter moedas", "Obtener monedas",
                         "Obtenir des pièces"};
constexpr Text kGoOut{"Выйти", "Go out", "Saída", "Salir", "Sortir"};
constexpr Text kIntoThePast{"В прошлое", "Into the past", "Para o passado", "Antaño",
                            "Dans le passé"};

// An empty list name means that nobody stands beside the player. Otherwise picture is an entry of
// that character's list in the cast; the tables below use odd entries here, the listening ones,
// while the player gets the speaking entry 2 or 4.
struct Companion {
  std::string_view list{};
  std::size_t picture = 0;
};

/// What a visit shows: the player's own picture and perhaps a companion, or else a scene that is
/// due.
struct Visit {
  // Tested against the save by FirstMatch; the other fields count only once it holds.
  Condition when;
  std::size_t own_picture = 0;
  Companion companion{};
  // A member function of Game. When set, ShowHub calls it and ignores both pictures.
  Routine due_scene = nullptr;
};

// The pictures keep their defaults, which are never read because the scene takes over.
Visit Starts(Condition when, Routine scene) {
  return {.when = std::move(when), .due_scene = scene};
}

/// Ends a list of visits with everyone who knows the village standing alone, in the look of their
/// time.
std::vector<Visit> OrAlone(std::vector<Visit> visits) {
  // The general rows go to the end because the first match wins, so a special case passed in takes
  // precedence. In the office, dorvan in the present matches the row with prelan; in the past he
  // falls through to the row below and stands alone with entry 4, the speaking picture of his
  // second look.
  visits.push_back({{{"tavor", "belvin", "mirela", "feldor"}}, 2});
  visits.push_back({{{"dorvan"}, "present"}, 2});
  visits.push_back({{{"dorvan"}, "past"}, 4});
  visits.push_back({{{"garrow", "voskar"}}, 4});
  return visits;
}

// The shared last row of the hideout side's places. It must be defined above kHubs, which copies
// it while being initialised, and initialisation within a file runs from top to bottom.
const Visit kMemberAlone{{{"garrow", "thulbor", "voskar"}}, 2};

// The captions go to the hub's labels by position, so there must not be more of them than
// kPlaceLists grants the place.
struct Hub {
  std::vector<Text> captions;
  std::vector<Visit> visits;  ///< The first that matches.
};

// Within a place the narrow rows must come before the wide ones, or they would never be reached.
// At the training ground, tavor with quest_tavor at 4 meets dorvan; at 12 that row fails and the
// rows from OrAlone show him alone. A row may name a companion only where kPlaceLists gives the
// hub two figures, so the two homes have none. One routine can serve several steps: Velmora0_quest
// is due for feldor at 0 and 2 and for voskar at 5.
const std::map<Place, Hub> kHubs{
    {kHome,
     {{kChangeCharacter, kGetCoins, kGoOut},
      OrAlone({
          Starts({{"feldor"}, kAnyPeriod, Is(&Save::quest_feldor, 0)}, &Game::Velmora0_quest),
          Starts({{"feldor"}, kAnyPeriod, Is(&Save::quest_feldor, 2)}, &Game::Velmora0_quest),
          Starts({{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 5)}, &Game::Velmora0_quest),
      })}},
    {kOffice,
     {{kMission, kWantedBook, kLeave},
      OrAlone({
          {{{"tavor", "belvin", "mirela"}}, 2, {"prelan", 1}},
          {{{"dorvan"}, "present"}, 2, {"prelan", 1}},
          {{{"feldor"}}, 2, {"prelan", 3}},
      })}},
    {kTrainingGround,
     {{kMission, kTraining, kLeave},
      OrAlone({
          {{{"tavor"}, kAnyPeriod, AtMost(&Save::quest_tavor, 9)}, 2, {"dorvan", 1}},
          {{{"belvin"}, kAnyPeriod, AtMost(&Save::quest_belvin, 9)}, 2, {"dorvan", 1}},
          {{{"mirela"}, kAnyPeriod, AtMost(&Save::quest_mirela, 9)}, 2, {"dorvan", 1}},
          {{{"dorvan"}, "past", Is(&Save::quest_dorvan, 1)}, 4, {"feldor", 1}},
          {{{"feldor"}, kAnyPeriod, Is(&Save::quest_feldor, 3)}, 2, {"dorvan", 3}},
          {{{"garrow"}, kAnyPeriod, Is(&Save::quest_garrow, 3)}, 4, {"dorvan", 3}},
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 6)}, 4, {"dorvan", 5}},
      })}},
    {kNoodleShop,
     {{kMission, kLeave},
      {
          {{{"tavor", "belvin", "mirela", "dorvan"}}, 2, {"pombril", 1}},
      }}},
    {kSquare,
     {{kMission, kLeave},
      {
          {{{"tavor"}, kAnyPeriod, Is(&Save::quest_tavor, 3)}, 2, {"jessivar", 1}},
          {{{"mirela"}, kAnyPeriod, AtMost(&Save::quest_mirela, 3)}, 2, {"kasmire", 1}},
          {{{"dorvan"}, kAnyPeriod, AtMost(&Save::bingo_brumm, 3)}, 2, {"brumm", 1}},
          {{{"tavor", "belvin", "mirela", "dorvan"}}, 2},
      }}},
    {kMemorialStone,
     {{kIntoThePast, kToLeave},
      {
          Starts({{"dorvan"}, kAnyPeriod, Is(&Save::quest_dorvan, 0)}, &Game::Velmora5_quest),
          {{{"dorvan"}}, 2},
      }}},
    {kDangoStall,
     {{kMission, kLeave},
      {
          {{{"dorvan", "garrow", "voskar"}}, 4, {"seller", 1}},
          {{{"feldor"}}, 2, {"seller", 1}},
      }}},
    {kVillageGate, {{kMission, kMap}, OrAlone({})}},

    {kClanHideout,
     {{kMission, kLeave},
      OrAlone({
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 10)}, 4, {"ealdric", 1}},
      })}},
    {kMeadow,
     {{kMission, kLeave},
      {
          {{{"tavor"}, kAnyPeriod, AtMost(&Save::bingo_pelham, 2)}, 2, {"pelham", 1}},
          {{{"mirela"}, kAnyPeriod, Is(&Save::quest_mirela, 1)}, 2, {"yelsa", 1}},
          {{{"tavor", "belvin", "mirela", "dorvan"}}, 2},
      }}},
    {kForest,
     {{kMission, kLeave},
      OrAlone({
          {{{"belvin"}, kAnyPeriod, AtMost(&Save::bingo_trevik, 2)}, 2, {"trevik", 1}},
          {{{"feldor"}, kAnyPeriod, AtMost(&Save::bingo_brondel, 3)}, 2, {"brondel", 1}},
      })}},
    {kRoad,
     {{kMission, kLeave},
      {
          {{{"tavor", "belvin", "mirela", "dorvan"}}, 2, {"brugan", 1}},
      }}},
    {kDeadForest,
     {{kMission, kLeave},
      {
          {{{"dorvan", "garrow"}}, 4},
          {{{"feldor"}}, 2},
      }}},

    {kHideoutHome,
     {{kChangeCharacter, kGetCoins, kGoOut},
      {
          Starts({{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 0)}, &Game::Morvane0_quest),
          kMemberAlone,
      }}},
    {kTrainingHall,
     {{kMission, kTraining, kLeave},
      {
          {{{"thulbor"}, kAnyPeriod, Is(&Save::quest_thulbor, 0)}, 2, {"voskar", 1}},
          kMemberAlone,
      }}},
    {kStatueHall,
     {{kMission, kIntoThePast, kToLeave},
      {
          Starts({{"garrow"}, kAnyPeriod, Is(&Save::quest_garrow, 0)}, &Game::Morvane2_quest),
          {{{"thulbor"}, kAnyPeriod, AtLeast(&Save::quest_thulbor, 5)}, 2, {"quillan", 1}},
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 4)}, 2, {"kelth", 1}},
          kMemberAlone,
      }}},
    {kMistVillage,
     {{kMission, kLeave},
      {
          {{{"garrow"}, kAnyPeriod, Is(&Save::quest_garrow, 4)}, 2, {"selvek", 1}},
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 3)}, 2, {"barrik", 1}},
          kMemberAlone,
      }}},
    {kSnowPlain,
     {{kMission, kLeave},
      {
          {{{"thulbor"}, kAnyPeriod, AtMost(&Save::bingo_grendo, 3)}, 2, {"grendo", 1}},
          kMemberAlone,
      }}},
    {kGorge,
     {{kMission, kLeave},
      {
          {{{"thulbor"}, kAnyPeriod, Is(&Save::quest_thulbor, 3)}, 2, {"ombric", 1}},
          kMemberAlone,
      }}},
    {kTower,
     {{kMission, kWantedBook, kLeave},
      {
          {{{"garrow", "thulbor"}}, 2, {"kelth", 1}},
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 1)}, 2, {"kelth", 1}},
          {{{"voskar"}, kAnyPeriod, AtLeast(&Save::quest_voskar, 8)}, 2, {"kelth", 1}},
          kMemberAlone,
      }}},
    {kHideoutEntrance,
     {{kMission, kMap},
      {
          {{{"voskar"}, kAnyPeriod, Is(&Save::quest_voskar, 7)}, 2, {"vashtel", 1}},
          kMemberAlone,
      }}},
    {kDunhollowGate, {{kMission, kMap}, {kMemberAlone}}},
};

/// The statue leads into the past, but not for thulbor, who has no story there.
void LayOutStatueButtons(const Objects& buttons, std::string_view player) {
  // For an unknown key or a character of another side the buttons stay as they are.
  const Playable* character = FindPlayable(player);
  if (character == nullptr || character->side != Side::kOrganisation) return;

  const bool has_past = player != "thulbor";
  // The gap between neighbours is 120 either way: three buttons stand at 120, 0 and -120, two at
  // 60 and -60.
  const float spread = has_past ? 120 : 60;
  // Set on both paths, so the button comes back when another member follows thulbor.
  buttons[1]->shown = has_past;
  buttons[0]->SetLocalPosition({0, spread});
  buttons[1]->SetLocalPosition({0, 0});
  buttons[2]->SetLocalPosition({0, -spread});
}

}  // namespace

// Takes only places that have a hub; for an event place the lookup in kHubs throws before anything
// on the screen changes. The player's key must already be in the save, since it picks both the
// visit and the portrait.
void Game::ShowHub(Place place) {
  const Hub& hub = kHubs.at(place);
  const ScreenRefs& screen = scene_.hubs.at(place);
  MoveCameraTo(screen);
  // Needed before the visit is drawn: a visit without a companion does not touch the second
  // figure, which would otherwise keep the one from an earlier visit.
  BlankFigures(screen);
  // Until a language is chosen the labels keep the text they have.
  if (const auto chosen = language()) screen.WriteCaptions(hub.captions, *chosen);
  if (place == kStatueHall) LayOutStatueButtons(scene_.object_morvane2, state_.player);

  // Null when no row fits, as for feldor at the noodle shop. The figures then stay blank and the
  // hub still opens.
  const Visit* visit = FirstMatch(hub.visits, state_);
  if (visit != nullptr && visit->due_scene != nullptr) {
    (this->*visit->due_scene)();
  } else if (visit != nullptr) {
    // The index into character is not checked here; it relies on the figure counts in kPlaceLists.
    // Portrait does check, and throws for an unknown list or entry.
    screen.character[0]->picture = scene_.Portrait(state_.player, visit->own_picture);
    if (const auto& [list, picture] = visit->companion; !list.empty()) {
      screen.character[1]->picture = scene_.Portrait(list, picture);
    }
  }
  // Reached on all three paths, so the hub's opening also plays after the routine of a due scene
  // has returned.
  screen.PlayOpening();
}

}  // namespace velmora
