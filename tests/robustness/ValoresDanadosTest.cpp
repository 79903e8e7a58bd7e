// The hostile player's save editor: seeded random bad values (extreme and stray integers, floats
// that are no number, strings where numbers belong, numbers where strings belong) written into
// every key the career stores keep, then read the way the game reads them: every store read over
// its whole range, the sums the screens make, the way into the next race and a stretch of it, and
// now and then any other screen of the game. Under the sanitizer build any undefined behaviour
// (an overflow, a read outside a table) stops the test.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver/PreparacionCarrera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GameLogic.hpp"
#include "tests/robustness/Robustez.hpp"
#include "tests/support/Harness.hpp"

namespace robustez {
namespace {

constexpr std::uint64_t kSemilla = 777;
constexpr int kIndicadoresCampeonato = 16;  // route indicators probed (the stores take any index)
constexpr int kFotogramasCarrera = 240;     // a stretch of the race past the start lights
constexpr int kFotogramasPantalla = 30;

// Every key the career stores write, found by writing each through the stores' own setters over
// their whole ranges (so a key a store adds is found without being named here).
std::vector<std::string> ClavesDeLaCarrera(engine::Preferences& prefs) {
  for (int k = 0; k < DatosCoches::numero_clases_coche; ++k) {
    DatosCoches::SetCocheSeleccionado(k);
    DatosCoches::SetCocheComprado(k);
    for (int area = 0; area < DatosCoches::numero_areas_mejora; ++area) {
      DatosCoches::SetNivelMejoraCoche(k, area, 1);
      DatosCoches::SetMejorasDesbloqueadas(k, area, 1);
    }
    DatosCoches::SetAjustesMotorGuardado(1, k);
    DatosCoches::SetAjustesTransmisionGuardado(1, k);
    DatosCoches::SetAjustesSuspensionGuardado(1, k);
    DatosCoches::SetAjustesAerodinamicaGuardado(1, k);
    for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) DatosCoches::SetEstadoMantenimiento(i, 5, k);
    DatosGenerales::SetCarreraActual(1, k);
    for (int p = 0; p < DatosGenerales::numero_players; ++p) {
      for (int c = 0; c < DatosGenerales::numero_circuitos; ++c) DatosGenerales::SetPuntuacionesPlayers(p, c, k, 1);
    }
    for (int i = 0; i < DatosEstadisticos::numero_logros; ++i) DatosEstadisticos::SetLogrosDesbloqueados(i, k);
    DatosEstadisticos::SetCarrerasTotalesJuego(1, k);
    DatosEstadisticos::SetCarrerasGanadasTotales(1, k);
    DatosEstadisticos::SetCarrerasGanadasCampeonato(1, k);
    DatosEstadisticos::SetCampeonatosGanados(1, k);
    DatosEstadisticos::SetMillasRealizadas(1.0f, k);
    DatosEstadisticos::SetVelocidadMaximaconseguida(191, k);
    for (Coche& coche : DatosCoches::ObtenerArrayModeloCoches(k)) {
      coche.SetIndiceColorCarroceriaGuardado(1, coche.indice_piloto);
    }
  }
  DatosGenerales::SetDinero(1);
  DatosGenerales::SetDificultad(1);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(1);
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  for (int i = 0; i < kIndicadoresCampeonato; ++i) DatosGenerales::SetIndicadorCampeonatoMostrado(i, 1);
  for (int i = 0; i < DatosGenerales::numero_mejoras_sede; ++i) {
    DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(i);
    DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(i);
    DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(i);
    DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(i);
  }
  DatosGenerales::SetTiempoParadaBoxes(3.0f);
  DatosGenerales::SetNivelDesarrolloEquipo(1);
  for (int d = 0; d < DatosPilotos::numero_pilotos_player; ++d) {
    DatosPilotos::SetPilotoContratado(d);
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h) DatosPilotos::SetValorHabilidadPilotos(h, d, 1);
    DatosPilotos::SetExperienciaDisponiblePiloto(d, 1);
  }
  DatosPilotos::SetNombrePilotoPlayer("A. Nadie");
  for (int k = 0; k < DatosPilotos::numero_pilotos_ia; ++k) DatosPilotos::SetNombresPilotosIA("B. Nadie", k);
  for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) {
    DatosPatrocinadores::SetEstadoSlot(s, 1);
    DatosPatrocinadores::SetPatrocinadorActualSlot(s, 1);
    DatosPatrocinadores::SetExpiracionContratoSlot(s, 1);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(s, 1);
  }
  DatosPatrocinadores::SetReseteoCicloPatrocinadores(1);
  GameLogic::SetPuntosTotalesGlobales(1);
  std::vector<std::string> claves;
  for (const auto& entrada : prefs.Entries()) claves.push_back(entrada.key);
  return claves;
}

