/*
 * Writes the stored money into a label and, on request, runs a shrinking animation that Update
 * carries forward frame by frame. ActualizarHUDDinero sets the starting size and raises
 * iniciar_progresion; Update lowers it again once the label is back at its final size. That final
 * size is read once, before the first enlargement, so a refresh in mid-animation cannot take an
 * enlarged size for the real one.
 */
#include "game/GUI/HUDDinero.hpp"

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Utilidades/Utilidades.hpp"

void HUDDinero::Awake() {
  if (!guitext_dinero) guitext_dinero = GetComponent<engine::ui::Label>();
  if (!sonido_cajero) {
    if (engine::Object* objeto = scene().Find(nombre_sonido_cajero)) {
      sonido_cajero = objeto->GetComponent<engine::AudioSource>();
    }
  }
}

void HUDDinero::Start() {
  // A refresh asked for before the first frame has already read the size.
  if (size_fuente_definitiva == 0 && guitext_dinero) {
    size_fuente_definitiva = static_cast<int>(guitext_dinero->font_size);
  }
  MostrarDinero();
}

void HUDDinero::ActualizarHUDDinero(bool animado) {
  if (size_fuente_definitiva == 0 && guitext_dinero) {
    size_fuente_definitiva = static_cast<int>(guitext_dinero->font_size);
  }
  MostrarDinero();
  if (!animado || !guitext_dinero) return;
  aux = static_cast<float>(size_fuente_definitiva * factor_inicio_animacion);
  guitext_dinero->font_size = aux;
  iniciar_progresion = true;
}

void HUDDinero::Update() {
  if (!iniciar_progresion || !guitext_dinero) return;
  // The fraction stays in aux while the label gets whole points. With a final size of 40 the run
  // starts at 120 and ends once aux falls below 41, about 0.66 s later at the default speed.
  aux -= smooth * engine().time().delta();
  guitext_dinero->font_size = std::floor(aux);
  if (guitext_dinero->font_size <= static_cast<float>(size_fuente_definitiva)) {
    guitext_dinero->font_size = static_cast<float>(size_fuente_definitiva);
    iniciar_progresion = false;
    if (sonido_cajero) Utilidades::ActivarSonido(*sonido_cajero);
  }
}

void HUDDinero::MostrarDinero() {
  if (!guitext_dinero) return;
  const int dinero = DatosGenerales::GetDinero();
  guitext_dinero->SetColor(dinero < 0 ? color_numeros_rojos : color_normal);
  guitext_dinero->SetText(FormatoMenus::Miles(dinero));
}
