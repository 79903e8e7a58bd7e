/*
 * Builds the sponsor screen as a tree of interface objects and wires its controllers, leaving the
 * sponsor figures themselves to them. One dialog with the offer cards is made first; then the slot
 * cards are laid out in rows of three, and each slot's controller receives its own views plus
 * pointers to the same offer cards. The dialog's controller in turn gets a pointer to each slot,
 * so the two sides can reach each other. The order matters: the offer cards must be complete
 * before the slot loop copies their pointers.
 */
#include "scenes/EscenaPatrocinadores.hpp"

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/Principales/GestionadorOfertasDisponiblesPatrocinadores.hpp"
#include "game/Principales/GestionadorSlotPatrocinadores.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaPatrocinadores.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using kit::Lugar;
using Slot = GestionadorSlotPatrocinadores;
using Ofertas = GestionadorOfertasDisponiblesPatrocinadores;

// ---- Layout (reference canvas units) ----
constexpr float kAncho = ui::Canvas::kReferenceWidth - 2.0f * tema::margen;
constexpr int kSlotsPorFila = 3;
// Three cards and the two gaps between them fill kAncho exactly, so changing kSlotsPorFila resizes
// the cards instead of overflowing the row.
constexpr float kAnchoSlot = (kAncho - (kSlotsPorFila - 1) * tema::separacion) / kSlotsPorFila;
constexpr float kAltoTituloGrupo = 40.0f;
constexpr float kAltoSlot = 236.0f;
const Vec2 kLogo{120.0f, 75.0f};
// The rows start 11 units below the 75-unit logo; four rows of 30 end at 206, which leaves 30 of
// the card's 236 units for its insets.
constexpr float kYFilas = 86.0f;
constexpr float kAltoFila = 30.0f;
constexpr float kAnchoTituloFila = 214.0f;
const Vec2 kBotonVerOfertas{260.0f, 60.0f};
const Vec2 kDialogo{1040.0f, 600.0f};
const Vec2 kLogoOferta{240.0f, 150.0f};
constexpr float kAltoFilaOferta = 36.0f;
const Vec2 kBotonContratar{260.0f, 60.0f};

// A sponsor's four figures, title on the left, value on the right, one row each from `y0`.
struct Filas {
  // Field order is a contract with CrearFilas, which fills this struct by position: the four
  // titles come first, then the four values. Since the fields share one type, reordering them
  // would compile and silently swap figures.
  ui::Label* titulo_adelanto;
  ui::Label* titulo_pagos;
  ui::Label* titulo_objetivo;
  ui::Label* titulo_prima;
  ui::Label* valor_adelanto;
  ui::Label* valor_pagos;
  ui::Label* valor_objetivo;
  ui::Label* valor_prima;
};

// Titles take the first ancho_titulo units and values the rest of ancho. Row k starts at y0 + k *
// alto_fila: in a slot, row 2 is at 86 + 2 * 30 = 146. The labels start empty and the caller
// passes them on to the controllers.
Filas CrearFilas(engine::Scene& escena, engine::Object& padre, float y0, float ancho, float alto_fila,
                 float ancho_titulo, const tema::EstiloTexto& estilo_titulo, const tema::EstiloTexto& estilo_valor) {
  std::array<ui::Label*, 4> titulos{};
  std::array<ui::Label*, 4> valores{};
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const float y = y0 + static_cast<float>(k) * alto_fila;
    titulos[i] = &kit::Etiqueta(escena, "TituloFila_" + std::to_string(k), padre, {{0.0f, y}, {ancho_titulo, alto_fila}}, "",
                                estilo_titulo);
    valores[i] = &kit::Etiqueta(escena, "ValorFila_" + std::to_string(k), padre,
                                {{ancho_titulo, y}, {ancho - ancho_titulo, alto_fila}}, "", estilo_valor,
                                ui::HorizontalAlignment::Right);
  }
  return {titulos[0], titulos[1], titulos[2], titulos[3], valores[0], valores[1], valores[2], valores[3]};
}

}  // namespace

