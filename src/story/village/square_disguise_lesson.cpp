// Tavor's first mission: he is to mind jessivar, and teaches him to pass for his grandfather.

#include "story/script.h"
#include "story/village/square.h"

namespace velmora {
namespace {

// Leads into the first practice. Its nine lines set up what the later scenes pay off: the bargain
// over the title of commander, the plan to pass for Grandpa, and the promised moustache. The last
// line tells the recruit to watch the signs, remember their order and repeat them, so it should
// stay last, right before the practice begins. It is not repeated after a failed try, which goes
// to kBotchedDisguise instead. The two boys use the familiar form with each other throughout.
const Dialogue kProposal{
    .stage = {{0, kTavor}, {2, kJessivar}},
    .lines = {
        {kJessivar,
         {.rus = "Эй, конопатый! Тебе сегодня повезло: у меня есть предложение.",
          .eng = "Hey, Freckles! It's your lucky day: I have a proposal.",
          .portu = "Ei, sardento! Hoje é seu dia de sorte: tenho uma proposta.",
          .spa = "¡Oye, pecoso! Es tu día de suerte: tengo una propuesta.",
          .fra = "Hé, le frisé! C'est ton jour de chance: j'ai un marché à te proposer."}},
        {kJessivar,
         {.rus = "Я тут подумал и решил: так и быть, разрешаю тебе стать моим командиром.",
          .eng = "I've thought it over, and I shall allow you to be my commander.",
          .portu = "Pensei bem e decidi: vou deixar você ser meu comandante.",
          .spa = "Lo pensé bien y decidí darte permiso para ser mi comandante.",
          .fra = "J'ai bien réfléchi: je t'autorise à devenir mon commandant."}},
        {kTavor,
         {.rus = "Чего? И кем командовать? Тобой и твоей шапкой?",
          .eng = "Huh? Commander of what? You and your cap?",
          .portu = "Hã? Comandante de quê? De você e do seu gorro?",
          .spa = "¿Eh? ¿Comandante de qué? ¿De ti y de tu gorra?",
          .fra = "Hein? Commandant de quoi? De toi et de ton bonnet?"}},
        {kJessivar,
         {.rus = "Не задаром, разумеется. За такую честь полагается платить.",
          .eng = "Not for free, obviously. An honour like that has its price.",
          .portu = "De graça é que não vai ser. Uma honra dessas tem seu preço.",
          .spa = "Gratis no, claro. Semejante honor tiene su precio.",
          .fra = "Pas gratuitement, bien sûr. Un honneur pareil, ça se paie."}},
        {kJessivar,
         {.rus = "Научи меня своему фокусу. Ну, тому, где притворяешься кем-то другим.",
          .eng = "Teach me that trick of yours, the one where you pass for somebody else.",
          .portu = "Me ensina aquele seu truque, o de se passar por outra pessoa.",
          .spa = "Enséñame ese truco tuyo, el de hacerte pasar por otro.",
          .fra = "Apprends-moi ton tour, celui où tu te fais passer pour un autre."}},
        {kJessivar,
         {.rus = "Я стану вылитым дедом, он разинет рот — тут-то я его и одолею! Ну пожалуйста!",
          .eng =
              "I'll turn up as Grandpa, and beat him while he's gaping at himself! Oh, please, please!",
          .portu =
              "Eu viro o vovô e derroto ele enquanto ele fica de queixo caído! Por favor, vai!",
          .spa =
              "¡Me disfrazo del abuelo y le gano mientras se queda boquiabierto! ¡Anda, por favor!",
          .fra =
              "Je deviens le sosie de grand-père, et je le bats pendant qu'il reste bouche bée! Allez, s'il te plaît!"}},
        {kTavor,
         {.rus = "(Командир Тавор... Ух, греет не хуже горячего бульона.)",
          .eng = "(Commander Tavor... Ooh, that goes down like hot broth.)",
          .portu = "(Comandante Tavor... Hum, isso desce que nem caldo quentinho.)",
          .spa = "(Comandante Tavor... Uy, eso cae mejor que un caldo calentito.)",
          .fra = "(Commandant Tavor... Oh, ça réchauffe comme un bon bouillon.)"}},
        {kTavor,
         {.rus = "По рукам! Смирно, новобранец! К ужину будешь при усах!",
          .eng = "Deal! Stand up straight, recruit! You'll have a moustache by suppertime!",
          .portu = "Fechado! Sentido, recruta! Até o jantar você vai estar de bigode!",
          .spa = "¡Trato hecho! ¡Firmes, recluta! ¡Para la cena ya tendrás bigote!",
          .fra = "Tope là! Garde à vous, recrue! Tu auras ta moustache avant le dîner!"}},
        {kTavor,
         {.rus = "Гляди на печати, запоминай порядок, а потом повтори точь-в-точь!",
          .eng = "Watch the hand signs, remember their order, then do them just the same!",
          .portu = "Olhe bem os selos, decore a ordem e depois repita igualzinho!",
          .spa = "¡Mira bien los sellos, memoriza el orden y luego repítelos igualito!",
          .fra = "Regarde bien les signes, retiens leur ordre, puis refais-les à l'identique!"}},
    }};

// Played after a lost practice and followed by the same practice again, so the player may see it
// several times in a row. That is why it counts no attempts and closes on a call to start over.
// Jessivar appears as a separate character constant for the poor disguise, and the lineup and the
// speaker of his line both have to use that constant, as they do here; plain kJessivar is not on
// this stage.
const Dialogue kBotchedDisguise{
    .stage = {{0, kTavor}, {2, kBadlyDisguisedJessivar}},
    .lines = {
        {kBadlyDisguisedJessivar,
         {.rus = "Ну как? Похож? Только что-то в носу щекотно.",
          .eng = "Well? Do I look like him? Something's tickling my nose.",
          .portu = "E aí? Fiquei parecido? Tem alguma coisa fazendo cócegas no meu nariz.",
          .spa = "¿Y bien? ¿Me parezco? Algo me hace cosquillas en la nariz.",
          .fra = "Alors? Je lui ressemble? Il y a un truc qui me chatouille le nez."}},
        {kTavor,
         {.rus = "Ни капельки! Вместо усов швабра, вместо пуза подушка. Давай заново!",
          .eng = "Not one bit! You've got a mop for a moustache and a pillow for a belly. Again!",
          .portu = "Nem um pouco! O bigode é um esfregão e a barriga é um travesseiro. De novo!",
          .spa = "¡Ni un poquito! El bigote es un trapeador y la panza, una almohada. ¡Otra vez!",
          .fra =
              "Pas du tout! Ta moustache est une serpillière et ton ventre, un oreiller. Recommence!"}},
    }};

// Joins the won practice to the fight against Orvel, and changes the stage halfway. It starts with
// the well-disguised Jessivar in place 2. Tavor's third line carries the hide clip as he asks for
// the moustache to come off. Orvel's first line then brings the show clip and a new lineup: Tavor
// in 0, plain Jessivar in 1, Orvel in 2. From there on the boy has to speak as kJessivar, since
// the disguised figure has left the stage. The two clips belong together and need to stay on
// neighbouring lines, in this order. The closing question and answer lead straight into the exam.
const Dialogue kCaughtByOrvel{
    .stage = {{0, kTavor}, {2, kWellDisguisedJessivar}},
    .lines = {
        {kWellDisguisedJessivar,
         {.rus = "Кхм-кхм! Ну-с, юноша, каков я теперь?",
          .eng = "Harrumph! Well, young man, and how do I look now?",
          .portu = "Hum-hum! E então, meu jovem, que tal estou agora?",
          .spa = "¡Ejem, ejem! Y bien, jovencito, ¿qué tal me veo ahora?",
          .fra = "Hum, hum! Eh bien, mon garçon, de quoi ai-je l'air à présent?"}},
        {kTavor,
         {.rus = "Вот это да! Волосок к волоску! Я чуть не попросил у тебя миссию!",
          .eng = "Wow! Right down to the last whisker! I nearly asked you for a mission!",
          .portu = "Uau! Igualzinho, fio por fio! Quase te pedi uma missão!",
          .spa = "¡Guau! ¡Idéntico, pelo por pelo! ¡Casi te pido una misión!",
          .fra = "Ouah! C'est lui au poil près! J'ai failli te demander une mission!"}},
        {kTavor,
         {.rus = "У тебя получилось, Джессивар! А теперь снимай усы, пока никто не видел.",
          .eng = "You've done it, Jessivar! Now lose the moustache before anybody sees.",
          .portu = "Você conseguiu, Jessivar! Agora some com esse bigode antes que alguém veja.",
          .spa = "¡Lo lograste, Jessivar! Ahora quítate el bigote antes de que alguien te vea.",
          .fra = "Tu as réussi, Jessivar! Maintenant, enlève cette moustache avant qu'on te voie."},
         {.clip = "Velmora4_quest_hide"}},
        {kOrvel,
         {.rus = "Тавор! Этот шарф я узнаю с другого конца площади!",
          .eng = "Tavor! I'd know that scarf from across the square!",
          .portu = "Tavor! Eu reconheço esse cachecol até do outro lado da praça!",
          .spa = "¡Tavor! ¡Reconozco esa bufanda desde la otra punta de la plaza!",
          .fra = "Tavor! Je reconnaîtrais cette écharpe de l'autre bout de la place!"},
         {.stage = Lineup{{0, kTavor}, {1, kJessivar}, {2, kOrvel}},
          .clip = "Velmora4_quest_show"}},
        {kOrvel,
         {.rus = "Уж больно невинный у вас обоих вид. Чем это вы тут заняты?",
          .eng = "You both look far too innocent. What exactly are you up to?",
          .portu = "Que carinhas mais inocentes. O que é que vocês dois estão fazendo?",
          .spa = "Qué caritas tan inocentes. ¿Se puede saber qué están haciendo?",
          .fra = "Vous avez l'air bien trop sages, tous les deux. Que fabriquez-vous?"}},
        {kJessivar, kSilence},
        {kTavor,
         {.rus = "Уроками, сэнсэй! Я учу Джессивара новой технике. Очень полезной!",
          .eng = "Lessons, sensei! I'm teaching Jessivar a new technique. A very useful one!",
          .portu = "Estudando, sensei! Estou ensinando uma técnica nova ao Jessivar. Muito útil!",
          .spa = "¡Estudiando, sensei! Le enseño a Jessivar una técnica nueva. ¡Muy útil!",
          .fra = "On révise, sensei! J'apprends une nouvelle technique à Jessivar. Très utile!"}},
        {kOrvel,
         {.rus = "Ты — и вдруг учишь? Такого я пропустить не могу. Ну-ка, покажите.",
          .eng = "You, giving lessons? This I cannot miss. Come along, show me.",
          .portu = "Você, dando aula? Essa eu não posso perder. Vamos, mostrem para mim.",
          .spa = "¿Tú, dando clases? Esto no me lo pierdo. A ver, muéstrenmela.",
          .fra = "Toi, donner des leçons? Je ne veux pas manquer ça. Allons, montrez-moi."}},
        {kTavor,
         {.rus = "Слыхал, новобранец? У нас экзамен. Готов?",
          .eng = "Hear that, recruit? It's exam time. Ready?",
          .portu = "Ouviu, recruta? É hora da prova. Pronto?",
          .spa = "¿Oíste, recluta? Llegó el examen. ¿Listo?",
          .fra = "Tu entends, recrue? C'est l'heure de l'examen. Prêt?"}},
        {kJessivar,
         {.rus = "Готов от пяток до шапки, командир!",
          .eng = "Ready from my boots to my cap, Commander!",
          .portu = "Pronto das botas ao gorro, comandante!",
          .spa = "¡Listo de las botas a la gorra, comandante!",
          .fra = "Prêt des bottes au bonnet, mon commandant!"}},
    }};

// Follows the exam whatever its result, so no line may say whether Tavor won or lost. Orvel's
// anger is about the mockery and his praise is about the boy having listened, and both hold either
// way. Jessivar is not in this lineup, which is why Orvel speaks of him in the third person. Tavor
// uses the formal form to his teacher and gets the familiar one back, in the languages that have
// both.
const Dialogue kScolding{
    .stage = {{0, kTavor}, {2, kOrvel}},
    .lines = {
        {kOrvel,
         {.rus = "ТАВОР ХАЛЛОРН!",
          .eng = "TAVOR HALLORN!",
          .portu = "TAVOR HALLORN!",
          .spa = "¡TAVOR HALLORN!",
          .fra = "TAVOR HALLORN!"}},
        {kOrvel,
         {.rus = "Передразнивать Прелана! Посреди площади! И этому ты учишь его родного внука?!",
          .eng =
              "Aping the Prelan! In the middle of the square! Is that what you teach his own grandson?",
          .portu = "Arremedar o Prelan! Em plena praça! É isso que você ensina ao neto dele?",
          .spa =
              "¡Remedar al Prelan! ¡En plena plaza! ¿Eso es lo que le enseñas a su propio nieto?",
          .fra =
              "Singer le Prelan! En pleine place! C'est ça que tu apprends à son propre petit-fils?"}},
        {kTavor, kSilence},
        {kOrvel,
         {.rus =
              "Ох, ну не вешай нос. Мальчишка тебя слушался, а этим ещё никто не мог похвастать.",
          .eng =
              "Oh, don't droop like that. The boy listened to you, and nobody has managed that before.",
          .portu =
              "Ah, não faça essa cara. O menino obedeceu a você, e isso ninguém tinha conseguido.",
          .spa = "Ay, no pongas esa cara. El niño te hizo caso, y eso no lo había logrado nadie.",
          .fra =
              "Oh, ne fais pas cette tête. Le petit t'a écouté, et personne n'y était encore arrivé."}},
        {kOrvel,
         {.rus = "Пойдём-ка в «Пеллами рамен», коллега. Сегодня плачу я.",
          .eng = "Come along to Pellamy ramen, colleague. Supper is on me.",
          .portu = "Vamos ao Pellamy ramen, colega. Hoje o jantar é por minha conta.",
          .spa = "Vamos a Pellamy Ramen, colega. Hoy la cena la pago yo.",
          .fra = "Viens donc chez Pellamy ramen, cher collègue. C'est moi qui régale."}},
        {kTavor,
         {.rus = "Ура-а! Спасибо, сэнсэй! Ругайте меня так хоть каждый день!",
          .eng = "Hooray! Thank you, sensei! You can tell me off like that every day!",
          .portu = "Oba! Obrigado, sensei! Bronca assim o senhor pode me dar todo dia!",
          .spa = "¡Viva! ¡Gracias, sensei! ¡Así puede regañarme todos los días!",
          .fra = "Youpi! Merci, sensei! Grondez-moi comme ça tous les jours!"}},
    }};

}  // namespace

// Runs a small chain of scenes inside a single quest step. While quest_tavor stays at 3,
// state.story tells how far the chain has come: the proposal leads to practice, a lost practice
// leads to the botched disguise and another practice, a won one leads to Orvel and the exam, and
// "end" leads to the scolding. Only that last scene moves the quest to 4. Losing therefore costs
// the player nothing but another try, and the step number alone never shows which scene is next.
std::optional<Episode> DisguiseLessonEpisode(const GameState& state) {
  // The step is tested before the story, so an "end" found at another step cannot set off the
  // scolding. Step 4, stored by the last scene, is turned away here as well, which keeps the
  // lesson from being given twice.
  if (state.quest_tavor != 3) return NothingToDo(kTavor, &Game::Map_handler);
  // The fight against orvel comes back as "end", whoever won it.
  if (state.story == "end") {
    // Both changes have to go out with this ending. If the step stayed at 3 while the story still
    // read "end", each return to the square would bring the scolding again. Clearing the story
    // also keeps this result from being taken for the outcome of some other fight by the next code
    // that reads the field. Unlike the other scenes of the square, this one leaves through
    // Velmora3_quest and not by way of the map.
    return Episode{kScolding,
                   LeaveBy(&Game::Velmora3_quest).Storing(&Save::quest_tavor, 4).ClearingStory()};
  }
  // Named once because the first try and each retry must be the same fight. A change made here
  // reaches both, so a player who fails is not given an easier or harder practice than before.
  const Ending practice = FightAgainst("none", 3);
  // All three episodes are built on each call, and Choose then picks one from the story. For
  // example, a player who fails once and then succeeds sees kProposal, kBotchedDisguise and
  // kCaughtByOrvel, with a practice after each of the first two and the fight against Orvel after
  // the third. "end" has already been dealt with above and does not get this far. The won branch
  // is the only way out of the practice loop, because the lost branch ends in the same fight it
  // came from.
  return AroundFight{.before = {kProposal, practice},
                     .lost = {kBotchedDisguise, practice},
                     .won = {kCaughtByOrvel, FightAgainst("orvel", 3)}}
      .Choose(state.story);
}

}  // namespace velmora
