// The minimap (its square on screen, the map and zoom picked by the race scene's name, markers
// sized for it and following their cars), the race sounds (start sound, pause and resume of the
// effects and engines) and the menus' background music (one player across scene loads, muted
// while the career store forbids menu music).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/Principales/GestionadorSonido.hpp"
#include "game/Principales/MiniMap.hpp"
#include "game/Principales/MusicaFondo.hpp"
#include "game/Principales/ObjetoMinimap.hpp"
#include "tests/unit/game/Menus/Listas/FixtureVistas.hpp"

namespace vistas_test {
namespace {

class MinimapaTest : public FixtureVistas {
 protected:
  MiniMap& minimapa() { return Componente<MiniMap>("CamaraMinimap"); }
  engine::Object& Marcador(int k) {
    return Objeto(k == 0 ? std::string("PuntoMinimap_Player") : "PuntoMinimap_PlayerIA_" + std::to_string(k - 1));
  }
};

// Width and height 0.14 W, left edge 0.23 W, bottom edge H - 1.25 × 0.14 W, on the 1280 × 720 screen.
TEST_F(MinimapaTest, TheMapCameraDrawsIntoItsSquare) {
  CargarCarreraVistas(kModoCarrera, "EscenaJuego_0");
  h.Step();
  const engine::Camera& camara = *minimapa().camara;
  EXPECT_TRUE(camara.orthographic);
  EXPECT_FLOAT_EQ(camara.rect.x, 0.23f);
  EXPECT_FLOAT_EQ(camara.rect.width, 0.14f);
  EXPECT_FLOAT_EQ(camara.rect.height, 0.14f * 1280.0f / 720.0f);
  EXPECT_FLOAT_EQ(camara.rect.y, (720.0f - 1.25f * 0.14f * 1280.0f) / 720.0f);
  EXPECT_FLOAT_EQ(camara.near_clip_plane, 0.2f);
  EXPECT_FLOAT_EQ(camara.far_clip_plane, 500.0f);
  // A quarter of its side between its top edge and the top of the screen.
  EXPECT_NEAR(720.0f - (minimapa().rect_camera.y + minimapa().rect_camera.height), 0.25f * minimapa().rect_camera.width,
              1e-3f);
}

// The map camera alone, with the zoom table as it comes: the race scene's name picks the zoom, the
// marker size and the one map shown; the markers keep their third scale value.
TEST_F(MinimapaTest, TheSceneNamePicksTheMapZoomAndMarkerSize) {
  struct Caso {
    const char* escena;
    float tamano_ortografico;
    float punto;
    int mapa;  // -1: none shown
  };
  const Caso casos[] = {
      {"EscenaJuego_0", 300.0f, 30.0f, 0},
      {"EscenaJuego_1", 300.0f, 30.0f, 1},
      {"EscenaJuego_2", 800.0f, 80.0f, 2},
      {"EscenaOtraCarrera", 700.0f, 0.0f, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escena);
    MiniMap* minimapa = nullptr;
    Cargar(
        [&minimapa](engine::Scene& escena) {
          engine::Object& camara = escena.CreateObject("CamaraMinimap");
          minimapa = &camara.AddComponent<MiniMap>();
          minimapa->camara = &camara.AddComponent<engine::Camera>();
          for (int m = 0; m < MiniMap::numero_mapas; ++m) {
            minimapa->circuitos_minimapas[static_cast<std::size_t>(m)] =
                &escena.CreateObject("Mapa_" + std::to_string(m));
          }
          for (int k = 0; k < 2; ++k) {
            engine::Object& punto = escena.CreateObject("Punto_" + std::to_string(k));
            punto.transform().SetLocalScale({1.0f, 2.0f, 1.0f});
            minimapa->array_puntos_minimap.push_back(&punto);
          }
        },
        c.escena);
    h.Step();
    EXPECT_FLOAT_EQ(minimapa->camara->orthographic_size, c.tamano_ortografico);
    for (int m = 0; m < MiniMap::numero_mapas; ++m) {
      EXPECT_EQ(minimapa->circuitos_minimapas[static_cast<std::size_t>(m)]->activeSelf(), m == c.mapa) << m;
    }
    for (engine::Object* punto : minimapa->array_puntos_minimap) {
      EXPECT_EQ(punto->transform().localScale(), engine::Vec3(c.punto, 2.0f, c.punto)) << punto->name();
    }
  }
}

// On the generated tracks, which spread wider than the table's zoom, the race scene opens the zoom
// until every node of the track lies well inside the map, clear of the frame drawn over its edge,
// and the markers grow in proportion.
TEST_F(MinimapaTest, EveryRaceSceneShowsItsWholeTrackInsideTheFrame) {
  constexpr float kBorde = 0.08f;  // of the map's side: the frame's rim and half a marker
  for (int trazado = 0; trazado < MiniMap::numero_mapas; ++trazado) {
    const std::string nombre = "EscenaJuego_" + std::to_string(trazado);
    SCOPED_TRACE(nombre);
    DatosGenerales::modo = kModoCarrera;
    Cargar(
        [trazado](engine::Scene& escena) {
          scenes::ConstruirEscenaCarrera(escena, trazado);
          scenes::ConstruirListasCarrera(escena);
        },
        nombre);
    h.Step();
    const engine::Camera& camara = *minimapa().camara;
    const float tabla = MiniMap::configuraciones_defecto[static_cast<std::size_t>(trazado)].tamano_ortografico;
    EXPECT_GE(camara.orthographic_size, tabla);
    EXPECT_NEAR(static_cast<float>(minimapa().size_punto) / camara.orthographic_size, 0.1f, 0.002f);
    EXPECT_TRUE(minimapa().circuitos_minimapas[static_cast<std::size_t>(trazado)]->activeSelf());
    for (engine::Transform* nodo : Objeto("Waypoints").transform().children()) {
      const engine::Vec3 v = camara.WorldToViewportPoint(nodo->position(), 1.0f);
      EXPECT_TRUE(v.x > kBorde && v.x < 1.0f - kBorde && v.y > kBorde && v.y < 1.0f - kBorde)
          << nodo->object().name() << " at " << v.x << ", " << v.y;
    }
  }
}

// Each frame every marker stands over its car at its own height, turned to the car's start heading.
TEST_F(MinimapaTest, MarkersFollowTheirCars) {
  CargarCarreraVistas(kModoCarrera, "EscenaJuego_0");
  h.Step();
  std::vector<float> alturas;
  for (int k = 0; k < 20; ++k) {
    alturas.push_back(Marcador(k).transform().position().y);
    EXPECT_NEAR(Marcador(k).transform().eulerAngles().y, coche(k).transform().eulerAngles().y, 1e-3f) << k;
  }
  HastaLaSalida();
  for (int frame = 0; frame < 240; ++frame) {
    h.Step();
    if (frame % 60 != 59) continue;
    for (int k = 0; k < 20; ++k) {
      const engine::Vec3 m = Marcador(k).transform().position();
      const engine::Vec3 c = coche(k).transform().position();
      EXPECT_FLOAT_EQ(m.x, c.x) << k;
      EXPECT_FLOAT_EQ(m.z, c.z) << k;
      EXPECT_FLOAT_EQ(m.y, alturas[static_cast<std::size_t>(k)]) << k;
    }
  }
  // The user's marker is drawn over the others and larger than them, and no two markers share a
  // height.
  auto lado_dibujado = [](const engine::Object& marcador) {
    const auto* dibujo = marcador.GetComponentInChildren<engine::MeshRenderer>();
    return dibujo ? dibujo->transform().lossyScale().x : 0.0f;
  };
  EXPECT_GE(lado_dibujado(Marcador(0)), 1.5f * lado_dibujado(Marcador(1)));
  EXPECT_GT(lado_dibujado(Marcador(1)), 0.0f);
  for (int k = 1; k < 20; ++k) {
    EXPECT_GT(alturas[0], alturas[static_cast<std::size_t>(k)]);
    if (k > 1) {
      EXPECT_NE(alturas[static_cast<std::size_t>(k)], alturas[static_cast<std::size_t>(k - 1)]);
    }
  }
}

TEST_F(MinimapaTest, InTrainingOnlyTheUsersMarkerShows) {
  CargarCarreraVistas(kModoEntrenamiento, "EscenaJuego_1");
  h.Step();
  EXPECT_TRUE(Marcador(0).activeInHierarchy());
  for (int k = 1; k < 20; ++k) {
    engine::Object* o = h.engine().scenes().active()->Find("MarcadoresMinimap");
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->transform().GetChild(k)->object().activeSelf()) << k;
  }
  HastaLaSalida();
  h.RunSeconds(2.0f);
  EXPECT_FLOAT_EQ(Marcador(0).transform().position().x, coche(0).transform().position().x);
}

// ---- Race sound ----

class SonidoCarreraTest : public FixtureVistas {
 protected:
  static constexpr int kMotores = 3;

