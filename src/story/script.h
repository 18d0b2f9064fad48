#pragma once

// Everything that a quest screen's file needs to write its dialogues and choose among them.

#include "app/game.h"         // IWYU pragma: export
#include "story/episode.h"    // IWYU pragma: export
#include "story/recurring.h"  // IWYU pragma: export
#include "story/speakers.h"   // IWYU pragma: export
