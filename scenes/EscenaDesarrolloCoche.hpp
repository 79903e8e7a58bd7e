#pragma once
// "EscenaDesarrolloCoche": the garage of the class being played (LogicaEscenaDesarrolloCoche).
//
//   "Expositor"                   the show car on its turntable (GiroExpositor), in front of the
//     "Plataforma", "Coche"       garage's camera "CamaraExpositor" and its light "Luz"
//   "CanvasMenu"                  the menu frame, without the painted backdrop, with the top bar
//     "GUIEscena/Contenido"
//       "LogicaEscenaDesarrolloCoche"  the controller and its text binder
//       "MenuPrincipal"           the car's figures and the buttons "BotonUpgrade",
//                                 "BotonMantenimiento" (with the maintenance alert),
//                                 "BotonConfiguracionCoche", "BotonPanelEdicionCoches"
//       "MenuAjustes"             the setup (MenuAjustesCoche): tabs "BotonAbrirPanel_0".."_3",
//                                 "PanelAjustes_<area>" with "BotonSeleccionAjuste_0".."_2"
//       "MenuMejoras"             the upgrades (MenuMejoras): "BotonActivarPanelCentral_0".."_7",
//                                 "BotonComprarMejora_0".."_7" (the open area's only), counts
//                                 "NivelMejora_<area>", the performance bars
//       "MenuMantenimiento"       the maintenance (MenuMantenimiento): "CeldasComponente_<c>" of ten
//                                 cells each, "BotonRealizarReparacion_0".."_5", the loss
//                                 "ValorRendimientoMantenimiento"
//       "PanelEdicion"            the livery editor's place
//     each panel but the main one with its way back, "BotonCerrarPaneles"

#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kEscenaDesarrolloCoche = "EscenaDesarrolloCoche";

void ConstruirEscenaDesarrolloCoche(engine::Scene& escena);
void RegistrarEscenaDesarrolloCoche(engine::SceneManager& escenas);

}  // namespace scenes
