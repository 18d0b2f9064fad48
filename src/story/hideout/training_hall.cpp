// The hideout's training hall, where thulbor meets his partner.

#include "story/script.h"

namespace velmora {
namespace {

// The scene runs in two halves that share slot 1. Voskar stands there until his exit line, which
// carries the hide clip. Quillan's first line then brings its own stage, with thulbor still in
// slot 0 and Quillan in slot 1, along with the show clip. Keep those two lines adjacent and in
// this order: the opening stage doesn't name Quillan, so his lines rely on that second lineup. His
// two later lines set no stage of their own. Inside an entry the designators must follow
// declaration order, hence stage before clip.
const Dialogue kPartnersMeet{
    .stage = {{0, kThulbor}, {1, kVoskar}},
    .lines = {
        {kThulbor,
         {.rus = "Хо-хо! Так вот ты какой! Кожа да кости. Вас тут что, совсем не кормят?",
          .eng = "Ho ho! So you're the one! All skin and bone. Don't they feed you in this place?",
          .portu = "Ho, ho! Então é você! Só pele e osso. Não dão comida por aqui, não?",
          .spa = "¡Jo, jo! ¡Conque eres tú! Estás en los huesos. ¿Aquí no les dan de comer?",
          .fra = "Ho ho! C'est donc toi! La peau sur les os. On ne vous nourrit pas, ici?"}},
        {kThulbor,
         {.rus = "Я Тулбор Тарнвелл. Был ниндзя Фенмарша, пока не наелся досыта тамошнего тумана.",
          .eng = "Thulbor Tarnwell. I was a ninja of Fenmarsh, until I'd had my fill of its mist.",
          .portu = "Thulbor Tarnwell. Fui ninja de Fenmarsh, até me fartar daquela névoa.",
          .spa = "Thulbor Tarnwell. Fui ninja de Fenmarsh, hasta que me empaché de tanta niebla.",
          .fra =
              "Thulbor Tarnwell. J'étais ninja à Fenmarsh, jusqu'à ce que j'en aie soupé de sa brume."}},
        {kThulbor,
         {.rus =
              "Слыхал про наших знаменитых мечников? Я из них. Каждая зазубрина на тесаке — память о славном обеде.",
          .eng =
              "Heard of our famous swordsmen? I'm one of them. Every notch in this cleaver was a fine dinner.",
          .portu =
              "Já ouviu falar dos nossos famosos espadachins? Sou um deles. Cada marca neste cutelo foi um belo jantar.",
          .spa =
              "¿Has oído hablar de nuestros famosos espadachines? Soy uno de ellos. Cada mella de esta cuchilla fue una buena cena.",
          .fra =
              "Tu connais nos fameux sabreurs? J'en suis. Chaque brèche de ce couperet, c'est le souvenir d'un bon dîner."}},
        {kThulbor,
         {.rus = "А теперь в Морвейне нас усадили за один стол. Будем знакомы, напарник!",
          .eng = "And now Morvane has seated us at the same table. Well met, partner!",
          .portu = "E agora a Morvane nos pôs à mesma mesa. Muito prazer, parceiro!",
          .spa = "Y ahora Morvane nos sienta a la misma mesa. ¡Mucho gusto, compañero!",
          .fra = "Et voilà que Morvane nous assoit à la même table. Enchanté, partenaire!"}},
        {kThulbor,
         {.rus =
              "Только ты со мной поосторожнее. Как проголодаюсь, не разбираю, где гость, а где закуска. Ха!",
          .eng =
              "Only mind yourself around me. When I'm peckish, I mix up the guests and the starters. Ha!",
          .portu =
              "Só tome cuidado comigo. Quando bate a fome, confundo convidado com petisco. Rá!",
          .spa =
              "Eso sí, ten cuidado conmigo. Cuando me da hambre, confundo al invitado con el aperitivo. ¡Ja!",
          .fra =
              "Mais méfie-toi de moi. Quand j'ai un creux, je confonds les invités et les hors-d'œuvre. Ha!"}},
        {kVoskar,
         {.rus = "И ты поосторожнее. Мною легко подавиться.",
          .eng = "Mind yourself too. I am easy to choke on.",
          .portu = "Tome cuidado você também. É fácil se engasgar comigo.",
          .spa = "Ten cuidado tú también. Es fácil atragantarse conmigo.",
          .fra = "Toi aussi, méfie-toi. Je reste facilement en travers de la gorge."}},
        {kThulbor,
         {.rus = "О, да ты с перцем! Люблю таких.",
          .eng = "Oh, there's pepper in you! I like that.",
          .portu = "Opa, você é apimentado! Gosto disso.",
          .spa = "¡Vaya, saliste picante! Eso me gusta.",
          .fra = "Oh, mais tu as du piquant! J'aime ça."}},
        {kThulbor,
         {.rus =
              "Да шучу я, шучу. Наполовину. Хотя прежние напарники у меня и правда долго не хранились.",
          .eng =
              "I'm joking, I'm joking. Half. Though it's true my old partners never did keep for long.",
          .portu =
              "É brincadeira! Quer dizer, mais ou menos. Meus antigos parceiros nunca duraram muito mesmo.",
          .spa =
              "Es broma, es broma. A medias. Aunque es verdad que mis otros compañeros caducaron pronto.",
          .fra =
              "Je plaisante, va. À moitié. Il est vrai que mes anciens partenaires ne se sont pas conservés longtemps."}},
        {kVoskar,
         {.rus =
              "Кто поднял клинок на своих, умрёт страшно. Один, в темноте, и фонаря по нему никто не зажжёт.",
          .eng =
              "Turn a blade on your own, and the end is a dreadful one. Alone, in the dark, with no lantern lit for you.",
          .portu =
              "A lâmina que fere os de casa cobra caro do dono. Ele acaba sozinho, no escuro, sem uma lanterna acesa por ele.",
          .spa =
              "Herir a los tuyos se paga al final, y muy caro. Acabas solo, a oscuras, sin un farol encendido por ti.",
          .fra =
              "Qui lève sa lame sur les siens connaît une fin affreuse. Seul, dans le noir, sans une lanterne allumée pour lui."}},
        {kVoskar,
         {.rus = "Подумай об этом за ужином. Зал твой.",
          .eng = "Think about that over supper. The hall is yours.",
          .portu = "Pense nisso durante o jantar. A sala é sua.",
          .spa = "Piénsalo durante la cena. La sala es tuya.",
          .fra = "Penses-y pendant ton dîner. Je te laisse la salle."},
         {.clip = "Morvane1_quest_hide"}},
        {kQuillan,
         {.rus = "Уже подружились? Я не подслушивал, нет-нет. Просто у этой двери такое эхо.",
          .eng =
              "Friends already? I wasn't listening, no, no. That door just has a marvellous echo.",
          .portu =
              "Já ficaram amigos? Eu não estava escutando, imagine. É que essa porta faz um eco danado.",
          .spa =
              "¿Ya se hicieron amigos? No estaba escuchando, qué va. Es que esa puerta tiene un eco tremendo.",
          .fra =
              "Déjà amis? Je n'écoutais pas, non, non. C'est cette porte qui résonne à merveille."},
         {.stage = Lineup{{0, kThulbor}, {1, kQuillan}}, .clip = "Morvane1_quest_show"}},
        {kQuillan,
         {.rus =
              "У меня весточка, ещё чернила не просохли: глава зовёт вас обоих к себе в башню, в Данхоллоу.",
          .eng =
              "I bring word, with the ink still wet: the leader wants you both at his tower in Dunhollow.",
          .portu =
              "Trago um recado, com a tinta ainda fresca: o líder quer vocês dois na torre, em Dunhollow.",
          .spa =
              "Traigo un recado, con la tinta aún fresca: el líder los quiere a los dos en su torre, en Dunhollow.",
          .fra =
              "J'ai un message, l'encre est encore fraîche: le chef vous attend tous les deux dans sa tour, à Dunhollow."}},
        {kQuillan,
         {.rus = "У него для вас задание. Какое? Откуда мне знать, я чужих писем не перечитываю.",
          .eng =
              "He has a task for you. What task? How should I know? I never read other people's letters. Not twice.",
          .portu =
              "Ele tem uma tarefa para vocês. Qual? Como vou saber? Eu nunca leio carta dos outros. Não mais de uma vez.",
          .spa =
              "Tiene un encargo para ustedes. ¿Cuál? ¿Y yo qué sé? Nunca leo cartas ajenas. Al menos, no dos veces.",
          .fra =
              "Il a une tâche pour vous. Laquelle? Qu'en sais-je? Je ne lis jamais le courrier des autres. Pas deux fois."}},
    }};

// Picks what a visit to the hall leads to, purely from the state passed in, which it reads but
// can't change. Both tests must hold for the meeting to be chosen. With player "thulbor" and
// quest_thulbor 0 the scene is returned; with quest_thulbor 1, or with a different player at 0,
// control drops to the fallback. The counter is compared with exactly 0, so a later value doesn't
// replay the introduction.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "thulbor" && state.quest_thulbor == 0) {
    // The exit is part of the episode: it names Map4 as the way out and 1 as the value for
    // quest_thulbor. That value has to differ from the 0 tested above, or the condition would go
    // on matching and the partners would meet for the first time again. Nothing is written here,
    // since the function only describes the change. The dialogue has static storage, so it
    // outlives this call however the episode refers to it.
    return Episode{kPartnersMeet, LeaveBy(&Game::Map4).Storing(&Save::quest_thulbor, 1)};
  }
  // Reached by other players whatever their quest value, and by thulbor once his counter is no
  // longer 0. The membership check is made on this path alone, so the meeting above is offered
  // without consulting it. Map4 is the exit in both branches, so keep the two in step if the
  // hall's way out changes.
  return NothingToDo(PlayerInOrganisation(state), &Game::Map4);
}

}  // namespace

// The choice is made afresh from state_ on each call, and the argument is evaluated before Perform
// starts, so a scene can't alter which episode was picked for its own visit. ChooseEpisode has
// internal linkage, which makes this method the way into the hall's logic from other sources. New
// episodes belong in ChooseEpisode; this line can stay as it is.
void Game::Morvane1_quest() { Perform(kTrainingHall, ChooseEpisode(state_)); }

}  // namespace velmora
