#pragma once
// The "watch a video" button and its offer: free maintenance (car development) or 5 % more engine
// power for the coming race (race preparation). The button asks the scene object "AdVideo" to show
// a rewarded video; once the video has been watched the receiver grants the reward here, and half
// a second later the screen tells so: the maintenance panel plays its purchase sound and checks the
// maintenance again, or the offer gives way to the "reward granted" element. One video per visit:
// the button greys out once pressed, and a power reward already waiting for its race shows as
// granted when the screen opens. A car with every component perfect has no free step to win: the
// maintenance offer shows no video then (its button opens greyed out).

#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

class ReceptorRecompensaMantenimiento;
class ReceptorVideoRecompensa;

class GestionadorRecompensaVideo : public engine::Component {
 public:
  inline static const char* const nombre_ad_video = "AdVideo";
  static constexpr float retardo_recompensa = 0.5f;  // seconds

  // Shows the active sprite and finds "AdVideo".
  void Awake() override;
  // A power reward already waiting shows as granted; a maintenance offer with nothing to repair
  // greys out.
  void Start() override;

  void BotonVerVideo();
  // The receiver: the video has been watched. Grants the reward and starts Recompensar.
  void RecompensaGanada();
  engine::Routine Recompensar();
  void EstablecerTexturaBotonDesactivado(bool b);

  engine::ui::Image* boton_ver_video = nullptr;
  std::shared_ptr<engine::Sprite> textura_activado;
  std::shared_ptr<engine::Sprite> textura_desactivado;
  bool boton_ver_video_pulsado = false;
  engine::Object* ad_video = nullptr;
  bool recompensa_mantenimiento = false;
  bool recompensa_mas_potencia = false;
  ReceptorRecompensaMantenimiento* script_gestionador_panel_mantenimiento = nullptr;
  engine::Object* HUD_recompensa_efectuada = nullptr;
  engine::Object* HUD_informacion_recompensa = nullptr;

 private:
  static bool HayRecompensaMantenimiento();
  void MostrarRecompensaEfectuada();
};
