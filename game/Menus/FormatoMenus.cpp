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
  // Works on the magnitude as unsigned, so even the most negative amount has one.
  unsigned long long resto = valor < 0 ? 0ULL - static_cast<unsigned long long>(valor)
                                       : static_cast<unsigned long long>(valor);
  std::string invertido;
  int digitos = 0;
  do {
    if (digitos > 0 && digitos % 3 == 0) invertido.push_back(',');
    invertido.push_back(static_cast<char>('0' + resto % 10));
    resto /= 10;
    ++digitos;
  } while (resto > 0);
  if (valor < 0) invertido.push_back('-');
  return {invertido.rbegin(), invertido.rend()};
}
