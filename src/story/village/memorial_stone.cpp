// The memorial stone, where dorvan's story begins.

#include "story/script.h"

namespace velmora {
namespace {

// Dorvan, the player's character, has place 0, though Tavor speaks first. One sentence runs over
// two entries, "from the first row to the last..." and "...are heroes of Velmora", so these must
// stay adjacent and each translation has to break at the same point. Tavor's remark about wiping
// the glasses answers Dorvan's kSilence just before it and would hang in the air without that
// turn. Forms of address differ by language: Dorvan says "vous" to Tavor in French but uses the
// familiar form in Russian and Spanish, and new lines should keep to this.
const Dialogue kNamesInStone{
    .stage = {{0, kDorvan}, {1, kTavor}},
    .lines = {
        {kTavor,
         {.rus = "Сэнсэ-эй! Вот вы где! Я вашу шляпу ещё с дороги заметил!",
          .eng = "Sensei! There you are! I spotted your hat all the way from the road!",
          .portu = "Sensei! Achei o senhor! Vi o seu chapéu lá da estrada!",
          .spa = "¡Sensei! ¡Ahí está! ¡Vi su sombrero desde el camino!",
          .fra = "Sensei! Vous voilà! J'ai repéré votre chapeau depuis le chemin!"}},
        {kTavor,
         {.rus = "А что вы тут делаете совсем один? Здесь же даже поесть негде.",
          .eng = "What are you doing out here all alone? There isn't even anywhere to eat.",
          .portu = "O que o senhor faz aqui sozinho? Não tem nem onde comer.",
          .spa = "¿Qué hace aquí tan solo? Si ni siquiera hay dónde comer.",
          .fra =
              "Qu'est-ce que vous faites là, tout seul? Il n'y a même pas de quoi manger, ici."}},
        {kDorvan,
         {.rus = "Подойди и посмотри. Если можно, потише.",
          .eng = "Come here and look. Quietly, if you can manage it.",
          .portu = "Venha cá e olhe. Em silêncio, se conseguir.",
          .spa = "Acércate y mira. En silencio, si es que puedes.",
          .fra = "Approchez et regardez. Sans bruit, si c'est possible."}},
        {kDorvan,
         {.rus = "Видишь, сколько имён на этом камне? Места почти не осталось.",
          .eng = "See how many names are cut into this stone? There's hardly any room left.",
          .portu = "Está vendo quantos nomes há gravados nesta pedra? Quase não sobra espaço.",
          .spa = "¿Ves cuántos nombres hay grabados en esta piedra? Ya casi no queda espacio.",
          .fra =
              "Vous voyez tous ces noms gravés dans la pierre? Il ne reste presque plus de place."}},
        {kDorvan,
         {.rus = "И все эти люди, от первой строки до последней...",
          .eng = "And all of them, from the first row to the last...",
          .portu = "E todos eles, da primeira à última linha...",
          .spa = "Y todos ellos, del primer renglón al último...",
          .fra = "Et tous, de la première ligne à la dernière..."}},
        {kDorvan,
         {.rus = "...герои Вельморы. Этот фонарь горит в их честь, днём и ночью.",
          .eng = "...are heroes of Velmora. That lantern burns for them day and night.",
          .portu = "...são heróis de Velmora. É por eles que essa lanterna fica acesa dia e noite.",
          .spa = "...son héroes de Velmora. Por ellos arde ese farol día y noche.",
          .fra =
              "...sont des héros de Velmora. C'est pour eux que cette lanterne brûle jour et nuit."}},
        {kTavor,
         {.rus = "Ого-го! Целый камень героев!",
          .eng = "Whoa! A whole rock full of heroes!",
          .portu = "Uau! Uma pedra inteirinha de heróis!",
          .spa = "¡Guau! ¡Una piedra repleta de héroes!",
          .fra = "Ouah! Tout un rocher de héros!"}},
        {kTavor,
         {.rus =
              "Пусть оставят мне уголок! Моё имя тоже тут будет, вот увидите. Самыми большими буквами!",
          .eng =
              "Tell them to save me a space! My name's going up there too, I swear it. In the biggest letters!",
          .portu =
              "Peça para guardarem um lugar para mim! Juro que meu nome também vai estar aí. Em letras garrafais!",
          .spa =
              "¡Que me aparten un lugar! Juro que mi nombre también estará ahí. ¡Con las letras más grandes!",
          .fra =
              "Qu'on me garde une place! Mon nom y sera aussi, c'est juré. Et en très grosses lettres!"}},
        {kTavor,
         {.rus = "Тавор Халлорн, герой! Да мне добавку будут наливать бесплатно!",
          .eng = "Tavor Hallorn, hero! That'll be me, with free second helpings for life!",
          .portu = "Tavor Hallorn, herói! Vou poder repetir o prato de graça a vida inteira!",
          .spa = "¡Tavor Hallorn, héroe! ¡Me van a servir doble ración gratis toda la vida!",
          .fra = "Tavor Hallorn, héros! J'aurai du rab gratuit toute ma vie!"}},
        {kDorvan,
         {.rus = "Не спеши занимать место. Это герои особого рода.",
          .eng = "Don't be in a hurry for that space. These are not the usual sort of hero.",
          .portu = "Não tenha pressa de ocupar esse lugar. Esses não são heróis comuns.",
          .spa = "No tengas prisa por ocupar ese lugar. No son héroes como los demás.",
          .fra =
              "Ne soyez pas pressé de la prendre, cette place. Ce ne sont pas des héros ordinaires."}},
        {kTavor,
         {.rus = "Ещё лучше! А какие? Самые сильные? Секретные?",
          .eng = "Even better! What sort are they? Extra strong? Secret?",
          .portu = "Melhor ainda! De que tipo eles são? Os mais fortes? Secretos?",
          .spa = "¡Mejor todavía! ¿Y de qué clase son? ¿Los más fuertes? ¿Secretos?",
          .fra = "Encore mieux! Ils sont quoi, alors? Très forts? Secrets?"}},
        {kDorvan, kSilence},
        {kTavor,
         {.rus = "Ну сэнсэй! Хватит протирать очки, скажите уже!",
          .eng = "Come on, sensei! Stop wiping your glasses and tell me!",
          .portu = "Vai, sensei! Pare de limpar os óculos e conte logo!",
          .spa = "¡Vamos, sensei! ¡Deje de limpiarse los lentes y dígame!",
          .fra = "Allez, sensei! Arrêtez d'essuyer vos lunettes et dites-le-moi!"}},
        {kDorvan,
         {.rus = "Никто из них не слышал, как его назвали героем. Это звание им дали после смерти.",
          .eng = "Not one of them ever heard the word. They were named heroes after they died.",
          .portu =
              "Nenhum deles chegou a ser chamado de herói em vida. O título veio depois da morte.",
          .spa =
              "Ninguno llegó a oír que lo llamaran héroe. El título se lo dieron después de morir.",
          .fra =
              "Aucun ne s'est jamais entendu appeler héros. Ce titre leur est venu après leur mort."}},
        {kDorvan,
         {.rus = "Каждый однажды вышел за ворота на миссию. И каждый на ней погиб.",
          .eng = "Each of them walked out of our gate on a mission, and each of them fell.",
          .portu = "Cada um saiu um dia pelo nosso portão para uma missão. E cada um deles tombou.",
          .spa =
              "Cada uno salió un día por nuestra puerta a cumplir una misión. Y cada uno cayó en ella.",
          .fra =
              "Chacun a franchi un jour notre porte pour partir en mission. Et chacun y a laissé la vie."}},
        {kTavor, kSilence},
        {kDorvan,
         {.rus =
              "Это мемориальный камень, Тавор. Они к нам уже не придут, вот мы и приходим к ним.",
          .eng = "This is a memorial, Tavor. They can't come home to us, so we come here to them.",
          .portu =
              "Isto é um memorial, Tavor. Eles não podem mais voltar para nós, então somos nós que vamos até eles.",
          .spa =
              "Esta es una piedra conmemorativa, Tavor. Ellos no pueden volver, así que venimos nosotros.",
          .fra =
              "C'est une pierre commémorative, Tavor. Ils ne peuvent pas rentrer, alors c'est nous qui venons à eux."}},
        {kDorvan,
         {.rus =
              "Вот здесь, где стёрся мох, имя моего лучшего друга. Он вечно опаздывал. Я всё ещё жду.",
          .eng =
              "Here, where the moss is rubbed away, is my best friend's name. He was always late. I still wait.",
          .portu =
              "Aqui, onde o musgo se gastou, está o nome do meu melhor amigo. Ele vivia atrasado. Eu ainda espero.",
          .spa =
              "Aquí, donde se gastó el musgo, está el nombre de mi mejor amigo. Siempre llegaba tarde. Aún lo espero.",
          .fra =
              "Là, où la mousse est usée, c'est le nom de mon meilleur ami. Il était toujours en retard. J'attends encore."}},
        {kTavor, kSilence},
    }};

/// It is the hub that lets the scene play only once.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // The player is the only thing tested. The function doesn't read quest_dorvan, so it would
  // return the same scene at any number, and the ending below would store 1 over it: a Dorvan who
  // had reached 4 would be set back to 1. It therefore relies on being called only while the story
  // has yet to begin. The quest choosers at home and at the stall differ in this, as they compare
  // the quest number themselves. Any other character, Tavor included, gets the empty result,
  // although Tavor appears in the scene.
  if (state.player != "dorvan") return std::nullopt;
  // The scene and its consequences are returned together: the dialogue to play, the way out and
  // the value to save. The value is the fixed number 1, not the old number plus one, so the result
  // doesn't depend on what was saved before. The way out is Velmora5, given as a pointer to a
  // member of Game, where most scenes at home and at the stall end with ToMap(). Nothing is saved
  // by this line itself, since the function has only a const view of the state; the change is
  // carried inside the Episode to Perform.
  return Episode{kNamesInStone, LeaveBy(&Game::Velmora5).Storing(&Save::quest_dorvan, 1)};
}

}  // namespace

// Links the private chooser above to the class: ChooseEpisode has internal linkage, so code in
// other files reaches this scene through the method. The argument is evaluated first, which means
// the choice is complete, with its ending, before Perform starts. There are two possible results,
// the scene for Dorvan or an empty optional for anyone else, and both are passed on unchecked. A
// further scene at the stone would need a test in ChooseEpisode and no change here, as long as it
// plays against the same kMemorialStone.
void Game::Velmora5_quest() { Perform(kMemorialStone, ChooseEpisode(state_)); }

}  // namespace velmora
