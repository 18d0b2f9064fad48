// The members' quarters, where Nilo greets voskar on his first night in the hideout.

#include "story/script.h"

namespace velmora {
namespace {

// A single conversation that plays from start to finish, with no fight and no branches. Nilo's
// last spoken line sends Voskar to the tower in Dunhollow, which fits an ending that leaves for
// the map and not for the gate; if the destination changes, that line has to change in all five
// languages. Voskar's two questions split Nilo's long speech into three parts, and his kSilence
// closes the scene. The remark that only the leader knows the face under the hood is why Voskar
// calls him by no other name here.
const Dialogue kNiloIntroducesHimself{
    .stage = {{0, kVoskar}, {1, kNilo}},
    .lines = {
        {kNilo,
         {.rus = "Вытирай ноги, Воскар, вытирай! Мотыльки только что смахнули пыль.",
          .eng = "Wipe your feet, Voskar, wipe your feet! The moths have only just dusted.",
          .portu = "Limpe os pés, Voskar, limpe os pés! As mariposas acabaram de tirar o pó.",
          .spa = "¡Límpiate los pies, Voskar! Las polillas acaban de quitar el polvo.",
          .fra = "Essuie-toi les pieds, Voskar! Les phalènes viennent de faire la poussière."}},
        {kNilo,
         {.rus = "Здесь меня зовут Нило. Имя не моё, зато как идёт к капюшону!",
          .eng =
              "Down here they call me Nilo. It isn't my name, but it goes so well with the hood!",
          .portu = "Aqui me chamam de Nilo. Não é o meu nome, mas combina tanto com o capuz!",
          .spa = "Aquí me llaman Nilo. No es mi nombre, ¡pero combina tan bien con la capucha!",
          .fra =
              "Ici, on m'appelle Nilo. Ce n'est pas mon nom, mais ça va si bien avec la capuche!"}},
        {kNilo,
         {.rus =
              "По бумагам я в Морвейне даже не состою. Так, новичок, который вечно спотыкается о ведро.",
          .eng =
              "On paper I'm not even in Morvane. I'm just the new boy who keeps tripping over the bucket.",
          .portu = "No papel, nem sou da Morvane. Sou só o novato que vive tropeçando no balde.",
          .spa =
              "Oficialmente ni siquiera soy de Morvane. Solo soy el novato que siempre tropieza con el balde.",
          .fra =
              "Sur le papier, je ne suis même pas de Morvane. Juste le petit nouveau qui se prend les pieds dans le seau."}},
        {kNilo,
         {.rus = "Ни талантов, ни техник. Вот так со мной и обращайся. И это уже не шутка.",
          .eng =
              "No talents, no techniques. That is how you will treat me. And that part is not a joke.",
          .portu =
              "Sem talento, sem técnica. É assim que você vai me tratar. E essa parte não é piada.",
          .spa = "Sin talento, sin técnicas. Así es como vas a tratarme. Y esa parte no es broma.",
          .fra =
              "Aucun talent, aucune technique. C'est ainsi que tu me traiteras. Et là, je ne plaisante plus."}},
        {kVoskar,
         {.rus = "Зачем скрывать, кто ты?",
          .eng = "Why hide who you are?",
          .portu = "Por que esconder quem você é?",
          .spa = "¿Por qué ocultas quién eres?",
          .fra = "Pourquoi cacher qui tu es?"}},
        {kNilo,
         {.rus = "Потому что одно настоящее имя спутает все нити, которые я прял годами.",
          .eng = "Because one true name would tangle every thread I've spent years spinning.",
          .portu =
              "Porque um único nome verdadeiro embaraçaria todos os fios que levei anos tecendo.",
          .spa =
              "Porque un solo nombre verdadero enredaría todos los hilos que llevo años tejiendo.",
          .fra =
              "Parce qu'un seul vrai nom emmêlerait tous les fils que je tisse depuis des années."}},
        {kNilo,
         {.rus = "Пойдут вопросы, шепотки, старые знакомые... А прибирать за всеми потом мне.",
          .eng =
              "There'd be questions, whispers, old acquaintances... So much to tidy away afterwards.",
          .portu =
              "Viriam perguntas, cochichos, velhos conhecidos... Tanta coisa para varrer depois.",
          .spa =
              "Vendrían preguntas, rumores, viejos conocidos... Cuánto habría que barrer después.",
          .fra =
              "Il y aurait des questions, des murmures, de vieilles connaissances... Que de ménage à faire, ensuite."}},
        {kNilo,
         {.rus = "Так что во всём Морвейне только наш глава знает, чьё лицо под этим капюшоном.",
          .eng = "So in all of Morvane, only our leader knows whose face is under here.",
          .portu =
              "Por isso, em toda a Morvane, só o nosso líder sabe de quem é o rosto debaixo deste capuz.",
          .spa =
              "Así que, en todo Morvane, solo nuestro líder sabe de quién es la cara que hay aquí debajo.",
          .fra =
              "Alors, dans tout Morvane, seul notre chef sait quel visage se cache là-dessous."}},
        {kVoskar,
         {.rus = "И кто этот глава?",
          .eng = "And who is this leader?",
          .portu = "E quem é esse líder?",
          .spa = "¿Y quién es ese líder?",
          .fra = "Et qui est ce chef?"}},
        {kNilo,
         {.rus =
              "Сам увидишь! Он ждёт тебя в своей башне в Данхоллоу. Захвати зонтик: там льёт даже по праздникам.",
          .eng =
              "See for yourself! He's expecting you at his tower in Dunhollow. Take an umbrella: it pours even on holidays.",
          .portu =
              "Você vai ver! Ele está esperando você na torre, em Dunhollow. Leve guarda-chuva: lá chove até em feriado.",
          .spa =
              "¡Ya lo verás! Te espera en su torre, en Dunhollow. Lleva paraguas: allá llueve hasta en días de fiesta.",
          .fra =
              "Tu verras bien! Il t'attend dans sa tour, à Dunhollow. Prends un parapluie: il y pleut même les jours de fête."}},
        {kVoskar, kSilence},
    }};

// Yields the greeting for one player at one quest number, and an empty optional for everybody
// else. Like its namesakes in the other story files it lives in an unnamed namespace, so the
// identical signatures do not collide when the program is linked. It reads the state and changes
// nothing; the new quest number leaves with the episode.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // The test is turned round, so either mismatch is enough to leave: another player at quest 0
  // gets no scene, and neither does a voskar at quest 1. What remains below is exactly voskar at
  // 0, the start of his quest numbers in these scenes.
  if (state.player != "voskar" || state.quest_voskar != 0) return std::nullopt;
  // Two things hang on this ending. LeaveBy takes the address of a member of Game, so renaming
  // Map4 without changing this line is caught by the compiler. Storing 1 closes the scene for
  // good: on the next visit 1 != 0 holds, the test above returns early, and Nilo does not
  // introduce himself twice. Without it the greeting would be chosen again on each return to the
  // quarters.
  return Episode{kNiloIntroducesHimself, LeaveBy(&Game::Map4).Storing(&Save::quest_voskar, 1)};
}

}  // namespace

// Joins the place to the scene: kHideoutHome says where it is set, and ChooseEpisode says what is
// played, if anything. Perform also receives the empty result, so the case without a scene needs
// no test here.
void Game::Morvane0_quest() { Perform(kHideoutHome, ChooseEpisode(state_)); }

}  // namespace velmora
