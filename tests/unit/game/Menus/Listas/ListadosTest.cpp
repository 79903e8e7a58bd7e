// The standings table (header, rows, totals, the exchange sort and its ties, the user's highlight
// found through the name marker, the title of each class) in both languages, and the training lap
// table (driven laps fastest first, the rest "--").

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/Menus/ListadoResumenCarrera.hpp"
#include "game/Menus/MenuListadoClasificacion.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "tests/unit/game/Menus/Listas/FixtureVistas.hpp"

namespace vistas_test {
namespace {

using Clasificacion = MenuListadoClasificacion;
using FilasClasificacion = std::array<Clasificacion::TextosFila, Clasificacion::numero_filas>;
using FilasEntrenamiento = std::array<MenuListadoEntrenamiento::TextosFila, MenuListadoEntrenamiento::numero_filas>;

class ListadosTest : public FixtureVistas {
 protected:
  void TearDown() override {
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    FixtureVistas::TearDown();
  }

  // A screen carrying the standings panel, hidden until the test shows it.
  void CargarClasificacion(int idioma) {
    TextoJuego::EstablecerIdioma(idioma);
    Cargar([this](engine::Scene& escena) {
      engine::Object& lienzo = escena.CreateObject("Canvas");
      lienzo.AddComponent<engine::ui::Canvas>(scenes::kOrdenCanvasListados);
      panel_ = &scenes::ConstruirMenuListadoClasificacion(escena, &lienzo.transform());
      panel_->SetActive(false);
    });
    menu_ = panel_->GetComponent<Clasificacion>();
  }
  FilasClasificacion Mostrar() {
    panel_->SetActive(false);
    panel_->SetActive(true);
    FilasClasificacion filas;
    menu_->LeerFilas(filas);
    return filas;
  }
  // Points of race index r at circuit k of class 0.
  static void Puntos(int r, int k, int puntos) { DatosGenerales::SetPuntuacionesPlayers(r, k, 0, puntos); }

