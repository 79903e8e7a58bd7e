/*
 * Two values, the view and the distance step, are kept here and passed on to the follow camera.
 * Button and key both end in CambiarSiguienteVistaCamara, where asking for another view only
 * switches and asking for the current one only steps. Awake looks the camera up before Start sets
 * its distance; without a camera the state still advances.
 */
#include "game/Principales/ControlCamara.hpp"

#include <array>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/SmoothFollow.hpp"
#include "game/Principales/GestionadorRendimientoJuego.hpp"

void ControlCamara::Awake() {
  if (engine::Object* camara = scene().Find(nombre_camara_exterior))
    script_camara = camara->GetComponent<SmoothFollow>();
}

void ControlCamara::Start() {
  estado_camara = estado_camara_inicial;
  if (script_camara) {
    script_camara->SetDistancia(distancia_cam_1);
    script_camara->SetAltura(distancia_cam_1);
  }
}

void ControlCamara::Update() {
  // The key steps the distance of the view shown, like its button; not behind an open menu.
  if (engine().input().KeyPressed(engine::Key::C) && engine().time().timeScale() > 0.0f) {
    CambiarSiguienteVistaCamara(static_cast<int>(tipo_vista));
  }
}

void ControlCamara::CambiarSiguienteVistaCamara(int indice_tipo_vista) {
  // The index arrives as a plain int, so it is checked before the cast.
  if (indice_tipo_vista < static_cast<int>(TipoVistaCamara::frontal) ||
      indice_tipo_vista > static_cast<int>(TipoVistaCamara::trasera)) {
    return;
  }
  const auto vista = static_cast<TipoVistaCamara>(indice_tipo_vista);
  if (vista != tipo_vista) {
    tipo_vista = vista;
    if (script_camara) script_camara->CambiarObjetivoVistaCamara(indice_tipo_vista);
    return;
  }
  // Wraps after the last step: (3 + 1) % 4 = 0.
  estado_camara = (estado_camara + 1) % numero_estados_camara;
  if (script_gestionador_rendimiento) script_gestionador_rendimiento->EstablecerDetalleCoches(estado_camara);
  AplicarDistanciaEstado();
}

void ControlCamara::AplicarDistanciaEstado() {
  if (!script_camara) return;
  const std::array<float, numero_estados_camara> distancias = {distancia_cam_0, distancia_cam_1, distancia_cam_2,
                                                               distancia_cam_3};
  const float distancia = distancias[static_cast<std::size_t>(estado_camara)];
  // With the default distances step 2 is 11 back and 11 up, but step 3 is 18 back and 9 up.
  const bool lejano = estado_camara == numero_estados_camara - 1;
  script_camara->SetDistancia(distancia);
  script_camara->SetAltura(lejano ? distancia * factor_altura_estado_lejano : distancia);
}
