#pragma once
// The names of the game's screens, as every load asks for them. Each screen is a scene registered
// under its name; the start-up scene is the first one of the run and no code loads it by name.

class NombresEscenas {
 public:
  NombresEscenas() = delete;

  static constexpr const char* opciones = "EscenaOpciones";  // first run only: until a language is set
  static constexpr const char* menu_principal = "EscenaMenuPrincipal";
  static constexpr const char* pilotos = "EscenaPilotos";
  static constexpr const char* desarrollo_equipo = "EscenaDesarrolloEquipo";
  static constexpr const char* desarrollo_coche = "EscenaDesarrolloCoche";
  static constexpr const char* logros = "EscenaLogros";
  static constexpr const char* trofeos = "EscenaTrofeos";
  static constexpr const char* patrocinadores = "EscenaPatrocinadores";
  static constexpr const char* seleccion_circuito_entrenamiento = "EscenaSeleccionCircuitoEntrenamiento";
  static constexpr const char* previa_partida = "EscenaPreviaPartida";
  static constexpr const char* intermedia_intersticial = "EscenaIntermediaIntersticial";
  static constexpr const char* resultado_partida = "EscenaResultadoPartida";
};
