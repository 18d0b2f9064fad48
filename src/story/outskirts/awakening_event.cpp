// Voskar and barrik meet selvek on the causeway. Two cut-scenes interrupt the meeting, and closing
// the second starts the fight.

#include "story/script.h"

namespace velmora {
namespace {

/// Past the meeting's ten lines and its cut-scene.
constexpr int kStepOfTheThreat = 11;
// Used by the rematch alone. The first fight follows the second cut-scene and is not started
// through FightAgainst here, so changing this 3 alters only the fights after a loss. It is
// separate from the 5 that the training ground uses.
constexpr int kSignsAgainstSelvek = 3;

// Takes over on the third line of the meeting. Barrik stands at 2 until then and moves to 1,
// because selvek takes 2; voskar keeps 0.
const Lineup kSelvekArrives{{0, kVoskar}, {1, kBarrik}, {2, kSelvek}};
// Barrik is gone after the first cut-scene, so number 1 is left out. Selvek stays at 2, where the
// meeting had him.
const Lineup kVoskarAndSelvek{{0, kVoskar}, {2, kSelvek}};

// The length of this list is tied to kStepOfTheThreat: ten lines and one cut-scene make 10 + 1 =
// 11. Adding or removing a line means moving that constant by the same amount, and the compiler
// will not notice if it is forgotten. The second line plays Event2_hide, and the third brings in
// selvek's lineup together with Event2_show, so these two lines belong side by side in this order.
const Dialogue kMeeting{
    .stage = {{0, kVoskar}, {2, kBarrik}},
    .lines = {
        {kVoskar,
         {.rus = "Лягушки смолкли. К нам идут.",
          .eng = "The frogs have stopped. Someone is coming.",
          .portu = "Os sapos se calaram. Vem vindo alguém.",
          .spa = "Las ranas se callaron. Alguien viene.",
          .fra = "Les grenouilles se sont tues. On vient."}},
        {kBarrik,
         {.rus = "Угу.", .eng = "Aye.", .portu = "É.", .spa = "Ajá.", .fra = "Ouais."},
         {.clip = "Event2_hide"}},
        {kBarrik,
         {.rus = "Камышовая корона... Вот уж повезло. Четвёртый сельмарх собственной персоной.",
          .eng = "That reed crown... Just my luck. The Fourth Selmarch, in person.",
          .portu = "Essa coroa de junco... Que sorte a minha. O Quarto Selmarca em pessoa.",
          .spa = "Esa corona de juncos... Vaya suerte la mía. El Cuarto Selmarca en persona.",
          .fra =
              "Cette couronne de roseaux... C'est bien ma veine. Le Quatrième Selmarque en personne."},
         {.stage = kSelvekArrives, .clip = "Event2_show"}},
        {kVoskar,
         {.rus = "Это он правит деревней?",
          .eng = "This is who rules the village?",
          .portu = "É ele quem governa a vila?",
          .spa = "¿Es él quien gobierna la aldea?",
          .fra = "C'est lui qui gouverne le village?"}},
        {kVoskar,
         {.rus = "Мантия волочится по земле. Он совсем ребёнок.",
          .eng = "His robe drags on the ground. He is only a child.",
          .portu = "O manto arrasta no chão. É só uma criança.",
          .spa = "La túnica le arrastra. No es más que un niño.",
          .fra = "Sa robe traîne par terre. Ce n'est qu'un enfant."}},
        {kBarrik,
         {.rus = "На рост не смотри. Мальчишка — носитель: в нём дремлет запечатанный зверь.",
          .eng =
              "Don't go by his size. The boy's a host: there's a sealed beast curled up inside him.",
          .portu =
              "Não se engane pelo tamanho. O garoto é um hospedeiro: tem uma fera selada dormindo dentro dele.",
          .spa =
              "No te fíes del tamaño. El chico es un portador: lleva dormida dentro una bestia sellada.",
          .fra =
              "Ne te fie pas à sa taille. Ce gamin est un hôte: une bête scellée sommeille en lui."}},
        {kSelvek,
         {.rus = "Баррик Толланд. Не думал я, что каменные цапли Фенмарша увидят тебя снова.",
          .eng =
              "Barrik Tolland. I did not think the stone herons of Fenmarsh would ever see you again.",
          .portu =
              "Barrik Tolland. Não pensei que as garças de pedra de Fenmarsh voltariam a ver você.",
          .spa = "Barrik Tolland. No creí que las garzas de piedra de Fenmarsh volverían a verte.",
          .fra =
              "Barrik Tolland. Je ne pensais pas que les hérons de pierre de Fenmarsh te reverraient un jour."}},
        {kBarrik,
         {.rus = "Я не сыростью подышать пришёл. Выбора мне не оставили.",
          .eng = "I didn't come back for the damp. I wasn't given a choice.",
          .portu = "Não voltei por saudade da umidade. Não me deram escolha.",
          .spa = "No volví porque extrañara la humedad. No me dieron a elegir.",
          .fra = "Je ne suis pas revenu pour l'humidité. On ne m'a pas laissé le choix."}},
        {kSelvek,
         {.rus = "Мне столько нужно тебе сказать, что в фонарях не хватит масла.",
          .eng = "I have so much to say to you that the lanterns would run out of oil.",
          .portu = "Tenho tanto a lhe dizer que faltaria óleo nas lanternas.",
          .spa = "Tengo tanto que decirte que a los faroles se les acabaría el aceite.",
          .fra = "J'ai tant à te dire que les lanternes viendraient à manquer d'huile."}},
        {kSelvek,
         {.rus =
              "Но великий клинок принадлежит деревне. Клянусь короной, хотя бы его я сегодня верну.",
          .eng =
              "But the great blade belongs to the village. By my crown, that at least I shall take back today.",
          .portu =
              "Mas a grande lâmina pertence à vila. Juro pela coroa: ao menos ela eu retomo hoje.",
          .spa =
              "Pero el espadón pertenece a la aldea. Por mi corona, al menos eso lo recuperaré hoy.",
          .fra =
              "Mais la grande lame appartient au village. Par ma couronne, je reprendrai au moins cela aujourd'hui."}},
    }};

// Stands apart from the meeting because an episode pairs one dialogue with one ending, and this
// line has a cut-scene on either side of it.
const Dialogue kThreat{
    .stage = kVoskarAndSelvek,
    .lines = {
        {kSelvek,
         {.rus = "С Барриком болото рассчиталось. Теперь твой черёд, чужак в сером.",
          .eng =
              "The marsh has settled its account with Barrik. Yours is still open, stranger in grey.",
          .portu =
              "O pântano já acertou as contas com Barrik. Faltam as suas, forasteiro de cinza.",
          .spa = "El pantano ya saldó su cuenta con Barrik. Falta la tuya, forastero de gris.",
          .fra = "Le marais a réglé son compte à Barrik. Reste le tien, étranger en gris."}},
    }};

// Leads straight into the fight, with no cut-scene replayed. The step in next is not read on this
// path, so lines can be added or removed here without touching kStepOfTheThreat.
const Dialogue kRematch{
    .stage = kVoskarAndSelvek,
    .lines = {
        {kSelvek,
         {.rus = "С тем же успехом ты мог бы рубить туман. Тебе меня не одолеть.",
          .eng = "You might as well strike at the mist. You cannot defeat me.",
          .portu = "É como golpear a névoa, forasteiro. Você não pode me vencer.",
          .spa = "Lo mismo daría que golpearas la niebla. No puedes vencerme.",
          .fra = "Autant frapper la brume. Tu ne peux pas me vaincre."}},
        {kVoskar,
         {.rus = "(Сгинуть в этой топи... После всего, что я сделал, это было бы справедливо.)",
          .eng = "(To die in this bog... After what I have done, it would be only fair.)",
          .portu = "(Morrer neste brejo... Depois do que fiz, seria até justo.)",
          .spa = "(Morir en esta ciénaga... Después de lo que hice, sería lo justo.)",
          .fra = "(Mourir dans ce bourbier... Après ce que j'ai fait, ce ne serait que justice.)"}},
        {kVoskar,
         {.rus = "(Но мою жизнь заберёт другой. Я должен сберечь её для него.)",
          .eng = "(But my life is for another to take. I must keep it safe for him.)",
          .portu = "(Mas cabe a outro tirar minha vida. Preciso guardá-la para ele.)",
          .spa = "(Pero es otro quien debe quitarme la vida. Tengo que guardársela.)",
          .fra = "(Mais c'est à un autre de prendre ma vie. Je dois la lui garder.)"}},
    }};

// Splits the event in two by the step reached. With next at 0, 0 < 11 gives the meeting; after its
// cut-scene the step is 11, 11 < 11 is false, and the threat follows. A step of 11 or more does
// not bring the meeting back.
Episode MeetingEpisode(int next) {
  if (next < kStepOfTheThreat) {
    // The resume step is what moves the event on. Without it nothing here would lift next to 11,
    // and the meeting would be chosen again.
    return {kMeeting, CutScene("selvek_barrik").ResumingAt(kStepOfTheThreat)};
  }
  // Passes the step along as the third value, so that this episode is tied to 11 and not to the
  // default that the other two episodes leave in place.
  return {kThreat, CutScene("selvek_awakening"), kStepOfTheThreat};
}

std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.story == "none") return MeetingEpisode(state.next);
  // Each loss that sets lose1 brings the same rematch, with no limit on tries.
  if (state.story == "lose1") return Episode{kRematch, FightAgainst("selvek", kSignsAgainstSelvek)};
  // A story value other than none and lose1 has no scene in this event.
  return std::nullopt;
}

}  // namespace

// Nothing is kept between calls: the branch and the step both come from state_, which is how the
// event finds its place again after a cut-scene or a fight.
void Game::Event2() { Perform(kAwakeningEvent, ChooseEpisode(state_)); }

}  // namespace velmora
