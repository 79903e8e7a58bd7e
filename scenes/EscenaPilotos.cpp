/*
 * Builds the driver screen in three parts: the driver's card with the skill upgrades, a hiring
 * view that compares the current driver with a candidate, and a dialog that confirms the
 * replacement. The entry function first creates the screen frame and adds a logic and a text
 * component to one node; then the three view builders create widgets and store pointers to them in
 * those two components. Buttons call methods of the logic component. Labels that belong to one
 * caption are pushed into a shared list across views, so a view builder may add to a list but must
 * not replace it.
 */
#include "scenes/EscenaPilotos.hpp"

#include <array>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/GUI/LogicaIconoAlertaExperienciaPiloto.hpp"
#include "game/LogicaEscenas/MenusContratacion/LogicaEscenaMenuContratacion.hpp"
#include "game/TextosJuego/TextoEscenas/TextoEscenaPilotos.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using kit::Lugar;
using Logica = LogicaEscenaMenuContratacion;

// ---- Layout (reference canvas units) ----
constexpr float kAnchoTarjetaPiloto = 700.0f;
constexpr float kAltoTarjetas = 648.0f - 2.0f * tema::margen;
const Vec2 kRetrato{240.0f, 240.0f};
const float kXDatos = kRetrato.x + tema::margen;
const Vec2 kBotonReemplazar{300.0f, 60.0f};
const float kYRasgos = kRetrato.y + tema::margen;
constexpr float kPasoRasgo = 50.0f;
constexpr float kAnchoTituloRasgo = 230.0f;
constexpr float kAltoBarraRasgo = 14.0f;
const Vec2 kExperiencia{140.0f, 84.0f};
const Vec2 kIconoAlerta{52.0f, 52.0f};
constexpr float kYHabilidades = 100.0f;
// One skill takes a 28-unit title, then at 30 units its 56-unit button row, which ends at 86; the
// step of 106 leaves 20 units before the next title.
constexpr float kPasoHabilidad = 106.0f;
constexpr float kAnchoValorHabilidad = 90.0f;
constexpr float kAltoBotonHabilidad = 56.0f;
constexpr float kLadoFlecha = 36.0f;

// Hiring view.
constexpr float kAnchoCanvas = ui::Canvas::kReferenceWidth;
constexpr float kAltoCanvas = ui::Canvas::kReferenceHeight;
const Vec2 kRetratoContratacion{160.0f, 160.0f};
constexpr float kYRasgosContratacion = 236.0f;
// Five traits at this step end at 236 + 5 * 40 = 436, 10 units above the skills at 446; changing
// the step or the count means moving the skills too.
constexpr float kPasoRasgoContratacion = 40.0f;
constexpr float kAnchoTituloRasgoContratacion = 200.0f;
constexpr float kYHabilidadesContratacion = 446.0f;
constexpr float kPasoHabilidadContratacion = 34.0f;
constexpr float kAnchoValorContratacion = 48.0f;
const Vec2 kFlechaNavegacion{56.0f, 48.0f};
const Vec2 kIndicador{90.0f, 48.0f};
const Vec2 kDinero{260.0f, 40.0f};
const Vec2 kDialogo{620.0f, 300.0f};
const Vec2 kBotonDialogo{220.0f, 60.0f};

// Carries the scene, the frame and the two components through the view builders. The two pointers
// are null until ConstruirEscenaPilotos has added the components, and the builders dereference
// them unchecked, so they must be set first. It lives just for the build, so button callbacks must
// not refer to it.
struct Pilotos {
  engine::Scene& escena;
  kit::PantallaMenu pantalla;
  Logica* logica = nullptr;
  TextoEscenaPilotos* textos = nullptr;
};

