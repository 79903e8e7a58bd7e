#include "scenes/Hud/ConstruirListasCarrera.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/resources/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/SmoothFollow.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/ControlVelocidadCarrera.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/Menus/MenuAbandonarEtapa.hpp"
#include "game/Menus/MenuListadoClasificacion.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorRendimientoJuego.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/GestionadorSonido.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/MiniMap.hpp"
#include "game/Principales/MusicaFondo.hpp"
#include "game/Principales/ObjetoMinimap.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Pista/TrazadoPista.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// ---- Follow camera ----
constexpr float kCampoVisionCamara = 60.0f;      // degrees
constexpr float kPlanoLejanoCamara = 2000.0f;    // units
constexpr float kAmortiguacionAltura = 2.0f;     // 1/s
constexpr float kAmortiguacionRotacion = 3.0f;   // 1/s
constexpr float kAmortiguacionDistancia = 2.0f;  // 1/s
// Camera distance of each step, units: close behind, the default, farther, a high wide view.
constexpr std::array<float, ControlCamara::numero_estados_camara> kDistanciasCamara = {6.0f, 8.5f, 12.0f, 22.0f};
// The camera targets on the user's car, in the car's space (units): the front one stands ahead of
// the nose looking back at the car, the rear one over the car's middle looking ahead.
const Vec3 kPosicionObjetivoFrontal{0.0f, 1.0f, 3.5f};
const Vec3 kPosicionObjetivoTrasero{0.0f, 1.0f, 0.0f};
constexpr float kGiroObjetivoFrontal = 180.0f;  // degrees about the vertical

// ---- Minimap ----
constexpr float kAlturaCamaraMinimapa = 300.0f;  // units above the ground, looking straight down
constexpr float kAlturaMapas = 50.0f;            // units; the track maps lie under the markers
constexpr float kAlturaMarcadoresIA = 100.0f;    // units; computer cars' markers, one unit apart
constexpr float kAlturaMarcadorPlayer = 130.0f;  // units; the user's marker is drawn over the rest
constexpr float kPasoMuestreoMapa = 8.0f;        // units along the centre line between two map points
// The map's zoom takes in the track's farthest reach times this, so the oval, and the markers on
// its ends, stay clear of the frame drawn over the map's edge.
constexpr float kMargenMapa = 1.25f;
// Width of the drawn track ribbon of each layout, units (wider on the zoomed-out layout so it
// reads as well on screen).
constexpr std::array<float, MiniMap::numero_mapas> kAnchoMapa = {26.0f, 26.0f, 64.0f};
// A mid-grey ribbon on a near-black ground, so that the white markers of the field and the user's
// yellow one stand out from the track itself.
const Color kColorFondoMinimapa = Color(0.05f, 0.07f, 0.10f, 0.80f);
const Color kColorMapa = Color::FromBytes(92, 102, 122);
const Color kColorMarcadorIA = Color::FromBytes(240, 242, 246);
const Color kColorMarcadorPlayer = Color::White();  // the picture carries its own yellow
// The user's marker is drawn this much larger than the others, so it is found at a glance.
constexpr float kEscalaMarcadorPlayer = 1.7f;

// ---- Race sounds ----
constexpr float kVolumenSalida = 0.9f;
constexpr float kVolumenDerrape = 0.6f;
constexpr float kVolumenAmbiente0 = 0.35f;  // the crowd
constexpr float kVolumenAmbiente1 = 0.2f;   // the distant stands, a lower rumble
constexpr float kTonoAmbiente1 = 0.7f;
constexpr float kVolumenViento = 0.25f;

// ---- Screen layout (reference canvas units) ----
constexpr float kMargen = 16.0f;
constexpr float kLadoBotonVista = 64.0f;
constexpr float kTamanoLetraVelocidad = 26.0f;  // canvas units, the race speed caption
constexpr float kSeparacionBotones = 12.0f;
const Color kColorBoton = Color(0.10f, 0.12f, 0.16f, 0.85f);
const Color kColorPictograma = Color::FromBytes(235, 238, 245);
const Color kColorCamaraPictograma = Color::FromBytes(255, 196, 0);
const Color kColorVelo = Color(0.0f, 0.0f, 0.0f, 0.6f);
const Color kColorTarjeta = Color(0.08f, 0.09f, 0.12f, 0.96f);
const Color kColorBotonContinuar = Color::FromBytes(40, 150, 85);
const Color kColorBotonAbandonar = Color::FromBytes(190, 55, 45);
const Color kColorMarcoMinimapa = Color(1.0f, 1.0f, 1.0f, 0.9f);
const Color kColorTitulo = Color::FromBytes(255, 196, 0);
const Color kColorCabecera = Color::FromBytes(150, 160, 180);
// The pause card: the table of the race's mode on the left, the pause sign and the two buttons in
// a column on the right.
const Vec2 kTamanoTarjetaPausa{1200.0f, 660.0f};
const Vec2 kZonaTablaPausa{888.0f, 628.0f};     // from the card's top-left corner, 16 in
constexpr float kCentroColumnaPausa = 1048.0f;  // from the card's left edge
const Vec2 kTamanoBotonPausa{256.0f, 72.0f};
constexpr float kYBotonContinuar = 250.0f;
constexpr float kYBotonAbandonar = 346.0f;
constexpr float kLetraBotonPausa = 26.0f;
// The table beside the buttons: a compact copy of the full-screen one.
const MedidasListado kMedidasListadoPausa = {
    .margen = {0.0f, 0.0f},
    .ancho = 864.0f,
    .y_titulo = 4.0f,
    .alto_titulo = 38.0f,
    .letra_titulo = 24.0f,
    .inicio_cabecera = 48.0f,
    .inicio_filas = 76.0f,
    .alto_fila = 24.0f,
    .separacion_filas = 2.0f,
    .letra_fila = 16.0f,
};

