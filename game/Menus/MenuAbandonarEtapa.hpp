#pragma once
// The race's pause menu. The pause button (or Esc) freezes the race and silences it; continue lets
// it run again; retire ends the race as a retirement through the race logic — in a championship
// the user is classified last with no points and the cars behind move up one place — and the
// final panel follows. Esc also closes the menu again, and over an in-race menu or a central
// warning it closes that instead, as its close button would.

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class GameLogic;
class GestionadorSonido;
class GUICarrera;

class MenuAbandonarEtapa : public engine::Component {
 public:
  inline static const char* const nombre_sonido_pulsacion = "SonidoPulsacion";

  void Awake() override;
  void Update() override;

  // The pause button.
  void BotonSalir();
  // The continue button.
  void BotonContinuar();
  // The retire button.
  void BotonAbandonar();

  bool GetMenuPausaMostrado() const;

  // (scene; the race logic and the HUD fall back to the registry's)
  GameLogic* script_gamelogic = nullptr;
  GUICarrera* script_guicarrera = nullptr;
  GestionadorSonido* script_gestionador_sonido = nullptr;
  // The pause panel. The HUD shows and hides it with its other panels; a scene without the HUD
  // has the menu show and hide it itself.
  engine::Object* menu_pausa = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  GameLogic* Logica() const;
  GUICarrera* Hud() const;
  bool CarreraTerminada() const;
  void ActivarEfectosSonidos(bool b);
  void SonidoBoton();
  // The HUD's panel switch: the pause menu alone, nothing, or the final panel alone.
  void MostrarMenuPausa();
  void OcultarMenus();
  void MostrarPanelFinal();
  void CerrarMenuAbierto();
};
