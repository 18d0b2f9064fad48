// The Prelan sends two teachers out with their teams: dorvan in the present, feldor in the past.

#include "story/village/office_missions.h"

#include "story/script.h"

namespace velmora {
namespace {

// Used in both periods: kPrelan says it to Dorvan and kYoungerPrelan says it to Feldor. Dorvan's
// scene swaps the Spanish wording through Reworded, so an edit to the Spanish here reaches Feldor
// alone.
constexpr Text kComeBackLater{.rus = "Зайди позже, у меня будет для тебя задание.",
                              .eng = "Come back later, I'll have a task for you.",
                              .portu = "Volte mais tarde, terei uma tarefa para você.",
                              .spa = "Vuelve más tarde, tendré una tarea para ti.",
                              .fra = "Viens plus tard, j'ai une mission pour toi."};

// A thought, hence the brackets, that closes both kDorvanStillHere and kFeldorStillHere. Feldor's
// copy replaces the Portuguese wording, so an edit to that language here reaches Dorvan alone.
constexpr Text kTeamAtTheGate{.rus = "(Ребята уже ждут меня возле ворот...)",
                              .eng = "(The guys are already waiting for me at the gate...)",
                              .portu = "(A galera já está me esperando no portão ...)",
                              .spa = "(Los chicos ya me están esperando en la puerta...)",
                              .fra = "(Les gars m'attendent déjà au portail...)"};

/// The same text, worded differently in one language.
constexpr Text Reworded(Text text, Phrase Text::*language, Phrase wording) {
  // The text came in by value, so the assignment alters a copy and the shared constant keeps its
  // wording. The pointer to member selects the field to overwrite: with &Text::spa and
  // kComeBackLater, the Spanish is replaced and the other four languages come through as they
  // were. To change two languages, nest two calls.
  text.*language = wording;
  return text;
}

// Common opening of kDorvanTooEarly and kEscortMission, and never played by itself. Then yields a
// new dialogue with further lines after this one, and both results take their stage from here, so
// moving an actor here moves him in both. kDorvanStillHere borrows the stage but not the greeting.
// The definition has to stay above those that use it.
const Dialogue kDorvanGreeted{.stage = {{0, kDorvan}, {2, kPrelan}},
                              .lines = {
                                  {kPrelan,
                                   {.rus = "А, Дорван. Входи, входи. Денёк сегодня хлопотный.",
                                    .eng = "Ah, Dorvan. Come in, come in. A busy day, I'm afraid.",
                                    .portu = "Ah, Dorvan. Entre, entre. Hoje está uma correria.",
                                    .spa = "Ah, Dorvan. Pasa, pasa. Hoy tengo mucho trabajo.",
                                    .fra = "Ah, Dorvan. Entre, entre. Quelle journée chargée!"}},
                              }};

// Plays while either quest is behind: quest_dorvan below 2, or quest_tavor below 10 with
// quest_dorvan at 2. The words name no cause, so they fit both cases. Nothing is stored, and
// Dorvan can come back as often as he likes.
const Dialogue kDorvanTooEarly = kDorvanGreeted.Then({
    {kPrelan, Reworded(kComeBackLater, &Text::spa, "Vuelve más tarde, tendré una tarea para ti")},
    {kDorvan,
     {.rus = "Как скажете, господин Прелан. Приходить позже я умею.",
      .eng = "As you wish, Prelan. Coming later is a talent of mine.",
      .portu = "Como quiser, senhor Prelan. Chegar mais tarde é comigo mesmo.",
      .spa = "Como usted diga, señor Prelan. Llegar más tarde es mi especialidad.",
      .fra = "À vos ordres, monsieur le Prelan. Venir plus tard, c'est dans mes cordes."}},
});

// Plays when quest_dorvan is 2 and quest_tavor is 10. The Prelan speaks of the team's test as
// already passed, so the scene would come too soon if the condition on tavor's quest were
// loosened. The Land of Sorvask and the gate come up again in kDorvanStillHere; if the destination
// or the meeting place changes, both dialogues need the edit.
const Dialogue kEscortMission = kDorvanGreeted.Then({
    {kPrelan,
     {.rus = "Слышал, твои трое выдержали испытание. Что ж, у меня есть миссия для твоей команды.",
      .eng = "I hear your three have passed their test. Well then, I have a mission for your team.",
      .portu =
          "Soube que os seus três passaram no teste. Pois bem, tenho uma missão para a sua equipe.",
      .spa =
          "Supe que tus tres alumnos pasaron la prueba. Pues bien, tengo una misión para tu equipo.",
      .fra =
          "On me dit que tes trois élèves ont réussi l'épreuve. Eh bien, j'ai une mission pour ton équipe."}},
    {kDorvan,
     {.rus = "Они будут в восторге. И очень громко. Что нужно сделать?",
      .eng = "They'll be thrilled. Loudly. What are we to do?",
      .portu = "Eles vão adorar. Aos berros. O que temos que fazer?",
      .spa = "Se van a alegrar. A gritos. ¿Qué debemos hacer?",
      .fra = "Ils vont être ravis. Et ça va s'entendre. Que devons-nous faire?"}},
    {kPrelan,
     {.rus =
          "Проводить одного строителя в страну Сорваск. И доставить его туда в целости и сохранности.",
      .eng =
          "Escort a certain builder to the Land of Sorvask, and see that he arrives in one piece.",
      .portu =
          "Escoltar um certo construtor até o País de Sorvask e cuidar para que ele chegue inteiro.",
      .spa = "Escoltar a cierto constructor hasta el País de Sorvask y procurar que llegue entero.",
      .fra =
          "Escorter un certain bâtisseur jusqu'au pays de Sorvask, et veiller à ce qu'il arrive entier."}},
    {kDorvan,
     {.rus = "Стоит ли ждать неприятностей? Кроме тех трёх, что я беру с собой.",
      .eng = "Should I expect trouble? Apart from the three I'm bringing along.",
      .portu = "Devo esperar problemas? Fora os três que vou levar comigo.",
      .spa = "¿Debo esperar problemas? Aparte de los tres que llevo conmigo.",
      .fra = "Dois-je m'attendre à des ennuis? À part les trois que j'emmène."}},
    {kPrelan,
     {.rus = "Ни малейших. Миссия низкого ранга: самое страшное, что вам грозит, — это мозоли.",
      .eng = "None whatsoever. It is a mission of low rank. The worst you will face is blisters.",
      .portu = "Nenhum. É uma missão de nível baixo. O maior perigo são as bolhas nos pés.",
      .spa = "Ninguno. Es una misión de rango bajo. El mayor peligro serán las ampollas.",
      .fra =
          "Pas le moindre. C'est une mission de rang modeste: vous ne risquez que des ampoules."}},
    {kDorvan,
     {.rus = "Понял, возьму пластырь. Соберу команду у ворот, и выступаем.",
      .eng = "Understood. I'll pack bandages. We set out from the Velmora gate at once.",
      .portu = "Entendido. Vou levar curativos. Partimos agora mesmo do portão de Velmora.",
      .spa = "Entendido. Llevaré vendas. Salimos ahora mismo por la puerta de Velmora.",
      .fra =
          "Compris, j'emporte des pansements. Nous partons sur-le-champ par la porte de Velmora."}},
});

// Plays once quest_dorvan is above 2. The Prelan shows surprise instead of the usual welcome, so
// the dialogue is written from scratch and takes nothing but the stage from kDorvanGreeted. Dorvan
// speaks twice in a row at the end: first his excuse aloud, then the bracketed thought, which the
// Prelan does not hear.
const Dialogue kDorvanStillHere{
    .stage = kDorvanGreeted.stage,
    .lines = {
        {kPrelan,
         {.rus = "Дорван? Ты ещё здесь? Я полагал, ты уже на полпути в страну Сорваск!",
          .eng = "Dorvan? Still here? I had you halfway to the Land of Sorvask by now!",
          .portu =
              "Dorvan? Ainda por aqui? Achei que você já estivesse a meio caminho do País de Sorvask!",
          .spa = "¿Dorvan? ¿Sigues aquí? ¡Ya te hacía a medio camino del País de Sorvask!",
          .fra = "Dorvan? Encore ici? Je te croyais à mi-chemin du pays de Sorvask!"}},
        {kDorvan,
         {.rus = "Команда заканчивает тренировку. Сегодня мы отрабатываем терпение.",
          .eng = "My team is just finishing its training. Today's subject is patience.",
          .portu = "Minha equipe está terminando o treino. A lição de hoje é paciência.",
          .spa = "Mi equipo está terminando de entrenar. La lección de hoy es la paciencia.",
          .fra = "Mon équipe termine son entraînement. La leçon du jour porte sur la patience."}},
        {kDorvan, kTeamAtTheGate},
    }};

// Counterpart of kDorvanGreeted for the past, with the same places 0 and 2. The man behind the
// desk is kYoungerPrelan here, and the lines added in Feldor's scenes must name him too: kPrelan
// is a different actor and is not on this stage.
const Dialogue kFeldorGreeted{.stage = {{0, kFeldor}, {2, kYoungerPrelan}},
                              .lines = {
                                  {kYoungerPrelan,
                                   {.rus = "Фельдор! Рад тебя видеть.",
                                    .eng = "Feldor! It is good to see you.",
                                    .portu = "Feldor! Que bom ver você.",
                                    .spa = "¡Feldor! Me alegra verte.",
                                    .fra = "Feldor! Quel plaisir de te voir."}},
                              }};

// Plays while quest_feldor is below 4. It reuses the shared kComeBackLater unchanged, then gives
// Feldor a reply of his own.
const Dialogue kFeldorTooEarly = kFeldorGreeted.Then({
    {kYoungerPrelan, kComeBackLater},
    {kFeldor,
     {.rus = "Конечно, господин Прелан. Не буду вам мешать.",
      .eng = "Of course, Prelan. I'll leave you to your work.",
      .portu = "Claro, senhor Prelan. Vou deixá-lo trabalhar.",
      .spa = "Por supuesto, señor Prelan. Lo dejo trabajar.",
      .fra = "Bien sûr, monsieur le Prelan. Je vous laisse travailler."}},
});

// Plays at quest_feldor 4. The news of the invasion is one sentence cut in two: the first part
// ends in dots and the next begins with them in all five languages, so nothing may be put between
// these lines. Feldor meets the remark on Dorvan's new rank with kSilence before he accepts, which
// leaves his doubt unspoken. The bridge is named again in kFeldorStillHere, so the target of the
// mission has to agree in both.
const Dialogue kBridgeMission = kFeldorGreeted.Then({
    {kYoungerPrelan,
     {.rus = "Прикрой дверь и подойди к карте. Есть задание для твоей команды.",
      .eng = "Close the door and come over to the map. I have a task for your team.",
      .portu = "Feche a porta e venha até o mapa. Tenho uma tarefa para a sua equipe.",
      .spa = "Cierra la puerta y acércate al mapa. Tengo una tarea para tu equipo.",
      .fra = "Ferme la porte et approche-toi de la carte. J'ai une tâche à confier à ton équipe."}},
    {kFeldor,
     {.rus = "Судя по вашему лицу, дело серьёзное. Что от нас требуется?",
      .eng = "It must be serious, from the look on your face. What do you need of us?",
      .portu = "Pela sua expressão, é coisa séria. O que o senhor quer que façamos?",
      .spa = "Por su cara, debe de ser serio. ¿Qué necesita que hagamos?",
      .fra = "À voir votre visage, c'est sérieux. Qu'attendez-vous de nous?"}},
    {kYoungerPrelan,
     {.rus = "На рассвете прибыл гонец. Армия страны Друск...",
      .eng = "A runner came at dawn. The army of the Land of Drusk...",
      .portu = "Um mensageiro chegou ao amanhecer. O exército do País de Drusk...",
      .spa = "Al amanecer llegó un mensajero. El ejército del País de Drusk...",
      .fra = "Un messager est arrivé à l'aube. L'armée du pays de Drusk..."}},
    {kYoungerPrelan,
     {.rus = "...перешла границу и идёт по землям скрытой деревни Ильвиш.",
      .eng = "...is over the border and marching through the lands of the hidden Ilvish village.",
      .portu = "...cruzou a fronteira e avança pelas terras da vila secreta de Ilvish.",
      .spa = "...cruzó la frontera y avanza por las tierras de la aldea oculta de Ilvish.",
      .fra = "...a franchi la frontière et envahit les terres du village caché d'Ilvish."}},
    {kYoungerPrelan,
     {.rus = "Вы погасите фонари, проберётесь в тыл врага и разрушите вот этот мост.",
      .eng = "You will put out your lanterns, slip behind their lines and bring down this bridge.",
      .portu =
          "Vocês vão apagar as lanternas, passar para trás das linhas inimigas e derrubar esta ponte.",
      .spa = "Apagarán los faroles, se colarán tras las líneas enemigas y derribarán este puente.",
      .fra = "Vous éteindrez vos lanternes, passerez derrière leurs lignes et abattrez ce pont."}},
    {kYoungerPrelan,
     {.rus =
          "По нему идут все их обозы, до последнего мешка риса. А голодная армия далеко не уйдёт.",
      .eng =
          "All their supplies cross it, down to the last sack of rice. A hungry army does not march far.",
      .portu =
          "Todos os suprimentos deles passam por ali, até o último saco de arroz. Exército com fome não vai longe.",
      .spa =
          "Por ahí pasan todas sus provisiones, hasta el último saco de arroz. Un ejército con hambre no llega lejos.",
      .fra =
          "Tout leur ravitaillement y passe, jusqu'au dernier sac de riz. Une armée affamée ne va pas loin."}},
    {kFeldor,
     {.rus = "Всё ясно. А как быть с Дорваном?",
      .eng = "That's all clear. And what about Dorvan?",
      .portu = "Está tudo claro. E quanto ao Dorvan?",
      .spa = "Está todo claro. ¿Y qué hay de Dorvan?",
      .fra = "Tout est clair. Et pour Dorvan?"}},
    {kYoungerPrelan,
     {.rus = "Мальчик получил новое звание. Вот и случай проверить, по плечу ли оно ему.",
      .eng =
          "The boy has been raised to the senior rank. Here is a fine chance to see whether it fits him.",
      .portu =
          "O garoto foi promovido à patente superior. Eis uma boa ocasião para ver se está à altura.",
      .spa =
          "El muchacho ascendió al rango superior. Es una buena ocasión para ver si está a la altura.",
      .fra =
          "Le garçon vient d'être promu au grade supérieur. Belle occasion de voir s'il en a la carrure."}},
    {kFeldor, kSilence},
    {kFeldor,
     {.rus = "Я соберу ребят у ворот. Мы выступаем, господин Прелан.",
      .eng = "I'll gather the children at the Velmora gate. We're on our way, Prelan.",
      .portu = "Vou reunir as crianças no portão de Velmora. Estamos de partida, senhor Prelan.",
      .spa = "Reuniré a los chicos en la puerta de Velmora. Nos ponemos en marcha, señor Prelan.",
      .fra =
          "Je rassemble les enfants à la porte de Velmora. Nous nous mettons en route, monsieur le Prelan."}},
});

// Plays once quest_feldor is above 4. The Prelan's impatience about the bridge makes sense only
// after kBridgeMission, which stores a number in that range. As with Dorvan, the stage is
// borrowed, the greeting is left out and the last line is a thought about the gate.
const Dialogue kFeldorStillHere{
    .stage = kFeldorGreeted.stage,
    .lines = {
        {kYoungerPrelan,
         {.rus = "Как, Фельдор, ты ещё не на задании? Мост сам собой не рухнет.",
          .eng = "What, Feldor, not yet on your mission? That bridge will not fall down by itself.",
          .portu =
              "Como assim, Feldor, ainda não saiu em missão? Aquela ponte não vai cair sozinha.",
          .spa = "¿Cómo, Feldor? ¿Aún no sales a tu misión? Ese puente no se va a caer solo.",
          .fra = "Comment, Feldor, pas encore en mission? Ce pont ne tombera pas tout seul."}},
        {kFeldor,
         {.rus =
              "Выступаем, как только Гарров в третий раз переложит сумку. Наверное, он уже закончил.",
          .eng =
              "We set off as soon as Garrow has packed his satchel for the third time. He must be done by now.",
          .portu =
              "Partimos assim que o Garrow arrumar a bolsa pela terceira vez. Ele já deve ter terminado.",
          .spa = "Salimos en cuanto Garrow arme su morral por tercera vez. Ya debe de estar listo.",
          .fra =
              "Nous partons dès que Garrow aura refait sa besace pour la troisième fois. Il doit avoir fini."}},
        {kFeldor, Reworded(kTeamAtTheGate, &Text::portu,
                           "(Os caras já estão me esperando perto do portão...)")},
    }};

}  // namespace

// Chooses by two quests at once, and each test narrows what the next must handle. With
// quest_dorvan 1 and quest_tavor 11 the result is too early; with 2 and 9, too early again; with 2
// and 10, the mission; with 2 and 11, nothing; with 10 and any quest_tavor, still here. The period
// is left to the caller, which has to check it first.
std::optional<Episode> DorvanAtOffice(const Save& state) {
  // This must come before the tests on quest_tavor. After the mission quest_dorvan is 10, and if
  // tavor has meanwhile moved on to 11, the nullopt test would otherwise win and the reminder
  // would be lost.
  if (state.quest_dorvan > 2) return Episode{kDorvanStillHere, ToMap()};
  // quest_dorvan is at most 2 by now, so passing this line means it is exactly 2 and that
  // quest_tavor is at least 10.
  if (state.quest_dorvan < 2 || state.quest_tavor < 10) return Episode{kDorvanTooEarly, ToMap()};
  // The one path without a scene: Dorvan is ready, but tavor's quest has gone past 10, the single
  // value at which the mission is given. ChooseEpisode in office.cpp hands the empty result
  // straight on.
  if (state.quest_tavor > 10) return std::nullopt;
  // The number jumps from 2 to 10, which is above 2, so the next visit gets kDorvanStillHere.
  // quest_tavor is read as a condition but not changed here.
  return Episode{kEscortMission, ToMap().Storing(&Save::quest_dorvan, 10)};
}

// The three cases, below 4, exactly 4 and the rest, cover all numbers, so a plain Episode is
// enough where DorvanAtOffice needs an optional. No other character's quest is consulted.
Episode FeldorAtOffice(const Save& state) {
  if (state.quest_feldor < 4) return {kFeldorTooEarly, ToMap()};
  // Storing 10 puts feldor past this test, so the mission is given once and later visits end in
  // the last return.
  if (state.quest_feldor == 4) return {kBridgeMission, ToMap().Storing(&Save::quest_feldor, 10)};
  // Takes in everything from 5 up and not just the stored 10, so a number added between the two
  // would also get the reminder.
  return {kFeldorStillHere, ToMap()};
}

}  // namespace velmora
