#pragma once
// The race report as a picture, for `corvanta-sim race --report FILE.svg`: the two charts of the
// results screen's report, drawn in the game's colours on its dark menu ground.
// - The position chart: laps along (0 is the start), places 1 to 20 down: a faint line per car and
//   the user's bold on top, a dot wherever a car stopped in the pits in the colour of the compound
//   it fitted, the names in their final order on the right, the spells of wet track shaded.
// - The user's lap times: a bar per lap in the colour of the compound it was run on, so the stints
//   show as runs of one colour; the laps with a stop marked, the best lap named.
// A training run (the user's car alone) has only the lap times, with the setup of each lap under
// its bar. The texts are the game's English ones.

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "corvanta-sim/EscritorSvg.hpp"
#include "game/Principales/InformeCarrera.hpp"

namespace sim {

// The game's English name of a compound (TipoNeumatico value); "" for any other value.
const std::string& NombreNeumatico(int neumatico);

// What the picture tells beyond the report itself.
struct DatosInformeSvg {
  static constexpr int numero_coches = VueltaInforme::numero_coches;
  std::string titulo;     // the circuit, the class, the laps, the weather
  std::string subtitulo;  // how the user's race went
  std::array<std::string, numero_coches> nombres{};  // drivers by race index
};

class InformeSvg {
 public:
  static constexpr float ancho = 1280.0f;

  InformeSvg(const InformeCarrera& informe, const DatosInformeSvg& datos);

  // Writes the whole SVG document.
  void Escribir(std::ostream& out) const;

 private:
  using Punto = EscritorSvg::Punto;
  struct Area {
    float izquierda, arriba, derecha, abajo;
  };
  struct Tramo {  // a spell of wet track, in race seconds
    float desde, hasta;
  };

  float Alto() const;
  float AltoPosiciones() const;
  float AltoTiempos() const;
  // x of a lap boundary (0 the start) and of a moment of the race, in `area`.
  float XVuelta(const Area& area, float vuelta) const;
  float XTiempo(const Area& area, float tiempo) const;
  float YPuesto(int posicion) const;

  void Cabecera(EscritorSvg& svg) const;
  void Panel(EscritorSvg& svg, float arriba, float alto, std::string_view titulo) const;
  void TramosMojados(EscritorSvg& svg, const Area& area) const;
  void EjeVueltas(EscritorSvg& svg, const Area& area) const;
  void GraficoPosiciones(EscritorSvg& svg) const;
  void GraficoTiempos(EscritorSvg& svg, const Area& area) const;
  // The compounds of the race and the wet track; the marks of the position chart.
  void Leyenda(EscritorSvg& svg, float x, float y) const;
  void LeyendaMarcas(EscritorSvg& svg, float x, float y) const;

  const InformeCarrera& informe_;
  const DatosInformeSvg& datos_;
  int vueltas_eje_ = 1;  // laps along the x axis
  std::vector<Tramo> tramos_mojados_;
  std::array<bool, 6> neumaticos_usados_{};
};

}  // namespace sim
