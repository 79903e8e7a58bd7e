#pragma once
// The "watch a video" offer as the screens place it: the button "BotonVerVideo" across the top of
// its place and the offer's text under it, with the scene object "AdVideo" that shows the rewarded
// video (ReceptorAdVideo) linked to the button's controller (GestionadorRecompensaVideo). The
// screen says which reward the offer grants and links what that reward needs.

#include <string_view>

#include "scenes/Kit/Kit.hpp"

class GestionadorRecompensaVideo;

namespace scenes {

struct OfertaVideoConstruida {
  engine::Object* raiz = nullptr;  // "RecompensaVideo": holds the controller
  GestionadorRecompensaVideo* recompensa = nullptr;
  engine::ui::Label* informacion = nullptr;  // "InformacionRecompensa", its HUD_informacion_recompensa
  kit::Lugar lugar_informacion;              // where that text stands, for what may take its place
};

// `lugar` inside `padre` is about 250 × 150 canvas units: a small button over three short lines.
OfertaVideoConstruida ConstruirOfertaVideo(engine::Scene& escena, engine::Object& padre, const kit::Lugar& lugar,
                                           std::string_view texto_boton, std::string_view informacion);

}  // namespace scenes
