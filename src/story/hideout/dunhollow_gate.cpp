// The entrance to Dunhollow, where barrik takes the measure of his new partner.

#include "story/script.h"

namespace velmora {
namespace {

// Fifteen lines with one lineup, as no line carries a cue: Voskar stays in slot 0 and Barrik in
// slot 1 throughout. PortraitsAt lights whoever's picture list matches the speaker's, so a speaker
// has to be one of the two on stage to be shown speaking. Barrik is lit for the first seven lines;
// the light goes to Voskar for the eighth, the twelfth and the fourteenth, and back after each.
// The twelfth is his silence: it is still a line of its own, with its own step, and it shows his
// speaking picture. Each spoken text needs all five languages, in this order of fields.
const Dialogue kBarrikSizesUpVoskar{
    .stage = {{0, kVoskar}, {1, kBarrik}},
    .lines = {
        {kBarrik,
         {.rus = "Значит, ты и есть новенький. Час тебя жду, уже в сапогах хлюпает. Я Баррик.",
          .eng =
              "So you're the new one. An hour I've waited, and my boots are full of rain. The name's Barrik.",
          .portu =
              "Então você é o novato. Faz uma hora que espero, já estou com as botas cheias d'água. Sou Barrik.",
          .spa =
              "Así que tú eres el nuevo. Llevo una hora esperando y ya tengo las botas llenas de agua. Soy Barrik.",
          .fra =
              "C'est donc toi, le nouveau. Une heure que j'attends, j'ai les bottes pleines d'eau. Moi, c'est Barrik."}},
        {kBarrik,
         {.rus = "Зачем ты пришёл в Морвейн, можешь не рассказывать. Мне дела нет.",
          .eng = "Don't bother telling me why you joined Morvane. I don't care.",
          .portu = "Nem precisa contar por que entrou na Morvane. Não me interessa.",
          .spa = "No te molestes en contarme por qué entraste a Morvane. No me interesa.",
          .fra = "Inutile de me raconter pourquoi tu as rejoint Morvane. Je m'en moque."}},
        {kBarrik,
         {.rus = "Зачем пришёл я, тоже неважно. Причина истёрлась раньше, чем первые подмётки.",
          .eng = "My own reason doesn't matter either. It wore out before my first pair of soles.",
          .portu = "O meu motivo também não importa. Se gastou antes do meu primeiro par de solas.",
          .spa = "Mi motivo tampoco importa. Se gastó antes que mi primer par de suelas.",
          .fra =
              "Ma raison à moi ne compte pas non plus. Elle s'est usée avant mes premières semelles."}},
        {kBarrik,
         {.rus = "Важно одно: глаз у меня остался один, и со слепой стороны пойдёшь ты.",
          .eng = "What matters is this: I've one eye left, and you'll be walking on my blind side.",
          .portu = "O que importa é isto: só me resta um olho, e você vai andar do meu lado cego.",
          .spa = "Lo que importa es esto: me queda un solo ojo, y tú irás por mi lado ciego.",
          .fra =
              "Ce qui compte, c'est qu'il ne me reste qu'un œil, et que tu marcheras de mon côté aveugle."}},
        {kBarrik,
         {.rus = "Так что я хочу знать, чего ты стоишь в драке.",
          .eng = "So I want to know what you're worth in a fight.",
          .portu = "Por isso quero saber quanto você vale numa briga.",
          .spa = "Así que quiero saber cuánto vales en una pelea.",
          .fra = "Alors je veux savoir ce que tu vaux dans la bagarre."}},
        {kBarrik,
         {.rus =
              "У меня всё просто: вот этот клинок. Зову его Паромщиком. Тяжёл, как весло, и всех переправляет.",
          .eng =
              "With me it's simple: this great blade. I call it the Ferryman. Heavy as an oar, and it gets everyone across.",
          .portu =
              "Comigo é simples: esta lâmina enorme. Chamo de Barqueiro. Pesa como um remo e leva todos à outra margem.",
          .spa =
              "Lo mío es simple: este espadón. Lo llamo el Barquero. Pesa como un remo y a todos los cruza a la otra orilla.",
          .fra =
              "Moi, c'est simple: cette grande lame, le Passeur. C'est lourd comme une rame et ça mène tout le monde sur l'autre rive."}},
        {kBarrik,
         {.rus = "Твой черёд. Что умеешь?",
          .eng = "Your turn. What can you do?",
          .portu = "Sua vez. O que você sabe fazer?",
          .spa = "Te toca. ¿Qué sabes hacer?",
          .fra = "À toi. Qu'est-ce que tu sais faire?"}},
        {kVoskar,
         {.rus = "Иллюзии. Огонь. Метательные звёзды.",
          .eng = "Illusions. Fire. Throwing stars.",
          .portu = "Ilusões. Fogo. Estrelas de arremesso.",
          .spa = "Ilusiones. Fuego. Estrellas arrojadizas.",
          .fra = "Les illusions. Le feu. Les étoiles à lancer."}},
        {kBarrik,
         {.rus = "Ха! И только-то? Тебя послушать, так ты ярмарочный фокусник. Экий скромник.",
          .eng =
              "Hah! Is that all? To hear you tell it, you're a conjurer at a fair. Aren't we modest.",
          .portu = "Rá! Só isso? Falando assim, parece mágico de feira. Quanta modéstia.",
          .spa = "¡Ja! ¿Nada más? Dicho así, pareces un mago de feria. Cuánta modestia.",
          .fra = "Ha! C'est tout? À t'entendre, tu fais des tours à la foire. Quelle modestie."}},
        {kBarrik,
         {.rus =
              "А в трактирах говорят другое. Будто вечером у клана Коррат горела сотня фонарей, а к утру — ни одного.",
          .eng =
              "The inns tell it differently. A hundred lanterns burned in the Corrath clan at dusk, they say, and none by morning.",
          .portu =
              "Nas estalagens, a história é outra. Cem lanternas ardiam no clã Corrath ao anoitecer; de manhã, nenhuma.",
          .spa =
              "En las posadas cuentan otra cosa. Que al anochecer ardían cien faroles en el clan Corrath, y al alba, ninguno.",
          .fra =
              "Dans les auberges, on dit autre chose. Cent lanternes brûlaient le soir chez les Corrath, et plus une au matin."}},
        {kBarrik,
         {.rus = "Гасильщик — так тебя теперь зовут. Человек, который потушил собственный дом.",
          .eng = "The Snuffer, they call you now. The man who put out his own house.",
          .portu =
              "Agora chamam você de Apaga-Lanternas. O homem que deixou a própria casa no escuro.",
          .spa =
              "El Apagafaroles, así te llaman ahora. El hombre que dejó a oscuras su propia casa.",
          .fra =
              "L'Éteignoir, voilà comment on t'appelle. L'homme qui a éteint sa propre lignée."}},
        {kVoskar, kSilence},
        {kBarrik,
         {.rus = "Ладно, твоё дело. Запахни плащ: у нас задание, выходим сейчас.",
          .eng =
              "Well, that's your business. Do up your cape: we have a mission, and we leave now.",
          .portu = "Bom, isso é assunto seu. Feche a capa: temos uma missão, e saímos agora.",
          .spa = "Bueno, es cosa tuya. Ciérrate la capa: tenemos una misión y salimos ya.",
          .fra = "Bon, ça te regarde. Ferme ta cape: on a une mission, et on part tout de suite."}},
        {kVoskar,
         {.rus = "Куда?",
          .eng = "Where to?",
          .portu = "Para onde?",
          .spa = "¿Adónde?",
          .fra = "Où ça?"}},
        {kBarrik,
         {.rus = "В Фенмарш. Из дождя да в туман... Видно, сухим мне уже не ходить.",
          .eng = "Fenmarsh. Out of the rain and into the mist... I'll never be dry again.",
          .portu = "Para Fenmarsh. Da chuva para a névoa... Pelo jeito, nunca mais fico seco.",
          .spa =
              "A Fenmarsh. De la lluvia a la niebla... Está visto que nunca volveré a estar seco.",
          .fra = "À Fenmarsh. De la pluie à la brume... Il est dit que je ne sécherai jamais."}},
    }};

// Both conditions must hold, and the quest value must be exactly 2. The ending stores 3, which is
// what keeps the talk from being told twice: on the next visit 3 != 2 and nothing is returned. The
// write belongs to the ending, so the quest stays at 2 until the tap after the last line. No fight
// leads here, so `story` is neither read nor cleared. The dialogue constant is copied into the
// episode and stays whole for later visits. Storing can be called because ToDunhollow returns a
// temporary; a named Ending would need std::move first.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player != "voskar" || state.quest_voskar != 2) return std::nullopt;
  return Episode{kBarrikSizesUpVoskar, ToDunhollow().Storing(&Save::quest_voskar, 3)};
}

}  // namespace

// Chooses afresh on each call, so what is told follows from `state_` alone and nothing has to be
// remembered between visits. ChooseEpisode must stay in the unnamed namespace: the gorge defines a
// function with the same name and parameters, and with external linkage the two would clash when
// the program is linked. This member stands outside it because a `Routine` names a screen by its
// member of Game, the way the gorge's victory names its own.
void Game::Morvane8_quest() { Perform(kDunhollowGate, ChooseEpisode(state_)); }

}  // namespace velmora
