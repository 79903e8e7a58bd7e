#pragma once
// A small writer of SVG documents as text: rectangles, lines, polylines, circles and text in user
// units, colours as the game's theme gives them. Enough for the charts of a race report, which a
// browser opens as they stand; numbers are written the same whatever the locale, and every text
// (a driver's name comes from the career) is escaped, with control characters and broken UTF-8
// replaced, so the document always parses.

#include <iosfwd>
#include <span>
#include <string_view>

#include "engine/core/Math.hpp"

namespace sim {

class EscritorSvg {
 public:
  struct Punto {
    float x = 0.0f;
    float y = 0.0f;
  };
  enum class Anclaje { inicio, centro, fin };

  // Writes the document's head: `ancho` × `alto` user units, shown at that many pixels.
  EscritorSvg(std::ostream& out, float ancho, float alto);

  void Rectangulo(float x, float y, float ancho, float alto, engine::Color relleno);
  void Linea(float x1, float y1, float x2, float y2, engine::Color trazo, float grosor);
  // A line through the points; `titulo` (if any) is what a browser shows on pointing at it.
  void Polilinea(std::span<const Punto> puntos, engine::Color trazo, float grosor, std::string_view titulo = {});
  void Circulo(float x, float y, float radio, engine::Color relleno, engine::Color borde, float grosor_borde,
               std::string_view titulo = {});
  void Texto(float x, float y, std::string_view texto, float letra, engine::Color color,
             Anclaje anclaje = Anclaje::inicio, bool negrita = false);
  // Writes the document's end; nothing may be drawn after it.
  void Cerrar();

  // `texto` as XML character data: the five special characters escaped, control characters and
  // bytes that are not UTF-8 replaced by '?'.
  static void EscribirEscapado(std::ostream& out, std::string_view texto);

 private:
  void Numero(float valor, int decimales = 1);
  void Color(const char* atributo, engine::Color color);
  // Ends the open tag of `elemento`, with `titulo` as its title when there is one.
  void Terminar(const char* elemento, std::string_view titulo);

  std::ostream& out_;
  bool cerrado_ = false;
};

}  // namespace sim
