#include "scenes/Hud/ConstruirMenusCarrera.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Menus/MenuAjustesCoche.hpp"
#include "game/Menus/MenuEstadoCoche.hpp"
#include "game/Menus/MenuEstrategiaConduccion.hpp"
#include "game/Menus/MenuEstrategiaNeumaticos.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenasJugables.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuAjustes.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstadoCoche.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaConduccion.hpp"
#include "game/TextosJuego/TextoEscenas/TextoMenuEstrategiaNeumaticos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::HorizontalAlignment;

// ---- Colours ----
const Color kColorVelo = Color(0.0f, 0.0f, 0.0f, 0.55f);  // dims the race behind an open menu
const Color kColorTarjeta = Color(0.08f, 0.09f, 0.12f, 0.96f);
const Color kColorFila = Color(0.13f, 0.15f, 0.19f, 1.0f);
const Color kColorAcento = Color::FromBytes(255, 196, 0);
const Color kColorCara = Color::FromBytes(40, 46, 58);         // a card or button at rest
const Color kColorSeleccion = Color::FromBytes(30, 110, 170);  // the chosen compound or style
const Color kColorTexto = Color::FromBytes(235, 238, 245);
const Color kColorTextoSobreAcento = Color::FromBytes(20, 20, 24);
const Color kColorCabecera = Color::FromBytes(150, 160, 180);
const Color kColorFondoBarra = Color(1.0f, 1.0f, 1.0f, 0.12f);
const Color kColorBarra = Color::FromBytes(225, 228, 236);
const Color kColorBotonCerrar = Color::FromBytes(190, 55, 45);
const Color kColorAumenta = Color::FromBytes(70, 200, 110);
const Color kColorNeutro = Color::FromBytes(200, 204, 212);
const Color kColorDisminuye = Color::FromBytes(230, 80, 70);
const Color kColorIconoSinDibujo = Color::FromBytes(90, 98, 115);
// The band on top of each compound's card, in TipoNeumatico order.
const std::array<Color, numero_tipos_neumatico> kColoresNeumaticos = {
    Color::FromBytes(220, 40, 60),  Color::FromBytes(250, 200, 30), Color::FromBytes(235, 235, 235),
    Color::FromBytes(80, 150, 255), Color::FromBytes(60, 190, 90),  Color::FromBytes(40, 110, 230),
};

// ---- Ratings drawn on the cards (share of a full bar) ----
// Compounds, in TipoNeumatico order: pace on a dry track, wear, grip.
constexpr std::array<float, numero_tipos_neumatico> kBarraVelocidadNeumatico = {1.0f, 0.9f, 0.8f, 0.7f, 0.35f, 0.25f};
constexpr std::array<float, numero_tipos_neumatico> kBarraDesgasteNeumatico = {0.95f, 0.85f, 0.75f,
                                                                               0.65f, 0.65f, 0.65f};
constexpr std::array<float, numero_tipos_neumatico> kBarraAgarreNeumatico = {0.95f, 0.85f, 0.75f, 0.65f, 0.8f, 0.9f};
// Styles, in TipoConduccion order: pace and tyre wear.
constexpr std::array<float, numero_tipos_conduccion> kBarraRendimientoConduccion = {0.35f, 0.65f, 1.0f};
constexpr std::array<float, numero_tipos_conduccion> kBarraDesgasteConduccion = {0.35f, 0.65f, 1.0f};

// ---- Layout (reference canvas units) ----
// Every card opens with a heading strip: its title on the left, its close button on the right,
// inside the card. The cards stay below the view and pause buttons of the top-right corner.
constexpr float kLadoBotonCerrar = 48.0f;
constexpr float kMargenBotonCerrar = 10.0f;  // from the card's top and right edges
constexpr float kAltoCabeceraTarjeta = 64.0f;
constexpr float kLetraTituloTarjeta = 22.0f;
constexpr float kTamanoLetraCerrar = 26.0f;
constexpr float kAltoBanda = 8.0f;
constexpr float kAltoBarra = 10.0f;

const Vec2 kTarjetaNeumaticos{1160.0f, 476.0f};
const Vec2 kCartaNeumatico{176.0f, 392.0f};
constexpr float kSeparacionCartasNeumaticos = 10.0f;
constexpr float kLadoIconoNeumatico = 100.0f;

const Vec2 kTarjetaConduccion{1100.0f, 504.0f};
const Vec2 kCartaConduccion{340.0f, 420.0f};
constexpr float kSeparacionCartasConduccion = 20.0f;
constexpr float kLadoIconoConduccion = 88.0f;

const Vec2 kTarjetaAjustes{1100.0f, 516.0f};
const Vec2 kIconoCocheAjustes{160.0f, 72.0f};
constexpr float kYFilaPestanas = kAltoCabeceraTarjeta + 8.0f;
const Vec2 kPestana{190.0f, 56.0f};
constexpr float kSeparacionPestanas = 10.0f;
constexpr float kYAreaAjustes = kYFilaPestanas + 80.0f;
const Vec2 kAreaAjustes{1052.0f, 344.0f};
constexpr float kAnchoColumnaBotonAjuste = 260.0f;
constexpr float kAnchoColumnaValor = 264.0f;
constexpr float kAltoCabeceraAjustes = 32.0f;
constexpr float kAltoFilaAjuste = 96.0f;
constexpr float kPasoFilaAjuste = 104.0f;
const Vec2 kBotonAjuste{200.0f, 72.0f};
const Vec2 kMarcaAjuste{10.0f, 72.0f};

