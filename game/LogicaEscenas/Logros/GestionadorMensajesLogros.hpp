#pragma once
// The achievement announcements of the race-result screen. Each newly unlocked achievement shows
// its icon (zooming in) and its title with a sound for 2 s; the ones unlocked together wait in a
// queue and follow one by one, in the order they were announced. The close button is hidden while
// announcements wait and shown again with the last of them, so the player sees every one before
// leaving. Icon and title stay on screen after their 2 s until the next one replaces them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class GestionadorMensajesLogros : public engine::Component {
 public:
  static constexpr int numero_logros = 40;
  static constexpr int tamano_cola = 40;
  static constexpr float duracion_mensaje = 2.0f;  // seconds on screen before the next may follow
  inline static const char* const nombre_sonido_efecto_logro = "SonidoEfectoLogro";

  // An announcement waiting its turn.
  struct MensajeLogro {
    std::string texto;
    std::shared_ptr<engine::Sprite> textura_icono;
  };

  // Finds the achievement sound.
  void Awake() override;
  // Time and sound back to normal, the menu music allowed, an empty queue, nothing shown.
  void Start() override;
  // Shows the head of the queue whenever nothing is on screen.
  void Update() override;

  // Announces one achievement: at once when nothing is on screen, else after those before it.
  void MostrarNuevoMensajeLogro(std::string_view m, std::shared_ptr<engine::Sprite> t);
  // Drops the head of the queue; the others move up one place.
  void EliminarMensajeCola();

  // Icon `indice` of the list; none outside 0-39.
  std::shared_ptr<engine::Sprite> IconoLogro(int indice) const;

  bool GetMostrandoMensaje() const { return mostrando_mensaje; }
  bool GetMensajesEnCola() const { return mensajes_en_cola; }

  // ---- Scene ----
  engine::ui::Image* icono_logro = nullptr;
  engine::ui::Label* texto_logro = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, numero_logros> array_texturas_logros{};
  engine::Object* boton_cerrar_mensaje_logro = nullptr;

  std::array<std::optional<MensajeLogro>, tamano_cola> cola_mensajes{};
  bool mensajes_en_cola = false;
  bool mostrando_mensaje = false;
  bool ultimo_mensaje_mostrado = false;
  engine::AudioSource* efecto_sonido_logro = nullptr;

 private:
  void Mostrar(std::string_view m, std::shared_ptr<engine::Sprite> t);
  engine::Routine EsperarFinMensaje();
};
