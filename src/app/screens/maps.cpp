// The seven maps: what their destinations are called, and which of them are open to whom.

#include "app/condition.h"
#include "app/game.h"

namespace velmora {
namespace {

// Proper names need just two spellings, Cyrillic and Latin, instead of five wordings.
constexpr Text kPrelan = ByAlphabet("Прелан", "Prelan");
constexpr Text kVelmora = ByAlphabet("Вельмора", "Velmora");
constexpr Text kTrainingField{"Тренировочное поле", "Training field", "Campo de treinamento",
                              "Campo de entrenamiento", "Terrain d'entraînement"};
constexpr Text kOwnHome{"Дом", "Home", "Casa", "Casa", "Maison"};
constexpr Text kVelmoraGate{"Ворота Вельмори", "Velmora gate", "Portão Velmora",
                            "Puerta De Velmora", "Porte De Velmora"};
constexpr Text kCorrathHideout{"Убежище Коррат", "Corrath Hideout", "Refúgio Corrath",
                               "Refugio Corrath", "Refuge Corrath"};
constexpr Text kShelterEntrance{"Вход в убежище", "Entrance to the shelter", "Entrada do abrigo",
                                "Entrada al refugio", "Entrée au refuge"};

// Names for the shown flag of a map object, so that the rows below can be read as a list of
// places.
constexpr bool kOpen = true;
constexpr bool kShut = false;

// Not the Visit of the hubs: there is neither companion nor scene here. Entry i of destinations
// sets whether object i of the same map is shown. The flags live in the scene and last beyond the
// visit, so a row that has to hide something must say so with kShut.
struct Visit {
  Condition when;
  std::size_t own_picture;
  std::vector<bool> destinations{};  ///< One for each of the map's objects; none leaves them be.
};

// The captions go to the map's labels by position, so their number must stay within kMapCaptions
// for the same map.
struct Map {
  std::vector<Text> captions;
  std::vector<Visit> visits;  ///< The first that matches.
};

// Holds at exactly one step, not from that step on, so each stage of the opening needs a row of
// its own.
Condition TavorAt(int step) { return {{"tavor"}, kAnyPeriod, Is(&Save::quest_tavor, step)}; }

// Gives no destinations because the three maps that use it have no bound objects; a flag here
// would make ShowMap throw. Like the hubs' shared row it must stand above the table that copies
// it.
const Visit kMemberVisit{{{"garrow", "thulbor", "voskar"}}, 2};

// The index is the map number that ShowMap receives, the same as in kMapCaptions, kMapObjects and
// the scene's maps. As the first match wins, rows for one step or a range of steps stand above the
// row for the whole group. On the third map belvin with quest_belvin at 12 meets his own row and
// the road is open; at 5 that row fails and the last one shuts it. On the first map tavor at step
// 3 sees objects 0, 1 and 3, and the other four are hidden.
const std::array<Map, 7> kMaps{{
    {{
         {"Пеллами рамен", "Pellamy ramen", "Pellamy ramen", "Pellamy Ramen", "Pellamy ramen"},
         kPrelan,
         kTrainingField,
         {"Площадь", "Square", "Praça", "Plaza", "Superficie"},
         kOwnHome,
         {"Мемориальный камень", "Memorial stone", "Pedra memorial", "Piedra conmemorativa",
          "Pierre commémorative"},
         kVelmoraGate,
     },
     {
         // The opening leads tavor through the village one place at a time.
         {TavorAt(1), 2, {kOpen, kShut, kShut, kShut, kShut, kShut, kShut}},
         {TavorAt(2), 2, {kOpen, kOpen, kShut, kShut, kShut, kShut, kShut}},
         {TavorAt(3), 2, {kOpen, kOpen, kShut, kOpen, kShut, kShut, kShut}},
         {TavorAt(5), 2, {kOpen, kOpen, kOpen, kOpen, kShut, kShut, kShut}},
         {{{"tavor", "belvin", "mirela"}}, 2, {kOpen, kOpen, kOpen, kOpen, kOpen, kShut, kOpen}},
         {{{"dorvan"}}, 2, {kOpen, kOpen, kOpen, kOpen, kOpen, kOpen, kOpen}},
     }},
    {{
         kPrelan,
         kTrainingField,
         {"Магазин данго", "Dango store", "Loja dango", "Tienda dango", "Magasin Dango"},
         kOwnHome,
         kVelmoraGate,
         {"В настоящее", "At present", "Agora", "En la actualidad", "Dans le présent"},
     },
     {
         // The way to the present.
         {{{"dorvan", "garrow", "voskar"}}, 4, {kOpen}},
         {{{"feldor"}}, 2, {kShut}},
     }},
    {{
         {"Луг", "Meadow", "Prado", "Prado", "Prairie"},
         kVelmora,
         {"Дорога из Вельмори", "The road from Velmora", "A estrada de Velmora",
          "Camino de Velmora", "Route Velmora"},
         kCorrathHideout,
         {"Лес Вельмори", "Velmora Forest", "Floresta Velmora", "Bosque De Velmora",
          "Forêt De Velmora"},
     },
     {
         // The road.
         {{{"tavor"}, kAnyPeriod, AtLeast(&Save::quest_tavor, 11)}, 2, {kOpen}},
         {{{"belvin"}, kAnyPeriod, AtLeast(&Save::quest_belvin, 11)}, 2, {kOpen}},
         {{{"mirela"}, kAnyPeriod, AtLeast(&Save::quest_mirela, 11)}, 2, {kOpen}},
         {{{"dorvan"}, kAnyPeriod, AtLeast(&Save::quest_dorvan, 11)}, 2, {kOpen}},
         {{{"tavor", "belvin", "mirela", "dorvan"}}, 2, {kShut}},
     }},
    {{
         {"Мёртвый лес", "Dead forest", "Floresta morta", "Bosque muerto", "Forêt morte"},
         kVelmora,
         kCorrathHideout,
         {"Лес Вельмори", "Velmora forest", "Floresta Velmora", "Bosque De Velmora",
          "Forêt De Velmora"},
     },
     {
         // The dead forest.
         {{{"dorvan", "garrow", "voskar"}}, 4, {kShut}},
         {{{"feldor"}, kAnyPeriod, AtMost(&Save::quest_feldor, 10)}, 2, {kShut}},
         {{{"feldor"}, kAnyPeriod, Is(&Save::quest_feldor, 11)}, 2, {kOpen}},
         {{{"feldor"}}, 2},
     }},
    {{
         {"Тренировочный зал", "Training hall", "Sala de treinamento", "Sala de entrenamiento",
          "Salle d'entraînement"},
         {"Статуя Лундерт", "The Statue of Lunderth", "A Estátua De Lunderth",
          "Estatua De Lunderth", "Statue De Lunderth"},
         kOwnHome,
         kShelterEntrance,
     },
     {kMemberVisit}},
    {{
         {"Убежище Морвейн", "Morvane's Hideout", "Refúgio Da Morvane", "Refugio Morvane",
          "Refuge Morvane"},
         ByAlphabet("Фенмарш", "Fenmarsh"),
         {"Ущелье облаков", "The Gorge of clouds", "O Desfiladeiro das nuvens",
          "Garganta de las nubes", "La gorge des nuages"},
         ByAlphabet("Данхоллоу", "Dunhollow"),
     },
     {kMemberVisit}},
    {{
         {"Башня Кельте", "Kelthe's Tower", "Torre Kelthe", "Torre Kelthe", "Tour De Kelthe"},
         {"Снежная равнина", "Snow Plain", "A planície da neve", "Planicie de nieve",
          "Plaine enneigée"},
         kShelterEntrance,
     },
     {kMemberVisit}},
}};

}  // namespace

// A number above 6 throws at the first lookup, before the camera moves. The player's key must be
// stored before the call, as it selects both the row and the portrait.
void Game::ShowMap(std::size_t number) {
  const Map& map = kMaps.at(number);
  const ScreenRefs& screen = scene_.maps.at(number);
  MoveCameraTo(screen);
  if (const auto chosen = language()) screen.WriteCaptions(map.captions, *chosen);
  // When no row fits, the figure and the objects keep their last state and the map still opens.
  if (const Visit* visit = FirstMatch(map.visits, state_)) {
    // A map has a single figure, bound with length 1, so index 0 is the only one there is.
    screen.character[0]->picture = scene_.Portrait(state_.player, visit->own_picture);
    // Runs over the row's flags, not over the objects: an empty list changes nothing, and a list
    // longer than the map's objects throws at the checked lookup.
    for (std::size_t i = 0; i < visit->destinations.size(); ++i) {
      scene_.object_map.at(number).at(i)->shown = visit->destinations[i];
    }
  }
  // Comes last, so the captions, figure and objects are already in place when the clip starts.
  screen.PlayOpening();
}

}  // namespace velmora
