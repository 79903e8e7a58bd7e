#pragma once
// The game's own advertisements: the cards the house advertisement service serves between a race
// and its results. They advertise the game to its player — a tip, the next race of the career, a
// feature worth trying — and nothing else. A personalised card may speak of the player's career
// (the next circuit, a worn component); a non-personal one, served when the player has not
// accepted personalised advertising, uses nothing but general texts.
//
// The cards take turns in a fixed order, so a run shows the same cards in the same order; the
// texts follow the saved language.

#include <optional>
#include <string>

#include "engine/platform/AdService.hpp"

class AnunciosPropios {
 public:
  AnunciosPropios() = delete;

  // The words around the cards on screen, in the saved language.
  struct TextosPantalla {
    std::string publicidad;            // the tag over a card
    std::string no_personalizado;      // beside it, for a non-personal card
    std::string recompensa_en;         // "... 5 s": the rewarded video's countdown
    std::string recompensa_conseguida;
    std::string titulo_consentimiento;
    std::string rechazar;              // the consent form's decline
  };
  static TextosPantalla Pantalla();

  static constexpr int numero_consejos = 4;
  static constexpr int numero_novedades = 3;

  // The next card; a personalised one when `personalizado`.
  static std::optional<engine::platform::HouseAd> Tarjeta(bool personalizado);
  // The card for a turn of the rotation (for the tests): personalised turns put the next race
  // first and a worn component's reminder among the tips.
  static engine::platform::HouseAd TarjetaTurno(int turno, bool personalizado);
  // Starts the rotation over, as a new run of the game begins.
  static void ReiniciarValoresEnMemoria();

 private:
  static int turno_;
};
