/*
 * Turns the trophy on if campeonato_ganado is set, and never turns it off.
 */
#include "game/LogicaEscenas/Logros/GestionadorTrofeosCampeonatoGanado.hpp"

#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void GestionadorTrofeosCampeonatoGanado::Start() {
  if (trofeo && DatosGenerales::campeonato_ganado) trofeo->SetActive(true);
}
