#pragma once
// What a watched rewarded video grants. Two offers exist:
// - free maintenance: one repair step on the most worn component of the class being played, at no
//   cost (ties go to the first component in the list: engine, transmission, suspension, brakes,
//   aerodynamics, electrical system); nothing when every component is perfect;
// - more engine power: the next championship race of the class is run with 5 % more power. The
//   promise is stored ("RecompensaPotenciaExtra_Coche" + class, 1 while pending) so that it
//   survives leaving the screen or closing the game, and it is used up when that race starts.
// Static members only; the promise lives in the preferences store.

class RecompensasVideo {
 public:
  RecompensasVideo() = delete;

  static constexpr float potencia_extra = 0.05f;  // share of the field's base speed added to the user's pace
  inline static const char* const clave_potencia_extra = "RecompensaPotenciaExtra_Coche";

  // The component in the worst state (the first of equals), or -1 when all are perfect.
  static int ComponenteMasGastado(int indice_coche);
  // One free repair step; the component repaired, or -1 when none needed it.
  static int ConcederMantenimientoGratuito(int indice_coche);

  static bool GetPotenciaExtraPendiente(int indice_coche);
  static void ConcederPotenciaExtra(int indice_coche);
  // The race that starts takes the promise: true when one was pending (and it is no more).
  static bool ConsumirPotenciaExtra(int indice_coche);
};
