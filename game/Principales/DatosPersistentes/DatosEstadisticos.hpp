#pragma once
// The statistics store: the counters the achievements and the trophy room are decided from, and
// the unlocked state of every achievement. Every counter exists once per car class, so each class
// earns its own achievements. Static members only; persisted values are read from and written to
// the preferences store at every call. Counters only grow (their writers read, add 1 and write),
// except the wins in the current championship, which return to 0 at each season's end.

class DatosEstadisticos {
 public:
  DatosEstadisticos() = delete;

  static constexpr int numero_logros = 40;

  // mph; the highest speed the race HUD has shown for the user's car since the game started. The HUD
  // raises it, nothing lowers it; the end of a championship race turns it into a speed milestone.
  static float velocidad_record_player;

  // Restores velocidad_record_player to 0, as a new run of the game begins.
  static void ReiniciarValoresEnMemoria();

  // Achievement `indice` (0-39) of a class; once unlocked it stays unlocked.
  static bool GetLogrosDesbloqueados(int indice, int indice_coche);
  static void SetLogrosDesbloqueados(int indice, int indice_coche);

  // Championship races completed (abandoned ones included).
  static int GetCarrerasTotalesJuego(int indice_coche);
  static void SetCarrerasTotalesJuego(int i, int indice_coche);
  static int GetCarrerasGanadasTotales(int indice_coche);
  static void SetCarrerasGanadasTotales(int c, int indice_coche);
  // Races won in the current championship (counted only while a wins-in-one-season achievement is open).
  static int GetCarrerasGanadasCampeonato(int indice_coche);
  static void SetCarrerasGanadasCampeonato(int c, int indice_coche);
  static int GetCampeonatosGanados(int indice_coche);
  static void SetCampeonatosGanados(int c, int indice_coche);
  // Miles driven by the user's car.
  static float GetMillasRealizadas(int indice_coche);
  static void SetMillasRealizadas(float k, int indice_coche);
  // Speed milestone reached: 0, or 191, 201, 221, 231 or 251 (a band's threshold + 1).
  static int GetVelocidadMaximaconseguida(int indice_coche);
  static void SetVelocidadMaximaconseguida(int v, int indice_coche);

  // End of a championship race: stores the milestone of the highest speed band that
  // velocidad_record_player exceeds and whose speed achievement the class has not unlocked yet
  // (bands passed over when their achievement is unlocked). Leaves the milestone alone when no
  // band qualifies. Returns the value stored, or 0 when nothing was stored.
  static int ActualizarVelocidadMaximaConseguida(int indice_coche);

  // A race win in the current championship: adds 1 to the season's wins while one of the
  // wins-in-one-season achievements (11: 4 wins, 12: 8 wins, 13: 16 wins) is still locked and the
  // count has not reached its target yet.
  static void SumarCarreraGanadaCampeonato(int indice_coche);
};
