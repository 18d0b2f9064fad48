// Kasmire asks mirela for a bouquet, and waits on the square while she picks it in the meadow.

#include "story/script.h"
#include "story/village/square.h"

namespace velmora {
namespace {

// Told in full only while quest_mirela is 0. Later scenes lean on three of these twelve lines:
// First(1) reuses Kasmire's opening greeting, Mirela teases him on her return about his promise
// not to move, and her guess about Yvrette is what the delivery plays out. A change to any of the
// three has to be carried into the scenes below. Mirela speaks to him formally in the languages
// that mark it (вы, o senhor, usted, vous), while he uses the familiar form, so new lines have to
// keep that difference.
const Dialogue kRequest{
    .stage = {{0, kMirela}, {2, kKasmire}},
    .lines = {
        {kKasmire,
         {.rus = "А, Мирела! Э-э... добрый день.",
          .eng = "Oh, Mirela! Er... good afternoon.",
          .portu = "Ah, Mirela! É... boa tarde.",
          .spa = "¡Ah, Mirela! Este... buenas tardes.",
          .fra = "Ah, Mirela! Euh... bonjour."}},
        {kMirela,
         {.rus = "Здравствуйте... Вы что, прятались за фонарём?",
          .eng = "Good afternoon... Were you hiding behind that lantern?",
          .portu = "Boa tarde... O senhor estava escondido atrás da lanterna?",
          .spa = "Buenas tardes... ¿Estaba usted escondido detrás del farol?",
          .fra = "Bonjour... Vous vous cachiez derrière la lanterne?"}},
        {kKasmire,
         {.rus = "У меня к тебе просьба. Маленькая. Совсем крошечная.",
          .eng = "I have a favour to ask. A small one. Tiny, really.",
          .portu = "Queria te pedir um favor. Pequeno. Minúsculo, na verdade.",
          .spa = "Quería pedirte un favor. Uno pequeño. Diminuto, en realidad.",
          .fra = "J'ai un service à te demander. Un petit. Minuscule, même."}},
        {kKasmire,
         {.rus = "Ты не соберёшь мне букет на лугу? У меня самого выходит веник.",
          .eng = "Would you pick me a bouquet in the meadow? Mine always come out like brooms.",
          .portu = "Você colheria um buquê para mim no prado? Os meus sempre parecem vassouras.",
          .spa = "¿Me harías un ramo con flores del prado? Los míos siempre parecen escobas.",
          .fra =
              "Tu me cueillerais un bouquet dans la prairie? Les miens ressemblent à des balais."}},
        {kMirela,
         {.rus = "Цветы? Это вы для себя?",
          .eng = "Flowers? For yourself?",
          .portu = "Flores? São para o senhor mesmo?",
          .spa = "¿Flores? ¿Son para usted?",
          .fra = "Des fleurs? C'est pour vous?"}},
        {kMirela,
         {.rus = "(Сюртук вычищен, уши горят. Нет, не для себя. Кому же он их подарит?)",
          .eng = "(Coat brushed, ears glowing. No, not for himself. So who is getting them?)",
          .portu =
              "(Casaco escovado, orelhas em brasa. Para ele não são. Quem será que vai ganhar?)",
          .spa = "(Abrigo cepillado, orejas rojas. Para él no son. ¿A quién se las querrá dar?)",
          .fra =
              "(Manteau brossé, oreilles en feu. Non, pas pour lui. À qui veut-il les offrir?)"}},
        {kMirela,
         {.rus = "(Уж не учительнице ли Ивретте? При ней он вечно всё роняет.)",
          .eng = "(Yvrette, the teacher, perhaps? He drops things whenever she walks by.)",
          .portu = "(Será a professora Yvrette? Ele derruba tudo quando ela passa.)",
          .spa = "(¿Será a la maestra Yvrette? Se le cae todo cada vez que ella pasa.)",
          .fra = "(À Yvrette, l'institutrice, peut-être? Il fait tout tomber dès qu'elle passe.)"}},
        {kKasmire,
         {.rus = "Знаешь, забудь. Глупая затея. Я ничего не говорил.",
          .eng = "You know what, forget it. Silly idea. I never said a word.",
          .portu = "Quer saber? Esqueça. Ideia boba. Eu não disse nada.",
          .spa = "¿Sabes qué? Olvídalo. Fue una tontería. Yo no dije nada.",
          .fra = "Tu sais quoi, oublie. C'était idiot. Je n'ai rien dit."}},
        {kMirela,
         {.rus = "Стойте! Куда это вы пятитесь?",
          .eng = "Wait! Where are you shuffling off to?",
          .portu = "Espere! Aonde o senhor vai, saindo de fininho?",
          .spa = "¡Espere! ¿Adónde va tan calladito?",
          .fra = "Attendez! Où filez-vous comme ça?"}},
        {kMirela,
         {.rus = "Конечно, я помогу. Нельзя же оставить вас с веником.",
          .eng = "Of course I'll help. I can hardly leave you holding a broom.",
          .portu = "É claro que eu ajudo. Não vou deixar o senhor de vassoura na mão.",
          .spa = "Claro que lo ayudo. No voy a dejarlo con una escoba en la mano.",
          .fra = "Bien sûr que je vais vous aider. Je ne vais pas vous laisser avec un balai."}},
        {kKasmire,
         {.rus = "Уф, гора с плеч! Я подожду тебя здесь. С места не сойду.",
          .eng = "Phew, what a relief! I'll wait for you here. On this very cobble.",
          .portu = "Ufa, que alívio! Espero você aqui. Não arredo o pé.",
          .spa = "¡Uf, qué alivio! Te espero aquí. No me muevo de este adoquín.",
          .fra = "Ouf, quel soulagement! Je t'attends ici. Je ne bouge pas de ce pavé."}},
        {kMirela,
         {.rus = "Я мигом. У вас и уши остыть не успеют.",
          .eng = "I'll be back before your ears have cooled.",
          .portu = "Volto antes de as suas orelhas esfriarem.",
          .spa = "Vuelvo antes de que se le enfríen las orejas.",
          .fra = "Je serai de retour avant que vos oreilles aient refroidi."}},
    }};

// Shared opening of the two return scenes, which BouquetEpisode never plays by itself. First(1)
// keeps just Kasmire's greeting, and the two lines added here bring it to three. A line put ahead
// of that greeting in kRequest would be picked up here instead. Objects in one source file are
// initialised in the order of their definition, so this one must stay below kRequest and above the
// scenes that extend it. It stops at Kasmire's question because each continuation begins with
// Mirela's answer.
const Dialogue kAskedForTheBouquet = kRequest.First(1).Then({
    {kMirela,
     {.rus = "Добрый день! А вы и правда с места не сошли.",
      .eng = "Good afternoon! You really haven't moved an inch.",
      .portu = "Boa tarde! O senhor não arredou o pé mesmo.",
      .spa = "¡Buenas tardes! De veras no se movió ni un paso.",
      .fra = "Bonjour! Vous n'avez vraiment pas bougé d'un pouce."}},
    {kKasmire,
     {.rus = "Я тебя не тороплю, но... букет уже готов?",
      .eng = "Not to rush you, but... have you got the bouquet?",
      .portu = "Sem querer apressar, mas... já colheu o buquê?",
      .spa = "No es por apurarte, pero... ¿ya tienes el ramo?",
      .fra = "Sans vouloir te presser... tu as le bouquet?"}},
});

// The "not yet" answer: three shared lines plus two, five in all. It serves both step 1 and step 2
// and can be heard on repeated visits, so the wording must not say how far the picking has got or
// that this is her first time back.
const Dialogue kReminder = kAskedForTheBouquet.Then({
    {kMirela,
     {.rus = "Пока нет, простите. Потерпите ещё чуть-чуть.",
      .eng = "Not yet, I'm sorry. Hold on a little longer.",
      .portu = "Ainda não, desculpe. Aguente só mais um pouquinho.",
      .spa = "Todavía no, lo siento. Aguante un poquito más.",
      .fra = "Pas encore, désolée. Tenez bon encore un peu."}},
    {kMirela,
     {.rus = "(Скорее на луг, пока он тут корни не пустил.)",
      .eng = "(I'd better run to the meadow before he takes root.)",
      .portu = "(É melhor eu correr para o prado antes que ele crie raízes.)",
      .spa = "(Mejor corro al prado antes de que eche raíces.)",
      .fra = "(Vite, à la prairie, avant qu'il ne prenne racine.)"}},
});

// The "here it is" answer: three shared lines plus five, eight in all. The shared opening is
// const, so extending it for the reminder leaves it unchanged for this scene. Kasmire has never
// named the person the flowers are for. Mirela brings up Yvrette from her own guess in kRequest,
// and his stammer and the run towards the school are what prove her right, so he must not name
// Yvrette in any earlier line.
const Dialogue kDelivery = kAskedForTheBouquet.Then({
    {kMirela,
     {.rus = "Вот он! Лучшие цветы на всём лугу. Знали бы вы, как они мне достались.",
      .eng = "Here it is! The best in the whole meadow, and you wouldn't believe the competition.",
      .portu = "Aqui está! As melhores flores do prado, e olha que foram disputadas.",
      .spa = "¡Aquí está! Las mejores flores del prado, y no sabe cuánta competencia hubo.",
      .fra = "Le voici! Les plus belles fleurs de la prairie, et il y avait de la concurrence."}},
    {kKasmire,
     {.rus = "Какая красота... Спасибо, Мирела. Я твой должник.",
      .eng = "Oh, it's lovely... Thank you, Mirela. I'm in your debt.",
      .portu = "Que lindo... Obrigado, Mirela. Fico te devendo essa.",
      .spa = "Qué hermoso... Gracias, Mirela. Te debo una.",
      .fra = "Qu'il est beau... Merci, Mirela. Je te revaudrai ça."}},
    {kMirela,
     {.rus = "Передайте Ивретте, чтобы сразу поставила их в воду.",
      .eng = "Do tell Yvrette to put them straight in water.",
      .portu = "Diga à Yvrette para pôr logo na água.",
      .spa = "Dígale a Yvrette que las ponga en agua enseguida.",
      .fra = "Dites bien à Yvrette de le mettre tout de suite dans l'eau."}},
    {kKasmire,
     {.rus = "К-какой Ивретте? Ой, у меня же чайник на огне! Мне пора!",
      .eng = "Y-Yvrette who? Oh dear, I've left the kettle on! Must dash!",
      .portu = "Q-que Yvrette? Ai, deixei a chaleira no fogo! Tenho que correr!",
      .spa = "¿Q-qué Yvrette? ¡Ay, dejé la tetera en el fuego! ¡Me tengo que ir!",
      .fra = "Qu-quelle Yvrette? Oh, j'ai laissé la bouilloire sur le feu! Je me sauve!"}},
    {kMirela,
     {.rus = "(А побежал-то к школе. Так я и знала.)",
      .eng = "(And off he runs, straight towards the school. I knew it.)",
      .portu = "(E lá vai ele, direto para a escola. Eu sabia.)",
      .spa = "(Y allá va, derechito a la escuela. Lo sabía.)",
      .fra = "(Et le voilà qui court droit vers l'école. J'en étais sûre.)"}},
});

}  // namespace

// Picks the scene from quest_mirela alone. The path is 0 for the request, 1 and 2 for the
// reminder, 3 for the delivery, and the delivery's ending moves the step straight to 9. This
// function stores only 1 and 9, so the moves from 1 up to 3 have to happen elsewhere, while the
// square just keeps reminding her. The state is const here: progress is handed back inside the
// ending and is not written by this function.
std::optional<Episode> BouquetEpisode(const GameState& state) {
  const int quest = state.quest_mirela;
  // Storing 1 is what keeps the request from being told twice. A first visit reads 0 and gets
  // kRequest, and once the 1 is stored the next visit fails this test and falls to the reminder
  // below.
  if (quest == 0) return Episode{kRequest, ToMap().Storing(&Save::quest_mirela, 1)};
  // Both steps count as "no bouquet yet". This ending stores nothing, so the player can come back
  // any number of times without moving the quest on or back.
  if (quest == 1 || quest == 2) return Episode{kReminder, ToMap()};
  // Step 9 is where the three pupils wait for each other on the training ground.
  if (quest == 3) return Episode{kDelivery, ToMap().Storing(&Save::quest_mirela, 9)};
  // Reached by each step not handled above, such as 4 or the 9 stored by the delivery, so a
  // finished errand is not replayed. A value below 0 would end up here too.
  return NothingToDo(kMirela, &Game::Map_handler);
}

}  // namespace velmora
