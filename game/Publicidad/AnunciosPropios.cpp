/*
 * Builds the house cards from a rotation counter, the saved language and the career data. Tarjeta
 * takes the next turn and hands it to TarjetaTurno, which splits the number into a step within the
 * round, choosing the kind of card, and a count of finished rounds, choosing the text. Each text
 * is a Spanish and English pair that En resolves at the moment of use, so a language change shows
 * on the next card.
 */
#include "game/Publicidad/AnunciosPropios.hpp"

#include <array>
#include <string>

#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Publicidad/RecompensasVideo.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

using Textos = TextoJuego::TextosIdiomas;

const Textos kTituloConsejo{"CONSEJO", "TIP"};
const Textos kTituloNovedad{"PRUEBA ESTO", "TRY THIS"};
const Textos kTituloProximaCarrera{"PRÓXIMA CARRERA", "NEXT RACE"};
const Textos kTituloMantenimiento{"TU COCHE", "YOUR CAR"};

// The order matters: TarjetaTurno uses the entry at index 2 as the repair reminder. Its wording
// also quotes the threshold held in kEstadoRevision, so the two must change together.
const std::array<Textos, AnunciosPropios::numero_consejos> kConsejos{{
    {"Si la lluvia llega a mitad de carrera, entra en boxes a tiempo: los neumáticos de lluvia "
     "ganan segundos por vuelta en pista mojada.",
     "If rain arrives mid-race, pit in time: rain tires gain seconds a lap on a wet track."},
    {"Ir a rebufo detrás de otro coche te da potencia extra para adelantarlo en la recta.",
     "Running in another car's slipstream gives you extra power to pass it on the straight."},
    {"Un componente a 7 o menos resta velocidad: repáralo en el desarrollo del coche antes de la "
     "próxima carrera.",
     "A component at 7 or below costs speed: repair it in car development before the next race."},
    {"Conducir al ataque es más rápido, pero gasta los neumáticos antes: equilibra el estilo con las "
     "paradas.",
     "Pushing is faster but wears the tires sooner: balance the driving style with your stops."},
}};

const std::array<Textos, AnunciosPropios::numero_novedades> kNovedades{{
    {"Entrena en cualquier circuito y compara tus tiempos por compuesto y ajustes.",
     "Train on any circuit and compare your lap times by compound and setup."},
    {"Firma patrocinadores: pagan un adelanto, dinero por carrera y primas por objetivos.",
     "Sign sponsors: they pay an advance, money per race and bonuses for targets."},
    {"Pinta tu coche con una foto tuya desde el desarrollo del coche.",
     "Paint your car with a picture of your own from car development."},
}};

constexpr int kEstadoRevision = 7;  // a component at this state or below needs maintenance

int Idioma() { return DatosGenerales::GetIdiomaSeleccionadoGuardado(); }

const std::string& En(const Textos& textos) {
  // A negative language becomes a huge unsigned value, so it fails the range test like one that is
  // too large, and both fall back to entry 0, Spanish.
  const auto i = static_cast<std::size_t>(Idioma());
  return textos[i < textos.size() ? i : 0];
}

// A component of the class being played needs maintenance.
bool ComponenteGastado() {
  const int c = DatosCoches::GetCocheSeleccionado();
  const int peor = RecompensasVideo::ComponenteMasGastado(c);
  // A result of -1 means no component is below perfect; it must be ruled out before it serves as
  // an index.
  return peor >= 0 && DatosCoches::GetEstadoMantenimiento(peor, c) <= kEstadoRevision;
}

const Textos kPublicidad{"PUBLICIDAD", "ADVERTISEMENT"};
const Textos kNoPersonalizado{"no personalizada", "not personalised"};
const Textos kRecompensaEn{"Tu recompensa en", "Your reward in"};
const Textos kRecompensaConseguida{"¡Recompensa conseguida!", "Reward earned!"};
const Textos kTituloConsentimiento{"TU PRIVACIDAD", "YOUR PRIVACY"};
const Textos kRechazar{"RECHAZAR", "DECLINE"};

}  // namespace

int AnunciosPropios::turno_ = 0;

AnunciosPropios::TextosPantalla AnunciosPropios::Pantalla() {
  // The values fill TextosPantalla by position. All its fields are strings, so a changed order
  // here or in the struct would still compile and put words in the wrong place.
  return {En(kPublicidad), En(kNoPersonalizado), En(kRecompensaEn), En(kRecompensaConseguida),
          En(kTituloConsentimiento), En(kRechazar)};
}

void AnunciosPropios::ReiniciarValoresEnMemoria() { turno_ = 0; }

std::optional<engine::platform::HouseAd> AnunciosPropios::Tarjeta(bool personalizado) {
  // The counter advances after its value is taken, so the first card of a run is turn 0. Both
  // kinds of card share the counter, and a change of consent continues from the same number.
  return TarjetaTurno(turno_++, personalizado);
}

engine::platform::HouseAd AnunciosPropios::TarjetaTurno(int turno, bool personalizado) {
  engine::platform::HouseAd tarjeta;
  tarjeta.personalised = personalizado;
  // Personalised: the next race, a tip, a feature, in turn; non-personal: tips and features.
  const int ronda = personalizado ? 3 : 2;
  // The remainder of a negative number is negative in C++, so a round is added and the remainder
  // taken again: turn -1 with three steps gives -1, then 2, then 2.
  const int paso = ((turno % ronda) + ronda) % ronda;
  // Finished rounds pick the text. Personalised turn 7 has step 1 and round 2, so it is a tip, the
  // one at index 2. Negative turns count as round 0, which keeps the text index from going
  // negative.
  const int vuelta = turno < 0 ? 0 : turno / ronda;
  if (personalizado && paso == 0) {
    const int c = DatosCoches::GetCocheSeleccionado();
    int carrera = DatosGenerales::GetCarreraActual(c);
    if (carrera >= DatosGenerales::numero_circuitos) carrera = 0;  // a season ended: the next starts at race 1
    tarjeta.kind = engine::platform::HouseAdKind::NextRace;
    tarjeta.subject = carrera;
    tarjeta.title = En(kTituloProximaCarrera);
    tarjeta.body = DatosGenerales::GetNombreCircuitoActual(carrera) + " · " +
                   std::to_string(DatosGenerales::GetNumeroVueltasCircuito(carrera, c)) + " " + TextoJuego::vueltas;
    return tarjeta;
  }
  // The tip is step 1 when the next race takes step 0, and step 0 otherwise.
  if (paso == (personalizado ? 1 : 0)) {
    tarjeta.kind = engine::platform::HouseAdKind::Tip;
    // The first test keeps component states unread for a non-personal card. The reminder replaces
    // the tip due in this round, which is skipped rather than postponed.
    if (personalizado && ComponenteGastado()) {
      tarjeta.title = En(kTituloMantenimiento);
      tarjeta.body = En(kConsejos[2]);
    } else {
      tarjeta.title = En(kTituloConsejo);
      tarjeta.body = En(kConsejos[static_cast<std::size_t>(vuelta % numero_consejos)]);
    }
    return tarjeta;
  }
  // The last step of either round ends here. Non-personal turn 3 has step 1 and round 1, so it
  // shows the feature at index 1.
  tarjeta.kind = engine::platform::HouseAdKind::Feature;
  tarjeta.subject = DatosCoches::GetCocheSeleccionado();
  tarjeta.title = En(kTituloNovedad);
  tarjeta.body = En(kNovedades[static_cast<std::size_t>(vuelta % numero_novedades)]);
  return tarjeta;
}
