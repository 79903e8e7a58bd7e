#include "game/ControlVehiculos/ControlCoche.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/core/MathLanes.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/RendimientoCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

constexpr int modo_carrera = 0;  // TipoModo::carrera, a championship race
const engine::Vec3 eje_arriba{0.0f, 1.0f, 0.0f};

// The rotation that turns direction `desde` onto direction `hasta` (both of unit length).
engine::Quat RotacionDesdeHasta(const engine::Vec3& desde, const engine::Vec3& hasta) {
  const float coseno = glm::dot(desde, hasta);
  if (coseno > 0.999999f) return engine::QuatIdentity();
  if (coseno < -0.999999f) {
    engine::Vec3 eje = glm::cross(engine::Vec3(1.0f, 0.0f, 0.0f), desde);
    if (glm::length(eje) < 1e-6f) eje = glm::cross(engine::Vec3(0.0f, 0.0f, 1.0f), desde);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(eje));
  }
  const engine::Vec3 eje = glm::cross(desde, hasta);
  return glm::normalize(engine::Quat(1.0f + coseno, eje.x, eje.y, eje.z));
}

}  // namespace

void ControlCoche::Awake() {
  script_neumaticos = GetComponent<Neumaticos>();
  script_deposito_gasolina = GetComponent<DepositoGasolina>();
  script_estrategia_ia = GetComponent<EstrategiaIA>();
  script_efecto_impacto = GetComponent<EfectoImpacto>();
  script_detector_coches = GetComponent<DetectorCoches>();
  script_ajustes_coche = GetComponent<AjustesCoche>();
  script_piloto = GetComponent<Piloto>();
  script_gestionador_colisiones = colider ? colider->object().GetComponent<GestionadorColisiones>() : nullptr;
  temporizador_cambio_carril_ = TemporizadorAcumulado(duracion_bloqueo_cambio_carril);
  indice_dificultad = DatosGenerales::GetDificultad();
  tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  if (object().tag() == tag_player) {
    soy_player = true;
    soy_ia = false;
    MontarNeumaticosSeleccionados();
  } else {
    soy_player = false;
    soy_ia = true;
  }
}

void ControlCoche::Start() {
  CambiarDireccionColision();
  layerMask = engine::LayerBit(capa_coches);
  layerMask_carretera = engine::LayerBit(capa_carretera);
  nombre_coche = object().name();
  engine::Object* inicio = scene().Find(nombre_waypoint_inicial);
  waypoint_activo = waypoint_anterior = inicio->GetComponent<Waypoint>();
  SwitchElementosCoche(EstadoCamaraActual());
  if (soy_player) {
    CalcularParametrosRendimientoPlayer();
    // The pit-stop gauge waits hidden for the user's first stop.
    if (engine::Object* indicador = scene().Find(nombre_indicador_progreso)) {
      script_indicador_progreso_cambio_ruedas = indicador->GetComponent<IndicadorProgresoCambioRuedas>();
      indicador->SetActive(false);
    }
    distancia_total_recorrida_logros = 0.0f;
    EstablecerIconoBotones(carril_actual);
  } else {
    SortearEstrategiaIA();
  }
  PegarAlSuelo();
}

