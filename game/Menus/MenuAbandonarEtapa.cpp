#include "game/Menus/MenuAbandonarEtapa.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSonido.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/Utilidades/Utilidades.hpp"

void MenuAbandonarEtapa::Awake() {
  if (!sonido_boton) {
    if (engine::Object* o = scene().Find(nombre_sonido_pulsacion))
      sonido_boton = o->GetComponent<engine::AudioSource>();
  }
}

void MenuAbandonarEtapa::Update() {
  if (!engine().input().KeyPressed(engine::Key::Escape)) return;
  if (GetMenuPausaMostrado()) {
    BotonContinuar();
  } else if (engine().time().timeScale() > 0.0f) {
    BotonSalir();
  } else {
    // Another in-race menu or a central warning has paused the race already.
    CerrarMenuAbierto();
  }
}

void MenuAbandonarEtapa::CerrarMenuAbierto() {
  GUICarrera* gui = Hud();
  if (!gui) return;
  if (gui->GetPanelInformacionVisible() >= 0) {
    if (auto* avisos = gui->GetComponent<MensajeCentralInformacion>()) avisos->BotonCerrar();
  } else if (gui->GetMenuAbierto()) {
    gui->BotonCerrarMenus();
  }
}

bool MenuAbandonarEtapa::GetMenuPausaMostrado() const { return menu_pausa && menu_pausa->activeSelf(); }

GameLogic* MenuAbandonarEtapa::Logica() const {
  return script_gamelogic ? script_gamelogic : Referencias::script_gamelogic;
}

GUICarrera* MenuAbandonarEtapa::Hud() const {
  return script_guicarrera ? script_guicarrera : Referencias::script_gui_carrera;
}

bool MenuAbandonarEtapa::CarreraTerminada() const {
  const GameLogic* logica = Logica();
  return logica && logica->GetFinalCarrera();
}

void MenuAbandonarEtapa::BotonSalir() {
  // Once the race is over the scene is on its way out: a pause would freeze the delayed load.
  if (CarreraTerminada()) return;
  engine().time().SetTimeScale(0.0f);
  MostrarMenuPausa();
  ActivarEfectosSonidos(false);
  SonidoBoton();
}

void MenuAbandonarEtapa::BotonContinuar() {
  engine().time().SetTimeScale(1.0f);
  OcultarMenus();
  ActivarEfectosSonidos(true);
  SonidoBoton();
}

void MenuAbandonarEtapa::BotonAbandonar() {
  GameLogic* logica = Logica();
  // The race logic's retirement sets the time scale back to 1 (so the final panel and the delayed
  // scene change run), marks the retirement and ends the race.
  if (logica) logica->AbandonarCarrera();
  MostrarPanelFinal();
  ActivarEfectosSonidos(true);
  SonidoBoton();
}

void MenuAbandonarEtapa::ActivarEfectosSonidos(bool b) {
  if (script_gestionador_sonido) script_gestionador_sonido->ActivarEfectosSonidos(b);
}

void MenuAbandonarEtapa::SonidoBoton() {
  if (sonido_boton) Utilidades::ActivarSonido(*sonido_boton);
}

// ---- The HUD's panel switch ----

void MenuAbandonarEtapa::MostrarMenuPausa() {
  if (GUICarrera* hud = Hud()) {
    hud->GestionarGUIActivos(false, false, false, false, true, false, false, 0);
  } else if (menu_pausa) {
    menu_pausa->SetActive(true);
  }
}

void MenuAbandonarEtapa::OcultarMenus() {
  if (GUICarrera* hud = Hud()) {
    hud->GestionarGUIActivos(false, false, false, false, false, false, false, 0);
  } else if (menu_pausa) {
    menu_pausa->SetActive(false);
  }
}

void MenuAbandonarEtapa::MostrarPanelFinal() {
  if (GUICarrera* hud = Hud()) {
    hud->GestionarGUIActivos(false, false, false, false, false, true, false, 0);
  } else if (menu_pausa) {
    menu_pausa->SetActive(false);
  }
}
