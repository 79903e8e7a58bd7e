#include "game/Utilidades/Utilidades.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

bool Utilidades::cargando_escena = false;

engine::Routine Utilidades::CargarEscena(std::string escena, float retardo) {
  if (cargando_escena) co_return;
  cargando_escena = true;
  co_await engine::WaitSeconds(retardo);
  // Utilidades is process-wide like the career stores and reaches the engine through their binding.
  AlmacenDatos::Motor().scenes().Load(escena);
  cargando_escena = false;
}

void Utilidades::ActivarSonido(engine::AudioSource& sonido) { sonido.PlayOneShot(sonido.clip, 1.0f); }
