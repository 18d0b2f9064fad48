// Fenmarsh, the mist village: Nilo comes for its ruler, and barrik comes home. Both stories go on
// in a story event, and it is the event that records their progress.

#include "story/script.h"

namespace velmora {
namespace {

// The least power_garrow that opens the fight with Selvek, itself included: 4 ends in Nilo's
// excuse, 5 goes on to the fight. The 3 passed to FightAgainst is a separate number and does not
// move with this one.
constexpr int kPowerToFaceSelvek = 5;

// Shared by the challenge and both outcomes of the fight. The places matter beyond where the two
// stand, since kAsAShadow picks a portrait by place number: with Nilo and Selvek swapped, the
// shadow would fall on Selvek.
const Lineup kNiloAndSelvek{{0, kNilo}, {1, kSelvek}};

// Used before the fight and also when Nilo is too weak for one. Selvek's outrage at the end leaves
// the matter open, so either the fight or Nilo's aside can follow it.
const Dialogue kSelvekChallenges{
    .stage = kNiloAndSelvek,
    .lines = {
        {kSelvek,
         {.rus = "Стой, чужак. В этом тумане я знаю каждую тень, а твоей не знаю.",
          .eng = "Halt, stranger. I know every shadow in this mist, and yours is not among them.",
          .portu = "Alto, forasteiro. Conheço cada sombra desta névoa, e a sua não é uma delas.",
          .spa =
              "Alto, forastero. Conozco cada sombra de esta niebla, y la tuya no es una de ellas.",
          .fra =
              "Halte, étranger. Je connais chaque ombre de cette brume, et la tienne n'en fait pas partie."}},
        {kSelvek,
         {.rus = "Ты на земле Фенмарша, и спрашивает тебя сельмарх. Что ты здесь делаешь?",
          .eng =
              "You stand on Fenmarsh ground, and it is the Selmarch who asks. What are you doing here?",
          .portu = "Você pisa em terras de Fenmarsh, e quem pergunta é o Selmarca. O que faz aqui?",
          .spa = "Pisas tierra de Fenmarsh, y es el Selmarca quien pregunta. ¿Qué haces aquí?",
          .fra =
              "Tu foules le sol de Fenmarsh, et c'est le Selmarque qui t'interroge. Que fais-tu ici?"}},
        {kNilo,
         {.rus =
              "Да вот, затеял кукольный театр, а куклы в короне не хватает. Мне нужен ты, малыш.",
          .eng =
              "I'm putting on a little puppet show, and I'm short of a puppet with a crown. You'll do nicely.",
          .portu =
              "Estou montando um teatrinho de bonecos, e me falta um de coroa. Você vai servir direitinho.",
          .spa =
              "Estoy armando un teatrito de títeres y me falta uno con corona. Tú me vienes de perlas.",
          .fra =
              "Je monte un petit théâtre, et il me manque une marionnette couronnée. Tu feras l'affaire."}},
        {kSelvek,
         {.rus = "Что?.. Со мной ещё никто не смел так говорить.",
          .eng = "What...? No one has ever dared speak to me so.",
          .portu = "Como...? Ninguém jamais ousou falar assim comigo.",
          .spa = "¿Qué...? Nadie se había atrevido a hablarme así.",
          .fra = "Comment...? Nul n'a jamais osé me parler ainsi."}},
    }};

// Nilo's own version of the refusal, as it speaks of hypnosis where Voskar's meeting with Vashtel
// makes do with the general kNotEnoughChakra. It is a bare Text without a speaker; FightWithSelvek
// supplies kNilo when it adds the line. The brackets mark it as a thought, so Selvek is not meant
// to hear it.
constexpr Text kTooWeakToHypnotise{
    .rus = "(У меня не хватает чакры, чтобы взять его под гипноз...)",
    .eng = "(I don't have enough chakra to put him under hypnosis...)",
    .portu = "(Eu não tenho chakra suficiente para colocá-lo sob hipnose...)",
    .spa = "(No tengo suficiente chakra para ponerlo bajo hipnosis...)",
    .fra = "(Je n'ai pas assez de chakra pour le mettre en hypnose...)"};

// The victory scene. Selvek stays on stage but has no lines, as he is under Nilo's control by now,
// and Nilo's last words about meeting someone lead over to the event that follows.
const Dialogue kSelvekInThrall{
    .stage = kNiloAndSelvek,
    .lines = {
        {kNilo,
         {.rus = "Вот и всё, ниточки привязаны. Поправь корону, сельмарх, она съехала.",
          .eng = "There, the strings are tied. Straighten your crown, Selmarch, it's slipped.",
          .portu = "Pronto, os fios estão amarrados. Ajeite a coroa, Selmarca, que ela entortou.",
          .spa = "Listo, los hilos están atados. Acomódate la corona, Selmarca, que se te torció.",
          .fra = "Et voilà, les fils sont noués. Redresse ta couronne, Selmarque, elle a glissé."}},
        {kNilo,
         {.rus = "А теперь идём: нам надо кое с кем повидаться. Левой, правой, левой...",
          .eng = "Now come along, we have someone to meet. Left foot, right foot, left...",
          .portu = "Agora venha, temos que encontrar alguém. Pé esquerdo, pé direito, esquerdo...",
          .spa = "Y ahora ven, que tenemos que ver a alguien. Izquierda, derecha, izquierda...",
          .fra = "Et maintenant, viens: nous avons quelqu'un à voir. Gauche, droite, gauche..."}},
    }};

/// Beaten, Nilo is no more than a shadow in the mist: the silhouette of the character selection.
const Cue kAsAShadow{.portraits = {{0, 0}}};

// The cue is given line by line, and both lines carry it, so a third line for Nilo should carry it
// as well. In its {0, 0} the first number is Nilo's place in kNiloAndSelvek and the second is the
// portrait put there.
const Dialogue kNiloSlipsAway{
    .stage = kNiloAndSelvek,
    .lines = {
        {kNilo,
         {.rus = "Ай-ай, а кукла-то кусается! Что ж, сегодня я всего лишь тень в твоём тумане.",
          .eng =
              "Ow, ow, the puppet bites! Very well, today I'm just one more shadow in your mist.",
          .portu = "Ai, ai, o boneco morde! Pois bem, hoje sou só mais uma sombra na sua névoa.",
          .spa = "¡Ay, ay, el títere muerde! Está bien, hoy solo soy una sombra más en tu niebla.",
          .fra =
              "Aïe, aïe, la marionnette mord! Soit, aujourd'hui je ne suis qu'une ombre de plus dans ta brume."},
         kAsAShadow},
        {kNilo,
         {.rus = "Но это была репетиция. В следующий раз у пьесы будет другой конец.",
          .eng = "But that was the rehearsal. Next time, the play ends differently.",
          .portu = "Mas isso foi o ensaio. Da próxima vez, a peça termina de outro jeito.",
          .spa = "Pero esto fue el ensayo. La próxima vez, la obra tendrá otro final.",
          .fra =
              "Mais ce n'était que la répétition. La prochaine fois, la pièce finira autrement."},
         kAsAShadow},
    }};

// Barrik meets the question about his birthplace with kSilence and then changes the subject, so
// that entry is an answer and has to stay between the two lines around it. His closing "Come on"
// leads straight into the event.
const Dialogue kBarrikBriefs{
    .stage = {{0, kVoskar}, {1, kBarrik}},
    .lines = {
        {kBarrik,
         {.rus =
              "Тина, гнилые сваи да туман за шиворотом. Век бы не возвращался в эту унылую дыру.",
          .eng =
              "Mud, rotten stilts and mist down your collar. I never meant to see this dismal hole again.",
          .portu =
              "Lama, palafita podre e névoa entrando pela gola. Nunca quis voltar a este buraco triste.",
          .spa =
              "Lodo, pilotes podridos y niebla que cala los huesos. No pensaba volver jamás a este agujero tan triste.",
          .fra =
              "De la vase, des pilotis pourris et de la brume dans le cou. Je ne voulais plus jamais revoir ce trou lugubre."}},
        {kVoskar,
         {.rus = "Это твоя родная деревня?",
          .eng = "Is this where you were born?",
          .portu = "Foi nesta vila que você nasceu?",
          .spa = "¿Naciste en esta aldea?",
          .fra = "C'est ici que tu es né?"}},
        {kBarrik, kSilence},
        {kBarrik,
         {.rus = "К делу. Слушай внимательно, повторять не буду.",
          .eng = "To business. Listen well, I'll say it once.",
          .portu = "Vamos ao trabalho. Preste atenção, que só falo uma vez.",
          .spa = "A lo nuestro. Escucha bien, que lo diré una sola vez.",
          .fra = "Au travail. Tâche de tout retenir, j'ai horreur de radoter."}},
        {kBarrik,
         {.rus =
              "Здесь живёт человек из клана правителя этой страны. Приказ такой: до рассвета он дожить не должен.",
          .eng =
              "There's a man here from the clan that rules this country. Our orders are that he doesn't see the dawn.",
          .portu =
              "Mora aqui um homem do clã que governa este país. A ordem é que ele não veja o amanhecer.",
          .spa =
              "Aquí vive un hombre del clan que gobierna este país. La orden es que no llegue al amanecer.",
          .fra =
              "Un homme du clan qui gouverne ce pays vit ici. Nos ordres: il ne doit pas voir l'aube."}},
        {kBarrik,
         {.rus =
              "И ступай тише. Фенмарш держит особый отряд, который ходит по камышам без единого всплеска.",
          .eng =
              "And tread softly. Fenmarsh keeps a special squad that can cross the reeds without a ripple.",
          .portu =
              "E pise leve. Fenmarsh mantém um esquadrão especial que cruza os juncos sem mexer a água.",
          .spa =
              "Y pisa con cuidado. Fenmarsh tiene un escuadrón especial que cruza los juncos sin mover el agua.",
          .fra =
              "Et marche sans bruit. Fenmarsh a une escouade spéciale qui traverse les roseaux sans rider l'eau."}},
        {kVoskar,
         {.rus = "На кого они охотятся?",
          .eng = "What do they hunt?",
          .portu = "O que eles caçam?",
          .spa = "¿Y qué cazan?",
          .fra = "Que chassent-ils?"}},
        {kBarrik,
         {.rus =
              "На ниндзя-отступников. На таких, как мы с тобой. И с пустыми сетями не возвращаются.",
          .eng =
              "Renegade ninja. The likes of you and me. And they don't come home with empty nets.",
          .portu = "Ninjas renegados. Gente como eu e você. E nunca voltam de rede vazia.",
          .spa = "Ninjas renegados. Gente como tú y yo. Y nunca vuelven con la red vacía.",
          .fra =
              "Les ninjas renégats. Les gens comme toi et moi. Et ils ne rentrent jamais les filets vides."}},
        {kBarrik,
         {.rus = "Где угодно пусть ловят, только бы не здесь. Пошли.",
          .eng = "Let them catch me anywhere they like, so long as it isn't here. Come on.",
          .portu = "Que me peguem onde quiserem, contanto que não seja aqui. Vamos.",
          .spa = "Que me atrapen donde quieran, con tal de que no sea aquí. Vamos.",
          .fra = "Qu'ils me prennent où ils voudront, pourvu que ce ne soit pas ici. En route."}},
    }};

// Chooses the scene for a garrow whose quest stands at 4, as checked by ChooseEpisode. The state
// speaks of garrow while the dialogues put kNilo on stage, and both names have to be kept in mind
// when this story is changed. The power check runs first on every call, even when state.story is
// about to pick the outcome of a fight.
std::optional<Episode> FightWithSelvek(const GameState& state) {
  if (state.power_garrow < kPowerToFaceSelvek) {
    // Nilo's excuse is added to a separate copy of the challenge, and the const original stays fit
    // for the branch with the fight. Nothing is stored, so the quest remains at 4 and Nilo can
    // come back once his power has reached 5.
    return Episode{kSelvekChallenges.Then({{kNilo, kTooWeakToHypnotise}}), ToGate()};
  }
  // Defeat sends Nilo back to the gate, in keeping with his promise of a next time, whereas
  // Vashtel's taunts run straight into a rematch. Victory leaves by Event1 without a Storing, so
  // quest_garrow is still 4 at the moment this scene ends.
  return AroundFight{.before = {kSelvekChallenges, FightAgainst("selvek", 3)},
                     .lost = {kNiloSlipsAway, ToGate()},
                     .won = {kSelvekInThrall, LeaveBy(&Game::Event1)}}
      .Choose(state.story);
}

// Picks between two unrelated stories that share the village. Each asks for one player at one
// exact quest number, so they cannot both apply and may be tested in either order.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "garrow" && state.quest_garrow == 4) return FightWithSelvek(state);
  // The briefing ends without a Storing, so quest_voskar is still 3 on the way into Event2. As
  // long as it stays 3, a visit to the village brings up the briefing again.
  if (state.player == "voskar" && state.quest_voskar == 3) {
    return Episode{kBarrikBriefs, LeaveBy(&Game::Event2)};
  }
  // Reached by any other player, and also by garrow or voskar at a different quest number. Where
  // the entrance and the quarters of the hideout return an empty optional, the village passes the
  // matter to NothingToDo, together with the answer of PlayerInOrganisation and the address of
  // Gate_handler.
  return NothingToDo(PlayerInOrganisation(state), &Game::Gate_handler);
}

}  // namespace

// ChooseEpisode only reads state_, and its result is complete before Perform begins. A new scene
// for the village therefore belongs in ChooseEpisode, ahead of its last line, and this call can
// stay as it is.
void Game::Morvane3_quest() { Perform(kMistVillage, ChooseEpisode(state_)); }

}  // namespace velmora