// The five personality bars of a driver card: each a caption, its background (the scale) and the
// bar the controller sizes. Returns the first background, the scale of all.
ui::Image* CrearRasgos(Pilotos& p, engine::Object& padre, float y0, float paso, float ancho_titulo, float ancho_fondo,
                       Logica::Barras& barras) {
  // Stays null if there are no traits; otherwise the first background can stand for the others
  // because they share the width ancho_fondo.
  ui::Image* primera = nullptr;
  for (int t = 0; t < Logica::numero_rasgos; ++t) {
    const auto k = static_cast<std::size_t>(t);
    const float y = y0 + static_cast<float>(t) * paso;
    // Appended, not assigned: the main card and both hiring cards add a label for trait t, so the
    // list holds three by the end of the build.
    p.textos->array_titulos_personalidad[k].push_back(&kit::Etiqueta(
        p.escena, "TituloRasgo_" + std::to_string(t), padre, {{0.0f, y}, {ancho_titulo, paso}}, "", tema::texto_secundario_cuerpo));
    // The thin bar is centred in its row: with the main card's step of 50 the offset is (50 - 14)
    // * 0.5 = 18, with the hiring step of 40 it is 13.
    const Lugar lugar_barra{{ancho_titulo + tema::separacion, y + (paso - kAltoBarraRasgo) * 0.5f}, {ancho_fondo, kAltoBarraRasgo}};
    ui::Image& fondo = kit::Panel(p.escena, "FondoRasgo_" + std::to_string(t), padre, lugar_barra, tema::fondo_barra);
    fondo.raycast_target = false;
    if (!primera) primera = &fondo;
    // The fill is created with the background's place and size, that is at full length, so it
    // shows a real value once the controller has resized it.
    ui::Image& barra = kit::Panel(p.escena, "BarraRasgo_" + std::to_string(t), padre, lugar_barra, tema::relleno_barra);
    barra.raycast_target = false;
    barras[k] = &barra;
  }
  return primera;
}

// ---- Main view ----