// A bad value of any type: what a damaged file or a save editor may leave.
void EscribirValorMalo(engine::Preferences& prefs, const std::string& clave, std::mt19937_64& azar) {
  static const int enteros[] = {INT_MIN, INT_MIN + 1, -1000000000, -65536, -101, -17, -2, -1, 3, 11, 13, 16,
                                17,      21,          64,          65,     99,  101, 251, 252, 1000000001, INT_MAX};
  static const float reales[] = {std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -0.0f,
                                 -3.5f,
                                 1e10f,
                                 3e9f};
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  switch (entre(0, 5)) {
    case 0:
      prefs.SetInt(clave, enteros[entre(0, static_cast<int>(std::size(enteros)) - 1)]);
      break;
    case 1:
      prefs.SetInt(clave, static_cast<int>(static_cast<std::uint32_t>(azar())));
      break;
    case 2:
      prefs.SetFloat(clave, reales[entre(0, static_cast<int>(std::size(reales)) - 1)]);
      break;
    case 3: {
      // Text of any bytes and any length, up to a long paragraph.
      std::string texto(static_cast<std::size_t>(entre(0, 2000)), '\0');
      for (char& c : texto) c = static_cast<char>(entre(1, 255));
      prefs.SetString(clave, texto);
      break;
    }
    case 4:
      prefs.SetString(clave, entre(0, 1) ? "2147483648" : "-1");
      break;
    default:
      prefs.DeleteKey(clave);
      break;
  }
}

