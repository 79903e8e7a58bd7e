/*
 * Fills the standings grid in two stages: names, points and totals are first gathered as strings
 * and integers in memory and sorted there, and then the finished rows are written to the labels.
 * Awake collects the labels that the scene left unset and writes the header once; each OnEnable
 * repeats the whole fill through RellenarTabla. The user's stored name is altered while a fill
 * runs, so whatever reads it in that time sees the marked form.
 */
#include "game/Menus/MenuListadoClasificacion.hpp"

#include <utility>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

// The first `n` labels among an object's children, in child order.
template <std::size_t N>
void EtiquetasHijas(const engine::Object& padre, std::array<engine::ui::Label*, N>& out) {
  const auto& hijos = padre.transform().children();
  for (std::size_t c = 0; c < N && c < hijos.size(); ++c) {
    // A label already set by the scene is kept; only empty slots are taken from the child at the
    // same position, so child order must match column order.
    if (!out[c]) out[c] = hijos[c]->object().GetComponent<engine::ui::Label>();
  }
}

void Escribir(engine::ui::Label* etiqueta, const std::string& texto) {
  if (etiqueta) etiqueta->SetText(texto);
}

}  // namespace

void MenuListadoClasificacion::Awake() {
  if (cabecera) EtiquetasHijas(*cabecera, textos_cabecera);
  for (std::size_t r = 0; r < numero_filas; ++r) {
    if (array_filas[r]) EtiquetasHijas(array_filas[r]->object(), matriz_textos_filas[r]);
  }
  Escribir(textos_cabecera[columna_posicion], texto_cabecera_posicion);
  Escribir(textos_cabecera[columna_piloto], TextoJuego::titulo_piloto);
  for (int k = 0; k < numero_circuitos; ++k) {
    // Circuits are headed by number from 1: k = 0 writes "1" in column 2, k = 15 writes "16" in
    // column 17.
    Escribir(textos_cabecera[static_cast<std::size_t>(columna_primer_circuito + k)], std::to_string(k + 1));
  }
  Escribir(textos_cabecera[columna_total], texto_cabecera_total);
}

void MenuListadoClasificacion::OnEnable() { RellenarTabla(); }

void MenuListadoClasificacion::RellenarTabla() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  nombre_piloto_player = DatosPilotos::GetNombrePilotoPlayer();
  // The plain name has to be saved before this call, since it is what the last line of the fill
  // puts back.
  DatosPilotos::SetNombrePilotoPlayer(nombre_piloto_player + codigo_comprobador);
  const std::string nombre_marcado = DatosPilotos::GetNombrePilotoPlayer();

  for (int r = 0; r < numero_filas; ++r) {
    TextosFila& fila = textos_filas_[static_cast<std::size_t>(r)];
    // Row 0 starts as the user and row r as computer driver r - 1, so the computer indices run
    // from 0 to 18.
    fila[columna_piloto] = r == 0 ? nombre_marcado : DatosPilotos::GetNombresPilotosIA(r - 1);
    int total = 0;
    for (int k = 0; k < numero_circuitos; ++k) {
      const int puntos = DatosGenerales::GetPuntuacionesPlayers(r, k, coche_seleccionado);
      fila[static_cast<std::size_t>(columna_primer_circuito + k)] = std::to_string(puntos);
      total += puntos;
    }
    fila[columna_total] = std::to_string(total);
    // The total is also kept as a number because the sort needs numeric order; as text, "9" would
    // rank above "10".
    array_puntuaciones_totales[static_cast<std::size_t>(r)] = total;
  }

  // An exchange sort, best total first: equal totals are never exchanged with each other, but a
  // row may pass another with its total on the way, so the order of ties follows from the rule.
  for (std::size_t i = 0; i < numero_filas; ++i) {
    for (std::size_t j = i + 1; j < numero_filas; ++j) {
      // With totals A 5, B 5, C 9, the first pass exchanges A and C, giving C, B, A: B now
      // precedes A although they are level.
      if (array_puntuaciones_totales[i] < array_puntuaciones_totales[j]) {
        std::swap(array_puntuaciones_totales[i], array_puntuaciones_totales[j]);
        std::swap(textos_filas_[i], textos_filas_[j]);
      }
    }
  }

  for (std::size_t r = 0; r < numero_filas; ++r) {
    TextosFila& fila = textos_filas_[r];
    const bool es_player = fila[columna_piloto] == nombre_marcado;
    // Cuts the added code off the end, so the label shows the name as the user knows it. It must
    // follow the comparison above, which needs the marked form.
    if (es_player) fila[columna_piloto].resize(nombre_piloto_player.size());
    if (array_filas[r]) array_filas[r]->color = es_player ? color_casilla_player : color_casilla_ia;
    // Positions are numbered after the sort, so drivers level on points still get different
    // numbers.
    fila[columna_posicion] = std::to_string(r + 1);
    for (std::size_t c = 0; c < numero_columnas; ++c) Escribir(matriz_textos_filas[r][c], fila[c]);
  }

  const std::array<const std::string*, DatosGenerales::numero_clases_coche> titulos = {
      &TextoJuego::titulo_campeonato, &TextoJuego::titulo_campeonato_resistencia,
      &TextoJuego::titulo_campeonato_alta_velocidad};
  // A class index outside the list leaves the title as it was.
  if (guitext_titulo && coche_seleccionado >= 0 && coche_seleccionado < DatosGenerales::numero_clases_coche) {
    guitext_titulo->SetText(*titulos[static_cast<std::size_t>(coche_seleccionado)]);
  }

  // Nothing returns earlier from the fill, so this is always reached; a new early return would
  // leave the code in the stored name.
  DatosPilotos::SetNombrePilotoPlayer(nombre_piloto_player);
}

void MenuListadoClasificacion::LeerFilas(std::array<TextosFila, numero_filas>& out) const {
  for (std::size_t r = 0; r < numero_filas; ++r) {
    for (std::size_t c = 0; c < numero_columnas; ++c) {
      const engine::ui::Label* etiqueta = matriz_textos_filas[r][c];
      out[r][c] = etiqueta ? etiqueta->text() : std::string();
    }
  }
}