// ---- Lists ----
const Color kColorPanelListado = Color(0.05f, 0.06f, 0.09f, 0.97f);
const Color kColorFilaEntrenamiento = Color(0.16f, 0.18f, 0.23f, 1.0f);
// The user's row of the standings, blue as in the race's side list, under white figures.
const Color kColorFilaPlayerListado = Color(0.05f, 0.38f, 0.62f, 1.0f);
// Column widths of the standings: position, driver, sixteen circuits, total.
constexpr float kAnchoColumnaPosicion = 52.0f;
constexpr float kAnchoColumnaPiloto = 250.0f;
constexpr float kAnchoColumnaCircuito = 44.0f;
constexpr float kAnchoColumnaTotal = 84.0f;
// Column widths of the training table: lap, time, compound, four setups.
constexpr std::array<float, MenuListadoEntrenamiento::numero_columnas> kAnchosColumnasEntrenamiento = {
    90.0f, 190.0f, 280.0f, 140.0f, 140.0f, 140.0f, 140.0f};

std::shared_ptr<engine::Sprite> CargarSprite(engine::Resources& recursos, std::string_view ruta) {
  return recursos.Has<engine::Sprite>(ruta) ? recursos.Load<engine::Sprite>(ruta) : nullptr;
}
std::shared_ptr<engine::AudioClip> CargarSonido(engine::Resources& recursos, std::string_view ruta) {
  return recursos.Has<engine::AudioClip>(ruta) ? recursos.Load<engine::AudioClip>(ruta) : nullptr;
}

engine::Object& Widget(engine::Scene& escena, std::string nombre, engine::Transform* padre) {
  return escena.CreateObject(std::move(nombre), padre);
}

engine::ui::RectLayout& Pin(engine::Object& o, Vec2 ancla, Vec2 pivote, Vec2 tamano, Vec2 posicion) {
  auto& r = o.AddComponent<engine::ui::RectLayout>();
  r.Pin(ancla, pivote, tamano, posicion);
  return r;
}

engine::ui::Label& Texto(engine::Object& o, std::string_view texto, float tamano,
                         engine::ui::HorizontalAlignment h = engine::ui::HorizontalAlignment::Center,
                         const Color& color = Color::White()) {
  auto& l = o.AddComponent<engine::ui::Label>(texto, color);
  l.font_size = tamano;
  l.horizontal_alignment = h;
  l.vertical_alignment = engine::ui::VerticalAlignment::Middle;
  return l;
}

engine::AudioSource& Fuente(engine::Scene& escena, const char* nombre, engine::Transform* padre,
                            std::shared_ptr<engine::AudioClip> clip, float volumen, bool bucle, bool al_activar) {
  auto& fuente = escena.CreateObject(nombre, padre).AddComponent<engine::AudioSource>(std::move(clip));
  fuente.volume = volumen;
  fuente.loop = bucle;
  fuente.play_on_awake = al_activar;
  return fuente;
}

// ---- Cameras ----

void CrearCamaraExterior(engine::Scene& escena) {
  engine::Object& objeto = escena.CreateObject(ControlCamara::nombre_camara_exterior);
  auto& camara = objeto.AddComponent<engine::Camera>();
  camara.field_of_view = kCampoVisionCamara;
  camara.far_clip_plane = kPlanoLejanoCamara;
  camara.culling_mask = engine::Camera::kEveryLayer & ~(1u << kCapaMinimapa);
  auto& seguimiento = objeto.AddComponent<SmoothFollow>();
  seguimiento.heightDamping = kAmortiguacionAltura;
  seguimiento.rotationDamping = kAmortiguacionRotacion;
  seguimiento.distanceDamping = kAmortiguacionDistancia;
  seguimiento.activar_rotacion = true;
  seguimiento.distance = kDistanciasCamara[ControlCamara::estado_camara_inicial];
  seguimiento.height = kDistanciasCamara[ControlCamara::estado_camara_inicial];
}