const Vec2 kTarjetaEstado{1040.0f, 512.0f};
const Vec2 kIconoCocheEstado{280.0f, 110.0f};
constexpr float kLadoIconoEstado = 72.0f;

const std::array<const char*, MenuAjustesCoche::numero_paneles> kNombresAreas = {"Motor", "Transmision", "Suspension",
                                                                                 "Aerodinamica"};

// ---- Widgets ----

std::shared_ptr<engine::Sprite> CargarSprite(engine::Resources& recursos, std::string_view ruta) {
  return recursos.Has<engine::Sprite>(ruta) ? recursos.Load<engine::Sprite>(ruta) : nullptr;
}

engine::Object& Widget(engine::Scene& escena, std::string nombre, engine::Transform* padre) {
  return escena.CreateObject(std::move(nombre), padre);
}

// A box pinned by its top-left corner to the parent's top-left corner.
engine::ui::RectLayout& Colocar(engine::Object& o, Vec2 posicion, Vec2 tamano) {
  auto& r = o.AddComponent<engine::ui::RectLayout>();
  r.Pin({0.0f, 0.0f}, {0.0f, 0.0f}, tamano, posicion);
  return r;
}

engine::ui::Label& Texto(engine::Object& o, std::string_view texto, float tamano,
                         HorizontalAlignment h = HorizontalAlignment::Center, const Color& color = kColorTexto) {
  auto& l = o.AddComponent<engine::ui::Label>(texto, color);
  l.font_size = tamano;
  l.horizontal_alignment = h;
  l.vertical_alignment = engine::ui::VerticalAlignment::Middle;
  return l;
}

engine::ui::Label& TextoEn(engine::Scene& escena, std::string nombre, engine::Transform* padre, Vec2 posicion,
                           Vec2 tamano, std::string_view texto, float letra,
                           HorizontalAlignment h = HorizontalAlignment::Left, const Color& color = kColorTexto) {
  engine::Object& o = Widget(escena, std::move(nombre), padre);
  Colocar(o, posicion, tamano);
  return Texto(o, texto, letra, h, color);
}

// A picture, or a plain panel of `sin_dibujo` until the art is there.
engine::ui::Image& Icono(engine::Scene& escena, std::string nombre, engine::Transform* padre, Vec2 posicion,
                         Vec2 tamano, std::shared_ptr<engine::Sprite> dibujo, const Color& sin_dibujo) {
  engine::Object& o = Widget(escena, std::move(nombre), padre);
  Colocar(o, posicion, tamano);
  auto& imagen = o.AddComponent<engine::ui::Image>(sin_dibujo);
  if (dibujo) {
    imagen.sprite = std::move(dibujo);
    imagen.color = Color::White();
  }
  imagen.preserve_aspect = true;
  imagen.raycast_target = false;
  return imagen;
}

// A caption over a rating bar filled to `valor`; returns the caption.
engine::ui::Label& Valoracion(engine::Scene& escena, const std::string& nombre, engine::Transform* padre, Vec2 posicion,
                              float ancho, float valor) {
  engine::ui::Label& titulo = TextoEn(escena, "Titulo" + nombre, padre, posicion, {ancho, 20.0f}, "", 15.0f,
                                      HorizontalAlignment::Left, kColorCabecera);
  engine::Object& fondo = Widget(escena, "Barra" + nombre, padre);
  Colocar(fondo, {posicion.x, posicion.y + 26.0f}, {ancho, kAltoBarra});
  fondo.AddComponent<engine::ui::Image>(kColorFondoBarra).raycast_target = false;
  engine::Object& relleno = Widget(escena, "Relleno", &fondo.transform());
  relleno.AddComponent<engine::ui::RectLayout>().Stretch();
  auto& barra = relleno.AddComponent<engine::ui::Image>(kColorBarra);
  barra.raycast_target = false;
  barra.SetFillAmount(valor);
  return titulo;
}

engine::ui::Button& Boton(engine::Object& o, const Color& cara, std::function<void()> al_pulsar = {}) {
  o.AddComponent<engine::ui::Image>(cara);
  auto& boton = o.AddComponent<engine::ui::Button>();
  if (al_pulsar) boton.AddListener(std::move(al_pulsar));
  return boton;
}

// The panel of one menu under its host: a veil over the whole screen that keeps taps from the race
// screen, and the menu's card in the middle. Hidden until the HUD opens it.
struct PanelMenu {
  engine::Object* panel = nullptr;
  engine::Object* tarjeta = nullptr;
  engine::ui::Button* cerrar = nullptr;
};