// Every store read over its whole range, and the sums and lookups the screens build on them. The
// results are added up so nothing is left unused; what matters is that each read is defined.
double LeerTodo() {
  double suma = 0.0;
  const auto usar = [&suma](double v) { suma += std::isfinite(v) ? v : 0.0; };
  for (int k = -1; k <= DatosCoches::numero_clases_coche; ++k) {
    usar(DatosCoches::GetCocheComprado(k));
    usar(DatosCoches::GetCosteDesbloqueoCoche(k));
    for (int area = 0; area < DatosCoches::numero_areas_mejora; ++area) {
      const int nivel = DatosCoches::GetNivelMejoraCoche(k, area);
      usar(nivel + DatosCoches::GetCosteMejora(k, nivel) + DatosCoches::GetMejorasDesbloqueadas(k, area));
    }
    usar(DatosCoches::CalcularMejorasTotalesDesbloqueadas(k) + DatosCoches::GetCosteReparacionCoche(k));
    usar(DatosCoches::GetAjustesMotorGuardado(k) + DatosCoches::GetAjustesTransmisionGuardado(k) +
         DatosCoches::GetAjustesSuspensionGuardado(k) + DatosCoches::GetAjustesAerodinamicaGuardado(k));
    for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
      usar(DatosCoches::GetEstadoMantenimiento(i, k));
    }
    for (int p = 0; p < DatosCoches::numero_parametros_coche; ++p) usar(DatosCoches::ModificadoresParametrosCoche(p, k));
    usar(DatosGenerales::GetCarreraActual(k));
    usar(DatosGenerales::GetNumeroVueltasCircuito(DatosGenerales::GetCarreraActual(k), k));
    // The standings: each player's season total, as the standings list adds them.
    for (int p = 0; p < DatosGenerales::numero_players; ++p) {
      int total = 0;
      for (int c = 0; c < DatosGenerales::numero_circuitos; ++c) total += DatosGenerales::GetPuntuacionesPlayers(p, c, k);
      usar(total);
    }
    for (int i = 0; i < DatosEstadisticos::numero_logros; ++i) usar(DatosEstadisticos::GetLogrosDesbloqueados(i, k));
    usar(DatosEstadisticos::GetCarrerasTotalesJuego(k) + DatosEstadisticos::GetCarrerasGanadasTotales(k) +
         DatosEstadisticos::GetCarrerasGanadasCampeonato(k) + DatosEstadisticos::GetCampeonatosGanados(k) + 1);
    usar(static_cast<long long>(DatosEstadisticos::GetMillasRealizadas(k)));
    usar(DatosEstadisticos::GetVelocidadMaximaconseguida(k));
    for (const Coche& coche : DatosCoches::ObtenerArrayModeloCoches(k)) {
      usar(DatosCoches::array_colores_carrocerias[static_cast<std::size_t>(coche.GetIndiceColorCarroceriaGuardado())].r);
    }
  }
  const int clase = DatosCoches::GetCocheSeleccionado();
  usar(DatosCoches::array_parametros_coches[static_cast<std::size_t>(clase)][0]);
  usar(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche());
  usar(static_cast<double>(DatosGenerales::GetDinero()) + DatosGenerales::GetDinero() + DatosGenerales::dinero_campeonato_ganado);
  usar(DatosGenerales::GetDificultad() + DatosGenerales::GetIdiomaSeleccionadoGuardado() +
       DatosGenerales::GetConsejosMostrados() + 1);
  usar(DatosGenerales::GetIdiomaEstablecido());
  for (int i = 0; i < kIndicadoresCampeonato; ++i) usar(DatosGenerales::GetIndicadorCampeonatoMostrado(i));
  for (int i = 0; i < DatosGenerales::numero_mejoras_sede; ++i) {
    usar(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(i) + DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(i) +
         DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(i) +
         DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(i));
  }
  usar(DatosGenerales::GetTiempoParadaBoxes() + DatosGenerales::GetNivelDesarrolloEquipo());
  usar(static_cast<double>(DatosGenerales::CarreraACargar().size()));
  for (int d = -1; d <= DatosPilotos::numero_pilotos_player; ++d) {
    int habilidades = 0;
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h) habilidades += DatosPilotos::GetValorHabilidadPilotos(h, d);
    usar(habilidades + DatosPilotos::GetExperienciaDisponiblePiloto(d) + 1);
    usar(DatosPilotos::GetSueldoPiloto(d) + 0.0 + DatosPilotos::GetCosteContratacionPiloto(d));
    usar(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(d));
  }
  const int piloto = DatosPilotos::GetPilotoContratado();
  usar(static_cast<double>(DatosPilotos::array_nombres_pilotos_player[static_cast<std::size_t>(piloto)].size()));
  usar(static_cast<double>(DatosPilotos::GetNombrePilotoPlayer().size()));
  for (int k = 0; k < DatosPilotos::numero_pilotos_ia; ++k) {
    usar(static_cast<double>(DatosPilotos::GetNombresPilotosIA(k).size()));
  }
  for (int s = -1; s <= DatosPatrocinadores::numero_slots; ++s) {
    const int patrocinador = DatosPatrocinadores::GetPatrocinadorActualSlot(s);
    usar(DatosPatrocinadores::GetEstadoSlot(s) + DatosPatrocinadores::GetExpiracionContratoSlot(s) +
         DatosPatrocinadores::GetContadorAparicionOfertasSlot(s) + DatosPatrocinadores::GetAdelanto(s, patrocinador));
    if (const auto ofertas = DatosPatrocinadores::GetOfertasDisponiblesSlot(s)) usar(ofertas->oferta_0 + ofertas->oferta_1);
  }
  usar(DatosPatrocinadores::ComprobarOfertasDisponibles() + DatosPatrocinadores::GetReseteoCicloPatrocinadores());
  usar(DatosPatrocinadores::GetDineroEtapaPatrocinadores() + DatosPatrocinadores::GetDineroObjetivoPatrocinadores(0));
  usar(GameLogic::GetPuntosTotalesGlobales() + 20);
  return suma;
}

