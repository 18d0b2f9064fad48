// The hall of Lunderth's statue, where the members of Morvane exchange their news.

#include "story/script.h"

namespace velmora {
namespace {

// Shown to the player "garrow", who appears on stage as kNilo; keep the two names apart when
// editing the tests below. Voskar's kSilence lines carry the joke: Nilo's remark about the
// chatterbox answers the second of them, so that one must stay directly before it.
const Dialogue kNewsOfAPartner{
    .stage = {{0, kNilo}, {1, kVoskar}},
    .lines = {
        {kNilo,
         {.rus =
              "Воскар! Вот ты где! А я уж было поздоровался со статуей. Вас так легко перепутать.",
          .eng =
              "Voskar! There you are! I said hello to the statue first. It's so easy to mix you two up.",
          .portu =
              "Voskar! Aí está você! Cumprimentei a estátua primeiro. É tão fácil confundir vocês dois.",
          .spa = "¡Voskar! ¡Ahí estás! Saludé primero a la estatua. Es tan fácil confundirlos.",
          .fra = "Voskar! Te voilà! J'ai d'abord salué la statue. On vous confond si facilement."}},
        {kNilo,
         {.rus = "Пляши: я присмотрел тебе нового напарника!",
          .eng = "Guess what? I've got my eye on a brand-new partner for you!",
          .portu = "Adivinhe só: já estou de olho num parceiro novinho para você!",
          .spa = "¡A que no adivinas! ¡Ya le eché el ojo a un compañero nuevecito para ti!",
          .fra = "Tu sais quoi? J'ai en vue un partenaire tout neuf pour toi!"}},
        {kVoskar, kSilence},
        {kNilo,
         {.rus =
              "Один из знаменитых мечников Фенмарша, совсем как Баррик. Надеюсь, этот прослужит подольше.",
          .eng =
              "One of the famous swordsmen of Fenmarsh, just like Barrik. Let's hope this one wears better.",
          .portu =
              "Um dos famosos espadachins de Fenmarsh, igualzinho ao Barrik. Tomara que este dure mais.",
          .spa =
              "Uno de los famosos espadachines de Fenmarsh, igual que Barrik. Ojalá este dure más.",
          .fra =
              "Un des fameux sabreurs de Fenmarsh, tout comme Barrik. Espérons que celui-ci fera plus d'usage."}},
        {kVoskar, kSilence},
        {kNilo,
         {.rus = "Ну и болтун же ты! Статуя и та хоть эхом отвечает.",
          .eng = "What a chatterbox you are! At least the statue gives me an echo.",
          .portu = "Mas que tagarela! A estátua pelo menos responde com eco.",
          .spa = "¡Qué parlanchín! La estatua por lo menos me contesta con el eco.",
          .fra = "Quel bavard tu fais! La statue, au moins, me renvoie l'écho."}},
        {kVoskar,
         {.rus = "Мне всё равно, кто пойдёт рядом.",
          .eng = "I don't care who walks beside me.",
          .portu = "Tanto faz quem anda ao meu lado.",
          .spa = "Me da igual quién camine a mi lado.",
          .fra = "Peu m'importe qui marche à côté de moi."}},
        {kVoskar,
         {.rus = "Ты дал мне слово. Сдержи его, больше мне ничего не нужно.",
          .eng = "You gave me your word. Keep it. I ask nothing else.",
          .portu = "Você me deu a sua palavra. Cumpra. Não peço mais nada.",
          .spa = "Me diste tu palabra. Cúmplela. No pido nada más.",
          .fra = "Tu m'as donné ta parole. Tiens-la. Je ne demande rien d'autre."}},
        {kNilo,
         {.rus = "Сдержу, сдержу. Я ничего не забываю, Воскар. Даже того, что было очень давно.",
          .eng =
              "Oh, I'll keep it. I never forget a thing, Voskar. Not even what happened long, long ago.",
          .portu =
              "Ah, vou cumprir. Eu nunca esqueço nada, Voskar. Nem o que aconteceu há muito, muito tempo.",
          .spa =
              "Oh, la cumpliré. Yo nunca olvido nada, Voskar. Ni siquiera lo que pasó hace mucho, mucho tiempo.",
          .fra =
              "Oh, je la tiendrai. Je n'oublie jamais rien, Voskar. Pas même ce qui s'est passé il y a très longtemps."}},
    }};

// The two closing lines belong to kDeveloper, who is in no lineup. The first plays a clip while
// Thulbor and Quillan are still the stage; the second hands over an explicit empty Lineup, where
// the lines before it leave .stage out. Keep the pair last and in that order, because a
// character's line after the empty stage would have nobody standing there to say it.
const Dialogue kAwaitingTheSealing{
    .stage = {{0, kThulbor}, {1, kQuillan}},
    .lines = {
        {kQuillan,
         {.rus = "Отшельник доставлен, и даже целиком! Отличная работа, Тулбор. Так и запишу.",
          .eng =
              "One hermit, delivered, and still breathing! Fine work, Thulbor. I shall write that down.",
          .portu = "Um eremita entregue, e inteirinho! Belo trabalho, Thulbor. Vou até anotar.",
          .spa = "Un ermitaño entregado, ¡y enterito! Buen trabajo, Thulbor. Lo voy a anotar.",
          .fra =
              "Un ermite livré, et en un seul morceau! Beau travail, Thulbor. Je vais le noter."}},
        {kThulbor,
         {.rus = "Запиши ещё, что старик был жёстче подмётки. Еле разжевал, честно скажу.",
          .eng =
              "Write that he was tougher than boot leather, too. I'll own it, he took some chewing.",
          .portu =
              "Anote também que o velho era mais duro que sola de bota. Confesso que custei a mastigar.",
          .spa =
              "Anota también que el viejo estaba más duro que una suela. Admito que me costó masticarlo.",
          .fra =
              "Note aussi que le vieux était plus coriace qu'une semelle. J'avoue, il a fallu mâcher."}},
        {kQuillan,
         {.rus = "Береги зубы. Я заглянул на следующую страницу: дальше будет куда труднее.",
          .eng =
              "Look after those teeth. I've had a peek at the next page, and it gets a good deal harder.",
          .portu =
              "Cuide bem desses dentes. Espiei a próxima página, e daqui para a frente fica bem mais difícil.",
          .spa =
              "Cuida esos dientes. Le eché un ojo a la página siguiente, y lo que viene es mucho más difícil.",
          .fra =
              "Ménage tes dents. J'ai jeté un œil à la page suivante, et ça devient nettement plus dur."}},
        {kThulbor,
         {.rus = "Вот как? И что у нас на второе?",
          .eng = "Does it, now? So what's the next course?",
          .portu = "É mesmo? E qual é o próximo prato?",
          .spa = "¿Ah, sí? ¿Y cuál es el siguiente plato?",
          .fra = "Ah oui? Et c'est quoi, la suite du menu?"}},
        {kQuillan,
         {.rus = "Ждём остальных. Когда все мотыльки слетятся к статуе, начнём запечатывание.",
          .eng =
              "We wait for the others. Once every moth has flown home to the statue, the sealing begins.",
          .portu =
              "Esperamos os outros. Quando todas as mariposas pousarem junto à estátua, começa o selamento.",
          .spa =
              "Toca esperar a los demás. Cuando todas las polillas vuelvan junto a la estatua, empezará el sellado.",
          .fra =
              "On attend les autres. Quand toutes les phalènes seront posées près de la statue, le scellement commencera."}},
        {kThulbor, kSilence},
        {kDeveloper, kSequelInDevelopment, {.clip = "Morvane2_quest_develop"}},
        {kDeveloper, kFollowTheUpdates, {.stage = Lineup{}}},
    }};

// Forms of address belong to the roles: Voskar calls Kelth lord in all five languages (господин,
// Lord, senhor, señor, seigneur), while Kelth uses the familiar form to him. In Portuguese Morvane
// takes the feminine article (Na Morvane), and a new line has to follow suit.
const Dialogue kReportOnBarrik{
    .stage = {{0, kVoskar}, {1, kKelth}},
    .lines = {
        {kVoskar,
         {.rus = "Я вернулся один, господин Кельт. Баррик мёртв.",
          .eng = "I have come back alone, Lord Kelth. Barrik is dead.",
          .portu = "Voltei sozinho, senhor Kelth. Barrik está morto.",
          .spa = "Volví solo, señor Kelth. Barrik ha muerto.",
          .fra = "Je reviens seul, seigneur Kelth. Barrik est mort."}},
        {kVoskar,
         {.rus = "В Фенмарше нас встретил носитель запечатанного зверя. Он его и убил.",
          .eng = "The host of a sealed beast met us in Fenmarsh. It was he who killed him.",
          .portu =
              "O hospedeiro de uma fera selada nos encontrou em Fenmarsh. Foi ele que o matou.",
          .spa =
              "El portador de una bestia sellada nos salió al paso en Fenmarsh. Fue él quien lo mató.",
          .fra =
              "L'hôte d'une bête scellée nous a barré la route à Fenmarsh. C'est lui qui l'a tué."}},
        {kKelth,
         {.rus = "Вот как... Ещё один подлетел слишком близко к огню. Я запомню.",
          .eng = "So... One more has flown too near the flame. It is noted.",
          .portu = "Então... Mais um que voou perto demais da chama. Fica registrado.",
          .spa = "Así que... otro más voló demasiado cerca de la llama. Tomo nota.",
          .fra = "Ainsi... Un de plus a volé trop près de la flamme. J'en prends note."}},
        {kKelth,
         {.rus = "В Морвейне ходят по двое. На одном крыле мотылёк не летает.",
          .eng = "In Morvane we go in twos. No moth flies on one wing.",
          .portu = "Na Morvane, andamos em duplas. Mariposa nenhuma voa com uma asa só.",
          .spa = "En Morvane vamos de dos en dos. Ninguna polilla vuela con una sola ala.",
          .fra = "Chez Morvane, on va par deux. Aucune phalène ne vole d'une seule aile."}},
        {kKelth,
         {.rus = "Нам нужны новые люди. Искать их придётся... долго.",
          .eng = "We need new members. Finding them will take... time.",
          .portu = "Precisamos de novos membros. Encontrá-los vai levar... tempo.",
          .spa = "Necesitamos nuevos miembros. Encontrarlos llevará... tiempo.",
          .fra = "Il nous faut de nouveaux membres. Les trouver prendra... du temps."}},
        {kKelth,
         {.rus =
              "А пока займись своими делами. У таких, как ты, всегда найдётся что-то незаконченное... в прошлом.",
          .eng =
              "Until then, see to your own affairs. Men like you always leave something unfinished... in the past.",
          .portu =
              "Até lá, cuide dos seus assuntos. Homens como você sempre deixam pendências no passado.",
          .spa =
              "Mientras tanto, ocúpate de tus cosas. Los hombres como tú siempre dejan algo pendiente... en el pasado.",
          .fra =
              "D'ici là, occupe-toi de tes affaires. Les hommes comme toi laissent toujours quelque chose d'inachevé dans le passé."}},
        {kVoskar,
         {.rus = "Хорошо. Мне есть что вспомнить.",
          .eng = "Very well. I have things to remember.",
          .portu = "Está bem. Tenho o que recordar.",
          .spa = "Está bien. Tengo cosas que recordar.",
          .fra = "Bien. Ce ne sont pas les souvenirs qui manquent."}},
    }};

// A branch needs both the right player and the right stage of that player's own counter. No two
// can hold at once, because player has one value, so their order is free. A player whose stage
// does not fit drops through the remaining tests to the idle result.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  // Exactly 0, so the 1 stored by the exit closes this branch and the scene is not repeated. With
  // 1 to 4 stored, the same player meets kNoRecruitYet in the tower.
  if (state.player == "garrow" && state.quest_garrow == 0) {
    // Episode is written out because the function returns an optional, which cannot be built from
    // a bare pair of dialogue and exit. The member pointer decides which counter is written, and
    // nothing ties it to the one tested above, so a copied branch needs both changed.
    return Episode{kNewsOfAPartner, LeaveBy(&Game::Map4).Storing(&Save::quest_garrow, 1)};
  }
  // Open-ended, unlike the other two tests: 5, 7 and 10 pass alike. As the exit stores 10, the
  // scene comes again on later visits. A further stage for Thulbor in this hall would need its own
  // test ahead of this one, or this branch would take it.
  if (state.player == "thulbor" && state.quest_thulbor >= 5) {
    // The value is set outright and not counted up: 5 and 8 both become 10, and a second showing
    // leaves 10 as it was.
    return Episode{kAwaitingTheSealing, LeaveBy(&Game::Map4).Storing(&Save::quest_thulbor, 10)};
  }
  // Exactly 4, so the report is given a single time: the stored 5 fails this test on the next
  // visit. At 2 or 3, after the welcome in the tower, he still gets the idle result here.
  if (state.player == "voskar" && state.quest_voskar == 4) {
    // The new value 5 meets neither of Voskar's tests in the tower, which are 1 and 8 or above, so
    // his counter has to reach 8 before kVashtelHasFled can follow.
    return Episode{kReportOnBarrik, LeaveBy(&Game::Map4).Storing(&Save::quest_voskar, 5)};
  }
  // Also reached by the three players above between their scenes, for example Garrow at 3 or
  // Thulbor at 4, so the figure is taken from the state. The exit is Map4 here as well, the same
  // as after a scene.
  return NothingToDo(PlayerInOrganisation(state), &Game::Map4);
}

}  // namespace

// Choosing reads the state through a const reference and changes nothing; a new quest value
// travels inside the exit of the chosen episode. The method's name is also the prefix of the clip
// in kAwaitingTheSealing, so renaming one means looking at the other.
void Game::Morvane2_quest() { Perform(kStatueHall, ChooseEpisode(state_)); }

}  // namespace velmora
