#include "game/Utilidades/Utilidades.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

bool Utilidades::cargando_escena = false;

namespace {

// Holds the pending flag for the sequence that raised it. A sequence ended before it loads (its
// button's panel hidden during the wait, its scene replaced by another road) lowers it on the way
// out; otherwise every later button of the run would be ignored.
class CargaPendiente {
 public:
  CargaPendiente() { Utilidades::cargando_escena = true; }
  ~CargaPendiente() { Utilidades::cargando_escena = false; }
  CargaPendiente(const CargaPendiente&) = delete;
  CargaPendiente& operator=(const CargaPendiente&) = delete;
};

}  // namespace

engine::Routine Utilidades::CargarEscena(std::string escena, float retardo) {
  if (cargando_escena) co_return;
  const CargaPendiente pendiente;
  co_await engine::WaitSeconds(retardo);
  // Utilidades is process-wide like the career stores and reaches the engine through their binding.
  AlmacenDatos::Motor().scenes().Load(escena);
}

void Utilidades::ActivarSonido(engine::AudioSource& sonido) { sonido.PlayOneShot(sonido.clip, 1.0f); }
