/*
 * Keeps one index into the speed table, and Start, the button and the keys all change it through
 * Aplicar. That keeps the engine's frames per draw and the caption in step with the index. Awake
 * builds the captions first, since Aplicar shows them.
 */
#include "game/GUI/ControlVelocidadCarrera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace {
constexpr const char* kSignoPor = "\xC3\x97";  // ×
}

void ControlVelocidadCarrera::Awake() {
  for (std::size_t i = 0; i < factores_velocidad.size(); ++i) {
    textos_[i] = std::to_string(factores_velocidad[i]) + kSignoPor;
  }
  if (boton_velocidad) boton_velocidad->AddListener([this] { BotonVelocidad(); });
}

// A race starts at normal speed whatever speed the last one ended at.
void ControlVelocidadCarrera::Start() { Aplicar(0); }

void ControlVelocidadCarrera::Update() {
  const engine::Input& entrada = engine().input();
  if (entrada.KeyPressed(engine::Key::Plus)) Mas();
  if (entrada.KeyPressed(engine::Key::Minus)) Menos();
}

// The setting is held by the engine's clock, not by this component, so it has to be put back here.
void ControlVelocidadCarrera::OnDestroy() { engine().time().SetFramesPerDraw(factores_velocidad[0]); }

// From the last index, 3, (3 + 1) % 4 wraps to 0.
void ControlVelocidadCarrera::BotonVelocidad() { Aplicar((indice_ + 1) % factores_velocidad.size()); }

void ControlVelocidadCarrera::Mas() {
  if (indice_ + 1 < factores_velocidad.size()) Aplicar(indice_ + 1);
}

void ControlVelocidadCarrera::Menos() {
  // The index is unsigned, so testing before subtracting keeps it from wrapping below zero.
  if (indice_ > 0) Aplicar(indice_ - 1);
}

void ControlVelocidadCarrera::Aplicar(std::size_t indice) {
  indice_ = indice;
  engine().time().SetFramesPerDraw(factores_velocidad[indice_]);
  if (texto_velocidad) texto_velocidad->SetText(textos_[indice_]);
}
