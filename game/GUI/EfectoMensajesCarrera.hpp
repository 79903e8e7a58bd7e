#pragma once
// The race banner's animation: its background grows from nothing to its full width in the
// message's colour, holds with the message for a second (with the message sound), then turns to
// the closing colour, drops its texts and shrinks away, and the banner hides. It sits on the
// banner object and runs on the game clock, so a paused race holds the banner where it is.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Image;
class Label;
class RectLayout;
}  // namespace ui
}  // namespace engine

class EfectoMensajesCarrera : public engine::Component {
 public:
  static constexpr float duracion_mensaje_visible = 1.0f;  // s the full banner holds
  inline static const char* const nombre_sonido_mensaje = "SonidoEfectoMensaje";

  void Awake() override;
  void Update() override;

  void Aparecer();
  void Desaparecer();
  void SetColorFondo(int i);
  bool GetAparecer() const { return aparecer; }
  bool GetDesaparecer() const { return desaparecer; }

  engine::ui::Image* fondo = nullptr;              // the background whose width is animated (scene)
  engine::ui::Label* texto_0 = nullptr;            // (scene)
  engine::ui::Label* texto_1 = nullptr;            // (scene)
  float ancho_original = 0.0f;                     // the full width, read at creation
  float smooth_aparicion = 2000.0f;                // width units per second while opening (scene)
  float smooth_desaparicion = 1800.0f;             // width units per second while closing (scene)
  std::vector<engine::Color> array_colores_fondo;  // message colours by index (scene)
  engine::Color color_fondo_normal = engine::Color::White();
  engine::Color color_fondo_desaparecer = engine::Color(0.2f, 0.2f, 0.22f, 0.9f);  // (scene)
  bool aparecer = false;
  bool desaparecer = false;
  bool esperar_con_mensaje_totalmente_visible = false;
  float aux = 0.0f;
  float aux_des = 0.0f;
  engine::AudioSource* sonido_mensaje = nullptr;

 private:
  void EstablecerAncho(float ancho);
  void MostrarTextos(bool visible);

  engine::ui::RectLayout* layout_fondo_ = nullptr;
  float tiempo_espera_ = 0.0f;  // the hold timer, s
};
