#pragma once
// The sponsor store. A career has six sponsor slots: slots 0-2 take per-race sponsors (a fixed
// payment after every championship race), slots 3-5 objective sponsors (a bonus after every
// championship race in which the player reaches a target place). Every sponsor pays an advance when
// the contract is signed and every contract runs for a fixed number of races. Each slot has its
// own catalogue of six sponsors; which two a free slot offers follows a championship-wide cycle
// counter that grows by one per championship race, so better offers appear as the career goes on,
// and after a contract ends the slot stays empty for a few races.
//
// Static members only: the catalogue is fixed, the slot state lives in the preferences store and is
// read and written at every call. The sponsor screen signs and ends contracts, the results screen
// advances the counters and pays, the main menu and the finance view read.

#include <array>
#include <optional>

class DatosPatrocinadores {
 public:
  DatosPatrocinadores() = delete;

  static constexpr int numero_slots = 6;
  static constexpr int numero_patrocinadores_slot = 6;
  static constexpr int primer_slot_objetivo = 3;  // slots 0-2 per race, 3-5 objectives

  // Slot states ("EstadoSlot_").
  static constexpr int estado_slot_vacio = 0;
  static constexpr int estado_slot_ofertas_disponibles = 1;
  static constexpr int estado_slot_contratado = 2;
  static constexpr int sin_patrocinador = -1;

  static constexpr int ciclo_maximo = 120;          // the cycle counter returns to 0 after it
  static constexpr int retraso_ciclo_por_slot = 3;  // races; each slot's offers start 3 races after the previous one's
  static constexpr int espera_minima_tras_contrato = 2;  // races an ended contract leaves the slot empty, 2..4
  static constexpr int espera_maxima_tras_contrato = 4;

  // One slot's catalogue: five tables of six sponsors. A per-race sponsor has target and bonus 0; an
  // objective sponsor has payment per race 0. A target k is a finishing place counted from 1.
  struct CatalogoSlot {
    std::array<int, numero_patrocinadores_slot> adelantos;                      // advance
    std::array<int, numero_patrocinadores_slot> recompensas_etapa;              // payment per race
    std::array<int, numero_patrocinadores_slot> objetivos;                      // target place
    std::array<int, numero_patrocinadores_slot> recompensas_objetivo_cumplido;  // bonus on target
    std::array<int, numero_patrocinadores_slot> tiempos_contratos;              // length in races
  };

  static constexpr std::array<CatalogoSlot, numero_slots> array_catalogo_patrocinadores = {{
      // Slot 0, per race
      {{4600, 5800, 6700, 7400, 6000, 6000},
       {6000, 4000, 7500, 8000, 9700, 7000},
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {3, 4, 5, 6, 5, 8}},
      // Slot 1, per race
      {{5000, 4000, 6700, 6400, 6000, 8300},
       {10000, 14000, 15500, 12000, 8500, 7000},
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {5, 6, 4, 8, 5, 4}},
      // Slot 2, per race
      {{5000, 6000, 8000, 5500, 7200, 6700},
       {10000, 7000, 8400, 9000, 13500, 6000},
       {0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0},
       {4, 6, 5, 8, 5, 8}},
      // Slot 3, objectives
      {{5000, 10000, 8000, 7500, 6200, 5800},
       {0, 0, 0, 0, 0, 0},
       {3, 2, 2, 1, 2, 3},
       {10000, 10000, 8000, 6000, 8000, 12000},
       {4, 3, 5, 4, 5, 4}},
      // Slot 4, objectives
      {{6000, 8000, 10000, 6000, 8000, 7100},
       {0, 0, 0, 0, 0, 0},
       {1, 2, 3, 2, 3, 2},
       {10000, 14000, 10000, 9000, 16000, 14000},
       {6, 4, 5, 8, 5, 8}},
      // Slot 5, objectives
      {{5000, 5000, 7700, 7400, 8000, 9200},
       {0, 0, 0, 0, 0, 0},
       {2, 3, 2, 1, 2, 1},
       {12000, 9000, 16000, 14000, 12000, 7000},
       {3, 3, 5, 4, 5, 5}},
  }};

