// Asking for an advertisement, what it earns, and the two screens that stand in for it.

#include "app/captions.h"
#include "app/game.h"

namespace velmora {
namespace {

// The captions of kCoins in frame.cpp spell out this amount, so the two must change together.
constexpr int kCoinsPerAdvert = 200;

constexpr Text kNoInternet{
    "Для просмотра рекламы\nнеобходимо подключение к интернету.\n\n"
    "Включите интернет и перезагрузите игру!",
    "An internet connection\nis required to view ads.\n\n"
    "Turn on the internet and restart the game!",
    "É necessária uma conexão com a Internet\npara visualizar os anúncios.\n\n"
    "Ligue a internet e reinicie o jogo!",
    "Se requiere una conexión a Internet\npara ver los anuncios.\n\n"
    "¡Enciende Internet y reinicia el juego!",
    "Une connexion Internet est nécessaire\npour voir les annonces.\n\n"
    "Allumez Internet et redémarrez le jeu!"};

}  // namespace

void Game::ShowAd(AdKind kind, Routine reward) {
  // Recorded before either check, because RewardAdRus takes no argument and learns from here what
  // to grant.
  advert_type_ = kind;
  if (!services_.reachability.IsOnline()) {
    Action5();
  } else if (ad_slots_.ShowBest(kind)) {
    (this->*reward)();
  } else {
    Action7();
  }
}

// Runs after ShowBest has shown a tier, which MarkUsed then puts in line for a reload. RewardAdRus
// leaves that out and only grants.
void Game::RewardAd(AdKind kind) {
  ad_slots_.MarkUsed(kind);
  Grant(kind);
}

void Game::RewardAdRus() {
  if (advert_type_) Grant(*advert_type_);
}

void Game::Grant(AdKind kind) {
  if (kind == AdKind::kJutsu) {
    // With no playable character of that name no power is raised, but the cool-down still starts.
    if (const Playable* trainee = FindPlayable(state_.player)) StoreSum(trainee->power, 1);
    state_.timer_jutsu.Restart();
    Action3();
    return;
  }

  if (kind == AdKind::kBank) {
    // The bank is added before it is cleared; in the reverse order the sum would gain 0. With 50
    // coins and 300 in the bank, the player ends with 350 and 0.
    StoreSum(&Save::money, state_.money_bank);
    Store(&Save::money_bank, 0);
  } else {
    StoreSum(&Save::money, kCoinsPerAdvert);
  }
  state_.timer_money.Restart();
  Map_handler();
}

void Game::Action5() {
  MoveCameraTo(scene_.action5);
  // Before a language is chosen the captions stay as they are, and the screen still opens.
  if (const auto chosen = language()) {
    scene_.action5.WriteCaptions({kBackward, kNoInternet}, *chosen);
  }
  scene_.action5.PlayOpening();
}

void Game::Action7() {
  MoveCameraTo(scene_.action7);
  scene_.action7.PlayOpening();
}

}  // namespace velmora
