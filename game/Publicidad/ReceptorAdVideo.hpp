#pragma once
// The component of the scene object "AdVideo": it answers the reward button's request by showing
// a rewarded video through the advertising service and, once the player has watched it to the
// end, has the button grant its reward. A video closed early grants nothing, and the button can
// be used again.

#include <memory>

#include "engine/core/Component.hpp"
#include "game/Publicidad/ReceptorVideoRecompensa.hpp"

class GestionadorRecompensaVideo;

class ReceptorAdVideo : public engine::Component, public ReceptorVideoRecompensa {
 public:
  void ShowRewardBasedVideo() override;

  GestionadorRecompensaVideo* script_gestionador_recompensa_video = nullptr;  // the button (scene)

 private:
  std::shared_ptr<bool> vida_ = std::make_shared<bool>(true);
};
