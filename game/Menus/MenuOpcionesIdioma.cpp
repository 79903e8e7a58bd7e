/*
 * Switches the language of the game's texts: it moves the selection border, hands the index to the
 * two text stores and has the linked screen texts write themselves again. Start applies a valid
 * saved language, while a button saves its index first; both then go through AplicarIdioma.
 */
#include "game/Menus/MenuOpcionesIdioma.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoEscenas/TextoBarraSuperior.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaMenuPrincipal.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEditorNombres.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuTutorial.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"

void MenuOpcionesIdioma::Awake() {
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void MenuOpcionesIdioma::Start() {
  if (!DatosGenerales::GetIdiomaGuardadoValido()) return;
  AplicarIdioma(DatosGenerales::GetIdiomaSeleccionadoGuardado());
}

void MenuOpcionesIdioma::BotonSeleccionIdiomas(int indice_idioma) {
  RecursosMenus::ReproducirSonido(sonido_boton);
  // The click is heard even for an index out of range, but nothing is saved or applied.
  if (indice_idioma < 0 || indice_idioma >= numero_idiomas) return;
  DatosGenerales::SetIdiomaSeleccionadoGuardado(indice_idioma);
  AplicarIdioma(indice_idioma);
}

void MenuOpcionesIdioma::AplicarIdioma(int indice_idioma) {
  for (int i = 0; i < numero_idiomas; ++i) {
    if (engine::Object* borde = array_bordes_seleccion_idiomas[static_cast<std::size_t>(i)]) {
      borde->SetActive(i == indice_idioma);
    }
  }
  // Both stores take the new index before the EstablecerTexto calls, which are given no language
  // and would otherwise write the previous one.
  TextoJuego::EstablecerIdioma(indice_idioma);
  TextoTutoriales::EstablecerIdioma(indice_idioma);
  if (script_texto_escena) script_texto_escena->EstablecerTexto();
  if (script_texto_barra_superior) script_texto_barra_superior->EstablecerTexto();
  if (script_texto_menu_tutorial) script_texto_menu_tutorial->EstablecerTexto();
  if (script_texto_editor_nombres) script_texto_editor_nombres->EstablecerTexto();
}
