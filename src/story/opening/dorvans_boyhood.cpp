// Dorvan as a boy, a stickler for the rules: his quarrel with garrow, and their test against
// feldor.

#include "story/opening/scenes.h"

namespace velmora::opening {
namespace {

// Shared by the challenge, the defeat and the victory, so the four figures keep their places when
// the fight gives way to talk. Dorvan, Garrow and Pella fill slots 0 to 2 and Feldor has slot 3.
// Each speaker in those three dialogues is listed here, and none of their lines supplies another
// stage, so dropping a figure would leave someone speaking who isn't in the lineup. An edit here
// moves all three scenes at once. It has to stay above them, because their initialisers read it.
// Garrow's late arrival doesn't use it and arranges its two figures differently.
const Lineup kFeldorsClass{{0, kYoungDorvan}, {1, kYoungGarrow}, {2, kPella}, {3, kFeldor}};

// Played as the challenge of the sparring below, so it must end with the fight about to begin:
// Feldor's last line does that and leaves no question open. Two details are picked up after a
// defeat. Garrow refuses to take off his satchel, and Dorvan later complains of tripping over it,
// so the word for the bag should match between the two dialogues in each of the five languages.
// Feldor's braid sets the lesson that both outcomes judge them by. Dorvan's remark stands in
// brackets in every language because it is a thought; the others don't answer it, and the brackets
// must survive a rewording.
const Dialogue kLesson{
    .stage = kFeldorsClass,
    .lines = {
        {kFeldor,
         {.rus = "Фонари зажжены, все в сборе, даже Гарров. Хороший вечер для урока.",
          .eng =
              "The lanterns are lit and everyone is here, even Garrow. A good evening for a lesson.",
          .portu =
              "As lanternas estão acesas e todos chegaram, até o Garrow. Belo fim de tarde para uma aula.",
          .spa =
              "Los faroles están encendidos y llegaron todos, hasta Garrow. Linda tarde para una lección.",
          .fra =
              "Les lanternes sont allumées et tout le monde est là, même Garrow. Belle soirée pour une leçon."}},
        {kFeldor,
         {.rus = "Ваша цель - победить меня.",
          .eng = "Your goal is to defeat me.",
          .portu = "Seu objetivo é me vencer.",
          .spa = "Tu objetivo es derrotarme.",
          .fra = "Votre but est de me battre."}},
        {kYoungGarrow,
         {.rus = "И всё? Да я даже сумку снимать не буду!",
          .eng = "Is that all? I won't even take my satchel off!",
          .portu = "Só isso? Não vou nem tirar a bolsa do ombro!",
          .spa = "¿Nada más? ¡Ni siquiera me voy a quitar el morral!",
          .fra = "C'est tout? Je ne vais même pas poser ma besace!"}},
        {kYoungDorvan,
         {.rus = "(Болван. У чучела на голове ведро, и то оно соображает лучше.)",
          .eng = "(Fool. The dummy has a bucket on its head and still sees things more clearly.)",
          .portu = "(Tolo. O boneco de palha tem um balde na cabeça e ainda assim pensa melhor.)",
          .spa = "(Necio. El muñeco de paja tiene un balde en la cabeza y aun así razona mejor.)",
          .fra = "(Nigaud. Le mannequin a un seau sur la tête et il y voit plus clair que lui.)"}},
        {kPella,
         {.rus = "Но, сэнсэй, вы же гораздо сильнее нас! У меня на столько синяков трав не хватит.",
          .eng =
              "But, sensei, you're so much stronger than us! I haven't enough herbs for that many bruises.",
          .portu =
              "Mas, sensei, o senhor é muito mais forte que nós! Não tenho ervas para tanto machucado.",
          .spa =
              "¡Pero, sensei, usted es mucho más fuerte! No me alcanzan las hierbas para tantos moretones.",
          .fra =
              "Mais, sensei, vous êtes bien plus fort que nous! Je n'ai pas assez d'herbes pour tant de bleus."}},
        {kFeldor,
         {.rus =
              "Сильнее каждого из вас, Пелла. Потому и держитесь вместе: прядь порвать легко, а косу попробуй.",
          .eng =
              "Stronger than each of you, Pella. So work as a team: a strand snaps, but a braid holds.",
          .portu =
              "Mais forte que cada um de vocês, Pella. Por isso, ajam em equipe: um fio arrebenta, uma trança aguenta.",
          .spa =
              "Más que cada uno por separado, Pella. Trabajen en equipo: un cabello se rompe, una trenza resiste.",
          .fra =
              "Plus fort que chacun de vous, Pella. Alors faites équipe: un cheveu casse, une tresse tient bon."}},
        {kFeldor,
         {.rus = "Ну, вдохните поглубже. Начнём.",
          .eng = "Take a good deep breath, now. Let us begin.",
          .portu = "Agora respirem fundo. Vamos começar.",
          .spa = "Ahora respiren hondo. Comencemos.",
          .fra = "Allons, respirez un bon coup. Commençons."}},
    }};

// Used as the lost branch of the sparring, so its lines may take a defeat for granted: Garrow
// speaks of lying flat on their backs, which would make no sense after a win. The quarrel itself
// is the explanation of the loss, and Feldor draws the moral just before the end. His closing line
// calls for another attempt, so it should stay last; anything added after it would come between
// the invitation and what follows. The dialogue is only data and restarts nothing by itself.
// Garrow's jibe about the right paragraph matches the rule-keeping Dorvan shows in the scene where
// Garrow is late.
const Dialogue kSquabble{
    .stage = kFeldorsClass,
    .lines = {
        {kFeldor,
         {.rus =
              "Я всегда ищу, за что вас похвалить. Искал дважды и не нашёл. Это было совсем плохо.",
          .eng =
              "I always look for something to praise. I have looked twice and found nothing. That was very poor.",
          .portu =
              "Eu sempre procuro algo para elogiar. Hoje procurei duas vezes e não achei: foi muito ruim.",
          .spa = "Siempre busco algo que elogiar. Ya busqué dos veces y nada: estuvo muy mal.",
          .fra =
              "Je cherche toujours un compliment à faire. J'ai cherché deux fois, en vain: c'était très mauvais."}},
        {kYoungGarrow,
         {.rus = "Это всё Дорван! Пока он вспоминал нужный параграф, нас уже уложили!",
          .eng =
              "It's Dorvan's fault! We were flat on our backs before he'd found the right paragraph!",
          .portu =
              "A culpa é do Dorvan! Ele ainda procurava o parágrafo certo e a gente já estava no chão!",
          .spa =
              "¡Fue culpa de Dorvan! ¡Él seguía buscando el párrafo correcto y ya estábamos en el suelo!",
          .fra =
              "C'est la faute de Dorvan! On était déjà par terre qu'il cherchait encore le bon paragraphe!"}},
        {kYoungDorvan,
         {.rus = "Я трижды споткнулся о твою сумку. Запомни: где я, там тебя быть не должно.",
          .eng = "I tripped over your satchel three times. Wherever I am going, be somewhere else.",
          .portu =
              "Tropecei três vezes na sua bolsa. Para onde eu for, trate de estar em outro lugar.",
          .spa = "Tropecé tres veces con tu morral. Vaya yo adonde vaya, tú quédate en otra parte.",
          .fra = "J'ai trébuché trois fois sur ta besace. Où que j'aille, tâche d'être ailleurs."}},
        {kPella,
         {.rus = "Ну пожалуйста, перестаньте, оба! От обидных слов у меня мази нет.",
          .eng = "Please stop it, both of you! I have no ointment for things like that.",
          .portu = "Por favor, parem, vocês dois! Para palavra feia eu não tenho pomada.",
          .spa = "¡Por favor, paren los dos! Para las palabras feas no tengo ungüento.",
          .fra =
              "Arrêtez, tous les deux, je vous en prie! Je n'ai pas de baume contre les méchancetés."}},
        {kFeldor,
         {.rus =
              "Пока вы сражаетесь друг с другом, я отдыхаю. Хотите меня одолеть — оставьте ссору за забором.",
          .eng =
              "While you fight each other, I get to rest. If you want to beat me, leave your quarrel at the fence.",
          .portu =
              "Enquanto vocês brigam entre si, eu descanso. Para me vencer, deixem a briga do lado de fora da cerca.",
          .spa =
              "Mientras pelean entre ustedes, yo descanso. Si quieren vencerme, dejen el pleito fuera de la cerca.",
          .fra =
              "Tant que vous vous battez entre vous, je me repose. Pour me vaincre, laissez votre querelle de l'autre côté de la clôture."}},
        {kFeldor,
         {.rus = "Давайте ещё раз!",
          .eng = "Let's do it again!",
          .portu = "Vamos mais uma vez!",
          .spa = "¡Hagámoslo de nuevo!",
          .fra = "Laissez-nous encore une fois!"}},
    }};

// The won branch, in which praise turns to criticism. Two entries carry kSilence in place of text,
// so they need no translations, yet they still hold a position in the order. Dorvan's pause
// separates the congratulations from Feldor's hesitant "Only...", and without it Feldor would
// speak three entries running. Feldor's own pause comes after Garrow's protest that a wonky win
// counts, leaving that remark without a direct reply before he changes the subject. The last two
// lines belong together: one sends the children off and names the training field, the other says
// what awaits them there. Keep them at the end, as they point beyond this scene.
const Dialogue kUntidyVictory{
    .stage = kFeldorsClass,
    .lines = {
        {kFeldor,
         {.rus = "Молодцы! Вы справились!",
          .eng = "Well done! You did it!",
          .portu = "Muito bem! Você conseguiu!",
          .spa = "¡Bien hecho! ¡Lo hiciste!",
          .fra = "Bravo! Vous avez réussi!"}},
        {kYoungDorvan, kSilence},
        {kFeldor,
         {.rus = "Вот только, Дорван, Гарров... Как бы вам сказать...",
          .eng = "Only... Dorvan, Garrow... I hardly know how to say this...",
          .portu = "Só que... Dorvan, Garrow... Nem sei bem como dizer...",
          .spa = "Aunque... Dorvan, Garrow... No sé muy bien cómo decirlo...",
          .fra = "Seulement... Dorvan, Garrow... Je ne sais trop comment vous le dire..."}},
        {kFeldor,
         {.rus = "Команда из вас пока никудышная. Друг по другу вы попали чаще, чем по мне.",
          .eng = "As a team you are dreadful. You hit each other more often than you hit me.",
          .portu = "Como equipe, vocês são péssimos. Acertaram mais um ao outro do que a mim.",
          .spa = "Como equipo son un desastre. Se golpearon más entre ustedes que a mí.",
          .fra =
              "En équipe, vous êtes désolants. Vous avez échangé plus de coups entre vous qu'avec moi."}},
        {kYoungGarrow,
         {.rus = "Но мы же победили! Кривая победа тоже считается!",
          .eng = "But we won! A wonky win still counts!",
          .portu = "Mas a gente ganhou! Vitória torta também vale!",
          .spa = "¡Pero ganamos! ¡Una victoria a tropezones también cuenta!",
          .fra = "Mais on a gagné! Une victoire bancale, ça compte quand même!"}},
        {kFeldor, kSilence},
        {kFeldor,
         {.rus =
              "Ступайте, пусть Пелла займётся вашими шишками. Позже жду вас на тренировочном поле.",
          .eng =
              "Run along and let Pella see to those bumps. I shall meet you later on the training field.",
          .portu =
              "Vão, deixem a Pella cuidar desses galos. Vejo vocês mais tarde no campo de treinamento.",
          .spa =
              "Vayan a que Pella les cure esos chichones. Los veo más tarde en el campo de entrenamiento.",
          .fra =
              "Allez, que Pella soigne ces bosses. Je vous retrouve plus tard sur le terrain d'entraînement."}},
        {kFeldor,
         {.rus = "Я приготовлю для вас особую тренировку. В одиночку её не пройти, обещаю.",
          .eng =
              "I shall have some special training ready for you. The kind nobody gets through alone, I promise.",
          .portu =
              "Vou preparar um treino especial para vocês. Daqueles que ninguém termina sozinho, prometo.",
          .spa =
              "Les tendré preparado un entrenamiento especial. De los que nadie supera solo, lo prometo.",
          .fra =
              "Je vous prépare un entraînement spécial. De ceux dont on ne vient pas à bout tout seul, promis."}},
    }};

}  // namespace

// Ties the three dialogues to one fight: the first leads into it, and the other two answer its two
// results. Swapping lost and won would still compile, as both are of the same type, but Feldor
// would then congratulate the children on a defeat. The enemy is given as the string "feldor",
// separate from the kFeldor speaker used in the lines, so the compiler won't notice if the two
// drift apart. It stands outside the unnamed namespace, unlike its parts. A const at namespace
// scope is still internal by default, so other sources can use it only if an extern declaration
// comes first.
const Sparring kFeldorsTest{
    .enemy = "feldor", .challenge = kLesson, .lost = kSquabble, .won = kUntidyVictory};

// A scene of its own, not referred to by the sparring above. It sets Garrow in slot 0 and Dorvan
// in slot 3, the place Feldor has in the class lineup; Feldor is left out, which Garrow's last
// line depends on. The figures in the text must agree across languages. The handbook's 212 rules
// are named twice in each of the five versions, so changing that number means ten edits, while the
// forty-first lateness appears once in each, making five. The record Dorvan mentions early on
// returns in Garrow's final question. The silent entry after it is Dorvan's whole answer, so it
// has to remain last.
const Dialogue kGarrowIsLate{
    .stage = {{0, kYoungGarrow}, {3, kYoungDorvan}},
    .lines = {
        {kYoungGarrow,
         {.rus = "Уф! Три забора, один огород и очень злой гусь! Ну скажи, что я успел!",
          .eng =
              "Phew! Three fences, one cabbage patch and a very cross goose! I'm just in time, right?",
          .portu =
              "Ufa! Três cercas, uma horta e um ganso muito bravo! Cheguei bem na hora, não foi?",
          .spa =
              "¡Uf! ¡Tres cercas, una huerta y un ganso furioso! Llegué justo a tiempo, ¿verdad?",
          .fra =
              "Ouf! Trois clôtures, un potager et une oie furieuse! J'arrive pile à l'heure, hein?"}},
        {kYoungDorvan,
         {.rus = "Нет. Ты опоздал. В сорок первый раз — я веду журнал.",
          .eng = "No. You are late. For the forty-first time: I keep a record.",
          .portu = "Não. Você está atrasado. Pela quadragésima primeira vez: eu anoto.",
          .spa = "No. Llegas tarde. Ya van cuarenta y una; llevo la cuenta.",
          .fra = "Non. Tu es en retard. Pour la quarante et unième fois: je tiens un registre."}},
        {kYoungDorvan,
         {.rus = "Посмотри на солнце и скажи: на какое время был назначен сбор?",
          .eng = "Look where the sun is, and tell me: when were we supposed to meet?",
          .portu = "Olhe onde está o sol e me diga: a que horas era o encontro?",
          .spa = "Mira dónde está el sol y dime: ¿a qué hora era la reunión?",
          .fra = "Regarde où est le soleil, et dis-moi: à quelle heure était le rendez-vous?"}},
        {kYoungDorvan,
         {.rus = "Не считай на пальцах, идиот.",
          .eng = "Stop counting on your fingers, you idiot.",
          .portu = "Pare de contar nos dedos, seu idiota.",
          .spa = "Deja de contar con los dedos, idiota.",
          .fra = "Arrête de compter sur tes doigts, idiot."}},
        {kYoungDorvan,
         {.rus =
              "В уставе двести двенадцать правил. Настоящий ниндзя соблюдает все двести двенадцать.",
          .eng =
              "There are two hundred and twelve rules in the handbook. A real ninja keeps two hundred and twelve.",
          .portu =
              "O regulamento tem duzentas e doze regras. Um ninja de verdade cumpre as duzentas e doze.",
          .spa =
              "El reglamento tiene doscientas doce normas. Un ninja de verdad cumple las doscientas doce.",
          .fra =
              "Le règlement compte deux cent douze articles. Un vrai ninja en respecte deux cent douze."}},
        {kYoungDorvan,
         {.rus = "Нарушил закон ниндзя — и ты никто. Пустая строчка в списке отряда.",
          .eng = "Break the ninja's laws and you are nobody. A blank line on the roll.",
          .portu =
              "Fora das leis dos ninjas, você não passa de uma linha em branco na lista de chamada.",
          .spa = "Sáltate una sola y ya no cuentas como ninja. Eres un renglón vacío en la lista.",
          .fra =
              "Enfreins les lois des ninjas, et tu n'es plus personne. Une ligne vide sur la feuille d'appel."}},
        {kYoungGarrow,
         {.rus = "Да у меня от твоих правил уже уши вянут! Ты, наверное, и чихаешь по расписанию!",
          .eng = "I've had your rules up to here! I bet you even sneeze by timetable!",
          .portu =
              "Estou até aqui com as suas regras! Aposto que você até espirra com hora marcada!",
          .spa = "¡Me tienes harto con tus normas! ¡Seguro que hasta estornudas con horario!",
          .fra =
              "J'en ai jusque-là, de ton règlement! Je parie que même tes éternuements ont un horaire!"}},
        {kYoungGarrow,
         {.rus = "И вообще, сэнсэя Фельдора тоже ещё нет. Его ты в свой журнал запишешь?",
          .eng = "Besides, Feldor-sensei isn't here yet either. Is he going in your record too?",
          .portu = "Além disso, o sensei Feldor também não chegou. Vai anotar o nome dele?",
          .spa = "Además, el sensei Feldor tampoco ha llegado. ¿A él también le llevas la cuenta?",
          .fra =
              "Et puis, le sensei Feldor n'est pas là non plus. Tu vas le mettre dans ton registre?"}},
        {kYoungDorvan, kSilence},
    }};

}  // namespace velmora::opening