  // The two sponsors a free slot offers.
  struct ParOfertas {
    int oferta_0;
    int oferta_1;
  };

  // The slot whose offers the player opened last on the sponsor screen. Not persisted; 0 at start.
  static int indice_slot_activo;

  // Restores indice_slot_activo, as a new run of the game begins.
  static void ReiniciarValoresEnMemoria();

  // ---- Slot state ----
  // A new career starts with sponsor 0 of slot 0 signed for 3 races and the other slots empty.
  static int GetEstadoSlot(int indice_slot);
  static void SetEstadoSlot(int indice_slot, int valor);
  static int GetPatrocinadorActualSlot(int indice_slot);  // -1 none
  static void SetPatrocinadorActualSlot(int indice_slot, int indice_patrocinador);
  static int GetExpiracionContratoSlot(int indice_slot);  // races left on the contract
  static void SetExpiracionContratoSlot(int indice_slot, int valor);
  static int GetContadorAparicionOfertasSlot(int indice_slot);  // races before an empty slot offers again
  static void SetContadorAparicionOfertasSlot(int indice_slot, int valor);
  static int GetReseteoCicloPatrocinadores();  // cycle counter, 0-120
  static void SetReseteoCicloPatrocinadores(int v);

  // ---- Catalogue (0 for a slot or sponsor outside the tables, such as "no sponsor", -1) ----
  static int GetAdelanto(int indice_slot, int indice_patrocinador);
  static int GetRecompensasEtapa(int indice_slot, int indice_patrocinador);
  static int GetObjetivosPatrocinadores(int indice_slot, int indice_patrocinador);
  static int GetRecompensasObjetivoCumplido(int indice_slot, int indice_patrocinador);
  static int GetTiempoExpiracionContratoPatrocinador(int indice_slot, int indice_patrocinador);

  // Only when the slot has 0 races left: sets them to the sponsor's contract length.
  static void ResetearTiempoExpiracionContratoSlot(int indice_slot, int indice_patrocinador);

  // ---- Offers ----
  // The pair a slot offers now, or none while its waiting count is above 0 or the cycle counter has
  // not reached the slot's schedule. Counter r, slot s: r > 3s+100 -> 4,5; r > 3s+80 -> 3,4;
  // r > 3s+40 -> 2,3; r > 3s+20 -> 1,2; r >= 3s -> 0,1.
  static std::optional<ParOfertas> GetOfertasDisponiblesSlot(int indice_slot);
  // The main menu's badge: slots not under contract that have an offer pair now.
  static int ComprobarOfertasDisponibles();

  // ---- After a championship race the player did not retire from, in this order ----
  // Empty slots count their waiting races down.
  static void ActualizarTemporizadoresSlots();
  // Signed contracts lose one race.
  static void ActualizarExpiracionContratosSlots();
  // The cycle counter moves on one race, from 120 back to 0.
  static void AvanzarCicloPatrocinadores();
  // The three steps above, in order.
  static void AvanzarContratosTrasCarrera();

  // ---- Contracts (the sponsor screen) ----
  // Signing: the advance is added to the money; the slot holds the sponsor for its full length.
  static void FirmarContratoSlot(int indice_slot, int indice_patrocinador);
  // Ending a contract whose races ran out: the slot is empty, with no sponsor, and waits 2 to 4 races
  // (a random draw) before it can offer again.
  static void FinalizarContratoSlot(int indice_slot);

  // ---- Payment after a championship race (0-based finishing position) ----
  // Over the slots that hold a sponsor (whatever their state and races left): the per-race payments,
  // and the bonuses whose target place the position reaches (position + 1 <= target). Position 0
  // reaches every target, which gives the finance view its sum of all bonuses.
  static int GetDineroEtapaPatrocinadores();
  static int GetDineroObjetivoPatrocinadores(int posicion);
};
