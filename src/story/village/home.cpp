// The player's home in the village. Its hub starts these scenes by itself, on arrival.

#include "story/script.h"

namespace velmora {
namespace {

// Feldor never says yes in words, yet the errand begins: FeldorEpisode attaches the storing of
// quest number 1 to this scene. The stall tests for that 1 before it sells, so the talk at home
// has to come before the purchase. Dravia's wish names the dango store, which is the player's only
// hint here of where to go.
const Dialogue kDraviaWantsDango{
    .stage = {{0, kFeldor}, {1, kDravia}},
    .lines = {
        {kDravia,
         {.rus = "А вот и ты, мой фонарик! Я так соскучилась.",
          .eng = "There you are, light of my lantern! I've missed you so.",
          .portu = "Aí está você, luz da minha lanterna! Que saudade.",
          .spa = "¡Ahí estás, luz de mi farol! Cuánto te extrañé.",
          .fra = "Te voilà, lumière de ma lanterne! Comme tu m'as manqué."}},
        {kFeldor,
         {.rus = "Здравствуй, родная. Как хорошо дома.",
          .eng = "Hello, my dear. It's good to be home.",
          .portu = "Oi, querida. Como é bom estar em casa.",
          .spa = "Hola, cariño. Qué bien se está en casa.",
          .fra = "Bonjour, ma douce. Qu'il fait bon rentrer."}},
        {kFeldor,
         {.rus = "Только... почему ты так подозрительно на меня смотришь?",
          .eng = "Only... why are you giving me that very suspicious look?",
          .portu = "Só que... por que está me olhando desse jeito tão suspeito?",
          .spa = "Aunque... ¿por qué me miras de esa forma tan sospechosa?",
          .fra = "Mais dis-moi... pourquoi me regardes-tu de cet air louche?"}},
        {kDravia,
         {.rus = "Кто, я? Ну-у... как бы тебе сказать...",
          .eng = "Who, me? Well... how shall I put it...",
          .portu = "Quem, eu? Bom... como é que eu vou dizer...",
          .spa = "¿Quién, yo? Bueno... cómo te lo digo...",
          .fra = "Qui, moi? Eh bien... comment dire..."}},
        {kFeldor,
         {.rus = "Ты теребишь кончик шали. Кажется, я знаю, что значит этот взгляд.",
          .eng = "You're twisting the end of your shawl. I think I know what that look means.",
          .portu = "Você está torcendo a ponta do xale. Acho que sei o que esse olhar quer dizer.",
          .spa = "Estás retorciendo la punta del chal. Creo que ya sé qué significa esa mirada.",
          .fra = "Tu tortilles le bout de ton châle. Je crois savoir ce que ce regard veut dire."}},
        {kDravia,
         {.rus = "Ах, как же хорошо ты меня знаешь! Вот за это я тебя и выбрала.",
          .eng = "Oh, how well you know me! I knew I'd picked the right man.",
          .portu = "Ah, como você me conhece bem! Sabia que tinha escolhido o homem certo.",
          .spa = "¡Ay, qué bien me conoces! Por algo te elegí.",
          .fra = "Oh, comme tu me connais bien! Je savais que j'avais choisi le bon."}},
        {kDravia,
         {.rus = "Я с самого утра мечтаю о данго. Даже облака сегодня плывут по три на палочке!",
          .eng =
              "I've been longing for dango all day. Even the clouds are going by three to a stick!",
          .portu =
              "Passei o dia inteiro com vontade de comer dango. Até as nuvens parecem vir de três em três no palito!",
          .spa =
              "Llevo todo el día con antojo de dango. ¡Hasta las nubes las veo de tres en tres en un palito!",
          .fra =
              "Je rêve de dango depuis ce matin. Même les nuages, je les vois passer par trois sur une brochette!"}},
        {kDravia,
         {.rus = "В магазине данго они такие вкусные! Мягкие, тёплые, все в сиропе...",
          .eng =
              "The ones from the dango store are so delicious! Soft, warm, dripping with syrup...",
          .portu = "Os da loja de dango são tão gostosos! Macios, quentinhos, cheios de calda...",
          .spa = "¡Los de la tienda de dango son tan ricos! Suaves, tibios, bañados en almíbar...",
          .fra =
              "Ceux du magasin de dango sont si bons! Moelleux, tièdes, tout nappés de sirop..."}},
        {kDravia,
         {.rus = "Ты же купишь мне их?",
          .eng = "You'll buy them for me, won't you?",
          .portu = "Você vai comprá-los?",
          .spa = "¿Me los comprarás?",
          .fra = "Tu m'en achèteras?"}},
        {kFeldor,
         {.rus = "Эх, сладкоежка ты моя... А я ведь даже плащ снять не успел.",
          .eng = "Ah, you and your sweet tooth... And I hadn't even taken off my cloak.",
          .portu = "Ai, minha formiguinha... E eu nem cheguei a tirar a capa.",
          .spa = "Ay, mi golosa... Y ni siquiera alcancé a quitarme la capa.",
          .fra = "Ah, ma gourmande... Et dire que je n'avais même pas ôté ma cape."}},
    }};

// Copies the stage of `kDraviaWantsDango`, so both scenes keep the same cast in the same places
// after an edit there. It belongs to quest number 2, which the stall stores on payment; the warm
// dango in the text rely on that. Feldor's closing turn is kSilence, a turn without words of his
// own.
const Dialogue kDraviaGetsDango{
    .stage = kDraviaWantsDango.stage,
    .lines = {
        {kDravia,
         {.rus = "Ещё тёплые! Фельдор, как же я тебя люблю! Больше всего на свете!",
          .eng =
              "They're still warm! Oh, Feldor, I love you so much! More than anything in the world!",
          .portu = "Ainda estão quentinhos! Ah, Feldor, eu te amo tanto! Mais que tudo no mundo!",
          .spa = "¡Todavía están tibios! ¡Ay, Feldor, cuánto te amo! ¡Más que a nada en el mundo!",
          .fra = "Ils sont encore tièdes! Oh, Feldor, je t'aime tant! Plus que tout au monde!"}},
        {kDravia,
         {.rus = "(И данго тоже. Будем считать, что у вас ничья.)",
          .eng = "(And the dango too. Let's call it a draw.)",
          .portu = "(E os dangos também. Digamos que deu empate.)",
          .spa = "(Y a los dangos también. Digamos que es un empate.)",
          .fra = "(Et les dango aussi. Disons que vous êtes à égalité.)"}},
        {kFeldor, kSilence},
    }};

// Both brothers appear in their young looks, with Voskar, the player's character, at place 0.
// Belvin's invitation is declined in the text itself, so the scene offers no choice and has a
// single ending.
const Dialogue kBrothers{
    .stage = {{0, kYoungVoskar}, {1, kYoungBelvin}},
    .lines = {
        {kYoungBelvin,
         {.rus = "Брат, ты вернулся! А я иду тренироваться. Я сам мишень нарисовал!",
          .eng = "Brother, you're home! I'm just off to train. I painted the target all by myself!",
          .portu = "Irmão, você voltou! Estou indo treinar. Pintei o alvo sozinho!",
          .spa = "¡Hermano, volviste! Me voy a entrenar. ¡Pinté el blanco yo solito!",
          .fra = "Grand frère, tu es rentré! Je pars m'entraîner. J'ai peint la cible tout seul!"}},
        {kYoungBelvin,
         {.rus = "Пойдём со мной, а? Посмотришь, я уже почти в неё попадаю!",
          .eng = "Come with me, will you? You should see me, I can nearly hit it now!",
          .portu = "Vem comigo, vem? Você precisa ver, eu já quase acerto!",
          .spa = "¿Vienes conmigo? ¡Tienes que verme, ya casi le atino!",
          .fra = "Tu viens avec moi, dis? Tu verras, j'arrive presque à la toucher!"}},
        {kYoungVoskar,
         {.rus = "Я только что с миссии. Ещё и пыль с сапог не стряхнул.",
          .eng = "I'm only just back from a mission. The dust is still on my boots.",
          .portu = "Acabei de voltar de uma missão. Nem tirei a poeira das botas.",
          .spa = "Acabo de volver de una misión. Aún traigo el polvo en las botas.",
          .fra = "Je rentre à peine de mission. J'ai encore la poussière sur mes bottes."}},
        {kYoungBelvin,
         {.rus = "Ну и что? Ты же никогда не устаёшь! Я всем так и говорю!",
          .eng = "So? You never get tired! I've told everybody so!",
          .portu = "E daí? Você nunca se cansa! Eu já contei para todo mundo!",
          .spa = "¿Y qué? ¡Si tú nunca te cansas! ¡Ya se lo conté a todos!",
          .fra = "Et alors? Tu n'es jamais fatigué, toi! Je l'ai dit à tout le monde!"}},
        {kYoungVoskar,
         {.rus = "Хотел бы я, чтобы так и было. Не сердись, Бельвин. Мне правда жаль.",
          .eng = "I wish that were true. Don't be cross with me, Belvin. I am sorry.",
          .portu = "Quem me dera. Não fique bravo comigo, Belvin. Sinto muito.",
          .spa = "Ojalá fuera cierto. No te enojes conmigo, Belvin. Lo lamento.",
          .fra = "J'aimerais que ce soit vrai. Ne m'en veux pas, Belvin. Je regrette."}},
        {kYoungVoskar,
         {.rus = "Побереги свою мишень. Найдётся для неё и другой день.",
          .eng = "Keep that target safe. There will be another day for it.",
          .portu = "Guarde bem esse alvo. Ainda vai chegar o dia dele.",
          .spa = "Guarda bien ese blanco. Ya habrá otro día para usarlo.",
          .fra = "Garde bien ta cible. Elle nous servira un autre jour."}},
    }};

// Needs just the quest number, since money plays no part at home. Home and stall take turns: 0 to
// 1 here, 1 to 2 at the stall, 2 to 3 here.
std::optional<Episode> FeldorEpisode(int quest) {
  // Storing 1 also stops the repeat. The hub starts the scene unasked, so with the number left at
  // 0 Dravia would make the same request on the next arrival.
  if (quest == 0) return Episode{kDraviaWantsDango, ToMap().Storing(&Save::quest_feldor, 1)};
  // Tests for exactly 2 and not for "at least 2", because at 3 the dango have been delivered and
  // the thanks must not come again.
  if (quest == 2) {
    // The only scene of this file that leaves through a Game method instead of going to the map.
    // The method is passed as a pointer to member, without an object, and a free function like
    // this one can name it only while it is accessible from outside the class.
    return Episode{kDraviaGetsDango, LeaveBy(&Game::Velmora0).Storing(&Save::quest_feldor, 3)};
  }
  // Covers 1, when Feldor has been asked but has not paid yet, and 3, when the errand is over.
  // Coming home without the dango thus brings no scene and leaves the number alone.
  return std::nullopt;
}

// The other quest files define a function with this same name and signature. The unnamed namespace
// keeps each one private to its file; without it the definitions would clash when the program is
// linked.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // Returns whatever the helper gives, an empty result included, so Feldor never reaches Voskar's
  // test below.
  if (state.player == "feldor") return FeldorEpisode(state.quest_feldor);
  // Both conditions have to hold. Voskar at 4 or at 6 gets the empty result at the end, just like
  // a character who has no scene here.
  if (state.player == "voskar" && state.quest_voskar == 5) {
    // Moving from 5 to 6 makes the test above fail from then on, so the brothers' talk isn't
    // started again at the next arrival.
    return Episode{kBrothers, ToMap().Storing(&Save::quest_voskar, 6)};
  }
  // A normal outcome rather than an error: many arrivals at home have no scene to show.
  return std::nullopt;
}

}  // namespace

// Since the hub comes here by itself, this may run when there is nothing to play, and Perform then
// receives an empty optional. The choice rests on the quest numbers in `state_` at the moment of
// the call.
void Game::Velmora0_quest() { Perform(kHome, ChooseEpisode(state_)); }

}  // namespace velmora
