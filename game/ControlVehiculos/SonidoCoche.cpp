/*
 * Start settles which car the sound belongs to and whether it is heard, and Update then sets the
 * pitch from that car's state and speed. Without a sound source or a car controller the pitch is
 * left alone.
 */
#include "game/ControlVehiculos/SonidoCoche.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/GestionadorSalida.hpp"

void SonidoCoche::Awake() {
  if (!sonido_marcha) sonido_marcha = GetComponent<engine::AudioSource>();
}

void SonidoCoche::Start() {
  if (!coche) {
    for (engine::Transform* t = &transform(); t && !coche; t = t->parent()) {
      if (t->object().GetComponent<ControlCoche>()) coche = &t->object();
    }
  }
  if (coche && !script_coche_player) script_coche_player = coche->GetComponent<ControlCoche>();
  if (engine::Object* gamelogic = scene().Find(nombre_objeto_gamelogic)) {
    script_gestionar_salida = gamelogic->GetComponent<GestionadorSalida>();
  }
  const bool se_oye =
      coche && std::find(coches_con_sonido.begin(), coches_con_sonido.end(), coche->name()) != coches_con_sonido.end();
  if (!se_oye) object().SetActive(false);
}

void SonidoCoche::Update() {
  if (!sonido_marcha || !script_coche_player) return;
  // Without a start procedure the car counts as waiting, so the note stays at idle.
  const bool en_marcha =
      script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida() && !script_coche_player->GetEnParada();
  // At 30 units/s the pitch is 1; it stays at 0.5 up to 15 units/s and at 1.5 from 45.
  sonido_marcha->pitch =
      en_marcha ? std::clamp(script_coche_player->GetVelocidad() / velocidad_tono_unidad, tono_minimo, tono_maximo)
                : tono_parado;
}
