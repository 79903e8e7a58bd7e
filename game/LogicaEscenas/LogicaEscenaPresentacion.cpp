#include "game/LogicaEscenas/LogicaEscenaPresentacion.hpp"

#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"

void LogicaEscenaPresentacion::Start() { StartRoutine(Secuencia()); }

void LogicaEscenaPresentacion::AplicarIdiomaGuardado() {
  if (!DatosGenerales::GetIdiomaGuardadoValido()) return;
  const int idioma = DatosGenerales::GetIdiomaSeleccionadoGuardado();
  TextoJuego::EstablecerIdioma(idioma);
  // The tutorial's table follows, or an English player would read the tutorial in Spanish until
  // the language panel is next opened.
  TextoTutoriales::EstablecerIdioma(idioma);
}

engine::Routine LogicaEscenaPresentacion::Secuencia() {
  co_await engine::WaitSeconds(retardo_inicio);
  if (DatosGenerales::GetIdiomaEstablecido()) {
    AplicarIdiomaGuardado();
    StartRoutine(Utilidades::CargarEscena(NombresEscenas::menu_principal, 0.0f));
  } else {
    StartRoutine(Utilidades::CargarEscena(NombresEscenas::opciones, 0.0f));
  }
}
