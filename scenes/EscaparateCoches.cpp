#include "scenes/EscaparateCoches.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/ControlVehiculos/MaterialesCoche.hpp"
#include "game/ControlVehiculos/Rotor.hpp"
#include "game/LogicaEscenas/GestionadorCocheMenu.hpp"
#include "scenes/CocheCarrera.hpp"
#include "scenes/Kit/Tema.hpp"

namespace scenes {

namespace {

using engine::Vec3;

constexpr float kCampoVision = 30.0f;          // degrees, vertical
constexpr float kAlturaCamara = 3.2f;          // units above the turntable
constexpr float kVelocidadGiro = 18.0f;        // degrees per second
constexpr float kGiroInicial = 215.0f;         // degrees about the vertical when the screen opens
constexpr float kAlturaMedioCoche = 0.7f;      // units: where the camera aims on the car
constexpr float kAnguloLuz = 40.0f;            // degrees below the horizon
constexpr float kGiroLuz = 30.0f;              // degrees about the vertical

}  // namespace

GestionadorCocheMenu& ConstruirEscaparateCoches(engine::Scene& escena, const OpcionesEscaparate& opciones) {
  engine::Resources& recursos = escena.engine().resources();
  auto& ambiente = escena.CreateObject("IluminacionMenu").AddComponent<engine::RenderSettings>();
  ambiente.ambient_light = tema::ambiente_escaparate;

  engine::Object& luz = escena.CreateObject("Luz");
  luz.transform().SetEulerAngles(Vec3(kAnguloLuz, kGiroLuz, 0.0f));
  luz.AddComponent<engine::Light>();

  // The camera looks at the car from the front and a little above; it is turned so that the car's
  // middle is seen at the asked point of the screen.
  engine::Object& camara_objeto = escena.CreateObject("CamaraMenu");
  auto& camara = camara_objeto.AddComponent<engine::Camera>();
  camara.field_of_view = kCampoVision;
  camara.clear_flags = engine::CameraClear::SolidColor;
  camara.background_color = tema::fondo;
  const Vec3 objetivo(0.0f, kAlturaMedioCoche, 0.0f);
  const Vec3 posicion(0.0f, kAlturaMedioCoche + kAlturaCamara, -opciones.distancia);
  camara_objeto.transform().SetPosition(posicion);
  camara_objeto.transform().LookAt(objetivo);
  const float alto = engine::ui::Canvas::kReferenceHeight;
  const float ancho = engine::ui::Canvas::kReferenceWidth;
  const float medio_vertical = std::tan(kCampoVision * 0.5f * 3.14159265f / 180.0f);
  const float dx = (opciones.punto_pantalla.x / ancho - 0.5f) * 2.0f * medio_vertical * (ancho / alto);
  const float dy = (0.5f - opciones.punto_pantalla.y / alto) * 2.0f * medio_vertical;
  // Turning the camera by the angles the point lies off the middle brings the car there.
  camara_objeto.transform().Rotate(Vec3(std::atan(dy) * 180.0f / 3.14159265f, -std::atan(dx) * 180.0f / 3.14159265f,
                                        0.0f));

  engine::Object& plato = escena.CreateObject("PlatoGiratorio");
  // The car first shows its front three-quarters, then turns on.
  plato.transform().SetEulerAngles(Vec3(0.0f, kGiroInicial, 0.0f));
  plato.AddComponent<Rotor>().velocidad_rotacion = kVelocidadGiro;
  const std::shared_ptr<const AparienciaCoches> apariencia = CrearAparienciaCoches(recursos);
  engine::Object& gestor_objeto = escena.CreateObject("GestionadorCocheMenu");
  auto& gestor = gestor_objeto.AddComponent<GestionadorCocheMenu>();
  auto& pintura = gestor_objeto.AddComponent<MaterialesCoche>();
  for (int c = 0; c < GestionadorCocheMenu::numero_clases; ++c) {
    const auto k = static_cast<std::size_t>(c);
    engine::Object& coche =
        CrearModeloExposicion(escena, "CocheMenu_" + std::to_string(c), &plato.transform(), c, *apariencia);
    gestor.array_modelos_coches[k] = &coche;
    pintura.array_materiales_carrocerias[k] = apariencia->carroceria_player[k];
  }
  return gestor;
}

}  // namespace scenes
