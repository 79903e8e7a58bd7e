/*
 * Runs one sponsor slot on the shared static state of DatosPatrocinadores, addressed by slot
 * index. Start settles that state first, ending a finished contract and fetching the offer pair,
 * because the view chosen afterwards depends on both; the contract figures are filled in last. The
 * Texto functions format a sponsor's figures for the slot's own labels and for the two offer cards
 * alike. The view-offers button puts the pair found at Start into those cards.
 */
#include "game/Principales/GestionadorSlotPatrocinadores.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

// A widget that was never assigned is skipped, so the fill methods below can write their labels
// without testing each one.
void Escribir(engine::ui::Label* label, const std::string& texto) {
  if (label) label->SetText(texto);
}

void Mostrar(engine::Object* objeto, bool visible) {
  if (objeto) objeto->SetActive(visible);
}

}  // namespace

void GestionadorSlotPatrocinadores::Awake() {
  // A sound already assigned is kept; the scene is searched only when there is none.
  if (!sonido_boton) sonido_boton = RecursosMenus::BuscarSonidoPulsacion(scene());
}

void GestionadorSlotPatrocinadores::Start() {
  // A contract whose last race has been run ends here, the only place contracts end: the slot
  // then waits a few championship races before it offers again.
  if (DatosPatrocinadores::GetEstadoSlot(indice_slot) == DatosPatrocinadores::estado_slot_contratado &&
      DatosPatrocinadores::GetExpiracionContratoSlot(indice_slot) == 0) {
    // Has to come before the offers are fetched and the state is read again below, otherwise the
    // slot would still count as contracted on this visit.
    DatosPatrocinadores::FinalizarContratoSlot(indice_slot);
    MostrarVista(DatosPatrocinadores::estado_slot_vacio);
  }
  // The pair is kept in members because the button handler needs it later. Without a pair the two
  // indices keep their old values, so the flag alone tells whether they mean anything.
  if (const auto par = DatosPatrocinadores::GetOfertasDisponiblesSlot(indice_slot)) {
    indice_oferta_disponible_0 = par->oferta_0;
    indice_oferta_disponible_1 = par->oferta_1;
    condicion_oferta_patrocinadores = true;
  } else {
    condicion_oferta_patrocinadores = false;
  }
  ComprobarEstadosSlot();
  EstablecerHUDPatrocinador();
}

// Compares the state with each view in turn, so at most one of the three is active after the call
// and a state matching none hides them all.
void GestionadorSlotPatrocinadores::MostrarVista(int estado) {
  Mostrar(hud_slot_modo_0_vacio, estado == DatosPatrocinadores::estado_slot_vacio);
  Mostrar(hud_slot_modo_1_ofertas_disponibles, estado == DatosPatrocinadores::estado_slot_ofertas_disponibles);
  Mostrar(hud_slot_modo_2_patrocinador_contratado, estado == DatosPatrocinadores::estado_slot_contratado);
}

void GestionadorSlotPatrocinadores::ComprobarEstadosSlot() {
  int estado = DatosPatrocinadores::GetEstadoSlot(indice_slot);
  // Only an empty slot moves on to offering, and the new state is stored as well as shown. A
  // contracted slot keeps its state even if a pair was found.
  if (estado == DatosPatrocinadores::estado_slot_vacio && condicion_oferta_patrocinadores) {
    estado = DatosPatrocinadores::estado_slot_ofertas_disponibles;
    DatosPatrocinadores::SetEstadoSlot(indice_slot, estado);
  }
  MostrarVista(estado);
  Escribir(guitext_sin_ofertas, TextoJuego::sin_ofertas);
  Escribir(guitext_boton_ver_ofertas, TextoJuego::boton_ver_ofertas);
}

std::shared_ptr<engine::Sprite> GestionadorSlotPatrocinadores::Logo(int indice_patrocinador) const {
  // An index outside the table gives a null sprite instead of a read past the array.
  if (indice_patrocinador < 0 || indice_patrocinador >= DatosPatrocinadores::numero_patrocinadores_slot) {
    return nullptr;
  }
  return array_texturas_iconos_patrocinadores[static_cast<std::size_t>(indice_patrocinador)];
}

// The advance applies to both kinds of slot, so unlike the three figures below it has no
// placeholder case. In these static functions the parameter indice_slot hides the member of that
// name.
std::string GestionadorSlotPatrocinadores::TextoAdelanto(int indice_slot, int indice_patrocinador) {
  return FormatoMenus::Miles(DatosPatrocinadores::GetAdelanto(indice_slot, indice_patrocinador));
}

std::string GestionadorSlotPatrocinadores::TextoPagoPorCarrera(int indice_slot, int indice_patrocinador) {
  if (!EsSlotPorCarrera(indice_slot)) return texto_no_aplica;
  return FormatoMenus::Miles(DatosPatrocinadores::GetRecompensasEtapa(indice_slot, indice_patrocinador));
}

std::string GestionadorSlotPatrocinadores::TextoPosicionObjetivo(int indice_slot, int indice_patrocinador) {
  // Slot 1 pays per race and gets "----"; slot 4 with a target of 3 gets "3º " followed by the
  // wording from TextoJuego.
  if (EsSlotPorCarrera(indice_slot)) return texto_no_aplica;
  return std::to_string(DatosPatrocinadores::GetObjetivosPatrocinadores(indice_slot, indice_patrocinador)) + "º " +
         TextoJuego::posicion_x_o_superior;
}

