// The meadow, where mirela must get past yelsa before she can pick her bouquet.

#include "story/outskirts/meadow_bouts.h"
#include "story/script.h"

namespace velmora {
namespace {

constexpr int kPowerToFaceYelsa = 7;
// Second argument of FightAgainst, and the same for the first fight and each rematch, since both
// use one Ending.
constexpr int kSignsAgainstYelsa = 3;

// The quarrel scenes use this pair; once yelsa is beaten, the flower scenes put mirela on the
// stage alone, in the same slot 0.
const Lineup kMirelaAndYelsa{{0, kMirela}, {1, kYelsa}};

// Played as it stands before a fight, and used as the base of kTooWeakForYelsa. It therefore ends
// on yelsa's insult and says nothing about strength, so that either the fight or a retreat can
// follow.
const Dialogue kYelsasChallenge{
    .stage = kMirelaAndYelsa,
    .lines = {
        {kYelsa,
         {.rus = "Ах, добрый день, Мирела. Гуляешь среди сорняков?",
          .eng = "Why, good day, Mirela. Out among the weeds, I see.",
          .portu = "Ora, bom dia, Mirela. Passeando no meio do mato?",
          .spa = "Vaya, buenos días, Mirela. ¿De paseo entre la maleza?",
          .fra = "Tiens, bonjour, Mirela. On se promène dans les mauvaises herbes?"}},
        {kMirela,
         {.rus = "Йелса? Привет! Ты — и на лугу? А как же туфельки?",
          .eng = "Yelsa? Hello! You, in a field? What about your best slippers?",
          .portu = "Yelsa? Oi! Você, no campo? E os seus sapatinhos?",
          .spa = "¿Yelsa? ¡Hola! ¿Tú, en el campo? ¿Y tus zapatitos?",
          .fra = "Yelsa? Salut! Toi, dans un pré? Et tes jolis souliers, alors?"}},
        {kYelsa,
         {.rus = "Столько визитов, столько хлопот... Я ведь совсем забыла тебя поздравить.",
          .eng = "One has so many calls to pay. I quite forgot to congratulate you.",
          .portu = "Tenho andado tão requisitada que até esqueci de lhe dar os parabéns.",
          .spa = "Con tantos compromisos, olvidé por completo felicitarte.",
          .fra = "Je suis tellement demandée que j'en ai oublié de te féliciter."}},
        {kMirela,
         {.rus = "С чем это? Не тяни, я спешу.",
          .eng = "On what? Out with it, I'm in a hurry.",
          .portu = "Parabéns por quê? Fale logo, que estou com pressa.",
          .spa = "¿Por qué? Dilo ya, que tengo prisa.",
          .fra = "De quoi? Abrège, je suis pressée."}},
        {kYelsa,
         {.rus = "Ну как же! Ты попала в одну команду с Бельвином. Везёт же некоторым.",
          .eng = "Why, on landing in Belvin's team. Some people have all the luck.",
          .portu = "Ora, por ter caído na equipe do Belvin. Tem gente que nasce com sorte.",
          .spa = "Pues por haber quedado en el equipo de Belvin. Qué suerte tienen algunas.",
          .fra = "Mais d'avoir atterri dans l'équipe de Belvin! Il y en a qui ont de la chance."}},
        {kYelsa,
         {.rus = "Это место предназначалось мне. Не иначе, Орвел посадил в списке кляксу.",
          .eng = "That place was meant for me. Orvel must have blotted the list.",
          .portu = "Aquela vaga era minha. Na certa o Orvel borrou a lista.",
          .spa = "Ese lugar era para mí. Seguro que a Orvel se le corrió la tinta en la lista.",
          .fra = "Cette place me revenait. Orvel a dû faire un pâté sur la liste."}},
        {kMirela,
         {.rus = "Со списком всё в порядке. Бельвин мой, а ты помаши веером и остынь!",
          .eng = "The list is just fine. Belvin's mine, so go and fan yourself!",
          .portu = "A lista está certinha. O Belvin é meu, então vá se abanar para lá!",
          .spa = "La lista está perfecta. ¡Belvin es mío, así que ve a abanicarte a otra parte!",
          .fra = "La liste va très bien. Belvin est à moi, alors va t'éventer ailleurs!"}},
        {kYelsa,
         {.rus = "Твой? Да ты посмотри на себя, ходячая подушечка для булавок!",
          .eng = "Yours? Just look at yourself, you walking pincushion!",
          .portu = "Seu? Olhe-se no espelho, sua almofada de alfinetes ambulante!",
          .spa = "¿Tuyo? ¡Pero mírate, alfiletero con patas!",
          .fra = "À toi? Non mais regarde-toi, espèce de pelote à épingles!"}},
    }};

// Eight lines of quarrel and this ninth one, a thought in brackets that tells the player why the
// visit ends at the gate.
const Dialogue kTooWeakForYelsa = kYelsasChallenge.Then({
    {kMirela,
     {.rus = "(Мне нужно больше чакры, чтобы победить её!)",
      .eng = "(I need more chakra to defeat her!)",
      .portu = "(Preciso de mais chakra para derrotá-la!)",
      .spa = "(¡Necesito más chakra para derrotarla!)",
      .fra = "(J'ai besoin de plus de chakra pour la vaincre!)"}},
});

// Followed by the next fight at once, so neither of them takes leave here.
const Dialogue kYelsaGloats{
    .stage = kMirelaAndYelsa,
    .lines = {
        {kYelsa,
         {.rus = "Уже лежишь в клевере? Что-что, а проигрывать ты умеешь.",
          .eng = "Flat in the clover already? Losing is the one thing you do well.",
          .portu = "Já estatelada nos trevos? Perder é a única coisa que você faz direito.",
          .spa = "¿Ya tendida entre los tréboles? Perder es lo único que te sale bien.",
          .fra = "Déjà le nez dans le trèfle? Perdre, c'est bien ton seul talent."}},
        {kMirela,
         {.rus = "(И ни один локон не растрепался... Ну почему всегда побеждает она?)",
          .eng = "(Not one ringlet out of place... Why does she always come out on top?)",
          .portu = "(Nem um cacho fora do lugar... Por que é sempre ela que ganha?)",
          .spa = "(Ni un rizo fuera de lugar... ¿Por qué siempre gana ella?)",
          .fra = "(Pas une boucle de travers... Pourquoi c'est toujours elle qui gagne?)"}},
        {kYelsa,
         {.rus = "И вот это взяли в команду к Бельвину? Да ты и фонарь за ним носить недостойна.",
          .eng = "And this is what they put in Belvin's team? You're not fit to carry his lantern.",
          .portu =
              "E puseram isso na equipe do Belvin? Você não merece nem carregar a lanterna dele.",
          .spa =
              "¿Y esto es lo que pusieron en el equipo de Belvin? No mereces ni llevarle el farol.",
          .fra =
              "Et c'est ça qu'on a mis dans l'équipe de Belvin? Tu n'es pas digne de porter sa lanterne."}},
    }};

// The last thought turns to the bouquet because the episode goes on by Action2, the exit that
// FlowerSearch uses too, and not back to the gate. It has to stay last to lead into the search.
const Dialogue kYelsaBeaten{
    .stage = kMirelaAndYelsa,
    .lines = {
        {kYelsa,
         {.rus = "Мой веер! Мои локоны! Как ты вообще сумела меня одолеть?",
          .eng = "My fan! My ringlets! How could you, of all people, beat me?",
          .portu = "Meu leque! Meus cachos! Como é que logo você conseguiu me vencer?",
          .spa = "¡Mi abanico! ¡Mis rizos! ¿Cómo pudiste vencerme justamente tú?",
          .fra = "Mon éventail! Mes boucles! Comment as-tu pu me battre, toi?"}},
        {kMirela,
         {.rus = "Извини, Йелса. В крапиву я не целилась, честное слово.",
          .eng = "Sorry, Yelsa. I honestly wasn't aiming for the nettles.",
          .portu = "Desculpe, Yelsa. Juro que não mirei nas urtigas.",
          .spa = "Perdón, Yelsa. Te juro que no apuntaba a las ortigas.",
          .fra = "Pardon, Yelsa. Je te jure que je ne visais pas les orties."}},
        {kMirela,
         {.rus =
              "Просто та малышка, что складывала бумажные веера, чтобы быть как ты, уже выросла.",
          .eng =
              "It's just that the little girl who folded paper fans to be like you has grown up.",
          .portu = "É que a menininha que fazia leques de papel para ser igual a você cresceu.",
          .spa = "Es que la niñita que hacía abanicos de papel para parecerse a ti ya creció.",
          .fra =
              "Seulement, la petite qui pliait des éventails en papier pour te ressembler a grandi."}},
        {kMirela,
         {.rus = "(Так, теперь букет! Надеюсь, мы вытоптали не все цветы.)",
          .eng = "(Now for that bouquet! Let's hope we left a few flowers standing.)",
          .portu = "(Agora, o buquê! Tomara que tenha sobrado alguma flor de pé.)",
          .spa = "(¡Ahora, el ramo! Ojalá hayamos dejado alguna flor en pie.)",
          .fra = "(Et maintenant, le bouquet! Pourvu qu'on n'ait pas piétiné toutes les fleurs.)"}},
    }};

// Names Kasmire as the next stop, which goes with quest_mirela becoming 3.
const Dialogue kBouquetGathered{
    .stage = {{0, kMirela}},
    .lines = {
        {kMirela,
         {.rus = "Коралловый, золотой, синий — и ни один лепесток не помят. Готово!",
          .eng = "One coral, one gold, one blue, and not a petal bent. Done!",
          .portu = "Uma coral, uma dourada, uma azul, e nenhuma pétala amassada. Pronto!",
          .spa = "Una coral, una dorada, una azul, y ni un pétalo doblado. ¡Listo!",
          .fra = "Une fleur corail, une dorée, une bleue, et pas un pétale froissé. Terminé!"}},
        {kMirela,
         {.rus = "(Скорее отнесу букет Касмиру, пока цветы не завяли, а он не струсил.)",
          .eng = "(Now to get this bouquet to Kasmire before it wilts. Or he does.)",
          .portu =
              "(Agora é levar o buquê ao Kasmire antes que murchem as flores, ou a coragem dele.)",
          .spa = "(A llevarle el ramo a Kasmire, antes de que se marchiten las flores o su valor.)",
          .fra = "(Vite, portons ce bouquet à Kasmire avant que l'un des deux ne se fane.)"}},
    }};

// Speaks of a next time because this ending does go to the gate: unlike a lost fight with yelsa, a
// failed search is not repeated on the spot.
const Dialogue kFlowersNotFound{
    .stage = {{0, kMirela}},
    .lines = {
        {kMirela,
         {.rus = "Ничего не вышло! Да они тут все на одно лицо!",
          .eng = "Oh, it's no good! They're all starting to look the same!",
          .portu = "Ah, não deu certo! Já estão todas parecendo iguais!",
          .spa = "¡Ay, no hubo manera! ¡Ya las veo todas iguales!",
          .fra = "Raté! Elles finissent toutes par se ressembler!"}},
        {kMirela,
         {.rus = "(Ладно, луг никуда не денется. В следующий раз пересчитаю каждый лепесток.)",
          .eng = "(Well, the meadow isn't going anywhere. Next time I'll count every petal.)",
          .portu = "(Bom, o prado não vai sair daqui. Da próxima vez eu conto pétala por pétala.)",
          .spa =
              "(Bueno, el prado no se irá a ningún lado. La próxima vez contaré pétalo por pétalo.)",
          .fra =
              "(Bon, la prairie ne va pas s'envoler. La prochaine fois, je compte chaque pétale.)"}},
    }};

// Expects quest_mirela to be 1, as MirelaEpisode has checked. It prepares the three episodes
// around the fight, and Choose takes one of them by state.story.
std::optional<Episode> QuarrelWithYelsa(const GameState& state) {
  const Ending fight = FightAgainst("yelsa", kSignsAgainstYelsa);
  const bool is_strong_enough = state.power_mirela == kPowerToFaceYelsa;
  // The strength test bears on the before episode alone; after a loss the gloating leads into the
  // same fight again. A win stores 2, so the next call of MirelaEpisode goes to FlowerSearch and
  // the quarrel does not come back.
  return AroundFight{.before = is_strong_enough ? Episode{kYelsasChallenge, fight}
                                                : Episode{kTooWeakForYelsa, ToGate()},
                     .lost = {kYelsaGloats, fight},
                     .won = {kYelsaBeaten, LeaveBy(&Game::Action2).Storing(&Save::quest_mirela, 2)}}
      .Choose(state.story);
}

// Serves both the start of the search and its outcome, told apart by state.story. With "none" it
// gives an empty dialogue, so the search opens at once by Action2; with "win" or "lose" it shows
// the matching scene and returns to the gate.
std::optional<Episode> FlowerSearch(const GameState& state) {
  // Another try starts without a word, so the step counter stays as it is.
  if (state.story == "none") return Episode{{}, LeaveBy(&Game::Action2).ResumingAt(state.next)};
  // Both changes are needed. Without the 3 the next visit would come back to this function, and
  // without clearing the story a later scene could read this "win" as its own.
  if (state.story == "win") {
    return Episode{kBouquetGathered, ToGate().Storing(&Save::quest_mirela, 3).ClearingStory()};
  }
  // quest_mirela stays 2, so the next visit searches again. That works because the story is
  // cleared: a "lose" left in place would show kFlowersNotFound once more instead of starting a
  // new try.
  if (state.story == "lose") return Episode{kFlowersNotFound, ToGate().ClearingStory()};
  // A story value other than these three gives no episode.
  return std::nullopt;
}

// Quest 1 is the quarrel, 2 the search, and any other number, such as 3 after the bouquet, gives
// NothingToDo. The two tests exclude each other, so their order does not matter.
std::optional<Episode> MirelaEpisode(const GameState& state) {
  if (state.quest_mirela == 2) return FlowerSearch(state);
  if (state.quest_mirela == 1) return QuarrelWithYelsa(state);
  return NothingToDo(kMirela, &Game::Gate_handler);
}

// Player names are compared as exact strings. Tavor's case is left entirely to BoutWithPelham,
// while belvin and dorvan are sent off whatever their quest numbers are.
std::optional<Episode> ChooseEpisode(const GameState& state) {
  if (state.player == "tavor") return BoutWithPelham(state);
  if (state.player == "belvin") return NothingToDo(kBelvin, &Game::Gate_handler);
  if (state.player == "mirela") return MirelaEpisode(state);
  if (state.player == "dorvan") return NothingToDo(kDorvan, &Game::Gate_handler);
  // Other players, garrow or feldor for instance, get an empty optional, not the NothingToDo
  // episode that closes the choice in the hideout and the forest.
  return std::nullopt;
}

}  // namespace

// Passes on an optional that may be empty, so Perform has to accept the case without an episode.
void Game::Gate1_quest() { Perform(kMeadow, ChooseEpisode(state_)); }

}  // namespace velmora
