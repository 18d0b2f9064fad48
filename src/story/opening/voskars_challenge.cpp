// Young voskar and his friend corvane try their joint technique on captain dorvan.

#include "story/opening/scenes.h"

namespace velmora::opening {
namespace {

// Holds the words and lineups for a sparring match in which voskar and corvane try a technique on
// dorvan. One Sparring record ties three dialogues to an enemy name, and VoskarEpisode on the
// training ground uses it while quest_voskar is 6. The question leads into the fight, the second
// verse leads back into it after a loss, and the commendation goes with the ending that stores 7.
// All three dialogues use the shared lineup below, the question from its middle on. Names are
// defined above their first use, which is also the order in which the objects of one file are
// initialised.
const Lineup kWithCorvane{{0, kYoungVoskar}, {1, kCorvane}, {3, kCaptainDorvan}};

// Opens with two figures, although corvane speaks later on. His first line, the seventh of
// fifteen, carries the shared lineup and a clip, and that is where he joins. Voskar has number 0
// and dorvan number 3 in both lineups, so the switch adds corvane at 1 and leaves the other two
// where they were. The lines after it name no stage of their own. A new line for corvane therefore
// belongs below the switch; above it he would be speaking under a lineup that does not list him.
const Dialogue kQuestion{
    .stage = {{0, kYoungVoskar}, {3, kCaptainDorvan}},
    .lines = {
        {kYoungVoskar,
         {.rus = "Капитан. Найдётся минута?",
          .eng = "Captain. Have you a moment?",
          .portu = "Capitão. Tem um minuto?",
          .spa = "Capitán. ¿Tiene un momento?",
          .fra = "Capitaine. Vous avez un instant?"}},
        {kCaptainDorvan,
         {.rus = "Здравствуй, Воскар. Вольно.",
          .eng = "Voskar. Good to see you. At ease.",
          .portu = "Olá, Voskar. Descansar.",
          .spa = "Voskar, qué gusto verte. Descanso.",
          .fra = "Bonjour, Voskar. Repos."}},
        {kYoungVoskar,
         {.rus = "Давно хочу вас спросить. Не по службе.",
          .eng = "There is something I have long wanted to ask. Off duty.",
          .portu = "Há tempos quero lhe perguntar uma coisa. Não é assunto de serviço.",
          .spa = "Hace tiempo que quiero preguntarle algo. No es del servicio.",
          .fra = "Une question me travaille depuis longtemps. Rien d'officiel."}},
        {kYoungVoskar,
         {.rus = "В дозоре у вас сползли очки, и я увидел. Откуда у вас эта глазная техника?",
          .eng =
              "Your glasses slipped on night patrol, and I saw. How did you come by that eye technique?",
          .portu =
              "Seus óculos escorregaram na ronda, e eu vi. De onde veio essa sua técnica ocular?",
          .spa =
              "En la ronda se le resbalaron los lentes, y lo vi. ¿De dónde sacó esa técnica ocular?",
          .fra =
              "Pendant la ronde, vos lunettes ont glissé, et j'ai vu. D'où tenez-vous cette technique oculaire?"}},
        {kYoungVoskar,
         {.rus = "Я знаю каждое имя в родословной Корратов. Вашего там нет.",
          .eng = "I know every name on the Corrath family tree. Yours is not there.",
          .portu = "Conheço cada nome da árvore genealógica dos Corrath. O seu não está lá.",
          .spa = "Conozco cada nombre del árbol genealógico de los Corrath. El suyo no está.",
          .fra =
              "Je connais chaque nom de l'arbre généalogique des Corrath. Le vôtre n'y est pas."}},
        {kCaptainDorvan,
         {.rus = "От друга. Он всюду опаздывал. А в тот раз успел.",
          .eng = "From a friend. He was late for everything. That once, he wasn't.",
          .portu = "De um amigo. Ele se atrasava para tudo. Daquela vez, chegou a tempo.",
          .spa = "De un amigo. Llegaba tarde a todo. Esa vez llegó a tiempo.",
          .fra = "D'un ami. Il était toujours en retard. Ce jour-là, il est arrivé à temps."}},
        {kCorvane,
         {.rus = "Вот ты где, Воскар! Пока тебя искал, все свои песни по два раза сыграл.",
          .eng =
              "So this is where you are, Voskar! I've played every tune I know twice over, looking for you.",
          .portu =
              "Achei você, Voskar! Já toquei duas vezes todas as músicas que sei, de tanto procurar.",
          .spa =
              "¡Por fin te encuentro, Voskar! Mientras te buscaba toqué dos veces todas mis canciones.",
          .fra =
              "Te voilà enfin, Voskar! À force de te chercher, j'ai joué deux fois tous mes airs."},
         {.stage = kWithCorvane, .clip = "Velmora2_quest_show2"}},
        {kCorvane,
         {.rus = "Ты, случаем, не забыл про нашу тренировку? А то я бы и вздремнуть не отказался.",
          .eng =
              "You haven't forgotten our training, have you? Because I could always have a nap instead.",
          .portu =
              "Não esqueceu o nosso treino, esqueceu? Porque eu troco por um cochilo numa boa.",
          .spa =
              "No habrás olvidado nuestro entrenamiento, ¿no? Porque yo lo cambio feliz por una siesta.",
          .fra =
              "Tu n'aurais pas oublié notre entraînement? Parce que sinon, une sieste me va aussi."}},
        {kYoungVoskar,
         {.rus = "Конечно, нет. Спать тебе не придётся.",
          .eng = "Of course not. No nap for you.",
          .portu = "Claro que não. Nada de cochilo.",
          .spa = "Claro que no. Adiós a tu siesta.",
          .fra = "Bien sûr que non. Tant pis pour ta sieste."}},
        {kCaptainDorvan,
         {.rus = "(Платок, флейта. И ни одна травинка не шелохнулась. Значит, это и есть Корвейн.)",
          .eng = "(Headscarf. Flute. Never bent a blade of grass coming in. So that is Corvane.)",
          .portu = "(Lenço. Flauta. Chegou sem dobrar uma folha de grama. Então este é o Corvane.)",
          .spa =
              "(Pañuelo. Flauta. Llegó sin doblar una brizna de pasto. Así que este es Corvane.)",
          .fra = "(Foulard. Flûte. Pas un brin d'herbe n'a bougé. Voici donc Corvane.)"}},
        {kCaptainDorvan,
         {.rus =
              "(Воскар почти улыбнулся. Выходит, и у него есть настоящий друг. Пусть бережёт его.)",
          .eng = "(Voskar almost smiled. So he has a true friend too. May he keep his.)",
          .portu = "(Voskar quase sorriu. Então ele também tem um bom amigo. Que não o perca.)",
          .spa = "(Voskar casi sonrió. Así que él también tiene un buen amigo. Ojalá lo conserve.)",
          .fra =
              "(Voskar a presque souri. Lui aussi a donc un véritable ami. Puisse-t-il garder le sien.)"}},
        {kYoungVoskar,
         {.rus = "Капитан, постойте. Ещё одно.",
          .eng = "Captain, wait. One thing more.",
          .portu = "Capitão, espere. Mais uma coisa.",
          .spa = "Capitán, espere. Una cosa más.",
          .fra = "Capitaine, attendez. Encore une chose."}},
        {kYoungVoskar,
         {.rus = "Мы с Корвейном придумали технику на двоих. Надо её испытать. Чучела кончились.",
          .eng =
              "Corvane and I have made a technique for two. It needs testing. We have run out of dummies.",
          .portu =
              "Corvane e eu criamos uma técnica em dupla. Falta testar. Os bonecos de palha acabaram.",
          .spa =
              "Corvane y yo creamos una técnica a dúo. Falta probarla. Ya no nos quedan muñecos.",
          .fra =
              "Corvane et moi avons créé une technique à deux. Il faut l'essayer. Nous n'avons plus de mannequins."}},
        {kCorvane,
         {.rus = "Вы не против сразиться с нами?",
          .eng = "Would you mind fighting us?",
          .portu = "Você se importaria de lutar contra nós?",
          .spa = "¿Te importaría luchar contra nosotros?",
          .fra = "Ça te dérangerait de nous combattre?"}},
        {kCaptainDorvan,
         {.rus = "Повышен до чучела. Принято. Начали.",
          .eng = "Promoted to dummy. Accepted. Begin.",
          .portu = "Promovido a boneco de palha. Aceito. Comecem.",
          .spa = "Ascendido a muñeco de paja. Acepto. Empiecen.",
          .fra = "Promu mannequin. Accepté. Commencez."}},
    }};

// Shown when the fight was lost, and followed by the same fight as the question: enemy dorvan,
// five signs. SparringEpisode attaches no store to this path, so quest_voskar stays at 6 and
// VoskarEpisode keeps offering the match. If 7 were stored this early, its test against 6 would
// send the player to Idle and there would be no second try. The stage lists all three from the
// start, because corvane joined during the question and has the first line here. The text has to
// lead into another fight, since no other ending follows it.
const Dialogue kSecondVerse{
    .stage = kWithCorvane,
    .lines = {
        {kCorvane,
         {.rus = "Это ещё не всё, капитан! Мы пока только настраивались.",
          .eng = "That's not the whole song, Captain! We were only tuning up.",
          .portu = "A música não acabou, capitão! A gente só estava afinando.",
          .spa = "¡La canción no termina ahí, capitán! Apenas estábamos afinando.",
          .fra = "Le morceau n'est pas fini, capitaine! On ne faisait que s'accorder."}},
        {kCorvane,
         {.rus = "Готов, Воскар?",
          .eng = "Ready, Voskar?",
          .portu = "Pronto, Voskar?",
          .spa = "¿Listo, Voskar?",
          .fra = "Prêt, Voskar?"}},
        {kYoungVoskar,
         {.rus = "Да. С первой ноты.",
          .eng = "Yes. From the top.",
          .portu = "Sim. Do começo.",
          .spa = "Sí. Desde la primera nota.",
          .fra = "Oui. On reprend du début."}},
    }};

// Goes with the victory ending, which returns to the map and stores 7; as 7 is not 6, later visits
// no longer reach this match. The last entry gives dorvan kSilence in place of translations, so
// his answer to voskar's words about the friend is an entry without text of its own. Take it out
// and the scene ends on voskar instead. Corvane says nothing here but stays in the lineup, as
// dorvan is talking to both. New lines keep the order rus, eng, portu, spa, fra, because C++ wants
// designated members in the order they were declared.
const Dialogue kCommendation{
    .stage = kWithCorvane,
    .lines = {
        {kCaptainDorvan,
         {.rus =
              "Достаточно. Наплечник треснул. Редкий дар — у обоих. Таких ниндзя я почти не встречал.",
          .eng = "Enough. Shoulder plate cracked. You are ninja of rare gifts, both of you.",
          .portu = "Basta. Ombreira rachada. Vocês são ninjas de talento raro, os dois.",
          .spa = "Suficiente. Hombrera partida. Son ninjas de un talento poco común, los dos.",
          .fra = "Assez. Épaulière fendue. Vous êtes des ninjas d'un talent rare, tous les deux."}},
        {kCaptainDorvan,
         {.rus = "Пока вы двое в дозоре, Вельмора может гасить фонари и спать спокойно.",
          .eng = "With you two on watch, Velmora can put out its lanterns and sleep.",
          .portu = "Com vocês dois de guarda, Velmora pode apagar as lanternas e dormir em paz.",
          .spa = "Con ustedes dos de guardia, Velmora puede apagar sus faroles y dormir tranquila.",
          .fra =
              "Avec vous deux de garde, Velmora peut souffler ses lanternes et dormir tranquille."}},
        {kYoungVoskar,
         {.rus =
              "Для того, кто не родился Корратом, вы хорошо владеете глазной техникой, капитан. Ваш друг не ошибся.",
          .eng =
              "For one not born a Corrath, you use the eye technique well, Captain. Your friend chose rightly.",
          .portu =
              "Para quem não nasceu Corrath, o senhor usa bem a técnica ocular, capitão. Seu amigo fez a escolha certa.",
          .spa =
              "Para no haber nacido Corrath, usa bien la técnica ocular, capitán. Su amigo supo elegir.",
          .fra =
              "Sans être né Corrath, vous maniez bien la technique oculaire, capitaine. Votre ami a bien choisi."}},
        {kCaptainDorvan, kSilence},
    }};

}  // namespace

// A const at namespace scope is private to its file unless an earlier declaration makes it extern,
// so the include of scenes.h has to stay for the training ground to link to this record.
// SparringEpisode goes by the field names: challenge comes before the fight, lost after a defeat,
// won after a victory. Both results are dialogues, so swapping them would compile and play the
// wrong scene. The enemy is the opponent passed to FightAgainst; the player is voskar. The victory
// ending is not kept here but comes from VoskarEpisode, so a change to the counter is made there.
const Sparring kVoskarsChallenge{
    .enemy = "dorvan", .challenge = kQuestion, .lost = kSecondVerse, .won = kCommendation};

}  // namespace velmora::opening
