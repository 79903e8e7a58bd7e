/*
 * Turns race events into single lines of text by filling templates from TextoJuego into a fixed
 * character buffer. The work passes through Escritor, which appends piece by piece and closes
 * itself at the first piece that does not fit. Event and retirement lines begin with the lap text
 * from PrefijoVuelta, and their own template continues in the same writer. The versions that
 * return a string format into a stack array of bytes_linea and copy the result out before the
 * array goes away.
 */
#include "game/Principales/FormatoInformeCarrera.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/NombresPilotosCarrera.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

constexpr std::string_view kDesconocido = "?";
// Room for any 32-bit int with its sign and terminator (12 bytes). A longer figure is cut by
// snprintf, which still terminates it.
constexpr std::size_t kBytesCifra = 24;
// Templates may use {0} to {2}. The marker test reads a single digit, so this cannot grow past 10.
constexpr int kNumeroValores = 3;

// A line being written into fixed room. Once a piece does not fit, what fits of it (whole
// characters) ends the line: nothing after it is added, so a cut line never has holes.
struct Escritor {
  // Invariant: usados is at most destino.size(), or the subtraction in Anadir would wrap to a huge
  // room.
  std::span<char> destino;
  std::size_t usados = 0;
  bool lleno = false;

  // Copies what fits and closes the writer if something was left out. With 2 bytes of room, "añ"
  // (3 bytes) starts at n = 2; texto[2] is the second byte of the ñ, so n drops to 1 and just "a"
  // is written.
  void Anadir(std::string_view texto) {
    if (lleno) return;
    std::size_t n = std::min(texto.size(), destino.size() - usados);
    // Being strictly shorter also makes texto[n] a valid read below. A piece that fits exactly
    // leaves the writer open, and the next non-empty piece closes it.
    if (n < texto.size()) {
      lleno = true;
      // Continuation bytes (10xxxxxx) belong to the character before them.
      while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0u) == 0x80u) --n;
    }
    std::copy_n(texto.data(), n, destino.data() + usados);
    usados += n;
  }
  void Rellenar(std::string_view plantilla, std::span<const std::string_view> valores);
};

// Walks the template once, copying plain text and swapping markers for values. Inserted values are
// not scanned again, so a name that contains "{1}" comes out as it is.
void Escritor::Rellenar(std::string_view plantilla, std::span<const std::string_view> valores) {
  std::size_t i = 0;
  while (i < plantilla.size() && !lleno) {
    const std::size_t llave = plantilla.find('{', i);
    // The npos test must come first, since npos + 2 would wrap to a small index. The length test
    // then covers both the digit and the closing brace.
    const bool marca = llave != std::string_view::npos && llave + 2 < plantilla.size() && plantilla[llave + 2] == '}' &&
                       plantilla[llave + 1] >= '0' && plantilla[llave + 1] < '0' + kNumeroValores;
    if (!marca) {
      // Text up to the next brace (or the end); a brace that marks nothing is text too.
      const std::size_t fin = llave == std::string_view::npos ? plantilla.size() : llave + 1;
      // Taking the brace along moves i forward by at least one, so the loop ends. "{x}" is written
      // as "{" and then "x}".
      Anadir(plantilla.substr(i, fin - i));
      i = fin;
      continue;
    }
    Anadir(plantilla.substr(i, llave - i));
    const auto k = static_cast<std::size_t>(plantilla[llave + 1] - '0');
    // A marker with no value behind it disappears: "{1}" with a single value writes nothing.
    if (k < valores.size()) Anadir(valores[k]);
    i = llave + 3;
  }
}

// The current name of a compound (TipoNeumatico order), read in place.
std::string_view NombreNeumatico(int neumatico) {
  // Pointers rather than copies: the returned view refers to the TextoJuego string itself and
  // holds until that string changes.
  const std::array<const std::string*, 6> nombres = {
      &TextoJuego::titulo_neumaticos_super_blandos, &TextoJuego::titulo_neumaticos_blandos,
      &TextoJuego::titulo_neumaticos_medios,        &TextoJuego::titulo_neumaticos_duros,
      &TextoJuego::titulo_neumaticos_lluvia_intermedios, &TextoJuego::titulo_neumaticos_lluvia_extrema};
  if (neumatico < 0 || static_cast<std::size_t>(neumatico) >= nombres.size()) return kDesconocido;
  return *nombres[static_cast<std::size_t>(neumatico)];
}

// The current words for a lane (0 outer, 1 centre, 2 inner, 3 the apron beside the pit lane).
std::string_view NombreCarril(int carril) {
  const std::array<const std::string*, 4> nombres = {&TextoJuego::informe_carril_0, &TextoJuego::informe_carril_1,
                                                     &TextoJuego::informe_carril_2, &TextoJuego::informe_carril_3};
  if (carril < 0 || static_cast<std::size_t>(carril) >= nombres.size()) return kDesconocido;
  return *nombres[static_cast<std::size_t>(carril)];
}

