// The gorge of clouds, where thulbor hunts the hermit ombric for the beast sealed in him.

#include "story/script.h"

namespace velmora {
namespace {

// Compared for equality, not as a minimum, in the way the last bout of a rival's series is. If the
// value that Thulbor's power reaches by this point of the quest changes, this number has to change
// with it, or he gets the refusal instead of the fight.
constexpr int kPowerToFaceOmbric = 13;

// Copied into the three dialogues around the fight, so that the two keep their sides from the
// challenge to the outcome. Being defined above them in the same file, it is sure to be built
// before they copy it; between separate source files there would be no such order.
const Lineup kThulborAndOmbric{{0, kThulbor}, {1, kOmbric}};

// Serves twice: as the opening of the fight, and with one more line as the refusal. It therefore
// must not promise that a fight follows. It ends on Ombric's line, so in the refusal the light
// passes back to Thulbor for the added sixth line.
const Dialogue kOmbricCornered{
    .stage = kThulborAndOmbric,
    .lines = {
        {kThulbor,
         {.rus =
              "Уф, ну и забрался же ты, Омбрик! Носитель зверя, а живёшь с козами. Я тебя по запаху сыра нашёл.",
          .eng =
              "Oof, what a climb, Ombric! Host to a sealed beast, and you live with goats. I followed the smell of cheese.",
          .portu =
              "Ufa, que subida, Ombric! Hospedeiro de uma fera selada e morando com cabras. Achei você pelo cheiro do queijo.",
          .spa =
              "¡Uf, qué subida, Ombric! Portador de una bestia sellada, y vives entre cabras. Te encontré por el olor a queso.",
          .fra =
              "Ouf, quelle grimpette, Ombric! L'hôte d'une bête scellée, parmi les chèvres! J'ai suivi l'odeur du fromage."}},
        {kThulbor,
         {.rus = "Бросай посох и ступай со мной по-хорошему. Целее будешь.",
          .eng = "Put down that crook and come along quietly. You'll arrive less bruised.",
          .portu = "Largue esse cajado e venha comigo por bem. Vai chegar menos amassado.",
          .spa = "Suelta ese cayado y ven conmigo por las buenas. Llegarás menos magullado.",
          .fra = "Pose ta houlette et suis-moi gentiment. Tu arriveras moins abîmé."}},
        {kOmbric,
         {.rus = "Сорок лет ко мне никто не ходил, и я не жаловался. Чего тебе надо?",
          .eng = "Forty years without a visitor, and I never once complained. What do you want?",
          .portu = "Quarenta anos sem visita, e nunca reclamei. O que você quer?",
          .spa = "Cuarenta años sin visitas, y jamás me quejé. ¿Qué quieres?",
          .fra = "Quarante ans sans visite, et je ne m'en suis jamais plaint. Que veux-tu?"}},
        {kThulbor,
         {.rus = "Ты, дед, только корочка. Мне нужна начинка: зверь, что сидит у тебя внутри.",
          .eng = "You're only the crust, grandad. I'm here for the filling: the beast inside you.",
          .portu = "Você é só a casca, vovô. Eu vim pelo recheio: a fera que mora aí dentro.",
          .spa =
              "Tú no eres más que la masa, abuelo. Vengo por el relleno: la bestia que llevas dentro.",
          .fra =
              "Toi, grand-père, tu n'es que la croûte. Je viens pour la farce: la bête que tu as en toi."}},
        {kOmbric,
         {.rus = "Нет. Скорее эти скалы спустятся в долину, чем я. Проваливай с моей тропы!",
          .eng = "No. These cliffs will walk down to the valley before I do. Get off my path!",
          .portu =
              "Não. É mais fácil estes penhascos descerem ao vale do que eu. Fora da minha trilha!",
          .spa = "No. Estos riscos bajarán al valle antes que yo. ¡Fuera de mi sendero!",
          .fra = "Non. Ces falaises descendront dans la vallée avant moi. Hors de mon sentier!"}},
    }};

// Told after Thulbor's victory, and followed at once by the talk with Voskar. Ombric's closing
// silence counts as a line: it needs its own tap, and it puts the light on him while Thulbor falls
// back to his listening picture.
const Dialogue kOmbricTaken{
    .stage = kThulborAndOmbric,
    .lines = {
        {kThulbor,
         {.rus = "Говорил же: сдавайся. Пошёл бы своими ногами, а теперь поедешь, как мешок репы.",
          .eng =
              "You should have given up when I asked. You could have walked; now you'll ride like a sack of turnips.",
          .portu =
              "Devia ter se rendido quando pedi. Podia ir andando; agora vai nas costas, feito saco de nabos.",
          .spa =
              "Debiste rendirte cuando te lo pedí. Podías ir a pie; ahora irás como un costal de nabos.",
          .fra =
              "Il fallait te rendre quand je l'ai demandé. Tu aurais pu marcher; maintenant, tu voyageras comme un sac de navets."}},
        {kOmbric, kSilence},
    }};

// Told after Thulbor's defeat. Its ending is the fight itself, so the tap after the third line
// goes into a new attempt without a return to the gate, and the opening is not repeated on the
// way. The last line has to lead into a rematch.
const Dialogue kOmbricStands{
    .stage = kThulborAndOmbric,
    .lines = {
        {kOmbric,
         {.rus = "Ха! Меня молнией било дважды, и то не свалило. Думал, свалишь ты?",
          .eng =
              "Hah! Lightning has tried twice to knock me off this ledge. Did you think you'd do better?",
          .portu =
              "Rá! O raio já tentou duas vezes me derrubar daqui. Achou que seria fácil para você?",
          .spa =
              "¡Ja! Dos veces intentó el rayo tumbarme de esta cornisa. ¿Creíste que a ti te sería fácil?",
          .fra = "Ha! La foudre a essayé deux fois de me déloger d'ici. Tu pensais faire mieux?"}},
        {kThulbor,
         {.rus = "Вот же упрямый старик! Сухарь сухарём, чуть зуб не сломал.",
          .eng = "You stubborn old man! I nearly broke a tooth on you.",
          .portu = "Que velho teimoso! Quase quebrei um dente em você.",
          .spa = "¡Qué viejo tan terco! Casi me rompo un diente contigo.",
          .fra = "Vieille tête de mule! J'ai failli me casser une dent sur toi."}},
        {kThulbor,
         {.rus = "Ну, это мы ещё посмотрим. Жёсткое мясо просто тушат подольше!",
          .eng = "Well, we'll see about that. Tough meat just needs longer in the pot!",
          .portu = "É o que vamos ver. Carne dura só precisa de mais tempo na panela!",
          .spa = "Bueno, eso está por verse. ¡La carne dura solo necesita más rato en la olla!",
          .fra =
              "Eh bien, c'est ce qu'on va voir. La viande dure, il suffit de la laisser mijoter plus longtemps!"}},
    }};

// Has a lineup of its own, with Voskar in slot 1 where Ombric stood before; Ombric is spoken of
// but has no portrait. The light changes hands only when the speaker does, at the second, fourth,
// sixth and ninth of the eleven lines. For an actor in look 1 that means picture 2 while lit and
// picture 1 while listening.
const Dialogue kCatchDelivered{
    .stage = {{0, kThulbor}, {1, kVoskar}},
    .lines = {
        {kVoskar,
         {.rus = "С возвращением. Вижу, не с пустыми руками.",
          .eng = "Welcome back. Not empty-handed, I see.",
          .portu = "Bem-vindo de volta. Não veio de mãos vazias, pelo visto.",
          .spa = "Ya estás de vuelta. Veo que no traes las manos vacías.",
          .fra = "Te revoilà. Et pas les mains vides, à ce que je vois."}},
        {kThulbor,
         {.rus = "Принимай заказ: один отшельник, слегка отбитый.",
          .eng = "Here's your order: one hermit, lightly tenderised.",
          .portu = "Aqui está o pedido: um eremita, levemente amaciado.",
          .spa = "Aquí está el pedido: un ermitaño, ligeramente ablandado.",
          .fra = "Voilà la commande: un ermite, légèrement attendri."}},
        {kThulbor,
         {.rus = "Ну и морока же брать живьём! Всё равно что нести яйцо в ложке через всё ущелье.",
          .eng =
              "What a bore, bringing them in alive! Like carrying an egg on a spoon the length of the gorge.",
          .portu =
              "Que chatice trazer alguém vivo! É como atravessar o desfiladeiro com um ovo na colher.",
          .spa =
              "¡Qué fastidio traerlos vivos! Es como cruzar toda la Garganta con un huevo en una cuchara.",
          .fra =
              "Quelle corvée de les ramener vivants! Autant traverser toute la gorge avec un œuf dans une cuillère."}},
        {kVoskar,
         {.rus = "Скорлупа всё же треснула. Он при смерти.",
          .eng = "The shell has cracked. He is dying.",
          .portu = "A casca rachou. Ele está morrendo.",
          .spa = "Pues la cáscara se rajó. Se está muriendo.",
          .fra = "La coquille est fêlée. Il est mourant."}},
        {kVoskar,
         {.rus = "Опусти его бережно. Он тебе в деды годится, имей уважение.",
          .eng = "Set him down gently. He could be your grandfather. Show some respect.",
          .portu = "Ponha-o no chão com cuidado. Ele podia ser seu avô. Tenha respeito.",
          .spa = "Bájalo con cuidado. Podría ser tu abuelo. Ten un poco de respeto.",
          .fra = "Pose-le doucement. Il pourrait être ton grand-père. Un peu de respect."}},
        {kThulbor,
         {.rus = "Уважение! Легко хаять стряпню, когда у печи стоял другой.",
          .eng = "Respect! It's easy to fault the cooking when someone else stood at the stove.",
          .portu = "Respeito! É fácil criticar a comida quando foi outro que ficou no fogão.",
          .spa =
              "¡Respeto! Qué fácil es criticar el guiso cuando fue otro el que estuvo en el fogón.",
          .fra =
              "Du respect! Facile de critiquer le plat quand c'est un autre qui était aux fourneaux."}},
        {kThulbor,
         {.rus = "Ты-то с носителем не дрался. Этот дедушка уронил на меня полгоры!",
          .eng =
              "You didn't fight the host. This dear old grandfather dropped half a mountain on me!",
          .portu =
              "Não foi você que lutou com o hospedeiro. Esse vovozinho jogou meia montanha em cima de mim!",
          .spa = "Tú no peleaste con el portador. ¡Este abuelito me tiró media montaña encima!",
          .fra =
              "Tu ne t'es pas battu contre l'hôte, toi. Ce gentil grand-père m'a jeté la moitié d'une montagne sur la tête!"}},
        {kThulbor,
         {.rus =
              "Откуда тебе знать, чего мне это стоило? У меня даже аппетит пропал. На целый час!",
          .eng = "You've no idea what it cost me. I even lost my appetite. For a whole hour!",
          .portu =
              "Você nem imagina o que isso me custou. Perdi até o apetite. Por uma hora inteira!",
          .spa = "No tienes idea de lo que me costó. Hasta perdí el apetito. ¡Una hora entera!",
          .fra =
              "Tu n'as pas idée de ce que ça m'a coûté. J'en ai même perdu l'appétit. Une heure entière!"}},
        {kVoskar,
         {.rus = "Расскажешь главе. Он ждёт доклада о поимке.",
          .eng = "Tell it to the leader. He is waiting to hear of the capture.",
          .portu = "Conte isso ao líder. Ele espera o relatório da captura.",
          .spa = "Cuéntaselo al líder. Espera el informe de la captura.",
          .fra = "Tu le diras au chef. Il attend notre rapport sur la capture."}},
        {kVoskar,
         {.rus = "Возвращаемся в убежище Морвейн, к статуе Лундерт.",
          .eng = "We go back to Morvane's hideout, to the Statue of Lunderth.",
          .portu = "Vamos voltar ao refúgio da Morvane, até a Estátua de Lunderth.",
          .spa = "Volvemos al refugio de Morvane, a la Estatua de Lunderth.",
          .fra = "Nous rentrons au refuge Morvane, à la statue de Lunderth."}},
        {kVoskar,
         {.rus = "Скоро начнётся запечатывание пойманных зверей. Нашему опаздывать нельзя.",
          .eng = "The captured beasts are to be sealed soon. Ours must not be late.",
          .portu = "As feras capturadas serão seladas em breve. A nossa não pode se atrasar.",
          .spa = "Pronto sellarán a las bestias capturadas. La nuestra no puede llegar tarde.",
          .fra =
              "Les bêtes capturées seront bientôt scellées. La nôtre ne doit pas être en retard."}},
    }};

// Power is looked at before the outcome of any fight, so with the wrong power the refusal is told
// whatever `story` holds. With the right power `story` decides: "none" gives the challenge,
// "lose1" the defeat, "win1" the capture, and any other value no episode at all.
std::optional<Episode> FightWithOmbric(const GameState& state) {
  if (state.power_thulbor != kPowerToFaceOmbric) {
    // Then returns a longer copy, so the shared opening keeps its five lines for the real fight.
    // The ending stores nothing: the quest stays at 3, and the next visit tests the power again.
    return Episode{kOmbricCornered.Then({{kThulbor, kNotEnoughChakra}}), ToGate()};
  }
  // One ending for both the opening and the defeat, copied into each, so a rematch has the same
  // enemy and the same 5 signs as the first attempt. It is a named constant, so the chaining
  // methods cannot be called on it; a change for one of the two needs an ending of its own.
  // `enemy` only views its text, which is fine for a literal, as that lasts as long as the
  // program.
  const Ending fight = FightAgainst("ombric", 5);
  // Voskar is waiting close by: the tap that ends the victory begins the talk with him.
  return AroundFight{
      .before = {kOmbricCornered, fight},
      .lost = {kOmbricStands, fight},
      .won = {kOmbricTaken, LeaveBy(&Game::Morvane5_quest).Storing(&Save::quest_thulbor, 4)}}
      .Choose(state.story);
}

// The quest value moves this screen along: 3 is the fight, 4 the delivery, and 5 leaves nothing
// more to tell here. A defeat writes no quest value and so stays at 3. A victory stores 4 and
// names this same screen as its exit, which brings the player straight to the second branch. The
// two steps must stay in line with the numbers that the endings store.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "thulbor" && state.quest_thulbor == 3) return FightWithOmbric(state);
  if (state.player == "thulbor" && state.quest_thulbor == 4) {
    // Storing 5 matches neither branch above, so the delivery is told once. Until the tap after
    // its last line the quest is still 4, and a visit in between tells the delivery from the
    // start, without a second fight.
    return Episode{kCatchDelivered, ToGate().Storing(&Save::quest_thulbor, 5)};
  }
  // Reached by every player but Thulbor, and by Thulbor at any quest value other than 3 or 4. The
  // exit passed on is the one that ToGate uses, so the way out of the gorge is the same with a
  // tale or without.
  return NothingToDo(PlayerInOrganisation(state), &Game::Gate_handler);
}

}  // namespace

// Runs twice around a victory. The first time the quest is 3 and `story` is "win1", which tells
// the capture; its ending stores 4, clears the story and names this routine again. The second time
// the quest is 4 and the delivery is chosen, without a look at `story`. This works because the
// episode is chosen from `state_` on each call and not held over from the last one.
void Game::Morvane5_quest() { Perform(kGorge, ChooseEpisode(state_)); }

}  // namespace velmora
