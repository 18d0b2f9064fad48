#pragma once

// Lines and small episodes that more than one screen tells.

#include <optional>

#include "story/episode.h"

namespace velmora {

inline constexpr Text kSilence = ByAlphabet("...", "...");

/// Ends a rival's challenge that the player is too weak for.
inline constexpr Text kNeedsMoreChakra{
    .rus = "(Но, чтобы победить его, мне нужно больше чакры...)",
    .eng = "(But to defeat him, I need more chakra...)",
    .portu = "(Mas para vencê-lo, precisa de mais chakra...)",
    .spa = "(Pero para vencerlo, necesito más chakra...)",
    .fra = "(Mais pour le battre, j'ai besoin de plus de chakra...)"};

/// The same, before a fight of the organisation's stories.
inline constexpr Text kNotEnoughChakra{
    .rus = "(У меня не хватит чакры, чтобы победить его...)",
    .eng = "(I don’t have enough chakra to beat him...)",
    .portu = "(Eu não tenho chakra suficiente para derrotá-lo...)",
    .spa = "(No tengo suficiente chakra para derrotarlo...)",
    .fra = "(Je n'ai pas assez de chakra pour le vaincre...)"};

// Where a character's story ends for now: one of the first two, then the third.
inline constexpr Text kSequelInDevelopment{.rus = "Продолжение игры находится в разработке!",
                                           .eng = "A sequel to the game is in development!",
                                           .portu = "Uma sequência do jogo está em andamento!",
                                           .spa = "¡La secuela del juego está en desarrollo!",
                                           .fra = "La suite du jeu est en développement!"};
inline constexpr Text kContinuationUnderDevelopment{
    .rus = "Продолжение игры находится в разработке!",
    .eng = "The continuation of the game is under development!",
    .portu = "A continuação do jogo está em desenvolvimento!",
    .spa = "¡La continuación del juego está en desarrollo!",
    .fra = "La suite du jeu est en cours de développement!"};
inline constexpr Text kFollowTheUpdates{
    .rus = "Следите за обновлениями игры на сайте:\n{0}",
    .eng = "Follow the updates of the game on the website:\n{0}",
    .portu = "Siga as atualizações do jogo no site:\n{0}",
    .spa = "Siga las actualizaciones del juego en el sitio web:\n{0}",
    .fra = "Suivez les mises à jour du jeu sur le site:\n{0}"};

/// The current character as the village and its outskirts know them; nothing for one they do not.
std::optional<Actor> PlayerInVillage(const Save& state);
/// The current character as the organisation knows them; nothing for one who is no member.
std::optional<Actor> PlayerInOrganisation(const Save& state);

/// The one thought of a player who has no business here. With no player the screen stays empty.
std::optional<Episode> NothingToDo(const std::optional<Actor>& player, Routine exit);

}  // namespace velmora
