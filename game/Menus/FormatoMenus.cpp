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