PanelMenu CrearPanelMenu(engine::Scene& escena, engine::Object& anfitrion, const std::string& nombre_menu,
                         const std::string& titulo, Vec2 tamano_tarjeta) {
  engine::Resources& recursos = escena.engine().resources();
  PanelMenu p;
  p.panel = &Widget(escena, "Panel" + nombre_menu, &anfitrion.transform());
  p.panel->AddComponent<engine::ui::RectLayout>().Stretch();
  engine::Object& velo = Widget(escena, "Velo", &p.panel->transform());
  velo.AddComponent<engine::ui::RectLayout>().Stretch();
  velo.AddComponent<engine::ui::Image>(kColorVelo);

  p.tarjeta = &Widget(escena, "Tarjeta", &p.panel->transform());
  p.tarjeta->AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.5f}, {0.5f, 0.5f}, tamano_tarjeta, {0.0f, 0.0f});
  p.tarjeta->AddComponent<engine::ui::Image>(kColorTarjeta);
  engine::Object& filete = Widget(escena, "Filete", &p.tarjeta->transform());
  filete.AddComponent<engine::ui::RectLayout>(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 4.0f),
                                              Vec2(0.0f, 0.0f));
  filete.AddComponent<engine::ui::Image>(kColorAcento).raycast_target = false;

  TextoEn(escena, "Titulo", &p.tarjeta->transform(), {24.0f, 8.0f},
          {tamano_tarjeta.x * 0.5f, kAltoCabeceraTarjeta - 8.0f}, titulo, kLetraTituloTarjeta,
          HorizontalAlignment::Left, kColorAcento);

  // The close button, in the heading's right-hand corner inside the card.
  engine::Object& cerrar = Widget(escena, "BotonCerrarMenu" + nombre_menu, &p.tarjeta->transform());
  cerrar.AddComponent<engine::ui::RectLayout>().Pin({1.0f, 0.0f}, {1.0f, 0.0f}, {kLadoBotonCerrar, kLadoBotonCerrar},
                                                    {-kMargenBotonCerrar, kMargenBotonCerrar});
  // What closing does is the HUD's (EnlazarMenusCarreraConHud). The round close picture is the
  // button's face; without it, a red square with an X.
  if (auto dibujo = CargarSprite(recursos, assets::kCloseIcon)) {
    p.cerrar = &Boton(cerrar, Color::White());
    cerrar.GetComponent<engine::ui::Image>()->sprite = std::move(dibujo);
  } else {
    p.cerrar = &Boton(cerrar, kColorBotonCerrar);
    engine::Object& x = Widget(escena, "Texto", &cerrar.transform());
    x.AddComponent<engine::ui::RectLayout>().Stretch();
    Texto(x, "X", kTamanoLetraCerrar);
  }
  return p;
}

engine::Object& CrearAnfitrion(engine::Scene& escena, const char* nombre, engine::Transform* lienzo) {
  engine::Object& anfitrion = Widget(escena, nombre, lienzo);
  anfitrion.AddComponent<engine::ui::RectLayout>().Stretch();
  return anfitrion;
}

// ---- Tyre menu ----

void CrearMenuNeumaticos(engine::Scene& escena, engine::Transform* lienzo, MenusCarrera& menus,
                         engine::ui::Button*& cerrar) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstrategiaNeumaticos", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstrategiaNeumaticos>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstrategiaNeumaticos>();
  menu.escena_carrera = true;
  menu.color_seleccion = kColorSeleccion;
  menu.color_normal = kColorCara;

  const PanelMenu p =
      CrearPanelMenu(escena, anfitrion, "EstrategiaNeumaticos", TextoJuego::boton_estrategia, kTarjetaNeumaticos);
  const float ancho_fila =
      numero_tipos_neumatico * kCartaNeumatico.x + (numero_tipos_neumatico - 1) * kSeparacionCartasNeumaticos;
  const float x0 = (kTarjetaNeumaticos.x - ancho_fila) * 0.5f;
  const float y0 = kAltoCabeceraTarjeta;
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Object& carta = Widget(escena, kPrefijoBotonNeumaticos + std::to_string(i), &p.tarjeta->transform());
    Colocar(carta, {x0 + static_cast<float>(i) * (kCartaNeumatico.x + kSeparacionCartasNeumaticos), y0},
            kCartaNeumatico);
    Boton(carta, kColorCara, [&menu, i] { menu.BotonSeleccionNeumaticos(i); });
    menu.array_botones_neumaticos[k] = carta.GetComponent<engine::ui::Image>();

    engine::Object& banda = Widget(escena, "Banda", &carta.transform());
    banda.AddComponent<engine::ui::RectLayout>(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.5f, 0.0f),
                                               Vec2(0.0f, kAltoBanda), Vec2(0.0f, 0.0f));
    banda.AddComponent<engine::ui::Image>(kColoresNeumaticos[k]).raycast_target = false;
    Icono(escena, "Icono", &carta.transform(), {(kCartaNeumatico.x - kLadoIconoNeumatico) * 0.5f, 24.0f},
          {kLadoIconoNeumatico, kLadoIconoNeumatico},
          CargarSprite(recursos, assets::IndexedPath(assets::kTyreCompoundPrefix, i)), kColoresNeumaticos[k]);
    engine::ui::Label& nombre = TextoEn(escena, "Nombre", &carta.transform(), {6.0f, 132.0f},
                                        {kCartaNeumatico.x - 12.0f, 52.0f}, "", 20.0f, HorizontalAlignment::Center);
    nombre.word_wrap = true;
    textos.array_titulos_neumaticos[k] = &nombre;

    const float ancho_barra = kCartaNeumatico.x - 20.0f;
    textos.array_textos_velocidad_maxima[k] =
        &Valoracion(escena, "Velocidad", &carta.transform(), {10.0f, 200.0f}, ancho_barra, kBarraVelocidadNeumatico[k]);
    textos.array_textos_desgaste_neumaticos[k] =
        &Valoracion(escena, "Desgaste", &carta.transform(), {10.0f, 258.0f}, ancho_barra, kBarraDesgasteNeumatico[k]);
    textos.array_textos_agarre[k] =
        &Valoracion(escena, "Agarre", &carta.transform(), {10.0f, 316.0f}, ancho_barra, kBarraAgarreNeumatico[k]);
  }
  menus.panel_estrategia_neumaticos = p.panel;
  menus.menu_estrategia_neumaticos = &menu;
  cerrar = p.cerrar;
}

