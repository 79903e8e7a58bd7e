/*
 * Plays announcements one at a time: a message is shown directly when the screen is free,
 * otherwise it waits in a fixed array whose head Update takes once the timer routine clears
 * mostrando_mensaje. With three announced together, the first shows at once and two wait with the
 * close button hidden; the button returns in the same Update that shows the third. Start empties
 * the queue, so announcements must come after it.
 */
#include "game/LogicaEscenas/Logros/GestionadorMensajesLogros.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void GestionadorMensajesLogros::Awake() {
  // A source already assigned is kept, and the search by name is skipped.
  if (efecto_sonido_logro) return;
  if (engine::Object* o = scene().Find(nombre_sonido_efecto_logro)) efecto_sonido_logro = o->GetComponent<engine::AudioSource>();
}

void GestionadorMensajesLogros::Start() {
  engine().time().SetTimeScale(1.0f);
  engine().audio().SetVolume(1.0f);
  DatosGenerales::reproducir_musica_menus = true;
  cola_mensajes.fill(std::nullopt);
  mensajes_en_cola = false;
  if (icono_logro) icono_logro->object().SetActive(false);
  if (texto_logro) texto_logro->object().SetActive(false);
}

std::shared_ptr<engine::Sprite> GestionadorMensajesLogros::IconoLogro(int indice) const {
  if (indice < 0 || indice >= numero_logros) return nullptr;
  return array_texturas_logros[static_cast<std::size_t>(indice)];
}

void GestionadorMensajesLogros::MostrarNuevoMensajeLogro(std::string_view m, std::shared_ptr<engine::Sprite> t) {
  if (!mostrando_mensaje) {
    Mostrar(m, std::move(t));
    return;
  }
  // Waiting entries are kept packed towards the front, so the first free slot is also the end of
  // the line.
  for (auto& entrada : cola_mensajes) {
    if (entrada) continue;
    entrada = MensajeLogro{std::string(m), std::move(t)};
    mensajes_en_cola = true;
    if (boton_cerrar_mensaje_logro) boton_cerrar_mensaje_logro->SetActive(false);
    return;
  }
  // A full queue drops the announcement; the achievement itself is unlocked all the same.
}

void GestionadorMensajesLogros::Mostrar(std::string_view m, std::shared_ptr<engine::Sprite> t) {
  if (efecto_sonido_logro) efecto_sonido_logro->PlayOneShot(efecto_sonido_logro->clip, 1.0f);
  if (texto_logro) {
    texto_logro->SetText(m);
    texto_logro->object().SetActive(true);
  }
  if (icono_logro) {
    icono_logro->sprite = std::move(t);
    // Off and on again: the icon's zoom starts over.
    icono_logro->object().SetActive(false);
    icono_logro->object().SetActive(true);
  }
  mostrando_mensaje = true;
  StartRoutine(EsperarFinMensaje());
}

engine::Routine GestionadorMensajesLogros::EsperarFinMensaje() {
  co_await engine::WaitSeconds(duracion_mensaje);
  mostrando_mensaje = false;
}

void GestionadorMensajesLogros::EliminarMensajeCola() {
  for (std::size_t i = 0; i + 1 < cola_mensajes.size(); ++i) cola_mensajes[i] = std::move(cola_mensajes[i + 1]);
  // Moving from an optional leaves it engaged, so without this reset a full queue would keep a
  // hollow last entry and never empty.
  cola_mensajes.back().reset();
  if (!cola_mensajes[0]) {
    mensajes_en_cola = false;
    ultimo_mensaje_mostrado = true;
  }
}

void GestionadorMensajesLogros::Update() {
  if (mensajes_en_cola && !mostrando_mensaje && cola_mensajes[0]) {
    MensajeLogro cabeza = std::move(*cola_mensajes[0]);
    Mostrar(cabeza.texto, std::move(cabeza.textura_icono));
    EliminarMensajeCola();
  }
  if (!mensajes_en_cola && ultimo_mensaje_mostrado) {
    ultimo_mensaje_mostrado = false;
    if (boton_cerrar_mensaje_logro) boton_cerrar_mensaje_logro->SetActive(true);
  }
}
