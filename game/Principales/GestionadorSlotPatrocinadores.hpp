#pragma once
// One of the six sponsor slots of the sponsors screen (slots 0-2 pay per race, 3-5 pay a bonus
// when the player reaches a target place). When the screen opens it ends a contract whose races
// have run out, turns an empty slot with an offer pair into one that offers, and shows exactly one
// of its three views: empty ("no offers"), offers available (with its view-offers button) or the
// signed sponsor's contract. Its view-offers button fills the screen's two offer cards with the
// slot's pair and shows them.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"

namespace engine {
class AudioSource;
class Object;
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class GestionadorSlotPatrocinadores : public engine::Component {
 public:
  static constexpr int numero_ofertas = 2;
  inline static const std::string texto_no_aplica = "----";

  template <class T>
  using PorOferta = std::array<T*, numero_ofertas>;

  void Awake() override;
  // Ends a finished contract, looks for an offer pair, shows the slot's view and details.
  void Start() override;

  void BotonVerOfertas();
  // The view of the slot's state; an empty slot that has an offer pair now starts offering.
  void ComprobarEstadosSlot();
  // The signed sponsor's logo, figures and races left.
  void EstablecerHUDPatrocinador();
  // The first (0) or second (1) sponsor of the slot's pair.
  int GetOfertasDisponibles(int indice_oferta) const;

  // ---- Texts of a sponsor's figures, as the slot and the offer cards show them ----
  static bool EsSlotPorCarrera(int indice_slot) { return indice_slot < DatosPatrocinadores::primer_slot_objetivo; }
  static std::string TextoAdelanto(int indice_slot, int indice_patrocinador);
  static std::string TextoPagoPorCarrera(int indice_slot, int indice_patrocinador);
  static std::string TextoPosicionObjetivo(int indice_slot, int indice_patrocinador);
  static std::string TextoPrima(int indice_slot, int indice_patrocinador);
  // "Expira en: 3 carreras".
  static std::string TextoExpiracion(int carreras_restantes);
  // "Duración del contrato: 5 carreras".
  static std::string TextoDuracion(int indice_slot, int indice_patrocinador);

  int indice_slot = 0;
  std::array<std::shared_ptr<engine::Sprite>, DatosPatrocinadores::numero_patrocinadores_slot>
      array_texturas_iconos_patrocinadores{};
  engine::Object* hud_slot_modo_0_vacio = nullptr;
  engine::Object* hud_slot_modo_1_ofertas_disponibles = nullptr;
  engine::Object* hud_slot_modo_2_patrocinador_contratado = nullptr;
  engine::Object* paneles_ofertas_disponibles = nullptr;

  // Contract details.
  engine::ui::Image* guitexture_icono_patrocinador = nullptr;
  engine::ui::Label* guitext_titulo_adelanto = nullptr;
  engine::ui::Label* guitext_titulo_pagos_por_carrera = nullptr;
  engine::ui::Label* guitext_titulo_posicion_objetivo = nullptr;
  engine::ui::Label* guitext_titulo_prima = nullptr;
  engine::ui::Label* guitext_valor_adelanto = nullptr;
  engine::ui::Label* guitext_valor_pagos_por_carrera = nullptr;
  engine::ui::Label* guitext_valor_posicion_objetivo = nullptr;
  engine::ui::Label* guitext_valor_prima = nullptr;
  engine::ui::Label* guitext_expiracion_contrato = nullptr;
  engine::ui::Label* guitext_sin_ofertas = nullptr;
  engine::ui::Label* guitext_boton_ver_ofertas = nullptr;

  // The two offer cards of the screen (0 the first offer, 1 the second), shared by the six slots.
  PorOferta<engine::ui::Label> guitext_titulo_panel{};
  PorOferta<engine::ui::Image> guitexture_oferta_icono_patrocinador{};
  PorOferta<engine::ui::Label> guitext_oferta_titulo_adelanto{};
  PorOferta<engine::ui::Label> guitext_oferta_titulo_pagos_por_carrera{};
  PorOferta<engine::ui::Label> guitext_oferta_titulo_posicion_objetivo{};
  PorOferta<engine::ui::Label> guitext_oferta_titulo_prima{};
  PorOferta<engine::ui::Label> guitext_oferta_valor_adelanto{};
  PorOferta<engine::ui::Label> guitext_oferta_valor_pagos_por_carrera{};
  PorOferta<engine::ui::Label> guitext_oferta_valor_posicion_objetivo{};
  PorOferta<engine::ui::Label> guitext_oferta_valor_prima{};
  PorOferta<engine::ui::Label> guitext_oferta_expiracion_contrato{};
  PorOferta<engine::ui::Label> guitext_oferta_boton_contratar{};

  int indice_patrocinador_actual_slot = DatosPatrocinadores::sin_patrocinador;
  bool condicion_oferta_patrocinadores = false;
  int indice_oferta_disponible_0 = 0;
  int indice_oferta_disponible_1 = 0;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void MostrarVista(int estado);
  void RellenarOferta(int i, int indice_patrocinador);
  std::shared_ptr<engine::Sprite> Logo(int indice_patrocinador) const;
};
