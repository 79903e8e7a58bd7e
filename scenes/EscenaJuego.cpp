#include "scenes/EscenaJuego.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GrabadorInformeCarrera.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/MiniMap.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"
#include "scenes/CocheCarrera.hpp"
#include "scenes/Hud/ConstruirHudCarrera.hpp"
#include "scenes/Hud/ConstruirListasCarrera.hpp"
#include "scenes/Hud/ConstruirMenusCarrera.hpp"
#include "scenes/Kit/Tema.hpp"
#include "scenes/Pista/ConstruirPista.hpp"

namespace scenes {

namespace {

constexpr float kDuracionFrenadaMuda = 1.0f;  // s, the silent stand-in when no skid sound is made

// The look of each weather: the sun's strength and its height (the sky, fog and ambient colours
// are the theme's).
constexpr float kIntensidadLuzDespejado = 1.0f;
constexpr float kIntensidadLuzNublado = 0.7f;
constexpr float kIntensidadLuzLluvia = 0.45f;
constexpr float kAnguloLuz = 50.0f;  // degrees above the horizon

// The rain: drops falling from a sheet above and ahead of the race camera, which carries it along,
// so that the shower is always where the player looks.
constexpr float kGotasPorSegundo = 3000.0f;
constexpr float kVidaGota = 0.8f;        // s
constexpr float kVelocidadGota = 30.0f;  // units/s, straight down from the sheet
constexpr float kTamanoGota = 0.08f;     // units
constexpr int kGotasMaximas = 4000;
const engine::Vec3 kPosicionLluviaCamara{0.0f, 14.0f, 30.0f};  // from the camera, units
const engine::Vec3 kTamanoLluvia{48.0f, 40.0f, 1.0f};           // the sheet, units (nearest edge 10 ahead)

// The pit-stop gauge of the user's car: a tyre picture that fills in the stop's time, above
// the middle of the screen, with the elapsed seconds under it (canvas units).
constexpr int kOrdenLienzoIndicadorParada = 9;  // on top of the race HUD
const engine::Vec2 kTamanoIndicadorParada{140.0f, 140.0f};
const engine::Vec2 kPosicionIndicadorParada{0.0f, -90.0f};
const engine::Vec2 kTamanoTextoParada{140.0f, 60.0f};
constexpr float kTamanoLetraParada = 26.0f;

// A start light's picture, or a plain square of its colour when the picture is not made.
std::shared_ptr<engine::Sprite> SpriteSemaforo(engine::Resources& recursos, std::string_view ruta, const char* nombre,
                                               const engine::Color& color) {
  if (recursos.Has<engine::Sprite>(ruta)) {
    if (auto dibujo = recursos.Load<engine::Sprite>(ruta)) return dibujo;
  }
  auto cuadro = std::make_shared<engine::Sprite>();
  cuadro->name = nombre;
  cuadro->texture = engine::Texture::Solid(nombre, 8, 8, color);
  cuadro->w = cuadro->h = 8.0f;
  return cuadro;
}

// The start lights: five images in a row at the top of the screen, red until the release.
void CrearSemaforos(engine::Scene& escena, GestionadorSalida& salida) {
  constexpr float kTamano = 64.0f;      // canvas units
  constexpr float kSeparacion = 80.0f;  // canvas units between two lights
  constexpr float kAltura = 90.0f;      // canvas units from the top edge
  constexpr float kMargenMapa = 16.0f;  // canvas units between the minimap's square and the row
  engine::Resources& recursos = escena.engine().resources();
  const std::shared_ptr<engine::Sprite> rojo = SpriteSemaforo(recursos, assets::kStartLightRed, "SemaforoRojo",
                                                              tema::semaforo_rojo);
  const std::shared_ptr<engine::Sprite> verde = SpriteSemaforo(recursos, assets::kStartLightGreen, "SemaforoVerde",
                                                               tema::semaforo_verde);
  salida.textura_verde = verde;

  // The row sits in the middle of the top edge, moved right as far as the minimap's square needs.
  const engine::ViewportRect mapa = MiniMap::RectanguloMapa();
  const float borde_izquierdo = MiniMap::ancho_pantalla * 0.5f - 2.0f * kSeparacion - kTamano * 0.5f;
  const float desplazamiento = std::max(0.0f, mapa.x + mapa.width + kMargenMapa - borde_izquierdo);
  engine::Object& lienzo = escena.CreateObject("CanvasSemaforos");
  lienzo.AddComponent<engine::ui::Canvas>(1);
  std::array<engine::ui::Image**, GestionadorSalida::numero_semaforos> semaforos = {
      &salida.semaforo_1, &salida.semaforo_2, &salida.semaforo_3, &salida.semaforo_4, &salida.semaforo_5};
  for (int k = 0; k < GestionadorSalida::numero_semaforos; ++k) {
    engine::Object& luz = escena.CreateObject("Semaforo_" + std::to_string(k + 1), &lienzo.transform());
    const float x = desplazamiento + (static_cast<float>(k) - 2.0f) * kSeparacion;
    luz.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.0f}, {0.5f, 0.5f}, {kTamano, kTamano}, {x, kAltura});
    *semaforos[static_cast<std::size_t>(k)] = &luz.AddComponent<engine::ui::Image>(rojo);
    luz.SetActive(false);
  }
}