  // The race with three engine sounds (the last one switched off, as on cars whose engine is not
  // heard).
  void CargarConMotores() {
    CargarCarreraVistas(kModoCarrera, carrera_test::kEscenaPrueba, [](engine::Scene& escena) {
      auto clip = escena.engine().resources().Load<engine::AudioClip>(assets::kEngineSound);
      for (int k = 0; k < kMotores; ++k) {
        engine::Object& o = escena.CreateObject("MotorPrueba_" + std::to_string(k));
        o.SetTag(GestionadorSonido::tag_sonido_motor);
        auto& fuente = o.AddComponent<engine::AudioSource>(clip);
        fuente.loop = true;
      }
    });
    h.Step();
    sonido_ = &Componente<GestionadorSonido>(Referencias::nombre_objeto_gamelogic);
    // The cars' own engines are collected as well; these three are the ones watched here.
    const std::vector<engine::AudioSource*>& recogidos = sonido_->array_sonidos_coches;
    for (int k = 0; k < kMotores; ++k) {
      engine::AudioSource* fuente = Objeto("MotorPrueba_" + std::to_string(k)).GetComponent<engine::AudioSource>();
      ASSERT_NE(std::find(recogidos.begin(), recogidos.end(), fuente), recogidos.end()) << k;
      motores_[static_cast<std::size_t>(k)] = fuente;
    }
    apagado_ = motores_[kMotores - 1];
    apagado_->object().SetActive(false);
  }
  std::vector<engine::AudioSource*> Efectos() const {
    return {sonido_->sonido_derrape_player, sonido_->sonido_ambiente_0, sonido_->sonido_ambiente_1,
            sonido_->sonido_viento};
  }