// ---- Driving-style menu ----

void CrearMenuConduccion(engine::Scene& escena, engine::Transform* lienzo, MenusCarrera& menus,
                         engine::ui::Button*& cerrar) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstrategiaConduccion", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstrategiaConduccion>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstrategiaConduccion>();
  menu.escena_carrera = true;
  menu.color_seleccion = kColorSeleccion;
  menu.color_normal = kColorCara;

  const PanelMenu p =
      CrearPanelMenu(escena, anfitrion, "EstrategiaConduccion", TextoJuego::boton_conduccion, kTarjetaConduccion);
  const float ancho_fila =
      numero_tipos_conduccion * kCartaConduccion.x + (numero_tipos_conduccion - 1) * kSeparacionCartasConduccion;
  const float x0 = (kTarjetaConduccion.x - ancho_fila) * 0.5f;
  const float y0 = kAltoCabeceraTarjeta;
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Object& carta = Widget(escena, kPrefijoBotonConduccion + std::to_string(i), &p.tarjeta->transform());
    Colocar(carta, {x0 + static_cast<float>(i) * (kCartaConduccion.x + kSeparacionCartasConduccion), y0},
            kCartaConduccion);
    Boton(carta, kColorCara, [&menu, i] { menu.BotonSeleccionConduccion(i); });
    menu.array_botones_conduccion[k] = carta.GetComponent<engine::ui::Image>();

    Icono(escena, "Icono", &carta.transform(), {(kCartaConduccion.x - kLadoIconoConduccion) * 0.5f, 20.0f},
          {kLadoIconoConduccion, kLadoIconoConduccion},
          CargarSprite(recursos, assets::IndexedPath(assets::kDrivingStylePrefix, i)), kColorIconoSinDibujo);
    textos.array_titulos[k] = &TextoEn(escena, "Titulo", &carta.transform(), {10.0f, 116.0f},
                                       {kCartaConduccion.x - 20.0f, 32.0f}, "", 24.0f, HorizontalAlignment::Center);
    engine::ui::Label& descripcion =
        TextoEn(escena, "Descripcion", &carta.transform(), {12.0f, 156.0f}, {kCartaConduccion.x - 24.0f, 96.0f}, "",
                15.0f, HorizontalAlignment::Center);
    descripcion.word_wrap = true;
    textos.array_descripciones[k] = &descripcion;
    const float ancho_barra = kCartaConduccion.x - 40.0f;
    textos.array_textos_rendimiento[k] = &Valoracion(escena, "Rendimiento", &carta.transform(), {20.0f, 276.0f},
                                                     ancho_barra, kBarraRendimientoConduccion[k]);
    textos.array_textos_desgaste_neumaticos[k] =
        &Valoracion(escena, "Desgaste", &carta.transform(), {20.0f, 340.0f}, ancho_barra, kBarraDesgasteConduccion[k]);
  }
  menus.panel_estrategia_conduccion = p.panel;
  menus.menu_estrategia_conduccion = &menu;
  cerrar = p.cerrar;
}

// ---- Setup menu ----

// The effect each column of an area's table shows; its caption joins that effect's binder group.
enum class Efecto { velocidad_maxima, aceleracion, agarre, frenada, desgaste };
constexpr std::array<std::array<Efecto, MenuAjustesCoche::numero_columnas>, MenuAjustesCoche::numero_paneles>
    kEfectosPorArea = {{
        {Efecto::velocidad_maxima, Efecto::aceleracion, Efecto::desgaste},
        {Efecto::velocidad_maxima, Efecto::aceleracion, Efecto::desgaste},
        {Efecto::agarre, Efecto::frenada, Efecto::desgaste},
        {Efecto::velocidad_maxima, Efecto::agarre, Efecto::desgaste},
    }};

