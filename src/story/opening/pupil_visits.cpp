// Each pupil calls on dorvan alone, until all three are ready for the survival training.

#include "story/opening/scenes.h"

namespace velmora::opening {
namespace {

// Builds the scenes in which one pupil at a time talks to Dorvan, as constant Dialogue values
// worded in five languages. Each pupil has a short base scene, and the longer ones are made from
// it with Then, which is called on const objects, so one base can serve several scenes. Shared
// texts and bases sit in the unnamed namespace, while the finished scenes after it are reached
// through the extern declarations in scenes.h. A base must stand above whatever is built from it,
// because globals in one file that need run-time initialisation are set up from top to bottom.
constexpr Text kAsksIfReady{
    .rus = "Ну как, готов к тренировке на выживание? Бинты я уже купил.",
    .eng = "So, ready for survival training? I have bought the bandages.",
    .portu = "E então, pronto para o treino de sobrevivência? Já comprei os curativos.",
    .spa = "¿Y bien? ¿Listo para el entrenamiento de supervivencia? Ya compré las vendas.",
    .fra = "Alors, prêt pour l'entraînement de survie? J'ai acheté les pansements."};

// Closes the gathering scenes of Tavor and Belvin, so a new wording shows up in both. Mirela's
// gathering scene has its own, longer answer and does not use this text.
constexpr Text kWell{
    .rus = "Хорошо.", .eng = "Well.", .portu = "Bem.", .spa = "Okey.", .fra = "Ça va."};

// Four of these five wordings are read again by the constant below, so a change to the Russian,
// for example, reaches both versions of the advice. The French is written out twice and has to be
// edited in both places.
constexpr Text kPlayTheOthers{
    .rus = "Чтобы продолжить квест Вы должны пройти миссии за Бельвин и Мирелу.",
    .eng = "To continue the quest, you must complete the missions for Belvin and Mirela.",
    .portu = "Para continuar a missão, você deve completar missões além de Belvin e Mirela.",
    .spa = "Para continuar la búsqueda tienes que pasar las misiones detrás de Belvin y Mirela.",
    .fra =
        "Pour continuer la quête, vous devez terminer des missions à la place de Belvin et Mirela."};

/// Only the French differs, by its second full stop.
constexpr Text kPlayTheOthersFirstTime{
    .rus = kPlayTheOthers.rus,
    .eng = kPlayTheOthers.eng,
    .portu = kPlayTheOthers.portu,
    .spa = kPlayTheOthers.spa,
    .fra =
        "Pour continuer la quête, vous devez terminer des missions à la place de Belvin et Mirela.."};

// Answers two different questions: whether Belvin is ready, in kBelvinIsReady, and whether he has
// finished practising, in kBelvinReports. Any new wording has to fit both.
constexpr Text kObviously{.rus = "Да. Разумеется.",
                          .eng = "Yes. Obviously.",
                          .portu = "Sim. É óbvio.",
                          .spa = "Sí. Obviamente.",
                          .fra = "Oui. Évidemment."};

// Base of all Tavor's scenes here: greeting, question and eager answer. It stops before Dorvan
// reacts, because that is where the scenes part: TavorIsEarly makes him wait, and
// kReadyTavor.gathering lets the training begin. The stage uses the slots of kWholeTeam, where
// Dorvan also has 3; the pupil takes 0, and 1 and 2 stay empty.
const Dialogue kTavorIsReady{
    .stage = {{0, kTavor}, {3, kDorvan}},
    .lines = {
        {kDorvan,
         {.rus = "Здравствуй, Тавор. Я тебя ещё с площади услышал.",
          .eng = "Hello, Tavor. I could hear you coming from the square.",
          .portu = "Olá, Tavor. Deu para ouvir você chegando lá da praça.",
          .spa = "Hola, Tavor. Te vengo oyendo desde la plaza.",
          .fra = "Bonjour, Tavor. Je vous entendais venir depuis la place."}},
        {kDorvan, kAsksIfReady},
        {kTavor,
         {.rus = "Да я уже киплю, аж крышка прыгает! Начинаем, сэнсэй, прямо сейчас!",
          .eng = "Ready? I'm boiling over! Let's start, sensei, right this second!",
          .portu = "Pronto? Eu já estou fervendo! Vamos começar, sensei, agora mesmo!",
          .spa = "¿Listo? ¡Ya estoy hirviendo! ¡Empecemos, sensei, ahora mismo!",
          .fra = "Prêt? Je bous, je déborde! On commence, sensei, tout de suite!"}},
    }};

/// Tavor has come too early, and the game explains how to bring the other two.
Dialogue TavorIsEarly(const Text& advice) {
  // Adds three lines to the three of kTavorIsReady, so the result has six and the advice is the
  // fifth. Dorvan's line keeps to the story, then kDeveloper addresses the player about the game
  // itself. The last line carries an empty Lineup of its own, unlike the others, which name no
  // stage. Both callers pass a namespace-scope constant as advice, so the reference outlives the
  // scene built from it.
  return kTavorIsReady.Then({
      {kDorvan,
       {.rus = "Не спеши. Нам нужно дождаться Бельвин и Мирелу.",
        .eng = "No hurry. We need to wait for Belvin and Mirela.",
        .portu = "Sem pressa. Precisamos esperar por Belvin e Mirela.",
        .spa = "Tómate tu tiempo. Tenemos que esperar a Belvin y Mirela.",
        .fra = "Ne vous précipitez pas. Nous devons attendre Belvin et Mirela."}},
      {kDeveloper, advice, {.clip = "Velmora2_quest_tutorial"}},
      {kDeveloper,
       {.rus = "Зайдите домой и смените персонажа!",
        .eng = "Go home and change your character!",
        .portu = "Vá para casa e mude de personagem!",
        .spa = "¡Ve a casa y cambia de personaje!",
        .fra = "Rentrez chez vous et changez de personnage!"},
       {.stage = Lineup{}}},
  });
}

// Holds the greeting alone, because the next line differs from visit to visit: Dorvan asks what
// Belvin wants, whether he has practised, or whether he is ready. All five of Belvin's finished
// scenes open with it, so it must not hint at how far he has got.
const Dialogue kBelvinArrives{
    .stage = {{0, kBelvin}, {3, kDorvan}},
    .lines = {
        {kDorvan,
         {.rus = "Здравствуй, Бельвин. То-то я чувствую, похолодало.",
          .eng = "Hello, Belvin. I thought it had turned chilly.",
          .portu = "Olá, Belvin. Bem que eu senti o tempo esfriar.",
          .spa = "Hola, Belvin. Ya decía yo que había refrescado.",
          .fra = "Bonjour, Belvin. Je me disais bien que le temps fraîchissait."}},
    }};

// Shared start of the two scenes that follow the errand given in kBelvinAsksForATechnique. It ends
// on the question, leaving kBelvinHasNotPractised to answer no and kBelvinReports to answer yes.
const Dialogue kBelvinIsQuestioned = kBelvinArrives.Then({
    {kDorvan,
     {.rus = "Закончил тренировку? Брови, я смотрю, пока на месте.",
      .eng = "Finished practising? I see you still have both eyebrows.",
      .portu = "Terminou de treinar? Vejo que ainda tem as duas sobrancelhas.",
      .spa = "¿Terminaste de practicar? Veo que conservas las dos cejas.",
      .fra = "Votre entraînement est terminé? Je vois que vous avez encore vos deux sourcils."}},
});

// Three lines long: greeting, question, answer. Dorvan's reply is left open, since kReadyBelvin
// needs one for waiting and another for gathering.
const Dialogue kBelvinIsReady =
    kBelvinArrives.Then({{kDorvan, kAsksIfReady}, {kBelvin, kObviously}});

// Mirela gets her own question instead of kAsksIfReady, whose Russian, Portuguese, Spanish and
// French address a boy: "готов", "pronto", "listo" and "prêt" become "готова", "pronta", "lista"
// and "prête" here. The question can sit in her base scene, next to the greeting, because all her
// scenes ask it; Belvin's do not, so his greeting stands apart.
const Dialogue kMirelaIsQuestioned{
    .stage = {{0, kMirela}, {3, kDorvan}},
    .lines = {
        {kDorvan,
         {.rus = "Здравствуй, Мирела. Шпилька, как всегда, наточена.",
          .eng = "Hello, Mirela. Hairpin freshly sharpened, I see.",
          .portu = "Olá, Mirela. Grampo afiado como sempre, pelo visto.",
          .spa = "Hola, Mirela. La horquilla bien afilada, como siempre.",
          .fra = "Bonjour, Mirela. L'épingle bien affûtée, à ce que je vois."}},
        {kDorvan,
         {.rus = "Готова к тренировке на выживание? Учти, письменной части не будет.",
          .eng = "Are you ready for survival training? I warn you, there is no written paper.",
          .portu = "Pronta para o treino de sobrevivência? Já aviso que não tem prova escrita.",
          .spa =
              "¿Lista para el entrenamiento de supervivencia? Te advierto que no hay examen escrito.",
          .fra =
              "Prête pour l'entraînement de survie? Je vous préviens, il n'y a pas d'épreuve écrite."}},
    }};

// Adds the yes to Mirela's question, and kReadyMirela then continues it in two ways. The no is in
// kMirelaIsNotReady, which starts from kMirelaIsQuestioned instead, so that she never gives both
// answers in one scene.
const Dialogue kMirelaIsReady = kMirelaIsQuestioned.Then({
    {kMirela,
     {.rus = "Готова! Я всё равно составила конспект.",
      .eng = "Ready! I made notes anyway.",
      .portu = "Pronta! Fiz um resumo mesmo assim.",
      .spa = "¡Lista! De todos modos tomé apuntes.",
      .fra = "Prête! J'ai quand même fait des fiches."}},
});

}  // namespace

// Differs from kReadyTavor.waiting only in the advice text passed in, so a change inside
// TavorIsEarly alters both. A const at namespace scope is private to its file by default; the
// earlier extern declaration in scenes.h is what lets other files link to this one, and the same
// goes for the scenes below.
const Dialogue kTutorial = TavorIsEarly(kPlayTheOthersFirstTime);

// Both scenes share the first three lines and part at the fourth: waiting goes on to six with the
// request to fetch the others, while gathering ends there with kWell. An edit to kTavorIsReady
// therefore shows in both, and in kTutorial too.
const ReadyPupil kReadyTavor{.waiting = TavorIsEarly(kPlayTheOthers),
                             .gathering = kTavorIsReady.Then({{kDorvan, kWell}})};

// Sets up what the later visits rely on: Dorvan sends Belvin to the Corrath hideout to practise
// the fireball, kBelvinHasNotPractised repeats the place, and kBelvinReports announces the result.
// Keep the place and the technique the same in all three. The bracketed line is Dorvan's thought,
// not speech, so the brackets belong in every language. The next line, where he gives in, depends
// on it for the joke about the grass.
const Dialogue kBelvinAsksForATechnique = kBelvinArrives.Then({
    {kDorvan,
     {.rus = "Вряд ли ты пришёл любоваться мишенью. Чего ты от меня хочешь?",
      .eng = "I doubt you came to admire the target. What do you want from me?",
      .portu = "Duvido que tenha vindo admirar o alvo. O que você quer de mim?",
      .spa = "Dudo que hayas venido a admirar el blanco. ¿Qué quieres de mí?",
      .fra = "Vous n'êtes sûrement pas venu admirer la cible. Qu'attendez-vous de moi?"}},
    {kBelvin,
     {.rus = "Новую технику. Научите. Сегодня.",
      .eng = "A new technique. Teach me. Today.",
      .portu = "Uma técnica nova. Me ensine. Hoje.",
      .spa = "Una técnica nueva. Enséñemela. Hoy.",
      .fra = "Une nouvelle technique. Apprenez-la-moi. Aujourd'hui."}},
    {kDorvan,
     {.rus = "Я учу только своих учеников. А ты пока просто мальчик, который стоит на моей траве.",
      .eng = "I teach my pupils. So far you are merely a boy standing on my grass.",
      .portu =
          "Eu ensino os meus alunos. Por enquanto, você é só um garoto pisando na minha grama.",
      .spa = "Yo enseño a mis alumnos. Por ahora solo eres un chico que me pisa el pasto.",
      .fra =
          "J'enseigne à mes élèves. Pour l'instant, vous n'êtes qu'un garçon debout sur mon herbe."}},
    {kBelvin,
     {.rus = "Значит, буду стоять. Пока что я слишком слаб. Это надо исправить.",
      .eng = "Then I'll stand here. As I am, I'm too weak. That has to change.",
      .portu =
          "Então vou continuar pisando. Do jeito que estou, sou fraco demais. Isso tem que mudar.",
      .spa = "Pues lo seguiré pisando. Así como estoy, soy demasiado débil. Eso tiene que cambiar.",
      .fra = "Alors j'y reste. En l'état, je suis trop faible. Il faut que ça change."}},
    {kDorvan,
     {.rus = "(И ведь будет стоять. До самого снега. Придётся его обкашивать.)",
      .eng = "(And he would, too. Until the snow came. We should have to mow round him.)",
      .portu = "(E vai mesmo. Até criar raiz. Teríamos que cortar a grama em volta dele.)",
      .spa =
          "(Y es capaz de quedarse hasta echar raíces. Habría que cortar el pasto a su alrededor.)",
      .fra = "(Et il le ferait. Jusqu'aux premières neiges. Il faudrait faucher autour de lui.)"}},
    {kDorvan,
     {.rus = "Ладно, твоя взяла. Исключительно ради травы.",
      .eng = "Very well, you win. Purely for the sake of the grass.",
      .portu = "Está bem, você venceu. Mas é só pelo bem da grama.",
      .spa = "Está bien, tú ganas. Pero solo por el bien del pasto.",
      .fra = "Soit, vous avez gagné. Mais c'est uniquement pour épargner mon herbe."}},
    {kDorvan,
     {.rus = "Как у тебя с огненным шаром? Владеешь этой техникой?",
      .eng = "How is your fireball? Do you know the technique?",
      .portu = "Como vai a sua bola de fogo? Conhece a técnica?",
      .spa = "¿Qué tal tu bola de fuego? ¿Conoces la técnica?",
      .fra = "Où en est votre boule de feu? Vous connaissez la technique?"}},
    {kBelvin,
     {.rus = "Нет. Показать было некому.",
      .eng = "No. There was nobody left to show me.",
      .portu = "Não. Não sobrou ninguém para me mostrar.",
      .spa = "No. No quedó nadie que me la enseñara.",
      .fra = "Non. Il ne restait personne pour me la montrer."}},
    {kDorvan,
     {.rus = "Твой брат в твои годы выпускал три подряд. Забор вон с тех пор новый.",
      .eng = "At your age your brother could loose three in a row. That is why the fence is new.",
      .portu = "Na sua idade, seu irmão soltava três seguidas. É por isso que a cerca é nova.",
      .spa = "A tu edad, tu hermano lanzaba tres seguidas. Por eso la cerca es nueva.",
      .fra =
          "À votre âge, votre frère en lançait trois d'affilée. C'est pour cela que la clôture est neuve."}},
    {kDorvan,
     {.rus = "Отправляйся в убежище Коррат и потренируйся.",
      .eng = "Go to the Corrath hideout and practice.",
      .portu = "Vá para o esconderijo dos Corrath e pratique.",
      .spa = "Ve al escondite Corrath y practica.",
      .fra = "Allez à la cachette Corrath et entraînez-vous."}},
    {kBelvin, kSilence},
});

// The second answer is a thought in brackets that names the hideout again, so a player who has
// forgotten the errand learns where to go without Dorvan repeating it.
const Dialogue kBelvinHasNotPractised = kBelvinIsQuestioned.Then({
    {kBelvin,
     {.rus = "Ещё нет.",
      .eng = "No, not yet.",
      .portu = "Não, ainda não.",
      .spa = "Aún no.",
      .fra = "Pas encore."}},
    {kBelvin,
     {.rus = "(Мне нужно в убежище Коррат.)",
      .eng = "(I need to go to the Corrath hideout.)",
      .portu = "(Eu preciso ir para o esconderijo dos Corrath.)",
      .spa = "(Necesito ir al escondite de Corrath.)",
      .fra = "(Je dois aller au refuge d'Corrath.)"}},
});

// Here kObviously answers "Finished practising?", and the fireball line then says what was
// learned. Dorvan closes by pointing to the survival training, which prepares for his question in
// kReadyBelvin. He does not start it here, so this scene must not sound as if the fight comes
// next.
const Dialogue kBelvinReports = kBelvinIsQuestioned.Then({
    {kBelvin, kObviously},
    {kBelvin,
     {.rus = "Огненный шар теперь мой. Могу показать на вашей шляпе.",
      .eng = "The fireball is mine now. I can demonstrate on your hat.",
      .portu = "A bola de fogo agora é minha. Posso demonstrar no seu chapéu.",
      .spa = "Ya domino la bola de fuego. Puedo demostrarlo con su sombrero.",
      .fra = "Je maîtrise la boule de feu. Je peux en faire la démonstration sur votre chapeau."}},
    {kDorvan,
     {.rus =
          "Поверю на слово. Прибереги огонь для тренировки на выживание: начнём, как только будешь готов.",
      .eng =
          "I'll take your word for it. Save your fire for survival training: we begin as soon as you are ready.",
      .portu =
          "Acredito em você. Guarde o fogo para o treino de sobrevivência: começamos assim que estiver pronto.",
      .spa =
          "Te creo. Guarda el fuego para el entrenamiento de supervivencia: empezamos en cuanto estés listo.",
      .fra =
          "Je vous crois sur parole. Gardez votre feu pour l'entraînement de survie: il commence dès que vous êtes prêt."}},
});

// Waiting runs to five lines and gathering to four, the first three being the same. The waiting
// line is fixed text and names both other pupils, whichever of them is still awaited. Designated
// initialisers must follow the order of the fields in ReadyPupil, so waiting comes before
// gathering.
const ReadyPupil kReadyBelvin{
    .waiting = kBelvinIsReady.Then({
        {kDorvan,
         {.rus = "Мы начнём, как только придут Тавор и Мирела.",
          .eng = "We will start as soon as Tavor and Mirela arrive.",
          .portu = "Começaremos assim que Tavor e Mirela chegarem.",
          .spa = "Empezaremos tan pronto como lleguen Tavor y Mirela.",
          .fra = "Nous commencerons dès que Tavor et Mirela arriveront."}},
        {kBelvin, kSilence},
    }),
    .gathering = kBelvinIsReady.Then({{kDorvan, kWell}})};

// Built on the question rather than on kMirelaIsReady, as that scene already contains her yes.
// Dorvan's turn at the end has no new text, only the shared kSilence.
const Dialogue kMirelaIsNotReady = kMirelaIsQuestioned.Then({
    {kMirela,
     {.rus = "Ещё нет! Извините!",
      .eng = "Not yet! Excuse me!",
      .portu = "Ainda não! Com licença!",
      .spa = "¡Aun no, lo siento!",
      .fra = "Pas encore! Excusez-moi!"}},
    {kDorvan, kSilence},
});

// Each scene is three shared lines plus one from Dorvan, and that fourth line alone tells the
// player whether the training starts. The waiting text names Tavor and Belvin, just as the other
// pupils' waiting scenes name the two who are not speaking; a renamed character has to be changed
// in all of them.
const ReadyPupil kReadyMirela{.waiting = kMirelaIsReady.Then({
                                  {kDorvan,
                                   {.rus = "Хорошо. Тогда ждём Тавор и Бельвин...",
                                    .eng = "Well. Then wait for Tavor and Belvin...",
                                    .portu = "Bem. Então espere por Tavor e Belvin ...",
                                    .spa = "Está bien. Entonces esperamos a Tavor y Belvin...",
                                    .fra = "Ça va. Alors attendez Tavor et Belvin..."}},
                              }),
                              .gathering = kMirelaIsReady.Then({
                                  {kDorvan,
                                   {.rus = "Хорошо. Можем начинать.",
                                    .eng = "Well. We can start.",
                                    .portu = "Bem. Podemos começar.",
                                    .spa = "Está bien. Podemos empezar.",
                                    .fra = "Bon. Pouvons commencer."}},
                              })};

}  // namespace velmora::opening
