/*
 * Wears a car's tyres down each frame at a rate computed in advance. Awake draws the random race
 * term and loads the user's own terms, then Start settles a computer car's style and computes the
 * first rate. Update applies that rate only while the car is running. Mounting another compound or
 * changing style does not touch the rate until RecalcularParametrosNeumaticos is called again.
 */
#include "game/ControlVehiculos/Neumaticos.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

void Neumaticos::Awake() {
  // Drawn once and kept, so a car's luck with wear holds through later recalculations; the range
  // is symmetric, so it can help or hurt.
  modificador_carrera_desgaste =
      engine().random().Range(-modificador_carrera_desgaste_maximo, modificador_carrera_desgaste_maximo);
  if (script_coche == nullptr) script_coche = GetComponent<ControlCoche>();
  // The user's car is known by its tag from creation, so its own terms are in place before any
  // component's first frame asks for a rate (the car's setup does, before the first frame too).
  if (object().tag() == ControlCoche::tag_player) {
    es_player = true;
    const int habilidad =
        DatosPilotos::GetValorHabilidadPilotos(habilidad_desgaste_neumaticos, DatosPilotos::GetPilotoContratado());
    // The sign is flipped so that, with a positive factor, a more skilled driver lowers the rate.
    parametro_habilidad_piloto_desgaste = -static_cast<float>(habilidad) * factor_habilidad_piloto_desgaste;
    conduccion_seleccionada = DatosGenerales::conduccion_seleccionada;
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  }
}

void Neumaticos::Start() {
  // This has to precede the recalculation, which uses the style to pick the base wear.
  if (!es_player && script_coche != nullptr) conduccion_seleccionada = script_coche->GetConduccionSeleccionadaIA();
  RecalcularParametrosNeumaticos();
}

void Neumaticos::Update() {
  if (!CocheEnMarcha()) return;
  Desgastar(engine().time().delta());
}

bool Neumaticos::CocheEnMarcha() const {
  const GestionadorSalida* salida = Referencias::script_gestionar_salida;
  // Without a start manager the race counts as not begun and nothing wears, whereas a missing car
  // link below does not stop the wear.
  if (salida == nullptr || !salida->GetSalidaPermitida()) return false;
  return script_coche == nullptr || !script_coche->GetEnParada();
}

void Neumaticos::Desgastar(float delta_segundos) {
  // The sum of terms can fall below the minimum, so the field itself is raised before use and
  // later readers see the raised value.
  if (desgaste_neumaticos < minimo_valor_desgaste_neumaticos) desgaste_neumaticos = minimo_valor_desgaste_neumaticos;
  estado_neumaticos = std::clamp(estado_neumaticos - desgaste_neumaticos * delta_segundos * factor_desgaste_por_segundo,
                                 0.0f, estado_neumaticos_nuevos);
}

void Neumaticos::SetNeumaticosMontados(int indice_neumatico) {
  // An invalid index leaves the mounted tyres as they were, which keeps the field usable as an
  // array index.
  if (!EsTipoNeumaticoValido(indice_neumatico)) return;
  neumaticos_montados = static_cast<TipoNeumatico>(indice_neumatico);
}

float Neumaticos::DesgasteBase(int neumatico, int conduccion, bool pista_seca) {
  if (!EsTipoNeumaticoValido(neumatico)) return 0.0f;
  const auto n = static_cast<std::size_t>(neumatico);
  // An unknown style contributes no base wear, but the dry-track extra below is still added.
  float base = EsTipoConduccionValido(conduccion) ? array_desgaste_base[n][static_cast<std::size_t>(conduccion)] : 0.0f;
  if (pista_seca) base += array_desgaste_extra_pista_seca[n];
  return base;
}

void Neumaticos::RecalcularParametrosNeumaticos() {
  // The user's style is read afresh on each call, while a computer car keeps the one it has.
  if (es_player) conduccion_seleccionada = DatosGenerales::conduccion_seleccionada;
  float tasa = DesgasteBase(static_cast<int>(neumaticos_montados), conduccion_seleccionada,
                            ModificadorVelocidadVehiculos::PistaSecaCarrera());
  if (coche_seleccionado == clase_alta_velocidad) tasa += desgaste_extra_alta_velocidad;
  if (es_player) {
    const float modificador_ajustes = script_coche ? script_coche->GetModificadorDesgasteNeumaticos() : 0.0f;
    tasa += modificador_ajustes + parametro_habilidad_piloto_desgaste + modificador_carrera_desgaste;
    // Training scales the whole sum, so this must come after the last term is added.
    if (DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento)) tasa *= factor_desgaste_entrenamiento;
  } else {
    // A computer car wears as the user's car is set up.
    const ControlCoche* player = Referencias::script_coche_player;
    const float modificador_ajustes = player ? player->GetModificadorDesgasteNeumaticos() : 0.0f;
    tasa += modificador_ajustes + modificador_carrera_desgaste;
  }
  desgaste_neumaticos = tasa;
}

float Neumaticos::GetCoeficienteDesgasteNeumaticos() const {
  // Only the returned value is limited here; the stored rate stays as computed and may lie above
  // the maximum.
  return std::clamp(desgaste_neumaticos, minimo_valor_desgaste_neumaticos, maximo_coeficiente_desgaste);
}

std::string Neumaticos::GetNombreNeumaticos() const {
  return TextoJuego::GetNombreNeumaticoSeleccionado(static_cast<int>(neumaticos_montados));
}

const std::shared_ptr<engine::Sprite>& Neumaticos::GetTexturaNeumaticosMontadosIA() const {
  // The index is not checked here; it relies on the field holding a valid compound, as
  // SetNeumaticosMontados ensures for what it stores.
  return array_texturas_neumaticos_hud_ia[static_cast<std::size_t>(neumaticos_montados)];
}