std::vector<engine::ui::Label*>& GrupoCabeceras(TextoMenuAjustes& textos, Efecto efecto) {
  switch (efecto) {
    case Efecto::velocidad_maxima:
      return textos.array_textos_velocidad_maxima;
    case Efecto::aceleracion:
      return textos.array_textos_aceleracion;
    case Efecto::agarre:
      return textos.array_textos_agarre;
    case Efecto::frenada:
      return textos.array_textos_frenada;
    case Efecto::desgaste:
      break;
  }
  return textos.array_textos_desgaste_neumaticos;
}

void CrearMenuAjustes(engine::Scene& escena, engine::Transform* lienzo, MenusCarrera& menus,
                      engine::ui::Button*& cerrar) {
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuAjustesCoche", lienzo);
  auto& menu = anfitrion.AddComponent<MenuAjustesCoche>();
  auto& textos = anfitrion.AddComponent<TextoMenuAjustes>();
  menu.escena_carrera = true;
  menu.color_aumenta_rendimiento = kColorAumenta;
  menu.color_rendimiento_neutro = kColorNeutro;
  menu.color_disminuye_rendimiento = kColorDisminuye;
  menu.color_texto_boton_activado = kColorTextoSobreAcento;
  menu.color_texto_boton_desactivado = kColorTexto;
  menu.color_boton_panel_activado = kColorAcento;
  menu.color_boton_panel_desactivado = kColorCara;
  menu.color_boton_set_activado = kColorAcento;
  menu.color_boton_set_desactivado = kColorCara;

  const PanelMenu p = CrearPanelMenu(escena, anfitrion, "AjustesCoche", TextoJuego::boton_ajustes, kTarjetaAjustes);
  engine::Transform* tarjeta = &p.tarjeta->transform();
  menu.icono_coche = &Icono(escena, "IconoCoche", tarjeta, {24.0f, kYFilaPestanas - 8.0f}, kIconoCocheAjustes, nullptr,
                            kColorIconoSinDibujo);

  const float x_pestanas = 24.0f + kIconoCocheAjustes.x + 40.0f;
  for (int a = 0; a < MenuAjustesCoche::numero_paneles; ++a) {
    const auto k = static_cast<std::size_t>(a);
    engine::Object& pestana = Widget(escena, "BotonPanelAjustes_" + std::to_string(a), tarjeta);
    Colocar(pestana, {x_pestanas + static_cast<float>(a) * (kPestana.x + kSeparacionPestanas), kYFilaPestanas},
            kPestana);
    Boton(pestana, kColorCara, [&menu, a] { menu.BotonAbrirPanel(a); });
    menu.array_botones_abrir_paneles[k] = pestana.GetComponent<engine::ui::Image>();
    engine::Object& texto = Widget(escena, "Texto", &pestana.transform());
    texto.AddComponent<engine::ui::RectLayout>().Stretch();
    menu.array_textos_botones_abrir_paneles[k] = &Texto(texto, "", 18.0f);
    textos.array_textos_botones_paneles[k] = menu.array_textos_botones_abrir_paneles[k];
  }

  const std::array<MenuAjustesCoche::Imagenes*, MenuAjustesCoche::numero_paneles> marcas = {
      &menu.array_set_activo_motor, &menu.array_set_activo_transmision, &menu.array_set_activo_suspension,
      &menu.array_set_activo_aerodinamica};
  const std::array<MenuAjustesCoche::EtiquetasAjustes*, MenuAjustesCoche::numero_paneles> textos_sets = {
      &menu.array_textos_set_activo_motor, &menu.array_textos_set_activo_transmision,
      &menu.array_textos_set_activo_suspension, &menu.array_textos_set_activo_aerodinamica};
  const std::array<MenuAjustesCoche::Imagenes*, MenuAjustesCoche::numero_paneles> botones = {
      &menu.array_botones_seleccionados_motor, &menu.array_botones_seleccionados_transmision,
      &menu.array_botones_seleccionados_suspension, &menu.array_botones_seleccionados_aerodinamica};
  const std::array<std::array<MenuAjustesCoche::Etiquetas*, MenuAjustesCoche::numero_ajustes>,
                   MenuAjustesCoche::numero_paneles>
      celdas = {{
          {&menu.array_guitext_modificador_motor_set_1, &menu.array_guitext_modificador_motor_set_2,
           &menu.array_guitext_modificador_motor_set_3},
          {&menu.array_guitext_modificador_transmision_set_1, &menu.array_guitext_modificador_transmision_set_2,
           &menu.array_guitext_modificador_transmision_set_3},
          {&menu.array_guitext_modificador_suspension_set_1, &menu.array_guitext_modificador_suspension_set_2,
           &menu.array_guitext_modificador_suspension_set_3},
          {&menu.array_guitext_modificador_aerodinamica_set_1, &menu.array_guitext_modificador_aerodinamica_set_2,
           &menu.array_guitext_modificador_aerodinamica_set_3},
      }};

  for (int a = 0; a < MenuAjustesCoche::numero_paneles; ++a) {
    const auto k = static_cast<std::size_t>(a);
    engine::Object& area = Widget(escena, "PanelAjustes_" + std::to_string(a), tarjeta);
    Colocar(area, {24.0f, kYAreaAjustes}, kAreaAjustes);
    menu.array_paneles_ajustes[k] = &area;
    for (int c = 0; c < MenuAjustesCoche::numero_columnas; ++c) {
      engine::ui::Label& cabecera =
          TextoEn(escena, "Cabecera_" + std::to_string(c), &area.transform(),
                  {kAnchoColumnaBotonAjuste + static_cast<float>(c) * kAnchoColumnaValor, 0.0f},
                  {kAnchoColumnaValor, kAltoCabeceraAjustes}, "", 17.0f, HorizontalAlignment::Center, kColorCabecera);
      GrupoCabeceras(textos, kEfectosPorArea[k][static_cast<std::size_t>(c)]).push_back(&cabecera);
    }
    for (int s = 0; s < MenuAjustesCoche::numero_ajustes; ++s) {
      const auto j = static_cast<std::size_t>(s);
      engine::Object& fila = Widget(escena, "Fila_" + std::to_string(s), &area.transform());
      Colocar(fila, {0.0f, kAltoCabeceraAjustes + 8.0f + static_cast<float>(s) * kPasoFilaAjuste},
              {kAreaAjustes.x, kAltoFilaAjuste});
      fila.AddComponent<engine::ui::Image>(kColorFila).raycast_target = false;
      const float y_boton = (kAltoFilaAjuste - kBotonAjuste.y) * 0.5f;

      engine::Object& marca = Widget(escena, "MarcaAjuste", &fila.transform());
      Colocar(marca, {14.0f, y_boton}, kMarcaAjuste);
      (*marcas[k])[j] = &marca.AddComponent<engine::ui::Image>(kColorCara);
      (*marcas[k])[j]->raycast_target = false;

      engine::Object& boton =
          Widget(escena, std::string("BotonAjuste_") + kNombresAreas[k] + "_" + std::to_string(s), &fila.transform());
      Colocar(boton, {36.0f, y_boton}, kBotonAjuste);
      Boton(boton, kColorCara, [&menu, s] { menu.BotonSeleccionAjuste(s); });
      (*botones[k])[j] = boton.GetComponent<engine::ui::Image>();
      engine::Object& texto = Widget(escena, "Texto", &boton.transform());
      texto.AddComponent<engine::ui::RectLayout>().Stretch();
      (*textos_sets[k])[j] = &Texto(texto, "SET " + std::to_string(s + 1), 24.0f);

      for (int c = 0; c < MenuAjustesCoche::numero_columnas; ++c) {
        (*celdas[k][j])[static_cast<std::size_t>(c)] =
            &TextoEn(escena, "Valor_" + std::to_string(c), &fila.transform(),
                     {kAnchoColumnaBotonAjuste + static_cast<float>(c) * kAnchoColumnaValor, 0.0f},
                     {kAnchoColumnaValor, kAltoFilaAjuste}, "", 28.0f, HorizontalAlignment::Center);
      }
    }
    // The engine's table is the one shown when the menu first opens.
    if (a != MenuAjustesCoche::panel_motor) area.SetActive(false);
  }
  menus.panel_ajustes_coche = p.panel;
  menus.menu_ajustes_coche = &menu;
  cerrar = p.cerrar;
}

