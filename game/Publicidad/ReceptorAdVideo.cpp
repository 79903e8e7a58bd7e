/*
 * Asks the service for a rewarded video and reports the outcome to the button's component. A
 * reward calls RecompensaGanada; a refusal or an unrewarded close unlocks the button.
 */
#include "game/Publicidad/ReceptorAdVideo.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/AdService.hpp"
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"

void ReceptorAdVideo::ShowRewardBasedVideo() {
  std::weak_ptr<bool> vivo = vida_;
  // Both callbacks share this flag, which outlives the function, so the closing callback can tell
  // a finished video from an abandoned one.
  auto recompensado = std::make_shared<bool>(false);
  const bool mostrado = engine().ads().ShowRewarded(
      [this, vivo, recompensado](const engine::platform::RewardItem&) {
        *recompensado = true;
        if (!vivo.expired() && script_gestionador_recompensa_video) script_gestionador_recompensa_video->RecompensaGanada();
      },
      [this, vivo, recompensado] {
        // Closed before the end: the offer stays open.
        if (vivo.expired() || *recompensado || !script_gestionador_recompensa_video) return;
        script_gestionador_recompensa_video->boton_ver_video_pulsado = false;
        script_gestionador_recompensa_video->EstablecerTexturaBotonDesactivado(false);
      });
  // A video that was not shown must free the button here.
  if (!mostrado && script_gestionador_recompensa_video) {
    script_gestionador_recompensa_video->boton_ver_video_pulsado = false;
    script_gestionador_recompensa_video->EstablecerTexturaBotonDesactivado(false);
  }
}
