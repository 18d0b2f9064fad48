// The Corrath clan's hideout: belvin's fireball, the first stolen box, and the end of voskar's
// story.

#include "story/script.h"

namespace velmora {
namespace {

// Chooses what the hideout shows from the current player and that player's quest number, then
// passes it to Perform. Gate0_quest asks ChooseEpisode, which leaves belvin's practice to
// FireballEpisode and answers the other cases with a dialogue and a way back to the gate. The
// dialogues are constants, and the state is read to pick between them. The one progress change
// made here is the Storing on the won practice.
constexpr int kFireballPower = 5;

// Shared start of two scenes and not played by itself. Designated initializers must keep the
// declared order of the members, so a translation goes in as rus, eng, portu, spa, fra. The round
// brackets mark a thought, not speech, in each language.
const Dialogue kFireballIsDue{
    .stage = {{0, kBelvin}},
    .lines = {
        {kBelvin,
         {.rus = "(Один огненный шар. Я не успокоюсь, пока его не выпущу.)",
          .eng = "(One fireball. I won't rest until I can cast it.)",
          .portu = "(Uma bola de fogo. Não sossego enquanto não lançar uma.)",
          .spa = "(Una bola de fuego. No descansaré hasta lanzarla.)",
          .fra = "(Une boule de feu. Pas de repos tant que je ne l'aurai pas lancée.)"}},
    }};

// Then is called on a constant, so it gives back a longer dialogue and leaves the base unchanged
// for kFirstAttempt. The base must stay above both, since constants in one file are initialised
// from top to bottom.
const Dialogue kTooWeakForFire = kFireballIsDue.Then({
    {kBelvin,
     {.rus = "(Но мне пока не хватает чакры.)",
      .eng = "(But I don't have enough chakra yet.)",
      .portu = "(Mas ainda não tenho chakra suficiente.)",
      .spa = "(Pero no tengo suficiente chakra todavía.)",
      .fra = "(Mais je n'ai pas encore assez de chakra.)"}},
});

const Dialogue kFirstAttempt = kFireballIsDue.Then({
    {kBelvin,
     {.rus = "(Никто не смотрит. Начали.)",
      .eng = "(Nobody watching. Now.)",
      .portu = "(Ninguém olhando. É agora.)",
      .spa = "(Nadie mira. Ahora.)",
      .fra = "(Personne ne regarde. Allons-y.)"}},
});

// The last line already announces another try because the lost episode ends in practice again, not
// at the gate. If that ending changes, this line has to change with it.
const Dialogue kOnlySmoke{
    .stage = {{0, kBelvin}},
    .lines = {
        {kBelvin,
         {.rus = "(Один дым. Таким и фонаря не зажечь.)",
          .eng = "(Nothing but smoke. That wouldn't light a lantern.)",
          .portu = "(Só fumaça. Isso não acende nem lanterna.)",
          .spa = "(Puro humo. Con eso no se enciende ni un farol.)",
          .fra = "(Rien que de la fumée. Pas de quoi allumer une lanterne.)"}},
        {kBelvin,
         {.rus = "(Ещё раз. С первой печати.)",
          .eng = "(Again. From the first sign.)",
          .portu = "(De novo. Desde o primeiro selo.)",
          .spa = "(Otra vez. Desde el primer sello.)",
          .fra = "(Encore. On reprend au premier signe.)"}},
    }};

// Sends the player to Dorvan, in step with quest_belvin becoming 2 in the same episode.
const Dialogue kFireAtLast{
    .stage = {{0, kBelvin}},
    .lines = {
        {kBelvin,
         {.rus = "(Получилось. Воротник опалил, но получилось.)",
          .eng = "(It worked. Singed my collar, but it worked.)",
          .portu = "(Deu certo. Chamusquei a gola, mas deu certo.)",
          .spa = "(Funcionó. Se me chamuscó el cuello del abrigo, pero funcionó.)",
          .fra = "(Réussi. Mon col a roussi, mais c'est réussi.)"}},
        {kBelvin,
         {.rus = "(Теперь на тренировочное поле. Надо доложить Дорвану.)",
          .eng = "(Now to the training field. Dorvan will want a report.)",
          .portu = "(Agora, ao campo de treinamento. Preciso informar o Dorvan.)",
          .spa = "(Ahora, al campo de entrenamiento. Debo informar a Dorvan.)",
          .fra =
              "(Maintenant, retour sur le terrain d'entraînement. Je dois faire mon rapport à Dorvan.)"}},
    }};

const Dialogue kFirstBox{
    .stage = {{0, kYoungGarrow}},
    .lines = {
        {kYoungGarrow,
         {.rus = "(В нашем убежище сроду не пахло данго. Ящик точно где-то здесь!)",
          .eng = "(Our hideout has never smelt of dango before. The box must be here somewhere!)",
          .portu = "(Nosso refúgio nunca teve cheiro de dango. A caixa só pode estar por aqui!)",
          .spa = "(Nuestro refugio nunca había olido a dango. ¡La caja tiene que estar por aquí!)",
          .fra = "(Notre refuge n'a jamais senti le dango. La boîte est forcément par ici!)"},
         {.shows_box = true}},
    }};

// The first developer line brings its own empty Lineup, so voskar and ealdric do not stay beside a
// speaker who is outside the story.
const Dialogue kClanComesFirst{
    .stage = {{0, kYoungVoskar}, {1, kEaldric}},
    .lines = {
        {kEaldric,
         {.rus = "Итак, тебя приняли в особый отряд деревни. Поздравляю, Воскар.",
          .eng =
              "So the village has taken you into its special forces. My congratulations, Voskar.",
          .portu = "Então a vila aceitou você nas forças especiais. Meus parabéns, Voskar.",
          .spa = "Así que la aldea te admitió en sus fuerzas especiales. Te felicito, Voskar.",
          .fra =
              "Ainsi, le village t'a admis dans ses forces spéciales. Mes félicitations, Voskar."}},
        {kEaldric,
         {.rus = "Я горжусь тобой. Запомни эти слова: повторять их я не стану.",
          .eng = "I am proud of you. Keep those words, for I shall not say them twice.",
          .portu = "Tenho orgulho de você. Guarde essas palavras, pois não vou repeti-las.",
          .spa = "Estoy orgulloso de ti. Guarda esas palabras, porque no las repetiré.",
          .fra = "Je suis fier de toi. Garde bien ces mots, je ne les redirai pas."}},
        {kYoungVoskar, kSilence},
        {kEaldric,
         {.rus = "Но зелёную форму тебе выдали на время. А имя дано навсегда.",
          .eng = "But that green coat is only lent to you. Your name is yours for life.",
          .portu = "Mas essa farda verde é emprestada. Seu nome é para a vida toda.",
          .spa = "Pero ese uniforme verde es prestado. Tu apellido es para siempre.",
          .fra = "Mais cet habit vert ne t'est que prêté. Ton nom, tu l'as pour la vie."}},
        {kEaldric,
         {.rus = "Кто бы ни отдавал приказы, прежде всего ты Коррат. Клан — на первом месте.",
          .eng =
              "Whoever gives the orders, you are a Corrath before all else. The clan comes first.",
          .portu =
              "Não importa quem dê as ordens: antes de tudo, você é um Corrath. O clã vem primeiro.",
          .spa = "Mande quien mande, ante todo eres un Corrath. El clan va primero.",
          .fra =
              "Peu importe qui donne les ordres: tu es avant tout un Corrath. Le clan passe d'abord."}},
        {kYoungVoskar,
         {.rus = "Да, старейшина. Я не забуду.",
          .eng = "Yes, elder. I will not forget.",
          .portu = "Sim, ancião. Não vou esquecer.",
          .spa = "Sí, venerable anciano. No lo olvidaré.",
          .fra = "Oui, Ancien. Je ne l'oublierai pas."}},
        {kDeveloper,
         kContinuationUnderDevelopment,
         {.stage = Lineup{}, .clip = "Corrath_quest_developer"}},
        {kDeveloper, kFollowTheUpdates},
    }};

// Relies on the caller having checked that quest_belvin is 1. Both before and lost can end in the
// same practice, so that ending is built once.
std::optional<Episode> FireballEpisode(const GameState& state) {
  const Ending practice = FightAgainst("none", 3);
  // The limit is included: power 5 gives kFirstAttempt and the practice, power 4 gives
  // kTooWeakForFire and the gate.
  const bool is_strong_enough = state.power_belvin >= kFireballPower;
  // Strength is weighed in the before episode alone; after a failure belvin goes straight back to
  // practice without another check. Winning stores 2, so on the next visit the test for quest 1 in
  // ChooseEpisode fails and the practice is not offered again.
  return AroundFight{.before = is_strong_enough ? Episode{kFirstAttempt, practice}
                                                : Episode{kTooWeakForFire, ToGate()},
                     .lost = {kOnlySmoke, practice},
                     .won = {kFireAtLast, ToGate().Storing(&Save::quest_belvin, 2)}}
      .Choose(state.story);
}

std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "belvin" && state.quest_belvin == 1) return FireballEpisode(state);
  // Box 0 belongs here and box 2 to the forest. With garrow_box at 1 neither place matches and
  // both fall through to NothingToDo. The episode stores nothing, so the count is not moved by
  // this choice.
  if (state.player == "garrow" && state.quest_garrow == 2 && state.garrow_box == 0) {
    return Episode{kFirstBox, ToGate()};
  }
  // Nothing is stored, so quest_voskar stays 10 and a later visit chooses this scene again.
  if (state.player == "voskar" && state.quest_voskar == 10)
    return Episode{kClanComesFirst, ToGate()};
  return NothingToDo(PlayerInVillage(state), &Game::Gate_handler);
}

}  // namespace

void Game::Gate0_quest() { Perform(kClanHideout, ChooseEpisode(state_)); }

}  // namespace velmora
