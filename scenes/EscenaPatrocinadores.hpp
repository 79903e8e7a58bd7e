#pragma once
// "EscenaPatrocinadores": the sponsor contracts.
//
//   "CanvasMenu/GUIEscena"
//     "Contenido"
//       "TituloPorCarrera", "TituloPorObjetivo"   the two groups' titles (TextoEscenaPatrocinadores)
//       "Slot_0".."_5"                 GestionadorSlotPatrocinadores: exactly one of its views
//         "Vacio"                      no offers
//         "OfertasDisponibles"         "BotonVerOfertas_<slot>" (the slot's own view-offers button)
//         "PatrocinadorContratado"     the signed sponsor's logo, figures and races left
//     "PanelesOfertasDisponibles"      GestionadorOfertasDisponiblesPatrocinadores: the open slot's
//                                      two offers "Oferta_0", "Oferta_1" with "BotonContratar_0" and
//                                      "BotonContratar_1", and "BotonCerrarOfertas"

#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kEscenaPatrocinadores = "EscenaPatrocinadores";

void ConstruirEscenaPatrocinadores(engine::Scene& escena);
void RegistrarEscenaPatrocinadores(engine::SceneManager& escenas);

}  // namespace scenes
