#pragma once
// The race scenes: "EscenaJuego_0" and "EscenaJuego_1", between which the season alternates, and
// "EscenaJuego_2" for the third track layout. Each holds the track, the object "GameLogic" with the
// race controllers (field setup first, so the cars exist before anything else wakes), the start
// lights and the race registry.

#include "engine/core/Scene.hpp"

namespace engine {
class Resources;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr int kNumeroEscenasCarrera = 3;
inline constexpr const char* kPrefijoEscenaCarrera = "EscenaJuego_";

void RegistrarEscenasCarrera(engine::SceneManager& escenas);
// The makers of the computer cars' body materials ("MaterialesIA/MaterialIA_0".."_18"); a path
// that already has a maker keeps it. The race scenes call it themselves as they are built.
void RegistrarRecursosCarrera(engine::Resources& recursos);

// A whole race scene on track layout `indice_trazado`.
void ConstruirEscenaCarrera(engine::Scene& escena, int indice_trazado);
// Everything of a race scene but the track: tests put it on a small track of their own, which must
// be built first (its road collider and grid slots are used as the field is created).
void ConstruirControladoresCarrera(engine::Scene& escena);

}  // namespace scenes
