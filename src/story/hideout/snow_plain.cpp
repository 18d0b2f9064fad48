// The snow plain beyond Dunhollow, where thulbor fights his four bouts against grendo.

#include "story/bout_series.h"
#include "story/script.h"

namespace velmora {
namespace {

// Grendo stands in slot 2 and leaves slot 1 empty, which is where kWithSarvell puts the partner.
// Both rivals therefore keep their slots when one lineup is exchanged for the other; with Grendo
// in slot 1 here, his slot would change in the last bout.
const Lineup kRivalsAlone{{0, kThulbor}, {2, kGrendo}};
// Sarvell speaks no line in the dialogues below, so this lineup alone brings him on. The last bout
// opens with it, and ScenesOf may use it again after the fight.
const Lineup kWithSarvell{{0, kThulbor}, {1, kSarvell}, {2, kGrendo}};

// Opening of bout 1 and, through Then, also the first part of that bout's refusal. Grendo accepts
// at the end, so the text has to lead equally well into the fight and into Thulbor's
// kNeedsMoreChakra. The lines give their languages in the order rus, eng, portu, spa, fra; C++
// wants designators in the order of declaration, so a new line must keep to it.
const Dialogue kFirstMeeting{
    .stage = kRivalsAlone,
    .lines = {
        {kGrendo,
         {.rus = "Этот щербатый тесак я узнаю и в метель. Только носил его раньше другой.",
          .eng =
              "I'd know that notched cleaver in a blizzard. But it used to hang on another man's back.",
          .portu =
              "Eu reconheceria esse cutelo dentado até numa nevasca. Mas antes ele andava nas costas de outro.",
          .spa =
              "Reconocería esa cuchilla mellada hasta en una ventisca. Pero antes colgaba de otra espalda.",
          .fra =
              "Ce couperet ébréché, je le reconnaîtrais en plein blizzard. Mais il pendait au dos d'un autre."}},
        {kGrendo,
         {.rus = "А ты, стало быть, Тулбор. Тот самый, что таскал за ним точильный камень.",
          .eng = "So you must be Thulbor. The one who trotted behind him with the whetstone.",
          .portu = "Então você é o Thulbor. Aquele que ia atrás dele carregando a pedra de amolar.",
          .spa = "Así que tú eres Thulbor. El que iba detrás de él cargando la piedra de afilar.",
          .fra =
              "Alors tu es Thulbor. Celui qui trottait derrière lui avec la pierre à aiguiser."}},
        {kThulbor,
         {.rus = "Он самый! А прежний хозяин своё отобедал. Помер он, Грендо, и тесак теперь мой.",
          .eng =
              "The very same! Its old master has left the table. He's dead, Grendo, and the cleaver's mine.",
          .portu =
              "Eu mesmo! O antigo dono já se levantou da mesa. Morreu, Grendo, e agora o cutelo é meu.",
          .spa =
              "¡El mismo! Su antiguo dueño ya se levantó de la mesa. Murió, Grendo, y ahora la cuchilla es mía.",
          .fra =
              "Lui-même! Son ancien maître a quitté la table. Il est mort, Grendo, et le couperet est à moi."}},
        {kThulbor,
         {.rus =
              "Надо же, столько лет прошло, и снова встретились. Да ещё на морозе, когда самый аппетит!",
          .eng =
              "Fancy meeting again after all these years. And out in the frost, where a man gets an appetite!",
          .portu =
              "Quem diria que a gente ia se rever depois de tantos anos. E logo no frio, que abre o apetite!",
          .spa =
              "Mira que volver a vernos después de tantos años. ¡Y con este frío, que abre el apetito!",
          .fra = "Se retrouver après tant d'années! Et par ce froid qui vous ouvre l'appétit!"}},
        {kThulbor,
         {.rus = "Грех расходиться натощак. Может, сразимся? Так, червячка заморить.",
          .eng =
              "It'd be a shame to part on an empty stomach. How about a fight? Just a light bite.",
          .portu = "Seria uma pena ir embora de barriga vazia. Que tal uma luta? Só para beliscar.",
          .spa = "Sería una pena despedirnos en ayunas. ¿Qué tal una pelea? Solo para picar algo.",
          .fra =
              "Ce serait dommage de se quitter le ventre vide. Un petit combat? Juste pour grignoter."}},
        {kGrendo,
         {.rus =
              "С радостью. С осени мне не попадался никто, ради кого стоило бы стряхнуть иней с крюков.",
          .eng = "Gladly. My hooks have met no one since autumn worth knocking the frost off for.",
          .portu =
              "Com prazer. Desde o outono não aparece ninguém por quem valha tirar o gelo dos meus ganchos.",
          .spa =
              "Con gusto. Desde el otoño no pasa nadie por quien valga la pena quitarles la escarcha a mis ganchos.",
          .fra = "Avec joie. Depuis l'automne, personne n'a mérité que je dégivre mes crochets."}},
    }};

// Serves the bouts between the first and the last: with four bouts, 2 and 3 both open with it. Its
// lines speak of "last time" without a number, and a new line that counted the earlier fights
// would be wrong for one of the two.
const Dialogue kSecondHelping{
    .stage = kRivalsAlone,
    .lines = {
        {kGrendo,
         {.rus = "А, Тулбор. Твою рыжую бороду на снегу за версту видать.",
          .eng = "Ah, Thulbor. That red beard shows against the snow from a league away.",
          .portu = "Ah, Thulbor. Essa barba ruiva se vê na neve a uma légua de distância.",
          .spa = "Ah, Thulbor. Esa barba roja se ve en la nieve a una legua.",
          .fra = "Tiens, Thulbor. Sur la neige, ta barbe rousse se voit à une lieue."}},
        {kGrendo,
         {.rus = "Опять пришёл драться? Учти: в прошлый раз я был в варежках.",
          .eng = "Come to fight again? Be warned: last time I was wearing mittens.",
          .portu = "Veio lutar de novo? Fique sabendo que da última vez eu estava de luvas de lã.",
          .spa = "¿Vienes a pelear otra vez? Te advierto que la vez pasada traía guantes de lana.",
          .fra = "Tu reviens te battre? Je te préviens: la dernière fois, j'avais mes moufles."}},
        {kThulbor,
         {.rus = "Я бы дома посидел, да тесак всю ночь урчал. Добавки просит!",
          .eng =
              "I'd have stayed home, but my cleaver rumbled all night. It wants another helping!",
          .portu =
              "Por mim eu ficava em casa, mas o cutelo roncou de fome a noite toda. Quer repetir o prato!",
          .spa =
              "Yo me habría quedado en casa, pero a mi cuchilla le rugió la panza toda la noche. ¡Quiere repetir!",
          .fra =
              "Je serais bien resté au chaud, mais mon couperet a gargouillé toute la nuit. Il veut du rab!"}},
        {kThulbor,
         {.rus = "Уж очень ему по вкусу твоя чакра. Холодненькая, с хрустом!",
          .eng = "It's taken quite a liking to your chakra. Served chilled, with a bit of crunch!",
          .portu = "Ele tomou gosto pelo seu chakra. Geladinho e crocante!",
          .spa = "Le tomó el gusto a tu chakra. ¡Bien frío y crujiente!",
          .fra = "Il a pris goût à ton chakra. Servi bien frais, avec du croquant!"}},
    }};

// Opening of the last bout. The talk is about a silent third man, so it needs kWithSarvell: on
// kRivalsAlone the joke about the signpost in a muffler would point at an empty slot 1.
const Dialogue kTableForThree{
    .stage = kWithSarvell,
    .lines = {
        {kThulbor,
         {.rus = "Ого, да ты сегодня с напарником! А я-то думал, это столб шарфом обмотали.",
          .eng = "Oho, you've brought a partner today! I took him for a signpost in a muffler.",
          .portu = "Opa, hoje você trouxe um parceiro! Achei que fosse um poste de cachecol.",
          .spa = "¡Ajá, hoy trajiste compañero! Creí que era un poste con bufanda.",
          .fra =
              "Oho, tu as amené un partenaire, aujourd'hui! Je l'avais pris pour un poteau en cache-nez."}},
        {kGrendo,
         {.rus = "Это Сарвелл. За шесть зим он не сказал ни слова и ни разу не промахнулся.",
          .eng =
              "This is Sarvell. In six winters he hasn't said a word, and he hasn't missed once.",
          .portu = "Este é Sarvell. Em seis invernos, não disse uma palavra nem errou um golpe.",
          .spa = "Él es Sarvell. En seis inviernos no ha dicho una palabra ni ha fallado un golpe.",
          .fra = "Voici Sarvell. En six hivers, il n'a pas dit un mot ni manqué un seul coup."}},
        {kGrendo,
         {.rus = "Я бы и один управился, но он мёрзнет без дела. Не против, если он вступит в бой?",
          .eng =
              "I could manage alone, of course, but he gets cold standing about. Do you mind if he joins in?",
          .portu =
              "Eu daria conta sozinho, claro, mas ele sente frio parado. Você se importa se ele entrar na luta?",
          .spa =
              "Yo podría solo, claro, pero le da frío estar quieto. ¿Te molesta si se une a la pelea?",
          .fra =
              "Je m'en sortirais seul, bien sûr, mais il prend froid à ne rien faire. Il peut se joindre au combat?"}},
        {kThulbor,
         {.rus = "Против? Да мой тесак с утра ни крошки не видел!",
          .eng = "Mind? My cleaver hasn't had a crumb since breakfast!",
          .portu = "Se me importo? Meu cutelo não vê uma migalha desde cedo!",
          .spa = "¿Molestarme? ¡Mi cuchilla no ha probado bocado desde el desayuno!",
          .fra = "S'il peut? Mon couperet n'a pas vu une miette depuis ce matin!"}},
        {kThulbor,
         {.rus = "Твоя чакра пойдёт на первое, его — на сладкое. Прошу к столу!",
          .eng = "Your chakra for the main course, and his for pudding. To the table, gentlemen!",
          .portu = "O seu chakra de prato principal, e o dele de sobremesa. À mesa, senhores!",
          .spa = "Tu chakra de plato fuerte y el suyo de postre. ¡A la mesa, señores!",
          .fra = "Ton chakra en plat de résistance, le sien en dessert. À table, messieurs!"}},
    }};

// Scene for a won bout, where won means won by Thulbor, the player. The stage given here does not
// decide who is seen, because ScenesOf sends the dialogue through WithStage. One text serves the
// whole series, so it has to fit with or without Sarvell standing there, and it mentions neither
// him nor a bout number.
const Dialogue kThulborGloats{
    .stage = kRivalsAlone,
    .lines = {
        {kThulbor,
         {.rus =
              "И тебя числят среди знаменитых мечников? Тебе этими крюками только котелок над костром вешать.",
          .eng =
              "And they count you among the famous swordsmen? Those hooks are only fit to hang a kettle on.",
          .portu =
              "E ainda dizem que você é um dos famosos espadachins? Esses ganchos só servem para pendurar chaleira.",
          .spa =
              "¿Y a ti te cuentan entre los famosos espadachines? Esos ganchos solo sirven para colgar la olla.",
          .fra =
              "Et on te compte parmi les fameux sabreurs? Tes crochets sont tout juste bons à pendre la marmite."}},
        {kThulbor,
         {.rus = "Не бой, а жидкая похлёбка. Смотреть жалко.",
          .eng = "That was no fight, that was thin gruel. It hurt just to look at it.",
          .portu = "Isso não foi luta, foi sopa rala. Deu até pena de ver.",
          .spa = "Eso no fue una pelea, fue caldo aguado. Daba lástima verlo.",
          .fra =
              "Ce n'était pas un combat, c'était de la soupe à l'eau. Ça faisait peine à voir."}},
        {kGrendo, kSilence},
    }};

// Counterpart for a lost bout, restaged by ScenesOf in the same way as kThulborGloats. Thulbor has
// the last word although he lost, and the text fits after bout 1 as well as after bout 4.
const Dialogue kGrendoGloats{
    .stage = kRivalsAlone,
    .lines = {
        {kGrendo,
         {.rus = "На севере меня зовут Грендо Лавина. При этом имени волки уходят за перевал.",
          .eng =
              "In the north they call me Grendo the Avalanche. Wolves change valleys at the sound of it.",
          .portu =
              "No norte me chamam de Grendo, a Avalanche. Os lobos mudam de vale só de ouvir esse nome.",
          .spa =
              "En el norte me llaman Grendo la Avalancha. Los lobos cambian de valle con solo oírlo.",
          .fra =
              "Dans le nord, on m'appelle Grendo l'Avalanche. À ce nom, les loups changent de vallée."}},
        {kGrendo,
         {.rus = "И ты всерьёз надеялся со мной тягаться? С кухонным ножом?",
          .eng = "And you truly hoped to match me? With a kitchen knife?",
          .portu = "E você achou mesmo que estaria à minha altura? Com uma faca de cozinha?",
          .spa = "¿Y de verdad esperabas estar a mi altura? ¿Con un cuchillo de cocina?",
          .fra = "Et tu espérais vraiment me tenir tête? Avec un couteau de cuisine?"}},
        {kThulbor,
         {.rus = "Не задирай нос, сосулька. Я с тебя только пробу снял.",
          .eng = "Don't get above yourself, icicle. That was only a taste.",
          .portu = "Não fique se achando, picolé. Isso foi só a prova do tempero.",
          .spa = "No te creas tanto, carámbano. Apenas estaba probando la sazón.",
          .fra = "Ne fais pas le fier, glaçon. Je ne faisais que goûter."}},
    }};

// Puts together the four scenes of one bout from the constants above. Bouts count from 1. With
// four of them, 1 opens with kFirstMeeting, 2 and 3 with kSecondHelping and 4 with kTableForThree;
// the scenes after the fight keep their words and differ just in who is on stage.
BoutScenes ScenesOf(int bout, const GameState& state) {
  // Compares with the length of the series itself, so a longer series moves the scene with Sarvell
  // to the new last bout, and the bouts in between take kSecondHelping with no edit here.
  const bool last = bout == kGrendoSeries.bouts;
  const Dialogue& rematch = last ? kTableForThree : kSecondHelping;
  // The test for bout 1 decides first: in a series one bout long, last is true as well, yet
  // kFirstMeeting is chosen. The references bind to constants that outlive the call.
  const Dialogue& opening = bout == 1 ? kFirstMeeting : rematch;
  // Only in Russian does sarvell stay on to hear how the last bout went.
  const Lineup& afterwards = last && state.lang == "rus" ? kWithSarvell : kRivalsAlone;
  // Then is called on a const Dialogue, so the shared opening stays as it is and the refusal is a
  // separate result with one more line by Thulbor. Traced for bout 4 of 4: with lang "rus" both
  // endings have Sarvell in slot 1; with "eng" the opening still shows three figures, but the
  // endings show two.
  return {.opening = opening,
          .refusal = opening.Then({{kThulbor, kNeedsMoreChakra}}),
          .won = kThulborGloats.WithStage(afterwards),
          .lost = kGrendoGloats.WithStage(afterwards)};
}

// The unnamed namespace lets the other hideout places have a ChooseEpisode of their own without a
// clash at link time. The result is a bout for Thulbor if one is due, or else the idle result for
// whoever is playing.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // Asked before the player is known to be Thulbor; for other players the answer is simply
  // dropped.
  const std::optional<int> bout = DueBout(kGrendoSeries, state);
  // Testing bout asks whether a number is present, not whether it is nonzero. It also guards the
  // dereference in the next line, so it has to stay in this condition.
  if (state.player == "thulbor" && bout) {
    return BoutEpisode(kGrendoSeries, ScenesOf(*bout, state), state, &Game::Dunho_handler);
  }
  // Reached by other players, and by Thulbor himself when no bout is due, so the figure is worked
  // out from the state and not fixed as kThulbor.
  return NothingToDo(PlayerInOrganisation(state), &Game::Dunho_handler);
}

}  // namespace

// The episode is chosen from the state held at the moment of the call, so each visit looks at the
// progress anew. Perform receives the optional itself and not an unwrapped episode.
void Game::Morvane4_quest() { Perform(kSnowPlain, ChooseEpisode(state_)); }

}  // namespace velmora
