#pragma once
// The race's in-race menus, each a panel of its own on the menus' canvas, hidden until the HUD
// opens it (which pauses the race) and closed by its close button (which resumes it):
//
//   "CanvasMenusCarrera" (sort order 20)
//     "MenuEstrategiaNeumaticos"   MenuEstrategiaNeumaticos + TextoMenuEstrategiaNeumaticos
//       "PanelEstrategiaNeumaticos"  (hidden) six compound cards "BotonSeleccionNeumaticos_0".."_5",
//                                    close button "BotonCerrarMenuEstrategiaNeumaticos"
//     "MenuEstrategiaConduccion"   MenuEstrategiaConduccion + TextoMenuEstrategiaConduccion
//       "PanelEstrategiaConduccion"  (hidden) three style cards "BotonSeleccionConduccion_0".."_2",
//                                    "BotonCerrarMenuEstrategiaConduccion"
//     "MenuAjustesCoche"           MenuAjustesCoche + TextoMenuAjustes
//       "PanelAjustesCoche"          (hidden) tabs "BotonAbrirPanel_0".."_3", area panels
//                                    "PanelAjustes_0".."_3" (one shown at a time), each with the
//                                    setting buttons "BotonSeleccionAjuste_0".."_2",
//                                    "BotonCerrarMenuAjustesCoche"
//     "MenuEstadoCoche"            MenuEstadoCoche + TextoMenuEstadoCoche
//       "PanelEstadoCoche"           (hidden) the car summary, "BotonCerrarMenuEstadoCoche"
//     "TextoEscenasJugables"       the race scene's caption binder
//   "SonidoPulsacion"              the click sound, unless the scene has one already
//
// The menu components sit on objects that stay active, so they start with the scene (their
// labels are written and their references found before the first frame) while their panels wait
// hidden. The panels are what the HUD shows and hides.

#include <array>

#include "engine/core/Scene.hpp"

namespace engine::ui {
class Button;
}

class GUICarrera;
class MenuAjustesCoche;
class MenuEstadoCoche;
class MenuEstrategiaConduccion;
class MenuEstrategiaNeumaticos;
class TextoEscenasJugables;

namespace scenes {

inline constexpr int kOrdenCanvasMenusCarrera = 20;
// Names a scripted user or a test presses or looks for.
inline constexpr const char* kPanelEstrategiaNeumaticos = "PanelEstrategiaNeumaticos";
inline constexpr const char* kPrefijoBotonNeumaticos = "BotonSeleccionNeumaticos_";  // + TipoNeumatico
inline constexpr const char* kBotonCerrarEstrategiaNeumaticos = "BotonCerrarMenuEstrategiaNeumaticos";
inline constexpr const char* kPanelEstrategiaConduccion = "PanelEstrategiaConduccion";
inline constexpr const char* kPrefijoBotonConduccion = "BotonSeleccionConduccion_";  // + TipoConduccion
inline constexpr const char* kBotonCerrarEstrategiaConduccion = "BotonCerrarMenuEstrategiaConduccion";

struct MenusCarrera {
  // The panels the HUD shows and hides (its menu_estrategia_neumaticos, … fields).
  engine::Object* panel_estrategia_neumaticos = nullptr;
  engine::Object* panel_estrategia_conduccion = nullptr;
  engine::Object* panel_ajustes_coche = nullptr;
  engine::Object* panel_estado_coche = nullptr;
  MenuEstrategiaNeumaticos* menu_estrategia_neumaticos = nullptr;
  MenuEstrategiaConduccion* menu_estrategia_conduccion = nullptr;
  MenuAjustesCoche* menu_ajustes_coche = nullptr;
  MenuEstadoCoche* menu_estado_coche = nullptr;
  // Its driving-style descriptions are linked to the style menu; its other labels belong to the
  // HUD, the lists and the warnings, whose builders link them.
  TextoEscenasJugables* texto_escenas_jugables = nullptr;
  // The close button of each panel (tyres, style, setup, status).
  std::array<engine::ui::Button*, 4> botones_cerrar{};
};

// Builds the menus into a race scene. When the scene already holds the HUD (GUICarrera), the
// menus are linked to it at once (EnlazarMenusCarreraConHud).
MenusCarrera ConstruirMenusCarrera(engine::Scene& escena);

// The menus of a race scene built with them (the same record ConstruirMenusCarrera returned).
MenusCarrera BuscarMenusCarrera(const engine::Scene& escena);

// Hands the HUD the four panels and the car-status refresh, the driving-style menu the HUD, and
// makes every close button the HUD's BotonCerrarMenus.
void EnlazarMenusCarreraConHud(GUICarrera& gui, const MenusCarrera& menus);

}  // namespace scenes
