#pragma once
// The short scene between a race and its results (and between car development and the main
// menu), during which the interstitial advertisement is shown. It never waits for the
// advertisement: 2 s after it opens it moves on, whether or not one was shown.

#include "engine/core/Component.hpp"

class EscenaIntermediaIntersticial : public engine::Component {
 public:
  static constexpr float duracion = 2.0f;  // seconds
  inline static const char* const escena_menu_principal = "EscenaMenuPrincipal";
  inline static const char* const escena_resultado = "EscenaResultadoPartida";

  void Start() override;

 private:
  engine::Routine Continuar();
};
