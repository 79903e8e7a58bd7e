#pragma once
// The achievements scene ("EscenaLogros"): the forty achievements of the class being played, each
// with its icon and title, the locked ones greyed out.

#include "engine/core/SceneManager.hpp"

namespace scenes {

void RegistrarEscenaLogros(engine::SceneManager& escenas);

}  // namespace scenes
