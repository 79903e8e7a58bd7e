#pragma once
// Race reports written as a race would record them, for the report's screens and their tests: a
// rainy ENDURANCE race of the whole field (the rain comes a third of the way in; everybody pits onto
// rain tyres and back onto dry ones; the user's car runs mediums, intermediates, then mediums and is
// passed and passes on the way) and a training run of a few laps on two compounds and setups. Each is
// the same every time.

class InformeCarrera;

namespace testing_support {

// The race ran to its end after `vueltas` laps (at least 1).
void EscribirCarreraLluviosa(InformeCarrera& informe, int vueltas = 35);
// `vueltas` training laps: the first half on softs with the base setup, the rest on hards with the
// engine and the aerodynamics a step up; the user changes lanes and pits between the two.
void EscribirEntrenamiento(InformeCarrera& informe, int vueltas = 8);

}  // namespace testing_support