void ControlCoche::Update() {
  AvanzarParadaBoxes();
  const float dt = engine().time().delta();

  tiempo_cambio_direccion_colision += dt;
  if (tiempo_cambio_direccion_colision > periodo_cambio_direccion_colision) {
    CambiarDireccionColision();
    tiempo_cambio_direccion_colision = 0.0f;
  }

  // The lane-change lock is held for 3 s of this car's own frame time.
  if (adelantando && temporizador_cambio_carril_.Transcurrido(dt)) {
    adelantando = false;
    DatosCoches::coche_adelantando = false;
  }

  CalcularDistanciaRecorrida();

  if (colisionando) {
    ModoColision();
    return;
  }
  if (!Referencias::script_gestionar_salida->salida_permitida) return;

  posicion_objetivo = CalcularPuntoObjetivo();
  distancia_a_waypoint = glm::length(posicion_objetivo - transform().position());

  EstablecerFalloMotor();
  if (DatosGenerales::modo == modo_carrera) EvitarColision();

  MoverHacia(posicion_objetivo);

  if (distancia_a_waypoint < distancia_minima_punto) {
    if (!en_parada && waypoint_activo->GetEsPuntoParadaPitLane(nombre_coche) &&
        (soy_player || EstrategiaQuiereParar())) {
      EfectuarParada();
    }
    if (soy_ia && EstrategiaQuiereParar()) ir_a_boxes = true;
    waypoint_activo = waypoint_activo->ActivarSiguienteWaypoint(ir_a_boxes);
  }

  ActualizarVelocidadObjetivo();

  // A car that wants to pit reaches the branch point on the centre line. A computer car keeps
  // the lane it raced in to come back to after the stop; lane 3 is not one: a car there has just
  // come out of a collision, and a car sent back to it would stay on the apron at pit-lane speed,
  // without contacts, for the rest of the race. It comes back to its earlier lane instead.
  if (waypoint_activo->GetPuntoEntradaPitLane() && carril_actual != carril_central) {
    if (soy_ia && EstrategiaQuiereParar() && carril_actual != carril_pitlane) carril_base = carril_actual;
    if ((soy_player && ir_a_boxes) || (soy_ia && EstrategiaQuiereParar())) carril_actual = carril_central;
  }

  if (waypoint_activo->GetEstamosPitLane()) {
    ModoPitLane();
  } else if (waypoint_activo->GetPuntoSalidaPitLane() || carril_actual == carril_pitlane) {
    // Leaving the pits: the user's car waits on the apron at pit-lane speed until the user picks
    // a lane; a computer car goes back to the lane it had before the stop.
    if (soy_player) {
      carril_actual = carril_pitlane;
      PersecucionVelocidad(velocidad_pitlane, 1.0f);
      ActivarBotonesCarriles();
    } else {
      carril_actual = carril_base;
    }
  } else if (soy_player && coche_delante) {
    ModoRebufo();
  } else if (soy_ia && coche_delante) {
    ModoSeguimiento();
  } else {
    PersecucionVelocidad(velocidad_resultante, 1.0f);
    if (soy_player) SinRebufo();
  }

  if (!waypoint_activo->GetEstamosPitLane() && carril_actual != carril_pitlane && !ir_a_boxes) ReactivarContactos();

  if (soy_player) {
    const bool en_pitlane = waypoint_activo->GetEstamosPitLane() || carril_actual == carril_pitlane;
    EstablecerIconoBotones(en_pitlane ? carril_pitlane : carril_actual);
  }
}

engine::Vec3 ControlCoche::CalcularPuntoObjetivo() const {
  if (soy_ia && colisionando) return waypoint_activo->PuntoDesplazado(direccion_colision);
  return waypoint_activo->PuntoCarril(carril_actual);
}

void ControlCoche::PersecucionVelocidad(float objetivo, float factor_ritmo) {
  const float f = std::clamp(smooth_cambio_velocidad * factor_ritmo * engine().time().delta(), 0.0f, 1.0f);
  velocidad += (objetivo - velocidad) * f;
}

void ControlCoche::MoverHacia(const engine::Vec3& punto) {
  const engine::Time& tiempo = engine().time();
  if (tiempo.timeScale() == 0.0f) return;
  const float dt = tiempo.delta();
  engine::Transform& t = transform();

  // Only the heading is kept; the ground snap gives back the road's pitch and roll.
  t.SetRotation(RumboDelGiro({t.position(), t.rotation(), punto, std::clamp(velocidad_rotacion_actual * dt, 0.0f, 1.0f)}));
  PegarAlSuelo();

  if (en_parada || !Referencias::script_gestionar_salida->salida_permitida) return;
  velocidad = std::clamp(velocidad, 0.0f, velocidad_maxima_movimiento);
  // The per-lap pace offset of the user's car changes the distance moved, never the speed shown.
  const float avance = soy_player ? (velocidad + modificador_velocidad_vuelta) * dt : velocidad * dt;
  t.SetPosition(t.position() + t.forward() * avance);
  if (soy_player) distancia_total_recorrida_logros += velocidad * dt;
}

