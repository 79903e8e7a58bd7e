/*
 * Fills the banner's texts, icon and background, then starts its entrance through the effect
 * script. Whether a message is showing is taken from the banner object's own active state, which
 * Update copies into mostrando_mensaje each frame.
 */
#include "game/GUI/MensajesCarrera.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/EfectoMensajesCarrera.hpp"

void MensajesCarrera::Update() { mostrando_mensaje = BannerVisible(); }

bool MensajesCarrera::BannerVisible() const { return hud_mensaje && hud_mensaje->activeSelf(); }

void MensajesCarrera::MostrarNuevoMensaje(std::string_view nombre_piloto, std::string_view texto, int indice_icono,
                                          int indice_color_fondo) {
  // The banner itself is asked too: two messages of the same frame must not both get in.
  if (mostrando_mensaje || BannerVisible()) return;
  if (guitext_texto_mensaje_0) guitext_texto_mensaje_0->SetText(nombre_piloto);
  if (guitext_texto_mensaje_1) guitext_texto_mensaje_1->SetText(texto);
  // An index outside 0 to 3 leaves the previous icon in place, and a repeated one skips the sprite
  // assignment.
  if (icono && indice_icono != indice_icono_actual_ && indice_icono >= 0 && indice_icono < numero_iconos_mensajes) {
    icono->sprite = array_iconos_mensajes[static_cast<std::size_t>(indice_icono)];
    indice_icono_actual_ = indice_icono;
  }
  if (script_efecto_mensajes) {
    script_efecto_mensajes->SetColorFondo(indice_color_fondo);
    script_efecto_mensajes->Aparecer();
  }
  // Read back at once, so GetMostrandoMensaje need not wait for the next Update.
  mostrando_mensaje = BannerVisible();
}
