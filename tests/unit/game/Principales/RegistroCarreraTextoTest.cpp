// The text race log (corvanta --race-log FILE): every event recorded becomes one line at the end
// of the player's file at once, as the race runs, without allocating; a file it cannot write is
// refused with the reason, and nothing breaks.

#include "game/Principales/RegistroCarreraTexto.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/PreparacionCarrera.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/Harness.hpp"

namespace {

std::vector<std::string> Lineas(const std::filesystem::path& ruta) {
  std::ifstream in(ruta);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  return lineas;
}

EventoCarrera Parada(int vuelta, int coche, int neumaticos, float segundos) {
  EventoCarrera e;
  e.tipo = TipoEventoCarrera::parada_boxes;
  e.vuelta = vuelta;
  e.indice_carrera = coche;
  e.neumaticos = neumaticos;
  e.segundos = segundos;
  return e;
}

class RegistroCarreraTextoTest : public ::testing::Test {
 protected:
  void TearDown() override { TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol); }

  // The log on `ruta`, listening to the race from the start.
  void Abrir(RegistroCarreraTexto& registro, const std::filesystem::path& ruta) {
    std::string error;
    ASSERT_TRUE(registro.Abrir(ruta.string(), error)) << error;
    registro.ActualizarNombres();
    registro.Escuchar(*informe);
    informe->Empezar(false, 35);
  }

  testing_support::Harness h;  // the driver store's names live in its career
  std::unique_ptr<InformeCarrera> informe = std::make_unique<InformeCarrera>();
  const std::filesystem::path ruta = h.data_dir() / "carrera.txt";
};

TEST_F(RegistroCarreraTextoTest, EachEventIsALineAtTheEndOfTheFileAsItHappens) {
  std::ofstream(ruta) << "la carrera de ayer\n";
  DatosPilotos::SetNombrePilotoPlayer("Mara Quint");
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);

  RegistroCarreraTexto registro;
  Abrir(registro, ruta);
  informe->AnotarEvento(Parada(12, 0, 1, 6.3f));
  // On disk before anything closes or flushes it.
  EXPECT_EQ(Lineas(ruta), (std::vector<std::string>{"la carrera de ayer", "Lap 12 — pit stop: Mara Quint fits Soft tires (6.3 s)"}));

  EventoCarrera lluvia;
  lluvia.tipo = TipoEventoCarrera::lluvia_inicio;
  lluvia.vuelta = 14;
  informe->AnotarEvento(lluvia);
  const std::vector<std::string> lineas = Lineas(ruta);
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[2], "Lap 14 — it starts to rain");
  EXPECT_EQ(registro.LineasPerdidas(), 0);
}

TEST_F(RegistroCarreraTextoTest, ALineCostsNoAllocation) {
  RegistroCarreraTexto registro;
  Abrir(registro, ruta);
  informe->AnotarEvento(Parada(1, 3, 2, 5.0f));  // the first one out of the way
  const std::size_t antes = testing_support::AllocationsSoFar();
  for (int vuelta = 2; vuelta < 200; ++vuelta) {
    informe->AnotarEvento(Parada(vuelta, vuelta % 20, vuelta % 6, 5.0f));
    EventoCarrera adelanta;
    adelanta.tipo = TipoEventoCarrera::adelantamiento;
    adelanta.vuelta = vuelta;
    adelanta.indice_carrera = 0;
    adelanta.adelantado = vuelta % 19 + 1;
    informe->AnotarEvento(adelanta);
  }
  EXPECT_EQ(testing_support::AllocationsSoFar() - antes, 0u);
  EXPECT_EQ(Lineas(ruta).size(), 397u);
}

TEST_F(RegistroCarreraTextoTest, AFileItCannotWriteIsRefusedWithTheReason) {
  const auto carpeta = h.data_dir() / "carpeta";
  std::filesystem::create_directory(carpeta);
  const auto tuberia = h.data_dir() / "tuberia";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
  struct Caso {
    std::string ruta;
    std::string motivo;
  };
  const Caso casos[] = {
      {carpeta.string(), "folder"},
      {(h.data_dir() / "no" / "existe.txt").string(), "No such file"},
      {tuberia.string(), "not a regular file"},  // nobody reads it: it must not hold the game either
      {"", "no file"},
  };
  for (const Caso& c : casos) {
    RegistroCarreraTexto registro;
    std::string error;
    EXPECT_FALSE(registro.Abrir(c.ruta, error)) << c.ruta;
    EXPECT_NE(error.find(c.motivo), std::string::npos) << c.ruta << ": " << error;
    // Listening without a file loses the lines and nothing else.
    registro.Escuchar(*informe);
    informe->AnotarEvento(Parada(1, 0, 0, 4.0f));
    EXPECT_EQ(registro.LineasPerdidas(), 1);
  }
}

TEST_F(RegistroCarreraTextoTest, AGoneLogStopsListening) {
  {
    RegistroCarreraTexto registro;
    Abrir(registro, ruta);
  }
  informe->AnotarEvento(Parada(1, 0, 0, 4.0f));  // no one to tell: nothing written, nothing broken
  EXPECT_TRUE(Lineas(ruta).empty());
}

TEST_F(RegistroCarreraTextoTest, ARaceThatStartsOpensItsPartOfTheLogWithItsName) {
  RegistroCarreraTexto registro;
  Abrir(registro, ruta);
  h.engine().scenes().OnSceneLoaded([&registro](engine::Scene& escena) { registro.AlCargarEscena(escena); });
  ASSERT_TRUE(h.Load(NombresEscenas::menu_principal));
  EXPECT_TRUE(Lineas(ruta).empty()) << "a menu is no race";
  const std::string escena = driver::PrepararCarreraCampeonato(h.engine(), 1, 2, 0);
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);  // the race in the player's language
  ASSERT_TRUE(h.Load(escena));
  EXPECT_EQ(Lineas(ruta), (std::vector<std::string>{"Race: Darlington, " + std::to_string(DatosGenerales::numero_vueltas_circuito) + " laps"}));
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  DatosGenerales::indice_circuito_entrenamiento = 4;
  ASSERT_TRUE(h.Load(DatosGenerales::CarreraEntrenamientoACargar()));
  EXPECT_EQ(Lineas(ruta).back(), "Training: Dover");
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
}

}  // namespace
