#include "scenes/Hud/ConstruirListasCarrera.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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
#include "scenes/Kit/Kit.hpp"
#include "scenes/Pista/TrazadoPista.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using kit::Lugar;
namespace ui = engine::ui;
using H = ui::HorizontalAlignment;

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
constexpr float kMargen = tema::margen_hud;
constexpr float kLadoBotonVista = 64.0f;
constexpr float kSeparacionBotones = 12.0f;
constexpr tema::EstiloTexto kTextoVelocidadCarrera{tema::letra_hud_grande, tema::texto};  // the race speed
// The pause card: the table of the race's mode on the left, the pause sign and the two buttons in
// a column on the right.
const Vec2 kTamanoTarjetaPausa{1200.0f, 660.0f};
const Vec2 kZonaTablaPausa{888.0f, 628.0f};     // from the card's top-left corner, 16 in
constexpr float kCentroColumnaPausa = 1048.0f;  // from the card's left edge
const Vec2 kTamanoBotonPausa{256.0f, 72.0f};
constexpr float kYBotonContinuar = 250.0f;
constexpr float kYBotonAbandonar = 346.0f;
// The table beside the buttons: a compact copy of the full-screen one.
const MedidasListado kMedidasListadoPausa = {
    .margen = {0.0f, 0.0f},
    .ancho = 864.0f,
    .y_titulo = 4.0f,
    .alto_titulo = 38.0f,
    .letra_titulo = 24.0f,
    .inicio_cabecera = 48.0f,
    .inicio_filas = 76.0f,
    .alto_fila = 26.0f,
    .letra_fila = tema::letra_tabla,
};

// ---- Lists ----
// Column widths of the standings: position, driver, sixteen circuits, total.
constexpr float kAnchoColumnaPosicion = 52.0f;
constexpr float kAnchoColumnaPiloto = 250.0f;
constexpr float kAnchoColumnaCircuito = 44.0f;
constexpr float kAnchoColumnaTotal = 84.0f;
// Column widths of the training table: lap, time, compound, four setups.
constexpr std::array<float, MenuListadoEntrenamiento::numero_columnas> kAnchosColumnasEntrenamiento = {
    90.0f, 190.0f, 280.0f, 140.0f, 140.0f, 140.0f, 140.0f};

std::shared_ptr<engine::AudioClip> CargarSonido(engine::Resources& recursos, std::string_view ruta) {
  return recursos.Has<engine::AudioClip>(ruta) ? recursos.Load<engine::AudioClip>(ruta) : nullptr;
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
  camara.background_color = tema::fondo_minimapa;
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
  const auto material_mapa = MaterialPlano("MaterialMapaCircuito", tema::pista_minimapa, nullptr);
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
  const auto material_ia =
      MaterialPlano("MaterialMarcadorIA", tema::marcador_minimapa, textura(assets::kMinimapMarker));
  const auto material_player =
      // The user's picture carries its own yellow.
      MaterialPlano("MaterialMarcadorPlayer", Color::White(), textura(assets::kMinimapPlayerMarker));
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
  kit::SonidoPulsacion(escena);
  return sonido;
}

// ---- Views and pause ----

// A view button's pictogram: the car seen from above with the camera's spot ahead of it or behind.
void PictogramaVista(engine::Scene& escena, engine::Object& boton, bool frontal) {
  kit::Panel(escena, "Coche", boton, Lugar::Centro({18.0f, 32.0f}, {0.0f, frontal ? 6.0f : -6.0f}), tema::texto)
      .raycast_target = false;
  kit::Panel(escena, "Camara", boton, Lugar::Centro({12.0f, 12.0f}, {0.0f, frontal ? -20.0f : 20.0f}), tema::acento)
      .raycast_target = false;
}

// Two upright bars: the pause sign.
void PictogramaPausa(engine::Scene& escena, engine::Object& padre, Vec2 tamano_barra, float separacion) {
  for (int b = 0; b < 2; ++b) {
    kit::Panel(escena, "Barra_" + std::to_string(b), padre,
               Lugar::Centro(tamano_barra, {(b == 0 ? -0.5f : 0.5f) * separacion, 0.0f}), tema::texto)
        .raycast_target = false;
  }
}

