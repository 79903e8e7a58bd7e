/*
 * Finds the marker by name; a node without one stays as it is.
 */
#include "game/CreadorEntorno/EliminarEsferaWaypoint.hpp"

#include "engine/core/Scene.hpp"

void EliminarEsferaWaypoint::Start() {
  if (engine::Object* esfera = object().FindChild("Sphere")) scene().Destroy(*esfera);
}