// Every user's car the field setup creates gets its camera targets.
void AnadirObjetivosAPlantillas(InstanciadorPlayers& instanciador) {
  for (engine::Prefab& plantilla : instanciador.plantillas_coche_player) {
    if (!plantilla) continue;
    plantilla = [base = plantilla](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
      engine::Object& coche = base(escena, padre);
      CrearObjetivosCamara(escena, coche);
      return coche;
    };
  }
}

// ---- Minimap ----

// A flat band along the layout's centre line, facing up, in world space.
std::shared_ptr<engine::Mesh> MallaMapa(int trazado, float ancho) {
  const LineaCentral linea(GetParametrosTrazado(trazado));
  const int n = std::max(8, static_cast<int>(std::ceil(linea.longitud() / kPasoMuestreoMapa)));
  auto malla = std::make_shared<engine::Mesh>();
  malla->name = "MapaCircuito_" + std::to_string(trazado);
  for (int i = 0; i < n; ++i) {
    const PoseLinea pose = linea.Evaluar(linea.longitud() * i / n);
    malla->positions.push_back(pose.Desplazado(ancho * 0.5f));
    malla->positions.push_back(pose.Desplazado(-ancho * 0.5f));
  }
  for (int i = 0; i < n; ++i) {
    const auto a = static_cast<std::uint32_t>(2 * i);
    const auto b = static_cast<std::uint32_t>(2 * ((i + 1) % n));
    std::array<std::uint32_t, 6> tri = {a, a + 1, b, b, a + 1, b + 1};
    // Both triangles face up.
    for (std::size_t t = 0; t < tri.size(); t += 3) {
      const Vec3 cara = glm::cross(malla->positions[tri[t + 1]] - malla->positions[tri[t]],
                                   malla->positions[tri[t + 2]] - malla->positions[tri[t]]);
      if (cara.y < 0.0f) std::swap(tri[t + 1], tri[t + 2]);
    }
    malla->indices.insert(malla->indices.end(), tri.begin(), tri.end());
  }
  malla->RecalculateNormals();
  malla->RecalculateBounds();
  return malla;
}

// A 1 × 1 square facing up, when the generated marker quad is not there.
std::shared_ptr<engine::Mesh> CuadradoMarcador(engine::Resources& recursos) {
  if (recursos.Has<engine::Mesh>(assets::kMarkerQuadMesh)) return recursos.Load<engine::Mesh>(assets::kMarkerQuadMesh);
  auto malla = std::make_shared<engine::Mesh>();
  malla->name = "CuadradoMarcador";
  malla->positions = {{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}};
  malla->uvs = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
  malla->indices = {0, 1, 2, 0, 2, 3};
  malla->RecalculateNormals();
  malla->RecalculateBounds();
  return malla;
}

std::shared_ptr<engine::Material> MaterialPlano(std::string nombre, const Color& color,
                                                std::shared_ptr<engine::Texture> textura) {
  auto material = std::make_shared<engine::Material>(std::move(nombre), std::string(assets::kShaderUnlit));
  material->SetColor(color);
  if (textura) {
    material->SetMainTexture(std::move(textura));
    material->render_queue = engine::Material::kTransparentQueue;
  }
  return material;
}