// ---- Car-status menu ----

void CrearMenuEstado(engine::Scene& escena, engine::Transform* lienzo, MenusCarrera& menus,
                     engine::ui::Button*& cerrar) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& anfitrion = CrearAnfitrion(escena, "MenuEstadoCoche", lienzo);
  auto& menu = anfitrion.AddComponent<MenuEstadoCoche>();
  auto& textos = anfitrion.AddComponent<TextoMenuEstadoCoche>();
  for (int i = 0; i < numero_tipos_conduccion; ++i) {
    menu.array_texturas_icono_conduccion[static_cast<std::size_t>(i)] =
        CargarSprite(recursos, assets::IndexedPath(assets::kDrivingStylePrefix, i));
  }
  for (int i = 0; i < numero_tipos_neumatico; ++i) {
    menu.array_texturas_icono_neumatico[static_cast<std::size_t>(i)] =
        CargarSprite(recursos, assets::IndexedPath(assets::kTyreCompoundPrefix, i));
  }

  const PanelMenu p = CrearPanelMenu(escena, anfitrion, "EstadoCoche", TextoJuego::boton_estado, kTarjetaEstado);
  engine::Transform* tarjeta = &p.tarjeta->transform();

  // Three columns under the heading strip.
  constexpr float yc = kAltoCabeceraTarjeta - 24.0f;

  // Left column: the car, its setup and its maintenance.
  constexpr float xi = 28.0f;
  menu.icono_coche =
      &Icono(escena, "IconoCoche", tarjeta, {xi, yc + 28.0f}, kIconoCocheEstado, nullptr, kColorIconoSinDibujo);
  textos.guitext_titulo_configuracion_seleccionada =
      &TextoEn(escena, "TituloConfiguracion", tarjeta, {xi, yc + 150.0f}, {320.0f, 28.0f}, "", 18.0f,
               HorizontalAlignment::Left, kColorAcento);
  for (int a = 0; a < MenuEstadoCoche::numero_areas_ajuste; ++a) {
    const float y = yc + 186.0f + static_cast<float>(a) * 40.0f;
    textos.array_titulos_ajustes[static_cast<std::size_t>(a)] =
        &TextoEn(escena, "TituloAjuste_" + std::to_string(a), tarjeta, {xi, y}, {190.0f, 32.0f}, "", 18.0f,
                 HorizontalAlignment::Left, kColorCabecera);
    menu.array_texto_ajustes_coche[static_cast<std::size_t>(a)] =
        &TextoEn(escena, "ValorAjuste_" + std::to_string(a), tarjeta, {xi + 200.0f, y}, {120.0f, 32.0f}, "", 20.0f);
  }
  textos.guitext_titulo_mantenimiento = &TextoEn(escena, "TituloMantenimiento", tarjeta, {xi, yc + 370.0f},
                                                 {320.0f, 28.0f}, "", 18.0f, HorizontalAlignment::Left, kColorAcento);
  menu.guitext_reduccion_rendimiento_mantenimiento =
      &TextoEn(escena, "ReduccionMantenimiento", tarjeta, {xi, yc + 404.0f}, {320.0f, 40.0f}, "", 28.0f);

  // Middle column: driving style and tyres on the car.
  constexpr float xm = 390.0f;
  textos.guitext_titulo_conduccion = &TextoEn(escena, "TituloConduccion", tarjeta, {xm, yc + 28.0f}, {280.0f, 28.0f},
                                              "", 18.0f, HorizontalAlignment::Left, kColorAcento);
  menu.icono_conduccion = &Icono(escena, "IconoConduccion", tarjeta, {xm, yc + 64.0f},
                                 {kLadoIconoEstado, kLadoIconoEstado}, nullptr, kColorIconoSinDibujo);
  menu.guitext_conduccion_seleccionada = &TextoEn(escena, "ConduccionSeleccionada", tarjeta, {xm + 88.0f, yc + 64.0f},
                                                  {200.0f, kLadoIconoEstado}, "", 20.0f);
  textos.guitext_titulo_neumaticos = &TextoEn(escena, "TituloNeumaticos", tarjeta, {xm, yc + 170.0f}, {280.0f, 28.0f},
                                              "", 18.0f, HorizontalAlignment::Left, kColorAcento);
  menu.icono_neumatico = &Icono(escena, "IconoNeumatico", tarjeta, {xm, yc + 206.0f},
                                {kLadoIconoEstado, kLadoIconoEstado}, nullptr, kColorIconoSinDibujo);
  menu.guitext_neumatico_seleccionado = &TextoEn(escena, "NeumaticoSeleccionado", tarjeta, {xm + 88.0f, yc + 206.0f},
                                                 {200.0f, kLadoIconoEstado}, "", 20.0f);

  // Right column: the resulting performance figures.
  constexpr float xd = 700.0f;
  textos.guitext_titulo_rendimiento = &TextoEn(escena, "TituloRendimiento", tarjeta, {xd, yc + 28.0f}, {260.0f, 28.0f},
                                               "", 18.0f, HorizontalAlignment::Left, kColorAcento);
  const std::array<engine::ui::Label**, 5> titulos = {&textos.guitext_velocidad_maxima, &textos.guitext_aceleracion,
                                                      &textos.guitext_agarre, &textos.guitext_frenada,
                                                      &textos.guitext_desgaste_neumaticos};
  const std::array<engine::ui::Label**, 5> valores = {
      &menu.guitext_valor_resultante_velocidad, &menu.guitext_valor_resultante_aceleracion,
      &menu.guitext_valor_resultante_agarre, &menu.guitext_valor_resultante_frenada,
      &menu.guitext_valor_resultante_desgaste_neumaticos};
  for (std::size_t r = 0; r < titulos.size(); ++r) {
    const float y = yc + 70.0f + static_cast<float>(r) * 56.0f;
    *titulos[r] = &TextoEn(escena, "TituloResultado_" + std::to_string(r), tarjeta, {xd, y}, {200.0f, 40.0f}, "", 18.0f,
                           HorizontalAlignment::Left, kColorCabecera);
    *valores[r] = &TextoEn(escena, "ValorResultado_" + std::to_string(r), tarjeta, {xd + 200.0f, y}, {112.0f, 40.0f},
                           "", 22.0f, HorizontalAlignment::Right);
  }
  menus.panel_estado_coche = p.panel;
  menus.menu_estado_coche = &menu;
  cerrar = p.cerrar;
}

