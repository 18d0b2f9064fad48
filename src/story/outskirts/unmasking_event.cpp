// Thulbor learns whose orders he has really been following.

#include "story/script.h"

namespace velmora {
namespace {

// Opening line-up, in force for the first nine lines. Slot 0 is left free because Nilo enters
// there later; Selvek and Thulbor already hold slots 1 and 2, the same ones they have in the next
// line-up, so neither changes place when he appears. The slot numbers are also repeated by hand in
// the two odd portraits below: kSelvekMouthing relies on Selvek being in slot 1 and kNiloGlinting
// on Nilo being in slot 0, so renumber them together.
const Lineup kAudience{{1, kSelvek}, {2, kMarshThulbor}};
// Comes in through the cue on Nilo's first line, the first moment he has a slot to be drawn in.
// His second line names no stage of its own although he is still speaking, so it counts on this
// line-up staying in force until another cue replaces it. The odd portrait, by contrast, is
// written out on both of his lines. Keep it on any further line of his during which Selvek's lips
// should move.
const Lineup kNiloBehindSelvek{{0, kNilo}, {1, kSelvek}, {2, kMarshThulbor}};
// Drops slot 1 and leaves a gap between the two who remain, so Nilo and Thulbor stay where they
// were. ShowLine sets pictures only for the slots that PortraitsAt returns, and Perform calls
// BlankFigures before each line, so a slot without an actor gets no new picture. The cue comes one
// line after the "Event1_hide" clip, on the line where Thulbor grasps who was behind it all.
const Lineup kWithoutThePuppet{{0, kNilo}, {2, kMarshThulbor}};

/// Selvek's lips move with nilo's words.
constexpr OddPortrait kSelvekMouthing{1, kSelvek.speaking_picture()};
/// Nilo is lit though silent, so that his eye shines.
constexpr OddPortrait kNiloGlinting{0, kNilo.speaking_picture()};

const Dialogue kUnmasking{
    .stage = kAudience,
    .lines = {
        {kSelvek,
         {.rus = "Подойди, Тулбор Тарнвелл. Ни один клинок Фенмарша не служил мне лучше.",
          .eng = "Approach, Thulbor Tarnwell. No blade in Fenmarsh has served me better.",
          .portu = "Aproxime-se, Thulbor Tarnwell. Nenhuma lâmina de Fenmarsh me serviu melhor.",
          .spa = "Acércate, Thulbor Tarnwell. Ningún acero de Fenmarsh me ha servido mejor.",
          .fra = "Approche, Thulbor Tarnwell. Aucune lame de Fenmarsh ne m'a mieux servi."}},
        {kSelvek,
         {.rus = "На болоте мало твёрдой земли. Но на таких, как ты, я могу опереться.",
          .eng = "There is little firm ground in a marsh. On men like you I can trust my weight.",
          .portu = "Há pouco chão firme num pântano. Em homens como você eu posso me apoiar.",
          .spa = "En un pantano hay poca tierra firme. En hombres como tú sí puedo apoyarme.",
          .fra =
              "La terre ferme est rare dans un marais. Sur des hommes comme toi, je peux m'appuyer."}},
        {kSelvek,
         {.rus = "На тех, кто лезет в самую чёрную тину, чтобы деревня и страна остались чистыми.",
          .eng = "Men who wade into the blackest mud, so that village and country may stay clean.",
          .portu =
              "Homens que entram na lama mais funda para que a vila e o país continuem limpos.",
          .spa =
              "Hombres que se hunden en el lodo más negro para que la aldea y el país sigan limpios.",
          .fra =
              "Des hommes qui entrent dans la vase la plus noire pour que le village et le pays restent propres."}},
        {kSelvek,
         {.rus = "На тех, кто не выронит свиток, даже если в нём приказ предать.",
          .eng = "Who do not drop the scroll, even when the order in it is to betray.",
          .portu = "Que não largam o pergaminho nem quando a ordem escrita é trair.",
          .spa = "Que no sueltan el pergamino ni cuando la orden es traicionar.",
          .fra = "Qui ne lâchent pas le rouleau, même quand l'ordre qu'il porte est de trahir."}},
        {kSelvek,
         {.rus = "Ты так долго жил в этой тине, что не знаешь о мире ничего, кроме лжи.",
          .eng =
              "You have been down in that mud so long that lies are all you have seen of the world.",
          .portu = "Você está nessa lama há tanto tempo que, do mundo, só conhece a mentira.",
          .spa = "Llevas tanto tiempo en ese lodo que del mundo solo conoces la mentira.",
          .fra =
              "Tu vis dans cette vase depuis si longtemps que, du monde, tu n'as vu que le mensonge."}},
        {kMarshThulbor,
         {.rus =
              "Я с первого дня чуял, что тут варится. Знал, что мой тесак доберётся и до товарищей.",
          .eng =
              "I smelt what was cooking from the first day. I knew my cleaver would come round to my own comrades.",
          .portu =
              "Senti o cheiro desse cozido no primeiro dia. Sabia que meu cutelo acabaria se voltando contra os meus companheiros.",
          .spa =
              "Desde el primer día olí lo que se cocinaba. Sabía que mi cuchilla acabaría con mis compañeros.",
          .fra =
              "J'ai senti dès le premier jour ce qui mijotait. Je savais que mon couperet s'abattrait sur mes camarades."}},
        {kMarshThulbor,
         {.rus =
              "Вечером хлебаю с ними из одного котла, утром иду по их следу. Так друг я им или враг?",
          .eng =
              "I share their pot at supper and hunt them by breakfast. Does that make me friend or foe?",
          .portu =
              "No jantar divido a panela com eles, de manhã saio à caça deles. Isso faz de mim amigo ou inimigo?",
          .spa =
              "De noche comparto su olla y al amanecer les doy caza. ¿Eso me hace amigo o enemigo?",
          .fra =
              "Le soir je partage leur marmite, le matin je les traque. Ça fait de moi un ami ou un ennemi?"}},
        {kMarshThulbor,
         {.rus = "Ради чего я всё это расхлёбываю? И где за этим столом моё место?",
          .eng = "What am I swallowing it all for? And which seat at this table is mine?",
          .portu = "Para que é que eu engulo tudo isso? E qual é o meu lugar nesta mesa?",
          .spa = "¿Para qué me trago todo esto? ¿Y cuál es mi lugar en esta mesa?",
          .fra = "J'avale tout ça dans quel but? Et où est ma place, à cette table?"}},
        {kMarshThulbor,
         {.rus = "Режь мою жизнь с любого края — одно сплошное враньё, от корки до корки.",
          .eng = "Slice my life wherever you like: it's one great lie, crust to crust.",
          .portu = "Pode fatiar minha vida onde quiser: é uma mentira só, da casca ao miolo.",
          .spa =
              "Rebana mi vida por donde quieras: es una sola gran mentira, de la corteza a la miga.",
          .fra =
              "Qu'on tranche ma vie où l'on voudra: c'est un seul gros mensonge, de la croûte à la mie."}},
        {kNilo,
         {.rus = "Тук-тук! Это здесь грустит великан? Хочешь, я всё это уберу? И боль, и враньё.",
          .eng =
              "Knock, knock! Is this where the sad giant lives? I can take it all away, the ache and the lies.",
          .portu =
              "Toc, toc! É aqui que mora o gigante triste? Eu posso dar fim a tudo isso: à dor e às mentiras.",
          .spa =
              "¡Toc, toc! ¿Aquí vive el gigante triste? Yo puedo quitártelo todo: el dolor y las mentiras.",
          .fra =
              "Toc, toc! C'est ici, le géant triste? Je peux te débarrasser de tout ça: la peine et les mensonges."},
         {.stage = kNiloBehindSelvek, .clip = "Event1_show", .portraits = {kSelvekMouthing}}},
        {kNilo,
         {.rus =
              "Я, видишь ли, накрываю новый стол. Будет там и стул твоего размера. Твой навсегда.",
          .eng =
              "I'm laying a new table, you see. There'll be a chair just your size. Yours for ever and ever.",
          .portu =
              "Estou pondo uma mesa nova, sabe? Vai ter uma cadeira do seu tamanho. Sua para todo o sempre.",
          .spa =
              "Verás, estoy poniendo una mesa nueva. Habrá una silla justo de tu tamaño. Tuya para siempre.",
          .fra =
              "Je dresse une nouvelle table, vois-tu. Il y aura une chaise à ta taille. À toi pour toujours."},
         {.portraits = {kSelvekMouthing}}},
        {kMarshThulbor,
         {.rus = "А тебя кто звал к обеду? Ты кто такой?",
          .eng = "And who asked you to dinner? Who are you?",
          .portu = "E quem convidou você para o jantar? Quem é você?",
          .spa = "¿Y a ti quién te invitó a cenar? ¿Quién eres?",
          .fra = "Et toi, qui t'a invité à dîner? Qui es-tu?"}},
        {kMarshThulbor,
         {.rus = "Там, под капюшоном... Глаз. Тлеет, как уголёк в остывшей печи.",
          .eng = "There, under the hood... An eye, glowing like a coal in a cold stove.",
          .portu = "Ali, debaixo do capuz... Um olho, aceso como brasa em fogão apagado.",
          .spa = "Ahí, bajo la capucha... Un ojo, encendido como una brasa en un fogón frío.",
          .fra = "Là, sous la capuche... Un œil, qui luit comme une braise dans un four éteint."},
         {.clip = "Event1_hide", .portraits = {kNiloGlinting}}},
        {kMarshThulbor,
         {.rus = "Хо... Так вот кто заварил эту кашу.",
          .eng = "Ho... So that's who has been stirring the pot.",
          .portu = "Hum... Então era essa a mão que mexia a panela.",
          .spa = "Vaya... Conque esa era la mano que revolvía la olla.",
          .fra = "Ho... Voilà donc qui tenait la louche."},
         {.stage = kWithoutThePuppet}},
        {kMarshThulbor,
         {.rus =
              "Четвёртый сельмарх только рот открывал. Всё это время им вертел ты, своим глазом!",
          .eng =
              "The Fourth Selmarch only moved his lips. You and that eye have been working him all along!",
          .portu =
              "O Quarto Selmarca só mexia a boca. Era você, com esse olho, que o comandava o tempo todo!",
          .spa =
              "El Cuarto Selmarca solo movía los labios. ¡Todo este tiempo lo manejabas tú con ese ojo!",
          .fra =
              "Le Quatrième Selmarque ne faisait que remuer les lèvres. Depuis le début, c'est ton œil qui le mène!"}},
        {kMarshThulbor,
         {.rus = "Даже корона — пирог без начинки. Выходит, в этом мире и впрямь подают одну ложь.",
          .eng =
              "Even the crown is a pie with no filling. So lies really are all this world has to serve.",
          .portu = "Até a coroa é pastel de vento. Pelo visto, este mundo só serve mentira mesmo.",
          .spa =
              "Hasta la corona es una empanada sin relleno. De veras que este mundo solo sirve mentiras.",
          .fra =
              "Même la couronne est une tourte sans garniture. Ce monde ne sert donc vraiment que du mensonge."}},
    }};

}  // namespace

// Handles a single step per call, not the whole scene. Each call hands Perform the complete
// episode, and the saved position decides which of the sixteen lines appears. Steps 0 to 15 show a
// line each and step 16 runs the ending, so a full viewing takes seventeen calls. Without a chosen
// language, or with a position outside that range, no line is shown and the way out stays
// available.
void Game::Event1() {
  // The value 5 for quest_garrow is only carried in the ending here. Conclude passes it to Store
  // once the last line has been shown and the next step is performed, so a player who stops
  // halfway has not yet advanced the quest. The ending's exit runs after that write, and whatever
  // it opens can rely on the new value.
  Perform(kUnmaskingEvent, Episode{kUnmasking, ToGate().Storing(&Save::quest_garrow, 5)});
}

}  // namespace velmora
