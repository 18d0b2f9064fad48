// After the fight with selvek, barrik sends voskar on without him.

#include "story/script.h"

namespace velmora {
namespace {

// Plays one fixed farewell and moves voskar's quest on. Event0 hands Perform a finished episode:
// the lines run in list order, then the ending leads to the gate, stores the new quest number and
// clears the story. No state is read, so there is no second version for another player or quest
// number. The two kSilence entries are voskar's answers too: barrik's "Keep it to yourself, then"
// replies to the second one and would hang loose without it.
const Dialogue kFarewell{
    .stage = {},  // Both are part of this screen's picture.
    .lines = {
        {kBarrik,
         {.rus = "Тихо стало... Ну что, Коррат? Прикончил сельмарха?",
          .eng = "Gone quiet, hasn't it... Well, Corrath? Did you finish off the Selmarch?",
          .portu = "Que silêncio... E então, Corrath? Acabou com o Selmarca?",
          .spa = "Qué silencio... ¿Y bien, Corrath? ¿Acabaste con el Selmarca?",
          .fra = "Quel silence... Alors, Corrath? Tu l'as achevé, le Selmarque?"}},
        {kVoskar,
         {.rus = "Нет. Сельвек ещё дышит.",
          .eng = "No. Selvek is still breathing.",
          .portu = "Não. Selvek ainda respira.",
          .spa = "No. Selvek aún respira.",
          .fra = "Non. Selvek respire encore."}},
        {kBarrik,
         {.rus = "Тогда уноси ноги. Видишь огни в тумане? Это отряд, и скоро он будет здесь.",
          .eng =
              "Then run. See those lights in the mist? That's the squad, and they won't be long.",
          .portu = "Então corra. Vê aquelas luzes na névoa? É o esquadrão, e ele não demora.",
          .spa = "Entonces corre. ¿Ves esas luces en la niebla? Es el escuadrón, y no tardará.",
          .fra =
              "Alors file. Tu vois ces lueurs dans la brume? C'est l'escouade, et elle ne va pas tarder."}},
        {kVoskar,
         {.rus = "А что будет с тобой?",
          .eng = "And what of you?",
          .portu = "E o que vai ser de você?",
          .spa = "¿Y qué será de ti?",
          .fra = "Et toi, que vas-tu devenir?"}},
        {kBarrik,
         {.rus = "Такую рану и одним глазом разглядишь. Я своё отходил.",
          .eng = "One eye is enough to read a wound like this. I've walked my last mile.",
          .portu = "Um olho só basta para entender uma ferida destas. Minha estrada acabou.",
          .spa = "Con un ojo me basta para saber qué clase de herida es esta. Hasta aquí llegué.",
          .fra = "Un œil suffit pour juger une blessure pareille. Ma route s'arrête là."}},
        {kVoskar, kSilence},
        {kVoskar,
         {.rus = "Хочешь что-то сказать напоследок? Назови кому, я передам.",
          .eng = "If you have last words, tell me who for. I will carry them.",
          .portu = "Se tiver últimas palavras, diga para quem. Eu as levo.",
          .spa = "Si tienes unas últimas palabras, dime para quién. Yo las llevaré.",
          .fra = "Si tu as un dernier message, dis-moi pour qui. Je le porterai."}},
        {kBarrik,
         {.rus = "Ха! Кому, лягушкам? Для меня отродясь никто не оставлял фонаря на крыльце.",
          .eng = "Ha! Who for, the frogs? Nobody ever left a lantern burning for me.",
          .portu = "Rá! Para quem, para os sapos? Ninguém nunca deixou uma lanterna acesa por mim.",
          .spa = "¡Ja! ¿Para quién, para las ranas? Nadie dejó nunca un farol encendido por mí.",
          .fra =
              "Ha! Pour qui, les grenouilles? Personne n'a jamais laissé de lanterne allumée pour moi."}},
        {kBarrik,
         {.rus = "А ведь тебе пришло в голову спросить... Стало быть, у тебя такой человек есть.",
          .eng = "But you thought to ask... So you do have somebody, don't you?",
          .portu = "Mas você se lembrou de perguntar... Então você tem alguém, não é?",
          .spa = "Pero a ti se te ocurrió preguntar... Así que tú sí tienes a alguien.",
          .fra = "Mais toi, tu as pensé à le demander... C'est donc que tu as quelqu'un."}},
        {kVoskar, kSilence},
        {kBarrik,
         {.rus = "Ладно, молчи. Ступай, пока туман тебя прячет.",
          .eng = "Keep it to yourself, then. Off with you, while the mist still hides you.",
          .portu = "Está bem, guarde o segredo. Vá agora, enquanto a névoa o esconde.",
          .spa = "Está bien, guárdatelo. Vete ya, mientras la niebla te cubra.",
          .fra = "C'est bon, garde ça pour toi. Va-t'en, tant que la brume te cache."}},
        {kBarrik,
         {.rus = "Полжизни я бежал из Фенмарша. Что ж... В этих камышах родился, в них и помру.",
          .eng =
              "Half my life I ran from Fenmarsh. Ah, well... I was born in these reeds. They'll do to die in.",
          .portu =
              "Passei meia vida fugindo de Fenmarsh. Enfim... Nasci nestes juncos, e neles vou morrer.",
          .spa =
              "Me pasé media vida huyendo de Fenmarsh. En fin... Entre estos juncos nací, y entre ellos moriré.",
          .fra =
              "J'ai fui Fenmarsh la moitié de ma vie. Bah... Je suis né dans ces roseaux, autant y mourir."}},
    }};

}  // namespace

// Tests neither the player nor the quest, unlike the gate quests that go through a ChooseEpisode.
// Whoever calls it must already know that the fight with selvek is over, because a call at another
// time would still hand over the scene and set quest_voskar to 4, even if the number stood higher.
// From 10, for example, where the hideout shows voskar's talk with ealdric, it would go back to 4.
void Game::Event0() {
  // Both changes hang on the ending, not on the dialogue, so they belong to leaving the scene.
  // Storing takes a pointer to the Save member and the value for it, here quest_voskar and 4.
  // ClearingStory has to go along with it: state.story is what scenes compare with "win" and
  // "lose", and a result left over from this fight could be taken for the result of the next one.
  Perform(kFarewellEvent,
          Episode{kFarewell, ToGate().Storing(&Save::quest_voskar, 4).ClearingStory()});
}

}  // namespace velmora
