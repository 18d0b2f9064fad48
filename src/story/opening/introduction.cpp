// The first scene of a new game: dorvan meets his three pupils.

#include "story/opening/scenes.h"

namespace velmora::opening {

// Holds one long conversation as constant data, played on a single lineup with no stage change or
// clip along the way. Dorvan asks for likes, dislikes, dreams and hobbies, dodges his own
// questions, then hears Tavor, Belvin and Mirela in turn before announcing survival training.
// Entry order matters: sentences split across entries end and resume with an ellipsis, as when
// Tavor's "fished out of that..." is finished by Mirela's "...was a name?". Text in parentheses is
// thought, not speech, though Mirela's "(Belvin.)" sits inside a spoken line. Each text set fills
// its five languages in the same order, which designated initializers require.
const Dialogue kIntroduction{
    .stage = kWholeTeam,
    .lines = {
        {kDorvan,
         {.rus = "Трое новых учеников, и ни один не подписан. Придётся вам представиться.",
          .eng =
              "Three new pupils, and not a label on any of them. You had better introduce yourselves.",
          .portu = "Três alunos novos, e nenhum veio com etiqueta. É melhor vocês se apresentarem.",
          .spa = "Tres alumnos nuevos, y ninguno trae etiqueta. Van a tener que presentarse.",
          .fra = "Trois nouveaux élèves, et pas une étiquette. Il va falloir vous présenter."}},
        {kMirela,
         {.rus = "Вам кратко или с примечаниями? Что именно вас интересует?",
          .eng = "The short version, or the one with footnotes? What exactly do you want to know?",
          .portu = "Em resumo ou com notas de rodapé? O que exatamente o senhor quer saber?",
          .spa = "¿En resumen o con notas al pie? ¿Qué quiere saber exactamente?",
          .fra = "En résumé ou avec les notes de bas de page? Que voulez-vous savoir, au juste?"}},
        {kDorvan,
         {.rus = "Да сущие пустяки. От чего вы расцветаете, от чего хлопаете дверью...",
          .eng = "Nothing much. What makes you smile, what makes you slam doors...",
          .portu = "Pouca coisa. O que faz vocês sorrirem, o que faz vocês baterem a porta...",
          .spa = "Poca cosa. Qué los hace sonreír, qué los hace dar portazos...",
          .fra =
              "Trois fois rien. Ce qui vous fait sourire, ce qui vous fait claquer les portes..."}},
        {kDorvan,
         {.rus =
              "...о чём мечтаете, чем заняты в дождливый день. Надо же мне как-то отличать вас от чучела.",
          .eng =
              "...what you dream of, what you do on rainy days. Anything to tell you apart from the straw dummy.",
          .portu =
              "...com o que sonham, o que fazem em dia de chuva. Qualquer coisa que os diferencie do boneco de palha.",
          .spa =
              "...con qué sueñan, qué hacen cuando llueve. Algo que me ayude a distinguirlos del muñeco de paja.",
          .fra =
              "...vos rêves, vos passe-temps des jours de pluie. De quoi vous distinguer du mannequin de paille."}},

        // Dorvan gives nothing away.
        {kTavor,
         {.rus = "Так нечестно! У кого шляпа больше, тот и начинает!",
          .eng = "No fair! Whoever has the biggest hat goes first!",
          .portu = "Assim não vale! Começa quem tem o maior chapéu!",
          .spa = "¡No se vale! ¡Empieza el que tenga el sombrero más grande!",
          .fra = "C'est pas juste! C'est le plus grand chapeau qui commence!"}},
        {kMirela,
         {.rus = "В кои-то веки он прав. Вы сами-то кто? Может, вы сюда траву косить пришли.",
          .eng =
              "For once he has a point. Who are you, anyway? For all we know, you came to mow the grass.",
          .portu =
              "Até que enfim ele acertou uma. Quem é o senhor, afinal? Vai que só veio cortar a grama.",
          .spa =
              "Por una vez tiene razón. ¿Y usted quién es? A lo mejor solo vino a cortar el pasto.",
          .fra =
              "Pour une fois, il a raison. Qui êtes-vous, d'abord? Si ça se trouve, vous venez faucher l'herbe."}},
        {kDorvan,
         {.rus =
              "Вот те раз. Не думал, что шляпу обратят против меня. Дорван Весмарк, к вашим услугам.",
          .eng =
              "Oh. I never thought the hat would be used against me. Dorvan Wesmark, at your service.",
          .portu = "Opa. Nunca pensei que usariam o chapéu contra mim. Dorvan Wesmark, às ordens.",
          .spa =
              "Vaya. Nunca pensé que usarían el sombrero en mi contra. Dorvan Wesmark, para servirles.",
          .fra = "Ah. Trahi par mon propre chapeau. Dorvan Wesmark, pour vous servir."}},
        {kDorvan,
         {.rus =
              "Всё, что мне по душе и не по душе, я храню под этой самой шляпой. А шляпу я не снимаю.",
          .eng = "My likes and dislikes I keep under that same hat. And the hat stays on.",
          .portu =
              "Meus gostos e desgostos ficam guardados debaixo dele. E eu não tiro o chapéu para ninguém.",
          .spa =
              "Lo que me gusta y lo que no, lo guardo bajo ese mismo sombrero. Y no me lo quito ante nadie.",
          .fra = "Mes goûts et mes dégoûts, je les range dessous. Et je ne me découvre jamais."}},
        {kDorvan,
         {.rus = "Мечта... Хм. Была ведь где-то. Наверное, осталась в другом пальто.",
          .eng = "Dreams, now... Hm. I did have one somewhere. It may be in my other coat.",
          .portu = "Sonhos... Hum. Eu tinha um por aqui. Deve ter ficado no outro casaco.",
          .spa = "Sueños... Mmm. Tenía uno por aquí. Se habrá quedado en el otro abrigo.",
          .fra =
              "Un rêve... Hum. J'en avais un quelque part. Il a dû rester dans mon autre manteau."}},
        {kDorvan,
         {.rus = "Увлечений хватает. Ну вот, теперь мы с вами почти родные.",
          .eng = "Hobbies: plenty. There, I feel we have grown very close.",
          .portu = "Passatempos: vários. Pronto, já somos praticamente íntimos.",
          .spa = "Pasatiempos: de sobra. Listo, ya somos casi de la familia.",
          .fra = "Passe-temps: des tas. Voilà, nous sommes presque intimes."}},
        {kTavor,
         {.rus = "Погодите. Я слушал в оба уха, а выловил из всего этого...",
          .eng = "Hang on. I was all ears, and the only thing I fished out of that...",
          .portu = "Espere aí. Eu prestei a maior atenção, e tudo o que pesquei...",
          .spa = "Un momento. Abrí bien las orejas, y lo único que pesqué...",
          .fra =
              "Minute. J'ai ouvert grand les deux oreilles, et tout ce que j'ai pêché là-dedans..."}},
        {kMirela,
         {.rus = "...одно только имя? Да табличка на двери и та разговорчивее!",
          .eng = "...was a name? I've had longer chats with a doorplate!",
          .portu = "...foi um nome? Até placa de porta conta mais coisa!",
          .spa = "...¿fue un nombre? ¡Hasta el letrero de una puerta cuenta más!",
          .fra = "...c'est un nom? J'ai connu des boîtes aux lettres plus bavardes!"}},

        // Tavor.
        {kDorvan,
         {.rus = "И за него с вас причитается три. Пойдём слева направо: слева уже подпрыгивают.",
          .eng = "For which you owe me three. We'll begin on the left, before that one bursts.",
          .portu =
              "E agora vocês me devem três. Vamos começar pela esquerda, antes que aquele ali exploda.",
          .spa =
              "Y ahora ustedes me deben tres. Empecemos por la izquierda, antes de que ese reviente.",
          .fra =
              "Et vous m'en devez trois en échange. Commençons à gauche, avant que celui-là n'explose."}},
        {kTavor,
         {.rus = "ТАВОР ХАЛЛОРН! С двумя «л», чтобы на памятнике не ошиблись!",
          .eng = "TAVOR HALLORN! With a double L, so they get it right on the statue!",
          .portu = "TAVOR HALLORN! Com L dobrado, para ninguém errar na hora de fazer a estátua!",
          .spa = "¡TAVOR HALLORN! ¡Con dos eles, para que no se equivoquen en la estatua!",
          .fra = "TAVOR HALLORN! Avec deux L, qu'on ne se trompe pas sur la statue!"}},
        {kTavor,
         {.rus =
              "Обожаю лапшу быстрого приготовления! Плеснул кипятку, и вот тебе ужин! Лучшая техника на свете!",
          .eng =
              "I love instant ramen! One splash of hot water and, bam, supper! Best technique ever invented!",
          .portu =
              "Eu amo ramen instantâneo! É só jogar água quente e, pá, virou janta! A melhor técnica já inventada!",
          .spa =
              "¡Me encanta el ramen instantáneo! ¡Un chorro de agua y, zas, la cena! ¡La mejor técnica del mundo!",
          .fra =
              "J'adore les ramen instantanés! Un peu d'eau chaude et, paf, à table! La meilleure technique du monde!"}},
        {kTavor,
         {.rus =
              "Только она три минуты заваривается! Тоже мне быстрая! Хуже ничего не бывает, я уже две ложки сгрыз!",
          .eng =
              "Only it takes three whole minutes! Who calls that instant? Nothing's worse. I've chewed through two spoons!",
          .portu =
              "Só que demora três minutos! Instantâneo onde? Não existe nada pior, eu já roí duas colheres!",
          .spa =
              "¡Pero tarda tres minutos! ¿Qué tiene eso de instantáneo? ¡No hay nada peor, ya llevo dos cucharas mordidas!",
          .fra =
              "Sauf qu'il faut trois minutes! Instantanés, mon œil! Il n'y a rien de pire, j'ai déjà rongé deux cuillères!"}},
        {kTavor,
         {.rus = "И мечта у меня есть. Здоровенная! Двойная, с добавкой и с яйцом сверху...",
          .eng = "And I've got a dream, too. A big one! Extra large, with an egg on top...",
          .portu = "E sonho eu também tenho. Dos grandes! Tamanho família, com ovo por cima...",
          .spa = "Y también tengo un sueño. ¡De los grandes! Tamaño familiar, con huevo encima...",
          .fra = "Et j'ai un rêve, aussi. Un gros! Double portion, avec un œuf dessus..."}},
        {kDorvan,
         {.rus =
              "(Даже мечты у него порциями. Начинаю подозревать, что это не кудри, а лапша наружу лезет.)",
          .eng =
              "(He even dreams in portions. I begin to suspect those curls are noodles working their way out.)",
          .portu =
              "(Até os sonhos dele vêm em porções. Desconfio que esses cachos sejam o macarrão escapando da cabeça.)",
          .spa =
              "(Hasta sueña por raciones. Sospecho que esos rizos son fideos que ya no le caben adentro.)",
          .fra =
              "(Même ses rêves se servent en portions. Ces boucles, ce sont sûrement les nouilles qui dépassent.)"}},
        {kTavor,
         {.rus = "Я засияю ярче самого старика Прелана вместе с его фонарём! И вот тогда...",
          .eng = "I'm going to outshine old Prelan himself, lantern and all! And when I do...",
          .portu = "Eu vou brilhar mais que o velho Prelan, com lanterna e tudo! E aí...",
          .spa = "¡Voy a brillar más que el mismísimo Prelan, con farol y todo! Y entonces...",
          .fra =
              "Je brillerai plus fort que le vieux Prelan, lanterne comprise! Et ce jour-là..."}},
        {kTavor,
         {.rus = "...станет так светло, что вся деревня наконец разглядит, какой я на самом деле!",
          .eng =
              "...there'll be light enough for the whole village to see what I'm really made of!",
          .portu = "...vai ficar tão claro que a vila inteira vai enxergar quem eu sou de verdade!",
          .spa = "...¡habrá tanta luz que toda la aldea verá por fin quién soy de verdad!",
          .fra = "...il fera si clair que tout le village verra enfin qui je suis vraiment!"}},
        {kDorvan,
         {.rus =
              "(Надо же. Пока никто не смотрел, из сорванца вырос огонёк. Любопытно, как он разгорится.)",
          .eng =
              "(Well, now. The little scamp has grown a spark while nobody was looking. I wonder what it will light.)",
          .portu =
              "(Ora, ora. Enquanto ninguém olhava, o pestinha virou uma faísca. Quero ver que fogo isso vai dar.)",
          .spa =
              "(Vaya. Mientras nadie miraba, al diablillo le nació una chispa. Me gustaría ver qué llega a encender.)",
          .fra =
              "(Tiens. Pendant que personne ne regardait, le garnement est devenu étincelle. Voyons ce qu'elle allumera.)"}},

        // Belvin.
        {kBelvin,
         {.rus = "Коррат Бельвин. Клан — на первом месте.",
          .eng = "Corrath Belvin. The clan comes first.",
          .portu = "Corrath Belvin. O clã vem primeiro.",
          .spa = "Corrath Belvin. El clan va primero.",
          .fra = "Corrath Belvin. Le clan passe d'abord."}},
        {kBelvin,
         {.rus = "Не выношу шума, толпы, расспросов. Список длинный. А второй список пуст.",
          .eng = "Dislikes: noise, crowds, questions. It's a long list. The other list is blank.",
          .portu =
              "Detesto barulho, multidão, perguntas. A lista é longa. A outra lista está em branco.",
          .spa =
              "Detesto el ruido, el gentío, las preguntas. La lista es larga. La de mis gustos está en blanco.",
          .fra =
              "Je déteste le bruit, la foule, les questions. La liste est longue. L'autre liste est vide."}},
        {kBelvin,
         {.rus = "Мечты бывают у тех, кто спокойно спит. У меня это зовётся иначе. Но...",
          .eng = "Dreams are for people who sleep well. Mine needs another name. But...",
          .portu = "Sonho é para quem dorme bem. O que eu tenho pede outro nome. Mas...",
          .spa = "Los sueños son para quien duerme bien. Lo mío merece otro nombre. Pero...",
          .fra =
              "Les rêves, c'est pour ceux qui dorment bien. Le mien mérite un autre nom. Mais..."}},
        {kBelvin,
         {.rus =
              "...в домах моего клана погасли все фонари. Я обязан зажечь их снова и вернуть туда жизнь...",
          .eng =
              "...every lantern in my clan's houses is out. I must light them again, and fill those houses...",
          .portu =
              "...todas as lanternas do meu clã se apagaram. Preciso reacendê-las e encher aquelas casas de novo...",
          .spa =
              "...todos los faroles de mi clan están apagados. Debo encenderlos y volver a llenar esas casas...",
          .fra =
              "...les lanternes de mon clan sont toutes éteintes. Je dois les rallumer, repeupler nos maisons..."}},
        {kBelvin,
         {.rus = "...а одну жизнь погасить. Я знаю чью.",
          .eng = "...and there is one life I have to put out. I know whose.",
          .portu = "...e há uma vida que eu tenho que apagar. Sei bem de quem.",
          .spa = "...y hay una vida que tengo que apagar. Sé muy bien cuál.",
          .fra = "...et il y a une vie que je dois éteindre. Je sais laquelle."}},
        {kMirela,
         {.rus = "(Роковой...)",
          .eng = "(Smouldering...)",
          .portu = "(Arrebatador...)",
          .spa = "(Arrebatador...)",
          .fra = "(Ténébreux...)"}},
        {kTavor,
         {.rus = "(Да я всего один пельмень у него стащил! Не могут же за пельмень... Или могут?)",
          .eng =
              "(It was ONE dumpling, and it didn't have his name on it! He can't mean me... can he?)",
          .portu = "(Foi só UM bolinho, e nem tinha o nome dele! Não pode ser comigo... pode?)",
          .spa = "(¡Fue UNA empanadita, y no tenía su nombre! No lo dirá por mí... ¿o sí?)",
          .fra = "(Je ne lui ai chipé qu'UN ravioli! Il ne parle quand même pas de moi... si?)"}},
        {kDorvan,
         {.rus = "(Значит, этот уголёк всё тлеет. А я так надеялся хоть раз ошибиться.)",
          .eng = "(So that coal is still burning. I had hoped to be wrong for a change.)",
          .portu =
              "(Então essa brasa continua acesa. Bem que eu queria estar errado, para variar.)",
          .spa = "(Así que esa brasa sigue viva. Tenía la esperanza de equivocarme, para variar.)",
          .fra = "(La braise couve donc toujours. J'espérais me tromper, pour changer.)"}},

        // Mirela.
        {kDorvan,
         {.rus = "Как жизнеутверждающе. Осталась барышня с опасной шпилькой.",
          .eng = "How festive. That leaves the young lady with the dangerous hairpin.",
          .portu = "Que alegria. Falta a mocinha do grampo perigoso.",
          .spa = "Qué alegría. Queda la señorita de la horquilla peligrosa.",
          .fra = "Voilà qui est gai. Reste la demoiselle à l'épingle redoutable."}},
        {kMirela,
         {.rus = "Мирела Линделл. Отличница по всем предметам, включая чистописание.",
          .eng = "Mirela Lindell. Top marks in everything, handwriting included.",
          .portu = "Mirela Lindell. Nota máxima em tudo, inclusive em caligrafia.",
          .spa = "Mirela Lindell. La mejor nota en todo, caligrafía incluida.",
          .fra = "Mirela Lindell. Première en tout, calligraphie comprise."}},
        {kMirela,
         {.rus = "Я люблю порядок, логику и одного... чисто теоретически... (Бельвина.)",
          .eng = "I love order, logic, and a certain... purely theoretical... (Belvin.)",
          .portu = "Eu amo a ordem, a lógica e um certo... em teoria, claro... (Belvin.)",
          .spa = "Amo el orden, la lógica y a cierto... en teoría, claro... (Belvin.)",
          .fra = "J'aime l'ordre, la logique et un certain... en théorie, bien sûr... (Belvin.)"}},
        {kMirela,
         {.rus = "То есть мне нравятся... э-э... высокие воротники. Вообще! Как фасон!",
          .eng = "That is, I like... um... high collars. In general! As a garment!",
          .portu = "Quer dizer, eu gosto de... hã... golas altas. Em geral! Como peça de roupa!",
          .spa = "O sea, me gustan... eh... los cuellos altos. ¡En general! ¡Como prenda!",
          .fra =
              "Enfin, ce qui me plaît, c'est... euh... les cols montants. En général! Comme vêtement!"}},
        {kMirela,
         {.rus = "А про мечты обязательно? Вслух? Прямо при... некоторых?",
          .eng = "Are the dreams compulsory? Out loud? With certain people standing right here?",
          .portu =
              "A parte dos sonhos é obrigatória? Em voz alta? Com certas pessoas bem aqui do lado?",
          .spa =
              "¿Lo de los sueños es obligatorio? ¿En voz alta? ¿Con ciertas personas aquí al lado?",
          .fra =
              "Les rêves, c'est obligatoire? À voix haute? Avec certaines personnes juste à côté?"}},
        {kMirela,
         {.rus = "С нелюбимым проще. Оно в веснушках, пахнет бульоном и откликается на имя Тавор.",
          .eng = "Dislikes are easier. Mine has freckles, smells of broth and answers to Tavor.",
          .portu = "O que eu detesto é mais fácil. Tem sardas, cheira a caldo e atende por Tavor.",
          .spa =
              "Lo que no soporto es más fácil de contar. Tiene pecas, huele a caldo y responde al nombre de Tavor.",
          .fra =
              "Ce que je déteste, c'est plus simple. Ça a des taches de rousseur, ça sent le bouillon et ça s'appelle Tavor."}},
        {kTavor,
         {.rus = "(А-а-ай! Прямо по веснушкам!)",
          .eng = "(Ow! Right in the freckles!)",
          .portu = "(Ai! Bem no meio das sardas!)",
          .spa = "(¡Ay! ¡Justo en las pecas!)",
          .fra = "(Aïe! En plein dans les taches de rousseur!)"}},
        {kDorvan,
         {.rus =
              "(Ох уж этот возраст. Один мальчик в воротнике, и у отличницы тренировки уехали в примечания.)",
          .eng =
              "(Ah, girls that age. One boy in a collar, and training is down among the footnotes.)",
          .portu =
              "(Ah, meninas dessa idade. Basta um garoto de gola alta, e o treino vira nota de rodapé.)",
          .spa =
              "(Ay, las chicas a esa edad. Basta un muchacho de cuello alto, y el entrenamiento queda en una nota al pie.)",
          .fra =
              "(Ah, les filles de cet âge. Un garçon à col montant, et l'entraînement finit en note de bas de page.)"}},

        // What lies ahead.
        {kDorvan,
         {.rus = "Пожалуй, хватит. Ещё немного откровенности, и понадобятся бинты.",
          .eng = "That will do. Any more honesty and we shall need bandages.",
          .portu = "Já basta. Mais um pouco de sinceridade e vamos precisar de curativos.",
          .spa = "Con eso basta. Un poco más de sinceridad y harán falta vendas.",
          .fra = "Cela suffira. Encore un peu de franchise et il nous faudra des pansements."}},
        {kDorvan,
         {.rus = "Скоро деревня начнёт доверять вам миссии. Деревня у нас отважная.",
          .eng =
              "Before long the village will be trusting you with missions. It is a brave village.",
          .portu = "Em breve a vila vai confiar missões a vocês. É uma vila corajosa.",
          .spa = "Pronto la aldea empezará a confiarles misiones. Es una aldea valiente.",
          .fra = "Bientôt, le village vous confiera des missions. C'est un village courageux."}},
        {kTavor,
         {.rus = "Миссии! Настоящие! Ура! Мне две, и ещё одну с собой!",
          .eng = "Missions! Real ones! Hooray! I'll have two, and one to take away!",
          .portu = "Missões! De verdade! Oba! Quero duas, e mais uma para viagem!",
          .spa = "¡Misiones! ¡De verdad! ¡Viva! ¡Deme dos, y otra para llevar!",
          .fra = "Des missions! Des vraies! Hourra! J'en prends deux, et une à emporter!"}},
        {kDorvan,
         {.rus = "Это на второе. А на первое у нас четверых есть одно небольшое дельце.",
          .eng = "That's the main course. For starters, the four of us have a little outing ahead.",
          .portu = "Esse é o prato principal. De entrada, nós quatro temos um programinha.",
          .spa = "Ese es el plato fuerte. De entrada, los cuatro tenemos un pequeño plan.",
          .fra =
              "Ça, c'est le plat de résistance. En entrée, nous avons une petite sortie, tous les quatre."}},
        {kTavor,
         {.rus = "Какое? Пикник? Скажите, что пикник!",
          .eng = "What kind? A picnic? Say it's a picnic!",
          .portu = "Qual? Um piquenique? Diga que é um piquenique!",
          .spa = "¿Cuál? ¿Un día de campo? ¡Diga que es un día de campo!",
          .fra = "Quel genre? Un pique-nique? Dites que c'est un pique-nique!"}},
        {kDorvan,
         {.rus = "Почти. Тоже на свежем воздухе. Тренировка на выживание.",
          .eng = "Close. It is out of doors. Survival training.",
          .portu = "Quase. Também é ao ar livre. Treino de sobrevivência.",
          .spa = "Casi. También es al aire libre. Entrenamiento de supervivencia.",
          .fra = "Presque. C'est aussi en plein air. Un entraînement de survie."}},
        {kTavor,
         {.rus =
              "(Тренировка на выживание? Зачем? Я и так каждый день выживаю, ни разу не пропустил...)",
          .eng = "(Survival training? But I've survived every single day so far...)",
          .portu = "(Treino de sobrevivência? Mas eu sobrevivi todos os dias até hoje...)",
          .spa =
              "(¿Entrenamiento de supervivencia? Pero si hasta hoy he sobrevivido todos los días...)",
          .fra = "(Un entraînement de survie? Mais j'ai survécu tous les jours, jusqu'ici...)"}},
        {kBelvin, kSilence},
        {kMirela,
         {.rus = "(Обещал миссии, а выдал тренировку. Где тут связь? Неужели я пропустила главу?)",
          .eng =
              "(He promises missions and hands us training. Where's the connection? Did I skip a chapter?)",
          .portu =
              "(Ele promete missões e entrega um treino. Qual é a ligação? Será que pulei um capítulo?)",
          .spa =
              "(Promete misiones y nos sale con un entrenamiento. ¿Qué relación hay? ¿Me salté un capítulo?)",
          .fra =
              "(Il promet des missions et nous sert un entraînement. Où est le lien? J'aurais sauté un chapitre?)"}},
        {kDorvan,
         {.rus = "Как будете готовы, приходите на тренировочное поле.",
          .eng = "As soon as you are ready, come to the training field.",
          .portu = "Assim que estiver pronto, venha para o campo de treinamento.",
          .spa = "Cuando esté listo, venga al campo de entrenamiento.",
          .fra = "Dès que vous êtes prêt, venez sur le terrain d'entraînement."}},
    }};

}  // namespace velmora::opening