void CrearVistaPrincipal(Pilotos& p) {
  engine::Scene& escena = p.escena;
  Logica& logica = *p.logica;
  engine::Object& vista = kit::Nodo(escena, "GuiPrincipal", *p.pantalla.contenido, Lugar::Lleno());
  logica.gui_principal = &vista;

  kit::Tarjeta t = kit::CrearTarjeta(escena, "PilotoActual", vista,
                                     {{tema::margen, tema::margen}, {kAnchoTarjetaPiloto, kAltoTarjetas}}, " ");
  p.textos->array_titulos_piloto_actual.push_back(t.titulo);
  engine::Object& c = *t.contenido;
  logica.icono_panel_principal_piloto_actual = &kit::Icono(escena, "Retrato", c, {{0.0f, 0.0f}, kRetrato},
                                                           assets::IndexedPath(assets::kDriverPortraitPrefix, 0));
  const float ancho_datos = kAnchoTarjetaPiloto - tema::margen - kXDatos;
  logica.nombre_piloto_actual =
      &kit::Etiqueta(escena, "NombrePiloto", c, {{kXDatos, 0.0f}, {ancho_datos, 48.0f}}, "", tema::texto_titulo);
  p.textos->array_textos_sueldo.push_back(&kit::Etiqueta(escena, "TituloSueldo", c, {{kXDatos, 60.0f}, {ancho_datos, 30.0f}},
                                                         "", tema::texto_secundario_cuerpo));
  logica.guitext_valor_sueldo_piloto =
      &kit::Etiqueta(escena, "ValorSueldo", c, {{kXDatos, 92.0f}, {ancho_datos, 40.0f}}, "", tema::texto_cifra);
  Logica* l = &logica;
  // The button's bottom edge lines up with the portrait's: it starts at 240 - 60 = 180, below the
  // salary figure that ends at 92 + 40 = 132.
  kit::Boton reemplazar = kit::CrearBoton(escena, c, {"AbrirMenuContratacion"},
                                          {{kXDatos, kRetrato.y - kBotonReemplazar.y}, kBotonReemplazar}, " ",
                                          [l] { l->AbrirMenuContratacion(); }, tema::boton_principal);
  p.textos->array_textos_reemplazar.push_back(reemplazar.texto);
  logica.fondo_muestra_barra_personalidad =
      CrearRasgos(p, c, kYRasgos, kPasoRasgo, kAnchoTituloRasgo,
                  kAnchoTarjetaPiloto - tema::margen - kAnchoTituloRasgo - tema::separacion,
                  logica.array_barras_personalidad_piloto_actual);

  // The skills, with the points to spend on them.
  const float x_habilidades = tema::margen + kAnchoTarjetaPiloto + tema::margen;
  const float ancho_habilidades = kAnchoCanvas - tema::margen - x_habilidades;
  kit::Tarjeta h = kit::CrearTarjeta(escena, "HabilidadesPiloto", vista,
                                     {{x_habilidades, tema::margen}, {ancho_habilidades, kAltoTarjetas}}, {});
  engine::Object& hc = *h.contenido;
  const float ancho = ancho_habilidades - tema::margen;
  logica.guitext_experiencia_disponible =
      &kit::Parrafo(escena, "ExperienciaDisponible", hc, {{0.0f, 0.0f}, kExperiencia}, "", {tema::letra_titulo, tema::acento});
  engine::Object& alerta = kit::Nodo(escena, "LogicaIconoAlertaExperienciaPiloto", hc,
                                     {{kExperiencia.x, 0.0f}, kIconoAlerta});
  // The component sits on the parent node and holds the icon's child object, so the icon can be
  // switched off without deactivating the component's own node.
  auto& icono = alerta.AddComponent<LogicaIconoAlertaExperienciaPiloto>();
  icono.icono_experiencia_disponible_piloto =
      &kit::Icono(escena, "IconoExperienciaDisponible", alerta, Lugar::Lleno(), assets::kExperienceAlert).object();
  logica.script_icono_experiencia = &icono;
  for (int k = 0; k < Logica::numero_habilidades; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const float y = kYHabilidades + static_cast<float>(k) * kPasoHabilidad;
    // The list of skill i ends up with four labels: this title, the upgrade button's caption
    // further down and one title from either hiring card.
    p.textos->array_titulos_habilidades[i].push_back(&kit::Etiqueta(
        escena, "TituloHabilidad_" + std::to_string(k), hc, {{0.0f, y}, {ancho, 28.0f}}, "", tema::texto_secundario_cuerpo));
    const float y_fila = y + 30.0f;
    logica.array_guitext_habilidades_piloto_actual[i] =
        &kit::Etiqueta(escena, "ValorHabilidad_" + std::to_string(k), hc, {{0.0f, y_fila}, {kAnchoValorHabilidad, kAltoBotonHabilidad}},
                       "", tema::texto_cifra);
    // The button and the maximum-level panel use the same place, so just one of the two should be
    // visible for a skill. Both are left active here and their objects are stored, which leaves
    // the choice to the logic component.
    const Lugar lugar_boton{{kAnchoValorHabilidad + tema::separacion, y_fila},
                            {ancho - kAnchoValorHabilidad - tema::separacion, kAltoBotonHabilidad}};
    engine::Object& panel_boton = kit::Nodo(escena, "PanelBotonHabilidad_" + std::to_string(k), hc, lugar_boton);
    logica.array_paneles_boton[i] = &panel_boton;
    // The index k is captured by value, so a button keeps its own skill after the loop has moved
    // on.
    kit::Boton b = kit::CrearBoton(escena, panel_boton, {"AplicarMejoraHabilidad", k}, Lugar::Lleno(), " ",
                                   [l, k] { l->AplicarMejoraHabilidad(k); });
    p.textos->array_titulos_habilidades[i].push_back(b.texto);
    logica.flechas_upgrade[i] =
        &kit::Icono(escena, "FlechaMejora", *b.objeto,
                    {{tema::separacion, 0.0f}, {kLadoFlecha, kLadoFlecha}, {0.0f, 0.5f}, {0.0f, 0.5f}}, assets::kSkillArrow)
             .object();
    ui::Image& maximo = kit::Panel(escena, "PanelNivelMaximo_" + std::to_string(k), hc, lugar_boton, tema::superficie_resaltada);
    logica.array_paneles_nivel_maximo_alcanzado[i] = &maximo.object();
    p.textos->array_textos_nivel_maximo.push_back(&kit::Etiqueta(escena, "TextoNivelMaximo", maximo.object(), Lugar::Lleno(),
                                                                 "", tema::texto_cuerpo, ui::HorizontalAlignment::Center));
  }
}

// ---- Hiring view ----

struct FichaContratacion {
  // These are addresses of the logic component's own fields, not widgets. CrearFichaContratacion
  // writes through them, so one builder can fill the fields of the current driver or those of the
  // candidate. The order matters, as the callers fill the struct by position.
  ui::Image** retrato;
  ui::Label** nombre;
  ui::Label** sueldo;
  Logica::Barras* barras;
  Logica::Habilidades* habilidades;
};

