#include "scenes/EscenasProvisionales.hpp"

#include <array>
#include <string>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Menus/RecursosMenus.hpp"
#include "game/Principales/ClimaCarreraPrevia.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosInicializador.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "scenes/ConstruirMenuDificultad.hpp"
#include "scenes/Kit/Kit.hpp"

namespace scenes {

namespace {

using engine::Vec2;
using kit::Lugar;
namespace ui = engine::ui;

constexpr Vec2 kTarjeta{760.0f, 300.0f};
constexpr Vec2 kBoton{340.0f, 56.0f};
constexpr float kEsperaIntersticial = 2.0f;  // seconds, as the advertisement scene waits

struct Provisional {
  const char* escena;
  const std::string* titulo;
  // What the screen will be, in both languages (the stand-in has no text of its own in the table).
  const char* descripcion;
};

const std::array<Provisional, 6> kProvisionales = {{
    {NombresEscenas::pilotos, &TextoJuego::titulo_piloto,
     "Contratar y entrenar pilotos.\nHire and train drivers."},
    {NombresEscenas::desarrollo_equipo, &TextoJuego::boton_desarrollo_sede,
     "Mejoras de la sede del equipo.\nThe team's headquarters upgrades."},
    {NombresEscenas::desarrollo_coche, &TextoJuego::boton_desarrollo_coche,
     "Mejoras, mantenimiento, reglajes y librea del coche.\nCar upgrades, maintenance, setup and livery."},
    {NombresEscenas::logros, &TextoJuego::boton_logros, "Los cuarenta logros.\nThe forty achievements."},
    {NombresEscenas::trofeos, &TextoJuego::boton_trofeos, "La sala de trofeos.\nThe trophy room."},
    {NombresEscenas::patrocinadores, &TextoJuego::boton_patrocinadores,
     "Contratos de patrocinio.\nSponsor contracts."},
}};

// The frame of a stand-in: its title in the top bar and a card that says what is to come.
kit::Tarjeta Marco(engine::Scene& escena, kit::PantallaMenu& p, const std::string& titulo, const char* descripcion,
                   Vec2 tamano = kTarjeta) {
  kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaProvisional", *p.contenido, Lugar::Centro(tamano, {0.0f, -30.0f}),
                                     titulo);
  kit::Parrafo(escena, "Descripcion", *t.contenido, {{0.0f, 0.0f}, {tamano.x - tema::margen, 120.0f}}, descripcion,
               tema::texto_secundario_cuerpo);
  return t;
}

void ConstruirProvisional(engine::Scene& escena, const Provisional& provisional) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = *provisional.titulo});
  Marco(escena, p, *provisional.titulo, provisional.descripcion);
}

// Race preparation: the difficulty (championship only), then the start, prepared as the real
// screen will prepare it.
class ArranqueProvisional : public engine::Component {
 public:
  void BotonIniciarCarrera() {
    RecursosMenus::ReproducirSonido(sonido_boton);
    const bool entrenamiento = DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
    if (entrenamiento) {
      DatosGenerales::LimpiarDatosEntrenamiento();
    } else {
      const int clase = DatosCoches::GetCocheSeleccionado();
      // A finished season starts again from its first race.
      if (DatosGenerales::GetCarreraActual(clase) >= DatosGenerales::numero_circuitos) {
        DatosGenerales::ReiniciarCampeonato(clase);
      }
      DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(clase), clase);
    }
    ClimaCarreraPrevia::SortearClimaCarrera(engine().random());
    // Dry tyres for a dry start, full wets when it rains from the start.
    const bool lluvia = DatosGenerales::clima == static_cast<int>(Clima::lluvioso) && DatosGenerales::lloviendo;
    DatosCoches::neumaticos_seleccionados =
        static_cast<int>(lluvia ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
    DatosInicializador::CrearModelosCoches();
    RecursosMenus::CargarEscenaTrasSonido(
        *this, sonido_boton,
        entrenamiento ? DatosGenerales::CarreraEntrenamientoACargar() : DatosGenerales::CarreraACargar());
  }
  engine::AudioSource* sonido_boton = nullptr;
};

