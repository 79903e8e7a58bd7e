/*
 * Gathers lookups that menus share: audio sources by object name, a scene load timed to a sound,
 * and car pictures. It holds no state, and a missing object, source, clip or picture gives null,
 * zero or no action.
 */
#include "game/Menus/RecursosMenus.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "game/Utilidades/Utilidades.hpp"

engine::AudioSource* RecursosMenus::BuscarSonidoPulsacion(const engine::Scene& escena) {
  return BuscarSonido(escena, nombre_sonido_pulsacion);
}

engine::AudioSource* RecursosMenus::BuscarSonido(const engine::Scene& escena, std::string_view nombre) {
  engine::Object* objeto = escena.Find(nombre);
  // Null means either no object of that name or an object without an audio source.
  return objeto ? objeto->GetComponent<engine::AudioSource>() : nullptr;
}

void RecursosMenus::ReproducirSonido(engine::AudioSource* sonido) {
  if (sonido) Utilidades::ActivarSonido(*sonido);
}

float RecursosMenus::DuracionSonido(const engine::AudioSource* sonido) {
  return sonido && sonido->clip ? sonido->clip->length() : 0.0f;
}

void RecursosMenus::CargarEscenaTrasSonido(engine::Component& quien, const engine::AudioSource* sonido,
                                           std::string escena) {
  // A clip of 0.2 s delays the load by 0.2 s; a null source gives a delay of 0.
  quien.StartRoutine(Utilidades::CargarEscena(std::move(escena), DuracionSonido(sonido)));
}

std::shared_ptr<engine::Sprite> RecursosMenus::IconoMenuCoche(engine::Resources& recursos, int coche) {
  const std::string ruta = std::string(ruta_icono_menu_coche) + std::to_string(coche);
  // Asked before Load, so a class without a picture gives null and Load is not called for it.
  if (!recursos.Has<engine::Sprite>(ruta)) return nullptr;
  return recursos.Load<engine::Sprite>(ruta);
}
