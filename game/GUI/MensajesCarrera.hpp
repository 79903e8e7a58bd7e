#pragma once
// The race banner: short messages that open across the top of the screen, stay a second and
// close — a lap starting, a car entering the pits, the user's crash or broken engine. One message
// at a time: a message that arrives while the banner is visible is lost.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class EfectoMensajesCarrera;

class MensajesCarrera : public engine::Component {
 public:
  static constexpr int numero_iconos_mensajes = 4;  // 0 flag, 1 pit crew, 2 tyre, 3 warning

  void Update() override;

  // First line (a driver's name or a lap number), second line, icon and background colour.
  void MostrarNuevoMensaje(std::string_view nombre_piloto, std::string_view texto, int indice_icono,
                           int indice_color_fondo);

  bool GetMostrandoMensaje() const { return mostrando_mensaje; }

  engine::ui::Label* guitext_texto_mensaje_0 = nullptr;                                         // (scene)
  engine::ui::Label* guitext_texto_mensaje_1 = nullptr;                                         // (scene)
  engine::ui::Image* icono = nullptr;                                                           // (scene)
  std::array<std::shared_ptr<engine::Sprite>, numero_iconos_mensajes> array_iconos_mensajes{};  // (scene)
  engine::Object* hud_mensaje = nullptr;                                                        // the banner (scene)
  bool mostrando_mensaje = false;
  EfectoMensajesCarrera* script_efecto_mensajes = nullptr;  // the banner's animation (scene)

 private:
  bool BannerVisible() const;
  int indice_icono_actual_ = -1;
};
