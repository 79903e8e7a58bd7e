#pragma once
// The panels the main menu's bottom bar opens, each built into the menu's content area and hidden
// until the menu's controller shows it. Shared by the main menu's builder only.

#include "engine/core/Scene.hpp"
#include "scenes/Kit/Kit.hpp"

class GestionadorCocheMenu;
class LogicaEscenaMenuInicio;
class TextoEscenaMenuPrincipal;
class TextoMenuEditorNombres;

namespace scenes::menu_principal {

// What the panels link to: the menu's controller and binder, the top bar (its money display and
// binders) and the car on show.
struct EnlacesPaneles {
  engine::Scene& escena;
  engine::Object& contenido;
  LogicaEscenaMenuInicio& logica;
  TextoEscenaMenuPrincipal& textos;
  const kit::BarraSuperior& barra;
  GestionadorCocheMenu& coche_menu;
};

engine::Object& CrearPanelModoJuego(const EnlacesPaneles& e);
engine::Object& CrearPanelClasificacion(const EnlacesPaneles& e);
engine::Object& CrearPanelFinanzas(const EnlacesPaneles& e);
// Returns the panel; the names editor's binder goes to `textos_nombres`.
engine::Object& CrearPanelEdicionNombres(const EnlacesPaneles& e, TextoMenuEditorNombres*& textos_nombres);
engine::Object& CrearPanelOpcionesIdioma(const EnlacesPaneles& e, TextoMenuEditorNombres* textos_nombres);
// The welcome tip's panel, with its label.
engine::Object& CrearPanelInformacion(const EnlacesPaneles& e, engine::ui::Label*& texto);

}  // namespace scenes::menu_principal