// The race weather on "GameLogic", with the sun "Luz" it turns and dims and the rain effect
// "ParticulasLluvia" it shows while it rains.
void CrearClima(engine::Scene& escena, engine::Object& gamelogic) {
  engine::Object& luz = escena.CreateObject(ClimaCarrera::nombre_objeto_luz);
  luz.AddComponent<engine::Light>();
  engine::Object& lluvia = escena.CreateObject(ClimaCarrera::nombre_objeto_particulas_lluvia);
  auto& gotas = lluvia.AddComponent<engine::ParticleSystem>();
  gotas.play_on_awake = false;
  gotas.emission_rate = kGotasPorSegundo;
  gotas.start_lifetime = kVidaGota;
  gotas.start_speed = kVelocidadGota;
  gotas.start_size = kTamanoGota;
  gotas.start_color = tema::gota_lluvia;
  gotas.max_particles = kGotasMaximas;

  auto& clima = gamelogic.AddComponent<ClimaCarrera>();
  clima.intensidad_luz_despejado = kIntensidadLuzDespejado;
  clima.intensidad_luz_nublado = kIntensidadLuzNublado;
  clima.intensidad_luz_lluvia = kIntensidadLuzLluvia;
  clima.angulo_luz = kAnguloLuz;
  clima.color_niebla_despejado = tema::niebla_despejado;
  clima.color_niebla_lluvia = tema::niebla_lluvia;
  clima.iluminacion_color_despejado = tema::ambiente_despejado;
  clima.iluminacion_color_lluvia = tema::ambiente_lluvia;
  clima.skybox_soleado = std::make_shared<engine::Material>("CieloSoleado");
  clima.skybox_soleado->SetColor(tema::cielo_soleado);
  clima.skybox_lluvia = std::make_shared<engine::Material>("CieloLluvia");
  clima.skybox_lluvia->SetColor(tema::cielo_lluvia);
}

// The rain sheet rides with the race camera, facing down.
void LlevarLluviaConLaCamara(engine::Scene& escena) {
  engine::Object* camara = escena.Find(ControlCamara::nombre_camara_exterior);
  engine::Object* lluvia = escena.Find(ClimaCarrera::nombre_objeto_particulas_lluvia);
  if (!camara || !lluvia) return;
  engine::Transform& t = lluvia->transform();
  t.SetParent(&camara->transform(), false);
  t.SetLocalPosition(kPosicionLluviaCamara);
  t.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  t.SetLocalScale(kTamanoLluvia);
}

// The user's pit-stop gauge on a canvas of its own, hidden by the user's car before the first frame.
void CrearIndicadorParada(engine::Scene& escena) {
  engine::Object& lienzo = escena.CreateObject("CanvasIndicadorParada");
  lienzo.AddComponent<engine::ui::Canvas>(kOrdenLienzoIndicadorParada);
  engine::Object& objeto = escena.CreateObject(ControlCoche::nombre_indicador_progreso, &lienzo.transform());
  objeto.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.5f}, {0.5f, 0.5f}, kTamanoIndicadorParada,
                                                    kPosicionIndicadorParada);
  auto& indicador = objeto.AddComponent<IndicadorProgresoCambioRuedas>();
  auto& imagen = objeto.AddComponent<engine::ui::Image>(tema::indicador_parada);
  imagen.raycast_target = false;
  indicador.guitexture_progreso = &imagen;
  engine::Object& texto = escena.CreateObject("TextoTiempoParada", &objeto.transform());
  texto.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 1.0f}, {0.5f, 0.0f}, kTamanoTextoParada, {0.0f, 6.0f});
  auto& etiqueta = texto.AddComponent<engine::ui::Label>();
  etiqueta.font_size = kTamanoLetraParada;
  etiqueta.horizontal_alignment = engine::ui::HorizontalAlignment::Center;
  indicador.texto_tiempo = &etiqueta;
}

}  // namespace

