/*
 * Turns a circuit button into a stored training circuit and a scene change. The choice is stored
 * before the preparation scene is requested, so that scene can read it, and both buttons play the
 * click first.
 */
#include "game/LogicaEscenas/LogicaEscenaCircuitos.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"

void LogicaEscenaCircuitos::Awake() {
  if (titulo) titulo->SetText(TextoJuego::boton_entrenamiento);
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void LogicaEscenaCircuitos::BotonCircuitoSeleccionado(int indice_circuito) {
  // Valid indices run from 0 to 15; 16 or a negative one returns with no sound, no store and no
  // load.
  if (indice_circuito < 0 || indice_circuito >= numero_circuitos) return;
  DatosGenerales::SetCircuitoEntrenamiento(indice_circuito);
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::previa_partida);
}

void LogicaEscenaCircuitos::BotonMenuPrincipal() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::menu_principal);
}