  engine::Object* panel_ = nullptr;
  Clasificacion* menu_ = nullptr;
};

TEST_F(ListadosTest, HeaderAndTitleInBothLanguages) {
  struct Caso {
    int idioma;
    const char* piloto;
    std::array<const char*, 3> titulos;
  };
  const Caso casos[] = {
      {TextoJuego::indice_idioma_espanol,
       "Piloto",
       {"Corvanta Championship [STANDARD]", "Corvanta Championship [RESISTENCIA]",
        "Corvanta Championship [ALTA VELOCIDAD]"}},
      {TextoJuego::indice_idioma_ingles,
       "Driver",
       {"Corvanta Championship [STANDARD]", "Corvanta Championship [ENDURANCE]", "Corvanta Championship [HIGH SPEED]"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    CargarClasificacion(c.idioma);
    Mostrar();
    const auto& cabecera = menu_->textos_cabecera;
    EXPECT_EQ(cabecera[0]->text(), "Pos");
    EXPECT_EQ(cabecera[1]->text(), c.piloto);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(cabecera[static_cast<std::size_t>(k + 2)]->text(), std::to_string(k + 1));
    EXPECT_EQ(cabecera[18]->text(), "Total");
    for (int clase = 0; clase < 3; ++clase) {
      DatosCoches::SetCocheSeleccionado(clase);
      Mostrar();
      EXPECT_EQ(menu_->guitext_titulo->text(), c.titulos[static_cast<std::size_t>(clase)]) << "class " << clase;
    }
  }
}

// Rows sorted by total with each circuit's points, the positions 1..20, and the user's row in the
// user's colour with the plain name; the stored name is left as it was.
TEST_F(ListadosTest, RowsListEveryCircuitAndSortByTotal) {
  DatosCoches::SetCocheSeleccionado(0);
  DatosPilotos::SetNombrePilotoPlayer("Ana Ruiz");
  DatosPilotos::SetNombresPilotosIA("Rival Cinco", 4);
  Puntos(0, 0, 12);
  Puntos(0, 3, 7);   // the user: 19 in total
  Puntos(5, 1, 20);  // race index 5 (computer driver 4): 20 + 5 = 25
  Puntos(5, 15, 5);
  Puntos(9, 2, 3);                                      // race index 9: 3
  DatosGenerales::SetPuntuacionesPlayers(9, 0, 1, 40);  // another class: not counted
  CargarClasificacion(TextoJuego::indice_idioma_ingles);
  const FilasClasificacion filas = Mostrar();

  EXPECT_EQ(filas[0][1], "Rival Cinco");
  EXPECT_EQ(filas[0][3], "20");
  EXPECT_EQ(filas[0][17], "5");
  EXPECT_EQ(filas[0][18], "25");
  EXPECT_EQ(filas[1][1], "Ana Ruiz");
  EXPECT_EQ(filas[1][2], "12");
  EXPECT_EQ(filas[1][5], "7");
  EXPECT_EQ(filas[1][18], "19");
  EXPECT_EQ(filas[2][1], DatosPilotos::GetNombresPilotosIA(8));
  EXPECT_EQ(filas[2][18], "3");
  for (int r = 0; r < 20; ++r) EXPECT_EQ(filas[static_cast<std::size_t>(r)][0], std::to_string(r + 1));
  for (int c = 2; c < 18; ++c) EXPECT_EQ(filas[19][static_cast<std::size_t>(c)], "0");

  for (std::size_t r = 0; r < 20; ++r) {
    EXPECT_EQ(menu_->array_filas[r]->color, r == 1 ? menu_->color_casilla_player : menu_->color_casilla_ia) << r;
  }
  EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "Ana Ruiz");
}

// The exchange sort is not stable: with the user (race index 0) and computer driver 0 (race index
// 1) level on 5 and computer driver 1 on 10, moving 10 to the top sends the user below its equal.
TEST_F(ListadosTest, TiesFollowTheExchangeRule) {
  Puntos(0, 0, 5);
  Puntos(1, 0, 5);
  Puntos(2, 0, 10);
  CargarClasificacion(TextoJuego::indice_idioma_espanol);
  const FilasClasificacion filas = Mostrar();
  EXPECT_EQ(filas[0][1], DatosPilotos::GetNombresPilotosIA(1));
  EXPECT_EQ(filas[1][1], DatosPilotos::GetNombresPilotosIA(0));
  EXPECT_EQ(filas[2][1], DatosPilotos::GetNombrePilotoPlayer());
  // The drivers on no points keep their race order.
  for (int r = 3; r < 20; ++r)
    EXPECT_EQ(filas[static_cast<std::size_t>(r)][1], DatosPilotos::GetNombresPilotosIA(r - 1));
  EXPECT_EQ(menu_->array_filas[2]->color, menu_->color_casilla_player);
}

TEST_F(ListadosTest, AComputerDriverWithTheUsersNameIsNotHighlighted) {
  DatosPilotos::SetNombrePilotoPlayer("Sam");
  DatosPilotos::SetNombresPilotosIA("Sam", 2);  // race index 3
  Puntos(3, 0, 9);
  Puntos(0, 0, 4);
  CargarClasificacion(TextoJuego::indice_idioma_espanol);
  const FilasClasificacion filas = Mostrar();
  EXPECT_EQ(filas[0][1], "Sam");
  EXPECT_EQ(filas[1][1], "Sam");
  EXPECT_EQ(menu_->array_filas[0]->color, menu_->color_casilla_ia);
  EXPECT_EQ(menu_->array_filas[1]->color, menu_->color_casilla_player);
  EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "Sam");
}

// The table is filled again each time it is shown; the highlight follows the user's new row. With
// everyone else on 0, race index 7 on 15 changes places with the top row, the user's.
TEST_F(ListadosTest, RefilledEachTimeItIsShown) {
  CargarClasificacion(TextoJuego::indice_idioma_espanol);
  EXPECT_EQ(Mostrar()[0][1], DatosPilotos::GetNombrePilotoPlayer());
  EXPECT_EQ(menu_->array_filas[0]->color, menu_->color_casilla_player);
  Puntos(7, 4, 15);
  const FilasClasificacion filas = Mostrar();
  EXPECT_EQ(filas[0][1], DatosPilotos::GetNombresPilotosIA(6));
  EXPECT_EQ(filas[0][6], "15");
  EXPECT_EQ(filas[7][1], DatosPilotos::GetNombrePilotoPlayer());
  for (std::size_t r = 0; r < 20; ++r) {
    EXPECT_EQ(menu_->array_filas[r]->color, r == 7 ? menu_->color_casilla_player : menu_->color_casilla_ia) << r;
  }
}

// ---- Training lap table ----

class ListadoEntrenamientoTest : public ListadosTest {
 protected:
  FilasEntrenamiento CargarEntrenamiento(int idioma) {
    TextoJuego::EstablecerIdioma(idioma);
    engine::Object* panel = nullptr;
    Cargar([&panel](engine::Scene& escena) {
      engine::Object& lienzo = escena.CreateObject("Canvas");
      lienzo.AddComponent<engine::ui::Canvas>(scenes::kOrdenCanvasListados);
      panel = &scenes::ConstruirMenuListadoEntrenamiento(escena, &lienzo.transform());
    });
    h.Step();
    FilasEntrenamiento filas;
    panel->GetComponent<MenuListadoEntrenamiento>()->LeerFilas(filas);
    return filas;
  }
};

// Three laps of a run, stored by the race logic as it does after each lap: fastest first, then
// the seventeen laps not driven with "--" everywhere, in both languages.
TEST_F(ListadoEntrenamientoTest, DrivenLapsFirstByTimeTheRestEmpty) {
  struct Caso {
    int idioma;
    std::array<const char*, 3> compuestos;  // of laps 1, 0, 2 as listed
  };
  const Caso casos[] = {
      {TextoJuego::indice_idioma_espanol, {"Blandos", "Medios", "Lluvia Extrema"}},
      {TextoJuego::indice_idioma_ingles, {"Soft", "Medium", "Wet"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    DatosGenerales::LimpiarDatosEntrenamiento();
    DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 65.5f, 2, 0, 1, 2, 0);
    DatosGenerales::GuardarDatosVueltaEntrenamiento(1, 61.25f, 1, 2, 2, 2, 2);
    DatosGenerales::GuardarDatosVueltaEntrenamiento(2, 70.0f, 5, 1, 0, 0, 1);
    const FilasEntrenamiento filas = CargarEntrenamiento(c.idioma);
    using Fila = MenuListadoEntrenamiento::TextosFila;
    EXPECT_EQ(filas[0], (Fila{"2", "01:01,25", c.compuestos[0], "SET 3", "SET 3", "SET 3", "SET 3"}));
    EXPECT_EQ(filas[1], (Fila{"1", "01:05,50", c.compuestos[1], "SET 1", "SET 2", "SET 3", "SET 1"}));
    EXPECT_EQ(filas[2], (Fila{"3", "01:10,00", c.compuestos[2], "SET 2", "SET 1", "SET 1", "SET 2"}));
    for (std::size_t r = 3; r < 20; ++r) EXPECT_EQ(filas[r], (Fila{"--", "--", "--", "--", "--", "--", "--"})) << r;
  }
}

TEST_F(ListadoEntrenamientoTest, ARunOfTwentyLapsFillsEveryRow) {
  DatosGenerales::LimpiarDatosEntrenamiento();
  // Lap i takes 80 - i seconds: the last lap is the fastest.
  for (int i = 0; i < 20; ++i) DatosGenerales::GuardarDatosVueltaEntrenamiento(i, 80.0f - i, 3, 0, 0, 0, 0);
  const FilasEntrenamiento filas = CargarEntrenamiento(TextoJuego::indice_idioma_espanol);
  for (int r = 0; r < 20; ++r) EXPECT_EQ(filas[static_cast<std::size_t>(r)][0], std::to_string(20 - r));
  EXPECT_EQ(filas[0][1], "01:01,00");
  EXPECT_EQ(filas[19][1], "01:20,00");
}

// ---- Summary list ----

// Items appear one by one, `retardo` seconds of game time apart, and wait while the game is frozen;
// after the last one the money display starts its cash-register animation.
TEST_F(ListadosTest, SummaryItemsAppearOneAfterAnotherThenTheMoneyCounts) {
  constexpr float kRetardo = 0.5f;
  std::array<engine::Object*, 3> elementos{};
  HUDDinero* dinero = nullptr;
  Cargar([&elementos, &dinero](engine::Scene& escena) {
    engine::Object& lienzo = escena.CreateObject("Canvas");
    lienzo.AddComponent<engine::ui::Canvas>(scenes::kOrdenCanvasListados);
    engine::Object& etiqueta = escena.CreateObject("Dinero", &lienzo.transform());
    etiqueta.AddComponent<engine::ui::Label>().font_size = 20.0f;
    dinero = &etiqueta.AddComponent<HUDDinero>();
    auto& lista = lienzo.AddComponent<ListadoResumenCarrera>();
    lista.retardo = kRetardo;
    lista.script_hud_dinero = dinero;
    for (std::size_t i = 0; i < elementos.size(); ++i) {
      elementos[i] = &escena.CreateObject("Elemento_" + std::to_string(i), &lienzo.transform());
      lista.array_lista_elementos.push_back(&elementos[i]->AddComponent<engine::ui::Image>());
    }
  });
  auto mostrados = [&elementos] {
    int n = 0;
    for (engine::Object* e : elementos) n += e->activeSelf() ? 1 : 0;
    return n;
  };
  h.Step();
  EXPECT_EQ(mostrados(), 0);
  const double inicio = ahora();
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(h.RunUntil([&] { return mostrados() >= i; }, 120)) << i;
    EXPECT_EQ(mostrados(), i);
    EXPECT_TRUE(elementos[static_cast<std::size_t>(i - 1)]->activeSelf());
    EXPECT_NEAR(ahora() - inicio, i * kRetardo, 1.5 * engine::Time::kDefaultFixedDelta) << i;
    EXPECT_EQ(dinero->iniciar_progresion, i == 3) << "the money counts once the last item shows";
    if (i == 1) {
      h.engine().time().SetTimeScale(0.0f);
      h.Step(120);
      EXPECT_EQ(mostrados(), 1);
      h.engine().time().SetTimeScale(1.0f);
    }
  }
}

}  // namespace
}  // namespace vistas_test