void CrearMinimapa(engine::Scene& escena) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& objeto_camara = escena.CreateObject("CamaraMinimap");
  objeto_camara.transform().SetPosition(Vec3(0.0f, kAlturaCamaraMinimapa, 0.0f));
  objeto_camara.transform().SetEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // straight down, north up
  auto& camara = objeto_camara.AddComponent<engine::Camera>();
  camara.orthographic = true;
  camara.depth = 1.0f;
  camara.clear_flags = engine::CameraClear::SolidColor;
  camara.background_color = kColorFondoMinimapa;
  camara.culling_mask = 1u << kCapaMinimapa;
  auto& minimapa = objeto_camara.AddComponent<MiniMap>();
  minimapa.camara = &camara;

  // Where a layout spreads wider than its zoom takes in, the zoom opens to hold the whole track and
  // the markers grow with it, so they keep their share of the map.
  for (MiniMap::ConfiguracionMapa& c : minimapa.configuraciones) {
    const DatosPista datos = CalcularDatosPista(c.indice_mapa);
    const float semiextension = std::max({std::abs(datos.minimo.x), std::abs(datos.maximo.x), std::abs(datos.minimo.y),
                                          std::abs(datos.maximo.y)}) *
                                kMargenMapa;
    if (semiextension <= c.tamano_ortografico) continue;
    const float punto_por_unidad = static_cast<float>(c.size_punto) / c.tamano_ortografico;
    c.tamano_ortografico = std::ceil(semiextension);
    c.size_punto = static_cast<int>(std::lround(c.tamano_ortografico * punto_por_unidad));
  }

  engine::Object& mapas = escena.CreateObject("MapasCircuitos");
  const auto material_mapa = MaterialPlano("MaterialMapaCircuito", kColorMapa, nullptr);
  for (int m = 0; m < MiniMap::numero_mapas; ++m) {
    engine::Object& mapa = escena.CreateObject("MapaCircuito_" + std::to_string(m), &mapas.transform());
    mapa.SetLayer(kCapaMinimapa);
    mapa.transform().SetPosition(Vec3(0.0f, kAlturaMapas, 0.0f));
    mapa.AddComponent<engine::MeshRenderer>(MallaMapa(m, kAnchoMapa[static_cast<std::size_t>(m)]), material_mapa);
    minimapa.circuitos_minimapas[static_cast<std::size_t>(m)] = &mapa;
  }

  const auto cuadrado = CuadradoMarcador(recursos);
  auto textura = [&recursos](std::string_view ruta) {
    return recursos.Has<engine::Texture>(ruta) ? recursos.Load<engine::Texture>(ruta) : nullptr;
  };
  const auto material_ia = MaterialPlano("MaterialMarcadorIA", kColorMarcadorIA, textura(assets::kMinimapMarker));
  const auto material_player =
      MaterialPlano("MaterialMarcadorPlayer", kColorMarcadorPlayer, textura(assets::kMinimapPlayerMarker));
  engine::Object& marcadores = escena.CreateObject("MarcadoresMinimap");
  for (int k = 0; k < InstanciadorPlayers::numero_coches; ++k) {
    const std::string objetivo = k == 0 ? std::string(InstanciadorPlayers::nombre_player)
                                        : InstanciadorPlayers::prefijo_nombre_ia + std::to_string(k - 1);
    engine::Object& punto = escena.CreateObject("PuntoMinimap_" + objetivo, &marcadores.transform());
    punto.SetLayer(kCapaMinimapa);
    punto.transform().SetPosition(
        Vec3(0.0f, k == 0 ? kAlturaMarcadorPlayer : kAlturaMarcadoresIA + static_cast<float>(k), 0.0f));
    if (k == 0) {
      // The marker's size is the map's (MiniMap sizes every marker alike); its picture grows inside it.
      engine::Object& marca = escena.CreateObject("MarcaPlayer", &punto.transform());
      marca.SetLayer(kCapaMinimapa);
      marca.transform().SetLocalScale(Vec3(kEscalaMarcadorPlayer, 1.0f, kEscalaMarcadorPlayer));
      marca.AddComponent<engine::MeshRenderer>(cuadrado, material_player);
    } else {
      punto.AddComponent<engine::MeshRenderer>(cuadrado, material_ia);
    }
    punto.AddComponent<ObjetoMinimap>().nombre_objetivo = objetivo;
    minimapa.array_puntos_minimap.push_back(&punto);
  }
}

// ---- Race sounds ----

GestionadorSonido& CrearSonidos(engine::Scene& escena, engine::Object& gamelogic) {
  engine::Resources& recursos = escena.engine().resources();
  auto& sonido = gamelogic.AddComponent<GestionadorSonido>();
  sonido.script_gestionador_salida = gamelogic.GetComponent<GestionadorSalida>();
  engine::Transform* sonidos = &escena.CreateObject("SonidosCarrera").transform();
  sonido.sonido_salida = &Fuente(escena, "SonidoSalida", sonidos, CargarSonido(recursos, assets::kStartSequenceSound),
                                 kVolumenSalida, false, false);
  sonido.sonido_derrape_player = &Fuente(escena, "SonidoDerrapePlayer", sonidos,
                                         CargarSonido(recursos, assets::kSkidSound), kVolumenDerrape, true, false);
  sonido.sonido_ambiente_0 = &Fuente(escena, "SonidoAmbiente_0", sonidos, CargarSonido(recursos, assets::kCrowdSound),
                                     kVolumenAmbiente0, true, true);
  sonido.sonido_ambiente_1 = &Fuente(escena, "SonidoAmbiente_1", sonidos, CargarSonido(recursos, assets::kCrowdSound),
                                     kVolumenAmbiente1, true, true);
  sonido.sonido_ambiente_1->pitch = kTonoAmbiente1;
  sonido.sonido_viento =
      &Fuente(escena, "SonidoViento", sonidos, CargarSonido(recursos, assets::kWindSound), kVolumenViento, true, true);
  if (!escena.Find(MenuAbandonarEtapa::nombre_sonido_pulsacion)) {
    auto& click = Fuente(escena, MenuAbandonarEtapa::nombre_sonido_pulsacion, nullptr,
                         CargarSonido(recursos, assets::kClickSound), 1.0f, false, false);
    click.ignore_listener_pause = true;
  }
  return sonido;
}

// ---- Buttons and panels ----