// Builds one of the two comparison cards and returns its inner content node, so that callers can
// place their own header and extra rows in the same coordinates. The portrait starts at y 48,
// leaving the band above it free for that header. None of the pointers in f may be null, while
// fondo_rasgos may be.
engine::Object& CrearFichaContratacion(Pilotos& p, engine::Object& padre, const char* nombre, float x, float ancho,
                                       const FichaContratacion& f, ui::Image** fondo_rasgos) {
  engine::Scene& escena = p.escena;
  engine::Object& ficha = kit::Panel(escena, nombre, padre, {{x, 0.0f}, {ancho, 600.0f}}, tema::superficie_elevada).object();
  engine::Object& c = kit::Nodo(escena, "Contenido", ficha, Lugar::Lleno(tema::separacion));
  // Matches the content node, which is inset by tema::separacion on both sides;
  // CrearVistaContratacion repeats this sum for the cost rows.
  const float ancho_c = ancho - 2.0f * tema::separacion;
  *f.retrato = &kit::Icono(escena, "Retrato", c, {{0.0f, 48.0f}, kRetratoContratacion},
                           assets::IndexedPath(assets::kDriverPortraitPrefix, 0));
  const float x_datos = kRetratoContratacion.x + tema::margen;
  *f.nombre = &kit::Etiqueta(escena, "NombrePiloto", c, {{x_datos, 48.0f}, {ancho_c - x_datos, 40.0f}}, "",
                             tema::texto_subtitulo);
  p.textos->array_textos_sueldo.push_back(
      &kit::Etiqueta(escena, "TituloSueldo", c, {{x_datos, 94.0f}, {ancho_c - x_datos, 28.0f}}, "", tema::texto_secundario_cuerpo));
  *f.sueldo = &kit::Etiqueta(escena, "ValorSueldo", c, {{x_datos, 122.0f}, {ancho_c - x_datos, 36.0f}}, "", tema::texto_cifra);
  ui::Image* fondo = CrearRasgos(p, c, kYRasgosContratacion, kPasoRasgoContratacion, kAnchoTituloRasgoContratacion,
                                 ancho_c - kAnchoTituloRasgoContratacion - tema::separacion, *f.barras);
  if (fondo_rasgos) *fondo_rasgos = fondo;
  const float ancho_columna = ancho_c * 0.5f;
  for (int k = 0; k < Logica::numero_habilidades; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Skills fill two columns, left then right: skill 3 gives column 3 % 2 = 1 and row 3 / 2 = 1,
    // so y = 446 + 34 = 480.
    const float x_col = static_cast<float>(k % 2) * ancho_columna;
    const float y = kYHabilidadesContratacion + static_cast<float>(k / 2) * kPasoHabilidadContratacion;
    p.textos->array_titulos_habilidades[i].push_back(&kit::Etiqueta(
        escena, "TituloHabilidad_" + std::to_string(k), c,
        {{x_col, y}, {ancho_columna - kAnchoValorContratacion - tema::margen, kPasoHabilidadContratacion}}, "",
        tema::texto_detalle));
    (*f.habilidades)[i] = &kit::Etiqueta(
        escena, "ValorHabilidad_" + std::to_string(k), c,
        {{x_col + ancho_columna - kAnchoValorContratacion - tema::margen, y}, {kAnchoValorContratacion, kPasoHabilidadContratacion}},
        "", tema::texto_cuerpo, ui::HorizontalAlignment::Right);
  }
  return c;
}