void CrearSonidoPulsacion(engine::Scene& escena) {
  if (escena.Find(RecursosMenus::nombre_sonido_pulsacion)) return;
  engine::Resources& recursos = escena.engine().resources();
  std::shared_ptr<engine::AudioClip> clip = recursos.Has<engine::AudioClip>(assets::kClickSound)
                                                ? recursos.Load<engine::AudioClip>(assets::kClickSound)
                                                : nullptr;
  auto& click =
      escena.CreateObject(RecursosMenus::nombre_sonido_pulsacion).AddComponent<engine::AudioSource>(std::move(clip));
  click.play_on_awake = false;
  // Menu clicks are heard while the race is paused.
  click.ignore_listener_pause = true;
}

}  // namespace

MenusCarrera ConstruirMenusCarrera(engine::Scene& escena) {
  CrearSonidoPulsacion(escena);
  engine::Object& lienzo = escena.CreateObject("CanvasMenusCarrera");
  lienzo.AddComponent<engine::ui::Canvas>(kOrdenCanvasMenusCarrera);

  MenusCarrera menus;
  std::array<engine::ui::Button*, 4> cerrar{};
  CrearMenuNeumaticos(escena, &lienzo.transform(), menus, cerrar[0]);
  CrearMenuConduccion(escena, &lienzo.transform(), menus, cerrar[1]);
  CrearMenuAjustes(escena, &lienzo.transform(), menus, cerrar[2]);
  CrearMenuEstado(escena, &lienzo.transform(), menus, cerrar[3]);
  menus.botones_cerrar = cerrar;

  auto& textos = escena.CreateObject("TextoEscenasJugables", &lienzo.transform()).AddComponent<TextoEscenasJugables>();
  TextoMenuEstrategiaConduccion* textos_conduccion =
      menus.menu_estrategia_conduccion->GetComponent<TextoMenuEstrategiaConduccion>();
  textos.guitext_descripcion_mapa_motor_conservador = textos_conduccion->array_descripciones[0];
  textos.guitext_descripcion_mapa_motor_equilibrado = textos_conduccion->array_descripciones[1];
  textos.guitext_descripcion_mapa_motor_agresivo = textos_conduccion->array_descripciones[2];
  menus.texto_escenas_jugables = &textos;

  for (engine::Object* panel : {menus.panel_estrategia_neumaticos, menus.panel_estrategia_conduccion,
                                menus.panel_ajustes_coche, menus.panel_estado_coche}) {
    panel->SetActive(false);
  }

  if (GUICarrera* gui = escena.FindComponent<GUICarrera>(true)) EnlazarMenusCarreraConHud(*gui, menus);
  return menus;
}

