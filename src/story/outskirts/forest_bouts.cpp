// Belvin's bouts with trevik, and in the past feldor's with brondel.

#include "story/outskirts/forest_bouts.h"

#include "story/bout_series.h"
#include "story/script.h"

namespace velmora {
namespace {

// Turns the state of a bout series into the episode to play, once for belvin against trevik and
// once for feldor against brondel. Both functions run the same steps: DueBout tells which bout is
// next, the number picks the opening, and BoutEpisode gets the four scenes together with the
// state. With no bout due they give NothingToDo instead. The dialogues are constants that the
// scenes draw on, and each pair of fighters shares one Lineup. Neither function checks the player;
// the forest's ChooseEpisode has done that before the call.
const Lineup kBelvinAndTrevik{{0, kBelvin}, {1, kTrevik}};

// Opening of bout 1 and no other. Trevik does not know belvin yet and works out the clan from hair
// and coat, so the scene would make no sense after kTrevikAsksAgain, where he calls belvin by
// name.
const Dialogue kTrevikSpotsACorrath{
    .stage = kBelvinAndTrevik,
    .lines = {
        {kTrevik,
         {.rus = "Эй, в высоком воротнике! Постой. Мой сокол следит за тобой от самых ворот.",
          .eng = "You, in the high collar! Stop. My falcon has been watching you since the gate.",
          .portu = "Ei, você da gola alta! Pare. Meu falcão está de olho em você desde o portão.",
          .spa = "¡Tú, el del cuello alto! Detente. Mi halcón te sigue desde la puerta.",
          .fra =
              "Toi, avec le col montant! Halte. Mon faucon te suit depuis la porte du village."}},
        {kTrevik,
         {.rus = "Пепельные волосы, одежда винного цвета... Ты ведь из клана Коррат?",
          .eng = "Hair like ash, a coat like wine... You'd be of the Corrath clan?",
          .portu = "Cabelo cor de cinza, roupa cor de vinho... Você é do clã Corrath, não é?",
          .spa = "Pelo color ceniza, ropa color vino... Eres del clan Corrath, ¿verdad?",
          .fra = "Des cheveux de cendre, un habit lie-de-vin... Tu es bien du clan Corrath?"}},
        {kBelvin,
         {.rus = "Да. Тебе-то что?",
          .eng = "I am. What of it?",
          .portu = "Sou. E daí?",
          .spa = "Sí. ¿Y qué?",
          .fra = "Oui. Et alors?"}},
        {kTrevik,
         {.rus = "О вашей силе поют песни. Хочу посмотреть, много ли в них вранья.",
          .eng =
              "They sing songs about your strength. I want to see how much of it is just singing.",
          .portu =
              "Fazem até canções sobre a força de vocês. Quero ver quanto disso é só cantoria.",
          .spa =
              "La fuerza de tu clan se celebra hasta en canciones. Quiero ver cuánto es puro cuento.",
          .fra =
              "On fait des chansons sur la force des tiens. Je veux voir ce qu'il en reste sans la musique."}},
        {kBelvin,
         {.rus = "Ты слышал эти песни. И всё равно решил со мной драться?",
          .eng = "You've heard the songs. And you still picked me to fight?",
          .portu = "Você ouviu as canções. E mesmo assim quer lutar comigo?",
          .spa = "Oíste las canciones. ¿Y aun así quieres pelear conmigo?",
          .fra = "Tu connais les chansons. Et tu viens quand même me défier?"}},
        {kBelvin,
         {.rus = "Глупец. Твоя птица и то умнее.",
          .eng = "Fool. Your bird has more sense.",
          .portu = "Tolo. Até o seu pássaro tem mais juízo.",
          .spa = "Tonto. Hasta tu pájaro tiene más seso.",
          .fra = "Imbécile. Ton oiseau a plus de cervelle que toi."}},
        {kTrevik,
         {.rus = "Кто тут глупец, покажет бой. Защищайся!",
          .eng = "The fight will tell us which one's the fool. On your guard!",
          .portu = "A luta dirá quem é o tolo aqui. Em guarda!",
          .spa = "La pelea dirá quién es el tonto. ¡En guardia!",
          .fra = "Le combat dira lequel de nous est l'imbécile. En garde!"}},
    }};

// Used twice in BoutWithTrevik: whole, as the opening of each bout after the first, and as the
// base of the refusal, to which a line about chakra is added. An edit here changes both scenes.
const Dialogue kTrevikAsksAgain{
    .stage = kBelvinAndTrevik,
    .lines = {
        {kTrevik,
         {.rus = "Бельвин Коррат! Я узнал тебя по шагам.",
          .eng = "Belvin Corrath! I knew you by your footsteps.",
          .portu = "Belvin Corrath! Reconheci você pelos passos.",
          .spa = "¡Belvin Corrath! Te reconocí por los pasos.",
          .fra = "Belvin Corrath! Je t'ai reconnu à ton pas."}},
        {kTrevik,
         {.rus = "Сокол накормлен, поляна свободна. Не откажешься от поединка?",
          .eng = "The falcon is fed and the glade is free. Any objection to a fight?",
          .portu = "O falcão já comeu e a clareira está livre. Topa um duelo?",
          .spa = "El halcón ya comió y el claro está libre. ¿Qué me dices de un duelo?",
          .fra = "Le faucon est nourri, la clairière est libre. Un duel, ça te tente?"}},
        {kBelvin,
         {.rus = "Охотно. Хоть что-то хорошее за день.",
          .eng = "Gladly. Best thing I've heard all day.",
          .portu = "Com prazer. Enfim uma boa notícia hoje.",
          .spa = "Con gusto. Lo mejor que he oído en todo el día.",
          .fra = "Volontiers. Enfin une bonne nouvelle."}},
    }};

// The same scene closes a won bout whatever its number, so the text must not count the bouts or
// speak of a first or last one.
const Dialogue kBelvinWins{
    .stage = kBelvinAndTrevik,
    .lines = {
        {kBelvin,
         {.rus = "Ты принял Корратов за лёгкую дичь. Зря.",
          .eng = "You took the Corraths for easy prey. Your mistake.",
          .portu = "Você achou que os Corrath fossem presa fácil. Erro seu.",
          .spa = "Creíste que los Corrath éramos presa fácil. Error tuyo.",
          .fra = "Tu as pris les Corrath pour du petit gibier. Erreur."}},
        {kTrevik,
         {.rus = "Ардвины кланяются редко, так что запомни этот поклон. Ты достойный соперник.",
          .eng = "An Ardwyn seldom bows, so remember this one. You are a worthy opponent.",
          .portu =
              "Um Ardwyn raramente se curva, então guarde este momento. Você é um rival digno.",
          .spa =
              "Un Ardwyn rara vez se inclina, así que recuerda esta reverencia. Eres un rival digno.",
          .fra =
              "Un Ardwyn s'incline rarement, alors souviens-t'en. Tu es un rival digne de moi."}},
    }};

// After trevik's boast belvin has three entries in a row: a silence, then two thoughts in
// brackets. Trevik therefore gets no spoken answer. Like kBelvinWins, this serves every bout of
// the series.
const Dialogue kTrevikWins{
    .stage = kBelvinAndTrevik,
    .lines = {
        {kTrevik,
         {.rus = "Выше Ардвинов в Вельморе не летает ни один клан. Пусть споют и об этом!",
          .eng = "No clan in Velmora flies higher than the Ardwyns. Let them put that in a song!",
          .portu =
              "Nenhum clã de Velmora voa mais alto que os Ardwyn. Que façam uma canção sobre isso!",
          .spa =
              "Ningún clan de Velmora vuela más alto que los Ardwyn. ¡Que le hagan una canción a eso!",
          .fra =
              "Aucun clan de Velmora ne vole plus haut que les Ardwyn. Qu'on en fasse une chanson!"}},
        {kBelvin, kSilence},
        {kBelvin,
         {.rus = "(Проиграл. И кому — хвастуну с птичкой.)",
          .eng = "(Beaten. By a show-off with a pet bird.)",
          .portu = "(Perdi. Para um exibido com um passarinho.)",
          .spa = "(Perdí. Contra un presumido con un pajarito.)",
          .fra = "(Battu. Par un vantard et son canari.)"}},
        {kBelvin,
         {.rus = "(Если мне не по силам даже он, как я убью Воскара?)",
          .eng = "(If even he is too much for me, how will I ever kill Voskar?)",
          .portu = "(Se nem com ele eu posso, como é que um dia vou matar o Voskar?)",
          .spa = "(Si ni con él puedo, ¿cómo voy a matar algún día a Voskar?)",
          .fra = "(Si même lui est trop fort pour moi, comment pourrai-je un jour tuer Voskar?)"}},
    }};

// Slot 0 holds the one the player controls and slot 1 the opponent, the same order as in
// kBelvinAndTrevik. The four dialogues that name it as their stage need it defined first;
// kFeldorAccepts names no stage, since it starts from kBrondelBarsTheWay.
const Lineup kFeldorAndBrondel{{0, kFeldor}, {1, kBrondel}};

// Opening of bout 1. Each names the other here, brondel by a nickname and feldor by name and
// descent; later scenes take it for granted that they have met.
const Dialogue kBrondelSpotsFeldor{
    .stage = kFeldorAndBrondel,
    .lines = {
        {kBrondel,
         {.rus =
              "Светлая коса... Только что был у дупла — и уже у пня, а трава не примята. Техника телепортации!",
          .eng =
              "A fair braid... By the hollow tree one blink, by the stump the next. A teleporting technique!",
          .portu =
              "Trança loira... Uma hora está na árvore oca, eu pisco e já está no toco. Técnica de teletransporte!",
          .spa =
              "Trenza rubia... Estabas en el árbol hueco y ya estás en el tocón. ¡Técnica de teletransporte!",
          .fra =
              "Une tresse blonde... De l'arbre creux à la souche en un clin d'œil. Une technique de téléportation!"}},
        {kBrondel,
         {.rus = "Не трудись представляться, это долго. Ты — Молния Вельморы.",
          .eng = "Skip the introductions, they take too long. You're the Lightning of Velmora.",
          .portu = "Pule as apresentações, que demoram demais. Você é o Relâmpago de Velmora.",
          .spa = "Sáltate las presentaciones, que tardan mucho. Eres el Relámpago de Velmora.",
          .fra = "Pas de présentations, c'est trop long. Tu es la Foudre de Velmora."}},
        {kFeldor,
         {.rus =
              "А я узнаю эту накидку из перьев. Ты Брондел, сын третьего главы деревни за холмами.",
          .eng =
              "And I know that feathered mantle. You're Brondel, son of the third leader of the village over the hills.",
          .portu =
              "E eu conheço esse manto de penas. Você é Brondel, filho do terceiro líder da vila além das colinas.",
          .spa =
              "Y yo conozco ese manto de plumas. Eres Brondel, hijo del tercer líder de la aldea tras las colinas.",
          .fra =
              "Et moi, je connais ce manteau de plumes. Tu es Brondel, fils du troisième chef du village d'outre-monts."}},
        {kFeldor,
         {.rus = "Говорят, ты так быстр, что приходишь домой раньше собственных писем.",
          .eng = "They tell me you're so quick that you get home ahead of your own letters.",
          .portu = "Dizem que você é tão veloz que chega em casa antes das próprias cartas.",
          .spa = "Dicen que eres tan veloz que llegas a casa antes que tus propias cartas.",
          .fra = "On te dit si rapide que tu rentres chez toi avant tes propres lettres."}},
        {kBrondel,
         {.rus = "Чем слухам верить, проверь сам! Сейчас же, пока вон тот лист не упал!",
          .eng = "Why take their word for it? Let's find out, now, before that leaf lands!",
          .portu = "Chega de boato! Vamos tirar a prova já, antes que aquela folha caia!",
          .spa = "¿Para qué creerles? ¡Comprobémoslo ya, antes de que caiga esa hoja!",
          .fra =
              "Assez de on-dit! Vérifions tout de suite, avant que cette feuille touche terre!"}},
    }};

// Not an opening by itself. It breaks off at feldor's thought, before he gives an answer, so that
// either an acceptance or a refusal can follow: kFeldorAccepts adds the one, the refusal in
// BoutWithBrondel the other. An answer placed here would turn up in both.
const Dialogue kBrondelBarsTheWay{
    .stage = kFeldorAndBrondel,
    .lines = {
        {kBrondel,
         {.rus = "Снова одна тропа на двоих, Фельдор Харровинд! Я жду тебя уже целую минуту.",
          .eng = "The same path again, Feldor Harrowind! I've been waiting a whole minute.",
          .portu =
              "De novo na mesma trilha, Feldor Harrowind! Faz um minuto inteiro que estou esperando.",
          .spa =
              "¡Otra vez en el mismo sendero, Feldor Harrowind! Llevo un minuto entero esperando.",
          .fra =
              "Encore sur le même sentier, Feldor Harrowind! Voilà une minute entière que j'attends."}},
        {kBrondel,
         {.rus = "На этот раз так просто не ускользнёшь. Где бы ты ни возник, я буду там первым.",
          .eng =
              "You won't slip off so easily this time. Wherever you pop up, I'll be there first.",
          .portu = "Desta vez você não escapa tão fácil. Onde quer que apareça, eu chego antes.",
          .spa = "Esta vez no te escaparás tan fácil. Aparezcas donde aparezcas, yo llegaré antes.",
          .fra =
              "Cette fois, tu ne fileras pas si facilement. Où que tu surgisses, j'y serai avant toi."}},
        {kFeldor,
         {.rus = "(Он даже ногой притопывать перестал. Значит, не шутит.)",
          .eng = "(He's even stopped tapping his foot. He means it.)",
          .portu = "(Ele até parou de bater o pé. Está falando sério.)",
          .spa = "(Hasta dejó de golpetear con el pie. Va en serio.)",
          .fra = "(Il a même cessé de taper du pied. Il ne plaisante pas.)"}},
    }};

// Three lines from the base and one more make four. Then returns a new dialogue, so
// kBrondelBarsTheWay still ends without an answer when the refusal is built from it later.
const Dialogue kFeldorAccepts = kBrondelBarsTheWay.Then({
    {kFeldor,
     {.rus = "Что ж, светлячки уже зажглись. Пора заканчивать наш спор.",
      .eng = "Very well. The fireflies are out, and it's time we finished this.",
      .portu = "Pois bem. Os vaga-lumes já se acenderam, e é hora de encerrar esta disputa.",
      .spa = "Muy bien. Ya salieron las luciérnagas, y es hora de terminar con esto.",
      .fra = "Soit. Les lucioles sont de sortie, il est temps d'en finir."}},
});

// Feldor speaks aloud, while brondel's reply stands in brackets as a thought; all five
// translations have to keep that difference.
const Dialogue kFeldorWins{
    .stage = kFeldorAndBrondel,
    .lines = {
        {kFeldor,
         {.rus =
              "Придёт день, каждый из нас возглавит свою деревню, и мы встретимся. Надеюсь, за чаем и без спешки.",
          .eng =
              "One day we'll each have a village to lead, and meet again. Over tea, I hope, and slowly.",
          .portu =
              "Um dia vamos nos rever, cada um à frente da sua vila. Com um chá, espero, e sem pressa.",
          .spa =
              "Un día volveremos a vernos, cada uno al frente de su aldea. Con un té, espero, y sin prisa.",
          .fra =
              "Un jour, nous nous reverrons, chacun à la tête de son village. Autour d'un thé, j'espère, et sans hâte."}},
        {kBrondel,
         {.rus = "(Обогнал... Меня! Да я сроду не видел чужой спины!)",
          .eng = "(He outran me... Me! Nobody has ever left me looking at their back!)",
          .portu = "(Ele me deixou para trás... Logo eu, que nunca comi poeira de ninguém!)",
          .spa = "(Me dejó atrás... ¡A mí! ¡Yo nunca le veo la espalda a nadie!)",
          .fra = "(Il m'a distancé... Moi! Personne ne m'avait jamais devancé!)"}},
    }};

// Both lines are spoken, with no thought at the end as there is in kTrevikWins. It is used for
// each lost bout, so it refers to no earlier result.
const Dialogue kBrondelWins{
    .stage = kFeldorAndBrondel,
    .lines = {
        {kBrondel,
         {.rus = "Не поспеваешь, Молния? Я чуть не вздремнул, пока ты оборачивался!",
          .eng = "Can't keep up, Lightning? I nearly dozed off while you were turning round!",
          .portu = "Não consegue me acompanhar, Relâmpago? Quase cochilei enquanto você se virava!",
          .spa = "¿No me sigues el paso, Relámpago? ¡Casi me duermo mientras te dabas la vuelta!",
          .fra =
              "Tu n'arrives pas à suivre, la Foudre? J'ai failli m'assoupir le temps que tu te retournes!"}},
        {kFeldor,
         {.rus = "Ты бежишь налегке. А у меня на плечах все, кто ждёт меня в Вельморе.",
          .eng = "You run light. I carry everyone who is counting on me in Velmora.",
          .portu = "Você corre leve. Eu levo nos ombros todos os que contam comigo em Velmora.",
          .spa = "Tú corres ligero. Yo llevo a hombros a todos los que cuentan conmigo en Velmora.",
          .fra =
              "Tu cours léger. Moi, j'ai sur les épaules tous ceux qui comptent sur moi à Velmora."}},
    }};

}  // namespace

// Expects belvin to be the player and does not test it: the speaker constants are fixed, so
// another player's state would still be given belvin's scenes. The work is split in three: find
// the due bout, fill in the scenes, let BoutEpisode choose.
std::optional<Episode> BoutWithTrevik(const GameState& state) {
  // An empty optional stands for no bout due, so no special number is needed for it.
  const std::optional<int> bout = DueBout(kTrevikSeries, state);
  // This tests whether a number is present, not its value, and has to come before *bout is read,
  // since reading an empty optional is undefined behaviour. kBelvin can be named outright here,
  // where the forest's own fallback has to ask PlayerInVillage.
  if (!bout) return NothingToDo(kBelvin, &Game::Gate_handler);

  // Bout 1 opens with kTrevikSpotsACorrath, bout 2, say, with kTrevikAsksAgain. In the refusal the
  // outer braces are the list of added lines and the inner ones a single line, the speaker with
  // his text. All four scenes are filled in though one visit needs just part of them; which one is
  // due is left to BoutEpisode.
  const BoutScenes scenes{.opening = *bout == 1 ? kTrevikSpotsACorrath : kTrevikAsksAgain,
                          .refusal = kTrevikAsksAgain.Then({{kBelvin, kNeedsMoreChakra}}),
                          .won = kBelvinWins,
                          .lost = kTrevikWins};
  // Takes the state but not the bout number, so the opening must already fit the bout. The series
  // has to be the one given to DueBout, or the scene and the fight could belong to different
  // bouts. scenes is a local and ends with this call, so the returned episode must not refer to
  // it.
  return BoutEpisode(kTrevikSeries, scenes, state, &Game::Gate_handler);
}

// Mirrors BoutWithTrevik step for step, so a change to the flow of one most likely belongs in the
// other too. Feldor is taken for granted as the player; ChooseEpisode in the forest calls this for
// him alone.
std::optional<Episode> BoutWithBrondel(const GameState& state) {
  const std::optional<int> bout = DueBout(kBrondelSeries, state);
  // Returning here keeps the scenes from being built for a series that has no bout due.
  // Gate_handler is passed as a pointer to a member function, so it is not called at this point.
  if (!bout) return NothingToDo(kFeldor, &Game::Gate_handler);

  // For bout 1 the opening is kBrondelSpotsFeldor, for bout 2 it is kFeldorAccepts. The refusal
  // starts from kBrondelBarsTheWay and not from kFeldorAccepts, because there feldor has already
  // agreed to fight and could not turn it down in the next line.
  const BoutScenes scenes{.opening = *bout == 1 ? kBrondelSpotsFeldor : kFeldorAccepts,
                          .refusal = kBrondelBarsTheWay.Then({{kFeldor, kNeedsMoreChakra}}),
                          .won = kFeldorWins,
                          .lost = kBrondelWins};
  return BoutEpisode(kBrondelSeries, scenes, state, &Game::Gate_handler);
}

}  // namespace velmora
