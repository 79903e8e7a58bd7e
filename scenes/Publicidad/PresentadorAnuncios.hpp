#pragma once
// How the house advertisements look in the window: a card over everything, on a canvas of the
// surviving scene so it stays while the scenes behind it change. The interstitial card has its
// tag, title and text and a close button; the card itself can be tapped. The rewarded video's
// card counts down and shows its close button when the reward is earned.

#include "engine/platform/AdService.hpp"
#include "scenes/Kit/Kit.hpp"

namespace engine {
class Engine;
}

namespace scenes {

class PresentadorAnuncios : public engine::platform::AdPresenter {
 public:
  static constexpr int orden_lienzo = 100;  // above every screen and dialog
  inline static const char* const nombre_lienzo = "CanvasAnuncio";

  explicit PresentadorAnuncios(engine::Engine& motor) : motor_(motor) {}

  void ShowInterstitial(const engine::platform::HouseAd& ad, Actions actions) override;
  void ShowRewarded(const engine::platform::HouseAd& ad, float seconds, Actions actions) override;
  void SetCountdown(float seconds_left) override;
  void Hide() override;

 private:
  void Construir();
  void Rellenar(const engine::platform::HouseAd& ad, Actions actions);

  engine::Engine& motor_;
  engine::Object* lienzo_ = nullptr;
  engine::ui::Label* etiqueta_ = nullptr;
  engine::ui::Label* titulo_ = nullptr;
  engine::ui::Label* texto_ = nullptr;
  engine::ui::Label* cuenta_ = nullptr;
  engine::ui::Image* imagen_ = nullptr;
  engine::Object* cerrar_ = nullptr;
  Actions acciones_;
  int segundos_mostrados_ = -1;
};

}  // namespace scenes
