#pragma once
// The career stores (DatosGenerales, DatosCoches, DatosEstadisticos, DatosPilotos,
// DatosPatrocinadores) are process-wide, like the career itself. They reach the engine — its
// preferences store above all — through this binding, made once when the game is installed into
// an engine (and made again for each fresh engine a test creates).
//
// A stored value is outside input: a damaged or hand-edited save may hold any number under any
// key. Every value that feeds an index or a sum is read through one of the readers below, in the
// store that declares its key, so no stored value can reach outside a table or overflow a sum.

#include <string_view>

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

  // Counts kept by the career (races, wins, experience, points) never pass this: far beyond any
  // career, and the three classes' counts still add up without overflow.
  static constexpr int contador_maximo = 100000000;

  // A value used as an index or a state (a class, a setting, a season position): outside
  // [minimo, maximo] it reads as the key's default, exactly as a missing key does.
  static int LeerIndice(std::string_view clave, int por_defecto, int minimo, int maximo);
  // A quantity that feeds arithmetic (a skill, a count, money): brought to the nearest end of
  // [minimo, maximo].
  static int LeerAcotado(std::string_view clave, int por_defecto, int minimo, int maximo);
  // The same for a float; a value that is not a finite number reads as the default.
  static float LeerAcotado(std::string_view clave, float por_defecto, float minimo, float maximo);

 private:
  static engine::Engine* motor_;
};
