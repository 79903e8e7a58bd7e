#include "game/ControlVehiculos/GestionadorColisiones.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void GestionadorColisiones::Awake() {
  // The contact volume is a child of the car: its controller is on the nearest ancestor that has
  // one, and the impact effect beside it.
  for (engine::Transform* t = &transform(); t && !script_coche; t = t->parent()) {
    script_coche = t->object().GetComponent<ControlCoche>();
  }
  if (script_coche) script_efecto_impacto = script_coche->GetComponent<EfectoImpacto>();
  ApartarseSiNadaQueEsperar();
}

void GestionadorColisiones::Update() {
  if (Terminada(espera_restauracion_)) FinalizarRestauracion();
  if (Terminada(espera_activar_colider_) && script_coche->colider) script_coche->colider->SetEnabled(true);
  ApartarseSiNadaQueEsperar();
}

void GestionadorColisiones::ApartarseSiNadaQueEsperar() {
  if (!espera_restauracion_.activa && !espera_activar_colider_.activa) SetUpdating(false);
}

void GestionadorColisiones::Empezar(Espera& espera, float segundos) {
  const engine::Time& tiempo = engine().time();
  espera.activa = true;
  espera.hasta = tiempo.now() + static_cast<double>(segundos);
  espera.frame = tiempo.frameCount();
  SetUpdating(true);
}

bool GestionadorColisiones::Terminada(Espera& espera) {
  const engine::Time& tiempo = engine().time();
  if (!espera.activa || tiempo.frameCount() <= espera.frame || tiempo.now() < espera.hasta) return false;
  espera.activa = false;
  return true;
}

void GestionadorColisiones::OnTriggerEnter(engine::Collider& other) {
  if (!colision_activada || !script_coche || script_coche->GetColisionando()) return;
  // It is the contact volumes touching that makes a crash. One touch of two cars reaches this
  // volume twice, from the other car's contact volume and from its body: the body alone does not
  // count, so a touch is one contact (its second half cannot start a second crash as the first
  // ends), and a car whose contact volume is off in the pit lane touches nobody, as nobody
  // touches it.
  if (!other.isTrigger()) return;
  const std::string& tag = other.object().tag();
  if (tag != tag_player && tag != tag_ia) return;
  SetColisionando(true);
  engine::Random& azar = engine().random();
  script_coche->SetVelocidadEfectoImpacto(
      static_cast<float>(azar.Range(velocidad_impacto_minima, velocidad_impacto_maxima + 1)));
  if (script_efecto_impacto) {
    script_efecto_impacto->SetVelocidadGiroImpacto(
        static_cast<float>(azar.Range(velocidad_giro_minima, velocidad_giro_maxima + 1)));
  }
}

void GestionadorColisiones::SetColisionando(bool b) {
  if (script_coche->GetVelocidad() > velocidad_minima_colision) script_coche->colisionando = b;
  if (b && script_coche->soy_player) MostrarMensajeAccidente();
}

engine::Vec3 GestionadorColisiones::ModoColision() {
  ControlCoche& coche = *script_coche;
  const float dt = engine().time().delta();
  coche.velocidad += (coche.velocidad_impacto - coche.velocidad) * std::clamp(ritmo_frenada_colision * dt, 0.0f, 1.0f);
  if (coche.soy_player) ActivarControlesUsuario(false);
  coche.carril_actual = carril_colision;
  if (script_efecto_impacto && !script_efecto_impacto->GetActivarImpacto()) script_efecto_impacto->ActivarImpacto();

  // A computer car drifts to its side of the nodes; the user's car runs onto the apron.
  const Waypoint& nodo = *coche.waypoint_activo;
  const engine::Vec3 objetivo =
      coche.soy_ia ? nodo.PuntoDesplazado(coche.direccion_colision) : nodo.PuntoCarril(carril_colision);
  coche.posicion_objetivo = objetivo;
  coche.distancia_a_waypoint = glm::length(objetivo - coche.transform().position());
  if (coche.distancia_a_waypoint < coche.distancia_minima_punto) {
    coche.waypoint_activo = coche.waypoint_activo->ActivarSiguienteWaypoint(coche.ir_a_boxes);
  }

  if (!coche.restaurando_posicion) {
    coche.restaurando_posicion = true;
    RestaurarEstadoNormal(duracion_colision);
  }
  return objetivo;
}

void GestionadorColisiones::RestaurarEstadoNormal(float t) { Empezar(espera_restauracion_, t); }

void GestionadorColisiones::FinalizarRestauracion() {
  script_coche->restaurando_posicion = false;
  script_coche->colisionando = false;
  if (script_coche->soy_player) ActivarControlesUsuario(true);
  if (script_efecto_impacto) script_efecto_impacto->DesactivarImpacto();
}

void GestionadorColisiones::CambiarDireccionColision() {
  engine::Random& azar = engine().random();
  const float r = azar.Value();
  const auto n = static_cast<float>(azar.Range(desplazamiento_colision_minimo, desplazamiento_colision_maximo + 1));
  // In a node's own axes +x is its right.
  script_coche->direccion_colision = engine::Vec3(r > probabilidad_lado_izquierdo ? -n : n, 0.0f, 0.0f);
}

void GestionadorColisiones::DesactivarColisionCoche() {
  if (script_coche->colider) script_coche->colider->SetEnabled(false);
}

void GestionadorColisiones::ActivarColisionCoche(float retardo) { Empezar(espera_activar_colider_, retardo); }

void GestionadorColisiones::MostrarMensajeAccidente() {
  ++mensajes_accidente_mostrados_;
  if (MensajesCarrera* mensajes = Referencias::script_mensajes_carrera) {
    mensajes->MostrarNuevoMensaje(DatosPilotos::nombre_player_actual, TextoJuego::mensajes_carrera_7,
                                  icono_mensaje_accidente, color_fondo_mensaje_accidente);
  }
}

void GestionadorColisiones::ActivarControlesUsuario(bool b) {
  controles_usuario_activos_ = b;
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) controles->SetEnabled(b);
}
