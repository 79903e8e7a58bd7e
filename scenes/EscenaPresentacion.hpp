#pragma once
// The two start-up screens: the first scene of every run ("EscenaPresentacion": the title, then on
// to the main menu or, on the very first run, to the first-run scene) and the first-run scene
// "EscenaOpciones" (a welcome in both languages, then the main menu opens on its language panel).

#include "engine/core/SceneManager.hpp"

namespace scenes {

inline constexpr const char* kEscenaPresentacion = "EscenaPresentacion";

void RegistrarEscenasPresentacion(engine::SceneManager& escenas);

}  // namespace scenes
