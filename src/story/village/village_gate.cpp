// The village gate, where a team gathers for its first mission abroad: dorvan's in the present,
// feldor's in the past. Everyone keeps their place, whoever is being played.

#include "story/script.h"

namespace velmora {
namespace {

// The one counter value that lets a scene here be chosen. ChooseEpisode compares with ==, so a
// counter at 9 has not arrived and one at 11 has already left; neither counts as being at the
// gate.
constexpr int kAtTheGate = 10;
// What both briefings store once the team is leaving. It must differ from kAtTheGate: were the two
// equal, the same briefing would be chosen again on the next visit, because the counter is the
// only record of progress that ChooseEpisode reads. The three waiting scenes never store it.
constexpr int kOnTheWay = 11;

// The three waiting scenes share this lineup, so the pupils stand in the same places whichever of
// them is being played. kDorvansBriefing repeats places 0 to 2 in its own lineups and puts the
// adult in place 3; move a pupil here and the briefing's two lineups need the same change, or that
// pupil will jump between scenes. It is defined ahead of the dialogues because they read it while
// they are being initialised, and objects in one file are initialised in the order of their
// definitions.
const Lineup kPupils{{0, kTavor}, {1, kBelvin}, {2, kMirela}};

// Chosen when Tavor is the player. A line pairs its speaker with one text for each of five
// languages, and text in round brackets is a thought, not speech, so a translation has to keep the
// brackets. Designated initialisers must follow the order in which the members are declared, hence
// .rus, .eng, .portu, .spa, .fra throughout; swapping two of them does not compile. Leaving one
// out does compile, and that language then silently gets the member's default. Dorvan must stay
// off this stage, since the lines are about his not having come.
const Dialogue kTavorWaits{
    .stage = kPupils,
    .lines = {
        {kTavor,
         {.rus = "Всем привет! А вот и я! Даже позавтракать успел, причём дважды!",
          .eng = "Morning, everybody! Here I am, with two breakfasts inside me!",
          .portu = "Bom dia, pessoal! Cheguei, e com dois cafés da manhã na barriga!",
          .spa = "¡Buenos días a todos! ¡Aquí estoy, y con dos desayunos encima!",
          .fra = "Salut, tout le monde! Me voilà, avec deux petits déjeuners dans le ventre!"}},
        {kTavor,
         {.rus = "Погодите, а сэнсэя что, до сих пор нет?",
          .eng = "Hang on, is sensei still not here?",
          .portu = "Espera aí, o sensei ainda não chegou?",
          .spa = "Un momento, ¿el sensei todavía no llega?",
          .fra = "Attendez, le sensei n'est toujours pas là?"}},
        {kMirela,
         {.rus = "Пока нет. Я уже пересчитала все гвозди в воротах.",
          .eng = "Not yet. I've counted every nail in this gate.",
          .portu = "Ainda não. Já contei todos os pregos deste portão.",
          .spa = "Todavía no. Ya conté todos los clavos de esta puerta.",
          .fra = "Pas encore. J'ai déjà compté tous les clous de cette porte."}},
        {kTavor,
         {.rus = "(Ну где его носит? Я бы успел позавтракать и в третий раз.)",
          .eng = "(Where has he got to? I could have fitted in a third.)",
          .portu = "(Onde foi que ele se meteu? Dava tempo de tomar o terceiro.)",
          .spa = "(¿Dónde se habrá metido? Me habría dado tiempo de desayunar otra vez.)",
          .fra = "(Mais où est-il passé? J'aurais eu le temps d'en prendre un troisième.)"}},
    }};

// Chosen when Belvin is the player. The scene is a single thought, and the other two pupils are on
// stage without a line: a lineup says who is seen, not who speaks. The outer braces of .lines hold
// the list and the inner ones a line, so both pairs stay even with one entry.
const Dialogue kBelvinWaits{.stage = kPupils,
                            .lines = {
                                {kBelvin,
                                 {.rus = "(Утро потеряно. Где Дорван?)",
                                  .eng = "(A morning wasted. Where is Dorvan?)",
                                  .portu = "(Uma manhã perdida. Cadê o Dorvan?)",
                                  .spa = "(Una mañana perdida. ¿Dónde está Dorvan?)",
                                  .fra = "(Une matinée de perdue. Où est Dorvan?)"}},
                            }};

// Chosen when Mirela is the player. She speaks to Belvin alone, while Tavor still stands in place
// 0 through the shared lineup. Belvin's answer is one word in each language and has no round
// brackets, so he says it aloud, unlike his thought in kBelvinWaits.
const Dialogue kMirelaWaits{
    .stage = kPupils,
    .lines = {
        {kMirela,
         {.rus = "Доброе утро, Бельвин. Вижу, ворота ты подпираешь надёжно.",
          .eng = "Good morning, Belvin. Holding the gatepost up, I see.",
          .portu = "Bom dia, Belvin. Escorando o portão, pelo visto.",
          .spa = "Buenos días, Belvin. Veo que sostienes muy bien la puerta.",
          .fra = "Bonjour, Belvin. Je vois que tu empêches la porte de tomber."}},
        {kMirela,
         {.rus = "Сэнсэй не появлялся? Хотя бы шляпа вдалеке?",
          .eng = "Has sensei come yet? So much as a hat in the distance?",
          .portu = "O sensei já apareceu? Nem um chapéu ao longe?",
          .spa = "¿Ya llegó el sensei? ¿Se ve al menos un sombrero a lo lejos?",
          .fra = "Le sensei est arrivé? Pas même un chapeau à l'horizon?"}},
        {kBelvin, {.rus = "Нет.", .eng = "No.", .portu = "Não.", .spa = "No.", .fra = "Non."}},
    }};

// Played for Dorvan, and the only scene here whose lineup changes midway. A third pair of braces
// on a line holds extras. The eleventh line, Dorvan's call to the visitor, carries the hide clip;
// the twelfth, Brugan's first, carries both the new lineup and the show clip. These two must stay
// adjacent and in that order, so that place 3 changes from Dorvan to Brugan between hiding and
// showing. The new lineup names all four people again, pupils included, and no later line sets
// another. Belvin's kSilence entry gives him a turn without words.
const Dialogue kDorvansBriefing{
    .stage = {{0, kTavor}, {1, kBelvin}, {2, kMirela}, {3, kDorvan}},
    .lines = {
        {kDorvan,
         {.rus = "Доброе утро. Вернее, уже добрый день. Прошу прощения за опоздание.",
          .eng = "Good morning. Or afternoon, strictly. My apologies for the delay.",
          .portu = "Bom dia. Ou melhor, boa tarde. Peço desculpas pelo atraso.",
          .spa = "Buenos días. O mejor dicho, buenas tardes. Disculpen la demora.",
          .fra = "Bonjour. Enfin, il est déjà midi passé. Veuillez excuser mon retard."}},
        {kMirela,
         {.rus = "Три часа, сэнсэй! Надеюсь, у вас есть объяснение?",
          .eng = "Three hours, sensei! I trust you have an explanation?",
          .portu = "Três horas, sensei! Espero que o senhor tenha uma explicação.",
          .spa = "¡Tres horas, sensei! Supongo que tendrá una explicación.",
          .fra = "Trois heures, sensei! J'espère que vous avez une explication?"}},
        {kDorvan,
         {.rus = "У меня на шляпе уснул мотылёк. Будить его было бы невежливо.",
          .eng = "A moth had dozed off on my hat. It would have been rude to wake it.",
          .portu = "Uma mariposa cochilou no meu chapéu. Seria falta de educação acordá-la.",
          .spa = "Una polilla se durmió en mi sombrero. Habría sido descortés despertarla.",
          .fra = "Une phalène dormait sur mon chapeau. La réveiller eût été impoli."}},
        {kTavor,
         {.rus = "(Ага, как же. А крошки в бородке тоже от мотылька?)",
          .eng = "(Oh, sure. And did the moth put those crumbs in his beard?)",
          .portu = "(Sei. E as migalhas no cavanhaque também são da mariposa?)",
          .spa = "(Sí, claro. ¿Y las migas de la barba también son de la polilla?)",
          .fra = "(Mais bien sûr. Et les miettes dans sa barbiche, c'est la phalène aussi?)"}},
        {kDorvan,
         {.rus = "К делу. Прелан поручил нам четверым миссию.",
          .eng = "To business. The Prelan has given the four of us a mission.",
          .portu = "Vamos ao que interessa. O Prelan deu uma missão a nós quatro.",
          .spa = "Al grano. El Prelan nos encargó una misión a los cuatro.",
          .fra = "Venons-en au fait. Le Prelan nous confie une mission à tous les quatre."}},
        {kTavor,
         {.rus = "Только не говорите, что опять оттирать копоть с фонарей!",
          .eng = "Don't tell me it's scrubbing soot off the lanterns again!",
          .portu = "Não vá me dizer que é esfregar fuligem das lanternas de novo!",
          .spa = "¡No me diga que toca quitarles el hollín a los faroles otra vez!",
          .fra = "Ne me dites pas qu'il faut encore décrasser les lanternes!"}},
        {kDorvan,
         {.rus = "Фонари подождут. Нам нужно проводить одного человека домой, в далёкую страну.",
          .eng =
              "The lanterns can wait. We are to escort a man home to his country, a long way off.",
          .portu =
              "As lanternas podem esperar. Vamos escoltar um homem até o país dele, bem longe daqui.",
          .spa =
              "Los faroles pueden esperar. Escoltaremos a un hombre hasta su país, muy lejos de aquí.",
          .fra =
              "Les lanternes attendront. Nous escortons un homme jusque dans son pays, fort loin d'ici."}},
        {kBelvin, kSilence},
        {kMirela,
         {.rus = "Далеко за ворота? Наконец-то! Я увижу, что там, за краем карты!",
          .eng =
              "Right out of the village? At last! I'll get to see what's past the edge of the map!",
          .portu =
              "Para longe da vila? Até que enfim! Vou ver o que existe depois da borda do mapa!",
          .spa = "¿Lejos de la aldea? ¡Por fin! ¡Voy a ver qué hay más allá del borde del mapa!",
          .fra = "Loin du village? Enfin! Je vais voir ce qu'il y a au-delà du bord de la carte!"}},
        {kTavor,
         {.rus = "Ура! А кого охраняем? Генерала? Знаменитого повара? Вот бы повара!",
          .eng = "Hooray! Who are we guarding? A general? A famous cook? Let it be a cook!",
          .portu =
              "Oba! Quem a gente vai proteger? Um general? Um cozinheiro famoso? Tomara que seja o cozinheiro!",
          .spa =
              "¡Viva! ¿A quién cuidamos? ¿A un general? ¿A un cocinero famoso? ¡Que sea un cocinero!",
          .fra =
              "Hourra! On protège qui? Un général? Un grand cuisinier? Pourvu que ce soit un cuisinier!"}},
        {kDorvan,
         {.rus = "Не так быстро, Тавор. Сейчас я вас познакомлю. Прошу, сударь!",
          .eng = "Not so fast, Tavor. I am about to introduce him. This way, sir!",
          .portu = "Devagar, Tavor. Já vou apresentá-lo. Por aqui, senhor!",
          .spa = "No tan rápido, Tavor. Ahora mismo se los presento. ¡Por aquí, señor!",
          .fra = "Pas si vite, Tavor. Je vais vous le présenter. Par ici, monsieur!"},
         {.clip = "Velmora7_quest_hide"}},
        {kBrugan,
         {.rus = "Это и есть охрана? Я заказывал дубовые балки, а мне выдали три прутика.",
          .eng = "These children are my guard? I order oak beams and they send me three twigs.",
          .portu =
              "Essas crianças são a minha escolta? Encomendo vigas de carvalho e me mandam três gravetos.",
          .spa = "¿Estos niños son mi escolta? Pido vigas de roble y me mandan tres ramitas.",
          .fra =
              "Ces gamins, mon escorte? Je commande des poutres de chêne, on me livre trois brindilles."},
         {.stage = Lineup{{0, kTavor}, {1, kBelvin}, {2, kMirela}, {3, kBrugan}},
          .clip = "Velmora7_quest_show"}},
        {kBrugan,
         {.rus =
              "А у этого на голове стружка, на шарфе лапша. Такому и лестницу держать не доверишь.",
          .eng =
              "That one has wood shavings for hair and noodles on his scarf. Could he even hold a ladder?",
          .portu =
              "Aquele ali tem um ninho na cabeça e macarrão no cachecol. Será que consegue segurar uma escada?",
          .spa =
              "Ese tiene virutas por pelo y fideos en la bufanda. ¿Servirá para sostener una escalera?",
          .fra =
              "Celui-là a des copeaux en guise de cheveux et des nouilles sur l'écharpe. Sait-il seulement tenir une échelle?"}},
        {kTavor,
         {.rus = "ЧТО?! Это кудри! А лапша — на потом!",
          .eng = "WHAT?! They're curls! And I was saving that noodle!",
          .portu = "O QUÊ?! São cachos! E o macarrão eu estava guardando para depois!",
          .spa = "¡¿QUÉ?! ¡Son rizos! ¡Y los fideos los guardaba para después!",
          .fra = "QUOI?! Ce sont des boucles! Et les nouilles, je les gardais pour plus tard!"}},
        {kBrugan,
         {.rus = "Хм. Глотка, по крайней мере, крепкая. Меня зовут Бруган, я архитектор.",
          .eng = "Hmph. Sound lungs, at least. The name's Brugan. I'm an architect.",
          .portu = "Hum. Pulmão ele tem, pelo menos. Meu nome é Brugan. Sou arquiteto.",
          .spa = "Bah. Al menos tiene pulmones. Me llamo Brugan y soy arquitecto.",
          .fra = "Hum. Il a du coffre, c'est déjà ça. Je m'appelle Brugan, architecte."}},
        {kBrugan,
         {.rus = "Строю мосты. Сорок штук поставил, и ни один даже не скрипнул.",
          .eng = "Bridges are my trade. Forty I've built, and not a creak out of one of them.",
          .portu = "Construo pontes. Já ergui quarenta, e nenhuma sequer rangeu.",
          .spa = "Construyo puentes. Llevo cuarenta, y ninguno ha crujido siquiera.",
          .fra = "Je bâtis des ponts. Quarante, déjà, et pas un seul qui grince."}},
        {kBrugan,
         {.rus = "Вот и охраняйте меня так же, как я строю: на совесть и без щелей.",
          .eng = "So you'll guard me the way I build: properly, and with no gaps.",
          .portu = "Então tratem de me proteger como eu construo: com capricho e sem frestas.",
          .spa = "Así que me cuidarán como yo construyo: a conciencia y sin rendijas.",
          .fra = "Alors vous me protégerez comme je construis: solidement, et sans fissure."}},
        {kBrugan,
         {.rus =
              "И так до тех пор, пока я не уложу у себя на родине последний камень. Ну, в дорогу!",
          .eng = "And you'll keep it up until the last stone is laid back home. Now, to the road!",
          .portu =
              "E isso até eu assentar a última pedra da obra lá na minha terra. Agora, pé na estrada!",
          .spa =
              "Y así hasta que ponga la última piedra de la obra en mi tierra. ¡Ahora, en marcha!",
          .fra = "Et ce, jusqu'à la dernière pierre de mon chantier, au pays. Allez, en route!"}},
    }};

// Played for Feldor, in the past. Dorvan appears here as kYoungDorvan, a pupil in place 0, whereas
// the present has kDorvan as the teacher in place 3; the two constants are not interchangeable.
// Feldor takes the teacher's place 3 from the start although his first line is the ninth of
// fourteen. No line carries a lineup or a clip, so this single stage serves the whole scene. The
// promotion he announces in that ninth line is what the pupils hint at before it, so those lines
// depend on their order.
const Dialogue kFeldorsBriefing{
    .stage = {{0, kYoungDorvan}, {1, kYoungGarrow}, {2, kPella}, {3, kFeldor}},
    .lines = {
        {kYoungDorvan,
         {.rus = "Улитка Гарров явился вовремя. Занесу в журнал как чудо. Можем выступать.",
          .eng = "Garrow the snail, on time. I shall log it as a marvel. We can leave.",
          .portu = "Garrow, a lesma, chegou na hora. Vou registrar como milagre. Podemos partir.",
          .spa = "Garrow el caracol, puntual. Lo anotaré como milagro. Podemos partir.",
          .fra =
              "Garrow l'escargot, à l'heure. Je le note comme un prodige. Nous pouvons partir."}},
        {kYoungGarrow,
         {.rus = "Сам ты улитка! Спрятался в свой устав, одни очки торчат!",
          .eng = "Snail yourself! You live in that rule book with just your glasses poking out!",
          .portu = "Lesma é você! Vive enfiado nesse regulamento, só com os óculos de fora!",
          .spa = "¡Caracol tú! ¡Vives metido en ese reglamento y solo asomas los lentes!",
          .fra =
              "Escargot toi-même! Tu vis dans ton règlement, il n'y a que tes lunettes qui dépassent!"}},
        {kPella,
         {.rus = "Мальчики, ну перестаньте. Мы ещё даже за ворота не вышли.",
          .eng = "Please stop it, you two. We aren't even through the gate yet.",
          .portu = "Parem com isso, vocês dois. A gente nem passou do portão.",
          .spa = "Ya basta, por favor. Ni siquiera hemos cruzado la puerta.",
          .fra = "Arrêtez, tous les deux, s'il vous plaît. On n'a même pas franchi la porte."}},
        {kPella,
         {.rus = "Мы же одна команда. У меня и мазь от синяков одна на всех.",
          .eng = "We're one team, remember? I only carry one pot of salve for all of us.",
          .portu = "Somos uma equipe, lembram? Até a pomada que eu trago é uma só para todos.",
          .spa =
              "Somos un equipo, ¿recuerdan? Traigo un solo frasco de ungüento y hay que compartirlo.",
          .fra = "On est une équipe, non? Je n'ai qu'un pot de baume pour nous tous."}},
        {kYoungDorvan,
         {.rus = "Ты его балуешь, Пелла. От опозданий мазь не помогает.",
          .eng = "You are too soft on him, Pella. There is no salve for tardiness.",
          .portu = "Você passa a mão na cabeça dele, Pella. Não existe pomada para atraso.",
          .spa = "Lo consientes demasiado, Pella. No hay ungüento para la impuntualidad.",
          .fra = "Tu le ménages trop, Pella. Aucun baume ne guérit les retards."}},
        {kYoungDorvan,
         {.rus = "А сегодня для меня важный день, и я намерен провести его без нарушений.",
          .eng = "And today is an important day for me. I intend it to go by the book.",
          .portu = "E hoje é um dia importante para mim. Quero tudo conforme as regras.",
          .spa = "Y hoy es un día importante para mí. Quiero que todo salga según las normas.",
          .fra =
              "Et c'est un jour important pour moi. J'entends qu'il se déroule dans les règles."}},
        {kPella,
         {.rus = "И правда, это же сегодня! То-то у тебя так очки блестят.",
          .eng = "That's true, it's today! No wonder you've polished your glasses.",
          .portu = "É verdade, é hoje! Por isso você lustrou os óculos.",
          .spa = "¡Es cierto, es hoy! Con razón te brillan tanto los lentes.",
          .fra = "C'est vrai, c'est aujourd'hui! Voilà pourquoi tu as astiqué tes lunettes."}},
        {kYoungGarrow,
         {.rus = "А что сегодня? Что я пропустил? Я же в кои-то веки пришёл вовремя!",
          .eng = "What's today? What did I miss? I was on time for once!",
          .portu = "O que tem hoje? O que foi que eu perdi? Justo quando chego na hora!",
          .spa = "¿Qué pasa hoy? ¿Qué me perdí? ¡Si por una vez llegué a tiempo!",
          .fra =
              "Quoi, aujourd'hui? Qu'est-ce que j'ai raté? Pour une fois que je suis à l'heure!"}},
        {kFeldor,
         {.rus = "Сегодня Дорван получил новое звание, Гарров. Теперь мы с ним равны.",
          .eng = "Dorvan was promoted this morning, Garrow. He and I now hold the same rank.",
          .portu =
              "O Dorvan foi promovido hoje cedo, Garrow. Agora ele tem a mesma patente que eu.",
          .spa = "Dorvan ascendió esta mañana, Garrow. Ahora tiene el mismo rango que yo.",
          .fra = "Dorvan a été promu ce matin, Garrow. Il a désormais le même grade que moi."}},
        {kFeldor,
         {.rus =
              "И очень кстати. Бойцов в деревне так мало, что некому зажигать сторожевые фонари.",
          .eng =
              "And none too soon. The village has so few fighters that half the watch lanterns stay dark.",
          .portu =
              "E em boa hora. A vila tem tão poucos guerreiros que falta quem acenda as lanternas de vigia.",
          .spa =
              "Y en buena hora. Quedan tan pocos guerreros que la mitad de los faroles de guardia siguen apagados.",
          .fra =
              "Et il était temps. Le village a si peu de combattants que la moitié des postes de guet sont vides."}},
        {kFeldor,
         {.rus = "Поэтому мы разделимся. Двумя тропами успеем больше, чем одной.",
          .eng = "So we must split up. Two paths will get more done than one.",
          .portu = "Por isso vamos nos dividir. Por duas trilhas, faremos mais do que por uma.",
          .spa = "Por eso vamos a dividirnos. Por dos senderos haremos más que por uno.",
          .fra =
              "Nous allons donc nous séparer. Sur deux sentiers, nous abattrons plus de besogne."}},
        {kYoungGarrow,
         {.rus = "Разделимся? Это как, сэнсэй? А кто тогда пойдёт с нами?",
          .eng = "Split up? How do you mean, sensei? Who goes with us, then?",
          .portu = "Dividir? Como assim, sensei? Quem vai com a gente, então?",
          .spa = "¿Dividirnos? ¿Cómo, sensei? ¿Y quién irá con nosotros?",
          .fra = "Nous séparer? Comment ça, sensei? Qui vient avec nous, alors?"}},
        {kFeldor,
         {.rus = "Вашим командиром будет Дорван. Слушайтесь его и берегите друг друга.",
          .eng = "Dorvan will be your commander. Listen to him, and look after one another.",
          .portu =
              "O Dorvan será o comandante de vocês. Escutem o que ele diz e cuidem uns dos outros.",
          .spa = "Dorvan será su comandante. Háganle caso y cuídense unos a otros.",
          .fra = "Dorvan sera votre commandant. Écoutez-le, et veillez les uns sur les autres."}},
        {kFeldor,
         {.rus = "А я буду действовать один. До Мёртвого леса нам по пути, там и простимся.",
          .eng = "And I shall work alone. We share the way as far as the Dead forest.",
          .portu = "E eu vou agir sozinho. Seguimos juntos até a Floresta morta.",
          .spa = "Y yo trabajaré solo. Iremos juntos hasta el Bosque muerto.",
          .fra = "Quant à moi, j'agirai seul. Nous ferons route ensemble jusqu'à la Forêt morte."}},
    }};

// Builds the ending of kDorvansBriefing. One scene played as Dorvan has to move four characters,
// because each has a counter of their own and the pupils' waiting scenes leave theirs alone.
// Suppose Tavor waits with quest_tavor at 10: after Dorvan's briefing it is 11, so switching back
// to Tavor no longer yields kTavorWaits. Leave a pupil out of this list and that pupil, if at 10,
// would still be found waiting for a teacher who has already come.
Ending SendWholeTeamOff() {
  // Each Storing call adds one counter to the ending that ToGate() starts, and the whole chain is
  // the returned value. The counters are independent, so their order carries no meaning. Nothing
  // here looks at what a counter held before; a pupil who has not reached 10 is listed with the
  // same 11 as one who has. Feldor is absent because his scene belongs to the past and stores his
  // counter by itself.
  return ToGate()
      .Storing(&Save::quest_tavor, kOnTheWay)
      .Storing(&Save::quest_belvin, kOnTheWay)
      .Storing(&Save::quest_mirela, kOnTheWay)
      .Storing(&Save::quest_dorvan, kOnTheWay);
}

// Picks at most one scene from who is being played and how far that character has come. It only
// reads the state: the changes travel inside the Episode as its Ending, so calling this function
// has no effect on the counters. The player has one name at a time, so no two conditions can hold
// together and the order of the checks is free. A new character needs a dialogue, an ending and
// one more check here.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // A Counter is a pointer to a member, which lets one test serve five different fields. The name
  // and the counter are passed separately and nothing ties them together: arrives("tavor",
  // &Save::quest_belvin) would compile and test the wrong person's progress, so each call must
  // keep its pair matched. The state is captured by reference, which is sound because the lambda
  // is not kept beyond this call.
  const auto arrives = [&state](std::string_view player, Counter quest) {
    // Both halves are needed. With Belvin being played, quest_belvin at 4 and quest_tavor at 10,
    // the check for Tavor fails on the name and the check for Belvin on the number, so no scene is
    // chosen, even though Tavor is at the gate.
    return state.player == player && state.*quest == kAtTheGate;
  };
  // The three pupils' scenes lead to the map and store nothing, so the counter stays at 10 and
  // coming back as the same pupil chooses the same scene again. What ends the waiting is Dorvan's
  // briefing, not anything the pupil does here. Adding a Storing to one of these endings would let
  // that pupil leave ahead of the team.
  if (arrives("tavor", &Save::quest_tavor)) return Episode{kTavorWaits, ToMap()};
  if (arrives("belvin", &Save::quest_belvin)) return Episode{kBelvinWaits, ToMap()};
  if (arrives("mirela", &Save::quest_mirela)) return Episode{kMirelaWaits, ToMap()};
  // The present-day story moves on only through this branch. It does not ask whether the pupils
  // are at 10 as well: Dorvan's own counter decides, and the ending then brings all four to 11.
  if (arrives("dorvan", &Save::quest_dorvan)) return Episode{kDorvansBriefing, SendWholeTeamOff()};
  // The same test as for the others, written as a block only because the ending is spelled out in
  // place.
  if (arrives("feldor", &Save::quest_feldor)) {
    // Only Feldor's own counter is stored. The others on his stage, young Dorvan among them, get
    // no entry, and quest_dorvan must not be added: it belongs to Dorvan in the present, and
    // setting it to 11 from here would make his briefing unreachable, since that needs exactly 10.
    return Episode{kFeldorsBriefing, ToGate().Storing(&Save::quest_feldor, kOnTheWay)};
  }
  // Reached by any other player, and by these five when their counter is not 10, for instance at
  // 11 after a briefing. An empty result is therefore an ordinary outcome that Perform has to
  // accept, not an error.
  return std::nullopt;
}

}  // namespace

// The scene is chosen before Perform begins, since arguments are evaluated before the call, so the
// choice rests on the counters as they were on arrival and not on what the chosen ending stores.
// The clip names in kDorvansBriefing start with this method's name but are plain strings; renaming
// the method leaves them as they are.
void Game::Velmora7_quest() { Perform(kVillageGate, ChooseEpisode(state_)); }

}  // namespace velmora
