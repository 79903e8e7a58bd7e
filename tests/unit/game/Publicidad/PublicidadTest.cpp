// Advertising between races: one interstitial manager for the run, loading a card when the main
// menu opens and showing it in the intermediate scene, which moves on after 2 s whatever happens;
// the consent request; the rewarded video and what it grants.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/AdService.hpp"
#include "engine/platform/ConsentService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Publicidad/AdManager.hpp"
#include "game/Publicidad/EscenaIntermediaIntersticial.hpp"
#include "game/Publicidad/GestionGDPR.hpp"
#include "game/Publicidad/GestionadorRecompensaVideo.hpp"
#include "game/Publicidad/ReceptorAdVideo.hpp"
#include "game/Publicidad/RecompensasVideo.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"

namespace {

constexpr const char* kMenu = "EscenaMenuPrincipal";
constexpr const char* kIntermedia = "EscenaIntermediaIntersticial";
constexpr const char* kResultado = "EscenaResultadoPartida";

// Each test has its own harness and two log buffers: lineas takes a line of whatever level,
// errores only those of level Error, so a test can compare exact wording and still assert that
// nothing failed. The flags in Utilidades and DatosGenerales are static and outlive a harness, so
// they are reset on both sides of a test.
class PublicidadTest : public ::testing::Test {
 protected:
  // MorePowerIsPromisedToTheNextRaceAndShownAsGranted calls this again by hand after h.Restart(),
  // so it has to work twice within one test. It does not empty the log buffers.
  void SetUp() override {
    Utilidades::cargando_escena = false;
    DatosGenerales::venimos_de_configuracion_coche = false;
    engine::Log::SetSink([this](engine::LogLevel nivel, std::string_view linea) {
      lineas.emplace_back(linea);
      if (nivel == engine::LogLevel::Error) errores.emplace_back(linea);
    });
    auto& escenas = h.engine().scenes();
    // A menu and a results screen that carry a manager, as the game's screens do.
    for (const char* nombre : {kMenu, kResultado, "OtraEscena"}) {
      escenas.Register(nombre, [](engine::Scene& e) { e.CreateObject("AdManager").AddComponent<AdManager>(); });
    }
    // Registered only while the name is free; a scene already there under this name is the one the
    // tests run.
    if (!escenas.Has(kIntermedia)) {
      escenas.Register(kIntermedia, [](engine::Scene& e) {
        e.CreateObject("AdManager").AddComponent<AdManager>();
        e.CreateObject("Logica").AddComponent<EscenaIntermediaIntersticial>();
      });
    }
  }
  void TearDown() override {
    // The sink captures this. lineas and errores are declared after h and so destroyed before it;
    // with the sink still in place, a line logged while h shuts down would be written to dead
    // vectors.
    engine::Log::SetSink({});
    Utilidades::cargando_escena = false;
    DatosGenerales::venimos_de_configuracion_coche = false;
  }
  // The two steps use up scene time, so a test that measures a wait from its start calls LoadNow
  // itself. A failed ASSERT leaves only this helper: the test is marked as failed, but its body
  // runs on.
  void Abrir(const char* escena) {
    ASSERT_TRUE(h.engine().scenes().LoadNow(escena));
    h.Step(2);
  }
  // Compares whole lines, not fragments; for a line with a variable tail the tests use starts_with
  // on the entry instead.
  bool Dijo(std::string_view linea) const {
    for (const auto& l : lineas) {
      if (l == linea) return true;
    }
    return false;
  }
  const std::string& Activa() { return h.engine().scenes().ActiveName(); }

