// The character shop, the get-coins screen and the piggy bank.

#include <utility>

#include "app/captions.h"
#include "app/game.h"

namespace velmora {
namespace {

// The piggy bank has room up to 499 coins; at 500 it counts as full.
constexpr int kBankCapacity = 500;

constexpr Text kBuyFor{"Купить за {0} Рё", "Buy for {0} Re", "Comprar por {0} Re",
                       "Comprar por {0} Re", "Acheter pour {0} Re"};
constexpr Text kNotEnoughCoins{"Недостаточно монет!", "Not enough coins!",
                               "Moedas não suficientes!", "¡Insuficientes monedas!",
                               "Pas assez de pièces!"};
constexpr Text kInTheBank{"В копилке\n{0} Рё", "In the piggy\nbank {0} Re", "No cofrinho\n{0} Re",
                          "En la alcancía\n{0} Re", "Dans la tirelire\n{0} Re"};
constexpr Text kTapTheBank{"Жми на копилку!", "Click on the piggy bank!", "Clique no cofrinho!",
                           "¡Haz clic en la alcancía!", "Appuyez sur la tirelire!"};
constexpr Text kBankIsFull{"Копилка заполнена!", "The piggy bank is full!",
                           "O cofrinho está cheio!", "¡La alcancía está llena!",
                           "La tirelire est pleine!"};

}  // namespace

void Game::Shop0() {
  const ScreenRefs& screen = scene_.shop0;
  MoveCameraTo(screen);
  if (const auto chosen = language()) {
    screen.text[0]->text = kBuyFor.In(*chosen, browsed().price);
    screen.text[1]->text = kBack.In(*chosen);
    screen.text[3]->text = kNotEnoughCoins.In(*chosen);
    // The character on sale keeps the slot's entry of its first look, but stands lit and in full
    // colour, as a speaker does, not dimmed like a listener.
    Picture on_sale = scene_.Portrait(browsed().key, 2);
    // Only the local copy is renamed, so the portrait kept in the cast stays as it was.
    on_sale.name = scene_.Portrait(browsed().key, 1).name;
    screen.character[0]->picture = std::move(on_sale);
  }
  screen.PlayOpening();
}

void Game::Shop0_buy() {
  const Playable& character = browsed();
  // A sum equal to the price is enough. With too little, only the notice clip plays and nothing is
  // stored.
  if (state_.money < character.price) {
    scene_.shop0.fade->Play("Shop0_1");
    return;
  }
  Store(character.status, true);
  // The price is added with a minus sign: 300 coins and a price of 250 leave 50.
  StoreSum(&Save::money, -character.price);
  // Goes straight to the new character's home, so the shop is not drawn again.
  PlayAs(character);
}

void Game::Shop1() {
  const ScreenRefs& screen = scene_.shop1;
  MoveCameraTo(screen);
  if (const auto chosen = language()) {
    screen.text[0]->text = kBack.In(*chosen);
    screen.text[5]->text = kInTheBank.In(*chosen, state_.money_bank);
  }
  screen.PlayOpening();
}

void Game::Shop2() {
  const ScreenRefs& screen = scene_.shop2;
  MoveCameraTo(screen);
  if (const auto chosen = language()) {
    screen.text[3]->text = kBack.In(*chosen);
    // The bank starts with its first picture on each visit; click_bank is not reset and goes on
    // from where it was.
    scene_.button_shop2[0]->image->picture = scene_.sprite_shop2[0];
    ShowBankState(*chosen);
  }
  screen.PlayOpening();
}

void Game::Shop2_click() {
  // The coin is added before the state is shown, so the click that takes the bank from 499 to 500
  // also turns the button off.
  StoreSum(&Save::money_bank, 1);
  scene_.button_shop2[0]->image->picture =
      scene_.sprite_shop2.at(static_cast<std::size_t>(state_.click_bank));
  // Advanced after the picture is set: with three pictures the clicks show 0, 1, 2 and then 0
  // again.
  state_.click_bank = Wrapped(state_.click_bank + 1, scene_.sprite_shop2.size());
  if (const auto chosen = language()) ShowBankState(*chosen);
}

// Used on entry and after each click, so the prompt and the button always follow the same
// comparison.
void Game::ShowBankState(Language language) {
  const bool has_room = state_.money_bank < kBankCapacity;
  scene_.shop2.text[1]->text = (has_room ? kTapTheBank : kBankIsFull).In(language);
  scene_.button_shop2[0]->enabled = has_room;
}

}  // namespace velmora
