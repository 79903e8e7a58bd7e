#pragma once
// The naming rule of the livery pictures a player imports, and the largest side an imported body
// texture keeps. One PNG file per class and team lives in the data folder, named
// "modelo_<class>_piloto_<team>" with no extension (modelo_1_piloto_7). The name is built only
// from the two numbers, so it never names anything outside the data folder.

#include <string>

class VariablesGlobalesTexturasCargadas {
 public:
  VariablesGlobalesTexturasCargadas() = delete;

  static constexpr int max_textura_carrocerias = 1024;  // pixels, the longer side of a body texture

  static std::string GetNombreTexturaCargadaCarroceria(int indice_modelo_coche, int indice_piloto);
};
