// The dead forest, where feldor's story ends for now.

#include "story/script.h"

namespace velmora {
namespace {

const Dialogue kToBeContinued{
    .stage = {}, .lines = {{kDeveloper, kSequelInDevelopment}, {kDeveloper, kFollowTheUpdates}}};

}  // namespace

void Game::Gate4_quest() { Perform(kDeadForest, Episode{kToBeContinued, ToGate()}); }

}  // namespace velmora