namespace {

// The turn of one car as its steps read: face the point, turn that share of the way from the
// car's rotation, keep the heading. The field's turns below follow it operation for operation;
// a car whose numbers leave their common path (no way to face, facing straight up or down, a
// heading that needs wrapping, numbers that are no numbers) is worked out this way instead.
engine::Quat GiroUnCoche(const ControlCoche::Giro& g) {
  engine::Vec3 direccion = g.punto - g.desde;
  const float longitud = glm::length(direccion);
  direccion = longitud > ControlCoche::longitud_minima_direccion ? direccion / longitud : engine::Vec3(0.0f);
  const engine::Quat girada = glm::slerp(g.rotacion, engine::QuatLookRotation(direccion), g.factor);
  return engine::QuatFromEuler(engine::Vec3(0.0f, engine::YawFromQuat(girada), 0.0f));
}

// Up to `giros_bloque` turns, in lanes of four. The arithmetic is that of GiroUnCoche written out
// (QuatLookRotation facing from the up axis, quat_cast with its largest-diagonal branches as
// selects, normalize, slerp, the heading of mat3_cast, the degrees' wrap, the heading's half-angle
// turn about the up axis), the same IEEE operations on the same values in the same order; the
// calls to the C library's acos, sin, atan2 and sin/cos stay, one car after another, so that the
// field's calls are in flight together.
constexpr std::size_t giros_bloque = 32;

void GirosBloque(const ControlCoche::Giro* giros, engine::Quat* rumbos, std::size_t n) {
  using engine::Lanes4;
  using engine::Mask4;
  using engine::Splat4;
  using engine::Select4;
  using engine::Sqrt4;
  constexpr std::size_t b = giros_bloque;
  const std::size_t lanes = (n + 3) / 4 * 4;
  // The lanes past the last turn repeat the first one (they are worked out and left unused).
  alignas(16) float dx[b], dy[b], dz[b], xw[b], xx[b], xy[b], xz[b], factor[b];
  // A turn is eleven floats in a row: desde, rotacion (x, y, z, w), punto, factor. Four turns'
  // runs of four from the 1st, the 4th and the 8th float, side by side, turned into lanes.
  static_assert(sizeof(ControlCoche::Giro) == 11 * sizeof(float) && offsetof(ControlCoche::Giro, rotacion) == 12 &&
                offsetof(ControlCoche::Giro, punto) == 28 && offsetof(ControlCoche::Giro, factor) == 40 &&
                offsetof(engine::Quat, x) == 0 && offsetof(engine::Quat, w) == 12);
  for (std::size_t k = 0; k < lanes; k += 4) {
    const float* g[4];
    for (std::size_t j = 0; j < 4; ++j) g[j] = reinterpret_cast<const float*>(&giros[k + j < n ? k + j : 0]);
    Lanes4 sx = engine::Load4(g[0]), sy = engine::Load4(g[1]), sz = engine::Load4(g[2]), resto = engine::Load4(g[3]);
    engine::Transpose4(sx, sy, sz, resto);
    Lanes4 qx = engine::Load4(g[0] + 3), qy = engine::Load4(g[1] + 3), qz = engine::Load4(g[2] + 3),
           qw = engine::Load4(g[3] + 3);
    engine::Transpose4(qx, qy, qz, qw);
    Lanes4 px = engine::Load4(g[0] + 7), py = engine::Load4(g[1] + 7), pz = engine::Load4(g[2] + 7),
           f = engine::Load4(g[3] + 7);
    engine::Transpose4(px, py, pz, f);
    engine::Store4(dx + k, px - sx);
    engine::Store4(dy + k, py - sy);
    engine::Store4(dz + k, pz - sz);
    engine::Store4(xw + k, qw);
    engine::Store4(xx + k, qx);
    engine::Store4(xy + k, qy);
    engine::Store4(xz + k, qz);
    engine::Store4(factor + k, f);
  }
  alignas(16) float zw[b], zx[b], zy[b], zz[b], coseno[b];
  unsigned aparte[b / 4];   // bit per lane: worked out alone
  Mask4 lineal[b / 4];      // slerp's straight mix (the two turns nearly the same)
  const Lanes4 cero = Splat4(0.0f);
  const Lanes4 uno = Splat4(1.0f);
  for (std::size_t k = 0; k < lanes; k += 4) {
    // The unit direction to the point (none when the point is where the car stands).
    const Lanes4 ddx = engine::Load4(dx + k), ddy = engine::Load4(dy + k), ddz = engine::Load4(dz + k);
    const Lanes4 l = Sqrt4((ddx * ddx + ddy * ddy) + ddz * ddz);
    const Mask4 hay = l > Splat4(ControlCoche::longitud_minima_direccion);
    const Lanes4 ux = Select4(hay, ddx / l, cero), uy = Select4(hay, ddy / l, cero), uz = Select4(hay, ddz / l, cero);
    // QuatLookRotation(u): forward f, right r = up x f, up again f x r, as the matrix's columns.
    const Lanes4 lf = Sqrt4((ux * ux + uy * uy) + uz * uz);
    Mask4 raro = !(lf >= Splat4(1e-6f));
    const Lanes4 fx = ux / lf, fy = uy / lf, fz = uz / lf;
    Lanes4 rx = fz - fy * cero, ry = cero * fx - fz * cero, rz = cero * fy - fx;
    const Lanes4 lr = Sqrt4((rx * rx + ry * ry) + rz * rz);
    raro = raro | !(lr >= Splat4(1e-6f));
    const Lanes4 inv = uno / lr;
    rx = rx * inv;
    ry = ry * inv;
    rz = rz * inv;
    const Lanes4 vx = fy * rz - ry * fz, vy = fz * rx - rz * fx, vz = fx * ry - rx * fy;
    // quat_cast of the columns (r, v, f): the largest of the four diagonal sums picks the form.
    const Lanes4 cuatro_x = (rx - vy) - fz, cuatro_y = (vy - rx) - fz, cuatro_z = (fz - rx) - vy;
    Lanes4 mayor = (rx + vy) + fz;
    const Mask4 es_x = cuatro_x > mayor;
    mayor = Select4(es_x, cuatro_x, mayor);
    const Mask4 es_y = cuatro_y > mayor;
    mayor = Select4(es_y, cuatro_y, mayor);
    const Mask4 es_z = cuatro_z > mayor;
    mayor = Select4(es_z, cuatro_z, mayor);
    const Lanes4 valor = Sqrt4(mayor + uno) * Splat4(0.5f);
    const Lanes4 mult = Splat4(0.25f) / valor;
    const Lanes4 t_a = (vz - fy) * mult, t_b = (fx - rz) * mult, t_c = (ry - vx) * mult;
    const Lanes4 t_d = (ry + vx) * mult, t_e = (fx + rz) * mult, t_f = (vz + fy) * mult;
    Lanes4 lw = Select4(es_z, t_c, Select4(es_y, t_b, Select4(es_x, t_a, valor)));
    Lanes4 lx = Select4(es_z, t_e, Select4(es_y, t_d, Select4(es_x, valor, t_a)));
    Lanes4 ly = Select4(es_z, t_f, Select4(es_y, valor, Select4(es_x, t_d, t_b)));
    Lanes4 lz = Select4(es_z, valor, Select4(es_y, t_f, Select4(es_x, t_e, t_c)));
    // normalize
    const Lanes4 lq = Sqrt4((lw * lw + lx * lx) + (ly * ly + lz * lz));
    raro = raro | !(lq > cero);
    const Lanes4 inv_q = uno / lq;
    lw = lw * inv_q;
    lx = lx * inv_q;
    ly = ly * inv_q;
    lz = lz * inv_q;
    // slerp from the car's rotation x: the short way round, a straight mix when nearly the same.
    const Lanes4 qw = engine::Load4(xw + k), qx = engine::Load4(xx + k), qy = engine::Load4(xy + k),
                 qz = engine::Load4(xz + k);
    Lanes4 c = (qw * lw + qx * lx) + (qy * ly + qz * lz);
    raro = raro | !(c == c);  // a number that is no number
    const Mask4 opuesto = c < cero;
    engine::Store4(zw + k, Select4(opuesto, -lw, lw));
    engine::Store4(zx + k, Select4(opuesto, -lx, lx));
    engine::Store4(zy + k, Select4(opuesto, -ly, ly));
    engine::Store4(zz + k, Select4(opuesto, -lz, lz));
    c = Select4(opuesto, -c, c);
    engine::Store4(coseno + k, c);
    lineal[k / 4] = c > Splat4(1.0f - glm::epsilon<float>());
    aparte[k / 4] = engine::Bits4(raro);
  }
  alignas(16) float angulo[b], seno_x[b], seno_z[b], seno[b];
  for (std::size_t i = 0; i < lanes; ++i) angulo[i] = std::acos(coseno[i]);
  for (std::size_t i = 0; i < lanes; ++i) {
    seno_x[i] = std::sin((1.0f - factor[i]) * angulo[i]);
    seno_z[i] = std::sin(factor[i] * angulo[i]);
    seno[i] = std::sin(angulo[i]);
  }
  alignas(16) float m20[b], m22[b];
  for (std::size_t k = 0; k < lanes; k += 4) {
    const Lanes4 a = engine::Load4(factor + k), na = uno - a;
    const Lanes4 qw = engine::Load4(xw + k), qx = engine::Load4(xx + k), qy = engine::Load4(xy + k),
                 qz = engine::Load4(xz + k);
    const Lanes4 pw = engine::Load4(zw + k), px = engine::Load4(zx + k), py = engine::Load4(zy + k),
                 pz = engine::Load4(zz + k);
    const Lanes4 sx = engine::Load4(seno_x + k), sz = engine::Load4(seno_z + k), s = engine::Load4(seno + k);
    const Mask4 mezcla = lineal[k / 4];
    const Lanes4 gw = Select4(mezcla, qw * na + pw * a, (qw * sx + pw * sz) / s);
    const Lanes4 gx = Select4(mezcla, qx * na + px * a, (qx * sx + px * sz) / s);
    const Lanes4 gy = Select4(mezcla, qy * na + py * a, (qy * sx + py * sz) / s);
    const Lanes4 gz = Select4(mezcla, qz * na + pz * a, (qz * sx + pz * sz) / s);
    // The heading of mat3_cast(g): atan2 of its third column's x and z, unless the car faces
    // (nearly) straight up or down.
    const Lanes4 dos = Splat4(2.0f);
    const Lanes4 m21 = dos * (gy * gz - gw * gx);
    engine::Store4(m20 + k, dos * (gx * gz + gw * gy));
    engine::Store4(m22 + k, uno - dos * (gx * gx + gy * gy));
    aparte[k / 4] |= engine::Bits4(!(engine::Abs4(-m21) < Splat4(0.99999f)));
  }
  alignas(16) float guinada[b];
  for (std::size_t i = 0; i < lanes; ++i) guinada[i] = std::atan2(m20[i], m22[i]);
  alignas(16) float medio[b];
  for (std::size_t k = 0; k < lanes; k += 4) {
    // Degrees in [0, 360) (an angle of a turn or more needs fmod: alone), back to radians, halved.
    Lanes4 w = engine::Load4(guinada + k) * Splat4(57.295779513082320876798154814105f);
    const Mask4 raro = !(engine::Abs4(w) < Splat4(360.0f));
    w = Select4(w < cero, w + Splat4(360.0f), w);
    w = Select4(w >= Splat4(360.0f), w - Splat4(360.0f), w);
    engine::Store4(medio + k, w * Splat4(0.01745329251994329576923690768489f) * Splat4(0.5f));
    aparte[k / 4] |= engine::Bits4(raro);
  }
  for (std::size_t i = 0; i < n; ++i) {
    // angleAxis(r, up) with r >= +0: (cos r/2, 0 * sin, 1 * sin, 0 * sin), the zeros +0.
    rumbos[i] = engine::Quat(std::cos(medio[i]), 0.0f, std::sin(medio[i]), 0.0f);
    // A negative sine (a heading of -0, or a half-angle rounded to pi or past it) takes
    // QuatFromEuler's general form, which turns the zero components' signs.
    if (((aparte[i / 4] >> (i % 4)) & 1u) || std::signbit(rumbos[i].y)) rumbos[i] = GiroUnCoche(giros[i]);
  }
}

}  // namespace

