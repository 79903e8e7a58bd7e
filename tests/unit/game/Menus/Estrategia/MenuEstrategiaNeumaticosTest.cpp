// The tyre menu: in the race it chooses what the next pit stop mounts while the race stands
// still; in the race preparation it opens on the compound the forecast calls for.

#include "engine/ui/RectLayout.hpp"
#include "tests/unit/game/Menus/Estrategia/FixtureMenusCarrera.hpp"

namespace menus_test {
namespace {

constexpr int kMedios = static_cast<int>(TipoNeumatico::medios);
constexpr int kIntermedios = static_cast<int>(TipoNeumatico::lluvia_intermedios);
constexpr int kLluviaExtrema = static_cast<int>(TipoNeumatico::lluvia_extrema);

class MenuNeumaticosCarrera : public FixtureMenusCarrera {
 protected:
  MenuEstrategiaNeumaticos& menu() { return *menus.menu_estrategia_neumaticos; }
  // Only the chosen compound's card is highlighted.
  engine::Vec2 CentroDe(std::string_view objeto) {
    engine::Object* o = h.Find(objeto);
    EXPECT_NE(o, nullptr) << objeto;
    return o ? engine::ui::RectLayout::RectOf(*o).center() : engine::Vec2(-1.0f);
  }
  void EsperarResaltado(int elegido) {
    for (int i = 0; i < numero_tipos_neumatico; ++i) {
      EXPECT_EQ(menu().array_botones_neumaticos[static_cast<std::size_t>(i)]->color,
                i == elegido ? kColorSeleccion : kColorCara)
          << "card " << i;
    }
  }
};

TEST_F(MenuNeumaticosCarrera, AChoiceWhilePausedChangesOnlyWhatTheNextStopMounts) {
  DatosCoches::neumaticos_seleccionados = kMedios;
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  Neumaticos& montados = neumaticos(0);
  montados.SetNeumaticosMontados(kMedios);
  montados.estado_neumaticos = 12.0f;
  EXPECT_FALSE(Mostrado("PanelEstrategiaNeumaticos"));

  // The HUD opens the menu (the user's button, or the car standing in its box): the race stops.
  gui().BotonAbrirMenuEstrategiaNeumaticos();
  EXPECT_EQ(escala(), 0.0f);
  EXPECT_TRUE(Mostrado("PanelEstrategiaNeumaticos"));
  EsperarResaltado(kMedios);
  const double reloj = ahora();
  h.Step(30);
  EXPECT_EQ(ahora(), reloj) << "the race clock stands while the menu is open";

  // A tap where the card is drawn chooses it: nothing of the menu covers its cards.
  ASSERT_TRUE(testing_support::Tap(h.engine(), CentroDe("BotonSeleccionNeumaticos_4")));
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, kIntermedios);
  EsperarResaltado(kIntermedios);
  // Only what the stop will mount has changed: the set on the car is the old one until then.
  EXPECT_EQ(montados.GetNeumaticosMontados(), TipoNeumatico::medios);
  EXPECT_EQ(montados.GetEstadoNeumaticos(), 12.0f);

  ASSERT_TRUE(testing_support::Tap(h.engine(), CentroDe("BotonCerrarMenus")));
  EXPECT_EQ(escala(), 1.0f);
  EXPECT_FALSE(Mostrado("PanelEstrategiaNeumaticos"));
}

TEST_F(MenuNeumaticosCarrera, AUserStopStandsWhileTheMenuIsOpenAndFitsTheChosenCompoundAfterwards) {
  DatosCoches::neumaticos_seleccionados = kMedios;
  CargarCarreraMenus(carrera_test::kModoCarrera);
  HastaLaSalida();
  ControlCoche& player = coche(0);
  ASSERT_EQ(neumaticos(0).GetNeumaticosMontados(), TipoNeumatico::medios);
  // The test oval has no pit lane: the user's box is put on the node the car is heading for.
  Waypoint* box = player.GetWaypointActivo();
  box->es_punto_parada_pitlane = true;
  box->nombre_player_parada = player.nombre_coche;
  ASSERT_TRUE(h.RunUntil([&] { return player.GetEnParada(); }, 60 * 20));
  // What the car does as it stops (its seam to the HUD): the tyre menu, and the race frozen.
  gui().BotonAbrirMenuEstrategiaNeumaticos();
  ASSERT_TRUE(Mostrado("PanelEstrategiaNeumaticos"));
  ASSERT_EQ(escala(), 0.0f);
  h.Step(600);
  EXPECT_TRUE(player.GetEnParada()) << "the stop waits for the menu";

  ASSERT_TRUE(Pulsar("BotonSeleccionNeumaticos_5"));
  EXPECT_EQ(neumaticos(0).GetNeumaticosMontados(), TipoNeumatico::medios);
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  const double cierre = ahora();
  ASSERT_TRUE(h.RunUntil([&] { return !player.GetEnParada(); }, 60 * 10));
  // The stop's time runs from the closing of the menu.
  EXPECT_NEAR(ahora() - cierre, player.GetTiempoParada(), 2.0 / 60.0);
  EXPECT_EQ(neumaticos(0).GetNeumaticosMontados(), TipoNeumatico::lluvia_extrema);
  EXPECT_GT(neumaticos(0).GetEstadoNeumaticos(), 99.9f) << "a fresh set, a frame of running at most";
}

TEST_F(MenuNeumaticosCarrera, ClosingWithoutAChoiceKeepsTheCompoundAlreadySelected) {
  DatosCoches::neumaticos_seleccionados = kLluviaExtrema;
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  gui().BotonAbrirMenuEstrategiaNeumaticos();
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, kLluviaExtrema);
  EXPECT_EQ(escala(), 1.0f);
}

