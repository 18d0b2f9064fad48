// Brumm lies in wait on the square to challenge dorvan, who is grown up here in either period.

#include "story/bout_series.h"
#include "story/script.h"
#include "story/village/square.h"

namespace velmora {
namespace {

// One lineup for the five dialogues that name it, with Dorvan in place 0 and Brumm in place 2; the
// refusal takes it over from the challenge it extends. It has to be defined above them, since they
// read it while they are being initialised.
const Lineup kRivalsMeet{{0, kDorvan}, {2, kBrumm}};

// Opens both challenges, so it must suit a first meeting as well as a later one: it calls Brumm an
// old rival but mentions no earlier bout.
constexpr Text kHailsHisRival{
    .rus = "Дорван Весмарк! Мой старый соперник! У меня с утра усы чесались — знал, что встречу!",
    .eng =
        "Dorvan Wesmark! My old rival! My moustache has been twitching since dawn, and now I know why!",
    .portu = "Dorvan Wesmark! Meu velho rival! Bem que meu bigode estava coçando desde cedo!",
    .spa = "¡Dorvan Wesmark! ¡Mi viejo rival! ¡Con razón me temblaba el bigote desde el alba!",
    .fra = "Dorvan Wesmark! Mon vieux rival! Voilà pourquoi ma moustache frémit depuis l'aube!"};

// Third line of both challenges. It answers only Brumm's shouting, which is why it fits whichever
// of Dorvan's two asides comes before it.
constexpr Text kGreetsBrumm{.rus = "Здравствуй, Брумм. Я тебя слышу. Вся площадь тебя слышит.",
                            .eng = "Hello, Brumm. I can hear you. So can the whole square.",
                            .portu = "Olá, Brumm. Estou ouvindo. A praça inteira também.",
                            .spa = "Hola, Brumm. Te oigo. Toda la plaza te oye.",
                            .fra = "Bonjour, Brumm. Je t'entends. Toute la place t'entend."};

// Closes both challenges. The brackets mark a thought that Brumm does not hear, in each of the
// five languages, and a new translation needs them too.
constexpr Text kNoWayOut{
    .rus = "(Он уже затягивает пояс. Проще отговорить грозу.)",
    .eng = "(He's already tightening his sash. I might as well reason with thunder.)",
    .portu = "(Ele já está apertando a faixa. Mais fácil convencer um trovão a desistir.)",
    .spa = "(Ya se está ajustando la faja. Sería más fácil disuadir a un trueno.)",
    .fra = "(Il resserre déjà sa ceinture. Autant raisonner le tonnerre.)"};

// Follows Dorvan's silence in both win scenes. It speaks of a next time, so it leaves room for
// another bout and must not sound like a final farewell.
constexpr Text kBetterLuck{
    .rus = "Удачи в следующий раз, Брумм. И подкрути левый ус, он поник.",
    .eng = "Better luck next time, Brumm. Your moustache has wilted on the left, by the way.",
    .portu = "Mais sorte na próxima, Brumm. Aliás, seu bigode murchou do lado esquerdo.",
    .spa = "Más suerte la próxima vez, Brumm. Por cierto, se te marchitó medio bigote.",
    .fra = "Tu feras mieux la prochaine fois, Brumm. Au fait, ta moustache pend à gauche."};

// Used as the opening when the due bout is number 1. It shares lines one, three and five with
// kLaterChallenge. Only Dorvan's aside and Brumm's demand differ, and here neither may refer to a
// previous fight.
const Dialogue kFirstChallenge{
    .stage = kRivalsMeet,
    .lines = {
        {kBrumm, kHailsHisRival},
        {kDorvan,
         {.rus = "(Эх. А ведь мог пойти переулком.)",
          .eng = "(Sigh. And I could have taken the back lane.)",
          .portu = "(Ai, ai. E eu podia ter ido pelo beco.)",
          .spa = "(Ay. Y pensar que pude irme por el callejón.)",
          .fra = "(Pff. Dire que j'aurais pu passer par la ruelle.)"}},
        {kDorvan, kGreetsBrumm},
        {kBrumm,
         {.rus =
              "Вот и славно, будут свидетели! Сразимся, и пусть Вельмора узнает, кто из нас сильнее!",
          .eng =
              "Splendid, witnesses! Fight me, and let all Velmora learn which of us is the stronger!",
          .portu = "Ótimo, testemunhas! Lute comigo, e que toda Velmora saiba quem é o mais forte!",
          .spa =
              "¡Magnífico, testigos! ¡Pelea conmigo y que toda Velmora sepa quién es el más fuerte!",
          .fra =
              "Parfait, des témoins! Affronte-moi, et que tout Velmora sache qui est le plus fort!"}},
        {kDorvan, kNoWayOut},
    }};

// Opening for bouts other than number 1. Brumm's excuse about the spectacles takes for granted
// that Dorvan won last time, so this text depends on BrummBoutEpisode keeping it away from the
// first opening.
const Dialogue kLaterChallenge{
    .stage = kRivalsMeet,
    .lines = {
        {kBrumm, kHailsHisRival},
        {kDorvan,
         {.rus = "(Эх. Опять он. А я так низко надвинул шляпу.)",
          .eng = "(Sigh. Him again. And I had my hat pulled so low.)",
          .portu = "(Ai, ai. Ele de novo. E eu com o chapéu tão enterrado na cabeça.)",
          .spa = "(Ay. Otra vez él. Y eso que llevaba el sombrero bien calado.)",
          .fra = "(Pff. Encore lui. J'avais pourtant bien rabattu mon chapeau.)"}},
        {kDorvan, kGreetsBrumm},
        {kBrumm,
         {.rus = "В прошлый раз тебе повезло: меня ослепили твои очки! Требую нового поединка!",
          .eng = "You were lucky last time: your spectacles dazzled me! I demand another bout!",
          .portu = "Da última vez foi sorte: seus óculos me ofuscaram! Exijo outra luta!",
          .spa = "¡La última vez tuviste suerte: me deslumbraron tus lentes! ¡Exijo otro combate!",
          .fra =
              "Tu as eu de la chance, l'autre fois: tes lunettes m'ont ébloui! J'exige un autre combat!"}},
        {kDorvan, kNoWayOut},
    }};

// The whole later challenge with a sixth line in which Dorvan declines, so an edit to
// kLaterChallenge shows here as well. The outer braces are the list of added lines and the inner
// pair is its single line.
const Dialogue kRefusal = kLaterChallenge.Then({{kDorvan, kNeedsMoreChakra}});

// The congratulation treats the victory as something new, so it belongs to the first set of scenes
// only.
const Dialogue kFirstWin{
    .stage = kRivalsMeet,
    .lines = {
        {kBrumm,
         {.rus = "Какой бросок! Поздравляю, Дорван: ты победил самого Фенвика Брумма!",
          .eng = "What a tumble! Congratulations, Dorvan: you have beaten Fenwick Brumm himself!",
          .portu = "Que tombo! Parabéns, Dorvan: você venceu ninguém menos que Fenwick Brumm!",
          .spa = "¡Qué porrazo! ¡Felicidades, Dorvan: venciste al mismísimo Fenwick Brumm!",
          .fra = "Quelle culbute! Félicitations, Dorvan: tu as battu Fenwick Brumm en personne!"}},
        {kDorvan, kSilence},
        {kDorvan, kBetterLuck},
    }};

// Brumm's "again" needs an earlier win behind it. Apart from his line, it runs just like
// kFirstWin.
const Dialogue kLaterWin{
    .stage = kRivalsMeet,
    .lines = {
        {kBrumm,
         {.rus = "Опять твоя взяла! Скоро я буду знать тут каждый булыжник по имени!",
          .eng = "You win again! Soon I shall know every one of these cobbles by name!",
          .portu = "Você venceu de novo! Logo vou conhecer cada pedra desta praça pelo nome!",
          .spa = "¡Ganaste otra vez! ¡Pronto conoceré cada adoquín de esta plaza por su nombre!",
          .fra = "Tu gagnes encore! Je vais finir par connaître chacun de ces pavés par son nom!"}},
        {kDorvan, kSilence},
        {kDorvan, kBetterLuck},
    }};

// Shared by both sets of scenes, so neither speaker mentions how many bouts there have been.
const Dialogue kDefeat{
    .stage = kRivalsMeet,
    .lines = {
        {kBrumm,
         {.rus = "Ха! Моей мощи нет предела! Я бы сейчас и мельницу на лопатки уложил!",
          .eng = "Ha! There is no end to my vigour! Bring me a windmill and I'll wrestle that too!",
          .portu = "Rá! Meu vigor não tem fim! Tragam um moinho, que eu derrubo também!",
          .spa = "¡Ja! ¡Mi vigor no tiene fin! ¡Tráiganme un molino y también lo tumbo!",
          .fra = "Ha! Ma vigueur est sans fin! Qu'on m'amène un moulin, je le terrasse aussi!"}},
        {kDorvan,
         {.rus = "Сдаюсь, Брумм. Отличный бой. Будь добр, подай мою шляпу.",
          .eng = "I yield, Brumm. That was finely fought. Now kindly pass me my hat.",
          .portu = "Eu me rendo, Brumm. Você lutou muito bem. Agora me passe o chapéu, por favor.",
          .spa = "Me rindo, Brumm. Peleaste de maravilla. Ahora alcánzame el sombrero, por favor.",
          .fra = "Je m'incline, Brumm. Tu t'es fort bien battu. Passe-moi mon chapeau, veux-tu?"}},
    }};

// Scenes for bout number 1. The opening and the win are its own, while the refusal and the defeat
// are the same objects that kLaterBout uses.
const BoutScenes kFirstBout{
    .opening = kFirstChallenge, .refusal = kRefusal, .won = kFirstWin, .lost = kDefeat};
// Scenes for each other bout number. They name no number themselves, so a longer series would need
// no new set here.
const BoutScenes kLaterBout{
    .opening = kLaterChallenge, .refusal = kRefusal, .won = kLaterWin, .lost = kDefeat};

}  // namespace

// Turns the state into a bout in two steps: DueBout says which bout of kBrummSeries is waiting,
// and that number selects the set of scenes given to BoutEpisode. The same series goes to both
// calls, and they have to agree on it, or the scenes would belong to another series' bout.
std::optional<Episode> BrummBoutEpisode(const GameState& state) {
  const std::optional<int> bout = DueBout(kBrummSeries, state);
  // An empty result means that no bout is due. This test must come before the number is read
  // below, because dereferencing an empty optional is undefined behaviour.
  if (!bout) return NothingToDo(kDorvan, &Game::Map_handler);
  // Bout 1 takes kFirstBout, and bouts 2 or 3 would both take kLaterBout. The two sets are
  // constants that live as long as the program, so the chosen one stays valid after this function
  // returns.
  return BoutEpisode(kBrummSeries, *bout == 1 ? kFirstBout : kLaterBout, state, &Game::Map_handler);
}

}  // namespace velmora
