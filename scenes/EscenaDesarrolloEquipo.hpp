#pragma once
// "EscenaDesarrolloEquipo": the headquarters (LogicaEscenaDesarrolloEquipo).
//
//   "CanvasMenu/GUIEscena"
//     "LogicaEscenaDesarrolloEquipo"   the controller and the screen's text binder
//     "Contenido"
//       "AreaSede_0".."_3"              engineering, aerodynamics, engineer training, mechanic
//                                      training: the title with the level, the sixteen marks
//                                      "MarcaNivel_0".."_15" and the buy button
//                                      ("BotonMejorarIngenieria", "BotonMejorarAerodinamica",
//                                      "BotonMejorarFormacionIngenieros", "BotonMejorarFormacionMecanicos")
//       "ResumenSede"                   the car performance the team gives and the pit-stop time,
//                                      each with what adds up to it

#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kEscenaDesarrolloEquipo = "EscenaDesarrolloEquipo";

void ConstruirEscenaDesarrolloEquipo(engine::Scene& escena);
void RegistrarEscenaDesarrolloEquipo(engine::SceneManager& escenas);

}  // namespace scenes