void ControlCoche::CalcularGiros(const Giro* giros, engine::Quat* rumbos, std::size_t n) {
  for (std::size_t inicio = 0; inicio < n; inicio += giros_bloque) {
    GirosBloque(giros + inicio, rumbos + inicio, std::min(giros_bloque, n - inicio));
  }
}

namespace {

template <class T>
bool MismosBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

engine::Quat ControlCoche::RumboDelGiro(const Giro& giro) {
  if (fotograma_giro_ != engine().time().frameCount()) AnticiparGirosCampo();
  // A turn is floats alone, with no gaps between them: the same bits in all of them, the same turn.
  if (giro_anticipado_valido_ && MismosBits(giro_anticipado_, giro)) return rumbo_anticipado_;
  engine::Quat rumbo;
  CalcularGiros(&giro, &rumbo, 1);
  return rumbo;
}

void ControlCoche::AnticiparGirosCampo() {
  const std::int64_t fotograma = engine().time().frameCount();
  const float dt = engine().time().delta();
  constexpr std::size_t n = InstanciadorPlayers::numero_coches;
  std::array<ControlCoche*, n> coches{};
  std::array<Giro, n> giros;
  std::size_t cuantos = 0;
  auto anotar = [&](ControlCoche& c) {
    c.fotograma_giro_ = fotograma;
    c.giro_anticipado_valido_ = false;
    c.suelo_anticipado_.valido = false;
    if (!c.isActiveAndEnabled() || !c.waypoint_activo) return;
    engine::Transform& t = c.transform();
    coches[cuantos] = &c;
    giros[cuantos++] = {t.position(), t.rotation(), c.CalcularPuntoObjetivo(),
                        std::clamp(c.velocidad_rotacion_actual * dt, 0.0f, 1.0f)};
  };
  bool en_campo = false;
  if (const InstanciadorPlayers* campo = Referencias::script_instanciador_players) {
    for (ControlCoche* c : campo->GetScriptsCochesPlayers()) {
      if (!c) continue;
      en_campo = en_campo || c == this;
      anotar(*c);
    }
  }
  if (!en_campo) anotar(*this);  // a car outside the field works its turn out alone
  std::array<engine::Quat, n> rumbos;
  CalcularGiros(giros.data(), rumbos.data(), cuantos);
  const engine::PhysicsWorld& fisica = engine().physics();
  for (std::size_t i = 0; i < cuantos; ++i) {
    ControlCoche& c = *coches[i];
    c.giro_anticipado_ = giros[i];
    c.rumbo_anticipado_ = rumbos[i];
    c.giro_anticipado_valido_ = true;
  }

  // The ground rays of the cars on the same road layers, cast together. A box on the road's layers
  // could move before a car's own ray: then the ray waits for it.
  const engine::LayerMask capas = cuantos > 0 ? coches[0]->layerMask_carretera : 0;
  if (fisica.solidBoxesOn(capas) > 0) return;
  std::array<ControlCoche*, n> con_rayo{};
  std::array<engine::Vec3, n> origenes;
  std::array<engine::RaycastHit, n> impactos;
  std::array<bool, n> encontrados{};
  std::size_t rayos = 0;
  for (std::size_t i = 0; i < cuantos; ++i) {
    if (coches[i]->layerMask_carretera != capas) continue;
    con_rayo[rayos] = coches[i];
    origenes[rayos++] = giros[i].desde + eje_arriba * altura_origen_rayo_suelo;
  }
  fisica.RaycastMany(std::span(origenes.data(), rayos), -eje_arriba, longitud_rayo_suelo, capas,
                     std::span(impactos.data(), rayos), std::span(encontrados.data(), rayos));
  const std::uint64_t sello = fisica.shapesStamp();
  for (std::size_t i = 0; i < rayos; ++i) {
    SueloAnticipado& suelo = con_rayo[i]->suelo_anticipado_;
    suelo.valido = true;
    suelo.desde = con_rayo[i]->giro_anticipado_.desde;
    suelo.capas = capas;
    suelo.sello = sello;
    suelo.impacto = impactos[i];
    suelo.encontrado = encontrados[i];
    if (suelo.encontrado) suelo.inclinacion = RotacionDesdeHasta(eje_arriba, suelo.impacto.normal);
  }
}

bool ControlCoche::SueloBajo(const engine::Vec3& posicion, engine::Quat& inclinacion) {
  const engine::PhysicsWorld& fisica = engine().physics();
  const SueloAnticipado& suelo = suelo_anticipado_;
  if (fotograma_giro_ == engine().time().frameCount() && suelo.valido && MismosBits(suelo.desde, posicion) &&
      suelo.capas == layerMask_carretera && suelo.sello == fisica.shapesStamp()) {
    impacto_suelo_ = suelo.impacto;
    inclinacion = suelo.inclinacion;
    return suelo.encontrado;
  }
  const engine::Vec3 origen = posicion + eje_arriba * altura_origen_rayo_suelo;
  if (!fisica.Raycast(origen, -eje_arriba, longitud_rayo_suelo, layerMask_carretera, impacto_suelo_)) return false;
  inclinacion = RotacionDesdeHasta(eje_arriba, impacto_suelo_.normal);
  return true;
}

void ControlCoche::PegarAlSuelo() {
  engine::Transform& t = transform();
  const engine::Vec3 p = t.position();
  engine::Quat inclinacion;
  if (!SueloBajo(p, inclinacion)) return;
  distancia_al_suelo = impacto_suelo_.point.y + altura_sobre_suelo;
  t.SetPosition(engine::Vec3(p.x, distancia_al_suelo, p.z));
  t.SetRotation(inclinacion * t.rotation());
}

void ControlCoche::CalcularDistanciaRecorrida() {
  if (waypoint_activo == waypoint_anterior || !waypoint_activo->GetEsPosicionador()) return;
  waypoint_anterior = waypoint_activo;
  distancia_recorrida += 1;
  // Positions are recomputed only as the user's car passes a positioning node, at most once a
  // second, and never in training.
  const double ahora = engine().time().now();
  if (soy_player && DatosGenerales::modo == modo_carrera && ahora > tiempo_calculo_posiciones) {
    Referencias::script_gamelogic->CalcularPosiciones();
    tiempo_calculo_posiciones = static_cast<float>(ahora) + retardo_calculo_posiciones;
  }
}

void ControlCoche::ActualizarVelocidadObjetivo() {
  const double ahora = engine().time().now();
  if (soy_player && ahora > tiempo_calculo_velocidad_player) {
    velocidad_resultante = CalcularVelocidadResultantePlayer();
    tiempo_calculo_velocidad_player = static_cast<float>(ahora) + retardo_calculo_velocidad_player;
  } else if (en_parada) {
    velocidad_resultante = 0.0f;
  } else if (soy_ia && ahora > tiempo_calculo_velocidad_ia) {
    ModificadorVelocidadIAEnCarrera();
    velocidad_resultante = CalcularVelocidadResultanteIA();
    tiempo_calculo_velocidad_ia = static_cast<float>(ahora) + retardo_calculo_velocidad_ia;
  }
}

void ControlCoche::ResetearTiempoActualizacionVelocidad() {
  tiempo_calculo_velocidad_ia = static_cast<float>(engine().time().now()) + retardo_calculo_velocidad_ia;
}

void ControlCoche::ReactivarContactos() {
  // The contact volume comes back one frame later (the contact handler waits that frame).
  if (activando_colider_ && colider && colider->enabled()) activando_colider_ = false;
  if (colider && !colider->enabled() && !activando_colider_) {
    activando_colider_ = true;
    script_gestionador_colisiones->ActivarColisionCoche(0.0f);
  }
  ActivarContactosGestionador();
}

void ControlCoche::SwitchElementosCoche(int estado_camara) {
  const bool baja_calidad = estado_camara == 1 || estado_camara == 2;
  engine::Object* ocultar = baja_calidad ? ruedas_alta_calidad : ruedas_baja_calidad;
  engine::Object* mostrar = baja_calidad ? ruedas_baja_calidad : ruedas_alta_calidad;
  if (!ocultar || !ocultar->activeInHierarchy()) return;
  if (mostrar) mostrar->SetActive(true);
  ocultar->SetActive(false);
}

void ControlCoche::ActualizarDistanciaRecorridaLogro() {
  const float millas = DatosEstadisticos::GetMillasRealizadas(coche_seleccionado);
  DatosEstadisticos::SetMillasRealizadas(millas + distancia_total_recorrida_logros * millas_por_unidad,
                                         coche_seleccionado);
}

void ControlCoche::SetColisionando(bool b) { script_gestionador_colisiones->SetColisionando(b); }

// ---- Performance model ----

int ControlCoche::CalcularMejorasTotalesDesbloqueadas() const {
  return RendimientoCoche::CalcularMejorasTotalesDesbloqueadas(coche_seleccionado);
}

float ControlCoche::EstablecerParametroHabilidadesPiloto() const {
  return RendimientoCoche::EstablecerParametroHabilidadesPiloto();
}

float ControlCoche::EstablecerMejorasDesarrolloEquipo() const {
  return RendimientoCoche::EstablecerMejorasDesarrolloEquipo();
}

void ControlCoche::EstablecerModificadoresAjustesCoche(int) {
  RendimientoCoche::EstablecerModificadoresAjustesCoche(*this, *script_ajustes_coche, script_neumaticos);
}

void ControlCoche::EstablecerVelocidadBaseCoches() { RendimientoCoche::EstablecerVelocidadBaseCoches(*this); }

void ControlCoche::CalcularParametrosRendimientoPlayer() {
  RendimientoCoche::CalcularParametrosRendimientoPlayer(*this, *script_ajustes_coche, script_neumaticos);
}

void ControlCoche::MontarNeumaticosSeleccionados() {
  script_neumaticos->SetNeumaticosMontados(DatosCoches::neumaticos_seleccionados);
}

float ControlCoche::CalcularVelocidadResultantePlayer() {
  const float gasolina = std::clamp(script_deposito_gasolina->GetEstadoDepositoGasolina(), gasolina_minima_lectura,
                                    gasolina_maxima_lectura);
  return Referencias::script_modificador_velocidad->EstablecerVelocidadVehiculo(
      DatosCoches::velocidad_base_coches + potencia_extra_rebufo, fallo_motor, DatosGenerales::conduccion_seleccionada,
      static_cast<int>(script_neumaticos->GetNeumaticosMontados()), reduccion_mal_mantenimiento,
      script_neumaticos->GetEstadoNeumaticos(), gasolina);
}

void ControlCoche::ModificadorVelocidadIAEnCarrera() {
  modificador_velocidad_ia_en_carrera = ModificadorVelocidadVehiculos::ModificadorVelocidadIAEnCarrera(
      Referencias::script_coche_player->GetDistanciaRecorrida(), distancia_recorrida, indice_dificultad);
}

float ControlCoche::CalcularVelocidadResultanteIA() {
  return Referencias::script_modificador_velocidad->EstablecerVelocidadVehiculo(
      DatosCoches::velocidad_base_coches + modificador_velocidad_ia_en_carrera, fallo_motor, conduccion_seleccionada_ia,
      static_cast<int>(script_neumaticos->GetNeumaticosMontados()), reduccion_mal_mantenimiento_ia,
      script_neumaticos->GetEstadoNeumaticos(), gasolina_ia);
}

// ---- Strategy and engine ----

void ControlCoche::SortearEstrategiaIA() { EstrategiaIA::SortearEstrategiaIA(*this, engine().random()); }

void ControlCoche::EstablecerFalloMotor() {
  if (fallo_motor) return;
  if (soy_player) {
    const auto conduccion = static_cast<TipoConduccion>(DatosGenerales::conduccion_seleccionada);
    if (EstrategiaIA::DesgastarMotorPlayer(*this, conduccion, engine().time().delta())) MostrarMensajeFalloMotor();
  } else if (script_estrategia_ia) {
    script_estrategia_ia->ComprobarFalloMotorIA(*this);
  }
}

bool ControlCoche::EstrategiaQuiereParar() const {
  return script_estrategia_ia && script_estrategia_ia->GetEfectuarParada();
}

// ---- Traffic ----

void ControlCoche::EvitarColision() { script_detector_coches->EvitarColision(); }

void ControlCoche::ModoColision() {
  posicion_objetivo = script_gestionador_colisiones->ModoColision();
  MoverHacia(posicion_objetivo);
}

void ControlCoche::CambiarDireccionColision() { script_gestionador_colisiones->CambiarDireccionColision(); }

void ControlCoche::ModoRebufo() {
  script_detector_coches->ModoRebufo(script_neumaticos->GetEstadoNeumaticos(),
                                     script_deposito_gasolina->GetEstadoDepositoGasolina());
}

void ControlCoche::ModoSeguimiento() { script_detector_coches->ModoSeguimiento(); }
void ControlCoche::SinRebufo() { script_detector_coches->SinRebufo(); }
void ControlCoche::ActivarContactosGestionador() { script_gestionador_colisiones->SetColisionActivada(true); }

// ---- Pit stop ----

void ControlCoche::ModoPitLane() {
  colisionando = false;
  PersecucionVelocidad(velocidad_pitlane, 1.0f);
  if (colider && colider->enabled()) colider->SetEnabled(false);
  activando_colider_ = false;  // the volume comes back when the car is out of the pit lane
  script_gestionador_colisiones->SetColisionActivada(false);
  if (soy_player) {
    DesactivarBotonesCarrilesEntradaPitlane();
    script_detector_coches->OcultarIndicadoresRebufo();
  }
}

void ControlCoche::EfectuarParada() {
  const engine::Time& tiempo = engine().time();
  en_parada = true;
  // The crew's work hides the engine's smoke; a failed engine is mended when the stop ends.
  if (particulas_fallo_motor) particulas_fallo_motor->SetActive(false);
  tiempo_parada =
      engine().random().Range(tiempo_parada_boxes - margen_tiempo_parada, tiempo_parada_boxes + margen_tiempo_parada);
  ++numero_paradas;
  if (soy_player) {
    AbrirMenuNeumaticosParada();
    if (script_indicador_progreso_cambio_ruedas) {
      script_indicador_progreso_cambio_ruedas->object().SetActive(true);
      script_indicador_progreso_cambio_ruedas->Iniciar();
    }
    if (tiempo_parada <= tiempo_parada_record) DatosGenerales::record_pitstop = valor_record_pitstop;
  } else {
    script_neumaticos->SetNeumaticosMontados(
        static_cast<int>(script_estrategia_ia->GetNeumaticosAMontarEnProximaParadaIA()));
    script_neumaticos->RestaurarEstadoNeumaticos();
    script_neumaticos->RecalcularParametrosNeumaticos();
    script_estrategia_ia->SetEfectuarParada(false);
  }
  MostrarMensajeEntradaPitlane();
  // The wait runs on the game clock: a tyre menu that pauses the race holds it.
  parada_en_curso_ = true;
  fin_parada_ = tiempo.now() + static_cast<double>(tiempo_parada);
  fotograma_parada_ = tiempo.frameCount();
}

void ControlCoche::AvanzarParadaBoxes() {
  if (!parada_en_curso_) return;
  const engine::Time& tiempo = engine().time();
  if (tiempo.frameCount() <= fotograma_parada_ || tiempo.now() < fin_parada_) return;
  FinalizarParadaBoxes();
}

void ControlCoche::FinalizarParadaBoxes() {
  parada_en_curso_ = false;
  if (soy_player) {
    script_neumaticos->SetNeumaticosMontados(NeumaticosMontarParadaPlayer());
    script_neumaticos->RestaurarEstadoNeumaticos();
    script_neumaticos->RecalcularParametrosNeumaticos();
    if (script_deposito_gasolina) script_deposito_gasolina->RestaurarDepositoGasolina();
  }
  RefrescarHUDNeumaticosMontados();
  if (fallo_motor) {
    fallo_motor = false;
    estado_motor = estado_motor_reparado;
  }
  en_parada = false;
  ir_a_boxes = false;
}

// ---- Seams of the race interface ----

// Each reaches the race interface through the race registry; a scene without that part of the
// interface (a test track, a showroom) simply goes without it.

void ControlCoche::AbrirMenuNeumaticosParada() {
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->BotonAbrirMenuEstrategiaNeumaticos();
}

int ControlCoche::NeumaticosMontarParadaPlayer() const { return DatosCoches::neumaticos_seleccionados; }

void ControlCoche::RefrescarHUDNeumaticosMontados() {
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->EstablecerHUDNeumaticosMontados();
}

void ControlCoche::MostrarMensajeEntradaPitlane() {
  if (MensajesCarrera* mensajes = Referencias::script_mensajes_carrera) {
    mensajes->MostrarNuevoMensaje(NombrePiloto(), TextoJuego::mensajes_carrera_0, icono_mensaje_pitlane,
                                  color_fondo_mensaje_pitlane);
  }
}

void ControlCoche::MostrarMensajeFalloMotor() {
  if (MensajesCarrera* mensajes = Referencias::script_mensajes_carrera) {
    mensajes->MostrarNuevoMensaje(NombrePiloto(), TextoJuego::mensajes_carrera_8, icono_mensaje_fallo_motor,
                                  color_fondo_mensaje_fallo_motor);
  }
}

std::string_view ControlCoche::NombrePiloto() const {
  return script_piloto ? std::string_view(script_piloto->GetNombrePiloto()) : std::string_view();
}

void ControlCoche::EstablecerIconoBotones(int carril) {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) controles->EstablecerIconoBotones(carril);
}

void ControlCoche::DesactivarBotonesCarrilesEntradaPitlane() {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) {
    controles->DesactivarBotonesCarrilesEntradaPitlane();
  }
}

void ControlCoche::ActivarBotonesCarriles() {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) controles->ActivarBotonesCarriles();
}

int ControlCoche::EstadoCamaraActual() const {
  const ControlCamara* camara = Referencias::script_control_camara;
  return camara ? camara->GetEstadoCamara() : 0;
}
