/*
 * Each frame Update hands the frame time and the linked car's speed to Consumir, which lowers the
 * stored level; readers get it through a clamping getter.
 */
#include "game/ControlVehiculos/DepositoGasolina.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/Referencias.hpp"

void DepositoGasolina::Awake() {
  if (script_coche_player == nullptr) script_coche_player = GetComponent<ControlCoche>();
}

void DepositoGasolina::Update() {
  const GestionadorSalida* salida = Referencias::script_gestionar_salida;
  if (script_coche_player == nullptr || salida == nullptr || !salida->GetSalidaPermitida()) return;
  if (script_coche_player->GetEnParada()) return;
  Consumir(engine().time().delta(), script_coche_player->GetVelocidad());
}

void DepositoGasolina::Consumir(float delta_segundos, float velocidad) {
  // Draining stops at 1, so only an outside write gives 0 or less; without this return the clamp
  // would lift that to 1.
  if (estado_deposito_gasolina <= 0.0f) return;
  estado_deposito_gasolina = std::clamp(estado_deposito_gasolina - delta_segundos * velocidad * consumo_por_unidad,
                                        nivel_deposito_minimo, nivel_deposito_lleno);
}

float DepositoGasolina::GetEstadoDepositoGasolina() const {
  // Clamped again because the field is public: a stored 0 reads as 1.
  return std::clamp(estado_deposito_gasolina, nivel_deposito_minimo, nivel_deposito_lleno);
}
