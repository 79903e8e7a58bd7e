#pragma once
// The language panel of the main menu: Spanish or English, applied at once to every text of the
// game and of the tutorial; the main menu, its top bar and the tutorial are written again there
// and then, other screens the next time they open. The chosen language is saved.

#include <array>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class TextoBarraSuperior;
class TextoEscenaMenuPrincipal;
class TextoMenuEditorNombres;
class TextoMenuTutorial;

class MenuOpcionesIdioma : public engine::Component {
 public:
  static constexpr int numero_idiomas = 2;

  void Awake() override;
  // Shows the saved language's border and applies it (nothing for a damaged saved value).
  void Start() override;

  void BotonSeleccionIdiomas(int indice_idioma);

  std::array<engine::Object*, numero_idiomas> array_bordes_seleccion_idiomas{};  // 0 Spanish, 1 English
  TextoEscenaMenuPrincipal* script_texto_escena = nullptr;
  TextoBarraSuperior* script_texto_barra_superior = nullptr;
  TextoMenuTutorial* script_texto_menu_tutorial = nullptr;
  // The names editor of the same menu, written again with the others.
  TextoMenuEditorNombres* script_texto_editor_nombres = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void AplicarIdioma(int indice_idioma);
};