// What the results screen and the menus do with the values after a race: money earned and spent,
// counts raised, experience awarded, the season and the sponsors moved on.
void AvanzarCarrera() {
  DatosGenerales::SetDinero(DatosGenerales::GetDinero() + DatosGenerales::dinero_campeonato_ganado -
                            DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado()));
  const int clase = DatosCoches::GetCocheSeleccionado();
  DatosEstadisticos::SetCarrerasTotalesJuego(DatosEstadisticos::GetCarrerasTotalesJuego(clase) + 1, clase);
  DatosEstadisticos::SumarCarreraGanadaCampeonato(clase);
  DatosEstadisticos::ActualizarVelocidadMaximaConseguida(clase);
  DatosPilotos::OtorgarExperienciaCarrera(0, DatosGenerales::GetDificultad());
  DatosPatrocinadores::AvanzarContratosTrasCarrera();
  DatosGenerales::SetCarreraActual(DatosGenerales::GetCarreraActual(clase) + 1, clase);
}

TEST(ValoresDanados, NoBadStoredValueCrashesTheGameOrReachesUndefinedBehaviour) {
  const int ensayos = 200;
  testing_support::Harness h;
  engine::Engine& motor = h.engine();
  engine::Preferences& prefs = motor.prefs();
  DatosInicializador::CrearModelosCoches();
  const std::vector<std::string> claves = ClavesDeLaCarrera(prefs);
  ASSERT_GT(claves.size(), 1000u);
  std::vector<std::string> escenas = motor.scenes().Names();
  std::mt19937_64 azar(kSemilla);
  int carreras = 0, pantallas = 0, valores = 0;
  double suma = 0.0;
  for (int ensayo = 0; ensayo < ensayos; ++ensayo) {
    // A share of the keys bad each trial, a different share every time; every key bad in many.
    const double parte = std::uniform_real_distribution<double>(0.05, 1.0)(azar);
    for (const std::string& clave : claves) {
      if (std::uniform_real_distribution<double>(0.0, 1.0)(azar) > parte) continue;
      EscribirValorMalo(prefs, clave, azar);
      ++valores;
    }
    suma += LeerTodo();
    AvanzarCarrera();
    suma += LeerTodo();
    if (ensayo % 10 == 0) {
      // The way into the next race, as the window and the simulator take it, and a stretch of it.
      const std::string escena = driver::PrepararSiguienteCarrera(motor);
      ASSERT_TRUE(h.Load(escena)) << escena;
      h.Step(kFotogramasCarrera);
      ++carreras;
    } else if (ensayo % 4 == 1 && !escenas.empty()) {
      // Every screen of the game in turn, on a damaged career.
      const std::string& escena = escenas[static_cast<std::size_t>(pantallas) % escenas.size()];
      driver::PrepararComoMenuPrincipal(motor);
      ASSERT_TRUE(h.Load(escena)) << escena;
      h.Step(kFotogramasPantalla);
      ++pantallas;
    }
  }
  EXPECT_TRUE(std::isfinite(suma));
  std::printf("[ robustness ] bad values: %d trials, %d bad values written over %zu keys, %d race starts and %d "
              "loads of the %zu scenes on damaged careers, 0 crashes\n",
              ensayos, valores, claves.size(), carreras, pantallas, escenas.size());
  RecordProperty("trials", ensayos);
}

}  // namespace
}  // namespace robustez
