#pragma once
// A wait measured in the frame time its owner feeds it, not on the game clock: each call adds the
// frame time and reports elapsed once the sum exceeds the wait, starting again from 0. A car's
// lane-change lock runs on it, so the lock lasts the time its own car has been stepped.

class TemporizadorAcumulado {
 public:
  explicit TemporizadorAcumulado(float espera_segundos = 0.0f) : espera_(espera_segundos) {}

  bool Transcurrido(float delta_segundos) {
    acumulado_ += delta_segundos;
    if (acumulado_ <= espera_) return false;
    acumulado_ = 0.0f;
    return true;
  }
  void Reiniciar() { acumulado_ = 0.0f; }
  float Acumulado() const { return acumulado_; }

 private:
  float espera_;
  float acumulado_ = 0.0f;
};
