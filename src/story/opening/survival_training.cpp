// The three pupils' test: together against their teacher.

#include "story/opening/scenes.h"

namespace velmora::opening {
namespace {

// Supplies the dialogue around the fight of the three pupils against Dorvan: the task before it, a
// verdict for a defeat and praise for a victory. The scenes are private to this file and leave it
// only as fields of one Sparring value, which also names the opponent. All three use kWholeTeam,
// so everybody keeps the same place before and after the fight. They also share running jokes and
// one lesson: the hat that Tavor claims here is mentioned again after a victory, so a change to
// such a detail has to be carried through the other scenes.
const Dialogue kTask{
    .stage = kWholeTeam,
    .lines = {
        {kDorvan,
         {.rus = "Итак... Ваша задача - победить меня.",
          .eng = "So... Your task is to defeat me.",
          .portu = "Então... Sua tarefa é me derrotar.",
          .spa = "Entonces... tu trabajo es derrotarme.",
          .fra = "Donc... Votre tâche est de me vaincre."}},
        {kDorvan,
         {.rus =
              "И без церемоний. Бейте так, будто решили меня похоронить, иначе даже шляпу с меня не собьёте.",
          .eng =
              "No polite little taps. Strike as if you meant to bury me, or you won't so much as tilt my hat.",
          .portu =
              "Nada de tapinhas educados. Batam como se quisessem me enterrar, ou não vão nem entortar meu chapéu.",
          .spa =
              "Nada de golpecitos corteses. Peguen como si quisieran enterrarme, o ni me ladearán el sombrero.",
          .fra =
              "Pas de politesses. Frappez comme pour m'enterrer, sinon vous ne ferez même pas pencher mon chapeau."}},
        {kMirela,
         {.rus = "Это нарушает девять правил безопасности! Кто-нибудь покалечится!",
          .eng = "That breaks nine separate safety rules! Somebody will get hurt!",
          .portu = "Isso quebra nove regras de segurança! Alguém vai se machucar!",
          .spa = "¡Eso viola nueve normas de seguridad! ¡Alguien va a salir herido!",
          .fra = "Ça enfreint neuf règles de sécurité! Quelqu'un va se faire mal!"}},
        {kTavor,
         {.rus = "Ха! Так ведь и правда похороним, сэнсэй! Чур, шляпа достанется мне!",
          .eng = "Ha! Then we really will be burying you, sensei! Can I have the hat?",
          .portu =
              "Rá! Assim a gente enterra o senhor de verdade, sensei! Posso ficar com o chapéu?",
          .spa = "¡Ja! ¡Pues sí que lo vamos a enterrar, sensei! ¿Me puedo quedar con el sombrero?",
          .fra = "Ha! On va vous enterrer pour de bon, sensei! Je pourrai garder le chapeau?"}},
        {kBelvin, kSilence},
        {kDorvan,
         {.rus = "Ну вот. Каждый год одно и то же, хоть календарь сверяй.",
          .eng = "And there it is. I hear that every year, like the first cuckoo.",
          .portu = "Pronto, começou. Todo ano eu ouço isso, feito cigarra no verão.",
          .spa = "Ahí está. Lo oigo todos los años, como a las cigarras en verano.",
          .fra =
              "Nous y voilà. J'entends cela chaque année, aussi sûr que le retour des hirondelles."}},
        {kDorvan,
         {.rus = "Громче всех гремит та кастрюля, в которой ничего не сварилось.",
          .eng = "It is always the pot with nothing in it that makes the most din.",
          .portu = "A panela que mais faz barulho é sempre a que não tem nada dentro.",
          .spa = "La olla que más suena es siempre la que no tiene nada adentro.",
          .fra = "C'est toujours la marmite vide qui fait le plus de vacarme."}},
        {kDorvan,
         {.rus = "Бельвин, Мирела, обойдите этого неудачника и приступайте.",
          .eng = "Belvin, Mirela, kindly step round the loser and begin.",
          .portu = "Belvin, Mirela, façam o favor de desviar do perdedor e comecem.",
          .spa = "Belvin, Mirela, tengan la bondad de esquivar al perdedor y empiecen.",
          .fra = "Belvin, Mirela, veuillez contourner le bon à rien et commencer."}},
        {kTavor,
         {.rus = "Неудачника?! Ну всё, держите шляпу крепче! Я её без соли съем!",
          .eng = "Loser?! Right, hold on to that hat! I'm having it for lunch!",
          .portu = "Perdedor?! Então segure esse chapéu, que ele vai virar meu almoço!",
          .spa = "¡¿Perdedor?! ¡Sujétese bien ese sombrero, que me lo voy a almorzar!",
          .fra = "Bon à rien?! Tenez bien votre chapeau, j'en fais mon déjeuner!"}},
    }};

// Has to lead from a defeat back into a fight, since a Sparring is fought again until it is won.
// The first nine lines seem to end the pupils' careers; the last two take that back with another
// chance and the word to start, so nothing should be added after them. Dorvan only hints that what
// matters stands beside each pupil, and Mirela's puzzled reply keeps the answer open for kPassed.
// "Why?" and the blunt reply after it form one joke over two lines and must stay next to each
// other.
const Dialogue kVerdict{
    .stage = kWholeTeam,
    .lines = {
        {kDorvan,
         {.rus = "Что ж, пока вы выплёвываете траву, объявлю оценку. Она у вас одна на троих.",
          .eng =
              "While you spit out the grass, I shall give you your marks. One will do for all three.",
          .portu = "Enquanto vocês cospem a grama, vou dar as notas. Uma só serve para os três.",
          .spa = "Mientras escupen el pasto, les daré las notas. Con una alcanza para los tres.",
          .fra =
              "Pendant que vous recrachez l'herbe, voici votre note. Une seule suffira pour les trois."}},
        {kDorvan,
         {.rus = "О карьере ниндзя забудьте. Говорят, в деревне не хватает фонарщиков.",
          .eng = "Forget about a career as a ninja. I hear the village is short of lamplighters.",
          .portu =
              "Esqueçam a carreira de ninja. Ouvi dizer que faltam acendedores de lanternas na vila.",
          .spa = "Olvídense de la carrera de ninja. Dicen que en la aldea hacen falta faroleros.",
          .fra =
              "Oubliez la carrière de ninja. Il paraît que le village manque d'allumeurs de lanternes."}},
        {kTavor,
         {.rus = "ЗАБЫТЬ?! В ФОНАРЩИКИ?! Да я уже место для памятника выбрал!",
          .eng = "FORGET it?! LAMPLIGHTERS?! I've already picked a spot for the statue!",
          .portu = "ESQUECER?! ACENDER LANTERNAS?! Eu já escolhi até o lugar da estátua!",
          .spa = "¡¿OLVIDARNOS?! ¡¿FAROLEROS?! ¡Si ya elegí el lugar para la estatua!",
          .fra = "OUBLIER?! ALLUMER DES LANTERNES?! J'ai déjà choisi l'emplacement de la statue!"}},
        {kBelvin,
         {.rus = "(Что?! Зола и пепел!)",
          .eng = "(What?! Soot and cinders!)",
          .portu = "(O quê?! Cinzas e fuligem!)",
          .spa = "(¡¿Qué?! ¡Hollín y cenizas!)",
          .fra = "(Quoi?! Suie et cendres!)"}},
        {kMirela,
         {.rus =
              "Да, мы проиграли, не спорю. Но почему сразу навсегда? Даже в школе бывает пересдача!",
          .eng =
              "We lost, I don't dispute it. But why should one bad day end everything? Even school has resits!",
          .portu =
              "Nós perdemos, não discuto. Mas por que acabar com tudo de uma vez? Até a escola tem recuperação!",
          .spa =
              "Perdimos, no lo discuto. Pero ¿por qué se acaba todo de golpe? ¡Hasta en la escuela se repite el examen!",
          .fra =
              "Nous avons perdu, d'accord. Mais pourquoi tout arrêter d'un coup? Même à l'école, il y a un rattrapage!"}},
        {kDorvan,
         {.rus = "Почему? Как бы это сказать помягче...",
          .eng = "Why? Now, how does one put this kindly...",
          .portu = "Por quê? Como dizer isso com jeitinho...",
          .spa = "¿Por qué? A ver, cómo decirlo con delicadeza...",
          .fra = "Pourquoi? Voyons, comment dire cela gentiment..."}},
        {kDorvan,
         {.rus =
              "Никак. Я звал ниндзя, а пришли трое капризных детей. Это звание вам велико на три размера.",
          .eng =
              "One doesn't. I sent for ninja and got three naughty children. The title is several sizes too big for you.",
          .portu =
              "Não tem como. Pedi ninjas e me mandaram três crianças birrentas. O título é grande demais para vocês.",
          .spa =
              "No se puede. Pedí ninjas y me mandaron tres niños malcriados. El título les queda enorme.",
          .fra =
              "Impossible. J'attendais des ninjas, j'ai trois enfants turbulents. Ce titre est bien trop grand pour vous."}},
        {kDorvan,
         {.rus =
              "Главное всё это время стояло рядом с каждым из вас. А вы его до сих пор не видите.",
          .eng =
              "The one thing that matters has been at your elbow all along, and still you don't see it.",
          .portu =
              "O principal esteve o tempo todo ao lado de cada um, e vocês ainda não enxergam.",
          .spa = "Lo más importante lo han tenido al lado todo el tiempo, y siguen sin verlo.",
          .fra =
              "L'essentiel se tient à côté de vous depuis le début, et vous ne le voyez toujours pas."}},
        {kMirela,
         {.rus = "Рядом со мной только эти двое. Так что же главное? На какой это странице?",
          .eng =
              "There's nothing at my elbow but these two. What is it that matters? What page is it on?",
          .portu = "Do meu lado só tem estes dois. O que é o principal, então? Está em que página?",
          .spa = "Al lado solo tengo a estos dos. ¿Qué es lo más importante? ¿En qué página viene?",
          .fra =
              "À côté de moi, il n'y a que ces deux-là. C'est quoi, l'essentiel? C'est à quelle page?"}},
        {kDorvan,
         {.rus = "Хотя... Я дам вам ещё один шанс.",
          .eng = "Although... I'll give you another chance.",
          .portu = "Embora... vou te dar outra chance.",
          .spa = "Aunque... te daré una oportunidad más.",
          .fra = "Quoique... Je vais vous donner une autre chance."}},
        {kDorvan,
         {.rus = "Можете начинать.",
          .eng = "You can start.",
          .portu = "Você pode começar.",
          .spa = "Tu puedes empezar.",
          .fra = "Vous pouvez commencer."}},
    }};

// Must make sense with or without kVerdict before it: a player who wins at the first attempt goes
// from kTask to this scene and never hears the hint about what matters. That is why the first line
// states the lesson, working as one, in full instead of just referring to it. For a player who has
// lost before, the same line answers the riddle. The hat that Dorvan nearly lost refers to kTask,
// which comes before any fight. The last line makes the three a team for later missions, so it
// belongs after the pupils' cheers.
const Dialogue kPassed{
    .stage = kWholeTeam,
    .lines = {
        {kDorvan,
         {.rus =
              "Фитиль, масло и искра порознь не светят. Вы поняли главное: действовать сообща. Шляпу я едва удержал.",
          .eng =
              "Wick, oil and spark give no light apart. You have found what matters: working as one. I nearly lost my hat.",
          .portu =
              "Pavio, óleo e faísca não iluminam sozinhos. Vocês entenderam o principal: agir juntos. Quase perdi o chapéu.",
          .spa =
              "Mecha, aceite y chispa no alumbran por separado. Ya lo entendieron: hay que actuar juntos. Casi pierdo el sombrero.",
          .fra =
              "Mèche, huile, étincelle: séparées, elles n'éclairent rien. Vous tenez l'essentiel: agir ensemble. Mon chapeau a eu chaud."}},
        {kDorvan,
         {.rus = "Тренировка закончена. Вы сдали!",
          .eng = "Training is over. You passed!",
          .portu = "O treinamento acabou. Você passou!",
          .spa = "El entrenamiento ha terminado. ¡Pasaste!",
          .fra = "L'entraînement est terminé. Tu es passé!"}},
        {kTavor,
         {.rus = "Ура-а-а! Всем рамена! Платит сэнсэй!",
          .eng = "Yahoo! Ramen all round! Sensei's paying!",
          .portu = "Viva! Ramen para todo mundo! O sensei paga!",
          .spa = "¡Viva! ¡Ramen para todos! ¡Invita el sensei!",
          .fra = "Youpi! Des ramen pour tout le monde! C'est le sensei qui paie!"}},
        {kBelvin, kSilence},
        {kMirela,
         {.rus = "Получилось! У нас получилось! Я бы даже Тавора обняла. Теоретически.",
          .eng = "We did it! We actually did it! I could even hug Tavor. In theory.",
          .portu =
              "Conseguimos! Conseguimos mesmo! Eu seria capaz de abraçar até o Tavor. Em teoria.",
          .spa = "¡Lo logramos! ¡De verdad lo logramos! Hasta podría abrazar a Tavor. En teoría.",
          .fra =
              "On a réussi! On a vraiment réussi! Je pourrais même serrer Tavor dans mes bras. En théorie."}},
        {kDorvan,
         {.rus =
              "С этого дня вы трое — команда, и миссии будете получать вместе. Пойду предупрежу деревню.",
          .eng =
              "From today you three take your missions as a team. I shall go and warn the village.",
          .portu =
              "A partir de hoje, vocês três cumprem missões como equipe. Vou lá avisar a vila.",
          .spa = "Desde hoy, los tres saldrán de misión como equipo. Voy a avisarle a la aldea.",
          .fra =
              "À compter d'aujourd'hui, vous partez en mission tous les trois, en équipe. Je vais prévenir le village."}},
    }};

}  // namespace

// The only name in this file that others can use, through its extern declaration in scenes.h; the
// three scenes above are reached as its fields. Each field is a Dialogue of its own, initialised
// from the constant, so those constants must be defined first. The enemy is a string_view on a
// literal, which lives as long as the program, so the view stays valid. It is plain text rather
// than the speaker kDorvan, and the compiler cannot notice a misspelling. Swapping the last two
// scenes would also compile, as both have the same type.
const Sparring kSurvivalTraining{
    .enemy = "dorvan", .challenge = kTask, .lost = kVerdict, .won = kPassed};

}  // namespace velmora::opening