engine::ui::Button& Boton(engine::Scene& escena, std::string nombre, engine::Transform* padre, const Color& color,
                          const std::shared_ptr<engine::Sprite>& cara) {
  engine::Object& o = Widget(escena, std::move(nombre), padre);
  o.AddComponent<engine::ui::Image>(cara, color);
  return o.AddComponent<engine::ui::Button>();
}

// A view button's pictogram: the car seen from above with the camera's spot ahead of it or behind.
void PictogramaVista(engine::Scene& escena, engine::Transform* boton, bool frontal) {
  engine::Object& coche = Widget(escena, "Coche", boton);
  Pin(coche, {0.5f, 0.5f}, {0.5f, 0.5f}, {18.0f, 32.0f}, {0.0f, frontal ? 6.0f : -6.0f});
  coche.AddComponent<engine::ui::Image>(kColorPictograma).raycast_target = false;
  engine::Object& camara = Widget(escena, "Camara", boton);
  Pin(camara, {0.5f, 0.5f}, {0.5f, 0.5f}, {12.0f, 12.0f}, {0.0f, frontal ? -20.0f : 20.0f});
  camara.AddComponent<engine::ui::Image>(kColorCamaraPictograma).raycast_target = false;
}

// Two upright bars: the pause sign.
void PictogramaPausa(engine::Scene& escena, engine::Transform* padre, Vec2 tamano_barra, float separacion) {
  for (int b = 0; b < 2; ++b) {
    engine::Object& barra = Widget(escena, "Barra_" + std::to_string(b), padre);
    Pin(barra, {0.5f, 0.5f}, {0.5f, 0.5f}, tamano_barra, {(b == 0 ? -0.5f : 0.5f) * separacion, 0.0f});
    barra.AddComponent<engine::ui::Image>(kColorPictograma).raycast_target = false;
  }
}

void CrearControlesVista(engine::Scene& escena, ControlCamara& control, MenuAbandonarEtapa& menu) {
  engine::Resources& recursos = escena.engine().resources();
  const auto cara = CargarSprite(recursos, assets::kButton);
  engine::Object& lienzo = escena.CreateObject("CanvasVistasCarrera");
  lienzo.AddComponent<engine::ui::Canvas>(kOrdenCanvasVistasCarrera);

  // Top-right corner, from the edge inward: pause, rear view, front view, race speed.
  const Vec2 lado{kLadoBotonVista, kLadoBotonVista};
  auto esquina = [&](int orden) { return Vec2(-kMargen - orden * (kLadoBotonVista + kSeparacionBotones), kMargen); };

  auto& pausa = Boton(escena, "BotonPausa", &lienzo.transform(), kColorBoton, cara);
  Pin(pausa.object(), {1.0f, 0.0f}, {1.0f, 0.0f}, lado, esquina(0));
  PictogramaPausa(escena, &pausa.transform(), {8.0f, 28.0f}, 16.0f);
  pausa.AddListener([&menu] { menu.BotonSalir(); });

  auto& trasera = Boton(escena, "BotonVistaTrasera", &lienzo.transform(), kColorBoton, cara);
  Pin(trasera.object(), {1.0f, 0.0f}, {1.0f, 0.0f}, lado, esquina(1));
  PictogramaVista(escena, &trasera.transform(), false);
  trasera.AddListener([&control] { control.CambiarSiguienteVistaCamara(static_cast<int>(TipoVistaCamara::trasera)); });

  auto& frontal = Boton(escena, "BotonVistaFrontal", &lienzo.transform(), kColorBoton, cara);
  Pin(frontal.object(), {1.0f, 0.0f}, {1.0f, 0.0f}, lado, esquina(2));
  PictogramaVista(escena, &frontal.transform(), true);
  frontal.AddListener([&control] { control.CambiarSiguienteVistaCamara(static_cast<int>(TipoVistaCamara::frontal)); });

  // The race speed, beside the views: its caption is the speed it runs at.
  auto& velocidad = Boton(escena, "BotonVelocidadCarrera", &lienzo.transform(), kColorBoton, cara);
  Pin(velocidad.object(), {1.0f, 0.0f}, {1.0f, 0.0f}, lado, esquina(3));
  auto& control_velocidad = velocidad.object().AddComponent<ControlVelocidadCarrera>();
  control_velocidad.boton_velocidad = &velocidad;
  control_velocidad.texto_velocidad = &Texto(Widget(escena, "Texto", &velocidad.transform()), "", kTamanoLetraVelocidad);

  // The frame around the map camera's square.
  const engine::ViewportRect r = MiniMap::RectanguloMapa();
  engine::Object& marco = Widget(escena, "MarcoMinimap", &lienzo.transform());
  Pin(marco, {0.0f, 0.0f}, {0.0f, 0.0f}, {r.width, r.height}, {r.x, MiniMap::alto_pantalla - (r.y + r.height)});
  auto& imagen_marco =
      marco.AddComponent<engine::ui::Image>(CargarSprite(recursos, assets::kMinimapFrame), kColorMarcoMinimapa);
  imagen_marco.raycast_target = false;
  if (!imagen_marco.sprite) imagen_marco.color = Color::Clear();
}

