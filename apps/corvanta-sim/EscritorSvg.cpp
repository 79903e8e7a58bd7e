/*
 * Streams an SVG document straight to the caller's output stream, holding no picture in memory.
 * The constructor writes the head and opens the root element, each drawing method appends finished
 * elements, and Cerrar writes the end tag, which nothing else does. Elements appear in call order,
 * so a later shape covers an earlier one. Numbers pass through Numero, colours through Color, and
 * outside text through EscribirEscapado, which keeps the markup well formed. The stream is held by
 * reference and has to outlive the writer.
 */
#include "corvanta-sim/EscritorSvg.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace sim {
namespace {

// Clamping before scaling keeps the result within 0..255, so it fits two hex digits; 0.5 becomes
// 127.5 and rounds to 128.
int Byte(float canal) { return static_cast<int>(std::lround(std::clamp(canal, 0.0f, 1.0f) * 255.0f)); }

// The length of the UTF-8 sequence that starts at `texto[i]`, 0 when it is not a valid one.
std::size_t LongitudUtf8(std::string_view texto, std::size_t i) {
  const auto c = static_cast<unsigned char>(texto[i]);
  std::size_t n = 0;
  if (c < 0x80) return 1;
  // Lead bytes start at C2 because C0 and C1 could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) n = 3;
  else if (c >= 0xF0 && c <= 0xF4) n = 4;
  else return 0;
  // Has to come before the loop, which would otherwise read past the end of a text cut off in
  // mid-sequence.
  if (i + n > texto.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) return 0;
  }
  // Reading a second byte is in range here: single bytes have returned already and n is at least
  // 2.
  const auto c1 = static_cast<unsigned char>(texto[i + 1]);
  // Overlong forms, the surrogates and code points past U+10FFFF.
  if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 > 0x9F) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 > 0x8F)) {
    return 0;
  }
  return n;
}

}  // namespace

EscritorSvg::EscritorSvg(std::ostream& out, float ancho, float alto) : out_(out) {
  out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  Numero(ancho);
  out_ << "\" height=\"";
  Numero(alto);
  out_ << "\" viewBox=\"0 0 ";
  Numero(ancho);
  out_ << ' ';
  Numero(alto);
  out_ << "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
}

void EscritorSvg::Numero(float valor, int decimales) {
  char cifras[48];
  // Infinity and NaN have no form as an SVG number, so they are written as 0.
  if (!std::isfinite(valor)) valor = 0.0f;
  // std::to_chars ignores the locale. The largest float has 39 digits, so with a sign, the point
  // and two decimals it takes 43 characters and fits the buffer.
  const auto r = std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::fixed, decimales);
  std::string_view texto(cifras, static_cast<std::size_t>(r.ptr - cifras));
  // The shortest form: 12.50 is 12.5, 3.0 is 3.
  if (texto.find('.') != std::string_view::npos) {
    while (texto.ends_with('0')) texto.remove_suffix(1);
    // The point goes only after the zeros: 3.0 becomes "3." and then "3".
    if (texto.ends_with('.')) texto.remove_suffix(1);
  }
  // A small negative such as -0.04 rounds to "-0.0" and is trimmed to "-0".
  if (texto == "-0") texto = "0";
  out_ << texto;
}

void EscritorSvg::Color(const char* atributo, engine::Color color) {
  static constexpr char hex[] = "0123456789abcdef";
  const int canales[3] = {Byte(color.r), Byte(color.g), Byte(color.b)};
  out_ << ' ' << atributo << "=\"#";
  for (int c : canales) out_ << hex[c >> 4] << hex[c & 15];
  out_ << '"';
  // The #rrggbb form carries no alpha, so transparency needs an attribute of its own; an opaque
  // colour leaves it out, as 1 is the default.
  if (color.a < 1.0f) {
    out_ << ' ' << atributo << "-opacity=\"";
    Numero(static_cast<float>(Byte(color.a)) / 255.0f, 2);
    out_ << '"';
  }
}

// Callers leave the start tag open for this call. Without a title the element closes itself; with
// one it needs a child, and so an end tag that matches `elemento`.
void EscritorSvg::Terminar(const char* elemento, std::string_view titulo) {
  if (titulo.empty()) {
    out_ << "/>\n";
    return;
  }
  out_ << "><title>";
  EscribirEscapado(out_, titulo);
  out_ << "</title></" << elemento << ">\n";
}