void ConstruirPreviaProvisional(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::boton_iniciar_carrera});
  const bool entrenamiento = DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento);
  kit::Tarjeta t = Marco(escena, p, entrenamiento ? TextoJuego::boton_entrenamiento : TextoJuego::proxima_carrera,
                         "Preparación de la carrera: neumáticos, conducción, dificultad.\n"
                         "Race preparation: tyres, driving style, difficulty.",
                         {1000.0f, 470.0f});
  if (!entrenamiento) ConstruirMenuDificultad(escena, *t.contenido, {{0.0f, 96.0f}, {976.0f, 200.0f}});
  auto& arranque = p.gui_escena->AddComponent<ArranqueProvisional>();
  arranque.sonido_boton = p.sonido_boton;
  kit::CrearBoton(escena, *t.contenido, {"BotonIniciarCarrera"},
                  {{0.0f, 0.0f}, kBoton, {0.5f, 1.0f}, {0.5f, 1.0f}}, TextoJuego::boton_iniciar_carrera,
                  [&arranque] { arranque.BotonIniciarCarrera(); }, tema::boton_principal);
}

// The advertisement scene: two seconds, then on.
class IntersticialProvisional : public engine::Component {
 public:
  void Start() override {
    const char* siguiente = DatosGenerales::venimos_de_configuracion_coche ? NombresEscenas::menu_principal
                                                                          : NombresEscenas::resultado_partida;
    StartRoutine(Siguiente(siguiente));
  }

 private:
  engine::Routine Siguiente(const char* escena) {
    co_await engine::WaitSeconds(kEsperaIntersticial);
    engine().scenes().Load(escena);
  }
};

void ConstruirIntersticialProvisional(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.barra_superior = false});
  kit::Etiqueta(escena, "TextoCargando", *p.contenido, Lugar::Centro({600.0f, 60.0f}), TextoJuego::cargando,
                tema::texto_titulo, ui::HorizontalAlignment::Center);
  p.gui_escena->AddComponent<IntersticialProvisional>();
}

// The race result: continue to the main menu.
class ResultadoProvisional : public engine::Component {
 public:
  void BotonContinuar() {
    RecursosMenus::ReproducirSonido(sonido_boton);
    RecursosMenus::CargarEscenaTrasSonido(*this, sonido_boton, NombresEscenas::menu_principal);
  }
  engine::AudioSource* sonido_boton = nullptr;
};

void ConstruirResultadoProvisional(engine::Scene& escena) {
  kit::PantallaMenu p = kit::CrearPantallaMenu(escena, {.titulo = TextoJuego::final_carrera});
  kit::Tarjeta t = Marco(escena, p, TextoJuego::final_carrera,
                         "Resultado de la carrera, premios y desgaste.\nRace result, rewards and wear.");
  auto& resultado = p.gui_escena->AddComponent<ResultadoProvisional>();
  resultado.sonido_boton = p.sonido_boton;
  kit::CrearBoton(escena, *t.contenido, {"BotonContinuar"}, {{0.0f, 0.0f}, kBoton, {0.5f, 1.0f}, {0.5f, 1.0f}},
                  TextoJuego::boton_continuar, [&resultado] { resultado.BotonContinuar(); }, tema::boton_principal);
}

void RegistrarSiFalta(engine::SceneManager& escenas, const char* nombre, engine::SceneManager::Builder builder) {
  if (!escenas.Has(nombre)) escenas.Register(nombre, std::move(builder));
}

}  // namespace

void RegistrarEscenasProvisionales(engine::SceneManager& escenas) {
  for (const Provisional& provisional : kProvisionales) {
    RegistrarSiFalta(escenas, provisional.escena,
                     [&provisional](engine::Scene& escena) { ConstruirProvisional(escena, provisional); });
  }
  RegistrarSiFalta(escenas, NombresEscenas::previa_partida, ConstruirPreviaProvisional);
  RegistrarSiFalta(escenas, NombresEscenas::intermedia_intersticial, ConstruirIntersticialProvisional);
  RegistrarSiFalta(escenas, NombresEscenas::resultado_partida, ConstruirResultadoProvisional);
}

}  // namespace scenes
