#include "scenes/Registry.hpp"

#include <string>

#include "assets/GeneratedAssets.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"
#include "game/Publicidad/AnunciosPropios.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "scenes/EscenaDesarrolloCoche.hpp"
#include "scenes/EscenaDesarrolloEquipo.hpp"
#include "scenes/EscenaJuego.hpp"
#include "scenes/EscenaPatrocinadores.hpp"
#include "scenes/EscenaPilotos.hpp"
#include "scenes/EscenaMenuPrincipal.hpp"
#include "scenes/EscenaPresentacion.hpp"
#include "scenes/EscenaSeleccionCircuitoEntrenamiento.hpp"
#include "scenes/EscenaIntermediaIntersticial.hpp"
#include "scenes/EscenaLogros.hpp"
#include "scenes/EscenaPreviaPartida.hpp"
#include "scenes/EscenaResultadoPartida.hpp"
#include "scenes/EscenaTrofeos.hpp"
#include "scenes/Pista/EscenaCreadorPista.hpp"

namespace scenes {
namespace {

// A fresh engine is a fresh run of the game: the stores forget what the last run held in memory
// and read the career from this engine's preferences store from now on.
void IniciarAlmacenes(engine::Engine& engine) {
  AlmacenDatos::Vincular(engine);
  DatosGenerales::ReiniciarValoresEnMemoria();
  DatosCoches::ReiniciarValoresEnMemoria();
  DatosCoches::RegistrarTexturasPorDefecto(engine.resources());
  DatosEstadisticos::ReiniciarValoresEnMemoria();
  DatosPilotos::ReiniciarValoresEnMemoria();
  DatosPatrocinadores::ReiniciarValoresEnMemoria();
  AnunciosPropios::ReiniciarValoresEnMemoria();
  // Nor is a scene load pending, nor a screen asked for, from the last run.
  Utilidades::cargando_escena = false;
  LogicaBarraSuperiorMenus::abrir_modo_juego_al_entrar = false;
}

}  // namespace

const char* EscenaInicial() { return kEscenaInicial; }

bool EsEscenaDelJuego(std::string_view nombre) {
  engine::Engine borrador(engine::EngineConfig{});
  InstallGame(borrador);
  return borrador.scenes().Has(std::string(nombre));
}

void InstallGame(engine::Engine& engine) {
  // Generated art and sound first: the stores' placeholder liveries only fill paths left empty.
  assets::RegisterGeneratedAssets(engine.resources());
  IniciarAlmacenes(engine);
  engine.scenes().Register(kEscenaVacia, [](engine::Scene&) {});
  RegistrarRecursosCarrera(engine.resources());
  RegistrarEscenasCarrera(engine.scenes());
  RegistrarEscenaCreadorPista(engine.scenes());
  RegistrarEscenasPresentacion(engine.scenes());
  RegistrarEscenaMenuPrincipal(engine.scenes());
  RegistrarEscenaSeleccionCircuitoEntrenamiento(engine.scenes());
  RegistrarEscenaDesarrolloCoche(engine.scenes());
  RegistrarEscenaPilotos(engine.scenes());
  RegistrarEscenaDesarrolloEquipo(engine.scenes());
  RegistrarEscenaPatrocinadores(engine.scenes());
  RegistrarEscenaPreviaPartida(engine.scenes());
  RegistrarEscenaIntermediaIntersticial(engine.scenes());
  RegistrarEscenaResultadoPartida(engine.scenes());
  RegistrarEscenaLogros(engine.scenes());
  RegistrarEscenaTrofeos(engine.scenes());
}

}  // namespace scenes