void ConstruirEscenaPatrocinadores(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_patrocinadores});
  engine::Object& holder = kit::Nodo(escena, "TextoEscenaPatrocinadores", *p.gui_escena, Lugar::Lleno());
  auto& textos = holder.AddComponent<TextoEscenaPatrocinadores>();

  // The offers panel, shared by the six slots.
  kit::Dialogo d = kit::CrearDialogo(escena, "PanelesOfertasDisponibles", *p.gui_escena, kDialogo, {});
  auto& ofertas = d.raiz->AddComponent<Ofertas>();
  ofertas.panel_ofertas = d.raiz;
  ofertas.script_hud_dinero = p.barra.dinero;
  Ofertas* o = &ofertas;
  kit::CrearBotonCerrar(escena, *d.tarjeta.raiz, {"BotonCerrarOfertas"}, [o] { o->BotonCerrarOfertas(); });
  // Collects one offer card's widgets so that the slot loop can copy them into each slot's arrays.
  // It owns nothing: the pointers refer to widgets in the scene.
  struct Carta {
    ui::Label* titulo_panel;
    ui::Image* logo;
    Filas filas;
    ui::Label* duracion;
    ui::Label* contratar;
  };
  std::array<Carta, Slot::numero_ofertas> cartas{};
  // The two cards and the gap between them take kDialogo.x minus two margins, hence three margins
  // removed before halving.
  const float ancho_carta = (kDialogo.x - 3.0f * tema::margen) * 0.5f;
  // The strip with the close button is kept clear: the cards start lado_boton_cerrar below the
  // content's top and are shorter by the same amount.
  const float alto_carta = kDialogo.y - 2.0f * tema::margen - tema::lado_boton_cerrar;
  for (int i = 0; i < Slot::numero_ofertas; ++i) {
    const auto k = static_cast<std::size_t>(i);
    kit::Tarjeta t = kit::CrearTarjeta(escena, "Oferta_" + std::to_string(i), *d.tarjeta.contenido,
                                       {{static_cast<float>(i) * (ancho_carta + tema::margen), tema::lado_boton_cerrar},
                                        {ancho_carta, alto_carta}},
                                       " ", tema::tarjeta_interior);
    engine::Object& c = *t.contenido;
    const float ancho = ancho_carta - tema::margen;
    cartas[k].titulo_panel = t.titulo;
    cartas[k].logo = &kit::Icono(escena, "Logo", c, {{0.0f, 0.0f}, kLogoOferta, {0.5f, 0.0f}, {0.5f, 0.0f}},
                                 assets::SponsorLogoPath(0, 0));
    cartas[k].filas = CrearFilas(escena, c, kLogoOferta.y + tema::separacion, ancho, kAltoFilaOferta, ancho * 0.55f,
                                 tema::texto_secundario_cuerpo, tema::texto_cuerpo);
    cartas[k].duracion =
        &kit::Etiqueta(escena, "DuracionContrato", c,
                       {{0.0f, kLogoOferta.y + tema::separacion + 4.0f * kAltoFilaOferta}, {ancho, kAltoFilaOferta}}, "",
                       tema::texto_cuerpo);
    // Anchor and pivot are both at the bottom centre. The callback passes just the offer's index,
    // so the offers controller has to know by itself which slot is being signed.
    kit::Boton contratar = kit::CrearBoton(escena, c, {"BotonContratar", i},
                                           {{0.0f, 0.0f}, kBotonContratar, {0.5f, 1.0f}, {0.5f, 1.0f}}, " ",
                                           [o, i] { o->BotonContratar(i); }, tema::boton_principal);
    cartas[k].contratar = contratar.texto;
  }

  engine::Resources& recursos = escena.engine().resources();
  for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) {
    // Slots fill row by row: slot 4 gives fila 4 / 3 = 1 and columna 4 % 3 = 1, the middle card of
    // the second row.
    const int fila = s / kSlotsPorFila, columna = s % kSlotsPorFila;
    const float y_grupo = tema::margen * 0.5f + static_cast<float>(fila) * (kAltoTituloGrupo + kAltoSlot + tema::margen);
    // The title is made once per row, with its first card. The conditional expression picks which
    // pointer to assign; rows after the first go to the second pointer, so a third row would
    // overwrite it.
    if (columna == 0) {
      ui::Label& titulo = kit::Etiqueta(escena, fila == 0 ? "TituloPorCarrera" : "TituloPorObjetivo", *p.contenido,
                                        {{tema::margen, y_grupo}, {kAncho, kAltoTituloGrupo}}, "", tema::texto_subtitulo);
      (fila == 0 ? textos.guitext_patrocinadores_por_carrera : textos.guitext_patrocinadores_por_objetivo) = &titulo;
    }
    kit::Tarjeta t = kit::CrearTarjeta(
        escena, "Slot_" + std::to_string(s), *p.contenido,
        {{tema::margen + static_cast<float>(columna) * (kAnchoSlot + tema::separacion), y_grupo + kAltoTituloGrupo},
         {kAnchoSlot, kAltoSlot}},
        {}, fila == 0 ? tema::tarjeta : tema::tarjeta_sin_banda);
    auto& slot = t.raiz->AddComponent<Slot>();
    slot.indice_slot = s;
    for (int q = 0; q < DatosPatrocinadores::numero_patrocinadores_slot; ++q) {
      const std::string ruta = assets::SponsorLogoPath(s, q);
      // A missing logo is skipped and its array entry keeps its default value, so the index still
      // matches the sponsor number q.
      if (recursos.Has<engine::Sprite>(ruta)) {
        slot.array_texturas_iconos_patrocinadores[static_cast<std::size_t>(q)] = recursos.Load<engine::Sprite>(ruta);
      }
    }
    slot.paneles_ofertas_disponibles = d.raiz;
    engine::Object& c = *t.contenido;
    const float ancho = kAnchoSlot - tema::margen;

    // The three view nodes fill the same area of the card. None is hidden here, so the slot
    // controller has to choose the one to show.
    engine::Object& vacio = kit::Nodo(escena, "Vacio", c, Lugar::Lleno());
    slot.hud_slot_modo_0_vacio = &vacio;
    slot.guitext_sin_ofertas = &kit::Etiqueta(escena, "SinOfertas", vacio, Lugar::Lleno(), "", tema::texto_secundario_cuerpo,
                                              ui::HorizontalAlignment::Center);

    engine::Object& con_ofertas = kit::Nodo(escena, "OfertasDisponibles", c, Lugar::Lleno());
    slot.hud_slot_modo_1_ofertas_disponibles = &con_ofertas;
    Slot* sl = &slot;
    kit::Boton ver = kit::CrearBoton(escena, con_ofertas, {"BotonVerOfertas", s}, Lugar::Centro(kBotonVerOfertas), " ",
                                     [sl] { sl->BotonVerOfertas(); }, tema::boton_principal);
    slot.guitext_boton_ver_ofertas = ver.texto;

    engine::Object& contratado = kit::Nodo(escena, "PatrocinadorContratado", c, Lugar::Lleno());
    slot.hud_slot_modo_2_patrocinador_contratado = &contratado;
    slot.guitexture_icono_patrocinador =
        &kit::Icono(escena, "Logo", contratado, {{0.0f, 0.0f}, kLogo}, assets::SponsorLogoPath(s, 0));
    slot.guitext_expiracion_contrato =
        &kit::Etiqueta(escena, "ExpiracionContrato", contratado,
                       {{kLogo.x + tema::separacion, 0.0f}, {ancho - kLogo.x - tema::separacion, kLogo.y}}, "",
                       tema::texto_cuerpo);
    const Filas f = CrearFilas(escena, contratado, kYFilas, ancho, kAltoFila, kAnchoTituloFila, tema::texto_detalle,
                               tema::texto_cuerpo);
    slot.guitext_titulo_adelanto = f.titulo_adelanto;
    slot.guitext_titulo_pagos_por_carrera = f.titulo_pagos;
    slot.guitext_titulo_posicion_objetivo = f.titulo_objetivo;
    slot.guitext_titulo_prima = f.titulo_prima;
    slot.guitext_valor_adelanto = f.valor_adelanto;
    slot.guitext_valor_pagos_por_carrera = f.valor_pagos;
    slot.guitext_valor_posicion_objetivo = f.valor_objetivo;
    slot.guitext_valor_prima = f.valor_prima;

    // The two offer cards, the same for every slot.
    for (std::size_t k = 0; k < cartas.size(); ++k) {
      // These widgets are shared by the slots, so what one slot writes here replaces what another
      // wrote. A slot must therefore refill the cards when its offers are opened.
      const Carta& carta = cartas[k];
      slot.guitext_titulo_panel[k] = carta.titulo_panel;
      slot.guitexture_oferta_icono_patrocinador[k] = carta.logo;
      slot.guitext_oferta_titulo_adelanto[k] = carta.filas.titulo_adelanto;
      slot.guitext_oferta_titulo_pagos_por_carrera[k] = carta.filas.titulo_pagos;
      slot.guitext_oferta_titulo_posicion_objetivo[k] = carta.filas.titulo_objetivo;
      slot.guitext_oferta_titulo_prima[k] = carta.filas.titulo_prima;
      slot.guitext_oferta_valor_adelanto[k] = carta.filas.valor_adelanto;
      slot.guitext_oferta_valor_pagos_por_carrera[k] = carta.filas.valor_pagos;
      slot.guitext_oferta_valor_posicion_objetivo[k] = carta.filas.valor_objetivo;
      slot.guitext_oferta_valor_prima[k] = carta.filas.valor_prima;
      slot.guitext_oferta_expiracion_contrato[k] = carta.duracion;
      slot.guitext_oferta_boton_contratar[k] = carta.contratar;
    }
    // Stored by slot index, so a position in this array and the slot's indice_slot agree.
    ofertas.array_script_gestionadores_slots[static_cast<std::size_t>(s)] = &slot;
  }
}

// Nothing is built here: the manager receives the builder under the scene's name, and that name is
// what a request for this screen has to match.
void RegistrarEscenaPatrocinadores(engine::SceneManager& escenas) {
  escenas.Register(std::string(kEscenaPatrocinadores), ConstruirEscenaPatrocinadores);
}

}  // namespace scenes
