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
