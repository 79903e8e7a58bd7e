/*
 * Keeps the contract state of the sponsor slots in the preferences store and works out offers,
 * expiry and payments from it and the fixed catalogue. The getters build a text key and read the
 * store at each call, so a change made by one method is seen by the next with nothing to refresh.
 * A contract goes through FirmarContratoSlot, one AvanzarContratosTrasCarrera per race and then
 * FinalizarContratoSlot, which a caller must invoke, because running out of races does not change
 * the slot's state. Offers depend on the slot's waiting count and the shared cycle counter, while
 * payments look only at the stored sponsor.
 */
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

int DatosPatrocinadores::indice_slot_activo;

namespace {

using Catalogo = DatosPatrocinadores::CatalogoSlot;
using Tabla = std::array<int, DatosPatrocinadores::numero_patrocinadores_slot>;

// These texts are part of the save format: after a rename, values saved under the old text are no
// longer found.
constexpr std::string_view prefijo_estado = "EstadoSlot_";
constexpr std::string_view prefijo_patrocinador = "PatrocinadorSlot_";
constexpr std::string_view prefijo_expiracion = "ExpiracionContratoSlot_";
constexpr std::string_view prefijo_contador = "ContadorSlot_";
constexpr std::string_view clave_ciclo = "ReseteoCicloPatrocinadores";

// A new career: sponsor 0 of slot 0 signed for 3 races (no advance paid), the other slots empty.
constexpr int slot_inicial = 0;
constexpr int patrocinador_inicial = 0;
constexpr int carreras_contrato_inicial = 3;

// Rows of the offer rule, best first: the slot offers sponsors `primera_oferta` and the next one
// once the cycle counter is at least 3 x slot + `ciclo_minimo` (the strict "more than 3s + 100"
// of the first rows written as "at least 3s + 101").
struct FilaOfertas {
  int ciclo_minimo;
  int primera_oferta;
};
// Rows must stay in descending order of ciclo_minimo, since the search stops at the first match;
// with {0, 0} in front, a slot whose schedule has begun would only offer sponsors 0 and 1.
// primera_oferta can be 4 at most, because the pair's second sponsor is one higher and the last
// index is 5.
constexpr std::array<FilaOfertas, 5> filas_ofertas = {{
    {101, 4},
    {81, 3},
    {41, 2},
    {21, 1},
    {0, 0},
}};

engine::Preferences& Prefs() { return AlmacenDatos::Prefs(); }

// "EstadoSlot_" with slot 3 gives "EstadoSlot_3". The index is not checked, so a slot outside 0-5
// gets a key of its own.
std::string Clave(std::string_view prefijo, int indice_slot) {
  std::string clave(prefijo);
  clave += std::to_string(indice_slot);
  return clave;
}

// The longest contract of the catalogue, in races: no contract has more races left.
constexpr int DuracionContratoMaxima() {
  int maxima = 0;
  for (const Catalogo& slot : DatosPatrocinadores::array_catalogo_patrocinadores) {
    for (const int carreras : slot.tiempos_contratos) maxima = carreras > maxima ? carreras : maxima;
  }
  return maxima;
}
// Worked out at compile time, at present 8, so a longer contract added to the catalogue also
// raises the limit used when the races left are read.
constexpr int duracion_contrato_maxima = DuracionContratoMaxima();

// Catalogue lookups never read outside the tables: any slot or sponsor outside them (such as the
// "no sponsor" -1) gives 0.
int Consultar(Tabla Catalogo::*tabla, int indice_slot, int indice_patrocinador) {
  // Both indices are checked before the casts below, which would turn -1 into a huge index.
  if (indice_slot < 0 || indice_slot >= DatosPatrocinadores::numero_slots) return 0;
  if (indice_patrocinador < 0 || indice_patrocinador >= DatosPatrocinadores::numero_patrocinadores_slot) return 0;
  const Catalogo& slot = DatosPatrocinadores::array_catalogo_patrocinadores[static_cast<std::size_t>(indice_slot)];
  // The pointer to member selects one of the slot's five tables, so a single bounds check serves
  // every catalogue getter.
  return (slot.*tabla)[static_cast<std::size_t>(indice_patrocinador)];
}

// The comma expression runs the reset during static initialisation; the constant exists only to
// make that call happen.
[[maybe_unused]] const bool valores_iniciales_aplicados = (DatosPatrocinadores::ReiniciarValoresEnMemoria(), true);

}  // namespace

void DatosPatrocinadores::ReiniciarValoresEnMemoria() { indice_slot_activo = 0; }

// ---- Slot state ----

int DatosPatrocinadores::GetEstadoSlot(int indice_slot) {
  // This default must agree with those of the sponsor and of the races left: changing one alone
  // would start a career with a signed slot that has no sponsor or no races.
  const int por_defecto = indice_slot == slot_inicial ? estado_slot_contratado : estado_slot_vacio;
  return AlmacenDatos::LeerIndice(Clave(prefijo_estado, indice_slot), por_defecto, estado_slot_vacio, estado_slot_contratado);
}
void DatosPatrocinadores::SetEstadoSlot(int indice_slot, int valor) {
  Prefs().SetInt(Clave(prefijo_estado, indice_slot), valor);
}

