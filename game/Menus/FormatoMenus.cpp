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

std::string FormatoMenus::Miles(long long valor) {
  // Digits of the magnitude, grouped from the right; unsigned so the most negative value has one.
  unsigned long long resto = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor) : static_cast<unsigned long long>(valor);
  std::string texto;
  int cifras = 0;
  do {
    if (cifras > 0 && cifras % 3 == 0) texto.insert(texto.begin(), ',');
    texto.insert(texto.begin(), static_cast<char>('0' + resto % 10));
    resto /= 10;
    ++cifras;
  } while (resto > 0);
  if (valor < 0) texto.insert(texto.begin(), '-');
  return texto;
}
