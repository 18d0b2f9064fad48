// The hideout's entrance, where thulbor sets out on his hunt and vashtel lies in wait for voskar.

#include "story/script.h"

namespace velmora {
namespace {

// The figure FightWithVashtel holds against state.power_voskar before it stages a fight. It steers
// that choice and nothing else: the opponent's name and the 5 handed to FightAgainst are set
// separately, so changing this number leaves the arguments of the fight as they were.
constexpr int kPowerToFaceVashtel = 13;

// Played for the player thulbor, though half the weight of the scene rests on Voskar's warning
// about Ombric. Every speaker below also stands in the stage list, and a new speaker would need a
// place there too. The designated initialisers have to follow the order in which the members are
// declared, so a translation moved out of its rus, eng, portu, spa, fra order does not compile.
// The closing kSilence entry gives Voskar the last beat without any words to translate.
const Dialogue kBeforeTheHunt{
    .stage = {{0, kThulbor}, {1, kVoskar}},
    .lines = {
        {kThulbor,
         {.rus = "Слушай, напарник, уступи носителя мне. Порция маленькая, на двоих не делится.",
          .eng =
              "Listen, partner, leave the host to me. It's a small portion, hardly worth splitting.",
          .portu =
              "Escute, parceiro, deixe o hospedeiro comigo. A porção é pequena, não dá para dois.",
          .spa =
              "Oye, compañero, déjame al portador a mí. La porción es chica y no alcanza para dos.",
          .fra =
              "Dis, partenaire, laisse-moi l'hôte. La portion est petite, ça ne se partage pas."}},
        {kVoskar,
         {.rus = "Омбрик стар. Но не слаб.",
          .eng = "Ombric is old. He is not weak.",
          .portu = "Ombric é velho. Mas não é fraco.",
          .spa = "Ombric es viejo. Pero no es débil.",
          .fra = "Ombric est vieux. Mais pas faible."}},
        {kVoskar,
         {.rus =
              "Почти все носители боятся своего зверя. Он из тех немногих, кого зверь слушается.",
          .eng = "Most hosts fear their beast. He is one of the few whose beast comes to heel.",
          .portu =
              "Quase todo hospedeiro teme a sua fera. Ele é um dos poucos a quem a fera obedece.",
          .spa =
              "Casi todos los portadores temen a su bestia. Él es de los pocos a quienes la bestia obedece.",
          .fra =
              "La plupart des hôtes craignent leur bête. Il est l'un des rares à qui elle obéit."}},
        {kVoskar,
         {.rus = "Справишься один?",
          .eng = "Can you manage alone?",
          .portu = "Você dá conta sozinho?",
          .spa = "¿Podrás tú solo?",
          .fra = "Tu y arriveras seul?"}},
        {kThulbor,
         {.rus = "Хо-хо! Не готовили ещё такого блюда, которое я бы не доел.",
          .eng = "Ho ho! They haven't yet cooked the dish I couldn't finish.",
          .portu = "Ho, ho! Ainda não inventaram prato que eu não consiga raspar.",
          .spa = "¡Jo, jo! Todavía no han cocinado el plato que yo no pueda terminar.",
          .fra = "Ho ho! On n'a pas encore cuisiné le plat que je ne finirais pas."}},
        {kThulbor,
         {.rus =
              "Знаешь, как меня прозвали дома? Болотный Обжора. От одного этого имени гарнизоны запирали ворота.",
          .eng =
              "Know what they called me back home? The Glutton of the Fens. Whole garrisons barred their doors at the name.",
          .portu =
              "Sabe como me chamavam na minha terra? O Glutão do Pântano. Quartéis inteiros trancavam as portas só de ouvir esse nome.",
          .spa =
              "¿Sabes cómo me decían en mi tierra? El Glotón del Pantano. Cuarteles enteros atrancaban la puerta al oírlo.",
          .fra =
              "Tu sais comment on m'appelait, au pays? Le Glouton des Marais. Rien qu'à ce nom, les garnisons se barricadaient."}},
        {kThulbor,
         {.rus = "Да и тесак опять проголодался. Слышишь, как позвякивает?",
          .eng = "Besides, my cleaver's hungry again. Hear it rattling?",
          .portu = "Além disso, meu cutelo está com fome de novo. Está ouvindo ele tinir?",
          .spa = "Además, mi cuchilla tiene hambre otra vez. ¿Oyes cómo tintinea?",
          .fra = "Et puis, mon couperet a encore faim. Tu l'entends cliqueter?"}},
        {kThulbor,
         {.rus = "Так что вперёд, в Ущелье облаков! Говорят, горный воздух — лучшая приправа.",
          .eng = "So, on to the Gorge of Clouds! They say mountain air is the best seasoning.",
          .portu =
              "Então, rumo ao Desfiladeiro das Nuvens! Dizem que o ar da montanha é o melhor tempero.",
          .spa =
              "¡Andando, a la Garganta de las Nubes! Dicen que el aire de montaña es el mejor condimento.",
          .fra =
              "Alors, en route pour la gorge des nuages! Il paraît que l'air des cimes relève tous les plats."}},
        {kVoskar, kSilence},
    }};

// One lineup for the meeting, the taunts and the defeat, so both characters keep their places from
// one scene to the next, even with a fight in between. It has to stand above those three
// dialogues: they take their stage from it, and objects at namespace scope in one source file are
// initialised from top to bottom.
const Lineup kVoskarAndVashtel{{0, kVoskar}, {1, kVashtel}};

// The opening serves two outcomes, and so its last line has to lead into either. FightWithVashtel
// uses it as it stands before the fight, and with one more line from Voskar when there is to be no
// fight. "You are standing in my way" works in both cases; a line that already announced the first
// blow would clash with the refusal.
const Dialogue kVashtelWaylays{
    .stage = kVoskarAndVashtel,
    .lines = {
        {kVashtel,
         {.rus = "Воскар, голубчик, удели минутку. Известно ли тебе, что такое вечная жизнь?",
          .eng = "Voskar, my dear, spare me a moment. Do you happen to know what eternal life is?",
          .portu =
              "Voskar, meu caro, conceda-me um instante. Por acaso você sabe o que é a vida eterna?",
          .spa =
              "Voskar, querido, regálame un momento. ¿Sabes por casualidad qué es la vida eterna?",
          .fra =
              "Voskar, très cher, accorde-moi un instant. Saurais-tu ce qu'est la vie éternelle?"}},
        {kVashtel,
         {.rus =
              "Нет? Признаться, и мне неизвестно. Пока. Девятьсот эликсиров, и всё, чего я добился, — чудный румянец.",
          .eng =
              "No? Nor do I, I confess. Not yet. Nine hundred elixirs, and all I have to show is a lovely complexion.",
          .portu =
              "Não? Confesso que eu também não. Ainda. Novecentos elixires, e tudo o que ganhei foi uma pele linda.",
          .spa =
              "¿No? Confieso que yo tampoco. Todavía. Novecientos elixires, y solo he conseguido un cutis precioso.",
          .fra =
              "Non? Moi non plus, je l'avoue. Pas encore. Neuf cents élixirs, et je n'y ai gagné qu'un teint ravissant."}},
        {kVashtel,
         {.rus =
              "Видишь ли, рецепт верен, да вот склянка треснула. Чтобы дойти до вечности, мне нужно новое тело.",
          .eng =
              "The recipe is sound, you see; it's the flask that is cracked. To reach eternity, I need a new body.",
          .portu =
              "A receita está certa, sabe? O frasco é que rachou. Para chegar à eternidade, preciso de um corpo novo.",
          .spa =
              "Verás, la receta es buena; lo que está rajado es el frasco. Para llegar a la eternidad necesito otro cuerpo.",
          .fra =
              "La recette est bonne, vois-tu; c'est le flacon qui est fêlé. Pour atteindre l'éternité, il me faut un corps neuf."}},
        {kVashtel,
         {.rus = "Молодое, крепкое, хорошей выделки... Ах, постой-ка смирно. Да это же мой размер!",
          .eng =
              "Something young, sturdy, finely made... Oh, do hold still. Why, you're just my size!",
          .portu =
              "Algo jovem, firme, de fino acabamento... Ah, fique paradinho. Ora, é exatamente o meu número!",
          .spa =
              "Algo joven, firme, de fina hechura... Ay, no te muevas. ¡Pero si eres justo de mi talla!",
          .fra =
              "Quelque chose de jeune, de solide, de belle facture... Oh, ne bouge pas. Mais c'est tout à fait ma taille!"}},
        {kVoskar,
         {.rus = "Твои желания — твоя забота. Ты стоишь у меня на дороге.",
          .eng = "What you want is your own affair. You are standing in my way.",
          .portu = "O que você quer é problema seu. Está no meu caminho.",
          .spa = "Lo que tú quieras es asunto tuyo. Me estás cerrando el paso.",
          .fra = "Tes envies ne regardent que toi. Tu es sur mon chemin."}},
    }};

// Shown after a lost fight and followed by the same fight again, which is why Vashtel urges Voskar
// to get up and try harder instead of bidding him farewell. An ending that led elsewhere would
// need different words here. Voskar's answer is the shared kSilence, so he still has the last turn
// before the rematch.
const Dialogue kVashtelTaunts{
    .stage = kVoskarAndVashtel,
    .lines = {
        {kVashtel,
         {.rus = "Ну полно, полно притворяться. Ты упал так изящно, что я почти поверил.",
          .eng = "Come, come, do stop pretending. You fell so prettily I almost believed it.",
          .portu = "Ora, vamos, pare de fingir. Você caiu com tanta graça que eu quase acreditei.",
          .spa = "Vamos, vamos, deja de fingir. Caíste con tanta gracia que casi me lo creo.",
          .fra =
              "Allons, allons, cesse cette comédie. Tu es tombé si joliment que j'ai failli y croire."}},
        {kVashtel,
         {.rus =
              "Я-то знаю, что ты способен на большее. Не разбавляй, голубчик, подай мне чистую эссенцию.",
          .eng =
              "I know you have far more in you. Don't water it down, my dear; let me have the pure essence.",
          .portu = "Eu sei que você pode muito mais. Não dilua, meu caro; quero a essência pura.",
          .spa = "Sé que puedes dar mucho más. No lo diluyas, querido; dame la esencia pura.",
          .fra =
              "Je te sais capable de bien plus. Ne dilue rien, très cher; donne-moi l'essence pure."}},
        {kVoskar, kSilence},
    }};

// The victory scene runs straight through to Vashtel's escape. The clip hangs on the ninth of the
// ten entries, the one where Voskar notices the puff of powder, so lines added or moved before it
// do not detach it as long as the cue stays with its own entry. Vashtel must have no lines after
// that point, and the last two entries are Voskar's thoughts, set in brackets. The clip is named
// by a plain string, so the compiler will not notice a misspelling.
const Dialogue kVashtelBeaten{
    .stage = kVoskarAndVashtel,
    .lines = {
        {kVashtel,
         {.rus = "Не может быть... Я же всё отмерил, до последней капли! Я — и проиграл?",
          .eng = "It can't be... I measured everything, to the last drop! I, beaten?",
          .portu = "Não pode ser... Eu medi tudo, até a última gota! Eu, derrotado?",
          .spa = "No puede ser... ¡Lo medí todo, hasta la última gota! ¿Yo, vencido?",
          .fra = "Impossible... J'avais tout dosé, à la goutte près! Moi, battu?"}},
        {kVashtel,
         {.rus = "Ах, но какие глаза! Какая сила! Я отдал бы за них весь свой погреб.",
          .eng = "Ah, but those eyes! Such power! I would trade my whole cellar for them.",
          .portu = "Ah, mas que olhos! Que poder! Eu daria a minha adega inteira por eles.",
          .spa = "¡Ah, pero qué ojos! ¡Qué poder! Daría mi bodega entera por ellos.",
          .fra = "Ah, mais ces yeux! Quelle puissance! Je donnerais toute ma cave pour eux."}},
        {kVoskar,
         {.rus = "Для них любая техника — бумажный фонарь. Всегда видно, где свеча.",
          .eng = "To them, any technique is a paper lantern. They always see where the candle is.",
          .portu =
              "Para eles, qualquer técnica é uma lanterna de papel. Sempre veem onde está a vela.",
          .spa = "Para ellos, toda técnica es un farol de papel. Siempre ven dónde está la vela.",
          .fra =
              "Pour eux, toute technique est une lanterne de papier. Ils voient toujours où est la bougie."}},
        {kVashtel,
         {.rus = "Какая прямота. Хоть бы ложечку сиропа добавил.",
          .eng = "How very blunt you are. Not even a spoonful of syrup with it.",
          .portu = "Mas quanta franqueza. Nem uma colherzinha de xarope para adoçar.",
          .spa = "Qué directo eres. Ni una cucharadita de jarabe para endulzarlo.",
          .fra = "Que tu es direct. Pas même une cuillerée de sirop pour faire passer."}},
        {kVoskar,
         {.rus = "Осталось решить, что с тобой делать.",
          .eng = "That leaves what to do with you.",
          .portu = "Resta decidir o que fazer com você.",
          .spa = "Falta decidir qué hacer contigo.",
          .fra = "Reste à savoir quoi faire de toi."}},
        {kVoskar,
         {.rus = "Покончить с тобой сейчас... или оставить. Яд иногда бывает полезен.",
          .eng = "End you now... or keep you for later. Even poison has its uses.",
          .portu = "Acabar com você agora... ou guardá-lo para depois. Até veneno tem serventia.",
          .spa = "Acabar contigo ahora... o guardarte para después. Hasta el veneno tiene su uso.",
          .fra =
              "En finir maintenant... ou te garder pour plus tard. Même le poison a son utilité."}},
        {kVoskar,
         {.rus = "Странно. Столько говоришь о вечности, а даже не пробуешь подняться.",
          .eng = "Strange. All that talk of eternity, and you don't even try to get up.",
          .portu = "Estranho. Tanta conversa sobre eternidade, e você nem tenta se levantar.",
          .spa = "Qué raro. Tanto hablar de eternidad, y ni siquiera intentas levantarte.",
          .fra =
              "Étrange. Tant de discours sur l'éternité, et tu n'essaies même pas de te relever."}},
        {kVoskar,
         {.rus = "В тебе нет ни капли воли к жизни. Склянка пуста.",
          .eng = "There is not one drop of the will to live in you. The flask is empty.",
          .portu = "Não há em você uma gota de vontade de viver. O frasco está vazio.",
          .spa = "No te queda ni una gota de ganas de vivir. El frasco está vacío.",
          .fra = "Il n'y a pas en toi une goutte d'envie de vivre. Le flacon est vide."}},
        {kVoskar,
         {.rus = "(Облако пудры... и никого. Сбежал?)",
          .eng = "(A puff of powder... and no one. Has he got away?)",
          .portu = "(Uma nuvem de pó de arroz... e ninguém. Fugiu?)",
          .spa = "(Una nube de talco... y nadie. ¿Se escapó?)",
          .fra = "(Un nuage de poudre... et plus personne. Il s'est enfui?)"},
         {.clip = "Morvane7_quest_hide"}},
        {kVoskar,
         {.rus = "(Пусть бежит. Им займётся Кельт у себя в башне, а я устал.)",
          .eng =
              "(Let him run. Kelth can deal with it from his tower. I am too tired to give chase.)",
          .portu =
              "(Que corra. Kelth que decida, lá na torre. Estou cansado demais para ir atrás.)",
          .spa =
              "(Que corra. Ya decidirá Kelth en su torre. Estoy demasiado cansado para perseguirlo.)",
          .fra =
              "(Qu'il coure. Kelth en décidera dans sa tour. Je suis trop las pour le poursuivre.)"}},
    }};

// Decides how the meeting goes for a voskar whose quest stands at 7; ChooseEpisode has checked
// both before calling. The power check comes ahead of everything else and is repeated on every
// call, including the one that is to show the taunts or the victory. Only once it has been passed
// does state.story have a say in which scene is played.
std::optional<Episode> FightWithVashtel(const GameState& state) {
  if (state.power_voskar != kPowerToFaceVashtel) {
    // Then is called on a const dialogue, so the longer version is a separate value and
    // kVashtelWaylays stays as it was for the branch with the fight. The ending is a bare ToGate()
    // with no Storing: quest_voskar is left at 7, and the next visit comes back to this same
    // meeting.
    return Episode{kVashtelWaylays.Then({{kVoskar, kNotEnoughChakra}}), ToGate()};
  }
  // Held in a variable because two branches end in it, the first meeting and the defeat. Sharing
  // one value keeps the rematch identical to the first fight; with two separate calls, a change to
  // the opponent or the number could reach one and miss the other.
  const Ending fight = FightAgainst("vashtel", 5);
  // All three branches are built on each call, although Choose hands back only one of them
  // according to state.story. Storing therefore has to be a note attached to the ending and not a
  // write to the save: it is given a pointer to a member and a value, but no Save object. When the
  // won branch is picked, quest_voskar goes from 7 to 8, and ChooseEpisode, which asks for exactly
  // 7, no longer leads here. The other two branches store nothing, so the quest waits at 7 until
  // Vashtel is beaten.
  return AroundFight{.before = {kVashtelWaylays, fight},
                     .lost = {kVashtelTaunts, fight},
                     .won = {kVashtelBeaten, ToGate().Storing(&Save::quest_voskar, 8)}}
      .Choose(state.story);
}

// Maps the player and his quest number to at most one episode. The quest tests are exact, so each
// scene belongs to a single step: a thulbor at 1 or 3 gets nothing here, and neither does a voskar
// at 6 or 8. The two conditions name different players and cannot both hold, so their order does
// not matter. The unnamed namespace lets the other story files have a ChooseEpisode of their own
// with the same signature.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "thulbor" && state.quest_thulbor == 2) {
    // Moving the quest from 2 to 3 is what makes this a scene for one visit: with 3 stored, the
    // test above fails the next time. The number tested and the number stored belong together, and
    // if one is renumbered the other has to follow, along with whatever scene waits for 3.
    return Episode{kBeforeTheHunt, ToGate().Storing(&Save::quest_thulbor, 3)};
  }
  // The fight has three possible scenes and a power check of its own, so it is passed on whole.
  // FightWithVashtel tests neither the player nor the quest again and relies on this line for
  // both.
  if (state.player == "voskar" && state.quest_voskar == 7) return FightWithVashtel(state);
  // An empty optional says that the entrance has no scene for this player at this point. It is an
  // ordinary result and not an error, and what happens then is left to Perform.
  return std::nullopt;
}

}  // namespace

// The whole choice is made before Perform starts, from a state that ChooseEpisode takes by const
// reference and so cannot alter. Changes to the quest travel inside the chosen episode's ending.
// The definition sits outside the unnamed namespace because a member of Game has to be defined in
// a namespace that encloses the class.
void Game::Morvane7_quest() { Perform(kHideoutEntrance, ChooseEpisode(state_)); }

}  // namespace velmora
