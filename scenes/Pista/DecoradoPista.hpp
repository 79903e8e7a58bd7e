#pragma once
// The track-side set of a race layout as the player sees it, and the road's own pictures. The
// race layouts build it (ConstruirPista) when the game's art is installed; without the art (a
// test of the bare track) nothing is made.
//
// What it creates, all on the default layer and with no collision shapes, so the race never
// meets it:
//   "Decorado"                    root
//     "Cesped"                    the grass ground under and around the track
//     "Pianos"                    every kerb piece along the bends' inner edge, one model
//     "Gradas"                    the grandstands outside the front stretch, one model
//     "VallasPublicidad"          every advertising board, one model painted by one shared
//                                 material (its picture is the scene's to change)
//     "MuroBoxes"                 the pit wall, one model
//     "LineaSalida"               the chequered line across the road at "Waypoint_0"
//     "PorticoSalida"             the gantry over it (frame, and the banner in the boards' material)
//     "LucesPortico"              its five lamps "LuzPortico_0".."_4", which copy the start lights
// Repeated pieces are merged into one model each, so the whole set costs about ten draws.

#include "engine/core/Scene.hpp"
#include "scenes/Pista/TrazadoPista.hpp"

namespace engine {
class Object;
}

namespace scenes {

inline constexpr const char* kNombreDecorado = "Decorado";
inline constexpr const char* kNombreVallasPublicidad = "VallasPublicidad";
inline constexpr const char* kNombreLucesPortico = "LucesPortico";
inline constexpr const char* kNombreEscenario = "Escenario";

// With the road (`carretera`), the set also gets the race scene's look, "Escenario"
// (GestionadorTexturasEscena): the circuit's name on the gantry's banner and on a board over the
// front stretch's first board, its icon over the second, floodlights over the grandstands
// ("LucesNublado", lit in rain) and the road's pictures on the dirt-and-asphalt layout.
void ConstruirDecorado(engine::Scene& escena, const PlanDecorado& plan, engine::Object* carretera = nullptr);

// The road's pictures: asphalt on the racing surface and the pit lane (the scene's look puts dirt
// where the STANDARD class races on "EscenaJuego_0"); the edge bands keep their colour. Nothing
// without the art.
void PintarCarretera(engine::Scene& escena, engine::Object& carretera);

}  // namespace scenes
