/*
 * Maps an achievement index to a condition on the persistent stores, and turns newly met
 * conditions into stored unlocks and announcements. CondicionLogro holds the rules;
 * ComprobarAlgunLogroDesbloqueado runs them as a question, MostrarMensajesLogros runs the same
 * test again and writes. Conditions are judged at the moment of the call, so the race's results
 * must be in the stores before either runs. The index alone selects the threshold and the title,
 * so the group starts, the array sizes and the title order have to change together.
 */
#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"

#include <array>

#include "game/LogicaEscenas/Logros/GestionadorMensajesLogros.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

// Thresholds of the milestone achievements, in index order from the first of each group.
constexpr std::array<float, 5> kMillas = {100.0f, 500.0f, 1000.0f, 10000.0f, 100000.0f};  // 2-6
constexpr std::array<int, 4> kVictorias = {1, 10, 100, 500};                              // 7-10
constexpr std::array<int, 3> kVictoriasCampeonato = {4, 8, 16};                          // 11-13
constexpr std::array<int, 3> kCampeonatos = {1, 3, 10};                                  // 14-16
constexpr std::array<int, 5> kVelocidades = {190, 200, 220, 230, 250};                   // 19-23, mph
constexpr int kPrimerLogroMillas = 2;
constexpr int kPrimerLogroVictorias = 7;
constexpr int kPrimerLogroVictoriasCampeonato = 11;
constexpr int kPrimerLogroCampeonatos = 14;
constexpr int kLogroMejoras = 17;
constexpr int kLogroPitstop = 18;
constexpr int kPrimerLogroVelocidad = 19;
constexpr float kRecordPitstop = 3.0f;  // seconds: a stop this short or shorter

// Whether `indice` lies in the group that starts at `primero` with `n` members; its place in it.
bool EnGrupo(int indice, int primero, std::size_t n, std::size_t& k) {
  // The range is half open, and k is left untouched when the index falls outside, so callers may
  // use it only after a true result.
  if (indice < primero || indice >= primero + static_cast<int>(n)) return false;
  k = static_cast<std::size_t>(indice - primero);
  return true;
}

// Holds addresses rather than copies, so a title is read from TextoJuego when asked for and
// follows a later change of the text.
const std::array<const std::string*, GestionLogrosDesbloqueados::numero_logros> kTitulos = {
    &TextoJuego::titulo_logro_0,  &TextoJuego::titulo_logro_1,  &TextoJuego::titulo_logro_2,
    &TextoJuego::titulo_logro_3,  &TextoJuego::titulo_logro_4,  &TextoJuego::titulo_logro_5,
    &TextoJuego::titulo_logro_6,  &TextoJuego::titulo_logro_7,  &TextoJuego::titulo_logro_8,
    &TextoJuego::titulo_logro_9,  &TextoJuego::titulo_logro_10, &TextoJuego::titulo_logro_11,
    &TextoJuego::titulo_logro_12, &TextoJuego::titulo_logro_13, &TextoJuego::titulo_logro_14,
    &TextoJuego::titulo_logro_15, &TextoJuego::titulo_logro_16, &TextoJuego::titulo_logro_17,
    &TextoJuego::titulo_logro_18, &TextoJuego::titulo_logro_19, &TextoJuego::titulo_logro_20,
    &TextoJuego::titulo_logro_21, &TextoJuego::titulo_logro_22, &TextoJuego::titulo_logro_23,
    &TextoJuego::titulo_logro_24, &TextoJuego::titulo_logro_25, &TextoJuego::titulo_logro_26,
    &TextoJuego::titulo_logro_27, &TextoJuego::titulo_logro_28, &TextoJuego::titulo_logro_29,
    &TextoJuego::titulo_logro_30, &TextoJuego::titulo_logro_31, &TextoJuego::titulo_logro_32,
    &TextoJuego::titulo_logro_33, &TextoJuego::titulo_logro_34, &TextoJuego::titulo_logro_35,
    &TextoJuego::titulo_logro_36, &TextoJuego::titulo_logro_37, &TextoJuego::titulo_logro_38,
    &TextoJuego::titulo_logro_39,
};

}  // namespace

void GestionLogrosDesbloqueados::Awake() { coche_seleccionado = DatosCoches::GetCocheSeleccionado(); }

