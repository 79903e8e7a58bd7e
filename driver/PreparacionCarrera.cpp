#include "driver/PreparacionCarrera.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"

namespace driver {

std::string PrepararCarreraCampeonato(engine::Engine& motor, int clase, int circuito, int dificultad) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  DatosCoches::SetCocheSeleccionado(clase);
  DatosGenerales::SetCarreraActual(circuito, clase);
  DatosGenerales::SetDificultad(dificultad);
  DatosGenerales::EstablecerVueltasCarrera(circuito, clase);
  ClimaCarreraPrevia::SortearClimaCarrera(motor.random());
  // Dry tyres for a dry start, full wets when it rains from the start.
  const bool lluvia = DatosGenerales::clima == static_cast<int>(Clima::lluvioso) && DatosGenerales::lloviendo;
  DatosCoches::neumaticos_seleccionados =
      static_cast<int>(lluvia ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
  DatosInicializador::CrearModelosCoches();
  return DatosGenerales::CarreraACargar();
}

}  // namespace driver
