/*
 * Restores normal time and full volume, waits for the fixed duration, then loads the main menu or
 * the results according to the flag in DatosGenerales, read after the wait.
 */
#include "game/Publicidad/EscenaIntermediaIntersticial.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void EscenaIntermediaIntersticial::Start() { StartRoutine(Continuar()); }

engine::Routine EscenaIntermediaIntersticial::Continuar() {
  // A race may have left the game paused or muted.
  engine().time().SetTimeScale(1.0f);
  engine().audio().SetVolume(1.0f);
  co_await engine::WaitSeconds(duracion);
  engine().scenes().Load(DatosGenerales::venimos_de_configuracion_coche ? escena_menu_principal : escena_resultado);
}