int DatosPatrocinadores::GetPatrocinadorActualSlot(int indice_slot) {
  const int por_defecto = indice_slot == slot_inicial ? patrocinador_inicial : sin_patrocinador;
  // The lower bound is -1, not 0, because an empty slot stores sin_patrocinador as a normal value.
  return AlmacenDatos::LeerIndice(Clave(prefijo_patrocinador, indice_slot), por_defecto, sin_patrocinador,
                     numero_patrocinadores_slot - 1);
}
void DatosPatrocinadores::SetPatrocinadorActualSlot(int indice_slot, int indice_patrocinador) {
  Prefs().SetInt(Clave(prefijo_patrocinador, indice_slot), indice_patrocinador);
}

int DatosPatrocinadores::GetExpiracionContratoSlot(int indice_slot) {
  const int por_defecto = indice_slot == slot_inicial ? carreras_contrato_inicial : 0;
  return AlmacenDatos::LeerIndice(Clave(prefijo_expiracion, indice_slot), por_defecto, 0, duracion_contrato_maxima);
}
void DatosPatrocinadores::SetExpiracionContratoSlot(int indice_slot, int valor) {
  Prefs().SetInt(Clave(prefijo_expiracion, indice_slot), valor);
}

int DatosPatrocinadores::GetContadorAparicionOfertasSlot(int indice_slot) {
  // The upper bound is the same constant that limits the draw in FinalizarContratoSlot, so a wait
  // stored there fits the range read here.
  return AlmacenDatos::LeerIndice(Clave(prefijo_contador, indice_slot), 0, 0, espera_maxima_tras_contrato);
}
void DatosPatrocinadores::SetContadorAparicionOfertasSlot(int indice_slot, int valor) {
  Prefs().SetInt(Clave(prefijo_contador, indice_slot), valor);
}

int DatosPatrocinadores::GetReseteoCicloPatrocinadores() { return AlmacenDatos::LeerIndice(clave_ciclo, 0, 0, ciclo_maximo); }
void DatosPatrocinadores::SetReseteoCicloPatrocinadores(int v) { Prefs().SetInt(clave_ciclo, v); }

// ---- Catalogue ----

int DatosPatrocinadores::GetAdelanto(int indice_slot, int indice_patrocinador) {
  return Consultar(&Catalogo::adelantos, indice_slot, indice_patrocinador);
}
int DatosPatrocinadores::GetRecompensasEtapa(int indice_slot, int indice_patrocinador) {
  return Consultar(&Catalogo::recompensas_etapa, indice_slot, indice_patrocinador);
}
int DatosPatrocinadores::GetObjetivosPatrocinadores(int indice_slot, int indice_patrocinador) {
  return Consultar(&Catalogo::objetivos, indice_slot, indice_patrocinador);
}
int DatosPatrocinadores::GetRecompensasObjetivoCumplido(int indice_slot, int indice_patrocinador) {
  return Consultar(&Catalogo::recompensas_objetivo_cumplido, indice_slot, indice_patrocinador);
}
int DatosPatrocinadores::GetTiempoExpiracionContratoPatrocinador(int indice_slot, int indice_patrocinador) {
  return Consultar(&Catalogo::tiempos_contratos, indice_slot, indice_patrocinador);
}

void DatosPatrocinadores::ResetearTiempoExpiracionContratoSlot(int indice_slot, int indice_patrocinador) {
  // A running contract keeps its count, so repeated calls cannot lengthen it. The slot's state and
  // sponsor are left as they are.
  if (GetExpiracionContratoSlot(indice_slot) != 0) return;
  SetExpiracionContratoSlot(indice_slot, GetTiempoExpiracionContratoPatrocinador(indice_slot, indice_patrocinador));
}

// ---- Offers ----

std::optional<DatosPatrocinadores::ParOfertas> DatosPatrocinadores::GetOfertasDisponiblesSlot(int indice_slot) {
  if (GetContadorAparicionOfertasSlot(indice_slot) > 0) return std::nullopt;
  const int ciclo = GetReseteoCicloPatrocinadores();
  // Slot 2 starts at 3 x 2 = 6. With the counter at 47 its rows need 107, 87 and 47, so the third
  // one matches and sponsors 2 and 3 are offered.
  const int inicio_calendario = retraso_ciclo_por_slot * indice_slot;
  for (const FilaOfertas& fila : filas_ofertas) {
    if (ciclo >= inicio_calendario + fila.ciclo_minimo) return ParOfertas{fila.primera_oferta, fila.primera_oferta + 1};
  }
  // Reached while the counter is below the slot's start, such as slot 5 before 15. It happens
  // again to slots 1-5 each time the counter returns to 0.
  return std::nullopt;
}

