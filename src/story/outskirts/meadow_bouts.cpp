// Tavor's bouts with pelham, who would rather be fighting belvin.

#include "story/outskirts/meadow_bouts.h"

#include "story/bout_series.h"
#include "story/script.h"

namespace velmora {
namespace {

// Tavor keeps slot 0 and Pelham slot 1 in each scene below. Scenes extended with Then receive only
// lines there, so their line-up comes from the dialogue they start from.
const Lineup kTavorAndPelham{{0, kTavor}, {1, kPelham}};

// Shared start of both openings and, through kPelhamAccepts, of the refusal, so a change of
// wording shows in all three. It must stay above the constants built from it, since
// namespace-scope objects in one file are initialised in the order they are defined.
const Dialogue kTavorPicksAFight{
    .stage = kTavorAndPelham,
    .lines = {
        {kTavor,
         {.rus = "Эй, Одуванчик! Да-да, ты, с хохолком и палкой!",
          .eng = "Oi, Dandelion! Yes, you, with the tuft and the stick!",
          .portu = "Ei, Espanador! É, você mesmo, do topete e do cabo de vassoura!",
          .spa = "¡Oye, Plumero! ¡Sí, tú, el del copete y el palo!",
          .fra = "Hé, Pissenlit! Oui, toi, avec la houppe et le bâton!"}},
        {kPelham, ByAlphabet("???", "???")},
        {kTavor,
         {.rus = "Выходи на бой! Прямо тут, у мельницы, пока я не проголодался!",
          .eng = "Fight me! Right here by the windmill, before I get hungry!",
          .portu = "Lute comigo! Aqui mesmo, perto do moinho, antes que me dê fome!",
          .spa = "¡Pelea conmigo! ¡Aquí mismo, junto al molino, antes de que me dé hambre!",
          .fra = "Viens te battre! Ici même, au pied du moulin, avant que j'aie faim!"}},
    }};

// Opening of bout 1: three lines after the three shared ones, six in all. It closes on Tavor's
// outburst, without the acceptance that ends kPelhamAccepts.
const Dialogue kPelhamPrefersBelvin = kTavorPicksAFight.Then({
    {kPelham,
     {.rus = "Не обижайся, но бой с тобой меня ничему не научит.",
      .eng = "I mean no offence, but there's nothing I could learn from you.",
      .portu = "Sem querer ofender, mas não tenho nada a aprender com você.",
      .spa = "No te ofendas, pero de ti no tengo nada que aprender.",
      .fra = "Sans vouloir te vexer, tu n'as rien à m'apprendre."}},
    {kPelham,
     {.rus = "Я всё лето упражнялся с шестом ради одного противника. Ты не позовёшь Бельвина?",
      .eng = "I've drilled with this staff all summer for one opponent. Could you fetch Belvin?",
      .portu =
          "Treinei o verão inteiro com este bastão para um só adversário. Pode chamar o Belvin?",
      .spa = "Entrené todo el verano con esta vara para un solo rival. ¿Podrías llamar a Belvin?",
      .fra =
          "J'ai manié ce bâton tout l'été pour un seul adversaire. Tu peux aller chercher Belvin?"}},
    {kTavor,
     {.rus = "Опять он! Меня этим Бельвином кормят на завтрак, обед и ужин! Сыт по горло!",
      .eng = "Him again! I get served Belvin for breakfast, lunch and supper, and I'm full!",
      .portu = "Ele de novo! É Belvin no café, no almoço e na janta! Já estou cheio!",
      .spa = "¡Otra vez él! ¡Tengo a Belvin hasta en la sopa, y ya estoy harto!",
      .fra = "Encore lui! On me sert du Belvin matin, midi et soir, j'en ai une indigestion!"}},
});

// Serves two scenes: the opening of every bout other than the first, and the base of the refusal,
// to which BoutWithPelham adds one more line. Anything appended here is therefore also heard
// before Tavor's thought about chakra.
const Dialogue kPelhamAccepts = kTavorPicksAFight.Then({
    {kPelham,
     {.rus = "А, это ты, Тавор. Ты доказал, что с тобой стоит драться. Синяк до сих пор не сошёл.",
      .eng = "Oh, it's you, Tavor. You've shown you're worth fighting. I still have the bruise.",
      .portu =
          "Ah, é você, Tavor. Você provou que é um adversário à altura. O roxo ainda não sumiu.",
      .spa = "Ah, eres tú, Tavor. Demostraste ser un rival digno. Todavía tengo el moretón.",
      .fra = "Ah, c'est toi, Tavor. Tu as prouvé que tu étais de taille. J'en ai encore un bleu."}},
    {kPelham,
     {.rus = "Вызов принят. Сначала поклон — и начнём!",
      .eng = "I accept. First we bow, and then we begin!",
      .portu = "Desafio aceito. Primeiro a reverência, e aí começamos!",
      .spa = "Acepto. ¡Primero el saludo, y empezamos!",
      .fra = "J'accepte. On se salue, et on commence!"}},
});

// Verdict for a win in bout 1. The apology answers the brush-off in kPelhamPrefersBelvin, so
// reword the two together.
constexpr Text kUnderestimatedTavor{
    .rus = "Я думал, ты умеешь только шуметь. Прости, я ошибся: ты достойный противник.",
    .eng = "I took you for all noise. That was wrong of me: you're a worthy opponent.",
    .portu = "Achei que você fosse só barulho. Errei: você é um adversário de respeito.",
    .spa = "Creí que eras puro ruido. Me equivoqué: eres un rival de verdad.",
    .fra =
        "Je te croyais tout juste bon à faire du bruit. J'avais tort: tu es un vrai adversaire."};

// Takes the place of the apology from bout 2 on. The same text closes each later win, so it names
// no particular bout.
constexpr Text kTavorHasImproved{
    .rus = "У меня шест до сих пор гудит. Ты с каждым разом сильнее, Тавор.",
    .eng = "My staff is still humming. You're stronger every time, Tavor.",
    .portu = "Meu bastão ainda está vibrando. Você está cada vez mais forte, Tavor.",
    .spa = "Mi vara sigue vibrando. Cada vez eres más fuerte, Tavor.",
    .fra = "Mon bâton en vibre encore. Tu es plus fort à chaque fois, Tavor."};

// Bare lines without a stage, because the scene they are appended to brings the line-up. Both
// kinds of win end with them, so they must fit after either verdict.
const std::vector<Line> kTavorsCreed{
    {kTavor,
     {.rus =
          "А то! Пятиться мои ноги не обучены, а обещание — как миска лапши: взялся, так до донышка!",
      .eng =
          "You bet! My feet never learnt to go backwards, and I finish a promise like a bowl: to the last drop!",
      .portu =
          "Pode apostar! Meus pés não sabem dar ré, e promessa minha é como tigela: eu raspo até o fim!",
      .spa =
          "¡Claro! Mis pies no saben ir hacia atrás, y mis promesas son como mi sopa: ¡no dejo ni una gota!",
      .fra =
          "Et comment! Mes pieds ne savent pas reculer, et une promesse, c'est comme un bol de ramen: on le finit jusqu'au bout!"}},
    {kTavor,
     {.rus = "У каждого ниндзя свой фонарь, чтобы не сбиться с дороги. Мой — вот такой!",
      .eng = "Every ninja needs a lantern to walk by, and that's mine!",
      .portu = "Todo ninja precisa de uma lanterna para se guiar, e a minha é essa!",
      .spa = "¡Todo ninja necesita un farol que lo guíe, y ese es el mío!",
      .fra = "À chaque ninja sa lanterne pour avancer, et ça, c'est la mienne!"}},
};

// Used for a loss in any bout, so it must not depend on the number. Tavor's silence is a line of
// its own and takes one step to show.
const Dialogue kPelhamWins{
    .stage = kTavorAndPelham,
    .lines = {
        {kPelham,
         {.rus =
              "Видишь, что значит тренировка? Мельница ещё круга не сделала, а я уже стал сильнее!",
          .eng = "You see what practice does? I get stronger with every turn of that windmill!",
          .portu = "Viu o que o treino faz? A cada volta daquele moinho eu fico mais forte!",
          .spa = "¿Ves lo que hace la práctica? ¡Con cada vuelta de ese molino me hago más fuerte!",
          .fra =
              "Tu vois à quoi sert l'entraînement? Je deviens plus fort à chaque tour de ce moulin!"}},
        {kTavor, kSilence},
    }};

// Joins the one line that varies to the fixed creed: one verdict and two creed lines make three
// steps. Pelham has to speak first, because the creed opens as a reply to him.
Dialogue TavorWins(const Text& pelhams_verdict) {
  return Dialogue{kTavorAndPelham, {{kPelham, pelhams_verdict}}}.Then(kTavorsCreed);
}

}  // namespace

// Reads the state without changing it. What a finished bout changes travels in the ending of the
// returned episode and is written by Game::Conclude.
std::optional<Episode> BoutWithPelham(const GameState& state) {
  const std::optional<int> bout = DueBout(kPelhamSeries, state);
  // The actor is fixed, so NothingToDo has a player here and returns his one thought instead of an
  // empty optional. Leaving now also keeps the dereferences of bout below valid.
  if (!bout) return NothingToDo(kTavor, &Game::Gate_handler);

  // Bouts count from 1. With *bout at 2, first is false, which selects kPelhamAccepts as the
  // opening and kTavorHasImproved as the verdict.
  const bool first = *bout == 1;
  // All four scenes are put together before BoutEpisode is called. Only the opening and the win
  // depend on the bout number.
  const BoutScenes scenes{.opening = first ? kPelhamPrefersBelvin : kPelhamAccepts,
                          .refusal = kPelhamAccepts.Then({{kTavor, kNeedsMoreChakra}}),
                          .won = TavorWins(first ? kUnderestimatedTavor : kTavorHasImproved),
                          .lost = kPelhamWins};
  return BoutEpisode(kPelhamSeries, scenes, state, &Game::Gate_handler);
}

}  // namespace velmora
