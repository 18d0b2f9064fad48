/*
 * Registers the videos with the player: a table of fights gives two videos a row, one won and one
 * lost, and a shorter table gives the single scenes. Registering only stores a closure; when the
 * player runs it, a fresh Take is built on the canvas, the script fills its timeline, and the
 * finished clip is handed back. Fights are assembled from the shared shots, while a scene brings
 * its own script. The same fight table also answers which characters appear in a named video.
 */
#include "scene/videos/videos.h"

#include <map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "scene/backdrops.h"
#include "scene/videos/attacks.h"
#include "scene/videos/fights.h"
#include "scene/videos/scenes.h"

namespace velmora::video {

// clang-format off
std::vector<Fight> Fights() {
  using namespace attack;
  // Shared by the matches set in the past. The period is part of the key under which bouts are
  // counted, so these count apart from the pupils' match at the same place in the present:
  // old_pupils gets bout 0, hobrand 1 and captain 2.
  const Setting old_training_ground{kTrainingGround, "past"};
  // Each match gives the setting, the emblem for the last shot, the heroes and the rivals. The
  // first of a team becomes its lead, who makes the signs and takes the blows.
  const Match pelham    {{kMeadow},           kVillage,      {cast::kTavor},   {cast::kPelham}};
  const Match trevik    {{kForest},           kVillage,      {cast::kBelvin},  {cast::kTrevik}};
  const Match yelsa     {{kMeadow},           kVillage,      {cast::kMirela},  {cast::kYelsa}};
  const Match brumm     {{kSquare},           kVillage,      {cast::kDorvan},  {cast::kBrumm}};
  const Match ambush    {{kRoad},             kVillage,      {cast::kDorvan},  {cast::kGrendo}};
  const Match brondel   {{kForest, "past"},   kVillage,      {cast::kFeldor},  {cast::kBrondel}};
  const Match selmarch  {{kMistVillage},      kOrganisation, {cast::kNilo},    {cast::kSelvek}};
  const Match ombric    {{kGorge},            kOrganisation, {cast::kThulbor}, {cast::kOmbric}};
  const Match grendo    {{kSnowPlain},        kOrganisation, {cast::kThulbor}, {cast::kGrendo}};
  const Match partners  {{kSnowPlain},        kOrganisation, {cast::kThulbor}, {cast::kGrendo, cast::kSarvell}};
  const Match heron     {{kAwakeningEvent},   kOrganisation, {cast::kVoskar},  {cast::kSelvek}};
  const Match vashtel   {{kHideoutEntrance},  kOrganisation, {cast::kVoskar},  {cast::kVashtel}};
  // Three is the largest team that can be fielded: Side::Field looks up a formation by team size,
  // and throws for an empty team or a fourth member.
  const Match pupils    {{kTrainingGround},   kVillage, {cast::kTavor, cast::kBelvin, cast::kMirela},       {cast::kDorvan}};
  const Match old_pupils{old_training_ground, kVillage, {cast::kBoyDorvan, cast::kBoyGarrow, cast::kPella},  {cast::kFeldor}};
  const Match hobrand   {old_training_ground, kVillage, {cast::kBoyDorvan, cast::kBoyGarrow, cast::kFeldor}, {cast::kHobrand}};
  const Match captain   {old_training_ground, kVillage, {cast::kYoungVoskar, cast::kCorvane},                {cast::kCaptainDorvan}};

  // The order of rows matters, since it decides both the entrance and the bout number; a row put
  // in the middle shifts the entrances of all that follow. The last three columns are the
  // skirmish, seen only when the hero wins, his technique, which succeeds or fizzles, and the
  // rival's answer, seen only when he loses. One attack can stand in either column, as
  // kLightningBlade does, because each side sees itself on the left.
  return {
      {"tavor_win1_wynn",     "tavor_lose1_wynn",     pelham,     Duck,       kShadowClone,         kStaffBlow},
      {"tavor_win2_wynn",     "tavor_lose2_wynn",     pelham,     Clash,      kDemonsWind,          kStaffWheel},
      {"tavor_win3_wynn",     "tavor_lose3_wynn",     pelham,     Parry,      kComboTavor,          kStaffVault},
      {"belvin_win1_trevik",  "belvin_lose1_trevik",  trevik,     Duck,       kFireStance,          kLoosedFalcon},
      {"belvin_win2_trevik",  "belvin_lose2_trevik",  trevik,     Clash,      kCrimsonFireBall,     kFeatherDarts},
      {"belvin_win3_trevik",  "belvin_lose3_trevik",  trevik,     Parry,      kFalconFall,          kFalconFlock},
      {"mirela_win_yelsa",    "mirela_lose_yelsa",    yelsa,      Parry,      kGreatMirela,         kFanFlurry},
      {"team7_win_dorvan",    "team7_lose_dorvan",    pupils,     Parry,      kTeamwork,            kFangedHunters},
      {"dorvan_win_feldor",   "dorvan_lose_feldor",   old_pupils, Duck,       kFireBallTogether,    kEmbrith},
      {"dorvan_win1_brumm",   "dorvan_lose1_brumm",   brumm,      Duck,       kFireBall,            kHaymaker},
      {"dorvan_win2_brumm",   "dorvan_lose2_brumm",   brumm,      Clash,      kFangedHunters,       kTossedWeight},
      {"dorvan_win3_brumm",   "dorvan_lose3_brumm",   brumm,      Parry,      kLightningBlade,      kGroundPound},
      {"dorvan_win4_brumm",   "dorvan_lose4_brumm",   brumm,      Vanish,     kThunderAndLightning, kBodySlam},
      {"dorvan_win_grendo",   "dorvan_lose_grendo",   ambush,     Clash,      kLightningBlade,      kIceStars},
      {"feldor_win_hobrann",  "feldor_lose_hobrann",  hobrand,    Parry,      kEmbrithTogether,     kOldBear},
      {"feldor_win1_brondel", "feldor_lose1_brondel", brondel,    Duck,       kDivineSpeed,         kSprint},
      {"feldor_win2_brondel", "feldor_lose2_brondel", brondel,    Vanish,     kEmbrith,             kKickedGravel},
      {"feldor_win3_brondel", "feldor_lose3_brondel", brondel,    Clash,      kZephralFlash,        kRunRings},
      {"feldor_win4_brondel", "feldor_lose4_brondel", brondel,    Parry,      kFlyingFulgar,        kDustDevil},
      {"nilo_win_selvek",     "nilo_lose_selvek",     selmarch,   Vanish,     kHeavenlyChain,       kFenWisps},
      {"thulbor_win_ombric",  "thulbor_lose_ombric",  ombric,     Parry,      kShockWaveInTheRocks, kCloudRam},
      {"thulbor_win1_grendo", "thulbor_lose1_grendo", grendo,     Duck,       kSharkProjectile,     kHookBlow},
      {"thulbor_win2_grendo", "thulbor_lose2_grendo", grendo,     Clash,      kPowerOfVorskele,     kIceTeeth},
      {"thulbor_win3_grendo", "thulbor_lose3_grendo", grendo,     Parry,      kShockWave,           kAvalanche},
      {"thulbor_win4_grendo", "thulbor_lose4_grendo", partners,   Duck,       kBigShark,            kTwinBlizzard},
      {"voskar_win_selvek",   "voskar_lose_selvek",   heron,      DodgeHeron, kSwordHaltrem,        kFenHeron},
      {"voskar_win_dorvan",   "voskar_lose_dorvan",   captain,    Parry,      kCloning,             kLightningBlade},
      {"voskar_win_vashtel",  "voskar_lose_vashtel",  vashtel,    Vanish,     kNocthyra,            kVials},
  };
}
// clang-format on

namespace {

// A setting written with the place alone falls in the "present", by the default in Setting.
struct Scene {
  std::string_view name;
  Setting setting;
  Shot script;
};

// clang-format off
constexpr auto kScenes = std::to_array<Scene>({
    {"tavor_win_orvel",  {kSquare},         DisguiseFoolsOrvel},
    {"tavor_lose_orvel", {kSquare},         DisguiseAngersOrvel},
    {"belvin_fire",      {kClanHideout},    FirePractice},
    {"dorvan_eyrlume",   {kMemorialStone},  EyeLightAwakens},
    {"selvek_barrik",    {kAwakeningEvent}, SelvekFellsBarrik},
    {"selvek_awakening", {kAwakeningEvent}, HeronAwakens},
});
// clang-format on

/// Taken in turn, so that the bouts of a series do not begin alike.
constexpr std::array kEntrances{SlideIn, PopUp, PanAcross};

// Both teams must be fielded before the entrance, because lead() throws while a team is empty.
void ShootFight(Take& take, const Fight& fight, Shot entrance, bool won, std::size_t fought_here) {
  take.hero.Field(fight.match.heroes);
  take.rival.Field(fight.match.rivals);
  entrance(take);
  if (won) {
    fight.skirmish(take);
    MakeSigns(take);
    Strike(take.hero, fight.technique);
    Triumph(take, fight.match.emblem, fight.match.setting, fought_here);
  } else {
    // No skirmish here: the hero opens with his signs, his attack fails, and the rival's strike is
    // the one that lands.
    MakeSigns(take);
    Fizzle(take, fight.technique);
    Strike(take.rival, fight.answer);
    Defeat(take, fight.match.emblem, fight.match.setting, fought_here);
  }
}

// The name is copied into a string, but the setting keeps its period as a view, so that text must
// outlive the player's use of it; the literals in the tables do.
void Add(VideoPlayer& player, std::string_view name, Setting setting,
         std::function<void(Take&)> script, const SignsMade& signs_made) {
  player.Add(std::string(name), [setting, script = std::move(script), signs_made](Node& canvas) {
    // Made anew for every showing, so no actors, camera position or time carry over from the last
    // one.
    Take take(canvas, BackdropOf(setting.place, setting.period));
    // Asked only now, as the video starts, for the fight that has just been fought.
    if (signs_made) take.signs_made = signs_made();
    // Runs the whole script at once: waiting only moves the take's clock on, and Finish cuts the
    // clip at the time reached.
    script(take);
    return take.Finish();
  });
}

// Names the fierce face of each member, the one the close-up before a strike shows, in the order
// of the team.
std::vector<std::string> PicturesOf(std::span<const Character> team) {
  std::vector<std::string> pictures;
  for (const Character& each : team) {
    pictures.push_back(fmt::format("cast/{}.{}", each.look, each.faces.fierce));
  }
  return pictures;
}

}  // namespace
}  // namespace velmora::video