// Tries the single indices and groups in turn; an index that belongs to none of them ends at the
// final false.
bool GestionLogrosDesbloqueados::CondicionLogro(int indice, int coche) {
  std::size_t k = 0;
  if (indice == 0) return !DatosGenerales::abandonar_carrera;
  // Equality, not "at least": this holds only while the race counter stands exactly at the number
  // of circuits.
  if (indice == 1) return DatosGenerales::GetCarreraActual(coche) == DatosGenerales::numero_circuitos;
  if (EnGrupo(indice, kPrimerLogroMillas, kMillas.size(), k)) {
    return DatosEstadisticos::GetMillasRealizadas(coche) >= kMillas[k];
  }
  // Index 9, for example, gives k = 9 - 7 = 2, so it needs kVictorias[2] = 100 wins.
  if (EnGrupo(indice, kPrimerLogroVictorias, kVictorias.size(), k)) {
    return DatosEstadisticos::GetCarrerasGanadasTotales(coche) >= kVictorias[k];
  }
  if (EnGrupo(indice, kPrimerLogroVictoriasCampeonato, kVictoriasCampeonato.size(), k)) {
    return DatosEstadisticos::GetCarrerasGanadasCampeonato(coche) >= kVictoriasCampeonato[k];
  }
  if (EnGrupo(indice, kPrimerLogroCampeonatos, kCampeonatos.size(), k)) {
    return DatosEstadisticos::GetCampeonatosGanados(coche) >= kCampeonatos[k];
  }
  if (indice == kLogroMejoras) {
    // One area below the last upgrade step is enough to fail; the loop has to finish for the
    // achievement to count.
    for (int area = 0; area < DatosCoches::numero_areas_mejora; ++area) {
      if (DatosCoches::GetNivelMejoraCoche(coche, area) < DatosCoches::numero_pasos_mejora) return false;
    }
    return true;
  }
  if (indice == kLogroPitstop) return DatosGenerales::record_pitstop <= kRecordPitstop;
  if (EnGrupo(indice, kPrimerLogroVelocidad, kVelocidades.size(), k)) {
    // Strictly greater, unlike the other milestones: a top speed of exactly 200 does not earn
    // index 20, while 201 does.
    return DatosEstadisticos::GetVelocidadMaximaconseguida(coche) > kVelocidades[k];
  }
  // Here k is the circuit itself: index 26 looks at circuit 26 - 24 = 2. The win is recognised by
  // player 0's points there being equal to the first entry of the points table.
  if (EnGrupo(indice, primer_logro_circuito, DatosGenerales::numero_circuitos, k)) {
    return DatosGenerales::GetPuntuacionesPlayers(0, static_cast<int>(k), coche) ==
           DatosGenerales::array_puntuaciones_conseguidas[0];
  }
  return false;
}

const std::string& GestionLogrosDesbloqueados::TituloLogro(int indice) {
  // Static because the function returns a reference, which must outlive the call for a bad index
  // too.
  static const std::string vacio;
  if (indice < 0 || indice >= numero_logros) return vacio;
  return *kTitulos[static_cast<std::size_t>(indice)];
}

bool GestionLogrosDesbloqueados::ComprobarAlgunLogroDesbloqueado() const {
  // Reads the class afresh instead of using the member, so the answer does not depend on Awake
  // having run.
  const int c = DatosCoches::GetCocheSeleccionado();
  for (int i = 0; i < numero_logros; ++i) {
    if (!DatosEstadisticos::GetLogrosDesbloqueados(i, c) && CondicionLogro(i, c)) return true;
  }
  return false;
}

void GestionLogrosDesbloqueados::MostrarMensajesLogros() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  for (int i = 0; i < numero_logros; ++i) {
    if (DatosEstadisticos::GetLogrosDesbloqueados(i, coche_seleccionado) || !CondicionLogro(i, coche_seleccionado)) {
      continue;
    }
    // The unlock is stored before the announcement and outside the check for the notifier, so a
    // scene without one still records it.
    DatosEstadisticos::SetLogrosDesbloqueados(i, coche_seleccionado);
    if (script_gestionador_mensajes_logros) {
      script_gestionador_mensajes_logros->MostrarNuevoMensajeLogro(
          TituloLogro(i), script_gestionador_mensajes_logros->IconoLogro(i));
    }
  }
}
