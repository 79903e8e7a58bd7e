#pragma once
// The race interface of a race scene: the HUD canvas (race data, side list, weather, speed and
// car status, drafting indicators, the four race buttons, menu buttons, the race banner) and the
// canvas of the central warnings and the final panel. The controllers — GUICarrera,
// MensajesCarrera, ControlCocheUsuario, GestionadorHUDPlayer and MensajeCentralInformacion — go
// on the race's "GameLogic" object beside the race logic, where the race registry finds them.
//
// Call it once the race controllers exist on "GameLogic" (the race logic, the field setup, the
// start lights, and the weather and the pit-stop gauge if the scene has them): it links the race
// logic, the weather and the gauge to the HUD. The menus and the pause menu of the other race
// builders link themselves to the GUICarrera fields (menu_estrategia_neumaticos, …, menu_pausa,
// actualizar_estado_menu_estado_coche) when they are built after it.

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"

class BarrasEstadoCoche;
class TextoEscenasJugables;

namespace scenes {

// Canvas sort orders of the race interface: the HUD below the lists and menus, the central
// warnings above everything.
inline constexpr int kOrdenCanvasHud = 0;
inline constexpr int kOrdenCanvasAvisosCentrales = 30;
inline constexpr const char* kNombreCanvasHud = "CanvasHudCarrera";
inline constexpr const char* kNombreCanvasAvisosCentrales = "CanvasAvisosCentrales";

void ConstruirHudCarrera(engine::Scene& escena);

// Hands the HUD's fixed captions (drafting, weather, list titles, lap clock and best lap, the two
// warning texts) to the race scene's caption binder. ConstruirHudCarrera does it itself when the
// binder is already in the scene; a binder built afterwards is linked with this.
void EnlazarHudConTextosEscenasJugables(engine::Scene& escena, TextoEscenasJugables& textos);

// The four performance bars with their captions and figures, a block of 520 × 200 canvas units
// whose top-left corner sits at `posicion` inside `padre` (the upgrade screen's panel).
BarrasEstadoCoche& ConstruirBarrasEstadoCoche(engine::Scene& escena, engine::Transform& padre,
                                              const engine::Vec2& posicion);

}  // namespace scenes
