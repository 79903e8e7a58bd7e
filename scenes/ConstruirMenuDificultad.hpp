#pragma once
// The difficulty choice as the race preparation places it: three cards side by side (amateur,
// advanced, professional), each a button "BotonSeleccionDificultad_<i>" with its title and what it
// means, the stored one painted as selected (MenuDificultad, TextoMenuDificultad).

#include "engine/core/Scene.hpp"
#include "scenes/Kit/Kit.hpp"

class MenuDificultad;
class TextoMenuDificultad;

namespace scenes {

struct MenuDificultadConstruido {
  engine::Object* raiz = nullptr;  // "MenuDificultad": holds both components
  MenuDificultad* menu = nullptr;
  TextoMenuDificultad* textos = nullptr;
};

// Fills `lugar` inside `padre` (at least about 900 × 200 canvas units reads well).
MenuDificultadConstruido ConstruirMenuDificultad(engine::Scene& escena, engine::Object& padre, const kit::Lugar& lugar);

}  // namespace scenes
