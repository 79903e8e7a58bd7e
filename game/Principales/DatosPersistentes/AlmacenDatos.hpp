#pragma once
// The career stores (DatosGenerales, DatosCoches, DatosEstadisticos, DatosPilotos,
// DatosPatrocinadores) are process-wide, like the career itself. They reach the engine — its
// preferences store above all — through this binding, made once when the game is installed into
// an engine (and made again for each fresh engine a test creates).

namespace engine {
class Engine;
class Preferences;
}  // namespace engine

class AlmacenDatos {
 public:
  static void Vincular(engine::Engine& motor);
  static void Desvincular();
  static bool Vinculado();

  static engine::Engine& Motor();
  static engine::Preferences& Prefs();

 private:
  static engine::Engine* motor_;
};
