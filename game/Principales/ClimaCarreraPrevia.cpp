/*
 * Awake drives one pass: it draws the race weather into the static fields of DatosGenerales, turns
 * those fields into a forecast, and writes the forecast and the track temperature to the widgets.
 * The draw has to come before the two display calls, because they are fed from the fields it has
 * just filled. The calculation and the text functions are static and touch no widget, so they can
 * be used without an instance. Widget pointers are tested before use, so a scene may leave some of
 * them unset.
 */
#include "game/Principales/ClimaCarreraPrevia.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {
constexpr float segundos_por_minuto = 60.0f;
}  // namespace

// Each branch picks the picture for now, the picture for later and the seconds that separate them.
// The rain flags count only for rainy weather, and lloviendo is tested first, so falling rain wins
// even if lluvia_finalizada is set.
std::optional<ClimaCarreraPrevia::PrevisionTiempo> ClimaCarreraPrevia::CalcularPrevisionTiempo(
    Clima clima, bool lloviendo, bool lluvia_finalizada, float tiempo_inicio, float duracion,
    float duracion_no_lluvia) {
  PrevisionTiempo prevision;
  // Real seconds until the change, scaled and floored below: 130 s give 130 / 60 * 5 = 10.83,
  // announced as 10 minutes.
  float segundos = 0.0f;
  if (clima == Clima::lluvioso) {
    if (lloviendo) {
      prevision = {indice_imagen_lluvia, indice_imagen_nublado, 0};
      segundos = duracion;
    } else if (!lluvia_finalizada) {
      prevision = {indice_imagen_nublado, indice_imagen_lluvia, 0};
      segundos = tiempo_inicio;
    } else {
      // Once the rain is over the sky stays overcast in both pictures; a rainy race does not go
      // back to the clear one.
      prevision = {indice_imagen_nublado, indice_imagen_nublado, 0};
      segundos = duracion_no_lluvia;
    }
  } else if (clima == Clima::soleado) {
    prevision = {indice_imagen_despejado, indice_imagen_despejado, 0};
    segundos = duracion_no_lluvia;
  } else {
    return std::nullopt;
  }
  // A countdown may end a frame below 0 before the weather moves on: it announces 0 minutes.
  prevision.minutos =
      std::max(0, static_cast<int>(std::floor(segundos / segundos_por_minuto * factor_tiempo_anunciado)));
  return prevision;
}

std::string ClimaCarreraPrevia::TextoMinutosPrevision(int minutos) {
  return TextoJuego::en + " " + std::to_string(minutos) + " min";
}

std::string ClimaCarreraPrevia::TextoTemperaturaPista(float temperatura) {
  char numero[32];
  // %g drops trailing zeros, so 27.0 reads "27" and 27.5 reads "27.5", where std::to_string would
  // give "27.000000".
  std::snprintf(numero, sizeof numero, "%g", static_cast<double>(temperatura));
  return TextoJuego::temperatura_pista + " " + numero + "º C";
}

void ClimaCarreraPrevia::SortearClimaCarrera(engine::Random& random) {
  // The number of draws depends on the branch: three for a dry race, five for rain from the start,
  // six for rain to come. Reordering the calls changes the weather that a given random sequence
  // produces.
  if (random.Range(0, sorteo_clima_maximo) == sorteo_clima_lluvioso) {
    // The track starts dry here, and the rain begins 60 to 239 whole seconds later, announced as 5
    // to 19 minutes.
    if (random.Range(0, sorteo_lluvia_inicio_maximo) == 0) {
      DatosGenerales::lloviendo = false;
      DatosGenerales::tiempo_inicio_lluvia =
          static_cast<float>(random.Range(tiempo_inicio_lluvia_minimo, tiempo_inicio_lluvia_maximo));
      DatosGenerales::porcentaje_pista_mojada = 0.0f;
    } else {
      DatosGenerales::lloviendo = true;
      DatosGenerales::porcentaje_pista_mojada = porcentaje_pista_mojada_lluvia_inicio;
      // Cleared so that a delay from an earlier draw does not stay in the store.
      DatosGenerales::tiempo_inicio_lluvia = 0.0f;
    }
    DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
    DatosGenerales::duracion_lluvia = static_cast<float>(random.Range(duracion_lluvia_minima, duracion_lluvia_maxima));
    DatosGenerales::temperatura_pista =
        static_cast<float>(random.Range(temperatura_lluvia_minima, temperatura_lluvia_maxima));
    DatosGenerales::duracion_no_lluvia =
        static_cast<float>(random.Range(duracion_no_lluvia_lluvia_minima, duracion_no_lluvia_lluvia_maxima));
  } else {
    // A dry draw leaves tiempo_inicio_lluvia and duracion_lluvia untouched, so they may hold
    // values of an earlier race and mean nothing unless clima is rainy.
    DatosGenerales::temperatura_pista =
        static_cast<float>(random.Range(temperatura_seco_minima, temperatura_seco_maxima));
    DatosGenerales::clima = static_cast<int>(Clima::soleado);
    DatosGenerales::lloviendo = false;
    DatosGenerales::duracion_no_lluvia =
        static_cast<float>(random.Range(duracion_no_lluvia_seco_minima, duracion_no_lluvia_seco_maxima));
    DatosGenerales::porcentaje_pista_mojada = 0.0f;
  }
}

void ClimaCarreraPrevia::Awake() {
  if (guitext_tiempo_actual) guitext_tiempo_actual->SetText(TextoJuego::info_condiciones_climaticas_actuales);
  SortearClimaCarrera(engine().random());
  ActualizarHUDPrevisionTiempoCarrera(static_cast<Clima>(DatosGenerales::clima), DatosGenerales::lloviendo,
                                      lluvia_finalizada, DatosGenerales::tiempo_inicio_lluvia,
                                      DatosGenerales::duracion_lluvia, DatosGenerales::duracion_no_lluvia);
  ActualizarHUDTemperaturaPista(DatosGenerales::temperatura_pista);
}

void ClimaCarreraPrevia::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_terminada,
                                                             float tiempo_inicio, float duracion,
                                                             float duracion_no_lluvia) {
  const std::optional<PrevisionTiempo> prevision =
      CalcularPrevisionTiempo(clima, lloviendo, lluvia_terminada, tiempo_inicio, duracion, duracion_no_lluvia);
  // Without a forecast the pictures and the label keep what they showed before.
  if (!prevision) return;
  if (icono_tiempo_actual) {
    // The index comes from the picture constants, 0 to 2, so it stays inside the array of three.
    icono_tiempo_actual->sprite =
        array_texturas_tiempo_meteorologico[static_cast<std::size_t>(prevision->indice_tiempo_actual)];
  }
  if (icono_tiempo_previsto) {
    icono_tiempo_previsto->sprite =
        array_texturas_tiempo_meteorologico[static_cast<std::size_t>(prevision->indice_tiempo_previsto)];
  }
  if (guitext_tiempo_previsto) guitext_tiempo_previsto->SetText(TextoMinutosPrevision(prevision->minutos));
}

void ClimaCarreraPrevia::ActualizarHUDTemperaturaPista(float temperatura) {
  if (guitext_temperatura_pista) guitext_temperatura_pista->SetText(TextoTemperaturaPista(temperatura));
}