void EscritorSvg::Rectangulo(float x, float y, float ancho, float alto, engine::Color relleno) {
  out_ << "<rect x=\"";
  Numero(x);
  out_ << "\" y=\"";
  Numero(y);
  out_ << "\" width=\"";
  // SVG does not allow a negative width or height, so such a size becomes 0 and the rectangle is
  // not shown.
  Numero(std::max(ancho, 0.0f));
  out_ << "\" height=\"";
  Numero(std::max(alto, 0.0f));
  out_ << '"';
  Color("fill", relleno);
  out_ << "/>\n";
}

void EscritorSvg::Linea(float x1, float y1, float x2, float y2, engine::Color trazo, float grosor) {
  out_ << "<line x1=\"";
  Numero(x1);
  out_ << "\" y1=\"";
  Numero(y1);
  out_ << "\" x2=\"";
  Numero(x2);
  out_ << "\" y2=\"";
  Numero(y2);
  out_ << '"';
  Color("stroke", trazo);
  out_ << " stroke-width=\"";
  Numero(grosor);
  out_ << "\"/>\n";
}

void EscritorSvg::Polilinea(std::span<const Punto> puntos, engine::Color trazo, float grosor, std::string_view titulo) {
  if (puntos.empty()) return;
  out_ << "<polyline fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  Color("stroke", trazo);
  out_ << " stroke-width=\"";
  Numero(grosor);
  out_ << "\" points=\"";
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    if (i > 0) out_ << ' ';
    Numero(puntos[i].x);
    out_ << ',';
    Numero(puntos[i].y);
  }
  out_ << '"';
  Terminar("polyline", titulo);
}

void EscritorSvg::Circulo(float x, float y, float radio, engine::Color relleno, engine::Color borde, float grosor_borde,
                          std::string_view titulo) {
  out_ << "<circle cx=\"";
  Numero(x);
  out_ << "\" cy=\"";
  Numero(y);
  out_ << "\" r=\"";
  Numero(radio);
  out_ << '"';
  Color("fill", relleno);
  // With no border width the stroke is left out, which SVG takes as none, and `borde` is ignored.
  if (grosor_borde > 0.0f) {
    Color("stroke", borde);
    out_ << " stroke-width=\"";
    Numero(grosor_borde);
    out_ << '"';
  }
  Terminar("circle", titulo);
}

void EscritorSvg::Texto(float x, float y, std::string_view texto, float letra, engine::Color color, Anclaje anclaje,
                        bool negrita) {
  // Indexed by the value of Anclaje, so the order has to follow the enumerators.
  static constexpr const char* anclajes[] = {"start", "middle", "end"};
  out_ << "<text x=\"";
  Numero(x);
  out_ << "\" y=\"";
  Numero(y);
  out_ << "\" font-size=\"";
  Numero(letra);
  out_ << "\" text-anchor=\"" << anclajes[static_cast<int>(anclaje)] << '"';
  if (negrita) out_ << " font-weight=\"bold\"";
  Color("fill", color);
  out_ << '>';
  EscribirEscapado(out_, texto);
  out_ << "</text>\n";
}

void EscritorSvg::Cerrar() {
  if (cerrado_) return;
  cerrado_ = true;
  out_ << "</svg>\n";
}

void EscritorSvg::EscribirEscapado(std::ostream& out, std::string_view texto) {
  for (std::size_t i = 0; i < texto.size();) {
    const char c = texto[i];
    const std::size_t n = LongitudUtf8(texto, i);
    // Only one byte is skipped, so a good character after a broken lead byte survives: C3 followed
    // by 'A' gives "?A". Tabs and line breaks count as control characters here.
    if (n == 0 || (n == 1 && static_cast<unsigned char>(c) < 0x20) || c == 0x7F) {
      out << '?';
      ++i;
      continue;
    }
    switch (c) {
      case '&': out << "&amp;"; break;
      case '<': out << "&lt;"; break;
      case '>': out << "&gt;"; break;
      case '"': out << "&quot;"; break;
      case '\'': out << "&apos;"; break;
      // Copies the whole sequence at once, since n covers all its bytes.
      default: out << texto.substr(i, n); break;
    }
    i += n;
  }
}

}  // namespace sim
