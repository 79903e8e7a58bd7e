#pragma once
// The race camera's controls: one button per view (front, rear) and the camera key. Pressing the
// button of the other view swings the follow camera to that view; pressing the button of the view
// already shown (or the key) steps through four camera distances, and every race car is told the
// step so that the far steps draw cheaper wheels.

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

class GestionadorRendimientoJuego;
class SmoothFollow;

class ControlCamara : public engine::Component {
 public:
  static constexpr int numero_estados_camara = 4;
  static constexpr int estado_camara_inicial = 1;
  static constexpr float factor_altura_estado_lejano = 0.5f;  // the farthest step looks from half its distance up
  inline static const char* const nombre_camara_exterior = "CamaraExterior";

  void Awake() override;
  void Start() override;
  void Update() override;

  // The view button of view `indice_tipo_vista` (a TipoVistaCamara value).
  void CambiarSiguienteVistaCamara(int indice_tipo_vista);
  // The distance step; car controllers read it at their start to pick their wheels.
  int GetEstadoCamara() const { return estado_camara; }
  TipoVistaCamara GetTipoVista() const { return tipo_vista; }

  int estado_camara = estado_camara_inicial;
  TipoVistaCamara tipo_vista = TipoVistaCamara::trasera;
  SmoothFollow* script_camara = nullptr;
  GestionadorRendimientoJuego* script_gestionador_rendimiento = nullptr;  // (scene)
  // Camera distance of each step, units (scene).
  float distancia_cam_0 = 6.0f;
  float distancia_cam_1 = 8.0f;
  float distancia_cam_2 = 11.0f;
  float distancia_cam_3 = 18.0f;

 private:
  void AplicarDistanciaEstado();
};