MenuAbandonarEtapa& CrearMenuPausa(engine::Scene& escena, engine::Object& gamelogic, GestionadorSonido& sonido) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& lienzo = escena.CreateObject("CanvasMenuPausa");
  lienzo.AddComponent<engine::ui::Canvas>(kOrdenCanvasMenuPausa);
  auto& menu = lienzo.AddComponent<MenuAbandonarEtapa>();
  menu.script_gamelogic = gamelogic.GetComponent<GameLogic>();
  menu.script_gestionador_sonido = &sonido;

  // The veil over the race takes every tap, so nothing beneath the menu reacts while it is open.
  engine::Object& panel = Widget(escena, "MenuPausa", &lienzo.transform());
  panel.AddComponent<engine::ui::RectLayout>().Stretch();
  panel.AddComponent<engine::ui::Image>(kColorVelo);
  menu.menu_pausa = &panel;

  engine::Object& tarjeta = Widget(escena, "TarjetaPausa", &panel.transform());
  Pin(tarjeta, {0.5f, 0.5f}, {0.5f, 0.5f}, kTamanoTarjetaPausa, {0.0f, 0.0f});
  tarjeta.AddComponent<engine::ui::Image>(kColorTarjeta);

  // The championship standings in a championship race, the laps of the run in training.
  engine::Object& zona = Widget(escena, "ZonaListadoPausa", &tarjeta.transform());
  Pin(zona, {0.0f, 0.0f}, {0.0f, 0.0f}, kZonaTablaPausa, {16.0f, 16.0f});
  if (DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento)) {
    ConstruirMenuListadoEntrenamiento(escena, &zona.transform(), kMedidasListadoPausa);
  } else {
    ConstruirMenuListadoClasificacion(escena, &zona.transform(), kMedidasListadoPausa);
  }

  engine::Object& signo = Widget(escena, "SignoPausa", &tarjeta.transform());
  Pin(signo, {0.0f, 0.0f}, {0.5f, 0.0f}, {60.0f, 60.0f}, {kCentroColumnaPausa, 96.0f});
  PictogramaPausa(escena, &signo.transform(), {12.0f, 44.0f}, 26.0f);

  auto boton_menu = [&](std::string nombre, const std::string& titulo, const Color& color, std::string_view cara,
                        float y) -> engine::ui::Button& {
    auto& b = Boton(escena, std::move(nombre), &tarjeta.transform(), color, CargarSprite(recursos, cara));
    Pin(b.object(), {0.0f, 0.0f}, {0.5f, 0.0f}, kTamanoBotonPausa, {kCentroColumnaPausa, y});
    Texto(Widget(escena, "Texto", &b.transform()), titulo, kLetraBotonPausa);
    return b;
  };
  boton_menu("BotonContinuar", TextoJuego::boton_continuar, kColorBotonContinuar, assets::kButtonPrimary,
             kYBotonContinuar)
      .AddListener([&menu] { menu.BotonContinuar(); });
  boton_menu("BotonAbandonar", TextoJuego::boton_abandonar, kColorBotonAbandonar, assets::kButtonAccent,
             kYBotonAbandonar)
      .AddListener([&menu] { menu.BotonAbandonar(); });

  panel.SetActive(false);
  return menu;
}

// A row of cells, each a label child of `fila`, left to right in the given widths.
template <std::size_t N>
void CeldasFila(engine::Scene& escena, engine::Transform* fila, const std::array<float, N>& anchos,
                const std::array<engine::ui::HorizontalAlignment, N>& alineacion, const Color& color, float letra,
                std::array<engine::ui::Label*, N>& out) {
  float x = 0.0f;
  for (std::size_t c = 0; c < N; ++c) {
    engine::Object& celda = Widget(escena, "Celda_" + std::to_string(c), fila);
    auto& r = celda.AddComponent<engine::ui::RectLayout>();
    r.anchor_min = {0.0f, 0.0f};
    r.anchor_max = {0.0f, 1.0f};
    r.pivot = {0.0f, 0.5f};
    r.size = {anchos[c] - 8.0f, 0.0f};
    r.position = {x + 4.0f, 0.0f};
    out[c] = &Texto(celda, "", letra, alineacion[c], color);
    x += anchos[c];
  }
}

template <std::size_t N>
float Suma(const std::array<float, N>& a) {
  float s = 0.0f;
  for (float v : a) s += v;
  return s;
}

// The columns at the table's width: as given when it has none, else shrunk or grown alike.
template <std::size_t N>
std::array<float, N> AnchosColumnas(std::array<float, N> anchos, const MedidasListado& medidas) {
  const float total = Suma(anchos);
  if (medidas.ancho > 0.0f && total > 0.0f) {
    for (float& a : anchos) a *= medidas.ancho / total;
  }
  return anchos;
}

