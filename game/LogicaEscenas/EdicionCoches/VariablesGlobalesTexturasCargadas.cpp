/*
 * Joins two numbers into a file name by plain concatenation, without checking either, so a
 * negative index would simply appear with its sign.
 */
#include "game/LogicaEscenas/EdicionCoches/VariablesGlobalesTexturasCargadas.hpp"

std::string VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(int indice_modelo_coche,
                                                                                 int indice_piloto) {
  std::string nombre = "modelo_";
  nombre += std::to_string(indice_modelo_coche);
  nombre += "_piloto_";
  nombre += std::to_string(indice_piloto);
  return nombre;
}
