/*
 * Runs the weather of one race as a set of countdowns. Awake copies the drawn weather from
 * DatosGenerales and sets sky and light, Start settles the rain effect and the track flag, and
 * Update moves everything on by the frame's time. AvanzarLluvia goes from waiting to raining to
 * finished, and when the rain starts or ends it schedules a later change of pista_seca, which
 * AvanzarCambioPista carries out.
 */
#include "game/Principales/ClimaCarrera.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void ClimaCarrera::Awake() {
  clima = static_cast<Clima>(DatosGenerales::clima);
  tiempo_inicio_lluvia = DatosGenerales::tiempo_inicio_lluvia;
  duracion_lluvia = DatosGenerales::duracion_lluvia;
  lloviendo = DatosGenerales::lloviendo;
  porcentaje_pista_mojada = DatosGenerales::porcentaje_pista_mojada;
  duracion_no_lluvia = DatosGenerales::duracion_no_lluvia;
  // Sends a first forecast at once; Update sends the next one only after more than 5 s.
  ActualizarHUDPrevisionTiempoCarrera();

  // The sun stands at the scene's angle over the track and casts no shadows.
  if (!luz) {
    if (engine::Object* objeto_luz = scene().Find(nombre_objeto_luz)) luz = objeto_luz->GetComponent<engine::Light>();
  }
  if (luz) {
    luz->transform().SetEulerAngles(engine::Vec3(angulo_luz, 0.0f, 0.0f));
    luz->shadows = engine::LightShadows::None;
  }

  if (!render_settings) render_settings = engine::FindRenderSettings(scene());
  if (!render_settings) render_settings = &object().AddComponent<engine::RenderSettings>();
  float intensidad = intensidad_luz_despejado;
  if (clima == Clima::lluvioso) {
    // A rainy race has this sky even before the rain starts. Sky and ambient colour are set only
    // here; later just the sun's intensity moves.
    render_settings->skybox = skybox_lluvia;
    if (lloviendo) {
      render_settings->ambient_light = iluminacion_color_lluvia;
      intensidad = intensidad_luz_lluvia;
      pista_seca = false;
      // With rain from the start there is no 20 s wait: the percentage climbs from its stored
      // value at the first Update.
      pista_mojandose = true;
    } else {
      render_settings->ambient_light = iluminacion_color_despejado;
      intensidad = intensidad_luz_nublado;
    }
  } else {
    render_settings->ambient_light = iluminacion_color_despejado;
    render_settings->skybox = skybox_soleado;
  }
  render_settings->fog = false;
  if (luz) luz->intensity = intensidad;
}

void ClimaCarrera::Start() {
  if (!particulas_lluvia) particulas_lluvia = scene().Find(nombre_objeto_particulas_lluvia);
  // Hidden first, so an effect left active in the scene does not show when the race starts without
  // rain.
  MostrarParticulasLluvia(false);
  if (lloviendo) {
    MostrarParticulasLluvia(true);
    pista_seca = false;
  } else {
    pista_seca = true;
  }
}

void ClimaCarrera::Update() {
  // Goes first, so a change due in this frame takes effect before AvanzarLluvia can replace it and
  // before the percentage is worked out from pista_seca.
  AvanzarCambioPista();
  const float delta = engine().time().delta();
  if (clima == Clima::lluvioso && !lluvia_finalizada) AvanzarLluvia(delta);
  if (clima == Clima::lluvioso) TransicionClima();
  CalcularPorcentajePistaMojada();
  DescontarPeriodoSinLluvia(delta);

  tiempo_actualizacion += delta;
  if (tiempo_actualizacion > periodo_actualizacion_hud) {
    tiempo_actualizacion = 0.0f;
    ActualizarHUDPrevisionTiempoCarrera();
  }
}

// Rain to come, then rain, then rain over for good: one step of the countdown in force.
void ClimaCarrera::AvanzarLluvia(float delta) {
  // One branch runs per frame. With 0.01 s left and a step of 0.02 s the countdown ends at -0.01,
  // and the rain starts on the next frame.
  if (tiempo_inicio_lluvia > 0.0f) {
    tiempo_inicio_lluvia -= delta;
  } else if (!lloviendo) {
    MostrarParticulasLluvia(true);
    lloviendo = true;
    ActivarPistaMojada(retardo_pista_mojada);
  } else if (duracion_lluvia > 0.0f) {
    duracion_lluvia -= delta;
  } else {
    lloviendo = false;
    DesactivarPistaMojada(retardo_pista_seca);
    lluvia_finalizada = true;
    MostrarParticulasLluvia(false);
  }
}

