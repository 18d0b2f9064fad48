// Pombril's noodle shop, where tavor's first day begins and ends.

#include "story/script.h"

namespace velmora {
namespace {

// Pombril's opening words to tavor, shared by kEmptyPockets and kNoTimeForRamen, so both visits
// start alike and differ from the second line on. An edit here changes both scenes. The named
// initialisers have to follow the order in which Text declares its fields: rus, eng, portu, spa,
// fra.
constexpr Text kOffersTavorRamen{.rus = "Привет Тавор! Хочешь рамен?",
                                 .eng = "Hi Tavor! Want some ramen?",
                                 .portu = "Oi Tavor! Quer um pouco de ramen?",
                                 .spa = "¡Hola Tavor! ¿Quieres ramen?",
                                 .fra = "Bonjour Tavor! Tu veux des ramen?"};

// Shared by tavor in kNoTimeForRamen and by Mirela in kMirelaDeclines. Dorvan has a calmer wording
// of his own, so changes here don't reach him.
constexpr Text kNoThankYou{.rus = "Нет, спасибо!",
                           .eng = "No, thank you!",
                           .portu = "Não, obrigado!",
                           .spa = "¡No, gracias!",
                           .fra = "Non, merci!"};

// Scene for quest_tavor 1. Tavor orders first and checks his pockets afterwards, which gives him
// his reason to ask the Prelan for a mission. The lines in brackets are thoughts, so Pombril never
// hears that he can't pay; keep the brackets in all five languages. The numbers in the stage list
// are places, with tavor at 0 and Pombril at 1.
const Dialogue kEmptyPockets{
    .stage = {{0, kTavor}, {1, kPombril}},
    .lines = {
        {kPombril, kOffersTavorRamen},
        {kTavor,
         {.rus = "Ещё спрашиваете! Самую большую миску, и с горкой!",
          .eng = "Do I ever! Your biggest bowl, and pile it high!",
          .portu = "E precisa perguntar? A maior tigela que tiver, e bem caprichada!",
          .spa = "¡Eso ni se pregunta! ¡El tazón más grande, y hasta arriba!",
          .fra = "Et comment! Votre plus grand bol, et rempli à ras bord!"}},
        {kTavor,
         {.rus = "(Так, что у нас в карманах? Пуговица, дырка... и ни единой монетки.)",
          .eng = "(Now, what's in my pockets? A button, a hole... and not a single coin.)",
          .portu = "(Vejamos o que tem no bolso: um botão, um furo... e nem uma moedinha.)",
          .spa = "(A ver qué hay en mis bolsillos: un botón, un agujero... y ni una moneda.)",
          .fra = "(Voyons mes poches: un bouton, un trou... et pas la moindre pièce.)"}},
        {kTavor,
         {.rus = "(Мне нужно заставить старика Прелан дать мне миссию!)",
          .eng = "(I need to get old Prelan to give me a mission!)",
          .portu = "(Eu preciso pegar o velho Prelan para me dar uma missão!)",
          .spa = "(¡Necesito que el viejo Prelan me dé una misión!)",
          .fra = "(Je dois faire en sorte que le vieux Prelan me donne une mission!)"}},
        {kTavor,
         {.rus = "Только не снимайте бульон с огня! Я мигом вернусь!",
          .eng = "Just keep that broth hot! I'll be back before it stops bubbling!",
          .portu = "Só não deixe o caldo esfriar! Eu volto num pulo!",
          .spa = "¡Que no se enfríe ese caldo! ¡Vuelvo en un santiamén!",
          .fra = "Gardez le bouillon au chaud! Je reviens tout de suite!"}},
    }};

// Scene for quest_tavor 4. Orvel takes place 1, which Pombril holds in the shop's other dialogues,
// so Pombril is off stage and has no line. The meal is already under way, hence no offer of ramen.
// Tavor tells his dream in two consecutive lines, and the second leans on the lantern staff named
// in the first, so they must stay together. Orvel's closing line is in brackets: a thought that
// tavor doesn't hear.
const Dialogue kSupperWithOrvel{
    .stage = {{0, kTavor}, {1, kOrvel}},
    .lines = {
        {kOrvel,
         {.rus = "Тавор, отложи-ка на минутку палочки. Хочу тебя кое о чём спросить.",
          .eng = "Tavor, put those chopsticks down a moment. I have a question for you.",
          .portu = "Tavor, largue esses pauzinhos um instante. Tenho uma pergunta para você.",
          .spa = "Tavor, suelta un momento los palillos. Quiero preguntarte algo.",
          .fra = "Tavor, pose un instant tes baguettes. J'ai une question pour toi."}},
        {kTavor,
         {.rus = "Спрашивайте, сэнсэй! Только, чур, не из учебника.",
          .eng = "Go ahead, sensei! As long as it isn't from a textbook.",
          .portu = "Pode perguntar, sensei! Só não vale matéria de prova.",
          .spa = "¡Pregunte, sensei! Mientras no sea de examen...",
          .fra = "Allez-y, sensei! Tant que ce n'est pas une interro."}},
        {kOrvel,
         {.rus = "Лягушки у меня в чернильнице, а теперь ещё и это. Зачем ты вечно проказничаешь?",
          .eng = "Frogs in my inkwell, and now this. Why must you always be up to mischief?",
          .portu = "Sapos no meu tinteiro, e agora isso. Por que você vive aprontando?",
          .spa = "Ranas en mi tintero, y ahora esto. ¿Por qué andas siempre haciendo travesuras?",
          .fra =
              "Des grenouilles dans mon encrier, et maintenant ça. Pourquoi toutes ces bêtises?"}},
        {kOrvel,
         {.rus = "Ты теперь ниндзя. А ниндзя нужна мечта, цель, ради которой встают по утрам.",
          .eng = "You're a ninja now. A ninja needs a dream, a goal worth getting up for.",
          .portu =
              "Agora você é um ninja. E um ninja precisa de um sonho, de uma meta que o tire da cama.",
          .spa = "Ya eres un ninja. Y un ninja necesita un sueño, una meta por la que madrugar.",
          .fra =
              "Tu es un ninja, à présent. Il te faut un rêve, un but qui te tire du lit le matin."}},
        {kOrvel,
         {.rus = "Ты понимаешь, о чём я?",
          .eng = "Do you see what I mean?",
          .portu = "Está me entendendo?",
          .spa = "¿Entiendes lo que te digo?",
          .fra = "Tu vois ce que je veux dire?"}},
        {kTavor,
         {.rus = "Ещё бы! Мечта у меня есть, да такая, что в эту лавку не влезет!",
          .eng = "Of course! I've got a dream, and it's too big to fit in this shop!",
          .portu = "Claro! Eu tenho um sonho, e tão grande que nem cabe nesta loja!",
          .spa = "¡Claro! ¡Tengo un sueño tan grande que no cabe en este local!",
          .fra = "Bien sûr! J'ai un rêve, et si grand qu'il ne tiendrait pas dans cette échoppe!"}},
        {kOrvel,
         {.rus = "Вот как? И какая же?",
          .eng = "Is that so? Let's hear it, then.",
          .portu = "É mesmo? E qual seria?",
          .spa = "¿Ah, sí? ¿Y cuál es?",
          .fra = "Tiens donc! Et lequel?"}},
        {kTavor,
         {.rus = "Однажды посох с фонарём достанется мне. Я стану Преланом!",
          .eng = "One day that lantern staff will be mine. I'm going to be Prelan!",
          .portu = "Um dia aquele cajado com a lanterna vai ser meu. Eu vou ser o Prelan!",
          .spa = "Algún día ese bastón con el farol será mío. ¡Voy a ser el Prelan!",
          .fra = "Un jour, le bâton à la lanterne sera à moi. Je serai Prelan!"}},
        {kTavor,
         {.rus = "И фонарь у меня будет гореть ярче, чем у всех прежних, вместе взятых!",
          .eng = "And I'll make it shine brighter than all the others put together!",
          .portu = "E comigo ela vai brilhar mais do que com todos os outros juntos!",
          .spa = "¡Y conmigo brillará más que con todos los anteriores juntos!",
          .fra = "Et avec moi, cette lanterne brillera plus fort que toutes les autres réunies!"}},
        {kOrvel,
         {.rus = "Хм-м... Ну и ну.",
          .eng = "Hmm... Well, well.",
          .portu = "Hum... Ora, ora.",
          .spa = "Mmm... Vaya, vaya.",
          .fra = "Hum... Eh bien, eh bien."}},
        {kOrvel,
         {.rus = "(Весь подбородок в бульоне, а ведь не шутит. Пусть у тебя получится, мальчик.)",
          .eng = "(Broth all down his chin, and he means every word. I hope you make it, my boy.)",
          .portu =
              "(Com o queixo sujo de caldo, e falando sério. Tomara que você consiga, garoto.)",
          .spa = "(Con la barbilla llena de caldo, y lo dice en serio. Ojalá lo logres, muchacho.)",
          .fra =
              "(Du bouillon plein le menton, et il y croit dur comme fer. Puisses-tu réussir, mon garçon.)"}},
    }};

// Fallback for tavor at quest numbers other than 1 and 4. It can play before the first scene (0),
// between the two (2 or 3) and after supper (5 and up), so its words must not hint at the empty
// pockets, the mission or the meal.
const Dialogue kNoTimeForRamen{.stage = {{0, kTavor}, {1, kPombril}},
                               .lines = {
                                   {kPombril, kOffersTavorRamen},
                                   {kTavor, kNoThankYou},
                                   {kTavor,
                                    {.rus = "У меня ещё много дел!",
                                     .eng = "I still have a lot to do!",
                                     .portu = "Ainda tenho muito que fazer!",
                                     .spa = "¡Todavía tengo mucho que hacer!",
                                     .fra = "J'ai encore beaucoup à faire!"}},
                               }};

// The name is part of the question, which is why kOffersTavorRamen can't serve here. The same
// holds for Mirela's scene below.
const Dialogue kBelvinDeclines{
    .stage = {{0, kBelvin}, {1, kPombril}},
    .lines = {
        {kPombril,
         {.rus = "Привет Бельвин! Хочешь рамен?",
          .eng = "Hi Belvin! Want some ramen?",
          .portu = "Oi Belvin! Quer um pouco de ramen?",
          .spa = "¡Hola Belvin! ¿Quieres ramen?",
          .fra = "Bonjour Belvin! Tu veux des ramen?"}},
        {kBelvin, {.rus = "Нет.", .eng = "No.", .portu = "Não.", .spa = "No.", .fra = "Non."}},
    }};

const Dialogue kMirelaDeclines{.stage = {{0, kMirela}, {1, kPombril}},
                               .lines = {
                                   {kPombril,
                                    {.rus = "Привет Мирела! Хочешь рамен?",
                                     .eng = "Hello Mirela! Want some ramen?",
                                     .portu = "Olá Mirela! Quer um pouco de ramen?",
                                     .spa = "¡Hola Mirela! ¿Quieres ramen?",
                                     .fra = "Bonjour Mirela! Tu veux des ramen?"}},
                                   {kMirela, kNoThankYou},
                               }};

// Pombril greets Dorvan without a name and, in Russian and French, in the polite form: "Vous
// voulez" where the pupils hear "Tu veux". Keep that difference when rewording.
const Dialogue kDorvanDeclines{.stage = {{0, kDorvan}, {1, kPombril}},
                               .lines = {
                                   {kPombril,
                                    {.rus = "Здравствуйте! Хотите рамен?",
                                     .eng = "Hello! Want some ramen?",
                                     .portu = "Olá! Quer um pouco de ramen?",
                                     .spa = "¡Hola! ¿Quieres ramen?",
                                     .fra = "Bonjour! Vous voulez des ramen?"}},
                                   {kDorvan,
                                    {.rus = "Нет, спасибо.",
                                     .eng = "No, thank you.",
                                     .portu = "Não, obrigado.",
                                     .spa = "No, gracias.",
                                     .fra = "Non merci."}},
                               }};

// Picks tavor's scene from his quest number and pairs it with the way out. Nothing is written
// here: the new number travels in the Episode along with the exit to the map. The tests are for
// equality, so once the next number is stored, the scene just played no longer matches.
Episode TavorEpisode(int quest) {
  // The 2 stored here is what TavorEpisode in office.cpp waits for before it plays kFirstMission.
  // Change one and the other must follow, or tavor meets a plain refusal at the office.
  if (quest == 1) return {kEmptyPockets, ToMap().Storing(&Save::quest_tavor, 2)};
  // The office scene leaves tavor at 3, so going straight back to the shop still gets the
  // fallback; supper needs 4.
  if (quest == 4) return {kSupperWithOrvel, ToMap().Storing(&Save::quest_tavor, 5)};
  // Nothing is stored, so tavor can drop in between story steps without skipping one.
  return {kNoTimeForRamen, ToMap()};
}

// The quest number matters for tavor alone; belvin, Mirela and Dorvan have one fixed scene apiece,
// whatever the period. This function and TavorEpisode have namesakes in office.cpp, and the
// unnamed namespace keeps the two pairs from clashing at link time.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "tavor") return TavorEpisode(state.quest_tavor);
  // Episode is spelled out because the return type is an optional: a bare braced pair would be
  // taken as arguments for the optional itself and would not compile. TavorEpisode returns a plain
  // Episode, so braces are enough there.
  if (state.player == "belvin") return Episode{kBelvinDeclines, ToMap()};
  if (state.player == "mirela") return Episode{kMirelaDeclines, ToMap()};
  if (state.player == "dorvan") return Episode{kDorvanDeclines, ToMap()};
  // Reached by players such as feldor and garrow, who have scenes at the office but none here.
  // Perform then receives an empty optional.
  return std::nullopt;
}

}  // namespace

// The scene is chosen from state_ afresh on each call, before Perform starts, so a quest number
// stored after one visit decides the next.
void Game::Velmora3_quest() { Perform(kNoodleShop, ChooseEpisode(state_)); }

}  // namespace velmora
