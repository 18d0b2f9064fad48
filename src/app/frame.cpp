// What the controller does on every frame: the cool-downs, and the captions that follow them.

#include <algorithm>

#include "app/game.h"

namespace velmora {
namespace {

constexpr Text kAmount = ByAlphabet("{0} Рё", "{0} Re");

/// The two captions of a button that asks for an advertisement.
struct Offer {
  // Its {0} takes the whole seconds left; the other caption has no placeholder.
  Text waiting;
  Text available;
};

constexpr Offer kTraining{
    .waiting = {"Тренировка\nчерез {0} сек.", "Training session\nafter {0} sec.",
                "Treino\nvia {0} seg.", "Entrenamiento\ndespués de {0} seg.",
                "Formation\nvia {0} sec."},
    .available = {"Тренировка\nза рекламу", "Training session\nfor advertising",
                  "Treino\npor publicidade", "Entrenamiento\npor publicidad",
                  "Formation\npar publicité"}};

constexpr Text kTrainingOver{"Тренировка завершена", "Training session\nis over",
                             "Treino concluído", "Entrenamiento completo", "Formation terminée"};

constexpr Offer kCoins{
    .waiting = {"Получить 200 Рё\nчерез {0} сек.", "Get 200 Re\nafter {0} sec.",
                "Obter 200 Re\nvia {0} seg.", "Obtener 200 Re\ndespués de {0} seg.",
                "Obtenez 200 Re\nvia {0} sec."},
    .available = {"Получить 200 Рё\nза рекламу", "Get 200 Re\nfor advertising",
                  "Obter 200 Re\npor publicidade", "Obtener 200 Re\npor publicidad",
                  "Obtenez 200 Re\npar publicité"}};

constexpr Offer kWithdrawal{
    .waiting = {"Забрать деньги\nчерез {0} сек.", "Take money\nafter {0} sec.",
                "Levar dinheiro\nvia {0} seg.", "Toma dinero\ndespués de {0} seg.",
                "Prend l'argent\nvia {0} sec."},
    .available = {"Забрать деньги\nза рекламу", "Take money\nfor advertising",
                  "Levar dinheiro\npor publicidade", "Toma dinero\npor publicidad",
                  "Prend l'argent\npar publicité"}};

void CountDown(CoolDown& timer, float seconds) {
  timer.int_timer = static_cast<int>(timer.float_timer);
  // One long frame must not carry the timer past 0, where its button would wait for ever.
  if (timer.int_timer >= 1) timer.float_timer = std::max(0.F, timer.float_timer - seconds);
}

void ShowOffer(const Offer& offer, const CoolDown& timer, Language language, Label& caption,
               Button& button) {
  // Only exactly 0 enables the button, and the same test picks the caption, so the two cannot
  // disagree.
  button.enabled = timer.int_timer == 0;
  caption.text = (button.enabled ? offer.available : offer.waiting).In(language, timer.int_timer);
}

}  // namespace

void Game::Tick(float seconds) {
  // The timers step before the captions are written, so the captions show this frame's whole
  // seconds. They run even while no language is chosen.
  CountDown(state_.timer_jutsu, seconds);
  CountDown(state_.timer_money, seconds);
  if (const auto chosen = language()) WriteRunningCaptions(*chosen);
  ad_slots_.CountDownReloads(seconds);
}

void Game::WriteRunningCaptions(Language language) {
  for (Label* balance : scene_.text_money) balance->text = kAmount.In(language, state_.money);
  scene_.shop2.text[0]->text = kAmount.In(language, state_.money_bank);

  Label& training_caption = *scene_.action3.text[0];
  Button& training_button = *scene_.button_action3[0];
  const Playable* trainee = FindPlayable(state_.player);
  // A running cool-down comes first, so a character who has just reached the cap still sees the
  // wait, and only then that training is over. Below the cap, the offer returns at 0. With no
  // trainee and no wait, neither branch runs and the caption and button keep their last state.
  if (state_.timer_jutsu.int_timer != 0 ||
      (trainee != nullptr && state_.*trainee->power != trainee->power_cap)) {
    ShowOffer(kTraining, state_.timer_jutsu, language, training_caption, training_button);
  } else if (trainee != nullptr) {
    training_caption.text = kTrainingOver.In(language);
    training_button.enabled = false;
  }

  // Both offers read timer_money, so a grant of either one makes both wait.
  ShowOffer(kCoins, state_.timer_money, language, *scene_.shop1.text[1], *scene_.button_shop1[0]);
  ShowOffer(kWithdrawal, state_.timer_money, language, *scene_.shop2.text[2],
            *scene_.button_shop2[1]);
}

}  // namespace velmora