  testing_support::Harness h;
  std::vector<std::string> lineas, errores;
};

TEST_F(PublicidadTest, TheMainMenuLoadsACardOnceAndALaterManagerGivesWay) {
  Abrir(kMenu);
  AdManager* gestor = AdManager::GetInstancia();
  ASSERT_NE(gestor, nullptr);
  EXPECT_TRUE(Dijo("CARGAR NUEVO ANUNCIO"));
  ASSERT_TRUE(gestor->TieneAnuncio());
  const auto anuncio = gestor->GetAnuncio();
  EXPECT_TRUE(lineas.back().starts_with("Interstitial ad loaded with response : "));
  // Counted after the first load, so that an unchanged number at the end proves that neither later
  // scene sent a request.
  const int pedidos = h.engine().ads().loads_requested();

  Abrir("OtraEscena");  // a second manager destroys itself
  Abrir(kMenu);         // and the held card is kept: nothing new is asked for
  EXPECT_EQ(AdManager::GetInstancia(), gestor);
  EXPECT_EQ(gestor->GetAnuncio(), anuncio);
  EXPECT_EQ(h.engine().ads().loads_requested(), pedidos);
  std::vector<AdManager*> gestores;
  // Both searches add to the same vector, so a size of 1 covers the persistent objects and the
  // open scene together.
  h.engine().scenes().persistent().FindComponents(gestores, true);
  h.scene().FindComponents(gestores, true);
  EXPECT_EQ(gestores.size(), 1u);
}

TEST_F(PublicidadTest, WithoutACardTheIntermediateSceneSaysSoAndMovesOnAfterTwoSeconds) {
  // The menu has not been opened in this test, so no card is held. LoadNow is used instead of
  // Abrir to keep the two extra steps out of the timing below.
  ASSERT_TRUE(h.engine().scenes().LoadNow(kIntermedia));
  EXPECT_TRUE(Dijo("El anuncio no se muestra en el Editor, pero si lo hace en el telefono\n ya que será cargado al "
                   "cerrarlo o fallar al mostrarse (ver eventos)"));
  // The wait is bracketed: at 1.9 s the scene must still be open, and at 1.9 + 0.15 = 2.05 s it
  // must have moved on.
  h.RunSeconds(1.9f);
  EXPECT_EQ(Activa(), kIntermedia);
  h.RunSeconds(0.15f);
  EXPECT_EQ(Activa(), kResultado);

  DatosGenerales::venimos_de_configuracion_coche = true;  // back from car development
  ASSERT_TRUE(h.engine().scenes().LoadNow(kIntermedia));
  h.RunSeconds(2.05f);
  EXPECT_EQ(Activa(), kMenu);
}

TEST_F(PublicidadTest, AClosedCardIsReplacedAtOnce) {
  Abrir(kMenu);
  const auto primero = AdManager::GetInstancia()->GetAnuncio();
  // The comparison below starts at the first entry, so the lines from loading the first card have
  // to go before the scene is opened.
  lineas.clear();
  Abrir(kIntermedia);
  h.Step(3);
  const std::vector<std::string> esperadas = {
      "Showing interstitial ad.",
      "Interstitial ad full screen content opened.",
      "Interstitial ad recorded an impression.",
      "Interstitial ad paid 0 XXX.",
      "Interstitial ad full screen content closed.",
      "Destroying interstitial ad.",
  };
  // The extra one stands for the line that reports the new card: six expected lines fill indices 0
  // to 5 and the load line is read at index 6. ASSERT stops the test before a short log is read
  // past its end.
  ASSERT_GE(lineas.size(), esperadas.size() + 1);
  EXPECT_EQ(std::vector<std::string>(lineas.begin(), lineas.begin() + static_cast<long>(esperadas.size())), esperadas);
  EXPECT_TRUE(lineas[esperadas.size()].starts_with("Interstitial ad loaded with response : "));
  ASSERT_TRUE(AdManager::GetInstancia()->TieneAnuncio());
  EXPECT_NE(AdManager::GetInstancia()->GetAnuncio(), primero);
  EXPECT_TRUE(errores.empty());
}

TEST_F(PublicidadTest, ALoadFailureIsLoggedAndTheGameGoesOn) {
  Abrir(kMenu);
  AdManager* gestor = AdManager::GetInstancia();
  gestor->_adUnitId = "";
  // The menu has already asked for a card by now. After the failed request the manager must hold
  // none, not go on offering the earlier one.
  gestor->LoadAd();
  h.Step(2);
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_EQ(errores[0], "Interstitial ad failed to load an ad with error : Code: 1, Message: Invalid ad unit identifier.");
  EXPECT_FALSE(gestor->TieneAnuncio());
  Abrir(kIntermedia);
  h.RunSeconds(2.1f);
  EXPECT_EQ(Activa(), kResultado);
}

TEST_F(PublicidadTest, ConsentDeclinedStillServesNonPersonalCards) {
  // Answered before the menu opens, because opening it is what requests the card, and the card
  // carries the choice made by then.
  h.engine().consent().Answer(false);
  Abrir(kMenu);
  ASSERT_TRUE(AdManager::GetInstancia()->TieneAnuncio());
  EXPECT_FALSE(AdManager::GetInstancia()->GetAnuncio()->card().personalised);
  Abrir(kIntermedia);
  h.RunSeconds(2.1f);
  EXPECT_EQ(Activa(), kResultado);
  EXPECT_TRUE(errores.empty());
}

TEST_F(PublicidadTest, TheConsentRequestLogsAFailedUpdateAndNothingElse) {
  h.engine().scenes().Register("Consentimiento", [](engine::Scene& e) { e.CreateObject("GDPR").AddComponent<GestionGDPR>(); });
  Abrir("Consentimiento");
  h.Step(2);
  EXPECT_TRUE(errores.empty()) << "headless: completes without a form";
  EXPECT_EQ(h.engine().consent().status(), engine::platform::ConsentStatus::Required);

  // A directory under the file's name makes the read fail, which is a different case from a file
  // that does not exist.
  std::filesystem::create_directory(h.data_dir() / "consent.json");  // an answer that cannot be read
  Abrir("Consentimiento");
  h.Step(2);
  // errores was still empty after the first visit, so the single entry comes from this second one.
  ASSERT_EQ(errores.size(), 1u);
  EXPECT_NE(errores[0].find("cannot be read"), std::string::npos);
  Abrir(kMenu);
  EXPECT_TRUE(AdManager::GetInstancia()->TieneAnuncio()) << "advertisements are requested all the same";
}

class RecompensaVideoTest : public PublicidadTest {
 protected:
  // Runs each time the scene is loaded and points gestor at the new component; a pointer kept from
  // before a reload or restart must not be used. Exactly one of the two rewards is switched on,
  // chosen by mantenimiento.
  void Construir(engine::Scene& e, bool mantenimiento) {
    engine::Object& boton = e.CreateObject("BotonVerVideo");
    auto& imagen = boton.AddComponent<engine::ui::Image>();
    boton.AddComponent<engine::ui::Button>();
    engine::Object& ad_video = e.CreateObject("AdVideo");
    auto& receptor = ad_video.AddComponent<ReceptorAdVideo>();
    gestor = &e.CreateObject("Recompensa").AddComponent<GestionadorRecompensaVideo>();
    gestor->boton_ver_video = &imagen;
    gestor->textura_activado = std::make_shared<engine::Sprite>();
    gestor->textura_desactivado = std::make_shared<engine::Sprite>();
    gestor->recompensa_mantenimiento = mantenimiento;
    gestor->recompensa_mas_potencia = !mantenimiento;
    gestor->HUD_recompensa_efectuada = &e.CreateObject("HUDRecompensaEfectuada");
    gestor->HUD_recompensa_efectuada->SetActive(false);
    gestor->HUD_informacion_recompensa = &e.CreateObject("HUDInformacionRecompensa");
    receptor.script_gestionador_recompensa_video = gestor;
  }
  GestionadorRecompensaVideo* gestor = nullptr;
};

TEST_F(RecompensaVideoTest, MorePowerIsPromisedToTheNextRaceAndShownAsGranted) {
  h.engine().scenes().Register("Previa", [this](engine::Scene& e) { Construir(e, false); });
  Abrir("Previa");
  EXPECT_EQ(gestor->boton_ver_video->sprite, gestor->textura_activado);
  gestor->BotonVerVideo();
  // Checked before a step has run: the picture changes within the press itself, not when the
  // reward arrives.
  EXPECT_EQ(gestor->boton_ver_video->sprite, gestor->textura_desactivado);
  h.Step(3);
  EXPECT_TRUE(RecompensasVideo::GetPotenciaExtraPendiente(0));
  EXPECT_FALSE(gestor->HUD_recompensa_efectuada->activeSelf()) << "told half a second later";
  h.RunSeconds(0.55f);
  EXPECT_TRUE(gestor->HUD_recompensa_efectuada->activeSelf());
  EXPECT_FALSE(gestor->HUD_informacion_recompensa->activeSelf());

  h.Restart();  // the promise survives closing the game...
  // The restarted engine needs the sink and the scenes again, and "Previa" is registered anew
  // below for the same reason.
  SetUp();
  h.engine().scenes().Register("Previa", [this](engine::Scene& e) { Construir(e, false); });
  Abrir("Previa");
  EXPECT_TRUE(gestor->HUD_recompensa_efectuada->activeSelf());
  EXPECT_FALSE(gestor->boton_ver_video->object().GetComponent<engine::ui::Button>()->interactable);
  EXPECT_TRUE(RecompensasVideo::ConsumirPotenciaExtra(0));  // ...until a race takes it
  EXPECT_FALSE(RecompensasVideo::ConsumirPotenciaExtra(0));
  EXPECT_FALSE(RecompensasVideo::GetPotenciaExtraPendiente(1)) << "a class's own";
}

TEST_F(RecompensaVideoTest, FreeMaintenanceRepairsTheMostWornComponentOneStep) {
  // Components 1 and 3 tie for the lowest state, 6. The lower index wins, so component 1 goes from
  // 6 to 7.
  const int estados[] = {10, 6, 9, 6, 10, 10};
  for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, estados[i], 0);
  h.engine().scenes().Register("Garaje", [this](engine::Scene& e) { Construir(e, true); });
  Abrir("Garaje");
  gestor->BotonVerVideo();
  // Were this press to count, component 3 would by then be the only one at 6 and would rise to 7;
  // its staying at 6 below shows that one reward was granted.
  gestor->BotonVerVideo();  // one video per visit
  h.RunSeconds(1.0f);
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(1, 0), 7);
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(3, 0), 6);
  for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, 10, 0);
  EXPECT_EQ(RecompensasVideo::ConcederMantenimientoGratuito(0), -1) << "nothing to repair";
}

}  // namespace
