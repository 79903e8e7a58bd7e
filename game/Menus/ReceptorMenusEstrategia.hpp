#pragma once
// What the two strategy menus (tyres and driving style) tell the screen that carries them outside a
// race: the race-preparation controller shows the chosen compound and style as an icon and a
// caption beside its start button. In the race scene nobody listens here: the tyre menu only
// changes what the next pit stop mounts, and the driving-style menu talks to the car and the HUD.

class ReceptorMenusEstrategia {
 public:
  // Shows compound `indice_neumatico` (TipoNeumatico) as the current choice.
  virtual void EstablecerNeumaticoSeleccionado(int indice_neumatico) = 0;
  // Shows style `indice_conduccion` (TipoConduccion) as the current choice.
  virtual void EstablecerConduccionSeleccionada(int indice_conduccion) = 0;

 protected:
  ReceptorMenusEstrategia() = default;
  ~ReceptorMenusEstrategia() = default;
  ReceptorMenusEstrategia(const ReceptorMenusEstrategia&) = default;
  ReceptorMenusEstrategia& operator=(const ReceptorMenusEstrategia&) = default;
};