std::string GestionadorSlotPatrocinadores::TextoPrima(int indice_slot, int indice_patrocinador) {
  if (EsSlotPorCarrera(indice_slot)) return texto_no_aplica;
  return FormatoMenus::Miles(DatosPatrocinadores::GetRecompensasObjetivoCumplido(indice_slot, indice_patrocinador));
}

std::string GestionadorSlotPatrocinadores::TextoExpiracion(int carreras_restantes) {
  return TextoJuego::expira_en + " " + std::to_string(carreras_restantes) + " " + TextoJuego::carreras;
}

// Full length of a contract on offer, looked up from the sponsor's terms, whereas TextoExpiracion
// is handed the races left on a signed one.
std::string GestionadorSlotPatrocinadores::TextoDuracion(int indice_slot, int indice_patrocinador) {
  return TextoJuego::duracion_contrato + " " +
         std::to_string(DatosPatrocinadores::GetTiempoExpiracionContratoPatrocinador(indice_slot, indice_patrocinador)) +
         " " + TextoJuego::carreras;
}

void GestionadorSlotPatrocinadores::EstablecerHUDPatrocinador() {
  indice_patrocinador_actual_slot = DatosPatrocinadores::GetPatrocinadorActualSlot(indice_slot);
  const int p = indice_patrocinador_actual_slot;
  if (p != DatosPatrocinadores::sin_patrocinador && guitexture_icono_patrocinador) {
    guitexture_icono_patrocinador->sprite = Logo(p);
  }
  Escribir(guitext_titulo_adelanto, TextoJuego::adelanto);
  Escribir(guitext_titulo_pagos_por_carrera, TextoJuego::pago_por_carrera);
  Escribir(guitext_titulo_posicion_objetivo, TextoJuego::posicion_objetivo);
  Escribir(guitext_titulo_prima, TextoJuego::prima_por_objetivo);
  // From here on p serves as a sponsor index for the lookups, so a slot without a sponsor leaves
  // with its titles written and its value labels untouched.
  if (p == DatosPatrocinadores::sin_patrocinador) return;
  Escribir(guitext_valor_adelanto, TextoAdelanto(indice_slot, p));
  Escribir(guitext_valor_pagos_por_carrera, TextoPagoPorCarrera(indice_slot, p));
  Escribir(guitext_valor_posicion_objetivo, TextoPosicionObjetivo(indice_slot, p));
  Escribir(guitext_valor_prima, TextoPrima(indice_slot, p));
  Escribir(guitext_expiracion_contrato, TextoExpiracion(DatosPatrocinadores::GetExpiracionContratoSlot(indice_slot)));
}

// Any argument other than 0 is answered with the second offer.
int GestionadorSlotPatrocinadores::GetOfertasDisponibles(int indice_oferta) const {
  return indice_oferta == 0 ? indice_oferta_disponible_0 : indice_oferta_disponible_1;
}

// Here i picks the card and must be 0 or 1, as it indexes the two-element arrays unchecked. The
// whole card is rewritten, titles included, because it may still show another slot's offer.
void GestionadorSlotPatrocinadores::RellenarOferta(int i, int indice_patrocinador) {
  const auto k = static_cast<std::size_t>(i);
  if (guitexture_oferta_icono_patrocinador[k]) guitexture_oferta_icono_patrocinador[k]->sprite = Logo(indice_patrocinador);
  Escribir(guitext_titulo_panel[k],
           EsSlotPorCarrera(indice_slot) ? TextoJuego::patrocinadores_por_carrera : TextoJuego::patrocinadores_por_objetivo);
  Escribir(guitext_oferta_titulo_adelanto[k], TextoJuego::adelanto);
  Escribir(guitext_oferta_titulo_pagos_por_carrera[k], TextoJuego::pago_por_carrera);
  Escribir(guitext_oferta_titulo_posicion_objetivo[k], TextoJuego::posicion_objetivo);
  Escribir(guitext_oferta_titulo_prima[k], TextoJuego::prima_por_objetivo);
  Escribir(guitext_oferta_boton_contratar[k], TextoJuego::boton_contratar);
  Escribir(guitext_oferta_valor_adelanto[k], TextoAdelanto(indice_slot, indice_patrocinador));
  Escribir(guitext_oferta_valor_pagos_por_carrera[k], TextoPagoPorCarrera(indice_slot, indice_patrocinador));
  Escribir(guitext_oferta_valor_posicion_objetivo[k], TextoPosicionObjetivo(indice_slot, indice_patrocinador));
  Escribir(guitext_oferta_valor_prima[k], TextoPrima(indice_slot, indice_patrocinador));
  Escribir(guitext_oferta_expiracion_contrato[k], TextoDuracion(indice_slot, indice_patrocinador));
}

void GestionadorSlotPatrocinadores::BotonVerOfertas() {
  RecursosMenus::ReproducirSonido(sonido_boton);
  RellenarOferta(0, indice_oferta_disponible_0);
  RellenarOferta(1, indice_oferta_disponible_1);
  Mostrar(paneles_ofertas_disponibles, true);
  // The cards themselves hold no slot index, so this records whose offers they now show.
  DatosPatrocinadores::indice_slot_activo = indice_slot;
}