void CrearControlesVista(engine::Scene& escena, ControlCamara& control, MenuAbandonarEtapa& menu) {
  engine::Object& lienzo = kit::Lienzo(escena, "CanvasVistasCarrera", kOrdenCanvasVistasCarrera);

  // Top-right corner, from the edge inward: pause, rear view, front view, race speed.
  auto esquina = [](int orden) -> Lugar {
    return {{-kMargen - static_cast<float>(orden) * (kLadoBotonVista + kSeparacionBotones), kMargen},
            Vec2(kLadoBotonVista),
            {1.0f, 0.0f},
            {1.0f, 0.0f}};
  };
  auto boton = [&](const char* nombre, int orden, std::function<void()> al_pulsar) -> kit::Boton {
    return kit::CrearBoton(escena, lienzo, {nombre}, esquina(orden), {}, std::move(al_pulsar), tema::boton_hud);
  };
  PictogramaPausa(escena, *boton("BotonPausa", 0, [&menu] { menu.BotonSalir(); }).objeto, {8.0f, 28.0f}, 16.0f);
  auto vista = [&control](TipoVistaCamara v) {
    return [&control, v] { control.CambiarSiguienteVistaCamara(static_cast<int>(v)); };
  };
  PictogramaVista(escena, *boton("BotonVistaTrasera", 1, vista(TipoVistaCamara::trasera)).objeto, false);
  PictogramaVista(escena, *boton("BotonVistaFrontal", 2, vista(TipoVistaCamara::frontal)).objeto, true);

  // The race speed, beside the views: its caption is the speed it runs at.
  const kit::Boton velocidad = boton("BotonVelocidadCarrera", 3, {});
  auto& control_velocidad = velocidad.objeto->AddComponent<ControlVelocidadCarrera>();
  control_velocidad.boton_velocidad = velocidad.boton;
  control_velocidad.texto_velocidad =
      &kit::Etiqueta(escena, "Texto", *velocidad.objeto, Lugar::Lleno(), "", kTextoVelocidadCarrera, H::Center);

  // The frame around the map camera's square.
  const engine::ViewportRect r = MiniMap::RectanguloMapa();
  kit::Imagen(escena, "MarcoMinimap", lienzo, {{r.x, MiniMap::alto_pantalla - (r.y + r.height)}, {r.width, r.height}},
              kit::DibujoSiExiste(escena, assets::kMinimapFrame), Color::Clear())
      .preserve_aspect = false;
}

MenuAbandonarEtapa& CrearMenuPausa(engine::Scene& escena, engine::Object& gamelogic, GestionadorSonido& sonido) {
  engine::Object& lienzo = kit::Lienzo(escena, "CanvasMenuPausa", kOrdenCanvasMenuPausa);
  auto& menu = lienzo.AddComponent<MenuAbandonarEtapa>();
  menu.script_gamelogic = gamelogic.GetComponent<GameLogic>();
  menu.script_gestionador_sonido = &sonido;

  // The veil over the race takes every tap, so nothing beneath the menu reacts while it is open.
  kit::Dialogo pausa = kit::CrearDialogo(escena, "MenuPausa", lienzo, kTamanoTarjetaPausa, {}, true);
  pausa.raiz->GetComponent<ui::Image>()->color = tema::velo_carrera;
  menu.menu_pausa = pausa.raiz;
  engine::Object& tarjeta = *pausa.tarjeta.raiz;

  // The championship standings in a championship race, the laps of the run in training.
  engine::Object& zona = kit::Nodo(escena, "ZonaListadoPausa", tarjeta, {{16.0f, 16.0f}, kZonaTablaPausa});
  if (DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento)) {
    ConstruirMenuListadoEntrenamiento(escena, &zona.transform(), kMedidasListadoPausa);
  } else {
    ConstruirMenuListadoClasificacion(escena, &zona.transform(), kMedidasListadoPausa);
  }

  const Vec2 centro{0.5f, 0.0f};
  PictogramaPausa(escena,
                  kit::Nodo(escena, "SignoPausa", tarjeta, {{kCentroColumnaPausa, 96.0f}, {60.0f, 60.0f}, {}, centro}),
                  {12.0f, 44.0f}, 26.0f);
  kit::CrearBoton(
      escena, tarjeta, {"BotonContinuar"}, {{kCentroColumnaPausa, kYBotonContinuar}, kTamanoBotonPausa, {}, centro},
      TextoJuego::boton_continuar, [&menu] { menu.BotonContinuar(); }, tema::boton_principal);
  kit::CrearBoton(
      escena, tarjeta, {"BotonAbandonar"}, {{kCentroColumnaPausa, kYBotonAbandonar}, kTamanoBotonPausa, {}, centro},
      TextoJuego::boton_abandonar, [&menu] { menu.BotonAbandonar(); }, tema::boton_peligro);

  pausa.raiz->SetActive(false);
  return menu;
}

template <std::size_t N>
float Suma(const std::array<float, N>& a) {
  float s = 0.0f;
  for (float v : a) s += v;
  return s;
}

