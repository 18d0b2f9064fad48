#pragma once

// What is said at the training ground. Which scene is due is decided in training_ground.cpp.

#include <string_view>

#include "story/recurring.h"
#include "story/speakers.h"

namespace velmora::opening {

/// A pupil whose own errands are done.
struct ReadyPupil {
  Dialogue waiting;    ///< While one of the other two is still busy.
  Dialogue gathering;  ///< Leads straight into the survival training.
};

/// A practice fight, which is fought again until it is won.
struct Sparring {
  std::string_view enemy;
  Dialogue challenge;
  Dialogue lost;
  Dialogue won;
};

/// Dorvan has the pupils introduce themselves from the left, so their order matters.
inline const Lineup kWholeTeam{{0, kTavor}, {1, kBelvin}, {2, kMirela}, {3, kDorvan}};

// introduction.cpp
extern const Dialogue kIntroduction;

// pupil_visits.cpp
extern const Dialogue kTutorial;
extern const Dialogue kBelvinAsksForATechnique;
extern const Dialogue kBelvinHasNotPractised;
extern const Dialogue kBelvinReports;
extern const Dialogue kMirelaIsNotReady;
extern const ReadyPupil kReadyTavor;
extern const ReadyPupil kReadyBelvin;
extern const ReadyPupil kReadyMirela;

// survival_training.cpp
extern const Sparring kSurvivalTraining;

// dorvans_boyhood.cpp
extern const Sparring kFeldorsTest;
extern const Dialogue kGarrowIsLate;

// hobrands_visit.cpp
extern const Dialogue kWaitingForGarrow;
extern const Sparring kHobrandsTest;

// voskars_challenge.cpp
extern const Sparring kVoskarsChallenge;

}  // namespace velmora::opening
