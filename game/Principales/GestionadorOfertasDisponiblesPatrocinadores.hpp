#pragma once
// The offers panel of the sponsors screen: the two sponsors a slot offers, side by side, each with
// its accept button. Accepting signs that sponsor for the slot whose offers are open: the advance
// is paid at once and the slot shows its new contract.

#include <array>

#include "engine/core/Component.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class GestionadorSlotPatrocinadores;
class HUDDinero;

class GestionadorOfertasDisponiblesPatrocinadores : public engine::Component {
 public:
  void Awake() override;

  // Accept button of offer card `indice_boton` (0 the first, 1 the second).
  void BotonContratar(int indice_boton);
  // The panel's close button: back to the slots without signing.
  void BotonCerrarOfertas();

  // The one road to a signed contract, for the buttons, the scripted user and the tests alike:
  // signs sponsor `indice_patrocinador` for a slot that is not under contract. False (nothing
  // changed) for a slot under contract or outside the six.
  static bool FirmarContrato(int indice_slot, int indice_patrocinador);

  std::array<GestionadorSlotPatrocinadores*, DatosPatrocinadores::numero_slots> array_script_gestionadores_slots{};
  // The panel this component shows the offers on (it hides it once a contract is signed).
  engine::Object* panel_ofertas = nullptr;
  HUDDinero* script_hud_dinero = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
};
