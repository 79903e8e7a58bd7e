/*
 * Runs the reward button from press to confirmation. BotonVerVideo locks the button and passes the
 * request to a receiver on ad_video, which later calls RecompensaGanada or unlocks the button
 * again. The reward is stored at once, and Recompensar updates the screen after a delay. The two
 * offer flags choose the reward, with maintenance taking precedence if both are set.
 */
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Publicidad/ReceptorRecompensaMantenimiento.hpp"
#include "game/Publicidad/ReceptorVideoRecompensa.hpp"
#include "game/Publicidad/RecompensasVideo.hpp"

void GestionadorRecompensaVideo::Awake() {
  EstablecerTexturaBotonDesactivado(false);
  if (!ad_video) ad_video = scene().Find(nombre_ad_video);
}

void GestionadorRecompensaVideo::Start() {
  if (recompensa_mantenimiento && !HayRecompensaMantenimiento()) EstablecerTexturaBotonDesactivado(true);
  if (recompensa_mas_potencia && RecompensasVideo::GetPotenciaExtraPendiente(DatosCoches::GetCocheSeleccionado())) {
    // With this set, BotonVerVideo returns at once, so a second power reward cannot be requested
    // while one is pending.
    boton_ver_video_pulsado = true;
    EstablecerTexturaBotonDesactivado(true);
    MostrarRecompensaEfectuada();
  }
}

void GestionadorRecompensaVideo::EstablecerTexturaBotonDesactivado(bool b) {
  if (!boton_ver_video) return;
  boton_ver_video->sprite = b ? textura_desactivado : textura_activado;
  if (auto* boton = boton_ver_video->object().GetComponent<engine::ui::Button>()) boton->interactable = !b;
}

bool GestionadorRecompensaVideo::HayRecompensaMantenimiento() {
  return RecompensasVideo::ComponenteMasGastado(DatosCoches::GetCocheSeleccionado()) >= 0;
}

void GestionadorRecompensaVideo::BotonVerVideo() {
  if (boton_ver_video_pulsado || !ad_video) return;
  // Checked again at the press, since Start's answer reflects only the moment the screen opened.
  if (recompensa_mantenimiento && !HayRecompensaMantenimiento()) return;
  for (const auto& componente : ad_video->components()) {
    if (auto* receptor = dynamic_cast<ReceptorVideoRecompensa*>(componente.get())) {
      // The lock comes before the call because the receiver undoes it when no video can be shown.
      // Locking afterwards would leave the button dead after a refusal.
      boton_ver_video_pulsado = true;
      EstablecerTexturaBotonDesactivado(true);
      receptor->ShowRewardBasedVideo();
      return;
    }
  }
}

void GestionadorRecompensaVideo::RecompensaGanada() {
  const int c = DatosCoches::GetCocheSeleccionado();
  if (recompensa_mantenimiento) {
    // Granted before the delay, so leaving the screen during the wait does not lose the reward.
    RecompensasVideo::ConcederMantenimientoGratuito(c);
  } else if (recompensa_mas_potencia) {
    RecompensasVideo::ConcederPotenciaExtra(c);
  }
  StartRoutine(Recompensar());
}

engine::Routine GestionadorRecompensaVideo::Recompensar() {
  co_await engine::WaitSeconds(retardo_recompensa);
  if (recompensa_mantenimiento) {
    if (script_gestionador_panel_mantenimiento) script_gestionador_panel_mantenimiento->RecompensaMantenimientoConcedida();
  } else if (recompensa_mas_potencia) {
    MostrarRecompensaEfectuada();
  }
}

void GestionadorRecompensaVideo::MostrarRecompensaEfectuada() {
  if (HUD_recompensa_efectuada) HUD_recompensa_efectuada->SetActive(true);
  if (HUD_informacion_recompensa) HUD_informacion_recompensa->SetActive(false);
}