// A kind outside the listed ones falls through to the no-events text, so there is a valid
// reference to return in any case.
const std::string& Plantilla(TipoEventoCarrera tipo) {
  switch (tipo) {
    case TipoEventoCarrera::parada_boxes: return TextoJuego::informe_evento_parada;
    case TipoEventoCarrera::cambio_carril: return TextoJuego::informe_evento_carril;
    case TipoEventoCarrera::adelantamiento: return TextoJuego::informe_evento_adelantamiento;
    case TipoEventoCarrera::accidente: return TextoJuego::informe_evento_accidente;
    case TipoEventoCarrera::fallo_motor: return TextoJuego::informe_evento_fallo_motor;
    case TipoEventoCarrera::lluvia_inicio: return TextoJuego::informe_evento_lluvia_inicio;
    case TipoEventoCarrera::lluvia_fin: return TextoJuego::informe_evento_lluvia_fin;
    case TipoEventoCarrera::pista_mojada: return TextoJuego::informe_evento_pista_mojada;
    case TipoEventoCarrera::pista_seca: return TextoJuego::informe_evento_pista_seca;
  }
  return TextoJuego::informe_sin_eventos;
}

// The view in valores points at the local buffer, which is enough because Rellenar copies the
// characters before this returns.
void PrefijoVuelta(int vuelta, Escritor& linea) {
  char numero[kBytesCifra];
  std::snprintf(numero, sizeof numero, "%d", vuelta);
  const std::array<std::string_view, 1> valores = {numero};
  linea.Rellenar(TextoJuego::informe_vuelta_evento, valores);
}

}  // namespace

// Clamping usados keeps the writer's invariant: a count beyond the buffer is treated as a full
// one, and the buffer's size comes back.
std::size_t FormatoInformeCarrera::Rellenar(std::string_view plantilla, std::span<const std::string_view> valores,
                                            std::span<char> destino, std::size_t usados) {
  Escritor linea{destino, std::min(usados, destino.size())};
  linea.Rellenar(plantilla, valores);
  return linea.usados;
}

// The returned view points into destino, so it lasts as long as the caller's buffer. {0} is the
// driver the event belongs to; the meaning of {1} and {2} depends on the kind.
std::string_view FormatoInformeCarrera::LineaEvento(const EventoCarrera& evento, const NombresPilotosCarrera& nombres,
                                                    std::span<char> destino) {
  Escritor linea{destino};
  PrefijoVuelta(evento.vuelta, linea);
  char segundos[kBytesCifra];
  // One decimal, so 6.34 reads "6.3". The buffer must outlive the Rellenar call below, because
  // valores holds a view of it.
  std::snprintf(segundos, sizeof segundos, "%.1f", static_cast<double>(evento.segundos));
  std::array<std::string_view, kNumeroValores> valores = {nombres.Nombre(evento.indice_carrera), {}, {}};
  switch (evento.tipo) {
    case TipoEventoCarrera::parada_boxes:
      valores[1] = NombreNeumatico(evento.neumaticos);
      valores[2] = segundos;
      break;
    case TipoEventoCarrera::cambio_carril: valores[1] = NombreCarril(evento.carril); break;
    case TipoEventoCarrera::adelantamiento: valores[1] = nombres.Nombre(evento.adelantado); break;
    // The other kinds keep {1} and {2} as empty views, which write nothing if a template names
    // them.
    default: break;
  }
  linea.Rellenar(Plantilla(evento.tipo), valores);
  return {destino.data(), linea.usados};
}

std::string FormatoInformeCarrera::LineaEvento(const EventoCarrera& evento, const NombresPilotosCarrera& nombres) {
  std::array<char, bytes_linea> linea;
  return std::string(LineaEvento(evento, nombres, linea));
}

// Index 0 is the user's car, the one whose retirement ends the race.
std::string FormatoInformeCarrera::LineaAbandono(int vuelta, const NombresPilotosCarrera& nombres) {
  std::array<char, bytes_linea> destino;
  Escritor linea{destino};
  PrefijoVuelta(vuelta, linea);
  const std::array<std::string_view, 1> valores = {nombres.Nombre(0)};
  linea.Rellenar(TextoJuego::informe_evento_abandono, valores);
  return {destino.data(), linea.usados};
}

std::string FormatoInformeCarrera::LineaInicio() {
  std::array<char, bytes_linea> destino;
  Escritor linea{destino};
  if (DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento)) {
    // Held in a named string because valores keeps a view of it until the template is filled.
    const std::string circuito = DatosGenerales::GetNombreCircuitoActual(DatosGenerales::indice_circuito_entrenamiento);
    const std::array<std::string_view, 1> valores = {circuito};
    linea.Rellenar(TextoJuego::informe_inicio_entrenamiento, valores);
  } else {
    const std::string circuito =
        DatosGenerales::GetNombreCircuitoActual(DatosGenerales::GetCarreraActual(DatosCoches::GetCocheSeleccionado()));
    const std::string vueltas = std::to_string(DatosGenerales::numero_vueltas_circuito);
    const std::array<std::string_view, 2> valores = {circuito, vueltas};
    linea.Rellenar(TextoJuego::informe_inicio_carrera, valores);
  }
  return {destino.data(), linea.usados};
}
