/*
 * Opens central panels over a paused race and closes them again. Update watches for the start to
 * be released, schedules the opening panel and sends it through ActivarMensajeCentralAviso, the
 * same entry other scripts use for their warnings. BotonCerrar is the counterpart that undoes the
 * pause and the muting.
 */
#include "game/GUI/MensajeCentralInformacion.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Utilidades/Utilidades.hpp"

void MensajeCentralInformacion::Awake() {
  if (engine::Object* sonido = scene().Find(nombre_sonido_pulsacion)) {
    sonido_boton = sonido->GetComponent<engine::AudioSource>();
  }
  if (engine::Object* sonido = scene().Find(nombre_sonido_mensaje)) {
    sonido_mensaje = sonido->GetComponent<engine::AudioSource>();
  }
}

void MensajeCentralInformacion::Update() {
  const double ahora = engine().time().now();
  // The flag latches, so the panel is scheduled once: a release seen at 12 s makes it due at 13 s.
  if (!mensaje_inicio_mostrado && script_gestionador_salida && script_gestionador_salida->salida_permitida) {
    mensaje_inicio_mostrado = true;
    tiempo_mensaje_inicio_ = ahora + retardo_mensaje_inicio;
  }
  if (tiempo_mensaje_inicio_ >= 0.0 && ahora >= tiempo_mensaje_inicio_) {
    // Back to the negative "not due" value before showing, or the panel would reopen on every
    // later frame.
    tiempo_mensaje_inicio_ = -1.0;
    ActivarMensajeCentralAviso(panel_inicio);
  }
}

void MensajeCentralInformacion::ActivarMensajeCentralAviso(int indice_mensaje) {
  engine().time().SetTimeScale(0.0f);
  if (activar_efectos_sonidos) activar_efectos_sonidos(false);
  if (script_gui_carrera) {
    script_gui_carrera->GestionarGUIActivos(false, false, false, false, false, false, true, indice_mensaje);
  }
  if (sonido_mensaje) Utilidades::ActivarSonido(*sonido_mensaje);
}

void MensajeCentralInformacion::BotonCerrar() {
  // Sets normal speed outright; a different time scale in force before the panel is not restored.
  engine().time().SetTimeScale(1.0f);
  if (activar_efectos_sonidos) activar_efectos_sonidos(true);
  if (script_gui_carrera) script_gui_carrera->DesactivarMenus();
  if (sonido_boton) Utilidades::ActivarSonido(*sonido_boton);
}
