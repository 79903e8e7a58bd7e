/*
 * Keeps a window of rows within a list: pages and drags both end in Ir, which clamps the first row
 * and reports whether it moved.
 */
#include "game/Menus/DesplazamientoLista.hpp"

#include <algorithm>
#include <cmath>

void DesplazamientoLista::Reiniciar(int total, int visibles) {
  total_ = std::max(total, 0);
  visibles_ = std::max(visibles, 1);
  primera_ = 0;
  arrastre_ = 0.0f;
}

int DesplazamientoLista::Maxima() const { return std::max(total_ - visibles_, 0); }

int DesplazamientoLista::Ultima() const { return std::min(primera_ + visibles_, total_) - 1; }

bool DesplazamientoLista::Ir(int primera) {
  const int antes = primera_;
  primera_ = std::clamp(primera, 0, Maxima());
  return primera_ != antes;
}

bool DesplazamientoLista::Subir() { return Ir(primera_ - std::max(visibles_ - 1, 1)); }

bool DesplazamientoLista::Bajar() { return Ir(primera_ + std::max(visibles_ - 1, 1)); }

bool DesplazamientoLista::Arrastrar(float desplazamiento, float alto_fila) {
  // The negated test also rejects a NaN height.
  if (!(alto_fila > 0.0f) || !std::isfinite(desplazamiento)) return false;
  arrastre_ += desplazamiento;
  const float filas = std::trunc(arrastre_ / alto_fila);
  if (filas == 0.0f) return false;
  // Keeps the part below one row: with rows of 20, a drag of 50 moves two rows and leaves 10 for
  // the next call.
  arrastre_ -= filas * alto_fila;
  // Held against an end, the drag does not pile up beyond it.
  const bool movida = Ir(primera_ - static_cast<int>(filas));
  if (!movida) arrastre_ = 0.0f;
  return movida;
}