TEST_F(MenuNeumaticosCarrera, InTheRaceTheMenuKeepsThePreparedChoiceEvenInTheRain) {
  // The forecast's default belongs to the preparation screen only.
  DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
  DatosGenerales::lloviendo = true;
  DatosCoches::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::blandos);
  CargarCarreraMenus(carrera_test::kModoCarrera);
  h.Step();
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, static_cast<int>(TipoNeumatico::blandos));
  EsperarResaltado(static_cast<int>(TipoNeumatico::blandos));
}

// ---- Outside the race ----

class MenuNeumaticosPrevia : public carrera_test::FixtureCarrera {
 protected:
  void CargarPrevia() {
    Cargar([this](engine::Scene& escena) {
      engine::Object& o = escena.CreateObject("MenuNeumaticosPrevia");
      receptor = &o.AddComponent<ReceptorPrueba>();
      menu = &o.AddComponent<MenuEstrategiaNeumaticos>();
      menu->script_logica_escena = receptor;
      menu->color_seleccion = kColorSeleccion;
      for (int i = 0; i < numero_tipos_neumatico; ++i) {
        menu->array_botones_neumaticos[static_cast<std::size_t>(i)] =
            &escena.CreateObject("Carta_" + std::to_string(i), &o.transform())
                 .AddComponent<engine::ui::Image>(kColorCara);
      }
    });
    h.Step();
  }
  ReceptorPrueba* receptor = nullptr;
  MenuEstrategiaNeumaticos* menu = nullptr;
};

TEST_F(MenuNeumaticosPrevia, OpensOnFullWetsOnlyWhenARainyRaceStartsInTheRain) {
  struct Caso {
    Clima clima;
    bool lloviendo;
    int esperado;
  };
  for (const Caso& caso : {Caso{Clima::soleado, false, kMedios}, Caso{Clima::lluvioso, false, kMedios},
                           Caso{Clima::lluvioso, true, kLluviaExtrema}, Caso{Clima::soleado, true, kMedios}}) {
    SCOPED_TRACE(testing::Message() << "clima " << static_cast<int>(caso.clima) << " lloviendo " << caso.lloviendo);
    DatosGenerales::clima = static_cast<int>(caso.clima);
    DatosGenerales::lloviendo = caso.lloviendo;
    // Last race's pit choice does not carry over.
    DatosCoches::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::super_blandos);
    CargarPrevia();
    EXPECT_EQ(DatosCoches::neumaticos_seleccionados, caso.esperado);
    ASSERT_FALSE(receptor->neumaticos.empty());
    EXPECT_EQ(receptor->neumaticos.back(), caso.esperado);
    for (int i = 0; i < numero_tipos_neumatico; ++i) {
      EXPECT_EQ(menu->array_botones_neumaticos[static_cast<std::size_t>(i)]->color,
                i == caso.esperado ? kColorSeleccion : kColorCara);
    }
  }
}

TEST_F(MenuNeumaticosPrevia, AChoiceIsStoredAndShownOnThePreparationScreen) {
  CargarPrevia();
  receptor->neumaticos.clear();
  menu->BotonSeleccionNeumaticos(static_cast<int>(TipoNeumatico::duros));
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, static_cast<int>(TipoNeumatico::duros));
  ASSERT_FALSE(receptor->neumaticos.empty());
  EXPECT_EQ(receptor->neumaticos.front(), static_cast<int>(TipoNeumatico::duros));
  EXPECT_EQ(receptor->neumaticos.back(), static_cast<int>(TipoNeumatico::duros));
  EXPECT_EQ(menu->array_botones_neumaticos[3]->color, kColorSeleccion);
  EXPECT_EQ(menu->array_botones_neumaticos[2]->color, kColorCara);
}

}  // namespace
}  // namespace menus_test
