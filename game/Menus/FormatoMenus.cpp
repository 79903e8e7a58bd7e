#include "game/Menus/FormatoMenus.hpp"

#include <cmath>
#include <cstdio>

double FormatoMenus::Redondear(double valor, int decimales) {
  const double escala = std::pow(10.0, decimales);
  const double redondeado = std::round(valor * escala) / escala;
  return redondeado == 0.0 ? 0.0 : redondeado;
}

std::string FormatoMenus::Decimales(double valor, int decimales) {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.*f", decimales, Redondear(valor, decimales));
  return texto;
}

std::string FormatoMenus::Numero(double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.7g", valor);
  return texto;
}

std::string FormatoMenus::Miles(long long valor) {
  // Digits of the magnitude, taken as unsigned so that the most negative value has one too.
  unsigned long long resto = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor);
  char invertido[40];
  int n = 0;
  int digitos = 0;
  do {
    if (digitos > 0 && digitos % 3 == 0) invertido[n++] = ',';
    invertido[n++] = static_cast<char>('0' + resto % 10);
    resto /= 10;
    ++digitos;
  } while (resto > 0);
  std::string texto;
  texto.reserve(static_cast<std::size_t>(n) + 1);
  if (valor < 0) texto.push_back('-');
  while (n > 0) texto.push_back(invertido[--n]);
  return texto;
}

std::string FormatoMenus::Recortar(std::string_view texto, std::size_t max_caracteres) {
  // Byte offsets where each character starts (continuation bytes are 10xxxxxx).
  std::size_t caracteres = 0;
  std::size_t corte = 0;  // where the kept part ends when the text must be cut
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0u) == 0x80u) continue;
    if (caracteres + 1 == max_caracteres) corte = i;
    ++caracteres;
  }
  if (caracteres <= max_caracteres) return std::string(texto);
  if (max_caracteres == 0) return {};
  return std::string(texto.substr(0, corte)) + "\u2026";
}
