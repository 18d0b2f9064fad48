// The training ground, where the three pupils become a team and four older stories are remembered.

#include <utility>

#include "story/opening/scenes.h"
#include "story/script.h"

namespace velmora {
namespace opening {
namespace {

// Decides which scene plays on the training ground and where the game goes afterwards, from the
// active character and the quest counters. Game::Velmora2_quest hands state_ to ChooseEpisode,
// which picks one chooser by state.player; a name it does not know gives no episode. A chooser
// pairs a scene with an ending, and an ending that stores a counter makes the next visit take
// another branch. The three pupils meet at kReady and come back through the same handler as team7
// for their fight.
constexpr int kSigns = 5;

// A pupil's counter before and after the survival training.
constexpr int kReady = 9;
constexpr int kPassed = 10;

std::optional<Episode> SparringEpisode(const Sparring& sparring, const GameState& state,
                                       Ending victory) {
  const Ending fight = FightAgainst(sparring.enemy, kSigns);
  // A defeat ends in the same fight as the challenge, so the player tries again and no counter
  // moves. The victory ending, with its stores, hangs on the won scene alone.
  return AroundFight{.before = {sparring.challenge, fight},
                     .lost = {sparring.lost, fight},
                     .won = {sparring.won, std::move(victory)}}
      .Choose(state.story);
}

Episode ReadyEpisode(const ReadyPupil& pupil, const GameState& state) {
  // All three must stand at exactly 9. With 9, 9 and 2 the waiting scene plays; with 9, 9 and 9
  // the handler runs again as team7 and reaches TeamEpisode.
  if (state.quest_tavor == kReady && state.quest_belvin == kReady && state.quest_mirela == kReady) {
    return {pupil.gathering, LeaveBy(&Game::Velmora2_quest).PlayingAs("team7")};
  }
  return {pupil.waiting, ToMap()};
}

std::optional<Episode> Idle(const GameState& state) {
  return NothingToDo(PlayerInVillage(state), &Game::Map_handler);
}

std::optional<Episode> TavorEpisode(const GameState& state) {
  switch (state.quest_tavor) {
    case 0: return Episode{kIntroduction, ToMap().Storing(&Save::quest_tavor, 1)};
    // Only 0 and 5 move this counter here, so 1 to 4 fall to Idle until another place brings it to
    // 5.
    case 5: return Episode{kTutorial, ToMap().Storing(&Save::quest_tavor, kReady)};
    case kReady: return ReadyEpisode(kReadyTavor, state);
    default: return Idle(state);
  }
}

std::optional<Episode> BelvinEpisode(const GameState& state) {
  switch (state.quest_belvin) {
    case 0: return Episode{kBelvinAsksForATechnique, ToMap().Storing(&Save::quest_belvin, 1)};
    case 1: return Episode{kBelvinHasNotPractised, ToMap()};
    case 2: return Episode{kBelvinReports, ToMap().Storing(&Save::quest_belvin, kReady)};
    case kReady: return ReadyEpisode(kReadyBelvin, state);
    default: return Idle(state);
  }
}

std::optional<Episode> MirelaEpisode(const GameState& state) {
  // Nothing here raises this counter below 9, so the scene repeats on each visit.
  if (state.quest_mirela < kReady) return Episode{kMirelaIsNotReady, ToMap()};
  if (state.quest_mirela == kReady) return ReadyEpisode(kReadyMirela, state);
  return Idle(state);
}

/// The team ends at the character selection, where the player picks one of them again.
std::optional<Episode> TeamEpisode(const GameState& state) {
  return SparringEpisode(kSurvivalTraining, state,
                         LeaveBy(&Game::Action0)
                             .Storing(&Save::quest_tavor, kPassed)
                             .Storing(&Save::quest_belvin, kPassed)
                             .Storing(&Save::quest_mirela, kPassed));
}

std::optional<Episode> DorvanEpisode(const GameState& state) {
  if (state.period != "past" || state.quest_dorvan != 1) return Idle(state);
  return SparringEpisode(kFeldorsTest, state, ToMap().Storing(&Save::quest_dorvan, 2));
}

std::optional<Episode> FeldorEpisode(const GameState& state) {
  if (state.quest_feldor != 3) return Idle(state);
  // The lesson cannot start until garrow has turned up, which he does in his own story.
  if (state.story == "none" && state.quest_garrow <= 3) return Episode{kWaitingForGarrow, ToMap()};
  // Once a fight has set the story, the check on garrow is skipped and its result still gets a
  // scene.
  return SparringEpisode(kHobrandsTest, state, ToMap().Storing(&Save::quest_feldor, 4));
}

std::optional<Episode> GarrowEpisode(const GameState& state) {
  if (state.quest_garrow != 3) return Idle(state);
  // Storing 4 also ends the wait in FeldorEpisode, which holds while this counter is 3 or less.
  return Episode{kGarrowIsLate, ToMap().Storing(&Save::quest_garrow, 4)};
}

std::optional<Episode> VoskarEpisode(const GameState& state) {
  if (state.quest_voskar != 6) return Idle(state);
  return SparringEpisode(kVoskarsChallenge, state, ToMap().Storing(&Save::quest_voskar, 7));
}

std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "tavor") return TavorEpisode(state);
  if (state.player == "belvin") return BelvinEpisode(state);
  if (state.player == "mirela") return MirelaEpisode(state);
  if (state.player == "team7") return TeamEpisode(state);
  if (state.player == "dorvan") return DorvanEpisode(state);
  if (state.player == "feldor") return FeldorEpisode(state);
  if (state.player == "garrow") return GarrowEpisode(state);
  if (state.player == "voskar") return VoskarEpisode(state);
  return std::nullopt;
}

}  // namespace
}  // namespace opening

void Game::Velmora2_quest() { Perform(kTrainingGround, opening::ChooseEpisode(state_)); }

}  // namespace velmora