void RegistrarRecursosCarrera(engine::Resources& recursos) {
  for (int q = 0; q < InstanciadorPlayers::numero_coches_ia; ++q) {
    const std::string ruta = InstanciadorPlayers::prefijo_material_ia + std::to_string(q);
    if (recursos.Has<engine::Material>(ruta)) continue;
    recursos.Register<engine::Material>(ruta, [q]() {
      auto material = std::make_shared<engine::Material>("MaterialIA_" + std::to_string(q));
      material->SetColor(tema::carroceria_base);
      return material;
    });
  }
}

void ConstruirControladoresCarrera(engine::Scene& escena) {
  RegistrarRecursosCarrera(escena.engine().resources());
  engine::Object& gamelogic = escena.CreateObject(Referencias::nombre_objeto_gamelogic);
  // The field setup comes first: it creates the cars as it wakes, before the other controllers.
  auto& instanciador = gamelogic.AddComponent<InstanciadorPlayers>();
  const std::shared_ptr<const AparienciaCoches> apariencia = CrearAparienciaCoches(escena.engine().resources());
  for (int clase = 0; clase < InstanciadorPlayers::numero_clases_coche; ++clase) {
    const auto c = static_cast<std::size_t>(clase);
    instanciador.plantillas_coche_player[c] = PlantillaCoche(clase, true, apariencia);
    instanciador.plantillas_coche_ia[c] = PlantillaCoche(clase, false, apariencia);
    instanciador.array_materiales_modelo_coche_player[c] = apariencia->carroceria_player[c];
  }
  gamelogic.AddComponent<GameLogic>();
  auto& salida = gamelogic.AddComponent<GestionadorSalida>();
  gamelogic.AddComponent<Cronometro>();
  CrearSemaforos(escena, salida);
  CrearClima(escena, gamelogic);
  gamelogic.AddComponent<ModificadorVelocidadVehiculos>();
  // After the race logic and the weather it watches: it looks once everything has moved.
  gamelogic.AddComponent<GrabadorInformeCarrera>();
  CrearIndicadorParada(escena);
  // The user's skid, heard while its car spins in a collision.
  std::shared_ptr<engine::AudioClip> frenada = escena.engine().resources().Load<engine::AudioClip>(assets::kSkidSound);
  if (!frenada) frenada = engine::AudioClip::Silence("Frenada", kDuracionFrenadaMuda);
  auto& sonido_frenada =
      escena.CreateObject(EfectoImpacto::nombre_sonido_frenada).AddComponent<engine::AudioSource>(std::move(frenada));
  sonido_frenada.play_on_awake = false;
  sonido_frenada.loop = true;
  // The race interface, in this order: the HUD links the race logic, the weather and the gauge to
  // itself; the lists (cameras, sounds, minimap, pause menu) and the in-race menus then link
  // themselves to the HUD.
  ConstruirHudCarrera(escena);
  ConstruirListasCarrera(escena);
  LlevarLluviaConLaCamara(escena);
  const MenusCarrera menus = ConstruirMenusCarrera(escena);
  if (menus.texto_escenas_jugables) {
    // The caption binder is built with the menus, after the HUD and the pause menu it captions.
    EnlazarHudConTextosEscenasJugables(escena, *menus.texto_escenas_jugables);
    engine::Object* tarjeta_pausa = escena.Find("CanvasMenuPausa/MenuPausa/TarjetaPausa");
    auto texto_boton = [tarjeta_pausa](const char* boton) -> engine::ui::Label* {
      engine::Object* o = tarjeta_pausa ? tarjeta_pausa->FindChild(boton) : nullptr;
      o = o ? o->FindChild("Texto") : nullptr;
      return o ? o->GetComponent<engine::ui::Label>() : nullptr;
    };
    menus.texto_escenas_jugables->guitext_boton_continuar = texto_boton("BotonContinuar");
    menus.texto_escenas_jugables->guitext_boton_abandonar = texto_boton("BotonAbandonar");
  }

  escena.CreateObject("Referencias").AddComponent<Referencias>();
}

void ConstruirEscenaCarrera(engine::Scene& escena, int indice_trazado) {
  ConstruirPista(escena, indice_trazado);
  ConstruirControladoresCarrera(escena);
}

void RegistrarEscenasCarrera(engine::SceneManager& escenas) {
  for (int trazado = 0; trazado < kNumeroEscenasCarrera; ++trazado) {
    escenas.Register(kPrefijoEscenaCarrera + std::to_string(trazado),
                     [trazado](engine::Scene& escena) { ConstruirEscenaCarrera(escena, trazado); });
  }
}

}  // namespace scenes