int DatosPatrocinadores::ComprobarOfertasDisponibles() {
  int slots_con_ofertas = 0;
  for (int s = 0; s < numero_slots; ++s) {
    const int estado = GetEstadoSlot(s);
    // A contract with 0 races left is still not free here: its state stays contracted until
    // FinalizarContratoSlot changes it.
    const bool libre = estado == estado_slot_vacio || estado == estado_slot_ofertas_disponibles;
    if (libre && GetOfertasDisponiblesSlot(s).has_value()) ++slots_con_ofertas;
  }
  return slots_con_ofertas;
}

// ---- After a championship race ----

void DatosPatrocinadores::ActualizarTemporizadoresSlots() {
  for (int s = 0; s < numero_slots; ++s) {
    const int espera = GetContadorAparicionOfertasSlot(s);
    // The count stops at 0, the value at which GetOfertasDisponiblesSlot no longer holds offers
    // back.
    if (GetEstadoSlot(s) == estado_slot_vacio && espera > 0) SetContadorAparicionOfertasSlot(s, espera - 1);
  }
}

void DatosPatrocinadores::ActualizarExpiracionContratosSlots() {
  for (int s = 0; s < numero_slots; ++s) {
    const int carreras_restantes = GetExpiracionContratoSlot(s);
    // At 0 the slot keeps its contracted state and its sponsor, so it still counts in the payments
    // until the contract is ended or replaced.
    if (GetEstadoSlot(s) == estado_slot_contratado && carreras_restantes > 0) {
      SetExpiracionContratoSlot(s, carreras_restantes - 1);
    }
  }
}

void DatosPatrocinadores::AvanzarCicloPatrocinadores() {
  const int ciclo = GetReseteoCicloPatrocinadores() + 1;
  // 120 is itself a valid value: 119 becomes 120 and only 121 becomes 0, so a full cycle takes 121
  // races.
  SetReseteoCicloPatrocinadores(ciclo > ciclo_maximo ? 0 : ciclo);
}

void DatosPatrocinadores::AvanzarContratosTrasCarrera() {
  // The first two steps act on different slots, empty and contracted, and neither changes a state,
  // so no slot is counted down twice in one call.
  ActualizarTemporizadoresSlots();
  ActualizarExpiracionContratosSlots();
  AvanzarCicloPatrocinadores();
}

// ---- Contracts ----

void DatosPatrocinadores::FirmarContratoSlot(int indice_slot, int indice_patrocinador) {
  // The advance is added at every call, with no test of the slot's state or its current offers, so
  // the caller must sign once and with a sponsor on offer. Slot 3 with sponsor 1 adds 10000 and
  // runs for 3 races.
  DatosGenerales::SumarDinero(GetAdelanto(indice_slot, indice_patrocinador));
  SetPatrocinadorActualSlot(indice_slot, indice_patrocinador);
  SetEstadoSlot(indice_slot, estado_slot_contratado);
  SetExpiracionContratoSlot(indice_slot, GetTiempoExpiracionContratoPatrocinador(indice_slot, indice_patrocinador));
}

void DatosPatrocinadores::FinalizarContratoSlot(int indice_slot) {
  // An integer draw excludes its upper end: 2, 3 or 4 races.
  const int espera = AlmacenDatos::Motor().random().Range(espera_minima_tras_contrato, espera_maxima_tras_contrato + 1);
  SetContadorAparicionOfertasSlot(indice_slot, espera);
  // The wait only counts down in an empty slot, so without this state it would stay frozen.
  SetEstadoSlot(indice_slot, estado_slot_vacio);
  // Payments look at the sponsor alone; if it stayed stored, the ended contract would go on
  // paying.
  SetPatrocinadorActualSlot(indice_slot, sin_patrocinador);
}

// ---- Payment ----

int DatosPatrocinadores::GetDineroEtapaPatrocinadores() {
  int dinero = 0;
  for (int s = 0; s < numero_slots; ++s) {
    const int p = GetPatrocinadorActualSlot(s);
    // Objective sponsors add 0 here, so the two kinds of slot need no separate loops. In a new
    // career only slot 0 pays, 6000.
    if (p != sin_patrocinador) dinero += GetRecompensasEtapa(s, p);
  }
  return dinero;
}

int DatosPatrocinadores::GetDineroObjetivoPatrocinadores(int posicion) {
  const int puesto = posicion + 1;  // finishing place counted from 1, as targets are
  int dinero = 0;
  for (int s = 0; s < numero_slots; ++s) {
    const int p = GetPatrocinadorActualSlot(s);
    // Position 2 is place 3: in slot 3, sponsor 0 (target 3) pays 10000 and sponsor 1 (target 2)
    // nothing. Per-race sponsors have target 0, which no place from 1 up can meet.
    if (p != sin_patrocinador && puesto <= GetObjetivosPatrocinadores(s, p))
      dinero += GetRecompensasObjetivoCumplido(s, p);
  }
  return dinero;
}
