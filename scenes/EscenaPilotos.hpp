#pragma once
// "EscenaPilotos": the drivers screen (LogicaEscenaMenuContratacion).
//
//   "CanvasMenu/GUIEscena"
//     "LogicaEscenaMenuContratacion"   the controller and the screen's text binder
//     "Contenido/GuiPrincipal"          the team's driver ("PilotoActual": portrait, name, salary,
//                                      personality bars) and his skills, each with its spending
//                                      button "AplicarMejoraHabilidad_0".."_3" or its "max level"
//                                      panel, the points waiting ("ExperienciaDisponible") with
//                                      their alert, and "AbrirMenuContratacion"
//     "GuiMenuContratacion"            the team's driver beside a candidate of the roster ("n|9"
//                                      in "IndicadorPiloto", browsed by "BotonIzquierdaPiloto" and
//                                      "BotonDerechaPiloto"), "AbrirPanelValidacion" to replace him,
//                                      "CerrarMenuContratacion"
//     "GuiPanelValidacion"             the confirmation: "BotonAceptar", "BotonCancelar"

#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kEscenaPilotos = "EscenaPilotos";

void ConstruirEscenaPilotos(engine::Scene& escena);
void RegistrarEscenaPilotos(engine::SceneManager& escenas);

}  // namespace scenes
