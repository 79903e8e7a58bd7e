#include "driver/PreparacionCarrera.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaPreviaPartida.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"

namespace driver {

std::string PrepararCarreraCampeonato(engine::Engine& motor, int clase, int circuito, int dificultad) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  DatosCoches::SetCocheSeleccionado(clase);
  DatosGenerales::SetCarreraActual(circuito, clase);
  DatosGenerales::SetDificultad(dificultad);
  // What the race-preparation screen does as it opens, in its order: the laps, the forecast drawn
  // and the compound for it.
  LogicaEscenaPreviaPartida::PrepararCarrera(motor.random(), clase);
  DatosInicializador::CrearModelosCoches();
  return DatosGenerales::CarreraACargar();
}

}  // namespace driver
