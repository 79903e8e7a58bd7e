#pragma once
// Puts a race layout into a scene (headless: no pictures needed): the waypoint chain under
// "Waypoints", the road "Carretera" and the twenty grid slots "PuntoInicioPlayers_0".."_19".
// The race scenes call it from their builders: layout 0 for "EscenaJuego_0", 1 for
// "EscenaJuego_1", 2 for the minimap's "EscenaJuego_2".
//
// What it creates:
//   "Waypoints"                 root; its children are every node of the track:
//     "Waypoint_0" .. "Waypoint_<n-1>"   the main loop in driving order; "Waypoint_0" is the start
//                                         line and a positioning node; the pit-entry node is
//                                         "Waypoint_" + DatosPista::indice_entrada_pitlane
//     "WaypointBoxes_0" .. "_<m-1>"      the pit route: the pit lane (entry lead-in, one stop node
//                                         per car "Player", "PlayerIA_0".."PlayerIA_18", lead-out)
//                                         and, last, the pit-exit node, which links to "Waypoint_0"
//   "Carretera"                 root; tag "Carretera", layer 6: a MeshCollider of the road and a
//                               MeshRenderer whose material slots paint the racing surface
//                               ("MaterialCarretera"), the pit lane ("MaterialAsfaltoBoxes") and
//                               the edge bands ("MaterialBordeCarretera"), in that order
//   "ParrillaSalida"            root; children "PuntoInicioPlayers_0".."_19", slot 0 nearest the line
//   "Decorado"                  root; the track-side set (DecoradoPista.hpp), when the game's art is
//                               installed; the road then also takes its pictures
// The whole creation is one batch: the nodes are awoken (and aligned to their next) together once
// everything is linked.

#include "engine/core/Scene.hpp"
#include "scenes/Pista/TrazadoPista.hpp"

namespace scenes {

inline constexpr const char* kNombreWaypoints = "Waypoints";
inline constexpr const char* kNombreCarretera = "Carretera";
inline constexpr const char* kTagCarretera = "Carretera";
inline constexpr const char* kNombreParrilla = "ParrillaSalida";
inline constexpr const char* kPrefijoPuntoInicio = "PuntoInicioPlayers_";
inline constexpr int kCapaCarretera = 6;
inline constexpr const char* kMaterialCarretera = "MaterialCarretera";
inline constexpr const char* kMaterialAsfaltoBoxes = "MaterialAsfaltoBoxes";
inline constexpr const char* kMaterialBordeCarretera = "MaterialBordeCarretera";

DatosPista ConstruirPista(engine::Scene& escena, int indice_trazado);

// Only the road of a layout (the track-building scene lays its own nodes on it).
engine::Object& ConstruirCarretera(engine::Scene& escena, int indice_trazado);

}  // namespace scenes
