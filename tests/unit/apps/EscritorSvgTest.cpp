// The SVG writer of the race report: every text escaped so the document parses whatever a career's
// names hold, numbers the same in every locale, and the document closed once.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "corvanta-sim/EscritorSvg.hpp"

namespace {

using sim::EscritorSvg;

TEST(EscritorSvg, TextsAreEscapedAndBrokenBytesReplaced) {
  struct Caso {
    std::string texto, escrito;
  };
  const std::vector<Caso> casos = {
      {"T. Ardwell", "T. Ardwell"},
      {"<b>&\"'", "&lt;b&gt;&amp;&quot;&apos;"},
      {"Ni\xc3\xb1o 1\xc2\xba", "Ni\xc3\xb1o 1\xc2\xba"},     // UTF-8 kept
      {"a\x01" "b\nc\x7f", "a?b?c?"},                          // control characters
      {"\xff\xc3x\xe2\x82", "??x??"},                          // bytes that are not UTF-8
      {"\xc0\xaf \xed\xa0\x80", "?? ???"},                     // an overlong form, a surrogate
  };
  for (const Caso& c : casos) {
    std::ostringstream out;
    EscritorSvg::EscribirEscapado(out, c.texto);
    EXPECT_EQ(out.str(), c.escrito) << c.texto;
  }
}

TEST(EscritorSvg, ADocumentHasItsSizeShortNumbersAndOneEnd) {
  std::ostringstream out;
  {
    EscritorSvg svg(out, 1280.0f, 720.5f);
    svg.Linea(0.25f, -0.01f, 12.0f, 3.14159f, engine::Color(1.0f, 0.0f, 0.5f, 0.5f), 2.0f);
    svg.Polilinea({}, engine::Color::White(), 1.0f);  // nothing to draw
    svg.Texto(10.0f, 20.0f, "A & B", 12.0f, engine::Color::White(), EscritorSvg::Anclaje::fin, true);
    svg.Cerrar();
    svg.Cerrar();
  }
  const std::string s = out.str();
  EXPECT_TRUE(s.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << s;
  EXPECT_NE(s.find("width=\"1280\" height=\"720.5\" viewBox=\"0 0 1280 720.5\""), std::string::npos) << s;
  EXPECT_NE(s.find("<line x1=\"0.2\" y1=\"0\" x2=\"12\" y2=\"3.1\" stroke=\"#ff0080\" stroke-opacity=\"0.5\""),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("<polyline"), std::string::npos);
  EXPECT_NE(s.find("text-anchor=\"end\" font-weight=\"bold\" fill=\"#ffffff\">A &amp; B</text>"), std::string::npos)
      << s;
  EXPECT_TRUE(s.ends_with("</text>\n</svg>\n")) << "closed once";
}

}  // namespace