  GestionadorSonido* sonido_ = nullptr;
  std::array<engine::AudioSource*, kMotores> motores_{};
  engine::AudioSource* apagado_ = nullptr;
};

TEST_F(SonidoCarreraTest, TheStartSoundPlaysUntilTheRelease) {
  CargarConMotores();
  EXPECT_TRUE(sonido_->sonido_salida->isPlaying());
  ASSERT_TRUE(h.RunUntil([this] { return salida().salida_permitida; }, 60 * 10));
  h.Step();
  EXPECT_FALSE(sonido_->sonido_salida->isPlaying());
}

TEST_F(SonidoCarreraTest, PauseSilencesTheRaceAndResumeBringsItBack) {
  CargarConMotores();
  sonido_->ActivarEfectosSonidos(false);
  for (engine::AudioSource* s : Efectos()) EXPECT_TRUE(s->mute) << s->object().name();
  EXPECT_TRUE(sonido_->sonido_salida->mute);
  for (int k = 0; k < kMotores - 1; ++k) EXPECT_TRUE(motores_[static_cast<std::size_t>(k)]->isPaused());
  const float tiempo_motor = motores_[0]->time();
  h.Step(10);
  EXPECT_EQ(motores_[0]->time(), tiempo_motor);  // held, not just silent

  sonido_->ActivarEfectosSonidos(true);
  for (engine::AudioSource* s : Efectos()) EXPECT_FALSE(s->mute) << s->object().name();
  for (int k = 0; k < kMotores - 1; ++k) EXPECT_TRUE(motores_[static_cast<std::size_t>(k)]->isPlaying());
  // Before the release the start sound comes back where it was.
  EXPECT_FALSE(sonido_->sonido_salida->mute);
  EXPECT_TRUE(sonido_->sonido_salida->isPlaying());
  // The switched-off engine was left alone.
  EXPECT_FALSE(apagado_->isPaused());
}

TEST_F(SonidoCarreraTest, PausingBeforeTheReleaseAndResumingAfterItStopsTheStartSound) {
  CargarConMotores();
  sonido_->ActivarEfectosSonidos(false);
  salida().salida_permitida = true;  // released while the menu was open
  sonido_->ActivarEfectosSonidos(true);
  EXPECT_FALSE(sonido_->sonido_salida->isPlaying());
}

// ---- Background music ----

class MusicaFondoTest : public FixtureVistas {
 protected:
  static constexpr const char* kMenu = "EscenaMenuPrueba";
  void SetUp() override {
    FixtureVistas::SetUp();
    h.engine().scenes().Register(kMenu, [](engine::Scene& escena) { scenes::CrearMusicaFondo(escena); });
  }
  std::size_t Reproductores() {
    std::vector<engine::Object*> todos;
    h.engine().scenes().active()->FindAllWithTag(MusicaFondo::tag_objeto_musica_fondo, todos);
    h.engine().scenes().persistent().FindAllWithTag(MusicaFondo::tag_objeto_musica_fondo, todos);
    return todos.size();
  }
  engine::AudioSource& Fuente() {
    engine::Object* o = h.engine().scenes().persistent().FindWithTag(MusicaFondo::tag_objeto_musica_fondo);
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<engine::AudioSource>();
  }
};

TEST_F(MusicaFondoTest, MutedExactlyWhileMenuMusicIsNotAllowed) {
  DatosGenerales::reproducir_musica_menus = true;
  ASSERT_TRUE(h.Load(kMenu));
  h.Step();
  ASSERT_TRUE(Fuente().isPlaying());
  EXPECT_FLOAT_EQ(Fuente().volume, 0.5f);
  EXPECT_TRUE(Fuente().loop);
  EXPECT_FALSE(Fuente().mute);
  DatosGenerales::reproducir_musica_menus = false;
  h.Step();
  EXPECT_TRUE(Fuente().mute);
  EXPECT_TRUE(Fuente().isPlaying());  // it plays on silently
  DatosGenerales::reproducir_musica_menus = true;
  h.Step();
  EXPECT_FALSE(Fuente().mute);
}

// The menu scene loaded again, or a race in between, keeps the one player playing on.
TEST_F(MusicaFondoTest, OnePlayerSurvivesSceneLoadsWithoutARestart) {
  DatosGenerales::reproducir_musica_menus = true;
  ASSERT_TRUE(h.Load(kMenu));
  h.Step(30);
  engine::AudioSource* fuente = &Fuente();
  const float t = fuente->time();
  EXPECT_GT(t, 0.0f);

  ASSERT_TRUE(h.Load(kMenu));
  h.Step();
  EXPECT_EQ(Reproductores(), 1u);
  EXPECT_EQ(&Fuente(), fuente);
  EXPECT_GT(fuente->time(), t);

  // A race scene clears the flag as it is created: the music goes silent there.
  CargarCarreraVistas(kModoCarrera);
  h.Step();
  EXPECT_EQ(Reproductores(), 1u);
  EXPECT_TRUE(fuente->mute);
  ASSERT_TRUE(h.Load(kMenu));
  DatosGenerales::reproducir_musica_menus = true;  // as the main menu does
  h.Step();
  EXPECT_EQ(&Fuente(), fuente);
  EXPECT_FALSE(fuente->mute);
  EXPECT_TRUE(fuente->isPlaying());
}

}  // namespace
}  // namespace vistas_test
