/*
 * Builds the watch-a-video offer under a given parent: a button with a text below it, wired to a
 * reward component that is linked both ways with an ad receiver.
 */
#include "scenes/Publicidad/ConstruirOfertaVideo.hpp"

#include "engine/ui/Label.hpp"
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"
#include "game/Publicidad/ReceptorAdVideo.hpp"

namespace scenes {

namespace {
constexpr float kHuecoInformacion = 8.0f;  // from the button down to the offer's text
}  // namespace

OfertaVideoConstruida ConstruirOfertaVideo(engine::Scene& escena, engine::Object& padre, const kit::Lugar& lugar,
                                           std::string_view texto_boton, std::string_view informacion) {
  OfertaVideoConstruida o;
  o.raiz = &kit::Nodo(escena, "RecompensaVideo", padre, lugar);
  // Created from the scene by its fixed name alone, with neither `padre` nor the offer's root
  // given as its parent.
  engine::Object& ad_video = escena.CreateObject(GestionadorRecompensaVideo::nombre_ad_video);
  auto& receptor = ad_video.AddComponent<ReceptorAdVideo>();
  auto& recompensa = o.raiz->AddComponent<GestionadorRecompensaVideo>();
  receptor.script_gestionador_recompensa_video = &recompensa;
  recompensa.ad_video = &ad_video;
  o.recompensa = &recompensa;

  const float ancho = lugar.tamano.x;
  // The click handler keeps a reference to the component itself, not to a local, so it outlives
  // this call but needs the component to exist whenever it runs.
  kit::Boton ver = kit::CrearBoton(
      escena, *o.raiz, {"BotonVerVideo"}, {{0.0f, 0.0f}, {ancho, tema::alto_boton_pequeno}}, texto_boton,
      [&recompensa] { recompensa.BotonVerVideo(); }, tema::boton_seleccion);
  recompensa.boton_ver_video = ver.cara;
  const float y_informacion = tema::alto_boton_pequeno + kHuecoInformacion;
  // The text gets the height left over, so `lugar` must be taller than the button plus the 8-unit
  // gap.
  o.lugar_informacion = {{0.0f, y_informacion}, {ancho, lugar.tamano.y - y_informacion}};
  o.informacion =
      &kit::Parrafo(escena, "InformacionRecompensa", *o.raiz, o.lugar_informacion, informacion, tema::texto_detalle);
  recompensa.HUD_informacion_recompensa = &o.informacion->object();
  return o;
}

}  // namespace scenes