engine::Object& PanelListado(engine::Scene& escena, const char* nombre, engine::Transform* padre,
                             const MedidasListado& medidas) {
  engine::Object& panel = Widget(escena, nombre, padre);
  panel.AddComponent<engine::ui::RectLayout>().Stretch(medidas.margen, medidas.margen);
  panel.AddComponent<engine::ui::Image>(kColorPanelListado);
  return panel;
}

engine::Object& TituloListado(engine::Scene& escena, const char* nombre, engine::Transform* panel, float ancho,
                              const MedidasListado& medidas) {
  engine::Object& titulo = Widget(escena, nombre, panel);
  Pin(titulo, {0.5f, 0.0f}, {0.5f, 0.0f}, {ancho, medidas.alto_titulo}, {0.0f, medidas.y_titulo});
  return titulo;
}

engine::Object& FilaListado(engine::Scene& escena, std::string nombre, engine::Transform* panel, float ancho, float y,
                            const MedidasListado& medidas) {
  engine::Object& fila = Widget(escena, std::move(nombre), panel);
  Pin(fila, {0.5f, 0.0f}, {0.5f, 0.0f}, {ancho, medidas.alto_fila}, {0.0f, y});
  return fila;
}

float YFilaListado(std::size_t r, const MedidasListado& medidas) {
  return medidas.inicio_filas + static_cast<float>(r) * (medidas.alto_fila + medidas.separacion_filas);
}

}  // namespace

void CrearObjetivosCamara(engine::Scene& escena, engine::Object& coche_player) {
  if (coche_player.FindChild(SmoothFollow::nombre_objetivo_frontal)) return;
  engine::Object& frontal = escena.CreateObject(SmoothFollow::nombre_objetivo_frontal, &coche_player.transform());
  frontal.transform().SetLocalPosition(kPosicionObjetivoFrontal);
  frontal.transform().SetLocalEulerAngles(Vec3(0.0f, kGiroObjetivoFrontal, 0.0f));
  engine::Object& trasero = escena.CreateObject(SmoothFollow::nombre_objetivo_trasero, &coche_player.transform());
  trasero.transform().SetLocalPosition(kPosicionObjetivoTrasero);
}

ListasCarrera ConstruirListasCarrera(engine::Scene& escena) {
  ListasCarrera listas;
  engine::Object* gamelogic = escena.Find(Referencias::nombre_objeto_gamelogic);
  if (!gamelogic) return listas;  // not a race scene
  if (auto* instanciador = gamelogic->GetComponent<InstanciadorPlayers>()) AnadirObjetivosAPlantillas(*instanciador);

  // The camera's controls start before the camera itself, so the camera's first eased distance is
  // already the starting step's.
  auto& rendimiento = gamelogic->AddComponent<GestionadorRendimientoJuego>();
  rendimiento.script_instanciador_players = gamelogic->GetComponent<InstanciadorPlayers>();
  auto& control = gamelogic->AddComponent<ControlCamara>();
  control.script_gestionador_rendimiento = &rendimiento;
  control.distancia_cam_0 = kDistanciasCamara[0];
  control.distancia_cam_1 = kDistanciasCamara[1];
  control.distancia_cam_2 = kDistanciasCamara[2];
  control.distancia_cam_3 = kDistanciasCamara[3];
  CrearCamaraExterior(escena);

  GestionadorSonido& sonido = CrearSonidos(escena, *gamelogic);
  CrearMinimapa(escena);
  MenuAbandonarEtapa& menu = CrearMenuPausa(escena, *gamelogic, sonido);
  CrearControlesVista(escena, control, menu);

  listas.panel_pausa = menu.menu_pausa;
  listas.menu_pausa = &menu;
  listas.sonido = &sonido;
  listas.control_camara = &control;
  if (GUICarrera* gui = escena.FindComponent<GUICarrera>(true)) EnlazarListasCarreraConHud(*gui, listas);
  return listas;
}

void EnlazarListasCarreraConHud(GUICarrera& gui, const ListasCarrera& listas) {
  gui.menu_pausa = listas.panel_pausa;
  if (listas.menu_pausa) listas.menu_pausa->script_guicarrera = &gui;
  if (auto* avisos = gui.GetComponent<MensajeCentralInformacion>(); avisos && listas.sonido) {
    avisos->activar_efectos_sonidos = [sonido = listas.sonido](bool b) { sonido->ActivarEfectosSonidos(b); };
  }
}

