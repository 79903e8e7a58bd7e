#include "driver/PreparacionCarrera.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaPreviaPartida.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/EscenaJuego.hpp"
#include "scenes/Registry.hpp"

namespace driver {
namespace {

// What the start-up scene does on its way to the main menu.
void AplicarIdiomaGuardado() {
  if (DatosGenerales::GetIdiomaEstablecido()) TextoJuego::EstablecerIdioma(DatosGenerales::GetIdiomaSeleccionadoGuardado());
}

}  // namespace

void PrepararComoMenuPrincipal(engine::Engine& motor) {
  AplicarIdiomaGuardado();
  // The main menu, as it opens.
  DatosGenerales::venimos_de_configuracion_coche = false;
  DatosPilotos::nombre_player_actual = DatosPilotos::GetNombreDefectoPilotoPlayer(DatosPilotos::GetPilotoContratado());
  motor.time().SetTimeScale(1.0f);
  motor.audio().SetVolume(1.0f);
  DatosGenerales::reproducir_musica_menus = true;
}

std::string PrepararCarreraCampeonato(engine::Engine& motor, int clase, int circuito, int dificultad) {
  PrepararComoMenuPrincipal(motor);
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

std::string PrepararEntrenamiento(engine::Engine& motor, int clase, int circuito) {
  PrepararComoMenuPrincipal(motor);
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  DatosCoches::SetCocheSeleccionado(clase);
  DatosGenerales::SetCircuitoEntrenamiento(circuito);
  // The race preparation of a training run: the forecast and the compound for it.
  ClimaCarreraPrevia::SortearClimaCarrera(motor.random());
  DatosCoches::neumaticos_seleccionados = MenuEstrategiaNeumaticos::NeumaticoInicial();
  DatosInicializador::CrearModelosCoches();
  return DatosGenerales::CarreraEntrenamientoACargar();
}

std::string PrepararSiguienteCarrera(engine::Engine& motor) {
  const int clase = DatosCoches::GetCocheSeleccionado();
  if (DatosGenerales::GetCarreraActual(clase) >= DatosGenerales::numero_circuitos) {
    DatosGenerales::ReiniciarCampeonato(clase);
  }
  return PrepararCarreraCampeonato(motor, clase, DatosGenerales::GetCarreraActual(clase),
                                   DatosGenerales::GetDificultad());
}

std::string PrepararArranque(engine::Engine& motor, const std::string& escena_pedida) {
  const std::string escena = escena_pedida.empty() ? scenes::EscenaInicial() : escena_pedida;
  if (!escena.starts_with(scenes::kPrefijoEscenaCarrera)) {
    // A later screen opens in the language the start-up scene would have applied.
    if (escena != scenes::EscenaInicial()) AplicarIdiomaGuardado();
    return escena;
  }
  const std::string preparada = PrepararSiguienteCarrera(motor);
  return escena_pedida.empty() ? preparada : escena;
}

}  // namespace driver
