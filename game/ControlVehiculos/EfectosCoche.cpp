/*
 * Moves the body model along its local x between two limits, reversing and drawing a new speed
 * beyond each one. Start picks the first direction and speed, and Update does nothing until the
 * start procedure allows the cars to leave.
 */
#include "game/ControlVehiculos/EfectosCoche.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/GestionadorSalida.hpp"

void EfectosCoche::Awake() {
  if (!script_coche) script_coche = GetComponent<ControlCoche>();
}

void EfectosCoche::Start() {
  if (engine::Object* gamelogic = scene().Find(nombre_objeto_gamelogic)) {
    script_gestionar_salida = gamelogic->GetComponent<GestionadorSalida>();
  }
  // A draw of 1 starts the body toward the left, 0 toward the right.
  izquierda = engine().random().Range(0, 2) == 1;
  derecha = !izquierda;
  SortearVelocidad();
}

void EfectosCoche::Update() {
  if (!carroceria || !script_gestionar_salida || !script_gestionar_salida->GetSalidaPermitida()) return;
  if (script_coche && script_coche->GetEnParada()) return;
  engine::Transform& cuerpo = carroceria->transform();
  engine::Vec3 p = cuerpo.localPosition();
  // The direction is set, not toggled, so a body still outside the limit in the next frame keeps
  // heading inward. It can overshoot by one step, such as 0.5 * 0.02 = 0.01 units.
  if (p.x < -rango) {
    derecha = true;
    izquierda = false;
    SortearVelocidad();
  } else if (p.x > rango) {
    derecha = false;
    izquierda = true;
    SortearVelocidad();
  }
  const float paso = velocidad_desplazamiento * engine().time().delta();
  p.x += derecha ? paso : -paso;
  cuerpo.SetLocalPosition(p);
}

void EfectosCoche::SortearVelocidad() {
  velocidad_desplazamiento = engine().random().Range(velocidad_desplazamiento_minima, velocidad_desplazamiento_maxima);
}
