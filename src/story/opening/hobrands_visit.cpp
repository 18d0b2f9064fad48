// Feldor has the old hero hobrand try his two quarrelling pupils.

#include "story/opening/scenes.h"

namespace velmora::opening {
namespace {

// Holds the dialogue for two moments as constant data: a sparring match against Hobrand, and a
// short wait for a late pupil. The match is tied together at the bottom, where one record names
// the opponent and points to a challenge, a lost and a won dialogue. Those three stay private to
// this file, so other code meets them through that record. This lineup is shared by all three: the
// challenge switches to it when Hobrand arrives, and the other two open with it. Its first three
// pairs repeat the challenge's opening stage, so his entrance adds place 3 and moves nobody.
const Lineup kWithHobrand{{0, kFeldor}, {1, kYoungDorvan}, {2, kYoungGarrow}, {3, kHobrand}};

// Opens without Hobrand, because Feldor's line about the trembling ground has to come before
// anyone sees him. Hobrand's first line carries a third part that replaces the stage and names a
// clip, so the entrance is tied to that entry and must move with it if lines are reordered. The
// rug joke runs through three entries: Garrow asks about it, Dorvan answers that it attacked
// first, and Garrow later wants to beat it. A change to one needs the others checked in all five
// languages. The last entry gives Dorvan kSilence instead of a text set, so he closes the scene
// without words.
const Dialogue kGuest{
    .stage = {{0, kFeldor}, {1, kYoungDorvan}, {2, kYoungGarrow}},
    .lines = {
        {kFeldor,
         {.rus = "Здравствуйте, мальчики. Оба здесь, и оба пока целы. Как приятно.",
          .eng = "Hello, boys. Both here, and both still in one piece. How nice.",
          .portu = "Olá, meninos. Os dois aqui, e os dois ainda inteiros. Que bom.",
          .spa = "Hola, muchachos. Los dos aquí, y los dos todavía enteros. Qué gusto.",
          .fra = "Bonjour, les garçons. Tous les deux là, et encore entiers. Quel plaisir."}},
        {kFeldor,
         {.rus = "Сегодня учимся работать в команде. Четыре руки, один замысел.",
          .eng = "Today we practise working as a team. Four hands, one plan.",
          .portu = "Hoje vamos treinar o trabalho em equipe. Quatro mãos, um só plano.",
          .spa = "Hoy practicaremos el trabajo en equipo. Cuatro manos, un solo plan.",
          .fra = "Aujourd'hui, nous apprenons à faire équipe. Quatre mains, un seul plan."}},
        {kYoungDorvan,
         {.rus = "Я бы отлично работал в команде, если бы один болван не путался под ногами.",
          .eng = "My teamwork would be faultless if a certain fool were not always in the way.",
          .portu =
              "Meu trabalho em equipe seria impecável se um certo tolo não vivesse me atrapalhando.",
          .spa = "Mi trabajo en equipo sería impecable si cierto necio no estorbara siempre.",
          .fra =
              "Mon travail d'équipe serait irréprochable si un certain nigaud n'était pas toujours dans mes jambes."}},
        {kYoungGarrow,
         {.rus = "Это какой ещё болван? Нас же тут всего... Эй! Сам ты болван!",
          .eng = "What fool? There's only you and... Hey! You take that back!",
          .portu = "Que tolo? Aqui só tem você e... Ei! Retire o que disse!",
          .spa = "¿Qué necio? Si solo estamos tú y... ¡Oye! ¡Retira eso!",
          .fra = "Quel nigaud? Il n'y a que toi et... Hé! Retire ça tout de suite!"}},
        {kFeldor,
         {.rus = "Ох-хо-хо... Почти минуту продержались.",
          .eng = "Oh, dear me... That was very nearly a minute.",
          .portu = "Ai, ai... Quase aguentaram um minuto.",
          .spa = "Ay, ay, ay... Casi duraron un minuto.",
          .fra = "Ah, là, là... Vous avez presque tenu une minute."}},
        {kFeldor,
         {.rus = "Я хочу вас кое с кем познакомить. Слышите, земля подрагивает? Это он.",
          .eng =
              "There is someone I should like you to meet. Do you feel the ground trembling? That will be him.",
          .portu = "Quero apresentar alguém a vocês. Estão sentindo o chão tremer? É ele.",
          .spa = "Quiero presentarles a alguien. ¿Sienten cómo tiembla el suelo? Es él.",
          .fra =
              "J'aimerais vous présenter quelqu'un. Vous sentez le sol qui tremble? C'est lui."}},
        {kHobrand,
         {.rus = "ЗДОРОВО, МЕЛЮЗГА! Ха! У меня сапоги и те выше вас!",
          .eng = "WELL MET, CUBS! Ha! I own boots taller than you!",
          .portu = "SALVE, FILHOTES! Rá! Tenho botas mais altas que vocês!",
          .spa = "¡SALUDOS, CACHORROS! ¡Ja! ¡Tengo botas más altas que ustedes!",
          .fra = "SALUT, LES OURSONS! Ha! J'ai des bottes plus hautes que vous!"},
         {.stage = kWithHobrand, .clip = "Velmora2_quest_show"}},
        {kYoungGarrow,
         {.rus = "А это что за дед? И зачем он ковёр на себя напялил?",
          .eng = "Who's the old geezer? And why is he wearing a rug?",
          .portu = "Quem é esse velhote? E por que veio vestido de tapete?",
          .spa = "¿Y este viejo quién es? ¿Y por qué trae puesta una alfombra?",
          .fra = "C'est qui, ce pépé? Et pourquoi il porte un tapis?"}},
        {kYoungDorvan,
         {.rus =
              "Замолчи! Это один из трёх легендарных бойцов Вельморы! А ковёр напал на него первым.",
          .eng =
              "Be quiet! That is one of the three legendary fighters of Velmora! And the rug attacked him first.",
          .portu =
              "Quieto! Ele é um dos três lutadores lendários de Velmora! E foi o tapete que atacou primeiro.",
          .spa =
              "¡Cállate! ¡Es uno de los tres luchadores legendarios de Velmora! Y la alfombra lo atacó primero.",
          .fra =
              "Tais-toi! C'est l'un des trois combattants légendaires de Velmora! Et c'est le tapis qui a attaqué le premier."}},
        {kYoungDorvan,
         {.rus = "Здравствуйте, мастер Хобранд. Для меня это честь. А с ним я просто рядом стою.",
          .eng = "Good day, Master Hobrand. It is an honour. I am only standing next to him.",
          .portu = "Boa tarde, mestre Hobrand. É uma honra. Estou ao lado dele por puro acaso.",
          .spa =
              "Buenas tardes, maestro Hobrand. Es un honor. Estoy junto a él por pura casualidad.",
          .fra =
              "Mes respects, maître Hobrand. C'est un honneur. Je suis à côté de lui par pur hasard."}},
        {kHobrand,
         {.rus = "Ну что, Фельдор. Покажешь на что способна твоя команда?",
          .eng = "Well, Feldor. Will you show us what your team is capable of?",
          .portu = "Bem, Feldor. Podes mostrar-me do que a tua equipa é capaz?",
          .spa = "Bueno, Feldor. ¿Puedes mostrar de lo que es capaz tu equipo?",
          .fra = "Allez, Feldor. Montrez ce que votre équipe est capable de faire?"}},
        {kFeldor,
         {.rus = "Что скажете, мальчики? Готовы? Он только с виду страшный. Как правило.",
          .eng = "What do you say, boys? Are you ready? He is gentler than he looks. Mostly.",
          .portu = "O que acham, meninos? Prontos? Ele é mais manso do que parece. Quase sempre.",
          .spa = "¿Qué dicen, muchachos? ¿Listos? Es más manso de lo que parece. Casi siempre.",
          .fra =
              "Qu'en dites-vous, les garçons? Prêts? Il est plus doux qu'il n'en a l'air. En général."}},
        {kYoungGarrow,
         {.rus = "А то! Сейчас мы этот ковёр выбьем!",
          .eng = "You bet! That rug could do with a beating!",
          .portu = "Claro! Esse tapete está precisando de umas batidas!",
          .spa = "¡Claro! ¡A esa alfombra le hace falta una sacudida!",
          .fra = "Et comment! Ce tapis a bien besoin d'être battu!"}},
        {kYoungDorvan, kSilence},
    }};

// Used as the lost branch of kHobrandsTest. Hobrand is on stage from the first line, since he has
// just fought, and no entry changes the lineup. The six entries go from blame to advice: Hobrand
// scolds, the pupils blame each other, then Feldor has the last three lines. His final one calls
// for another try, so it should stay last to lead back into a new attempt; this data only speaks
// the invitation and does not start the fight. Feldor's hint about joining aim and nerve prepares
// Hobrand's praise in the won branch, where one pupil baits and the other trips.
const Dialogue kScolding{
    .stage = kWithHobrand,
    .lines = {
        {kHobrand,
         {.rus = "И это команда?! Каждый сам за себя! Два кота в мешке и то дружнее!",
          .eng =
              "Call that a TEAM? That was each cub for himself! I've seen two cats in a sack get on better!",
          .portu =
              "Chamam isso de EQUIPE? Foi cada um por si! Dois gatos num saco se entendem melhor!",
          .spa =
              "¿A eso le llaman EQUIPO? ¡Cada quien fue por su lado! ¡Dos gatos en un costal se entienden mejor!",
          .fra =
              "Ça, une ÉQUIPE? C'était chacun pour soi! Deux chats dans un sac s'entendent mieux!"}},
        {kYoungDorvan,
         {.rus = "Мой удар был рассчитан точно. Гарров в расчёт не входил, но влез.",
          .eng = "My attack was correctly calculated. Then Garrow wandered into the middle of it.",
          .portu = "Meu ataque estava bem calculado. Aí o Garrow se meteu no meio.",
          .spa = "Mi ataque estaba bien calculado. Hasta que Garrow se metió en medio.",
          .fra =
              "Mon attaque était parfaitement calculée. Et Garrow est venu se mettre au milieu."}},
        {kYoungGarrow,
         {.rus = "А сальто тоже по расчёту? Ты просто перед гостем красовался!",
          .eng = "Did you calculate the somersault too? You were showing off for the visitor!",
          .portu = "A cambalhota também foi cálculo? Você estava era se exibindo para a visita!",
          .spa = "¿La voltereta también era un cálculo? ¡Te estabas luciendo ante la visita!",
          .fra = "Et le salto, il était calculé aussi? Tu faisais le beau devant l'invité!"}},
        {kFeldor,
         {.rus = "Довольно. Ни слова больше, вы оба.",
          .eng = "That is enough. Not one more word from either of you.",
          .portu = "Já chega. Nem mais uma palavra, nenhum dos dois.",
          .spa = "Ya es suficiente. Ni una palabra más, ninguno de los dos.",
          .fra = "Cela suffit. Plus un mot, ni l'un ni l'autre."}},
        {kFeldor,
         {.rus =
              "У одного точность, у другого напор. Научитесь их складывать, ведь противник у вас общий.",
          .eng =
              "One of you has the aim, the other the nerve. Learn to add them up: you have the same enemy.",
          .portu =
              "Um tem a pontaria, o outro a ousadia. Aprendam a somar as duas: o inimigo é o mesmo.",
          .spa =
              "Uno tiene la puntería y el otro el arrojo. Aprendan a sumarlos: el enemigo es el mismo.",
          .fra =
              "L'un a la précision, l'autre l'audace. Apprenez à les unir: vous avez le même adversaire."}},
        {kFeldor,
         {.rus = "Пробуем ещё раз!",
          .eng = "Try again!",
          .portu = "Tentando novamente!",
          .spa = "¡Intentemoslo de nuevo!",
          .fra = "Essayons encore une fois!"}},
    }};

// Used as the won branch of kHobrandsTest, and written as the answer to kScolding: there Hobrand
// doubts that this is a team, here he declares that it is one. Keep those two lines matched when
// rewording either, in each language. Dorvan's line is in parentheses, which marks a thought the
// others do not answer; Feldor's next line speaks to both boys and ignores it. Unlike the lost
// branch, nothing here asks for another attempt, so the scene can end on Feldor's compliment.
const Dialogue kPraise{
    .stage = kWithHobrand,
    .lines = {
        {kHobrand,
         {.rus =
              "ХА! Один отвлёк, другой подсёк! Вот это команда! Меня лет двадцать так не роняли!",
          .eng =
              "HA! One baits, the other trips! Now THAT is a team! Nobody has sat me down in twenty years!",
          .portu =
              "RÁ! Um distrai, o outro derruba! ISSO é que é equipe! Fazia vinte anos que eu não caía sentado!",
          .spa =
              "¡JA! ¡Uno distrae y el otro derriba! ¡ESO es un equipo! ¡Hacía veinte años que nadie me tumbaba!",
          .fra =
              "HA! L'un appâte, l'autre fauche! ÇA, c'est une équipe! Vingt ans qu'on ne m'avait pas mis sur le derrière!"}},
        {kYoungGarrow,
         {.rus = "Получилось! Мы уронили легенду! Дорван, запиши это в свой журнал!",
          .eng = "We did it! We knocked over a legend! Put that in your record, Dorvan!",
          .portu = "Conseguimos! Derrubamos uma lenda! Anota essa, Dorvan!",
          .spa = "¡Lo logramos! ¡Derribamos a una leyenda! ¡Anota eso, Dorvan!",
          .fra = "On a réussi! On a renversé une légende! Mets ça dans ton registre, Dorvan!"}},
        {kYoungDorvan,
         {.rus = "(А он даже не запыхался. Какая силища... У меня до сих пор очки дребезжат.)",
          .eng = "(He is not even out of breath. Such strength... My glasses are still rattling.)",
          .portu = "(Ele nem perdeu o fôlego. Que força... Meus óculos ainda estão tremendo.)",
          .spa = "(Ni siquiera le falta el aire. Qué fuerza... Todavía me tiemblan los lentes.)",
          .fra =
              "(Il n'est même pas essoufflé. Quelle force... Mes lunettes en tremblent encore.)"}},
        {kFeldor,
         {.rus =
              "Прекрасная работа, мальчики. Сегодня мне не пришлось искать, за что вас похвалить.",
          .eng = "Lovely work, boys. Today I did not have to look for something to praise.",
          .portu = "Belo trabalho, meninos. Hoje nem precisei procurar o que elogiar.",
          .spa = "Buen trabajo, muchachos. Hoy no tuve que buscar qué elogiar.",
          .fra =
              "Beau travail, les garçons. Aujourd'hui, je n'ai pas eu à chercher le compliment."}},
    }};

}  // namespace

// Defined after the unnamed namespace closes, unlike the three dialogues above. A const object at
// namespace scope is still local to its file in C++ unless an earlier declaration makes it extern,
// so outside use depends on a declaration in the included header. Garrow is left out of the stage
// on purpose of the plot: the talk is about where he is, and adding him would contradict it.
// Dorvan stands at place 3 here, not at place 1 as in the challenge, so the two lineups are not
// interchangeable. This scene is not part of kHobrandsTest.
const Dialogue kWaitingForGarrow{
    .stage = {{0, kFeldor}, {3, kYoungDorvan}},
    .lines = {
        {kFeldor,
         {.rus = "Здравствуй, Дорван. Опять пришёл раньше фонарщика?",
          .eng = "Hello, Dorvan. Here before the lamplighter again, I see.",
          .portu = "Olá, Dorvan. Chegou antes de acenderem as lanternas, como sempre.",
          .spa = "Hola, Dorvan. Otra vez llegaste antes que el farolero.",
          .fra = "Bonjour, Dorvan. Te voilà encore avant l'allumeur de lanternes."}},
        {kYoungDorvan,
         {.rus = "Здравствуйте, сэнсэй. Прибыл за четверть часа, как положено.",
          .eng = "Good day, sensei. Present a quarter of an hour early, as required.",
          .portu =
              "Boa tarde, sensei. Presente com quinze minutos de antecedência, como manda a regra.",
          .spa =
              "Buenas tardes, sensei. Presente con un cuarto de hora de antelación, como corresponde.",
          .fra = "Bonjour, sensei. Présent avec un quart d'heure d'avance, comme il se doit."}},
        {kFeldor,
         {.rus = "Что-то у нас подозрительно тихо. Не знаешь, где Гарров?",
          .eng = "It is strangely peaceful here. You wouldn't know where Garrow has got to?",
          .portu = "Está um sossego estranho por aqui. Sabe por onde anda o Garrow?",
          .spa = "Hay una calma muy rara por aquí. ¿Sabes por dónde anda Garrow?",
          .fra = "C'est étrangement calme, ici. Saurais-tu où est passé Garrow?"}},
        {kYoungDorvan,
         {.rus = "Не знаю, сэнсэй. Знаю только, где его нет. Он снова опаздывает.",
          .eng = "No, sensei. I only know where he is not. He is late again.",
          .portu = "Não, sensei. Só sei onde ele não está. Atrasado de novo.",
          .spa = "No, sensei. Solo sé dónde no está. Otra vez viene tarde.",
          .fra = "Non, sensei. Je sais seulement où il n'est pas. Il est encore en retard."}},
        {kYoungDorvan,
         {.rus = "(Как всегда. Единственное правило, которого он ни разу не нарушил.)",
          .eng = "(As always. It is the one rule he has never broken.)",
          .portu = "(Como sempre. É a única regra que ele nunca quebrou.)",
          .spa = "(Como siempre. Es la única norma que jamás ha roto.)",
          .fra = "(Comme toujours. C'est la seule règle qu'il n'ait jamais enfreinte.)"}},
        {kFeldor,
         {.rus = "Ладно... Подождём Гарров и начнём тренировку!",
          .eng = "Okay... Let's wait for Garrow and start training!",
          .portu = "Bem... Vamos esperar pelo Garrow e começar a treinar!",
          .spa = "Está bien... ¡Esperaremos a Garrow y comenzaremos el entrenamiento!",
          .fra = "D'accord ... Attendons Garrow et commençons l'entraînement!"}},
    }};

// Joins the three private dialogues into one match: kGuest comes before it, then kScolding after a
// loss or kPraise after a win. For example, a loss ends on Feldor's call to try again, while a win
// ends on his compliment, so swapping the last two fields would still compile but scold the
// winners. The definition has to stay below the dialogues, because their names must be declared
// first and objects in one file are initialized from top to bottom. Designated initializers must
// also follow the order in which the struct declares its fields. The enemy is given as a plain
// string, so the compiler cannot catch a misspelling.
const Sparring kHobrandsTest{
    .enemy = "hobrand", .challenge = kGuest, .lost = kScolding, .won = kPraise};

}  // namespace velmora::opening