namespace velmora {

// The callback is copied into every video and may be empty, in which case the hands go through the
// motions without signs.
void AddVideos(VideoPlayer& player, SignsMade signs_made) {
  using namespace video;
  // The fights already fought at each place, so that the bouts there end each in its own way.
  std::map<std::pair<Place, std::string_view>, std::size_t> fought_at;
  // The table is a temporary that lasts only as long as this loop.
  for (std::size_t row = 0; const Fight& fight : Fights()) {
    // Rows 0, 1 and 2 slide in, pop up and pan across, and row 3 slides in again.
    const Shot entrance = kEntrances[row++ % kEntrances.size()];
    // A place not seen before starts at 0, and the count goes up once a row, so the won and the
    // lost video share a number. The four fights on the snow plain get 0 to 3, the one against two
    // rivals included.
    const std::size_t fought_here =
        fought_at[{fight.match.setting.place, fight.match.setting.period}]++;
    for (const bool won : {true, false}) {
      // Capturing by value copies the whole fight, which the script needs long after the table is
      // gone.
      Add(
          player, won ? fight.won : fight.lost, fight.match.setting,
          [=](Take& take) { ShootFight(take, fight, entrance, won, fought_here); }, signs_made);
    }
  }
  // Scenes take no entrance and do not add to the bouts counted at their place.
  for (const Scene& scene : kScenes) {
    Add(player, scene.name, scene.setting, scene.script, signs_made);
  }
}

// Gives nothing for a scene or an unknown name. The won and lost videos of a fight share one
// lineup.
std::optional<Lineup> LineupOf(std::string_view video) {
  using namespace video;
  for (const Fight& fight : Fights()) {
    if (fight.won == video || fight.lost == video) {
      // The lineup holds strings of its own, so it can outlast the table built for this search.
      return Lineup{PicturesOf(fight.match.heroes), PicturesOf(fight.match.rivals)};
    }
  }
  return std::nullopt;
}

}  // namespace velmora