void CrearVistaContratacion(Pilotos& p) {
  engine::Scene& escena = p.escena;
  Logica& logica = *p.logica;
  Logica* l = &logica;
  engine::Object& vista = kit::Nodo(escena, "GuiMenuContratacion", *p.pantalla.gui_escena, Lugar::Lleno());
  logica.gui_menu_contratacion = &vista;
  kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaContratacion", vista, Lugar::Lleno(tema::margen), TextoJuego::titulo_piloto);
  kit::CrearBotonCerrar(escena, *t.raiz, {"CerrarMenuContratacion"}, [l] { l->CerrarMenuContratacion(); });
  // Anchored to the top right corner and shifted left by a margin plus the close button's side,
  // which keeps that button's place free.
  logica.script_hud_dinero_contratacion = &kit::CrearDinero(
      escena, *t.raiz,
      {{-(tema::margen + tema::lado_boton_cerrar), tema::margen * 0.5f + 4.0f}, kDinero, {1.0f, 0.0f}, {1.0f, 0.0f}});

  engine::Object& c = *t.contenido;
  // Two margins go to the card's inset from the canvas and a third to the content's inset within
  // the card; the two driver cards then share the rest with one margin between them.
  const float ancho_contenido = kAnchoCanvas - 2.0f * tema::margen - tema::margen;
  const float ancho_ficha = (ancho_contenido - tema::margen) * 0.5f;
  engine::Object& actual = CrearFichaContratacion(
      p, c, "PilotoActualContratacion", 0.0f, ancho_ficha,
      {&logica.icono_piloto_actual_contratacion, &logica.nombre_piloto_actual_contratacion,
       &logica.guitext_valor_sueldo_piloto_actual_contratacion, &logica.array_barras_personalidad_piloto_actual_contratacion,
       &logica.array_guitext_habilidades_piloto_actual_contratacion},
      &logica.fondo_muestra_barra_personalidad_contratacion);
  p.textos->array_titulos_piloto_actual.push_back(
      &kit::Etiqueta(escena, "TituloPilotoActual", actual, {{0.0f, 0.0f}, {ancho_ficha, kFlechaNavegacion.y}}, "",
                     tema::texto_subtitulo));

  engine::Object& candidato = CrearFichaContratacion(
      p, c, "PilotoDisponibleContratacion", ancho_ficha + tema::margen, ancho_ficha,
      {&logica.icono_piloto_disponible_contratacion, &logica.nombre_piloto_disponible_contratacion,
       &logica.guitext_valor_sueldo_piloto_disponible_contratacion,
       &logica.array_barras_personalidad_piloto_disponible_contratacion,
       &logica.array_guitext_habilidades_piloto_disponible_contratacion},
      nullptr);
  // The roster browser on the candidate's header: "n|9" between its two arrows.
  kit::CrearBotonIcono(escena, candidato, {"BotonIzquierdaPiloto"}, {{0.0f, 0.0f}, kFlechaNavegacion}, assets::kArrowLeft, {},
                       [l] { l->BotonIzquierdaPiloto(); });
  // The header runs left to right without gaps: arrow from 0 to 56, indicator from 56 to 146,
  // arrow from 146 to 202.
  logica.guitext_indicador_indice_piloto =
      &kit::Etiqueta(escena, "IndicadorPiloto", candidato, {{kFlechaNavegacion.x, 0.0f}, kIndicador}, "",
                     tema::texto_subtitulo, ui::HorizontalAlignment::Center);
  kit::CrearBotonIcono(escena, candidato, {"BotonDerechaPiloto"}, {{kFlechaNavegacion.x + kIndicador.x, 0.0f}, kFlechaNavegacion},
                       assets::kArrowRight, {}, [l] { l->BotonDerechaPiloto(); });
  // These two repeat the sums in CrearFichaContratacion and must change with them, or the cost
  // rows lose their alignment with the salary.
  const float ancho_c = ancho_ficha - 2.0f * tema::separacion;
  const float x_datos = kRetratoContratacion.x + tema::margen;
  // The cost fills the gap that the shared card layout leaves between the salary value, ending at
  // 122 + 36 = 158, and the traits at 236: title from 162 to 190, value from 190 to 226.
  p.textos->guitext_titulo_coste_contratacion =
      &kit::Etiqueta(escena, "TituloCosteContratacion", candidato, {{x_datos, 162.0f}, {ancho_c - x_datos, 28.0f}}, "",
                     tema::texto_secundario_cuerpo);
  logica.guitext_valor_coste_contratacion_piloto =
      &kit::Etiqueta(escena, "ValorCosteContratacion", candidato, {{x_datos, 190.0f}, {ancho_c - x_datos, 36.0f}}, "",
                     {tema::letra_cifra, tema::texto});
  kit::Boton reemplazar = kit::CrearBoton(escena, candidato, {"AbrirPanelValidacion"},
                                          {{0.0f, 0.0f}, kBotonReemplazar, {1.0f, 1.0f}, {1.0f, 1.0f}}, " ",
                                          [l] { l->AbrirPanelValidacion(); }, tema::boton_principal);
  logica.boton_reemplazar = reemplazar.objeto;
  p.textos->array_textos_reemplazar.push_back(reemplazar.texto);
  // The hiring view is built complete and then hidden, while the main view is left active, so the
  // driver's card is what shows first.
  vista.SetActive(false);
}

