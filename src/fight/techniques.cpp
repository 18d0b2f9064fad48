// The techniques screen: a character's power, and what it unlocks.

#include <fmt/core.h>

#include <algorithm>

#include "app/captions.h"
#include "app/game.h"

namespace velmora {
namespace {

// Also the offset between the two halves of `text_action3_1`: names come first, then levels.
constexpr std::size_t kSlots = 4;

// The two arrays run in parallel: the technique `names[i]` opens at the power `unlock_levels[i]`.
struct Repertoire {
  std::string_view player;
  std::array<int, kSlots> unlock_levels;
  std::array<Text, kSlots> names;
};

/// These characters train only up to 7, so their last slot stays locked.
constexpr std::array kYoungLevels{3, 5, 7, 10};
// With these levels a power of 9 opens the first two techniques, and 10 opens the third.
constexpr std::array kMasterLevels{5, 7, 10, 13};

// Stands in the fourth slot of each character on `kYoungLevels`, so that the slot has a caption
// although it has no technique.
constexpr Text kUnavailable{"Недоступно", "Unavailable", "Não disponível", "No disponible",
                            "Indisponible"};
constexpr Text kFireBall{"Огненный шар", "Fire ball", "Bola de fogo", "Bola de fuego",
                         "Boule de feu"};

// `Action3` uses the result of its search without comparing it to the end, so every key that
// `FindPlayable` can return needs a row here.
constexpr auto kRepertoires = std::to_array<Repertoire>({
    {"tavor",
     kYoungLevels,
     {{
         {"Теневой клон", "Shadow clone", "Clone sombra", "Clon de sombra", "Clone d'ombre"},
         {"Ветер демона", "Demon's wind", "Vento demônio", "Viento demonio", "Vent de démon"},
         ByAlphabet("Комбо Тавор", "Combo Tavor"),
         kUnavailable,
     }}},
    {"belvin",
     kYoungLevels,
     {{
         {"Построение огня", "Fire stance", "Postura de fogo", "Postura de fuego",
          "Position de feu"},
         kFireBall,
         {"Падение сокола", "Falcon fall", "Queda do falcão", "Caida del halcon",
          "Chute du faucon"},
         kUnavailable,
     }}},
    {"mirela",
     kYoungLevels,
     {{
         {"Пинок жука", "Beetle kick", "Chute de besouro", "Patada de escarabajo",
          "Coup de coléoptère"},
         {"Топтание", "Trampling", "Pisoteando", "Pisoteando", "Piétinement"},
         {"Великая Мирела", "Great Mirela", "Grande Mirela", "Gran Mirela", "Grande Mirela"},
         kUnavailable,
     }}},
    {"garrow",
     kYoungLevels,
     {{
         {"Небесная цепь", "Heavenly chain", "Cadeia celeste", "Cadena celestial",
          "Chaîne céleste"},
         {"Бог телепортации", "God of teleportation", "Deus do teletransporte",
          "Dios del teletransporte", "Dieu de téléportation"},
         {"Призыв великого зверя", "Summon the Great Beast", "Invoque a Grande Fera",
          "Invocar a la Gran Bestia", "Invoquer la Grande Bête"},
         kUnavailable,
     }}},
    {"dorvan",
     kMasterLevels,
     {{
         kFireBall,
         {"Клыкастые охотники", "Fanged hunters", "Caçadores de presas", "Cazadores con colmillos",
          "Chasseurs à crocs"},
         {"Молниеносный клинок", "Lightning blade", "Lâmina relâmpago", "Espada luminosa",
          "Lame éclair"},
         {"Гром и молния", "Thunder and lightning", "Trovão e relâmpago", "Trueno y relámpago",
          "Tonnerre et éclair"},
     }}},
    {"feldor",
     kMasterLevels,
     {{
         {"Божественная скорость", "Divine Speed", "Velocidade Divina", "Velocidad Divina",
          "Vitesse Divine"},
         ByAlphabet("Эмбрит", "Embrith"),
         {"Зефральная вспышка", "Zephral flash", "Flash zephral", "Destello zephral",
          "Flash zéphral"},
         {"Летающий Фульгар", "Flying Fulgar", "Voando Fulgar", "Fulgar volador", "Fulgar volant"},
     }}},
    {"voskar",
     kMasterLevels,
     {{
         kFireBall,
         {"Клонирование", "Cloning", "Clonagem", "Clonación", "Clonage"},
         {"Меч Хаттрем", "Sword Haltrem", "Espada Haltrem", "Espada Haltrem", "L'épée Haltrem"},
         ByAlphabet("Ноктира", "Nocthyra"),
     }}},
    {"thulbor",
     kMasterLevels,
     {{
         {"Акулий снаряд", "Shark projectile", "Bala de tubarão", "Proyectil de tiburon",
          "Projectile de requin"},
         {"Сила Ворскеле", "Power of Vorskele", "Poder de Vorskele", "Poder de Vorskele",
          "Pouvoir de Vorskele"},
         {"Ударная волна", "Shock wave", "Onda de choque", "Onda de choque", "Onde de choc"},
         {"Большая акула", "Big shark", "Grande tubarão", "Gran tiburon", "Gros requin"},
     }}},
});

// Slot 0 fills texts 0 and 4, slot 3 fills texts 3 and 7, so the scene must supply at least eight.
void ShowRepertoire(const SceneRefs& scene, const Repertoire& repertoire, Language language) {
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    scene.text_action3_1[slot]->text = repertoire.names[slot].In(language);
    scene.text_action3_1[kSlots + slot]->text = fmt::format("{} x", repertoire.unlock_levels[slot]);
  }
}

// Shows a cover over each technique still locked, and as many pips as there is power. At power 5
// on the levels 3, 5, 7 and 10, the covers of the last two slots are shown and the first five pips
// are lit.
void ShowPower(const SceneRefs& scene, const Repertoire& repertoire, int power, int cap) {
  // A power above the cap changes nothing here, so covers and pips stay as they were last drawn.
  if (power > cap) return;
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    // Reaching the level exactly is enough: power 7 uncovers the slot of level 7.
    scene.object_action3_1[slot]->shown = power < repertoire.unlock_levels[slot];
  }
  // Comes before the cast below, which would turn a negative power into a huge number and light
  // every pip. The covers are already drawn by now, and a negative power leaves them all shown.
  if (power < 0) return;
  for (std::size_t pip = 0; pip < scene.object_action3.size(); ++pip) {
    scene.object_action3[pip]->shown = pip < static_cast<std::size_t>(power);
  }
}

}  // namespace

// Fills the screen as far as the state allows. Without a language no caption, cover or pip is
// touched; with a language but an unknown player only the back caption is written.
void Game::Action3() {
  MoveCameraTo(scene_.action3);
  if (const auto chosen = language()) {
    scene_.action3.text[1]->text = kBack.In(*chosen);
    if (const Playable* character = FindPlayable(state_.player)) {
      // The projection compares the key with each row's `player` only.
      const Repertoire& repertoire =
          *std::ranges::find(kRepertoires, character->key, &Repertoire::player);
      ShowRepertoire(scene_, repertoire, *chosen);
      // The save holds the power of each character in a field of its own; `power` is a member
      // pointer that picks the right one.
      ShowPower(scene_, repertoire, state_.*character->power, character->power_cap);
    }
  }
  // Outside both conditions, so the screen opens even when nothing could be filled in.
  scene_.action3.PlayOpening();
}

}  // namespace velmora