engine::Object& ConstruirMenuListadoClasificacion(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas) {
  using H = engine::ui::HorizontalAlignment;
  constexpr std::size_t kColumnas = MenuListadoClasificacion::numero_columnas;
  std::array<float, kColumnas> anchos{};
  std::array<H, kColumnas> alineacion{};
  anchos.fill(kAnchoColumnaCircuito);
  alineacion.fill(H::Center);
  anchos[MenuListadoClasificacion::columna_posicion] = kAnchoColumnaPosicion;
  anchos[MenuListadoClasificacion::columna_piloto] = kAnchoColumnaPiloto;
  alineacion[MenuListadoClasificacion::columna_piloto] = H::Left;
  anchos[MenuListadoClasificacion::columna_total] = kAnchoColumnaTotal;
  anchos = AnchosColumnas(anchos, medidas);
  const float ancho = Suma(anchos);

  engine::Object& panel = PanelListado(escena, "MenuListadoClasificacion", padre, medidas);
  auto& menu = panel.AddComponent<MenuListadoClasificacion>();
  menu.color_casilla_player = kColorFilaPlayerListado;

  engine::Object& titulo = TituloListado(escena, "TituloClasificacion", &panel.transform(), ancho, medidas);
  menu.guitext_titulo = &Texto(titulo, "", medidas.letra_titulo, H::Center, kColorTitulo);

  engine::Object& cabecera =
      FilaListado(escena, "Cabecera", &panel.transform(), ancho, medidas.inicio_cabecera, medidas);
  CeldasFila(escena, &cabecera.transform(), anchos, alineacion, kColorCabecera, medidas.letra_fila,
             menu.textos_cabecera);
  menu.cabecera = &cabecera;

  for (std::size_t r = 0; r < MenuListadoClasificacion::numero_filas; ++r) {
    engine::Object& fila =
        FilaListado(escena, "Fila_" + std::to_string(r), &panel.transform(), ancho, YFilaListado(r, medidas), medidas);
    menu.array_filas[r] = &fila.AddComponent<engine::ui::Image>(menu.color_casilla_ia);
    CeldasFila(escena, &fila.transform(), anchos, alineacion, Color::White(), medidas.letra_fila,
               menu.matriz_textos_filas[r]);
  }
  return panel;
}

engine::Object& ConstruirMenuListadoEntrenamiento(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas) {
  using H = engine::ui::HorizontalAlignment;
  constexpr std::size_t kColumnas = MenuListadoEntrenamiento::numero_columnas;
  std::array<H, kColumnas> alineacion{};
  alineacion.fill(H::Center);
  const std::array<float, kColumnas> anchos = AnchosColumnas(kAnchosColumnasEntrenamiento, medidas);
  const float ancho = Suma(anchos);

  engine::Object& panel = PanelListado(escena, "MenuListadoEntrenamiento", padre, medidas);
  auto& menu = panel.AddComponent<MenuListadoEntrenamiento>();

  engine::Object& titulo = TituloListado(escena, "TituloEntrenamiento", &panel.transform(), ancho, medidas);
  Texto(titulo, TextoJuego::boton_entrenamiento, medidas.letra_titulo, H::Center, kColorTitulo);

  // The column captions, in the language of the moment the screen is built.
  engine::Object& cabecera =
      FilaListado(escena, "CabeceraEntrenamiento", &panel.transform(), ancho, medidas.inicio_cabecera, medidas);
  std::array<engine::ui::Label*, kColumnas> textos_cabecera{};
  CeldasFila(escena, &cabecera.transform(), anchos, alineacion, kColorCabecera, medidas.letra_fila, textos_cabecera);
  const std::array<const std::string*, kColumnas> captions = {&TextoJuego::vuelta,
                                                              &TextoJuego::tiempo,
                                                              &TextoJuego::titulo_neumaticos,
                                                              &TextoJuego::boton_ajustes_motor,
                                                              &TextoJuego::boton_ajustes_transmision,
                                                              &TextoJuego::boton_ajustes_suspension,
                                                              &TextoJuego::boton_ajustes_aerodinamica};
  for (std::size_t c = 0; c < kColumnas; ++c) textos_cabecera[c]->SetText(*captions[c]);

  for (std::size_t r = 0; r < MenuListadoEntrenamiento::numero_filas; ++r) {
    engine::Object& fila = FilaListado(escena, "FilaEntrenamiento_" + std::to_string(r), &panel.transform(), ancho,
                                       YFilaListado(r, medidas), medidas);
    menu.array_filas[r] = &fila.AddComponent<engine::ui::Image>(kColorFilaEntrenamiento);
    CeldasFila(escena, &fila.transform(), anchos, alineacion, Color::White(), medidas.letra_fila,
               menu.matriz_textos_filas[r]);
  }
  return panel;
}

engine::Object& CrearMusicaFondo(engine::Scene& escena) {
  engine::Object& objeto = escena.CreateObject("MusicaFondo");
  objeto.SetTag(MusicaFondo::tag_objeto_musica_fondo);
  auto& fuente = objeto.AddComponent<engine::AudioSource>();
  fuente.play_on_awake = false;
  objeto.AddComponent<MusicaFondo>().sound_clip = CargarSonido(escena.engine().resources(), assets::kMusicLoop);
  return objeto;
}

}  // namespace scenes
