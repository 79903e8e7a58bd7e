#pragma once
// Every language-dependent text of the game, process-wide. Each entry keeps its text in every
// language (`array_<entry>`, indexed by language: 0 Spanish, 1 English) and the current string
// (`<entry>`) that screens read directly, usually once when they start. Selecting a language
// copies that language's texts into the current strings; labels already on screen keep their old
// text until their screen fills them again.
//
// A fresh start reads Spanish everywhere: the current strings hold Spanish from program start
// until a language is applied (the saved one, at the presentation scene and on leaving the
// game-mode screen, or the one the player picks in the language options).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class TextoJuego {
 public:
  static constexpr int indice_idioma_espanol = 0;
  static constexpr int indice_idioma_ingles = 1;
  static constexpr std::size_t numero_idiomas = 2;  // the languages a player can select
  // The livery-import texts were also written for five more languages (Portuguese, Indonesian,
  // French, Italian, German, in that order after Spanish and English); they are never selected.
  static constexpr std::size_t numero_idiomas_librea = 7;
  // The texts of the game's screens and races (236), then those of the race report (28).
  static constexpr std::size_t numero_entradas = 264;

  using TextosIdiomas = std::array<std::string, numero_idiomas>;
  using TextosIdiomasLibrea = std::array<std::string, numero_idiomas_librea>;

  // One row of a text table: the entry's name, its current string and its texts by language.
  struct Entrada {
    std::string_view nombre;
    std::string* actual;
    std::span<const std::string> textos;
  };

  TextoJuego() = delete;

  // Copies language `indice_idioma` into every current string. The value comes from the saved
  // game, so anything but a selectable language (a damaged save) falls back to Spanish.
  static void EstablecerIdioma(int indice_idioma);

  // Current name of tyre compound `indice_neumatico` in TipoNeumatico order (super soft .. full
  // wet); "" for any other value.
  static std::string GetNombreNeumaticoSeleccionado(int indice_neumatico);

  // The table in entry order, for code that must visit every text (and for the tests).
  static std::span<const Entrada> GetEntradas();

  // Shared by the game table and the tutorial table: every row's current string takes the text of
  // the language, Spanish for an index that is not a selectable language.
  static void AplicarIdioma(std::span<const Entrada> entradas, int indice_idioma);

  // ---- Current strings, in table order ----

  // Championship titles and the three car classes
  static std::string titulo_campeonato;
  static std::string titulo_campeonato_resistencia;
  static std::string titulo_campeonato_alta_velocidad;
  static std::string subtitulo_campeonato;
  static std::string subtitulo_campeonato_resistencia;
  static std::string subtitulo_campeonato_alta_velocidad;

  // Race controls help: lanes and pit entry
  static std::string titulo_tutorial;
  static std::string titulo_carril_externo;
  static std::string titulo_carril_central;
  static std::string titulo_carril_interno;
  static std::string informacion_boxes;

  // Menu buttons
  static std::string boton_continuar_mundial;
  static std::string boton_clasificacion_mundial;
  static std::string boton_finanzas;
  static std::string boton_reparar;
  static std::string boton_menu_principal;
  static std::string boton_atras;
  static std::string boton_opciones;
  static std::string boton_desarrollo_coche;
  static std::string boton_configurar_coche;
  static std::string boton_desarrollo_sede;
  static std::string boton_patrocinadores;
  static std::string boton_logros;
  static std::string boton_trofeos;
  static std::string boton_configuracion_parrilla;
  static std::string boton_entrenamiento;
  static std::string boton_modo_juego;
  static std::string boton_estrategia;
  static std::string boton_conduccion;
  static std::string boton_ajustes;
  static std::string boton_mejoras;
  static std::string boton_estado;

  // Main-menu information boxes
  static std::string info_panel_entrenamiento;
  static std::string info_panel_configuracion_parrilla;
  static std::string info_panel_pilotos;

  // Common actions
  static std::string boton_iniciar_carrera;
  static std::string boton_continuar;
  static std::string boton_aceptar;
  static std::string boton_abandonar;
  static std::string boton_contratar;
  static std::string boton_cancelar;
  static std::string boton_cerrar;

  // Car setup areas and maintenance
  static std::string boton_ajustes_motor;
  static std::string boton_ajustes_transmision;
  static std::string boton_ajustes_suspension;
  static std::string boton_ajustes_aerodinamica;
  static std::string boton_mantenimiento;

  // Performance captions
  static std::string prestaciones_velocidad_maxima;
  static std::string prestaciones_aceleracion;
  static std::string prestaciones_agarre;
  static std::string prestaciones_frenada;
  static std::string prestaciones_desgaste_neumaticos;
  static std::string prestaciones_rendimiento;
  static std::string info_mantenimiento_del_vehiculo;
  static std::string info_detallada_mantenimiento_del_vehiculo;

  // Upgrade areas (also the wear captions of the race result)
  static std::string boton_activar_panel_aerodinamica;
  static std::string boton_activar_panel_motor;
  static std::string boton_activar_panel_neumaticos;
  static std::string boton_activar_panel_suspension;
  static std::string boton_activar_panel_transmision;
  static std::string boton_activar_panel_frenos;
  static std::string boton_activar_panel_gasolina;
  static std::string boton_activar_panel_escape;

  // Car status, driving style and tyre compounds
  static std::string titulo_configuracion_seleccionada;
  static std::string titulo_rendimiento;
  static std::string titulo_conduccion;
  static std::string titulo_neumaticos;
  static std::string titulo_mapa_motor_conservador;
  static std::string titulo_mapa_motor_equilibrado;
  static std::string titulo_mapa_motor_agresivo;
  static std::string descripcion_mapa_motor_conservador;
  static std::string descripcion_mapa_motor_equilibrado;
  static std::string descripcion_mapa_motor_agresivo;
  static std::string titulo_neumaticos_super_blandos;
  static std::string titulo_neumaticos_blandos;
  static std::string titulo_neumaticos_medios;
  static std::string titulo_neumaticos_duros;
  static std::string titulo_neumaticos_lluvia_intermedios;
  static std::string titulo_neumaticos_lluvia_extrema;

  // Weather and race clock
  static std::string info_condiciones_climaticas_actuales;
  static std::string info_agua_en_pista;
  static std::string en;
  static std::string temperatura_pista;
  static std::string tiempo_actual_crono;
  static std::string texto_mejor_tiempo_vuelta;

  // In-race central warnings and the final panel
  static std::string info_panel_informacion_carrera_1;
  static std::string info_panel_informacion_carrera_2;
  static std::string final_carrera;
  static std::string final_entrenamiento;

  // Race result
  static std::string etapa;
  static std::string tiempo;
  static std::string vuelta;
  static std::string mejor_tiempo_vuelta;
  static std::string puntuacion;
  static std::string puntuacion_total;
  static std::string mensaje_final_campeonato_ganado;
  static std::string mensaje_final_campeonato_no_ganado;
  static std::string titulo_recompensa_finalizacion_campeonato;
  static std::string titulo_recompensa_ganador_campeonato;

  // Car warnings
  static std::string neumaticos_mal_estado;
  static std::string poca_gasolina;
  static std::string aviso_mantenimiento;

  // Sponsor contracts (the races-left line reads "Expira en: 5 carreras")
  static std::string patrocinadores_por_carrera;
  static std::string patrocinadores_por_objetivo;
  static std::string boton_ver_ofertas;
  static std::string sin_ofertas;
  static std::string duracion_contrato;
  static std::string expira_en;
  static std::string carreras;
  static std::string adelanto;
  static std::string pago_por_carrera;
  static std::string prima_por_objetivo;
  static std::string posicion_objetivo;
  static std::string posicion_x_o_superior;
  static std::string cargando;

  // Money and standings
  static std::string dinero;
  static std::string dinero_etapa_completada;
  static std::string dinero_objetivo_patrocinador;
  static std::string dinero_etapa_por_posicion;
  static std::string dinero_campeonato_ganado;
  static std::string dinero_conseguido_etapa;
  static std::string dinero_total;
  static std::string puntos_conseguidos;
  static std::string proxima_carrera;
  static std::string posicion;
  static std::string tabla_de_posiciones;
  static std::string vueltas;
  static std::string progreso;
  static std::string rebufo;
  static std::string potencia_extra_rebufo;
  static std::string activado;

  // Finance panel
  static std::string gastos_equipo;
  static std::string gastos_piloto;
  static std::string balance;
  static std::string sueldo;
  static std::string informacion_finanzas;
  static std::string titulo_ingresos_por_carrera;
  static std::string titulo_gastos_por_carrera;
  static std::string titulo_balance;

  // Game modes and the first-start tip
  static std::string info_modo_juego_0;
  static std::string info_modo_juego_1;
  static std::string informacion_menu_principal;

  // Drivers
  static std::string titulo_piloto;
  static std::string titulo_ingeniero;
  static std::string titulo_coste_contratacion;
  static std::string titulo_coste_mejoras;
  static std::string titulo_canjear_por_creditos;
  static std::string titulo_parametro_carisma;
  static std::string titulo_parametro_agresividad;
  static std::string titulo_parametro_experiencia;
  static std::string titulo_parametro_motivacion;
  static std::string titulo_parametro_adelantamiento;
  static std::string titulo_nivel_maximo_alcanzado;
  static std::string titulo_piloto_actual;
  static std::string boton_reemplazar;
  static std::string titulo_parametro_rendimiento_del_motor;
  static std::string titulo_parametro_toma_curvas;
  static std::string titulo_parametro_desgaste_neumaticos;
  static std::string titulo_parametro_integridad_vehiculo;

  // Team headquarters (the two level lines are followed directly by their yellow value)
  static std::string titulo_nivel_ingenieria;
  static std::string titulo_nivel_aerodinamica;
  static std::string titulo_formacion_ingenieros;
  static std::string titulo_formacion_mecanicos;
  static std::string titulo_objeto_nivel_ingenieria;
  static std::string titulo_objeto_nivel_aerodinamica;
  static std::string titulo_objeto_formacion_ingenieros;
  static std::string titulo_objeto_formacion_mecanicos;
  static std::string titulo_nivel_mejora_rendimiento_coche;
  static std::string titulo_tiempo_parada_boxes;
  static std::string informacion_nivel_mejora_rendimiento_coche;
  static std::string informacion_tiempo_parada_boxes;
  static std::string titulo_etapa_ganada;
  static std::string titulo_campeonato_ganado;

  // Achievement titles, by achievement index
  static std::string titulo_logro_0;
  static std::string titulo_logro_1;
  static std::string titulo_logro_2;
  static std::string titulo_logro_3;
  static std::string titulo_logro_4;
  static std::string titulo_logro_5;
  static std::string titulo_logro_6;
  static std::string titulo_logro_7;
  static std::string titulo_logro_8;
  static std::string titulo_logro_9;
  static std::string titulo_logro_10;
  static std::string titulo_logro_11;
  static std::string titulo_logro_12;
  static std::string titulo_logro_13;
  static std::string titulo_logro_14;
  static std::string titulo_logro_15;
  static std::string titulo_logro_16;
  static std::string titulo_logro_17;
  static std::string titulo_logro_18;
  static std::string titulo_logro_19;
  static std::string titulo_logro_20;
  static std::string titulo_logro_21;
  static std::string titulo_logro_22;
  static std::string titulo_logro_23;

  // Achievements 24 to 39: a race won on each circuit, in season order
  static std::string titulo_logro_24;
  static std::string titulo_logro_25;
  static std::string titulo_logro_26;
  static std::string titulo_logro_27;
  static std::string titulo_logro_28;
  static std::string titulo_logro_29;
  static std::string titulo_logro_30;
  static std::string titulo_logro_31;
  static std::string titulo_logro_32;
  static std::string titulo_logro_33;
  static std::string titulo_logro_34;
  static std::string titulo_logro_35;
  static std::string titulo_logro_36;
  static std::string titulo_logro_37;
  static std::string titulo_logro_38;
  static std::string titulo_logro_39;

  // Rewarded videos and the consent notice
  static std::string info_ver_video_mantenimiento;
  static std::string info_ver_video_mas_potencia;
  static std::string texto_aviso_cookies;
  static std::string boton_mas_informacion;

  // Race banner messages, shown after a driver name or a lap number
  static std::string mensajes_carrera_0;
  static std::string mensajes_carrera_2;
  static std::string mensajes_carrera_5;
  static std::string mensajes_carrera_6;
  static std::string mensajes_carrera_7;
  static std::string mensajes_carrera_8;

  // Ordinal suffixes: 1st, 2nd, 3rd, then 4th and beyond
  static std::string ordinal_1;
  static std::string ordinal_2;
  static std::string ordinal_3;
  static std::string ordinal_4;

  // Difficulty
  static std::string titulo_dificultad_amateur;
  static std::string titulo_dificultad_avanzado;
  static std::string titulo_dificultad_profesional;
  static std::string info_dificultad_amateur;
  static std::string info_dificultad_avanzado;
  static std::string info_dificultad_profesional;

  // Livery editor (these two also carry Portuguese, Indonesian, French, Italian and German)
  static std::string boton_cargar_librea;
  static std::string info_carga_textura;
  static std::string boton_unete_a_discord;

  // Race report: the results screen's panel and the race log's lines. A line is the lap prefix
  // then the event's text; {0}, {1}, {2} stand for the names and figures put in.
  static std::string boton_informe_carrera;
  static std::string informe_carrera;
  static std::string informe_posiciones;
  static std::string informe_tiempos_vuelta;
  static std::string informe_registro;
  static std::string informe_eje_segundos;
  static std::string informe_leyenda_usuario;
  static std::string informe_leyenda_resto;
  static std::string informe_leyenda_parada;
  static std::string informe_sin_vueltas;
  static std::string informe_sin_eventos;
  static std::string informe_vuelta_evento;
  static std::string informe_evento_parada;
  static std::string informe_evento_carril;
  static std::string informe_carril_0;
  static std::string informe_carril_1;
  static std::string informe_carril_2;
  static std::string informe_carril_3;
  static std::string informe_evento_adelantamiento;
  static std::string informe_evento_accidente;
  static std::string informe_evento_fallo_motor;
  static std::string informe_evento_lluvia_inicio;
  static std::string informe_evento_lluvia_fin;
  static std::string informe_evento_pista_mojada;
  static std::string informe_evento_pista_seca;
  static std::string informe_evento_abandono;
  static std::string informe_inicio_carrera;
  static std::string informe_inicio_entrenamiento;

  // ---- Texts by language (index = language), in table order ----

  // Championship titles and the three car classes
  static const TextosIdiomas array_titulo_campeonato;
  static const TextosIdiomas array_titulo_campeonato_resistencia;
  static const TextosIdiomas array_titulo_campeonato_alta_velocidad;
  static const TextosIdiomas array_subtitulo_campeonato;
  static const TextosIdiomas array_subtitulo_campeonato_resistencia;
  static const TextosIdiomas array_subtitulo_campeonato_alta_velocidad;

  // Race controls help: lanes and pit entry
  static const TextosIdiomas array_titulo_tutorial;
  static const TextosIdiomas array_titulo_carril_externo;
  static const TextosIdiomas array_titulo_carril_central;
  static const TextosIdiomas array_titulo_carril_interno;
  static const TextosIdiomas array_informacion_boxes;

  // Menu buttons
  static const TextosIdiomas array_boton_continuar_mundial;
  static const TextosIdiomas array_boton_clasificacion_mundial;
  static const TextosIdiomas array_boton_finanzas;
  static const TextosIdiomas array_boton_reparar;
  static const TextosIdiomas array_boton_menu_principal;
  static const TextosIdiomas array_boton_atras;
  static const TextosIdiomas array_boton_opciones;
  static const TextosIdiomas array_boton_desarrollo_coche;
  static const TextosIdiomas array_boton_configurar_coche;
  static const TextosIdiomas array_boton_desarrollo_sede;
  static const TextosIdiomas array_boton_patrocinadores;
  static const TextosIdiomas array_boton_logros;
  static const TextosIdiomas array_boton_trofeos;
  static const TextosIdiomas array_boton_configuracion_parrilla;
  static const TextosIdiomas array_boton_entrenamiento;
  static const TextosIdiomas array_boton_modo_juego;
  static const TextosIdiomas array_boton_estrategia;
  static const TextosIdiomas array_boton_conduccion;
  static const TextosIdiomas array_boton_ajustes;
  static const TextosIdiomas array_boton_mejoras;
  static const TextosIdiomas array_boton_estado;

  // Main-menu information boxes
  static const TextosIdiomas array_info_panel_entrenamiento;
  static const TextosIdiomas array_info_panel_configuracion_parrilla;
  static const TextosIdiomas array_info_panel_pilotos;

  // Common actions
  static const TextosIdiomas array_boton_iniciar_carrera;
  static const TextosIdiomas array_boton_continuar;
  static const TextosIdiomas array_boton_aceptar;
  static const TextosIdiomas array_boton_abandonar;
  static const TextosIdiomas array_boton_contratar;
  static const TextosIdiomas array_boton_cancelar;
  static const TextosIdiomas array_boton_cerrar;

  // Car setup areas and maintenance
  static const TextosIdiomas array_boton_ajustes_motor;
  static const TextosIdiomas array_boton_ajustes_transmision;
  static const TextosIdiomas array_boton_ajustes_suspension;
  static const TextosIdiomas array_boton_ajustes_aerodinamica;
  static const TextosIdiomas array_boton_mantenimiento;

  // Performance captions
  static const TextosIdiomas array_prestaciones_velocidad_maxima;
  static const TextosIdiomas array_prestaciones_aceleracion;
  static const TextosIdiomas array_prestaciones_agarre;
  static const TextosIdiomas array_prestaciones_frenada;
  static const TextosIdiomas array_prestaciones_desgaste_neumaticos;
  static const TextosIdiomas array_prestaciones_rendimiento;
  static const TextosIdiomas array_info_mantenimiento_del_vehiculo;
  static const TextosIdiomas array_info_detallada_mantenimiento_del_vehiculo;

  // Upgrade areas (also the wear captions of the race result)
  static const TextosIdiomas array_boton_activar_panel_aerodinamica;
  static const TextosIdiomas array_boton_activar_panel_motor;
  static const TextosIdiomas array_boton_activar_panel_neumaticos;
  static const TextosIdiomas array_boton_activar_panel_suspension;
  static const TextosIdiomas array_boton_activar_panel_transmision;
  static const TextosIdiomas array_boton_activar_panel_frenos;
  static const TextosIdiomas array_boton_activar_panel_gasolina;
  static const TextosIdiomas array_boton_activar_panel_escape;

  // Car status, driving style and tyre compounds
  static const TextosIdiomas array_titulo_configuracion_selecciona;
  static const TextosIdiomas array_titulo_rendimiento;
  static const TextosIdiomas array_titulo_conduccion;
  static const TextosIdiomas array_titulo_neumaticos;
  static const TextosIdiomas array_titulo_conduccion_conservador;
  static const TextosIdiomas array_titulo_conduccion_equilibrado;
  static const TextosIdiomas array_titulo_conduccion_agresivo;
  static const TextosIdiomas array_descripcion_conduccion_conservador;
  static const TextosIdiomas array_descripcion_conduccion_equilibrado;
  static const TextosIdiomas array_descripcion_conduccion_agresivo;
  static const TextosIdiomas array_titulo_neumaticos_super_blandos;
  static const TextosIdiomas array_titulo_neumaticos_blandos;
  static const TextosIdiomas array_titulo_neumaticos_medios;
  static const TextosIdiomas array_titulo_neumaticos_duros;
  static const TextosIdiomas array_titulo_neumaticos_lluvia_intermedios;
  static const TextosIdiomas array_titulo_neumaticos_lluvia_extrema;

  // Weather and race clock
  static const TextosIdiomas array_info_condiciones_climaticas_actuales;
  static const TextosIdiomas array_info_agua_en_pista;
  static const TextosIdiomas array_en;
  static const TextosIdiomas array_temperatura_pista;
  static const TextosIdiomas array_tiempo_actual_crono;
  static const TextosIdiomas array_texto_mejor_tiempo_vuelta;

  // In-race central warnings and the final panel
  static const TextosIdiomas array_info_panel_informacion_carrera_1;
  static const TextosIdiomas array_info_panel_informacion_carrera_2;
  static const TextosIdiomas array_final_carrera;
  static const TextosIdiomas array_final_entrenamiento;

  // Race result
  static const TextosIdiomas array_etapa;
  static const TextosIdiomas array_tiempo;
  static const TextosIdiomas array_vuelta;
  static const TextosIdiomas array_mejor_tiempo_vuelta;
  static const TextosIdiomas array_puntuacion;
  static const TextosIdiomas array_puntuacion_total;
  static const TextosIdiomas array_mensaje_final_campeonato_ganado;
  static const TextosIdiomas array_mensaje_final_campeonato_no_ganado;
  static const TextosIdiomas array_titulo_recompensa_finalizacion_campeonato;
  static const TextosIdiomas array_titulo_recompensa_ganador_campeonato;

  // Car warnings
  static const TextosIdiomas array_neumaticos_mal_estado;
  static const TextosIdiomas array_poca_gasolina;
  static const TextosIdiomas array_aviso_mantenimiento;

  // Sponsor contracts (the races-left line reads "Expira en: 5 carreras")
  static const TextosIdiomas array_patrocinadores_por_carrera;
  static const TextosIdiomas array_patrocinadores_por_objetivo;
  static const TextosIdiomas array_boton_ver_ofertas;
  static const TextosIdiomas array_sin_ofertas;
  static const TextosIdiomas array_duracion_contrato;
  static const TextosIdiomas array_expira_en;
  static const TextosIdiomas array_carreras;
  static const TextosIdiomas array_adelanto;
  static const TextosIdiomas array_pago_por_carrera;
  static const TextosIdiomas array_prima_por_objetivo;
  static const TextosIdiomas array_posicion_objetivo;
  static const TextosIdiomas array_posicion_x_o_superior;
  static const TextosIdiomas array_cargando;

  // Money and standings
  static const TextosIdiomas array_dinero;
  static const TextosIdiomas array_dinero_etapa_completada;
  static const TextosIdiomas array_dinero_objetivo_patrocinador;
  static const TextosIdiomas array_dinero_etapa_por_posicion;
  static const TextosIdiomas array_dinero_campeonato_ganado;
  static const TextosIdiomas array_dinero_conseguido_etapa;
  static const TextosIdiomas array_dinero_total;
  static const TextosIdiomas array_puntos_conseguidos;
  static const TextosIdiomas array_proxima_carrera;
  static const TextosIdiomas array_posicion;
  static const TextosIdiomas array_tabla_de_posiciones;
  static const TextosIdiomas array_vueltas;
  static const TextosIdiomas array_progreso;
  static const TextosIdiomas array_rebufo;
  static const TextosIdiomas array_potencia_extra_rebufo;
  static const TextosIdiomas array_activado;

  // Finance panel
  static const TextosIdiomas array_gastos_equipo;
  static const TextosIdiomas array_gastos_piloto;
  static const TextosIdiomas array_balance;
  static const TextosIdiomas array_sueldo;
  static const TextosIdiomas array_informacion_finanzas;
  static const TextosIdiomas array_titulo_ingresos_por_carrera;
  static const TextosIdiomas array_titulo_gastos_por_carrera;
  static const TextosIdiomas array_titulo_balance;

  // Game modes and the first-start tip
  static const TextosIdiomas array_info_modo_juego_0;
  static const TextosIdiomas array_info_modo_juego_1;
  static const TextosIdiomas array_informacion_menu_principal;

  // Drivers
  static const TextosIdiomas array_titulo_piloto;
  static const TextosIdiomas array_titulo_ingeniero;
  static const TextosIdiomas array_titulo_coste_contratacion;
  static const TextosIdiomas array_titulo_coste_mejoras;
  static const TextosIdiomas array_titulo_canjear_por_creditos;
  static const TextosIdiomas array_titulo_parametro_carisma;
  static const TextosIdiomas array_titulo_parametro_agresividad;
  static const TextosIdiomas array_titulo_parametro_experiencia;
  static const TextosIdiomas array_titulo_parametro_motivacion;
  static const TextosIdiomas array_titulo_parametro_adelantamiento;
  static const TextosIdiomas array_titulo_nivel_maximo_alcanzado;
  static const TextosIdiomas array_titulo_piloto_actual;
  static const TextosIdiomas array_boton_reemplazar;
  static const TextosIdiomas array_titulo_parametro_rendimiento_del_motor;
  static const TextosIdiomas array_titulo_parametro_toma_curvas;
  static const TextosIdiomas array_titulo_parametro_desgaste_neumaticos;
  static const TextosIdiomas array_titulo_parametro_integridad_vehiculo;

  // Team headquarters (the two level lines are followed directly by their yellow value)
  static const TextosIdiomas array_titulo_nivel_ingenieria;
  static const TextosIdiomas array_titulo_nivel_aerodinamica;
  static const TextosIdiomas array_titulo_formacion_ingenieros;
  static const TextosIdiomas array_titulo_formacion_mecanicos;
  static const TextosIdiomas array_titulo_objeto_nivel_ingenieria;
  static const TextosIdiomas array_titulo_objeto_nivel_aerodinamica;
  static const TextosIdiomas array_titulo_objeto_formacion_ingenieros;
  static const TextosIdiomas array_titulo_objeto_formacion_mecanicos;
  static const TextosIdiomas array_titulo_nivel_mejora_rendimiento_coche;
  static const TextosIdiomas array_titulo_tiempo_parada_boxes;
  static const TextosIdiomas array_informacion_nivel_mejora_rendimiento_coche;
  static const TextosIdiomas array_informacion_tiempo_parada_boxes;
  static const TextosIdiomas array_titulo_etapa_ganada;
  static const TextosIdiomas array_titulo_campeonato_ganado;

  // Achievement titles, by achievement index
  static const TextosIdiomas array_titulo_logro_0;
  static const TextosIdiomas array_titulo_logro_1;
  static const TextosIdiomas array_titulo_logro_2;
  static const TextosIdiomas array_titulo_logro_3;
  static const TextosIdiomas array_titulo_logro_4;
  static const TextosIdiomas array_titulo_logro_5;
  static const TextosIdiomas array_titulo_logro_6;
  static const TextosIdiomas array_titulo_logro_7;
  static const TextosIdiomas array_titulo_logro_8;
  static const TextosIdiomas array_titulo_logro_9;
  static const TextosIdiomas array_titulo_logro_10;
  static const TextosIdiomas array_titulo_logro_11;
  static const TextosIdiomas array_titulo_logro_12;
  static const TextosIdiomas array_titulo_logro_13;
  static const TextosIdiomas array_titulo_logro_14;
  static const TextosIdiomas array_titulo_logro_15;
  static const TextosIdiomas array_titulo_logro_16;
  static const TextosIdiomas array_titulo_logro_17;
  static const TextosIdiomas array_titulo_logro_18;
  static const TextosIdiomas array_titulo_logro_19;
  static const TextosIdiomas array_titulo_logro_20;
  static const TextosIdiomas array_titulo_logro_21;
  static const TextosIdiomas array_titulo_logro_22;
  static const TextosIdiomas array_titulo_logro_23;

  // Achievements 24 to 39: a race won on each circuit, in season order
  static const TextosIdiomas array_titulo_logro_24;
  static const TextosIdiomas array_titulo_logro_25;
  static const TextosIdiomas array_titulo_logro_26;
  static const TextosIdiomas array_titulo_logro_27;
  static const TextosIdiomas array_titulo_logro_28;
  static const TextosIdiomas array_titulo_logro_29;
  static const TextosIdiomas array_titulo_logro_30;
  static const TextosIdiomas array_titulo_logro_31;
  static const TextosIdiomas array_titulo_logro_32;
  static const TextosIdiomas array_titulo_logro_33;
  static const TextosIdiomas array_titulo_logro_34;
  static const TextosIdiomas array_titulo_logro_35;
  static const TextosIdiomas array_titulo_logro_36;
  static const TextosIdiomas array_titulo_logro_37;
  static const TextosIdiomas array_titulo_logro_38;
  static const TextosIdiomas array_titulo_logro_39;

  // Rewarded videos and the consent notice
  static const TextosIdiomas array_info_ver_video_mantenimiento;
  static const TextosIdiomas array_info_ver_video_mas_potencia;
  static const TextosIdiomas array_texto_aviso_cookies;
  static const TextosIdiomas array_boton_mas_informacion;

  // Race banner messages, shown after a driver name or a lap number
  static const TextosIdiomas array_mensajes_carrera_0;
  static const TextosIdiomas array_mensajes_carrera_2;
  static const TextosIdiomas array_mensajes_carrera_5;
  static const TextosIdiomas array_mensajes_carrera_6;
  static const TextosIdiomas array_mensajes_carrera_7;
  static const TextosIdiomas array_mensajes_carrera_8;

  // Ordinal suffixes: 1st, 2nd, 3rd, then 4th and beyond
  static const TextosIdiomas array_ordinal_1;
  static const TextosIdiomas array_ordinal_2;
  static const TextosIdiomas array_ordinal_3;
  static const TextosIdiomas array_ordinal_4;

  // Difficulty
  static const TextosIdiomas array_titulo_dificultad_amateur;
  static const TextosIdiomas array_titulo_dificultad_avanzado;
  static const TextosIdiomas array_titulo_dificultad_profesional;
  static const TextosIdiomas array_info_dificultad_amateur;
  static const TextosIdiomas array_info_dificultad_avanzado;
  static const TextosIdiomas array_info_dificultad_profesional;

  // Livery editor (these two also carry Portuguese, Indonesian, French, Italian and German)
  static const TextosIdiomasLibrea array_boton_cargar_librea;
  static const TextosIdiomasLibrea array_info_carga_textura;
  static const TextosIdiomas array_boton_unete_a_discord;

  // Race report
  static const TextosIdiomas array_boton_informe_carrera;
  static const TextosIdiomas array_informe_carrera;
  static const TextosIdiomas array_informe_posiciones;
  static const TextosIdiomas array_informe_tiempos_vuelta;
  static const TextosIdiomas array_informe_registro;
  static const TextosIdiomas array_informe_eje_segundos;
  static const TextosIdiomas array_informe_leyenda_usuario;
  static const TextosIdiomas array_informe_leyenda_resto;
  static const TextosIdiomas array_informe_leyenda_parada;
  static const TextosIdiomas array_informe_sin_vueltas;
  static const TextosIdiomas array_informe_sin_eventos;
  static const TextosIdiomas array_informe_vuelta_evento;
  static const TextosIdiomas array_informe_evento_parada;
  static const TextosIdiomas array_informe_evento_carril;
  static const TextosIdiomas array_informe_carril_0;
  static const TextosIdiomas array_informe_carril_1;
  static const TextosIdiomas array_informe_carril_2;
  static const TextosIdiomas array_informe_carril_3;
  static const TextosIdiomas array_informe_evento_adelantamiento;
  static const TextosIdiomas array_informe_evento_accidente;
  static const TextosIdiomas array_informe_evento_fallo_motor;
  static const TextosIdiomas array_informe_evento_lluvia_inicio;
  static const TextosIdiomas array_informe_evento_lluvia_fin;
  static const TextosIdiomas array_informe_evento_pista_mojada;
  static const TextosIdiomas array_informe_evento_pista_seca;
  static const TextosIdiomas array_informe_evento_abandono;
  static const TextosIdiomas array_informe_inicio_carrera;
  static const TextosIdiomas array_informe_inicio_entrenamiento;
};
