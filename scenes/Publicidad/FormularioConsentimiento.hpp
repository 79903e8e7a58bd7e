#pragma once
// The consent form in the window: the game's notice about personalised advertising with accept and
// decline, over everything, until the player answers. The answer goes to the consent service,
// which keeps it.

#include <functional>

#include "engine/platform/ConsentService.hpp"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace scenes {

class FormularioConsentimiento : public engine::platform::ConsentFormPresenter {
 public:
  static constexpr int orden_lienzo = 110;  // above the advertisements too
  inline static const char* const nombre_lienzo = "CanvasConsentimiento";

  explicit FormularioConsentimiento(engine::Engine& motor) : motor_(motor) {}

  void Show(std::function<void(bool accepted)> answer) override;
  void Hide() override;

 private:
  void Construir();
  void Responder(bool aceptado);

  engine::Engine& motor_;
  engine::Object* lienzo_ = nullptr;
  std::function<void(bool)> respuesta_;
};

// Installs both presenters on the engine's advertising and consent services (the window does;
// headless the services complete at once without them).
void InstalarPresentadoresPublicidad(engine::Engine& motor);

}  // namespace scenes