// The columns at the table's width: as given when it has none, else shrunk or grown alike.
template <std::size_t N>
std::array<kit::Columna, N> Columnas(const std::array<float, N>& anchos, const std::array<H, N>& alineacion,
                                     float ancho) {
  const float total = Suma(anchos);
  const float escala = ancho > 0.0f && total > 0.0f ? ancho / total : 1.0f;
  std::array<kit::Columna, N> columnas{};
  for (std::size_t c = 0; c < N; ++c) columnas[c] = {anchos[c] * escala, alineacion[c]};
  return columnas;
}

template <std::size_t N>
float AnchoTabla(const std::array<kit::Columna, N>& columnas) {
  float ancho = 0.0f;
  for (const kit::Columna& c : columnas) ancho += c.ancho;
  return ancho;
}

// A table's header row and `filas` rows under it, in `padre`: the header at `cabecera`, the rows as
// wide from `y_filas`, `alto_fila` apart. The cells are labels the table's controller fills.
struct FilasTabla {
  kit::Lista cabecera;
  kit::Lista filas;
};

template <std::size_t N>
FilasTabla CrearFilasTabla(engine::Scene& escena, const std::string& nombre, engine::Object& padre,
                           const std::array<kit::Columna, N>& columnas, int filas, const kit::Lugar& cabecera,
                           float y_filas, float alto_fila, const tema::EstiloLista& estilo_cabecera,
                           const tema::EstiloLista& estilo_filas) {
  kit::Lugar lugar_filas = cabecera;
  lugar_filas.posicion.y = y_filas;
  lugar_filas.tamano.y = alto_fila * static_cast<float>(filas);
  return {kit::CrearLista(escena, "Cabecera" + nombre, padre, cabecera, 1, columnas, alto_fila, estilo_cabecera),
          kit::CrearLista(escena, "Filas" + nombre, padre, lugar_filas, filas, columnas, alto_fila, estilo_filas)};
}

// A race list panel "nombre" over its parent, with its title centred over the table's width.
struct PanelTabla {
  engine::Object* panel = nullptr;
  ui::Label* titulo = nullptr;
};

PanelTabla CrearPanelTabla(engine::Scene& escena, const char* nombre, engine::Transform* padre,
                           const MedidasListado& medidas, float ancho, std::string_view titulo) {
  PanelTabla t;
  t.panel = &escena.CreateObject(nombre, padre);
  t.panel->AddComponent<ui::RectLayout>().Stretch(medidas.margen, medidas.margen);
  t.panel->AddComponent<ui::Image>(tema::superficie);
  const Vec2 centro{0.5f, 0.0f};
  t.titulo = &kit::Etiqueta(escena, std::string("Titulo") + nombre, *t.panel,
                            {{0.0f, medidas.y_titulo}, {ancho, medidas.alto_titulo}, centro, centro}, titulo,
                            {medidas.letra_titulo, tema::acento}, H::Center);
  return t;
}

