/*
 * Holds the fights and cut-scenes as constant rows and finds the one that fits the current save.
 * The player, the enemy and, within a series, a counter in the save together select a row, which
 * then says how many signs a win takes, which videos may follow and which routine goes on. The
 * fight code asks for the row when the last sign is made and again when a video closes, so both
 * lookups have to see the same state. Video names are written out because they do not follow from
 * the keys: garrow's win over selvek plays nilo_win_selvek.
 */
#include "fight/fight_table.h"

#include "app/game.h"

namespace velmora {
namespace {

// clang-format off
constexpr auto kFights = std::to_array<FightRow>({
    {"tavor",   "none",             {},                          3, "",                    "",                     &Game::Velmora4_quest},
    {"tavor",   "orvel",            {},                          3, "tavor_win_orvel",     "tavor_lose_orvel",     &Game::Velmora4_quest, nullptr, false},
    {"tavor",   "pelham",           Is(&Save::bingo_pelham, 0),  3, "tavor_win1_wynn",     "tavor_lose1_wynn",     &Game::Gate1_quest},
    {"tavor",   "pelham",           Is(&Save::bingo_pelham, 1),  3, "tavor_win2_wynn",     "tavor_lose2_wynn",     &Game::Gate1_quest},
    {"tavor",   "pelham",           Is(&Save::bingo_pelham, 2),  5, "tavor_win3_wynn",     "tavor_lose3_wynn",     &Game::Gate1_quest},
    {"belvin",  "none",             {},                          3, "belvin_fire",         "",                     &Game::Gate0_quest},
    {"belvin",  "trevik",           Is(&Save::bingo_trevik, 0),  3, "belvin_win1_trevik",  "belvin_lose1_trevik",  &Game::Gate2_quest},
    {"belvin",  "trevik",           Is(&Save::bingo_trevik, 1),  3, "belvin_win2_trevik",  "belvin_lose2_trevik",  &Game::Gate2_quest},
    {"belvin",  "trevik",           Is(&Save::bingo_trevik, 2),  5, "belvin_win3_trevik",  "belvin_lose3_trevik",  &Game::Gate2_quest},
    {"mirela",  "yelsa",            {},                          3, "mirela_win_yelsa",    "mirela_lose_yelsa",    &Game::Gate1_quest},
    {"team7",   "dorvan",           {},                          5, "team7_win_dorvan",    "team7_lose_dorvan",    &Game::Velmora2_quest},
    {"dorvan",  "feldor",           {},                          5, "dorvan_win_feldor",   "dorvan_lose_feldor",   &Game::Velmora2_quest},
    {"dorvan",  "brumm",            Is(&Save::bingo_brumm, 0),   3, "dorvan_win1_brumm",   "dorvan_lose1_brumm",   &Game::Velmora4_quest},
    {"dorvan",  "brumm",            Is(&Save::bingo_brumm, 1),   3, "dorvan_win2_brumm",   "dorvan_lose2_brumm",   &Game::Velmora4_quest},
    {"dorvan",  "brumm",            Is(&Save::bingo_brumm, 2),   5, "dorvan_win3_brumm",   "dorvan_lose3_brumm",   &Game::Velmora4_quest},
    {"dorvan",  "brumm",            Is(&Save::bingo_brumm, 3),   5, "dorvan_win4_brumm",   "dorvan_lose4_brumm",   &Game::Velmora4_quest},
    {"feldor",  "hobrand",          {},                          5, "feldor_win_hobrann",  "feldor_lose_hobrann",  &Game::Velmora2_quest},
    {"feldor",  "brondel",          Is(&Save::bingo_brondel, 0), 3, "feldor_win1_brondel", "feldor_lose1_brondel", &Game::Gate2_quest},
    {"feldor",  "brondel",          Is(&Save::bingo_brondel, 1), 3, "feldor_win2_brondel", "feldor_lose2_brondel", &Game::Gate2_quest},
    {"feldor",  "brondel",          Is(&Save::bingo_brondel, 2), 5, "feldor_win3_brondel", "feldor_lose3_brondel", &Game::Gate2_quest},
    {"feldor",  "brondel",          Is(&Save::bingo_brondel, 3), 5, "feldor_win4_brondel", "feldor_lose4_brondel", &Game::Gate2_quest},
    {"garrow",  "selvek",           {},                          3, "nilo_win_selvek",     "nilo_lose_selvek",     &Game::Morvane3_quest},
    {"thulbor", "ombric",           {},                          5, "thulbor_win_ombric",  "thulbor_lose_ombric",  &Game::Morvane5_quest},
    {"thulbor", "grendo",           Is(&Save::bingo_grendo, 0),  3, "thulbor_win1_grendo", "thulbor_lose1_grendo", &Game::Morvane4_quest},
    {"thulbor", "grendo",           Is(&Save::bingo_grendo, 1),  3, "thulbor_win2_grendo", "thulbor_lose2_grendo", &Game::Morvane4_quest},
    {"thulbor", "grendo",           Is(&Save::bingo_grendo, 2),  5, "thulbor_win3_grendo", "thulbor_lose3_grendo", &Game::Morvane4_quest},
    {"thulbor", "grendo",           Is(&Save::bingo_grendo, 3),  5, "thulbor_win4_grendo", "thulbor_lose4_grendo", &Game::Morvane4_quest},
    {"voskar",  "selvek_barrik",    {},                          0, "selvek_barrik",       "",                     &Game::Event2},
    {"voskar",  "selvek_awakening", {},                          0, "selvek_awakening",    "",                     &Game::FightAwakenedSelvek},
    {"voskar",  "selvek",           {},                          3, "voskar_win_selvek",   "voskar_lose_selvek",   &Game::Event2, &Game::Event0},
    {"voskar",  "dorvan",           {},                          5, "voskar_win_dorvan",   "voskar_lose_dorvan",   &Game::Velmora2_quest},
    {"voskar",  "vashtel",          {},                          5, "voskar_win_vashtel",  "voskar_lose_vashtel",  &Game::Morvane7_quest},
});
// clang-format on

}  // namespace

// The span and the pointers from `FindFight` refer to the constant table itself, so they stay
// valid for the whole run and nobody has to free them.
std::span<const FightRow> FightTable() { return kFights; }

// Returns the first row that fits. Pairs of player and enemy that occur more than once are told
// apart by the value of one counter, so the order of the rows does not decide the result; a new
// row has to keep it that way, or the later of two fitting rows is never found. Null is an
// ordinary answer, for instance for a pair without a row, and callers have to check for it.
const FightRow* FindFight(const Save& state, std::string_view enemy) {
  for (const FightRow& row : kFights) {
    // For tavor against pelham, `bingo_pelham` at 0 or 1 selects a bout of three signs and at 2
    // the one of five. The counter is read at the moment of the call, so raising it before the
    // video has closed would select the next bout's row.
    if (row.player == state.player && row.enemy == enemy && row.bout.HoldsIn(state)) return &row;
  }
  // Also reached when a series is over: the rows for pelham cover the counts 0 to 2, so a count of
  // 3 fits none of them.
  return nullptr;
}

}  // namespace velmora