MenusCarrera BuscarMenusCarrera(const engine::Scene& escena) {
  MenusCarrera menus;
  menus.menu_estrategia_neumaticos = escena.FindComponent<MenuEstrategiaNeumaticos>(true);
  menus.menu_estrategia_conduccion = escena.FindComponent<MenuEstrategiaConduccion>(true);
  menus.menu_ajustes_coche = escena.FindComponent<MenuAjustesCoche>(true);
  menus.menu_estado_coche = escena.FindComponent<MenuEstadoCoche>(true);
  menus.texto_escenas_jugables = escena.FindComponent<TextoEscenasJugables>(true);
  const engine::Component* anfitriones[] = {menus.menu_estrategia_neumaticos, menus.menu_estrategia_conduccion,
                                            menus.menu_ajustes_coche, menus.menu_estado_coche};
  engine::Object** paneles[] = {&menus.panel_estrategia_neumaticos, &menus.panel_estrategia_conduccion,
                                &menus.panel_ajustes_coche, &menus.panel_estado_coche};
  for (std::size_t k = 0; k < menus.botones_cerrar.size(); ++k) {
    if (!anfitriones[k]) continue;
    // Each host object is named after its menu; its panel and close button carry the same name.
    const std::string nombre = anfitriones[k]->object().name().substr(std::string_view("Menu").size());
    engine::Object* panel = anfitriones[k]->object().FindChild("Panel" + nombre);
    *paneles[k] = panel;
    engine::Object* cerrar = panel ? panel->FindChild("Tarjeta/BotonCerrarMenu" + nombre) : nullptr;
    menus.botones_cerrar[k] = cerrar ? cerrar->GetComponent<engine::ui::Button>() : nullptr;
  }
  return menus;
}

void EnlazarMenusCarreraConHud(GUICarrera& gui, const MenusCarrera& menus) {
  gui.menu_estrategia_neumaticos = menus.panel_estrategia_neumaticos;
  gui.menu_estrategia_conduccion = menus.panel_estrategia_conduccion;
  gui.menu_ajustes_coche = menus.panel_ajustes_coche;
  gui.menu_estado_coche = menus.panel_estado_coche;
  if (MenuEstadoCoche* estado = menus.menu_estado_coche) {
    gui.actualizar_estado_menu_estado_coche = [estado] { estado->ActualizarEstado(); };
  }
  if (menus.menu_estrategia_conduccion) menus.menu_estrategia_conduccion->script_gui_carrera = &gui;
  // Every menu closes the same way: the HUD resumes the race and hides all menus.
  for (engine::ui::Button* cerrar : menus.botones_cerrar) {
    if (!cerrar) continue;
    cerrar->RemoveAllListeners();
    cerrar->AddListener([&gui] { gui.BotonCerrarMenus(); });
  }
}

}  // namespace scenes