// The race's look of a table's rows: the header in the header shade, the rows in the race table's.
tema::EstiloLista EstiloCabeceraCarrera(const MedidasListado& medidas) {
  return {tema::cabecera_tabla.fila_par, tema::cabecera_tabla.fila_impar, tema::cabecera_tabla.fila_resaltada,
          {medidas.letra_fila, tema::cabecera_tabla.celda.color}};
}
tema::EstiloLista EstiloFilasCarrera(const MedidasListado& medidas) {
  return {tema::tabla_carrera.fila_par, tema::tabla_carrera.fila_impar, tema::tabla_carrera.fila_resaltada,
          {medidas.letra_fila, tema::tabla_carrera.celda.color}};
}
// The header row of a race table, centred in its panel at the columns' width.
kit::Lugar LugarCabeceraCarrera(const MedidasListado& medidas, float ancho) {
  const Vec2 centro{0.5f, 0.0f};
  return {{0.0f, medidas.inicio_cabecera}, {ancho, medidas.alto_fila}, centro, centro};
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

std::array<kit::Columna, MenuListadoClasificacion::numero_columnas> ColumnasClasificacion(
    const AnchosClasificacion& anchos, float ancho) {
  constexpr std::size_t kColumnas = MenuListadoClasificacion::numero_columnas;
  std::array<float, kColumnas> a{};
  std::array<H, kColumnas> alineacion{};
  a.fill(anchos.circuito);
  alineacion.fill(H::Center);
  a[MenuListadoClasificacion::columna_posicion] = anchos.posicion;
  a[MenuListadoClasificacion::columna_piloto] = anchos.piloto;
  alineacion[MenuListadoClasificacion::columna_piloto] = H::Left;
  a[MenuListadoClasificacion::columna_total] = anchos.total;
  alineacion[MenuListadoClasificacion::columna_total] = anchos.alineacion_total;
  return Columnas(a, alineacion, ancho);
}

MenuListadoClasificacion& ConstruirTablaClasificacion(engine::Scene& escena, const std::string& nombre,
                                                      engine::Object& anfitrion, engine::Object& padre,
                                                      ui::Label* titulo, const MedidasTablaClasificacion& m) {
  const FilasTabla t = CrearFilasTabla(escena, nombre, padre, m.columnas, MenuListadoClasificacion::numero_filas,
                                       m.cabecera, m.y_filas, m.alto_fila, m.estilo_cabecera, m.estilo_filas);
  // Added last, so that it wakes with its labels linked.
  auto& menu = anfitrion.AddComponent<MenuListadoClasificacion>();
  menu.color_casilla_player = m.estilo_filas.fila_resaltada;
  menu.color_casilla_ia = m.estilo_filas.fila_par;
  menu.guitext_titulo = titulo;
  menu.cabecera = t.cabecera.filas[0];
  std::copy(t.cabecera.celdas[0].begin(), t.cabecera.celdas[0].end(), menu.textos_cabecera.begin());
  for (std::size_t r = 0; r < MenuListadoClasificacion::numero_filas; ++r) {
    menu.array_filas[r] = t.filas.fondos[r];
    std::copy(t.filas.celdas[r].begin(), t.filas.celdas[r].end(), menu.matriz_textos_filas[r].begin());
  }
  return menu;
}

engine::Object& ConstruirMenuListadoClasificacion(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas) {
  const auto columnas = ColumnasClasificacion(
      {kAnchoColumnaPosicion, kAnchoColumnaPiloto, kAnchoColumnaCircuito, kAnchoColumnaTotal, H::Center}, medidas.ancho);
  const float ancho = AnchoTabla(columnas);
  // The title is the class's, written when the table fills.
  const PanelTabla p = CrearPanelTabla(escena, "MenuListadoClasificacion", padre, medidas, ancho, {});
  ConstruirTablaClasificacion(escena, "MenuListadoClasificacion", *p.panel, *p.panel, p.titulo,
                              {.columnas = columnas,
                               .cabecera = LugarCabeceraCarrera(medidas, ancho),
                               .y_filas = medidas.inicio_filas,
                               .alto_fila = medidas.alto_fila,
                               .estilo_cabecera = EstiloCabeceraCarrera(medidas),
                               .estilo_filas = EstiloFilasCarrera(medidas)});
  return *p.panel;
}

engine::Object& ConstruirMenuListadoEntrenamiento(engine::Scene& escena, engine::Transform* padre,
                                                  const MedidasListado& medidas) {
  constexpr std::size_t kColumnas = MenuListadoEntrenamiento::numero_columnas;
  std::array<H, kColumnas> alineacion{};
  alineacion.fill(H::Center);
  const auto columnas = Columnas(kAnchosColumnasEntrenamiento, alineacion, medidas.ancho);
  const float ancho = AnchoTabla(columnas);
  const PanelTabla p =
      CrearPanelTabla(escena, "MenuListadoEntrenamiento", padre, medidas, ancho, TextoJuego::boton_entrenamiento);
  const FilasTabla t = CrearFilasTabla(escena, "MenuListadoEntrenamiento", *p.panel, columnas,
                                       MenuListadoEntrenamiento::numero_filas, LugarCabeceraCarrera(medidas, ancho),
                                       medidas.inicio_filas, medidas.alto_fila, EstiloCabeceraCarrera(medidas),
                                       EstiloFilasCarrera(medidas));
  auto& menu = p.panel->AddComponent<MenuListadoEntrenamiento>();

  // The column captions, in the language of the moment the screen is built.
  const std::array<const std::string*, kColumnas> captions = {&TextoJuego::vuelta,
                                                              &TextoJuego::tiempo,
                                                              &TextoJuego::titulo_neumaticos,
                                                              &TextoJuego::boton_ajustes_motor,
                                                              &TextoJuego::boton_ajustes_transmision,
                                                              &TextoJuego::boton_ajustes_suspension,
                                                              &TextoJuego::boton_ajustes_aerodinamica};
  for (std::size_t c = 0; c < kColumnas; ++c) t.cabecera.celdas[0][c]->SetText(*captions[c]);
  for (std::size_t r = 0; r < MenuListadoEntrenamiento::numero_filas; ++r) {
    menu.array_filas[r] = t.filas.fondos[r];
    std::copy(t.filas.celdas[r].begin(), t.filas.celdas[r].end(), menu.matriz_textos_filas[r].begin());
  }
  return *p.panel;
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
