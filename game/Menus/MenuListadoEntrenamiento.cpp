/*
 * Turns the stored training laps into rows of text, orders them by lap time and writes them to the
 * labels. Awake links each row's child labels to the columns; OnEnable then rebuilds texts and
 * sort keys from DatosGenerales, so nothing carries over from an earlier showing. The stored laps
 * are only read: sorting moves the copies held here.
 */
#include "game/Menus/MenuListadoEntrenamiento.hpp"

#include <utility>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {
// Columns of a stored training row: lap index, compound, then the four setup indices.
constexpr std::size_t dato_vuelta = 0;
constexpr std::size_t dato_neumatico = 1;
constexpr std::size_t dato_primer_ajuste = 2;
}  // namespace

std::array<const std::string*, MenuListadoEntrenamiento::numero_columnas> MenuListadoEntrenamiento::Cabeceras() {
  // Addresses are returned rather than copies, so a caller reads each caption as it stands at that
  // moment. The order must follow the column constants.
  return {&TextoJuego::vuelta,
          &TextoJuego::tiempo,
          &TextoJuego::titulo_neumaticos,
          &TextoJuego::boton_ajustes_motor,
          &TextoJuego::boton_ajustes_transmision,
          &TextoJuego::boton_ajustes_suspension,
          &TextoJuego::boton_ajustes_aerodinamica};
}

void MenuListadoEntrenamiento::Awake() {
  for (std::size_t r = 0; r < numero_filas; ++r) {
    if (!array_filas[r]) continue;
    const auto& hijos = array_filas[r]->object().transform().children();
    for (std::size_t c = 0; c < numero_columnas && c < hijos.size(); ++c) {
      if (!matriz_textos_filas[r][c]) matriz_textos_filas[r][c] = hijos[c]->object().GetComponent<engine::ui::Label>();
    }
  }
}

void MenuListadoEntrenamiento::OnEnable() {
  const int vacia = DatosGenerales::celda_entrenamiento_vacia;
  for (std::size_t i = 0; i < numero_filas; ++i) {
    const auto& datos = DatosGenerales::matriz_datos_entrenamiento[i];
    const float tiempo = DatosGenerales::array_tiempos_entrenamiento[i];
    // The compound cell decides whether a lap counts as driven for the sort; the fixed key keeps
    // empty rows from leading the table with a low stored time.
    array_tiempos[i] = datos[dato_neumatico] == vacia ? clave_vuelta_no_realizada : tiempo;

    TextosFila& fila = textos_filas_[i];
    // Laps are stored from 0 and shown from 1, so a stored 0 reads "1".
    fila[columna_vuelta] = datos[dato_vuelta] == vacia ? texto_vacio : std::to_string(datos[dato_vuelta] + 1);
    fila[columna_tiempo] =
        tiempo == DatosGenerales::tiempo_vuelta_vacia ? std::string(texto_vacio) : Cronometro::FormatearTiempo(tiempo);
    fila[columna_neumatico] = datos[dato_neumatico] == vacia
                                  ? std::string(texto_vacio)
                                  : TextoJuego::GetNombreNeumaticoSeleccionado(datos[dato_neumatico]);
    for (std::size_t a = 0; a < numero_ajustes; ++a) {
      const int ajuste = datos[dato_primer_ajuste + a];
      // Setup choices are also stored from 0: a stored 2 reads "SET 3".
      fila[columna_primer_ajuste + a] = ajuste == vacia ? texto_vacio : prefijo_ajuste + std::to_string(ajuste + 1);
    }
  }

  // Fastest first; laps not driven carry the largest key and end up last.
  for (std::size_t j = 0; j < numero_filas; ++j) {
    for (std::size_t k = j + 1; k < numero_filas; ++k) {
      // Key and texts must move together, or times would part from their rows. Keys 100000, 92.5,
      // 90.1 become 90.1, 100000, 92.5 after the first pass and 90.1, 92.5, 100000 after the
      // second.
      if (array_tiempos[j] > array_tiempos[k]) {
        std::swap(array_tiempos[j], array_tiempos[k]);
        std::swap(textos_filas_[j], textos_filas_[k]);
      }
    }
  }

  for (std::size_t r = 0; r < numero_filas; ++r) {
    for (std::size_t c = 0; c < numero_columnas; ++c) {
      if (engine::ui::Label* etiqueta = matriz_textos_filas[r][c]) etiqueta->SetText(textos_filas_[r][c]);
    }
  }
}

void MenuListadoEntrenamiento::LeerFilas(std::array<TextosFila, numero_filas>& out) const {
  for (std::size_t r = 0; r < numero_filas; ++r) {
    for (std::size_t c = 0; c < numero_columnas; ++c) {
      const engine::ui::Label* etiqueta = matriz_textos_filas[r][c];
      // A cell without a label reads as an empty string, which differs from the "--" of a lap not
      // driven.
      out[r][c] = etiqueta ? etiqueta->text() : std::string();
    }
  }
}
