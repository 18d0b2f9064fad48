// The dango stall of the past: feldor buys dravia's treat, and garrow goes after stolen boxes.

#include "story/script.h"

namespace velmora {
namespace {

// The five price lines of `kAskingThePrice` hold the number as plain text and don't follow this
// constant, so a new price has to be changed in both places. FeldorEpisode uses the constant for
// the check and for the subtraction, which keeps the two equal.
constexpr int kDangoPrice = 500;  ///< As the seller names it in `kAskingThePrice`.
// `kBoxesStolen` says in words that three boxes are gone and `kBoxesReturned` counts them out one
// by one, so another number here needs new text in both, in five languages.
constexpr int kStolenBoxes = 3;

// Shared by the scenes of young Dorvan and young Voskar, so an edit reaches both. The designators
// have to stay in the order rus, eng, portu, spa, fra, because C++ accepts them only in the order
// in which the members are declared.
constexpr Text kOffersBoyDango{
    .rus = "Здравствуй, дружок! Не хочешь данго? Бери, пока не остыли.",
    .eng = "Hello there, lad! Some dango? Do have them before they go cold.",
    .portu = "Olá, rapaz! Vai um dango? Aproveite antes que esfrie.",
    .spa = "¡Hola, muchacho! ¿Quieres unos dangos? Aprovecha antes de que se enfríen.",
    .fra = "Bonjour, mon garçon! Tu veux des dango? Prends-en avant qu'ils refroidissent."};

// The player's character takes place 0 and the seller place 1, as in the other scenes here. The
// speakers in `lines` are the same constants as on `stage`, look included: kYoungDorvan, not
// kDorvan.
const Dialogue kDorvanDeclines{
    .stage = {{0, kYoungDorvan}, {1, kSeller}},
    .lines = {
        {kSeller, kOffersBoyDango},
        {kYoungDorvan, {.rus = "Нет.", .eng = "No.", .portu = "Não.", .spa = "No.", .fra = "Non."}},
    }};

// ChooseEpisode ends this scene with a bare ToMap(), so Voskar's "some other day" is not
// remembered and the same words come at his next visit.
const Dialogue kVoskarDeclines{.stage = {{0, kYoungVoskar}, {1, kSeller}},
                               .lines = {
                                   {kSeller, kOffersBoyDango},
                                   {kYoungVoskar,
                                    {.rus = "Пахнет вкусно. Как-нибудь потом.",
                                     .eng = "They smell good. Some other day.",
                                     .portu = "O cheiro está bom. Fica para outro dia.",
                                     .spa = "Huelen bien. Quizá otro día.",
                                     .fra = "Ils sentent bon. Un autre jour, peut-être."}},
                               }};

// The opening of Feldor's three outcomes, never returned as an episode by itself.
// `kFeldorDeclines` continues it directly, `kFeldorPays` and `kFeldorCannotPay` by way of
// `kAskingThePrice`. The seller's words therefore have to suit a visit before, during and after
// the errand.
const Dialogue kFeldorOffered{
    .stage = {{0, kFeldor}, {1, kSeller}},
    .lines = {
        {kSeller,
         {.rus =
              "Добрый день, господин Фельдор! Не желаете данго? Боюсь, я опять наготовил лишнего.",
          .eng =
              "Good day, Master Feldor! Would you care for some dango? I'm afraid I've made too many again.",
          .portu =
              "Boa tarde, senhor Feldor! Aceita uns dangos? Receio ter feito demais outra vez.",
          .spa =
              "¡Buenas tardes, señor Feldor! ¿Le ofrezco unos dangos? Me temo que otra vez hice de más.",
          .fra =
              "Bonjour, maître Feldor! Désirez-vous des dango? J'ai bien peur d'en avoir encore trop fait."}},
    }};

// Then gives back a longer dialogue, while the const opening stays available for the next chain.
// This one plays at every quest number but 1, so both before Dravia has asked (0) and after the
// purchase (2 or 3); its text must not hint at either.
const Dialogue kFeldorDeclines = kFeldorOffered.Then({
    {kFeldor,
     {.rus = "Спасибо, не сегодня. Но выглядят они чудесно.",
      .eng = "Not today, thank you. They do look lovely, though.",
      .portu = "Hoje não, obrigado. Mas estão com uma cara ótima.",
      .spa = "Hoy no, gracias. Aunque se ven deliciosos.",
      .fra = "Pas aujourd'hui, merci. Ils sont pourtant bien appétissants."}},
});

// The price is named in both the paying and the penniless outcome, so both grow from here. The
// dialogue itself decides nothing: FeldorEpisode has already compared the money when it picks one
// of the two.
const Dialogue kAskingThePrice = kFeldorOffered.Then({
    {kFeldor,
     {.rus = "Да, за ними я и пришёл. Сколько с меня за весь поднос?",
      .eng = "Yes, they're just what I came for. How much for the whole tray?",
      .portu = "Sim, foi por eles que eu vim. Quanto custa a bandeja toda?",
      .spa = "Sí, justo por ellos vine. ¿Cuánto cuesta la bandeja entera?",
      .fra = "Oui, c'est pour eux que je viens. Combien pour tout le plateau?"}},
    {kSeller,
     {.rus = "500 Рё.", .eng = "500 Re.", .portu = "500 Re.", .spa = "500 Re.", .fra = "500 Ré."}},
});

// Six lines in all: one from `kFeldorOffered`, two from `kAskingThePrice` and three here. The
// words hand over the money, but the sum leaves the save only through the ending that
// FeldorEpisode attaches.
const Dialogue kFeldorPays = kAskingThePrice.Then({
    {kFeldor,
     {.rus = "Договорились, вот, держите. Спасибо, вы меня очень выручили.",
      .eng = "Agreed, here you are. Thank you, you've saved my evening.",
      .portu = "Fechado, aqui está. Obrigado, o senhor salvou a minha noite.",
      .spa = "De acuerdo, aquí tiene. Gracias, me salvó usted la tarde.",
      .fra = "Entendu, tenez. Merci, vous me sauvez la soirée."}},
    {kSeller,
     {.rus = "Всего доброго! Только несите ровно, а то сироп потечёт!",
      .eng = "Goodbye, sir! And do carry them level, or the syrup will run!",
      .portu = "Até logo! E leve bem retinho, senão a calda escorre!",
      .spa = "¡Hasta pronto! ¡Y no los ladee, que se escurre el almíbar!",
      .fra = "Au revoir! Et tenez-les bien droit, sinon le sirop va couler!"}},
    {kFeldor,
     {.rus = "(А теперь домой. Дравия, наверное, уже все глаза проглядела.)",
      .eng = "(Now for home. Dravia will be waiting with her nose against the window.)",
      .portu = "(Agora, para casa. A Dravia deve estar me esperando com o nariz colado na janela.)",
      .spa =
          "(Y ahora, a casa. Dravia debe de estar esperándome con la nariz pegada a la ventana.)",
      .fra = "(Vite, à la maison. Dravia doit m'attendre, le nez collé à la fenêtre.)"}},
});

// May be heard many times, because its ending stores nothing. Feldor's request to put the tray
// aside is not recorded either: his next visit starts from the seller's offer again, and the money
// is checked anew.
const Dialogue kFeldorCannotPay = kAskingThePrice.Then({
    {kFeldor,
     {.rus = "(У меня сейчас нет столько денег...)",
      .eng = "(I don't have that much money right now...)",
      .portu = "(Eu não tenho tanto dinheiro agora...)",
      .spa = "(No tengo tanto dinero en este momento...)",
      .fra = "(Je n'ai pas beaucoup d'argent maintenant...)"}},
    {kFeldor,
     {.rus = "Вы не отложите их для меня? Я зайду попозже.",
      .eng = "Would you put them aside for me? I'll come back a little later.",
      .portu = "O senhor pode guardá-los para mim? Volto um pouco mais tarde.",
      .spa = "¿Me los puede apartar? Vuelvo un poco más tarde.",
      .fra = "Pourriez-vous me les mettre de côté? Je repasserai un peu plus tard."}},
    {kFeldor,
     {.rus = "(Надо скорее раздобыть денег на данго. Лучше вражеская засада, чем сердитая Дравия.)",
      .eng = "(I must buy that dango soon. I'd rather face an ambush than an angry Dravia.)",
      .portu =
          "(Preciso comprar esses dangos logo. Antes cair numa emboscada do que encarar a Dravia zangada.)",
      .spa =
          "(Tengo que comprar esos dangos pronto. Prefiero una emboscada a ver enojada a Dravia.)",
      .fra = "(Il faut que j'achète vite ces dango. Plutôt une embuscade que Dravia en colère.)"}},
});

// Garrow's greeting stands alone because it opens both the theft scene and his refusal.
// `kAskedForBoxes` borrows its stage as well, so a change of cast or places here reaches all of
// Garrow's scenes at this stall.
const Dialogue kGarrowRunsUp{.stage = {{0, kYoungGarrow}, {1, kSeller}},
                             .lines = {
                                 {kYoungGarrow,
                                  {.rus = "Уф, добежал! Здравствуйте, дяденька!",
                                   .eng = "Phew, made it! Hello, mister!",
                                   .portu = "Ufa, cheguei! Bom dia, moço!",
                                   .spa = "¡Uf, llegué! ¡Buenos días, señor!",
                                   .fra = "Ouf, me voilà! Bonjour, monsieur!"}},
                             }};

// Plays at quest number 1, and its ending stores 2, so Garrow's promise to help is what opens the
// search. From then on the number of boxes picks the scene.
const Dialogue kBoxesStolen = kGarrowRunsUp.Then({
    {kSeller,
     {.rus = "А, это ты, Гарров... Здравствуй. Хотя день, прямо скажем, недобрый.",
      .eng = "Oh, it's you, Garrow... Good day. Not that there's much good about it.",
      .portu = "Ah, é você, Garrow... Bom dia. Se bem que de bom não tem nada.",
      .spa = "Ah, eres tú, Garrow... Buenos días. Aunque de buenos no tienen nada.",
      .fra = "Ah, c'est toi, Garrow... Bonjour. Même si le jour n'a rien de bon."}},
    {kSeller,
     {.rus = "Зря ты так бежал. Сегодня закрыто.",
      .eng = "You've run all this way for nothing. The stall is closed today.",
      .portu = "Você correu à toa. Hoje a loja está fechada.",
      .spa = "Corriste en vano. Hoy la tienda está cerrada.",
      .fra = "Tu as couru pour rien. La boutique est fermée aujourd'hui."}},
    {kYoungGarrow,
     {.rus = "Закрыто? Почему? Неужели я опять опоздал?",
      .eng = "Closed? Why? I can't be that late, can I?",
      .portu = "Fechada? Por quê? Será que eu me atrasei tanto assim?",
      .spa = "¿Cerrada? ¿Por qué? ¿Tan tarde llegué?",
      .fra = "Fermée? Pourquoi? Je suis en retard à ce point?"}},
    {kSeller,
     {.rus = "Какие-то негодяи утащили мои ящики, все три! Где мне теперь хранить еду? В рукавах?",
      .eng =
          "Some scoundrels made off with my boxes, all three! Where am I to keep the food now? Up my sleeves?",
      .portu =
          "Uns patifes levaram as minhas caixas, todas as três! Onde vou guardar a comida agora? Nas mangas?",
      .spa =
          "¡Unos bribones se robaron mis cajas, las tres! ¿Dónde voy a guardar la comida ahora? ¿En las mangas?",
      .fra =
          "Des vauriens ont volé mes boîtes, toutes les trois! Où vais-je ranger mes provisions? Dans mes manches?"}},
    {kYoungGarrow,
     {.rus = "Давайте я помогу! Я всё время что-нибудь теряю, так что искать умею лучше всех!",
      .eng = "Let me help! I lose things all the time, so nobody's had more practice at looking!",
      .portu =
          "Deixe que eu ajudo! Vivo perdendo as coisas, então ninguém procura melhor do que eu!",
      .spa = "¡Déjeme ayudarlo! ¡Siempre pierdo cosas, así que nadie tiene más práctica buscando!",
      .fra =
          "Laissez-moi vous aider! Je perds tout le temps mes affaires, alors chercher, ça me connaît!"}},
    {kSeller,
     {.rus = "Правда? Ты и в самом деле поможешь мне найти ящики?",
      .eng = "Truly? You'd really help me find my boxes?",
      .portu = "De verdade? Você vai mesmo me ajudar a achar as caixas?",
      .spa = "¿De veras? ¿En serio me ayudarás a encontrar las cajas?",
      .fra = "C'est vrai? Tu m'aiderais vraiment à retrouver mes boîtes?"}},
    {kYoungGarrow,
     {.rus = "Честное слово! Я скоро вернусь и в кои-то веки не опоздаю!",
      .eng = "I promise! I'll be back soon, and for once I won't be late!",
      .portu = "Prometo! Volto logo, e desta vez não vou me atrasar!",
      .spa = "¡Se lo prometo! ¡Vuelvo pronto, y por una vez no llegaré tarde!",
      .fra = "Promis! Je reviens vite, et pour une fois, je serai à l'heure!"}},
});

// The fallback for quest numbers other than 1 and 2. It can be heard before the theft and again
// after the boxes are back (3), so it must mention neither.
const Dialogue kGarrowDeclines = kGarrowRunsUp.Then({
    {kSeller,
     {.rus = "Здравствуй, Гарров! Отдышись, на тебя смотреть страшно.",
      .eng = "Hello, Garrow! Do catch your breath, you worry me.",
      .portu = "Olá, Garrow! Recupere o fôlego, assim você me preocupa.",
      .spa = "¡Hola, Garrow! Recupera el aliento, que me preocupas.",
      .fra = "Bonjour, Garrow! Reprends ton souffle, tu m'inquiètes."}},
    {kSeller,
     {.rus = "Может, палочку данго на дорожку?",
      .eng = "How about a stick of dango for the road?",
      .portu = "Que tal um espetinho de dango para o caminho?",
      .spa = "¿Qué tal un palito de dango para el camino?",
      .fra = "Une petite brochette de dango pour la route?"}},
    {kYoungGarrow,
     {.rus = "Не могу, надо бежать! Меня уже целый час ждут!",
      .eng = "Can't, I've got to run! I was meant to be somewhere an hour ago!",
      .portu = "Não dá, tenho que correr! Estão me esperando faz uma hora!",
      .spa = "¡No puedo, tengo que correr! ¡Me esperan desde hace una hora!",
      .fra = "Impossible, je dois filer! On m'attend depuis une heure!"}},
});

// Takes over the stage of `kGarrowRunsUp` but not its line, since the impatient seller now speaks
// first. It ends on a question, and both continuations have to begin with Garrow's answer to it.
const Dialogue kAskedForBoxes{
    .stage = kGarrowRunsUp.stage,
    .lines = {
        {kSeller,
         {.rus = "Гарров! Наконец-то! Я уже весь извёлся.",
          .eng = "Garrow! At last! I've been fretting myself to bits.",
          .portu = "Garrow! Até que enfim! Eu já estava roendo as unhas.",
          .spa = "¡Garrow! ¡Por fin! Ya me estaba comiendo las uñas.",
          .fra = "Garrow! Enfin! Je me faisais un sang d'encre."}},
        {kSeller,
         {.rus = "Боюсь и спрашивать... Ты нашёл мои ящики?",
          .eng = "I hardly dare ask... Have you found my boxes?",
          .portu = "Tenho até medo de perguntar... Você achou as minhas caixas?",
          .spa = "Hasta miedo me da preguntar... ¿Encontraste mis cajas?",
          .fra = "J'ose à peine demander... Tu as retrouvé mes boîtes?"}},
    }};

// Serves for 0, 1 and 2 boxes alike, so the text names no number found. It can repeat until the
// third box turns up.
const Dialogue kStillSearching = kAskedForBoxes.Then({
    {kYoungGarrow,
     {.rus = "Ещё не нашёл. Зато знаю уже кучу мест, где их точно нет!",
      .eng = "Not yet. But I know lots of places where they aren't!",
      .portu = "Ainda não. Mas já sei um monte de lugares onde elas não estão!",
      .spa = "Todavía no. ¡Pero ya sé de un montón de lugares donde no están!",
      .fra = "Pas encore. Mais je connais déjà plein d'endroits où elles ne sont pas!"}},
    {kYoungGarrow,
     {.rus = "Вы только не волнуйтесь, я скоро вернусь!",
      .eng = "Don't you worry, I'll be back in no time!",
      .portu = "Não se preocupe, eu volto rapidinho!",
      .spa = "¡No se preocupe, regreso enseguida!",
      .fra = "Ne vous en faites pas, je reviens très vite!"}},
    {kYoungGarrow,
     {.rus = "(Придётся обыскать всю деревню. И за ворота тоже заглянуть.)",
      .eng = "(I'll have to search the whole village. And have a look outside the gate, too.)",
      .portu = "(Vou ter que vasculhar a vila inteira. E dar uma olhada fora do portão também.)",
      .spa = "(Tendré que registrar toda la aldea. Y echar un vistazo más allá de la puerta.)",
      .fra =
          "(Il va falloir fouiller tout le village. Et jeter un œil de l'autre côté de la porte.)"}},
});

// Garrow may count to three aloud because GarrowEpisode returns this scene only when the box count
// equals kStolenBoxes.
const Dialogue kBoxesReturned = kAskedForBoxes.Then({
    {kYoungGarrow,
     {.rus = "Нашёл! Раз, два, три, держите! И уронил всего один, и то несильно.",
      .eng = "I have! One, two, three, here you are! And I only dropped one of them.",
      .portu = "Achei! Uma, duas, três, aqui estão! E só deixei cair uma.",
      .spa = "¡Sí! ¡Una, dos y tres, aquí tiene! Y solo se me cayó una.",
      .fra = "Oui! Une, deux, trois, les voilà! Et je n'en ai fait tomber qu'une."}},
    {kSeller,
     {.rus = "Мои ящички! Спасибо тебе, золотой ты мальчик! Сегодня я наконец-то усну.",
      .eng = "My boxes! Oh, thank you, you dear, good boy! I shall sleep tonight after all.",
      .portu = "Minhas caixas! Muito obrigado, menino de ouro! Hoje eu finalmente vou dormir.",
      .spa = "¡Mis cajas! ¡Mil gracias, muchacho, vales oro! Esta noche por fin voy a dormir.",
      .fra =
          "Mes chères boîtes! Merci, mon garçon, tu as un cœur d'or! Je vais enfin pouvoir dormir."}},
    {kYoungGarrow,
     {.rus = "Да пустяки! Мне всё равно было по пути. Ну, почти.",
      .eng = "It was nothing! They were on my way. Well, nearly.",
      .portu = "Não foi nada! Estavam no meu caminho. Bom, quase.",
      .spa = "¡No fue nada! Me quedaban de paso. Bueno, casi.",
      .fra = "Ce n'est rien! C'était sur mon chemin. Enfin, presque."}},
});

// The quest number decides first and the purse second. The number passes between two places: the
// scene at home stores 1 when Dravia asks, the purchase here stores 2, and the delivery at home
// stores 3. Each path yields an episode, hence the plain return type, which ChooseEpisode's return
// wraps into its optional.
Episode FeldorEpisode(const GameState& state) {
  // This test has to precede the sale. Without it a Feldor at 3 could pay another 500 and be put
  // back to 2, and Dravia would receive her dango a second time.
  if (state.quest_feldor != 1) return {kFeldorDeclines, ToMap()};
  // Strictly less, so exactly 500 is enough and leaves 0, while 499 is turned away. The test also
  // keeps the subtraction below from going under zero.
  if (state.money < kDangoPrice) return {kFeldorCannotPay, ToMap()};
  // Payment and progress are stored by the same ending, so one doesn't come without the other.
  // What is stored is the new total and not a difference: 1200 becomes 700.
  return {kFeldorPays,
          ToMap().Storing(&Save::money, state.money - kDangoPrice).Storing(&Save::quest_feldor, 2)};
}

// The quest number is settled before the boxes are counted: garrow_box matters only at number 2.
// The result is optional because not every state has a scene.
std::optional<Episode> GarrowEpisode(const GameState& state) {
  // Doesn't look at garrow_box, so the theft is told first whatever the count is.
  if (state.quest_garrow == 1)
    return Episode{kBoxesStolen, ToMap().Storing(&Save::quest_garrow, 2)};
  // Number 1 has returned above, so this catches 0, 3 and the rest. Below this line the number is
  // certain to be 2.
  if (state.quest_garrow != 2) return Episode{kGarrowDeclines, ToMap()};
  // The ending leaves the number at 2, so the next visit counts the boxes again.
  if (state.garrow_box < kStolenBoxes) return Episode{kStillSearching, ToMap()};
  if (state.garrow_box > kStolenBoxes) return std::nullopt;
  // Reached with number 2 and exactly three boxes. Storing 3 closes the errand, and later visits
  // fall to `kGarrowDeclines`.
  return Episode{kBoxesReturned, ToMap().Storing(&Save::quest_garrow, 3)};
}

// Reads the state and changes nothing; what has to be saved travels in the episode's ending. The
// strings match the ids of the actors in story/speakers.h. The id "garrow" belongs to the boy and
// to Nilo alike, and it is the dialogue that puts the boy on stage.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "dorvan") return Episode{kDorvanDeclines, ToMap()};
  if (state.player == "feldor") return FeldorEpisode(state);
  if (state.player == "garrow") return GarrowEpisode(state);
  if (state.player == "voskar") return Episode{kVoskarDeclines, ToMap()};
  // Characters without a scene at the stall, such as "belvin", end here with no episode.
  return std::nullopt;
}

}  // namespace

// Chooses afresh from `state_` on each call, so a number stored by an earlier scene counts at the
// next visit. Perform is handed the optional as it is, also when it is empty.
void Game::Velmora6_quest() { Perform(kDangoStall, ChooseEpisode(state_)); }

}  // namespace velmora
