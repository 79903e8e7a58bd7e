#pragma once
// Numbers as the menus print them: a fixed number of decimals with a point, halves rounded away
// from zero (0.25 with one decimal reads 0.3, -0.25 reads -0.3), and never a "-0.0": a value that
// rounds to zero prints as zero; money with thousands separators.

#include <cstddef>
#include <string>
#include <string_view>

class FormatoMenus {
 public:
  FormatoMenus() = delete;

  static std::string Decimales(double valor, int decimales);
  // Money and prices as every screen shows them, whole with thousands separators ("#,0"):
  // 1,000,000; -1,500; 0.
  static std::string Miles(long long valor);
  // The text as a label of limited room shows it: at most `max_caracteres` characters (not
  // bytes, so a letter is never split), the last of them "…" when the text was longer.
  static std::string Recortar(std::string_view texto, std::size_t max_caracteres);
  // The value as rounded for `decimales` decimals (zero without its sign).
  static double Redondear(double valor, int decimales);
  // The plain number form of the screens that print a figure as it comes: up to seven significant
  // digits, no trailing zeros ("2.4", "6.4", "190").
  static std::string Numero(double valor);
};