// ---- Confirmation view ----

void CrearVistaValidacion(Pilotos& p) {
  engine::Scene& escena = p.escena;
  Logica* l = p.logica;
  kit::Dialogo d = kit::CrearDialogo(escena, "GuiPanelValidacion", *p.pantalla.gui_escena, kDialogo, {});
  p.logica->gui_panel_validacion = d.raiz;
  engine::Object& c = *d.tarjeta.contenido;
  // The question goes into the same caption list as the two replace buttons, so the three labels
  // are handled as one text.
  p.textos->array_textos_reemplazar.push_back(&kit::Etiqueta(
      escena, "PreguntaReemplazar", c, {{0.0f, tema::margen}, {kDialogo.x - tema::margen, 60.0f}}, "", tema::texto_titulo,
      ui::HorizontalAlignment::Center));
  p.logica->nombre_piloto_validacion =
      &kit::Etiqueta(escena, "NombrePilotoValidacion", c, {{0.0f, tema::margen + 64.0f}, {kDialogo.x - tema::margen, 40.0f}},
                     "", tema::texto_subtitulo, ui::HorizontalAlignment::Center);
  p.logica->guitext_coste_validacion =
      &kit::Etiqueta(escena, "CosteValidacion", c, {{0.0f, tema::margen + 106.0f}, {kDialogo.x - tema::margen, 40.0f}}, "",
                     tema::texto_cifra, ui::HorizontalAlignment::Center);
  // Offsets run between bottom centres: half the 220-unit width plus half a separation, to the
  // left here and to the right for the cancel button. The inner edges thus lie one separation
  // apart around the middle. The negative y lifts both buttons off the bottom edge, since y grows
  // downwards.
  kit::Boton aceptar = kit::CrearBoton(escena, c, {"BotonAceptar"},
                                       {{-tema::separacion * 0.5f - kBotonDialogo.x * 0.5f, -tema::margen}, kBotonDialogo,
                                        {0.5f, 1.0f}, {0.5f, 1.0f}},
                                       " ", [l] { l->BotonAceptar(); }, tema::boton_principal);
  kit::Boton cancelar = kit::CrearBoton(escena, c, {"BotonCancelar"},
                                        {{tema::separacion * 0.5f + kBotonDialogo.x * 0.5f, -tema::margen}, kBotonDialogo,
                                         {0.5f, 1.0f}, {0.5f, 1.0f}},
                                        " ", [l] { l->BotonCancelar(); });
  p.textos->guitext_boton_aceptar = aceptar.texto;
  p.textos->guitext_boton_cancelar = cancelar.texto;
}

}  // namespace

void ConstruirEscenaPilotos(engine::Scene& escena) {
  Pilotos p{escena, kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::titulo_piloto}), nullptr, nullptr};
  engine::Object& holder = kit::Nodo(escena, "LogicaEscenaMenuContratacion", *p.pantalla.gui_escena, Lugar::Lleno());
  // Logic and text share one node. Their widget fields are filled afterwards by the view builders,
  // so neither can rely on them while it is being added.
  p.logica = &holder.AddComponent<Logica>();
  p.textos = &holder.AddComponent<TextoEscenaPilotos>();
  p.logica->barra_superior = p.pantalla.barra.barra;
  p.logica->script_hud_dinero_barra_superior = p.pantalla.barra.dinero;
  engine::Resources& recursos = escena.engine().resources();
  for (int d = 0; d < Logica::numero_pilotos; ++d) {
    const std::string ruta = assets::IndexedPath(assets::kDriverPortraitPrefix, d);
    // A missing portrait leaves its entry at the default value, so index d still means driver d.
    if (recursos.Has<engine::Sprite>(ruta)) p.logica->array_iconos_pilotos[static_cast<std::size_t>(d)] = recursos.Load<engine::Sprite>(ruta);
  }
  CrearVistaPrincipal(p);
  CrearVistaContratacion(p);
  CrearVistaValidacion(p);
}

// Hands the builder to the manager under the scene's name; no widget is created by this call.
void RegistrarEscenaPilotos(engine::SceneManager& escenas) {
  escenas.Register(std::string(kEscenaPilotos), ConstruirEscenaPilotos);
}

}  // namespace scenes
