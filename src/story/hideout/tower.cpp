// The tower in Dunhollow, where kelth receives the members of Morvane.

#include "story/script.h"

namespace velmora {
namespace {

// The visitor has slot 0 and Kelth slot 1 in all three lineups. That shared layout lets a scene
// change its visitor midway while Kelth stays where he is, as kSentAfterOmbric does when Voskar
// follows Thulbor.
const Lineup kNiloAndKelth{{0, kNilo}, {1, kKelth}};
// Thulbor's three scenes start with it. In kSentAfterOmbric it holds for the first seven lines,
// until Voskar's question brings in the next lineup.
const Lineup kThulborAndKelth{{0, kThulbor}, {1, kKelth}};
// Has two uses: the stage of Voskar's own scenes, and the second half of kSentAfterOmbric, where
// the player is Thulbor. A change made for Voskar's visits therefore shows up in Thulbor's scene
// too.
const Lineup kVoskarAndKelth{{0, kVoskar}, {1, kKelth}};

// One answer to two questions: Nilo gives it when asked about a recruit, Thulbor when asked about
// his partner. The wording has to stay vague enough for both in all five languages, so it may name
// neither. Being constexpr, it is fixed at compile time and ready before the dialogues below are
// initialised.
constexpr Text kNotYet{.rus = "Пока нет, всё как-то руки не доходили.",
                       .eng = "Not yet. I was just getting round to it.",
                       .portu = "Ainda não. Eu já ia cuidar disso.",
                       .spa = "Todavía no. Justo iba a hacerlo.",
                       .fra = "Pas encore. J'allais justement m'en occuper."};

// For quest values up to 4, and shown again on each visit in that span, as its exit stores
// nothing. The last line is Nilo's thought and not said to Kelth. The brackets inside the strings
// are the one sign of that, since speaker and stage are given as for spoken lines, so a
// translation must keep them.
const Dialogue kNoRecruitYet{
    .stage = kNiloAndKelth,
    .lines = {
        {kKelth,
         {.rus = "Один серый плащ всё ещё висит на гвозде... Ты завербовал нового человека?",
          .eng = "One grey cape still hangs on its nail... Have you recruited someone to wear it?",
          .portu =
              "Uma capa cinza continua pendurada no prego... Já recrutou alguém para vesti-la?",
          .spa =
              "Una capa gris sigue colgada de su clavo... ¿Ya reclutaste a alguien que la lleve?",
          .fra =
              "Une cape grise pend toujours à son clou... As-tu recruté quelqu'un pour la porter?"}},
        {kNilo, kNotYet},
        {kNilo,
         {.rus =
              "(Сперва придётся наведаться в Фенмарш. Нужная мне рыба водится только в тамошнем тумане.)",
          .eng =
              "(First I must make the trip to Fenmarsh. The fish I'm after swims only in that mist.)",
          .portu = "(Antes preciso ir até Fenmarsh. O peixe que eu quero só nada naquela névoa.)",
          .spa = "(Primero tengo que viajar a Fenmarsh. El pez que busco solo nada en esa niebla.)",
          .fra =
              "(Je dois d'abord faire un tour à Fenmarsh. Le poisson que je veux ne nage que dans cette brume.)"}},
    }};

// Belongs to the single value 5 and is not repeated, as its exit moves the counter to 10. The
// bracketed thought is Kelth's this time, so brackets do not stand for one particular character.
// His remark on the pair relies on how the other scenes draw them: Thulbor is the talker and
// Voskar the silent one.
const Dialogue kRecruitReported{
    .stage = kNiloAndKelth,
    .lines = {
        {kKelth,
         {.rus = "От тебя пахнет болотом, Нило. С чем вернулся?",
          .eng = "You smell of the marsh, Nilo. What have you brought back?",
          .portu = "Você cheira a pântano, Nilo. O que trouxe de lá?",
          .spa = "Hueles a pantano, Nilo. ¿Qué trajiste de allá?",
          .fra = "Tu sens le marais, Nilo. Que rapportes-tu?"}},
        {kNilo,
         {.rus =
              "С уловом! Тулбор Тарнвелл теперь наш. Вели надставить плащ и удвоить запасы крупы.",
          .eng =
              "A whopper! Thulbor Tarnwell is ours. Have the cape let out, and double the groceries.",
          .portu =
              "Um peixão! Thulbor Tarnwell agora é nosso. Mande alargar a capa e comprar comida em dobro.",
          .spa =
              "¡Un pez gordo! Thulbor Tarnwell ya es nuestro. Manda ensanchar la capa y duplicar la despensa.",
          .fra =
              "Une belle prise! Thulbor Tarnwell est des nôtres. Fais élargir la cape et doubler les provisions."}},
        {kNilo,
         {.rus = "Один из знаменитых мечников Фенмарша, между прочим. Мелочь я отпускаю.",
          .eng =
              "One of the famous swordsmen of Fenmarsh, if you please. I throw the small fry back.",
          .portu =
              "Um dos famosos espadachins de Fenmarsh, veja bem. Peixe miúdo eu devolvo à água.",
          .spa =
              "Uno de los famosos espadachines de Fenmarsh, nada menos. Los peces chicos los devuelvo al agua.",
          .fra =
              "Un des fameux sabreurs de Fenmarsh, excuse du peu. Le menu fretin, je le remets à l'eau."}},
        {kKelth,
         {.rus =
              "(Мечник из Фенмарша... Баррик тоже был из них. Туман забрал одного и отдаёт другого.)",
          .eng =
              "(A swordsman of Fenmarsh... Barrik was one too. The mist takes one and gives another.)",
          .portu =
              "(Um espadachim de Fenmarsh... Barrik também era. A névoa leva um e entrega outro.)",
          .spa =
              "(Un espadachín de Fenmarsh... Barrik también lo era. La niebla se lleva a uno y entrega a otro.)",
          .fra =
              "(Un sabreur de Fenmarsh... Barrik l'était aussi. La brume en reprend un et en donne un autre.)"}},
        {kKelth,
         {.rus = "Хорошо. Он пойдёт в паре с Воскаром.",
          .eng = "Good. He will go with Voskar.",
          .portu = "Muito bem. Ele fará dupla com Voskar.",
          .spa = "Bien. Irá con Voskar.",
          .fra = "Bien. Il ira avec Voskar."}},
        {kKelth,
         {.rus = "Один не умолкает, другой молчит... Надеюсь, из них выйдет пара крыльев.",
          .eng =
              "One never stops talking, the other never starts... I hope they will beat like a pair of wings.",
          .portu =
              "Um nunca se cala, o outro nunca fala... Espero que batam juntos, como um par de asas.",
          .spa =
              "Uno nunca calla, el otro nunca habla... Espero que se muevan juntos, como un par de alas.",
          .fra =
              "L'un ne se tait jamais, l'autre ne parle pas... J'espère qu'ils s'accorderont comme deux ailes."}},
        {kNilo, kSilence},
    }};

// The figure in slot 0 changes during the scene. The hide clip goes with Nilo's last line, and the
// line after it brings the show clip, the new stage and the speaker kUnhoodedNilo together. Keep
// those three on one line: with the old stage still up, the new speaker would not be among the
// figures. The empty Lineup comes on the very last line, after Kelth's silence and the first
// developer line.
const Dialogue kNiloDropsTheHood{
    .stage = kNiloAndKelth,
    .lines = {
        {kNilo,
         {.rus = "Ну-с, как поживают наши мотылёчки? Кто куда упорхнул?",
          .eng = "Well, and how are our little moths? Who has fluttered where?",
          .portu = "E então, como vão as nossas mariposinhas? Quem voou para onde?",
          .spa = "Y bien, ¿cómo van nuestras polillitas? ¿Por dónde revolotea cada una?",
          .fra = "Alors, comment vont nos petites phalènes? Qui a voleté où?"}},
        {kKelth,
         {.rus = "Воскара и Тулбора я послал в Ущелье облаков... за зверем Омбрика.",
          .eng = "I have sent Voskar and Thulbor to the Gorge of Clouds... for Ombric's beast.",
          .portu = "Mandei Voskar e Thulbor ao Desfiladeiro das Nuvens... atrás da fera de Ombric.",
          .spa =
              "Envié a Voskar y a Thulbor a la Garganta de las Nubes... por la bestia de Ombric.",
          .fra =
              "J'ai envoyé Voskar et Thulbor à la gorge des nuages... chercher la bête d'Ombric."}},
        {kNilo,
         {.rus = "Прелестно. А та, другая парочка?",
          .eng = "Delightful. And that other pair?",
          .portu = "Uma graça. E aquela outra dupla?",
          .spa = "Encantador. ¿Y la otra parejita?",
          .fra = "Charmant. Et l'autre petit duo?"}},
        {kKelth,
         {.rus =
              "Один погиб. Второй вернулся... после боя с ниндзя из Вельморы. От плаща остался лишь воротник.",
          .eng =
              "One is dead. The other is back... from a fight with ninja of Velmora. Of his cape, only the collar remains.",
          .portu =
              "Um morreu. O outro voltou... de uma luta com ninjas de Velmora. Da capa, sobrou a gola.",
          .spa =
              "Uno murió. El otro volvió... de un combate con ninjas de Velmora. De su capa queda el cuello.",
          .fra =
              "L'un est mort. L'autre est rentré... d'un combat contre des ninjas de Velmora. De sa cape, il reste le col."}},
        {kNilo,
         {.rus = "Опять пустой плащ, а искать новичков уже некогда. Что ж... шуту пора за кулисы.",
          .eng = "Another empty cape, and no time left to go recruiting. Ah well... exit the fool.",
          .portu =
              "Mais uma capa vazia, e já não há tempo para recrutar. Pois bem... o bobo sai de cena.",
          .spa =
              "Otra capa vacía, y ya no hay tiempo de reclutar. En fin... el bufón sale de escena.",
          .fra =
              "Encore une cape vide, et plus le temps de recruter. Eh bien... le bouffon quitte la scène."},
         {.clip = "Morvane6_quest_hide"}},
        {kUnhoodedNilo,
         {.rus = "Я достаточно долго дёргал за нити из темноты. Дальше я всё сделаю своими руками.",
          .eng =
              "I have pulled strings in the dark long enough. The rest I will do with my own hands.",
          .portu =
              "Já puxei fios no escuro por tempo demais. O resto eu faço com as minhas próprias mãos.",
          .spa =
              "Ya moví los hilos a oscuras bastante tiempo. El resto lo haré con mis propias manos.",
          .fra =
              "J'ai assez tiré les fils dans le noir. Le reste, je le ferai de mes propres mains."},
         {.stage = Lineup{{0, kUnhoodedNilo}, {1, kKelth}}, .clip = "Morvane6_quest_show"}},
        {kKelth, kSilence},
        {kDeveloper, kSequelInDevelopment, {.clip = "Morvane6_quest_develop"}},
        {kDeveloper, kFollowTheUpdates, {.stage = Lineup{}}},
    }};

// For Thulbor at 0. The exit stores nothing, so the scene returns until the counter is raised, and
// Kelth's question has to make sense on a repeated visit. His directions to the training hall are
// the player's hint about where to go next.
const Dialogue kPartnerNotMet{
    .stage = kThulborAndKelth,
    .lines = {
        {kKelth,
         {.rus = "Тулбор... Лестница стонала под тобой с самого низа.",
          .eng = "Thulbor... The stairs have been groaning under you all the way up.",
          .portu = "Thulbor... A escada veio gemendo com o seu peso desde lá de baixo.",
          .spa = "Thulbor... La escalera se queja de tu peso desde el primer peldaño.",
          .fra = "Thulbor... L'escalier gémit sous toi depuis la première marche."}},
        {kKelth,
         {.rus = "Но поднимался ты один. Ты уже познакомился с напарником?",
          .eng = "But I heard one pair of feet. Have you met your partner?",
          .portu = "Mas ouvi só um par de pés. Já foi conhecer o seu parceiro?",
          .spa = "Pero oí un solo par de pies. ¿Ya fuiste a conocer a tu compañero?",
          .fra = "Mais je n'ai entendu que tes pas. As-tu rencontré ton partenaire?"}},
        {kThulbor, kNotYet},
        {kKelth,
         {.rus = "Он ждёт тебя в убежище Морвейн. В тренировочном зале.",
          .eng = "He waits for you at Morvane's hideout. In the training hall.",
          .portu = "Ele espera por você no refúgio da Morvane. Na sala de treinamento.",
          .spa = "Te espera en el refugio de Morvane. En la sala de entrenamiento.",
          .fra = "Il t'attend au refuge Morvane. Dans la salle d'entraînement."}},
        {kKelth,
         {.rus = "Поспеши, скоро для вас будет задание. И не сворачивай... на кухню.",
          .eng =
              "Make haste; there will soon be a task for you both. And do not go... by way of the kitchen.",
          .portu = "Apresse-se; logo haverá uma tarefa para os dois. E não passe... pela cozinha.",
          .spa = "Date prisa; pronto habrá un encargo para los dos. Y no pases... por la cocina.",
          .fra =
              "Hâte-toi, il y aura bientôt une tâche pour vous deux. Et ne passe pas... par la cuisine."}},
        {kThulbor, kSilence},
    }};

// Kelth greets both men although just Thulbor is on stage; Voskar comes on when Thulbor leaves the
// questions to him. Slot 0 then passes from Thulbor to Voskar, while Kelth keeps slot 1. The hide
// clip stays on the line before the change and the show clip on the line that carries the new
// stage. Kelth's orders are in the plural (Схватите, Capturem, Capturen, Emparez-vous) because
// they are meant for both, and a new order has to follow that.
const Dialogue kSentAfterOmbric{
    .stage = kThulborAndKelth,
    .lines = {
        {kKelth,
         {.rus = "Воскар. Тулбор. Подойдите ближе... дождь заглушает мой голос.",
          .eng = "Voskar. Thulbor. Come closer... the rain is louder than I am.",
          .portu = "Voskar. Thulbor. Cheguem mais perto... a chuva fala mais alto do que eu.",
          .spa = "Voskar. Thulbor. Acérquense... la lluvia habla más fuerte que yo.",
          .fra = "Voskar. Thulbor. Approchez... la pluie parle plus fort que moi."}},
        {kKelth,
         {.rus = "Пришло время вашего первого общего задания.",
          .eng = "The time has come for your first task together.",
          .portu = "Chegou a hora da primeira tarefa de vocês dois.",
          .spa = "Llegó la hora de su primer encargo juntos.",
          .fra = "L'heure est venue de votre première tâche commune."}},
        {kThulbor,
         {.rus = "Наконец-то! Я уж и салфетку повязал. Кого подадите, господин Кельт?",
          .eng = "At last! I've had my napkin tucked in for days. Who is on the menu, Lord Kelth?",
          .portu =
              "Até que enfim! Já estou de guardanapo no pescoço. Quem está no cardápio, senhor Kelth?",
          .spa =
              "¡Por fin! Ya tengo puesta la servilleta. ¿A quién nos va a servir de cena, señor Kelth?",
          .fra = "Enfin! J'ai déjà noué ma serviette. Qui nous servez-vous, seigneur Kelth?"}},
        {kKelth,
         {.rus = "Отшельника по имени Омбрик. Он носитель... в нём запечатан зверь.",
          .eng = "A hermit named Ombric. He is a host... a beast is sealed within him.",
          .portu = "Um eremita chamado Ombric. É um hospedeiro... há uma fera selada dentro dele.",
          .spa = "A un ermitaño llamado Ombric. Es un portador... lleva una bestia sellada dentro.",
          .fra = "Un ermite du nom d'Ombric. C'est un hôte... une bête est scellée en lui."}},
        {kKelth,
         {.rus = "Этот зверь нужен Морвейну. Схватите старика.",
          .eng = "Morvane needs that beast. Seize the old man.",
          .portu = "A Morvane precisa dessa fera. Capturem o velho.",
          .spa = "Morvane necesita esa bestia. Capturen al anciano.",
          .fra = "Morvane a besoin de cette bête. Emparez-vous du vieillard."}},
        {kKelth,
         {.rus = "Живым. Разобьёте фонарь... погаснет и огонь.",
          .eng = "Alive. Break the lantern... and the flame is lost with it.",
          .portu = "Vivo. Se quebrarem a lanterna... a chama se perde junto.",
          .spa = "Vivo. Si rompen el farol... se pierde también la llama.",
          .fra = "Vivant. Brisez la lanterne... et la flamme est perdue."}},
        {kThulbor,
         {.rus =
              "Живым? Эх... Понюхать дали, а есть нельзя. Спрашивай дальше ты, Воскар, я расстроен.",
          .eng = "Alive? Bah... All sniff and no supper. You ask the rest, Voskar, I'm too upset.",
          .portu =
              "Vivo? Ah... Pode cheirar, mas não pode comer. Pergunte você o resto, Voskar, que eu desanimei.",
          .spa =
              "¿Vivo? Bah... Se huele, pero no se come. Pregunta tú lo demás, Voskar, que yo ya me desanimé.",
          .fra =
              "Vivant? Pff... On hume, mais on ne goûte pas. Demande le reste, Voskar, moi je suis trop déçu."},
         {.clip = "Morvane6_quest_hide"}},
        {kVoskar,
         {.rus = "Где нам его искать?",
          .eng = "Where do we find him?",
          .portu = "Onde o encontramos?",
          .spa = "¿Dónde lo encontramos?",
          .fra = "Où le trouverons-nous?"},
         {.stage = kVoskarAndKelth, .clip = "Morvane6_quest_show"}},
        {kKelth,
         {.rus = "В Ущелье облаков. Там, где кончаются даже козьи тропы.",
          .eng = "In the Gorge of Clouds. Up where even the goat tracks end.",
          .portu = "No Desfiladeiro das Nuvens. Lá onde acabam até as trilhas das cabras.",
          .spa = "En la Garganta de las Nubes. Allá donde terminan hasta los senderos de cabras.",
          .fra = "Dans la gorge des nuages. Là où s'arrêtent même les sentiers de chèvres."}},
        {kKelth,
         {.rus = "Соберитесь у входа в убежище Морвейн... и ступайте.",
          .eng = "Make ready at the entrance to the shelter... and go.",
          .portu = "Preparem-se na entrada do abrigo... e partam.",
          .spa = "Prepárense en la entrada al refugio de Morvane... y partan.",
          .fra = "Préparez-vous à l'entrée du refuge Morvane... et partez."}},
    }};

// The scene for Thulbor once neither 0 nor 1 applies. It can be seen many times, so it repeats a
// known order and brings no new one. Thulbor speaks to Kelth in the polite form (Будьте, Pierda,
// Soyez) and is answered in the familiar one; keep that split in new lines.
const Dialogue kReminderOfTheBeast{
    .stage = kThulborAndKelth,
    .lines = {
        {kKelth,
         {.rus =
              "Помни, Тулбор... Пойманный зверь Омбрика должен попасть в убежище Морвейн. Прямиком.",
          .eng =
              "Remember, Thulbor... Once caught, Ombric's beast goes to Morvane's hideout. Directly.",
          .portu =
              "Lembre-se, Thulbor... Uma vez capturada, a fera de Ombric vai para o refúgio da Morvane. Direto.",
          .spa =
              "Recuerda, Thulbor... Una vez capturada, la bestia de Ombric va al refugio de Morvane. Sin desvíos.",
          .fra =
              "Souviens-toi, Thulbor... Une fois prise, la bête d'Ombric va au refuge Morvane. Sans détour."}},
        {kThulbor,
         {.rus =
              "Будьте покойны, доставлю с пылу с жару. И по дороге ни кусочка не отщипну, обещаю!",
          .eng =
              "Rest easy, my lord, it'll reach you piping hot. And not one nibble on the way, I promise!",
          .portu =
              "Fique tranquilo, senhor, vai chegar quentinha. E sem nenhuma beliscada no caminho, prometo!",
          .spa =
              "Pierda cuidado, señor, le llegará recién salida del horno. ¡Y ni un pellizco por el camino, lo prometo!",
          .fra =
              "Soyez tranquille, elle vous arrivera toute chaude. Et je n'y toucherai pas en route, promis!"}},
        {kKelth, kSilence},
    }};

// First meeting, for quest value 1 alone. Voskar's kSilence cannot be dropped, because Kelth's
// next words, "You say nothing", answer it. The closing line sends the player to Barrik at the
// entrance to Dunhollow, and the exit's step to 2 records that this has been said.
const Dialogue kVoskarWelcomed{
    .stage = kVoskarAndKelth,
    .lines = {
        {kKelth,
         {.rus = "Воскар Коррат... Ты всё же пришёл. Я Кельт.",
          .eng = "Voskar Corrath... So you came. I am Kelth.",
          .portu = "Voskar Corrath... Então você veio. Eu sou Kelth.",
          .spa = "Voskar Corrath... Así que viniste. Yo soy Kelth.",
          .fra = "Voskar Corrath... Tu es donc venu. Je suis Kelth."}},
        {kKelth,
         {.rus = "Ты надел плащ с медным мотыльком. А знаешь ли, на какой свет он летит?",
          .eng = "You wear the copper moth. Do you know what light it flies towards?",
          .portu = "Você usa a mariposa de cobre. Sabe para que luz ela voa?",
          .spa = "Llevas la polilla de cobre. ¿Sabes hacia qué luz vuela?",
          .fra = "Tu portes la phalène de cuivre. Sais-tu vers quelle lumière elle vole?"}},
        {kVoskar,
         {.rus = "Надеюсь услышать это от вас.",
          .eng = "I was hoping you would tell me.",
          .portu = "Esperava que o senhor me dissesse.",
          .spa = "Esperaba que usted me lo dijera.",
          .fra = "J'espérais l'apprendre de vous."}},
        {kKelth,
         {.rus =
              "Великие страны правили долго... и только жгли друг у друга крыши. Вместо них миром будет править Морвейн.",
          .eng =
              "The great countries have ruled long... and only burned each other's roofs. Now Morvane will rule the world.",
          .portu =
              "Os grandes países reinaram por eras... e só queimaram os telhados uns dos outros. Agora o mundo será da Morvane.",
          .spa =
              "Los grandes países llevan mucho mandando... y solo saben quemar el techo ajeno. Ahora el mundo será de Morvane.",
          .fra =
              "Les grands pays ont longtemps régné... et n'ont fait que brûler le toit du voisin. Morvane gouvernera le monde."}},
        {kKelth,
         {.rus =
              "Один фонарь на весь мир. И у ниндзя не останется ни причин сражаться... ни врагов.",
          .eng =
              "One lantern over all the world. Then ninja will have nothing left to fight for... and no one to fight.",
          .portu =
              "Uma só lanterna sobre o mundo. E os ninjas não terão mais por que lutar... nem contra quem.",
          .spa =
              "Un solo farol sobre el mundo entero. Y los ninjas ya no tendrán por qué luchar... ni contra quién.",
          .fra =
              "Une seule lanterne sur le monde. Et les ninjas n'auront plus de raison de se battre... ni d'adversaire."}},
        {kKelth,
         {.rus =
              "Для этого мне нужны одарённые бойцы. Что они творили прежде, я не спрашиваю. Здесь всё смывает дождь.",
          .eng =
              "For that I need gifted fighters. What they did before, I do not ask. Here the rain washes everything off.",
          .portu =
              "Para isso, preciso de lutadores talentosos. O que fizeram antes, não pergunto. Aqui a chuva lava tudo.",
          .spa =
              "Para eso necesito luchadores con talento. No pregunto qué hicieron antes. Aquí la lluvia lo lava todo.",
          .fra =
              "Pour cela, il me faut des combattants doués. Leur passé ne m'intéresse pas. Ici, la pluie lave tout."}},
        {kVoskar, kSilence},
        {kKelth,
         {.rus = "Молчишь... Это хорошо. Добро пожаловать в Морвейн.",
          .eng = "You say nothing... That is good. Welcome to Morvane.",
          .portu = "Você se cala... Isso é bom. Bem-vindo à Morvane.",
          .spa = "Callas... Eso es bueno. Bienvenido a Morvane.",
          .fra = "Tu te tais... C'est bien. Bienvenue au sein de Morvane."}},
        {kKelth,
         {.rus = "Твоим напарником будет Баррик. Он уже мокнет у входа в Данхоллоу... ждёт тебя.",
          .eng =
              "Your partner is Barrik. He is already at the entrance to Dunhollow... waiting, and getting wet.",
          .portu =
              "Seu parceiro será Barrik. Ele já está na entrada de Dunhollow... esperando, debaixo de chuva.",
          .spa =
              "Tu compañero será Barrik. Ya está en la entrada de Dunhollow... esperando bajo la lluvia.",
          .fra =
              "Ton partenaire sera Barrik. Il est déjà à l'entrée de Dunhollow... il t'attend sous la pluie."}},
    }};

// Comes at 8 and above, and stays available because the stored 10 lies in the same range. Its
// first developer line has another text than the one in kNiloDropsTheHood but the same clip, so a
// change to that clip touches both scenes. Portuguese treats Morvane as feminine (traiu a
// Morvane), as it does in the tower's other scenes.
const Dialogue kVashtelHasFled{
    .stage = kVoskarAndKelth,
    .lines = {
        {kKelth,
         {.rus = "Ты слышал, Воскар? Ваштел предал Морвейн.",
          .eng = "Have you heard, Voskar? Vashtel has betrayed Morvane.",
          .portu = "Já soube, Voskar? Vashtel traiu a Morvane.",
          .spa = "¿Te enteraste, Voskar? Vashtel traicionó a Morvane.",
          .fra = "As-tu appris la nouvelle, Voskar? Vashtel a trahi Morvane."}},
        {kKelth,
         {.rus = "Он бежал ночью. Остались пустые склянки... да пудра на пороге.",
          .eng = "He fled in the night. He left empty vials... and powder on the doorstep.",
          .portu = "Fugiu durante a noite. Deixou frascos vazios... e pó de arroz na soleira.",
          .spa = "Huyó de noche. Dejó frascos vacíos... y talco en el umbral.",
          .fra =
              "Il a fui dans la nuit. Il a laissé des fioles vides... et de la poudre sur le seuil."}},
        {kVoskar,
         {.rus = "Знаю. Он заходил попрощаться.",
          .eng = "I know. He stopped to say goodbye.",
          .portu = "Eu sei. Ele passou para se despedir.",
          .spa = "Lo sé. Pasó a despedirse.",
          .fra = "Je sais. Il est passé me dire adieu."}},
        {kKelth,
         {.rus =
              "Без кары он не останется. Мотылёк летит медленно... но отыщет и его напудренный парик.",
          .eng =
              "He will not go unpunished. The moth is slow... but it gets into every wig in the end.",
          .portu =
              "Ele não ficará impune. A mariposa é lenta... mas não há peruca que escape dela.",
          .spa =
              "No quedará sin castigo. La polilla es lenta... pero no hay peluca que se le escape.",
          .fra =
              "Il ne restera pas impuni. La phalène est lente... mais elle vient à bout de toutes les perruques."}},
        {kKelth,
         {.rus = "Что до твоего нового напарника... он ещё не вступил в наши ряды. Жди.",
          .eng = "As for your new partner... he has not joined us yet. Wait.",
          .portu = "Quanto ao seu novo parceiro... ele ainda não se juntou a nós. Aguarde.",
          .spa = "En cuanto a tu nuevo compañero... aún no se nos ha unido. Espera.",
          .fra = "Quant à ton nouveau partenaire... il ne nous a pas encore rejoints. Attends."}},
        {kVoskar, kSilence},
        {kDeveloper, kContinuationUnderDevelopment, {.clip = "Morvane6_quest_develop"}},
        {kDeveloper, kFollowTheUpdates, {.stage = Lineup{}}},
    }};

// Splits the whole range of int in three, so there is a scene on each visit and a plain Episode
// can be returned. The counter comes in by value; progress changes through the member pointer
// given to Storing. Traced: 3 gives kNoRecruitYet and stays 3, 5 gives kRecruitReported and
// becomes 10, and 10 gives kNiloDropsTheHood and stays 10.
Episode GarrowEpisode(int quest) {
  // Takes in 0 as well, so the player may come here before the statue hall has moved the counter
  // to 1, and is asked the same question at either value.
  if (quest <= 4) return {kNoRecruitYet, ToDunhollow()};
  // The one branch here with a store. It passes over 6 to 9; if one of those were stored, the last
  // return would answer it just as it does 10.
  if (quest == 5) return {kRecruitReported, ToDunhollow().Storing(&Save::quest_garrow, 10)};
  // Reached at 6 and above. With nothing stored, the scene starts over from its first line, with
  // kNilo in slot 0, on each further visit.
  return {kNiloDropsTheHood, ToDunhollow()};
}

// Two values have scenes of their own and the rest share the reminder, so this too answers for any
// int and can return a plain Episode. Traced: 0 stays 0, 1 becomes 2, and 2 stays 2.
Episode ThulborEpisode(int quest) {
  // Without a store, this branch cannot move Thulbor on: the counter has to reach 1 by another way
  // before kSentAfterOmbric can play.
  if (quest == 0) return {kPartnerNotMet, ToDunhollow()};
  // An exact match, so the order is given once, and the stored 2 sends the next visit to the
  // reminder. Were the store left out, Kelth would give the same first task afresh each time.
  if (quest == 1) return {kSentAfterOmbric, ToDunhollow().Storing(&Save::quest_thulbor, 2)};
  // Catches what is neither 0 nor 1, so a new stage for Thulbor needs its own test above this line
  // to be seen.
  return {kReminderOfTheBeast, ToDunhollow()};
}

// Returns an optional, unlike its two neighbours, because Voskar's counter has gaps: 0 and 2 to 7
// have no scene here. Traced: 1 gives the welcome and becomes 2, a second visit at 2 gets the idle
// result, and 9 gives kVashtelHasFled and becomes 10.
std::optional<Episode> VoskarEpisode(int quest) {
  // Episode must be named here, while the two functions above can return bare braces. There the
  // braces build the Episode directly; std::optional has no constructor that takes a dialogue and
  // an exit.
  if (quest == 1) return Episode{kVoskarWelcomed, ToDunhollow().Storing(&Save::quest_voskar, 2)};
  // An open range that includes the value it stores, so the scene comes back at 10 and writes 10
  // again. A further stage for Voskar beyond 8 would have to be tested before this line.
  if (quest >= 8) return Episode{kVashtelHasFled, ToDunhollow().Storing(&Save::quest_voskar, 10)};
  // Can pass kVoskar directly, as this function is called for no other player. The statue hall
  // serves several players with one idle line and has to work the figure out from the state.
  return NothingToDo(kVoskar, &Game::Dunho_handler);
}

// Picks by player first and leaves the stage to that player's own function. Each call hands over
// the counter that bears the same name as the string tested; a mismatch would show one player's
// scenes by another's progress. Since player holds one value, the order of the tests has no
// effect.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // The string names the player, while his scenes use kNilo and kUnhoodedNilo. The return wraps
  // the Episode into the optional, so a value is present for him whatever his counter says.
  if (state.player == "garrow") return GarrowEpisode(state.quest_garrow);
  // Thulbor likewise gets a scene at every value of his counter, so he has no idle visit to the
  // tower.
  if (state.player == "thulbor") return ThulborEpisode(state.quest_thulbor);
  // Here the result is an optional already and is passed on as it is. An idle result from
  // VoskarEpisode is therefore final and does not go on to the nullopt below.
  if (state.player == "voskar") return VoskarEpisode(state.quest_voskar);
  // Other players get an empty optional, where the statue hall and the snow plain call NothingToDo
  // with PlayerInOrganisation. A player who is to be received in the tower needs a test of his own
  // above this line.
  return std::nullopt;
}

}  // namespace

// Passes the optional on unopened, so the case without an episode is left to Perform. The method's
// name also begins the hide, show and develop clip names in the scenes above, and they have to be
// kept in step if it changes.
void Game::Morvane6_quest() { Perform(kTower, ChooseEpisode(state_)); }

}  // namespace velmora
