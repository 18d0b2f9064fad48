// The Prelan's office, where tavor begs for his first mission and garrow looks for a box.

#include "story/script.h"
#include "story/village/office_missions.h"

namespace velmora {
namespace {

// The Prelan's one-word greetings are filled in by position, so the strings must follow the field
// order of Text: rus, eng, portu, spa, fra. That is why the Spanish opening mark sits in the
// fourth. kGreetsTavor opens kFirstMission as well as the refusal, so the greeting doesn't give
// away which of the two is coming.
constexpr Text kGreetsTavor{"Тавор?", "Tavor?", "Tavor?", "¿Tavor?", "Tavor?"};
constexpr Text kGreetsBelvin{"Бельвин?", "Belvin?", "Belvin?", "¿Belvin?", "Belvin?"};
constexpr Text kGreetsMirela{"Мирела?", "Mirela?", "Mirela?", "¿Mirela?", "Mirela?"};
constexpr Text kPuzzled = ByAlphabet("??", "??");

// Scene for quest_tavor 2. Place 1 is empty at first because Jessivar comes in partway: his first
// line carries its own Lineup, naming all three actors, and a clip. Until that cue he is not on
// stage, so no line of his may be moved above it. It is the one change of stage, so he remains in
// the lineup to the end, even after his goodbye. Tavor gets no choice: he meets the reminder about
// ramen with kSilence, and the episode's exit advances the quest all the same.
const Dialogue kFirstMission{
    .stage = {{0, kTavor}, {2, kPrelan}},
    .lines = {
        {kPrelan, kGreetsTavor},
        {kPrelan,
         {.rus =
              "Что бы там ни было, не мешай. У меня сорок свитков не подписано, а фонарь уже догорает.",
          .eng =
              "Whatever it is, do not disturb me. I have forty scrolls to sign before this lantern burns down.",
          .portu =
              "Seja o que for, não me atrapalhe. Tenho quarenta pergaminhos para assinar antes que a lanterna se apague.",
          .spa =
              "Sea lo que sea, no me interrumpas. Tengo cuarenta pergaminos que firmar antes de que se apague el farol.",
          .fra =
              "Quoi que ce soit, ne me dérange pas. J'ai quarante rouleaux à signer avant que ma lanterne s'éteigne."}},
        {kTavor,
         {.rus = "Так подпишите один для меня! Давайте миссию, я без неё не уйду!",
          .eng = "Then sign one for me! Give me a mission, I'm not leaving without one!",
          .portu = "Então assine um para mim! Quero uma missão, e não saio daqui sem ela!",
          .spa = "¡Pues firme uno para mí! ¡Deme una misión, que no me voy sin ella!",
          .fra =
              "Alors signez-en un pour moi! Donnez-moi une mission, sinon je ne bouge pas d'ici!"}},
        {kPrelan,
         {.rus = "Миссии, юноша, не пирожки, их с лотка не раздают. Для тебя сейчас ничего нет.",
          .eng =
              "Missions, young man, are not handed out like buns. I have none for you at present.",
          .portu =
              "Missão, meu jovem, não se distribui feito pão quente. No momento não tenho nenhuma para você.",
          .spa =
              "Las misiones, jovencito, no se reparten como caramelos. Por ahora no tengo ninguna para ti.",
          .fra =
              "Les missions, jeune homme, ne se distribuent pas comme des brioches. Je n'en ai aucune pour toi en ce moment."}},
        {kTavor,
         {.rus = "Ну пожалуйста! Хоть малюсенькую! Мне бы только поужинать раменом как следует!",
          .eng = "Oh, please! Just a tiny one! All I want is a proper bowl of ramen for supper!",
          .portu = "Ah, por favor! Nem que seja pequenininha! Eu só quero jantar um belo ramen!",
          .spa =
              "¡Ay, por favor! ¡Aunque sea una chiquita! ¡Solo quiero cenar un buen tazón de ramen!",
          .fra =
              "Allez, s'il vous plaît! Même une toute petite! Je veux juste un bon bol de ramen pour dîner!"}},
        {kTavor,
         {.rus = "А денег у меня ни гроша. Пуговицы Помбрил не берёт, я спрашивал.",
          .eng = "And I'm flat broke. Pombril doesn't take buttons. I've asked.",
          .portu = "E estou sem um tostão. O Pombril não aceita botão, eu já perguntei.",
          .spa = "Y no tengo ni un solo Re. Pombril no acepta botones, ya le pregunté.",
          .fra = "Et je n'ai plus un sou. Pombril n'accepte pas les boutons, j'ai déjà demandé."}},
        {kPrelan,
         {.rus = "Ох-ох-ох... А какой тихий был день.",
          .eng = "Oh, dear me... And it was such a quiet day.",
          .portu = "Ai, ai... E o dia estava tão sossegado.",
          .spa = "Ay, ay, ay... Con lo tranquilo que iba el día.",
          .fra = "Ah, là, là... La journée était si calme."}},
        {kJessivar,
         {.rus = "Ага, попался, дед! Бросай свои свитки и дерись! Кто победит, того и посох!",
          .eng = "Found you, Grandpa! Leave those scrolls and fight me! Winner keeps the staff!",
          .portu =
              "Achei você, vovô! Largue esses pergaminhos e lute! Quem ganhar fica com o cajado!",
          .spa =
              "¡Te encontré, abuelo! ¡Deja esos pergaminos y pelea! ¡El que gane se queda con el bastón!",
          .fra =
              "Je te tiens, grand-père! Lâche tes rouleaux et bats-toi! Le gagnant garde le bâton!"},
         {.stage = Lineup{{0, kTavor}, {1, kJessivar}, {2, kPrelan}},
          .clip = "Velmora1_quest_show"}},
        {kTavor, kPuzzled},
        {kPrelan,
         {.rus = "(Теперь их двое. Когда же всё это кончится?)",
          .eng = "(And now there are two of them. Will this never end?)",
          .portu = "(Pronto, agora são dois. Quando é que isso vai acabar?)",
          .spa = "(Y ahora son dos. ¿Cuándo se acabará esto?)",
          .fra = "(Et les voilà deux, maintenant. Quand cela finira-t-il?)"}},
        {kTavor,
         {.rus = "Эй, там, под шапкой! Ты кто такой?",
          .eng = "Hey, you under the cap! Who are you supposed to be?",
          .portu = "Ei, você aí debaixo do gorro! Quem é você?",
          .spa = "¡Oye, el de debajo de la gorra! ¿Y tú quién eres?",
          .fra = "Hé, toi, sous le bonnet! Tu es qui, au juste?"}},
        {kJessivar,
         {.rus =
              "Джессивар Бранног, будущий Прелан! Можешь кланяться уже сейчас, пока нет очереди.",
          .eng =
              "Jessivar Brannoch, your future Prelan! You may start bowing now, before there's a queue.",
          .portu =
              "Jessivar Brannoch, seu futuro Prelan! Pode ir fazendo reverência, enquanto não tem fila.",
          .spa =
              "¡Jessivar Brannoch, tu futuro Prelan! Ve haciendo la reverencia, ahora que no hay fila.",
          .fra =
              "Jessivar Brannoch, ton futur Prelan! Incline-toi tout de suite, tant qu'il n'y a pas la queue."}},
        {kJessivar,
         {.rus = "А сам-то ты кто, швабра конопатая?",
          .eng = "And who are you, you freckled floor mop?",
          .portu = "E você, quem é, seu esfregão sardento?",
          .spa = "¿Y tú quién eres, trapeador con pecas?",
          .fra = "Et toi, tu es qui, espèce de serpillière frisée?"}},
        {kTavor,
         {.rus = "Как ты меня назвал?! А ну повтори!",
          .eng = "What did you call me?! Say that again!",
          .portu = "Do que foi que você me chamou?! Repete, se tem coragem!",
          .spa = "¡¿Cómo me llamaste?! ¡A ver, repítelo!",
          .fra = "Comment tu m'as appelé?! Répète un peu, pour voir!"}},
        {kPrelan,
         {.rus = "ТАВОР!", .eng = "TAVOR!", .portu = "TAVOR!", .spa = "¡TAVOR!", .fra = "TAVOR!"}},
        {kTavor, kPuzzled},
        {kPrelan,
         {.rus = "Кхм. По зрелом размышлении... так и быть, будет тебе миссия.",
          .eng = "Ahem. Upon mature reflection, you shall have your mission after all.",
          .portu = "Hum-hum. Após madura reflexão, você terá a sua missão, afinal.",
          .spa = "Ejem. Tras meditarlo con calma, tendrás tu misión, después de todo.",
          .fra = "Hum, hum. Après mûre réflexion, tu auras ta mission, finalement."}},
        {kTavor,
         {.rus = "Ура-а! Держись, рамен, я уже иду!",
          .eng = "Hooray! Hold on, ramen, I'm coming!",
          .portu = "Oba! Aguenta aí, ramen, que eu estou chegando!",
          .spa = "¡Viva! ¡Espérame, ramen, que allá voy!",
          .fra = "Hourra! Tenez bon, mes ramen, j'arrive!"}},
        {kPrelan,
         {.rus = "У меня ещё много работы. Так что тебе нужно присмотреть за Джессивар.",
          .eng = "I still have a lot of work to do. So you need to keep an eye on Jessivar.",
          .portu =
              "Eu ainda tenho muito trabalho a fazer. Então você precisa ficar de olho em Jessivar.",
          .spa = "Todavía tengo mucho trabajo por hacer. Así que debes vigilar de Jessivar.",
          .fra = "J'ai encore beaucoup de travail à faire. Donc tu dois surveiller Jessivara.."}},
        {kTavor,
         {.rus = "За ним?! Ни за что! Я ниндзя, а не нянька!",
          .eng = "Him?! No way! I'm a ninja, not a nanny!",
          .portu = "Nele?! Nem pensar! Eu sou ninja, não babá!",
          .spa = "¡¿A él?! ¡Ni loco! ¡Soy ninja, no niñera!",
          .fra = "Lui?! Pas question! Je suis un ninja, pas une nounou!"}},
        {kPrelan,
         {.rus = "Жаль. А кто-то, помнится, мечтал о рамене на ужин. Горячем, с яичком...",
          .eng =
              "A pity. I seem to recall someone wanting ramen for supper. Piping hot, with an egg on top...",
          .portu =
              "Que pena. Se bem me lembro, alguém queria jantar ramen. Bem quentinho, com um ovo por cima...",
          .spa =
              "Qué lástima. Creo recordar que alguien quería cenar ramen. Bien caliente, con su huevito encima...",
          .fra =
              "Dommage. Quelqu'un rêvait de ramen pour son dîner, il me semble. Bien fumants, avec un œuf dessus..."}},
        {kTavor, kSilence},
        {kJessivar,
         {.rus = "Увидимся на площади! Придурок...",
          .eng = "See you in the square! Idiot...",
          .portu = "Vejo você na praça! Idiota ...",
          .spa = "¡Nos vemos en la plaza! Idiota...",
          .fra = "On se voit sur la place! Crétin..."}},
    }};

// Said to tavor, belvin and Mirela alike through SentAway. The greeting just before it has already
// named the pupil, so this text carries no name.
constexpr Text kNoMissions{.rus = "Извини, у меня сейчас нет для тебя миссий.",
                           .eng = "Sorry, I don't have any missions for you right now.",
                           .portu = "Desculpe, não tenho nenhuma missão para você agora.",
                           .spa = "Lo siento, no tengo ninguna misión para ti en este momento.",
                           .fra = "Désolé, je n'ai pas de mission pour toi en ce moment."};

// Tavor's reply at quest numbers other than 2, before his mission as well as after it, so it must
// refer to neither. The Russian verb is masculine, which makes it unfit for Mirela.
constexpr Text kTavorShrugs{.rus = "Ну и ладно! Я вообще просто мимо шёл.",
                            .eng = "Oh, well! I was only passing by anyway.",
                            .portu = "Ah, tudo bem! Eu só estava de passagem mesmo.",
                            .spa = "¡Bah, no importa! Total, solo pasaba por aquí.",
                            .fra = "Bah, tant pis! De toute façon, je ne faisais que passer."};

// The Russian verb is feminine here, so this reply can't be lent to tavor or belvin.
constexpr Text kMirelaApologises{.rus = "Простите, что отвлекла. Меня уже нет!",
                                 .eng = "Sorry to have interrupted. I'm already gone!",
                                 .portu = "Desculpe a interrupção. Já estou de saída!",
                                 .spa = "Disculpe la interrupción. ¡Ya me voy!",
                                 .fra = "Pardon de vous avoir dérangé. Je file!"};

// Garrow is alone on stage and his words are in brackets, spoken to himself. The shows_box flag
// belongs to the line and not to the dialogue, so it stays with these words if other lines are
// added around them.
const Dialogue kBoxHunt{.stage = {{0, kYoungGarrow}},
                        .lines = {
                            {kYoungGarrow,
                             {.rus = "(Где же этот ящик...)",
                              .eng = "(Where is this box...)",
                              .portu = "(Onde está essa caixa...)",
                              .spa = "(¿Dónde está esa Caja?..)",
                              .fra = "(Où est cette boîte...)"},
                             {.shows_box = true}},
                        }};

// Builds a refusal on the spot from three lines: greeting, kNoMissions, answer. The pupil is used
// both for place 0 and as the last speaker, so the two can't disagree. Nothing checks the greeting
// against the pupil, however: the caller must pass a matching pair, such as kMirela with
// kGreetsMirela. The exit stores nothing, so being refused moves no quest and can happen any
// number of times.
Episode SentAway(const Actor& pupil, const Text& greeting, const Text& answer) {
  return {{.stage = {{0, pupil}, {2, kPrelan}},
           .lines = {{kPrelan, greeting}, {kPrelan, kNoMissions}, {pupil, answer}}},
          ToMap()};
}

// Only 2, the number stored at the noodle shop after kEmptyPockets, brings the mission. At 1 tavor
// hasn't yet found his pockets empty and is sent away; at 3 he has had his mission and is sent
// away too.
Episode TavorEpisode(int quest) {
  // Storing 3 keeps this scene from matching again. It is still one short of the 4 that the noodle
  // shop wants for supper, so the ramen tavor is promised here isn't served on his very next
  // visit.
  if (quest == 2) return {kFirstMission, ToMap().Storing(&Save::quest_tavor, 3)};
  return SentAway(kTavor, kGreetsTavor, kTavorShrugs);
}

// The tests run from top to bottom, and a failed extra condition doesn't end the search: Dorvan
// outside the present, or garrow with other numbers, drops through to the last return. The other
// four named players are settled by name alone.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "tavor") return TavorEpisode(state.quest_tavor);
  // Belvin answers with kSilence, so his scene ends without a reply, where tavor and Mirela have
  // one.
  if (state.player == "belvin") return SentAway(kBelvin, kGreetsBelvin, kSilence);
  if (state.player == "mirela") return SentAway(kMirela, kGreetsMirela, kMirelaApologises);
  // The period is tested here because DorvanAtOffice looks at quest numbers alone. Its result is
  // returned as it comes: if that is empty, the search does not go on to NothingToDo below.
  if (state.player == "dorvan" && state.period == "present") return DorvanAtOffice(state);
  // Feldor is let in whatever the period. FeldorAtOffice has a scene for any quest number, and its
  // plain Episode is wrapped in the optional on return.
  if (state.player == "feldor") return FeldorAtOffice(state);
  // Both numbers must match. With quest_garrow at 2 and garrow_box at 0, for example, garrow falls
  // through to NothingToDo. The exit stores nothing, so it does not by itself stop the hunt from
  // playing again.
  if (state.player == "garrow" && state.quest_garrow == 2 && state.garrow_box == 1) {
    return Episode{kBoxHunt, ToMap()};
  }
  // The noodle shop returns nullopt for a player without a scene; the office asks NothingToDo for
  // a result instead. Map_handler is passed as a pointer to a member function and is not called at
  // this point.
  return NothingToDo(PlayerInVillage(state), &Game::Map_handler);
}

}  // namespace

// ChooseEpisode takes the state by const reference and advances no quest itself. A new quest
// number is just part of the episode handed to Perform.
void Game::Velmora1_quest() { Perform(kOffice, ChooseEpisode(state_)); }

}  // namespace velmora
