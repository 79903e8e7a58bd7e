#pragma once
// The captions of the race-result screen: the continue button, the headings of the money, the
// place, the time, the race, the points and the expenses, the end-of-championship bonuses, the
// training list's columns and the car's wear.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaResultadoPartida : public engine::Component {
 public:
  static constexpr int numero_desgastes = 5;  // tyres, engine, transmission, suspension, aerodynamics

  void Start() override;
  void EstablecerTexto();

  engine::ui::Label* guitext_boton_continuar = nullptr;
  engine::ui::Label* guitext_dinero_etapa_completada = nullptr;
  engine::ui::Label* guitext_dinero_objetivo_patrocinador = nullptr;
  engine::ui::Label* guitext_dinero_etapa_por_posicion = nullptr;
  engine::ui::Label* guitext_dinero_campeonato_ganado = nullptr;
  engine::ui::Label* guitext_dinero_conseguido_etapa = nullptr;
  engine::ui::Label* guitext_posicion = nullptr;
  engine::ui::Label* guitext_tiempo = nullptr;
  engine::ui::Label* guitext_etapa = nullptr;
  engine::ui::Label* guitext_puntuacion = nullptr;
  engine::ui::Label* guitext_gastos_equipo = nullptr;
  engine::ui::Label* guitext_gastos_piloto = nullptr;
  engine::ui::Label* guitext_titulo_recompensa_finalizacion_campeonato = nullptr;
  engine::ui::Label* guitext_titulo_recompensa_ganador_campeonato = nullptr;
  engine::ui::Label* guitext_vuelta_listado = nullptr;
  engine::ui::Label* guitext_tiempo_listado = nullptr;
  // Tyres, engine, transmission, suspension, aerodynamics.
  std::array<engine::ui::Label*, numero_desgastes> array_textos_desgaste{};
};
