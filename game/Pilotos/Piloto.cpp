/*
 * Takes the driver's name from the car object's name.
 */
#include "game/Pilotos/Piloto.hpp"

#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"

void Piloto::Start() { nombre_piloto = DatosPilotos::GetNombrePilotoPorNombreCoche(object().name()); }
