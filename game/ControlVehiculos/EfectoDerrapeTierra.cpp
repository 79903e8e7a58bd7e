/*
 * Eases the body model toward a target rotation, which is the drawn drift angle while the active
 * waypoint asks for a dirt drift and no turn otherwise. Start decides once whether the component
 * runs, and switching off without a controller is what lets Update use that pointer untested. The
 * angle drawn in Update reaches the body through GiroDerrape, which keeps the last quaternion, and
 * the same drift flag drives the spray.
 */
#include "game/ControlVehiculos/EfectoDerrapeTierra.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.hpp"
#include "engine/core/QuatLanes.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/LogicaEscenas/EdicionCoches/GestionadorTexturasEscena.hpp"

namespace {
const engine::Vec3 eje_vertical{0.0f, 1.0f, 0.0f};
}  // namespace

void EfectoDerrapeTierra::Awake() {
  if (!script_coche) script_coche = GetComponent<ControlCoche>();
  if (!script_enderezar_coche) script_enderezar_coche = GetComponent<EnderezarCoche>();
}

void EfectoDerrapeTierra::Start() {
  if (!script_coche || script_coche->coche_seleccionado != clase_pista_tierra || !PistaDeTierra()) SetEnabled(false);
}

bool EfectoDerrapeTierra::PistaDeTierra() const {
  if (const engine::Object* escenario = scene().Find(nombre_objeto_escenario)) {
    if (const auto* aspecto = escenario->GetComponent<GestionadorTexturasEscena>()) return aspecto->GetPistaDeTierra();
  }
  // Also reached when the scenery object exists but has no look component on it.
  return scene().name() == nombre_escena_tierra && script_coche &&
         script_coche->coche_seleccionado == clase_pista_tierra;
}

void EfectoDerrapeTierra::Update() {
  const bool en_apron = script_coche->GetCarrilActual() == carril_pitlane;
  const bool enderezando = script_enderezar_coche && script_enderezar_coche->enabled();
  if (!enderezando && !en_apron && mesh_coche) {
    const float dt = engine().time().delta();
    tiempo_actualizacion += dt;
    // The clock advances in every frame that gets here, on straights too. Until the first draw the
    // angle keeps its starting value, 0 by default, so an early drift barely shows.
    if (tiempo_actualizacion >= retardo_actualizacion) {
      angulo_derrape = engine().random().Range(angulo_minimo_derrape, angulo_maximo_derrape);
      tiempo_actualizacion = 0.0f;
    }
    const Waypoint* activo = script_coche->GetWaypointActivo();
    const bool derrapando = activo && activo->GetWaypointDerrapeTierra();
    // The nose turns into the bend (to the left on these ovals): a negative turn about the car's up.
    const engine::Quat giro = derrapando ? GiroDerrape() : engine::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    // A 0.02 s frame at the default 1.5 covers 0.03 of the remaining turn; the clamp keeps a long
    // frame from swinging past the target.
    const float t = std::clamp(dt * (derrapando ? velocidad_derrape : velocidad_enderezar), 0.0f, 1.0f);
    engine::Transform& cuerpo = mesh_coche->transform();
    if (cuerpo.parent() == &transform()) {
      // The body hangs from the car: the same turn, worked out in the car's own frame.
      cuerpo.SetLocalRotation(engine::QuatNormalize(engine::QuatSlerp(cuerpo.localRotation(), giro, t)));
    } else {
      cuerpo.SetRotation(engine::QuatNormalize(
          engine::QuatSlerp(cuerpo.rotation(), engine::QuatMul(transform().rotation(), giro), t)));
    }
    MostrarParticulas(derrapando);
  }
  // Outside the branch above because that one is skipped on the apron, where a spray still showing
  // has to be put out.
  if (en_apron) MostrarParticulas(false);
}

const engine::Quat& EfectoDerrapeTierra::GiroDerrape() {
  std::uint32_t bits;
  std::memcpy(&bits, &angulo_derrape, sizeof bits);
  // The flag forces the first calculation: the initial bits, 0, are also those of an angle of
  // 0.0f.
  if (!giro_derrape_valido_ || bits != bits_angulo_giro_) {
    giro_derrape_ = glm::angleAxis(glm::radians(-angulo_derrape), eje_vertical);
    bits_angulo_giro_ = bits;
    giro_derrape_valido_ = true;
  }
  return giro_derrape_;
}

void EfectoDerrapeTierra::MostrarParticulas(bool visible) {
  if (particulas_derrape_tierra && particulas_derrape_tierra->activeSelf() != visible) {
    particulas_derrape_tierra->SetActive(visible);
  }
}