void ClimaCarrera::ActivarPistaMojada(float t) {
  pista_mojandose = true;
  ProgramarCambioPista(false, t);
}

void ClimaCarrera::DesactivarPistaMojada(float t) {
  pista_mojandose = false;
  ProgramarCambioPista(true, t);
}

// There is room for one pending change, and a new one overwrites it. If the rain lasts only 10 s,
// the drying request replaces the wetting due at 20 s and the track never counts as wet.
void ClimaCarrera::ProgramarCambioPista(bool pista_seca_al_final, float t) {
  const engine::Time& tiempo = engine().time();
  cambio_pista_pendiente_ = true;
  pista_seca_al_final_ = pista_seca_al_final;
  fin_cambio_pista_ = tiempo.now() + static_cast<double>(t);
  fotograma_cambio_pista_ = tiempo.frameCount();
}

void ClimaCarrera::AvanzarCambioPista() {
  const engine::Time& tiempo = engine().time();
  // With t at 0 the clock test already passes, and the frame count alone holds the change back to
  // a later frame.
  if (!cambio_pista_pendiente_ || tiempo.frameCount() <= fotograma_cambio_pista_ || tiempo.now() < fin_cambio_pista_) {
    return;
  }
  cambio_pista_pendiente_ = false;
  pista_seca = pista_seca_al_final_;
}

void ClimaCarrera::TransicionClima() {
  if (!luz) return;
  // At 0.1 per second the default fade from 0.7 to 0.45 takes 2.5 s.
  const float paso = velocidad_transicion_luz * engine().time().delta();
  // Each way the sun stops at its target instead of passing it by a frame's step.
  if (lloviendo) {
    if (luz->intensity > intensidad_luz_lluvia) luz->intensity = std::max(luz->intensity - paso, intensidad_luz_lluvia);
  } else {
    if (luz->intensity < intensidad_luz_nublado)
      luz->intensity = std::min(luz->intensity + paso, intensidad_luz_nublado);
  }
}

void ClimaCarrera::CalcularPorcentajePistaMojada() {
  const float delta = engine().time().delta();
  // Tested first, so the figure stays at 0 during the 20 s after the rain begins, although
  // pista_mojandose is already true. When drying from 75 it loses 2 per second, stands near 15
  // after 30 s and drops to 0 once pista_seca turns true.
  if (pista_seca) {
    porcentaje_pista_mojada = 0.0f;
  } else if (pista_mojandose) {
    if (porcentaje_pista_mojada < porcentaje_maximo_pista_mojada)
      porcentaje_pista_mojada += velocidad_mojado_pista * delta;
  } else if (porcentaje_pista_mojada > 0.0f) {
    porcentaje_pista_mojada -= velocidad_secado_pista * delta;
  }
  // Cuts off what the last step adds beyond 75 or takes below 0.
  porcentaje_pista_mojada = std::clamp(porcentaje_pista_mojada, 0.0f, porcentaje_maximo_pista_mojada);
}

// The announced dry spell runs in a dry race and after the rain of a rainy one; once it is over
// another one is announced.
void ClimaCarrera::DescontarPeriodoSinLluvia(float delta) {
  const bool periodo_seco = clima == Clima::soleado || (clima == Clima::lluvioso && lluvia_finalizada);
  if (duracion_no_lluvia > 0.0f && periodo_seco) duracion_no_lluvia -= delta;
  // Not tied to periodo_seco: a spell that arrives as 0 is drawn at the first Update, even with
  // rain still to come. The result is 200 to 299 s.
  if (duracion_no_lluvia <= 0.0f) {
    duracion_no_lluvia =
        static_cast<float>(engine().random().Range(duracion_no_lluvia_minima, duracion_no_lluvia_maxima));
  }
}

void ClimaCarrera::MostrarParticulasLluvia(bool mostrar) {
  if (!particulas_lluvia) return;
  particulas_lluvia->SetActive(mostrar);
  if (!mostrar) return;
  // The effect plays while shown, whatever its own start-up setting.
  if (auto* particulas = particulas_lluvia->GetComponent<engine::ParticleSystem>()) particulas->Play();
}

void ClimaCarrera::ActualizarHUDPrevisionTiempoCarrera() {
  if (!script_gui_carrera) return;
  script_gui_carrera->ActualizarHUDPrevisionTiempoCarrera(clima, lloviendo, lluvia_finalizada,
                                                          tiempo_inicio_lluvia, duracion_lluvia, duracion_no_lluvia,
                                                          porcentaje_pista_mojada);
}
