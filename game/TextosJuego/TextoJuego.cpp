/*
 * Keeps the game's texts in every language and makes one language current. A text exists twice: as
 * a constant array indexed by language, and as a plain string that the screens read. The table
 * entradas ties the two together under a key, and EstablecerIdioma walks it to overwrite the
 * strings in place, so pointers to them stay valid. An initializer near the end applies Spanish at
 * start-up and has to stay below the strings it writes. Nothing here touches a label: a screen
 * must write its captions again after a change. A new text needs an array, a string and a row.
 */
#include "game/TextosJuego/TextoJuego.hpp"

// Texts by language: Spanish first, then English. Captions that the game appends to a number or a
// name keep the spaces and the punctuation they need on screen (" vuelta ", "Expira en:").

// Championship titles and the three car classes
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_campeonato{
    "Corvanta Championship [STANDARD]", "Corvanta Championship [STANDARD]"};
// The word in brackets is the same as the subtitle of this class further down, but it is stored
// separately. Renaming a class means changing its title and its subtitle, in both languages.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_campeonato_resistencia{
    "Corvanta Championship [RESISTENCIA]", "Corvanta Championship [ENDURANCE]"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_campeonato_alta_velocidad{
    "Corvanta Championship [ALTA VELOCIDAD]", "Corvanta Championship [HIGH SPEED]"};
// The subtitles hold the class alone, so a screen can show it without cutting it out of the title.
// This one reads the same in both languages, so a change of language leaves it as it is.
const TextoJuego::TextosIdiomas TextoJuego::array_subtitulo_campeonato{"STANDARD", "STANDARD"};
const TextoJuego::TextosIdiomas TextoJuego::array_subtitulo_campeonato_resistencia{
    "RESISTENCIA", "ENDURANCE"};
const TextoJuego::TextosIdiomas TextoJuego::array_subtitulo_campeonato_alta_velocidad{
    "ALTA VELOCIDAD", "HIGH SPEED"};

// Race controls help: lanes and pit entry
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_tutorial{
    "CONTROL DE CAMBIO DE CARRIL\nY ENTRADA A PITLANE",
    "LANE CHANGUE CONTROL\nAND PITLANE ENTRANCE"};
// The lane captions stand alone on the help screen and so begin with a capital. The race report
// has its own lane texts, informe_carril_0 to informe_carril_3, written to fit inside a sentence;
// a change here does not reach them.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_carril_externo{
    "Carril externo", "Outer lane"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_carril_central{
    "Carril central", "Center lane"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_carril_interno{
    "Carril interno", "Inner lane"};
// A whole sentence with its full stop; TextoMenuTutorialControles writes it as it stands and adds
// nothing.
const TextoJuego::TextosIdiomas TextoJuego::array_informacion_boxes{
    "Si el icono esta activado el coche realiza pitstop.",
    "If the icon is active the car pitstop."};

// Menu buttons
const TextoJuego::TextosIdiomas TextoJuego::array_boton_continuar_mundial{
    "CONTINUAR CAMPEONATO", "CONTINUE CHAMPIONSHIP"};
// The button is in capitals and array_tabla_de_posiciones holds the same word in mixed case. No
// code here changes the case of a text, so each form is stored on its own and both have to be
// changed together.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_clasificacion_mundial{
    "CLASIFICACIÓN", "STANDINGS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_finanzas{"FINANZAS", "FINANCES"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_reparar{"REPARAR", "REPAIR"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_menu_principal{
    "MENÚ PRINCIPAL", "MAIN MENU"};
// Accented letters take more than one byte in UTF-8, so the size of a string is not its number of
// letters: this word has 5 letters and 6 bytes. Code that cuts or pads a caption by size() would
// split such a letter or miscount.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_atras{"ATRÁS", "BACK"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_opciones{"OPCIONES", "OPTIONS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_desarrollo_coche{
    "DESARROLLO DEL COCHE", "CAR DEVELOPMENT"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_configurar_coche{
    "CONFIGURAR COCHE", "CAR SETUP"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_desarrollo_sede{
    "DESARROLLO DE LA SEDE", "HEADQUARTERS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_patrocinadores{
    "PATROCINADORES", "SPONSORS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_logros{"LOGROS", "ACHIEVEMENTS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_trofeos{"TROFEOS", "TROPHIES"};
// This text has two uses: its name is that of a button, and TextoMenuEditorNombres writes it as
// the title of the names editor. A new wording has to suit both places.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_configuracion_parrilla{
    "CONFIGURACIÓN DE PARRILLA", "GRID SETUP"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_entrenamiento{"Entrenamiento", "Training"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_modo_juego{"MODO DE JUEGO", "GAME MODE"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_estrategia{"ESTRATEGIA", "STRATEGY"};
// The status panel does not take this text for its driving section but array_titulo_conduccion,
// the same word in mixed case.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_conduccion{"CONDUCCIÓN", "DRIVING"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ajustes{"AJUSTES", "SETTINGS"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_mejoras{"MEJORAS", "UPGRADES"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_estado{"ESTADO", "STATUS"};

// Main-menu information boxes
const TextoJuego::TextosIdiomas TextoJuego::array_info_panel_entrenamiento{
    "Rueda en solitario en cualquier circuito y compara tus tiempos por vuelta.",
    "Drive alone on any circuit and compare your lap times."};
const TextoJuego::TextosIdiomas TextoJuego::array_info_panel_configuracion_parrilla{
    "Cambia los nombres de los pilotos de la parrilla.",
    "Change the names of the drivers on the grid."};
const TextoJuego::TextosIdiomas TextoJuego::array_info_panel_pilotos{
    "Contrata pilotos y mejora sus habilidades con la experiencia.",
    "Hire drivers and improve their skills with experience."};

// Common actions
const TextoJuego::TextosIdiomas TextoJuego::array_boton_iniciar_carrera{
    "INICIAR CARRERA", "START RACE"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_continuar{"CONTINUAR", "CONTINUE"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_aceptar{"ACEPTAR", "ACCEPT"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_abandonar{"ABANDONAR", "RETIRE"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_contratar{"CONTRATAR", "SIGN"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_cancelar{"CANCELAR", "CANCEL"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_cerrar{"CERRAR", "CLOSE"};

// Car setup areas and maintenance
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ajustes_motor{"MOTOR", "ENGINE"};
// The setup areas carry no colon. TextoMenuAjustes writes them bare on its tabs, while
// TextoMenuEstadoCoche appends ":" itself; a colon stored here would show on the tabs and appear
// twice in the status panel.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ajustes_transmision{
    "TRANSMISIÓN", "TRANSMISSION"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ajustes_suspension{
    "SUSPENSIÓN", "SUSPENSION"};
// Engine, transmission, suspension and aerodynamics also exist as upgrade areas, in
// array_boton_activar_panel_motor and its neighbours. The words match today, but the strings are
// independent: changing one leaves the other as it was.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ajustes_aerodinamica{
    "AERODINÁMICA", "AERODYNAMICS"};
// TextoMenuEstadoCoche uses this as a section title without a colon, unlike the area names above,
// so it has to read well alone.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_mantenimiento{
    "MANTENIMIENTO", "MAINTENANCE"};

// Performance captions
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_velocidad_maxima{
    "Velocidad máxima", "Top speed"};
// The performance captions are bare for the same reason as the setup areas: the setup menu uses
// them as column headings, and only TextoMenuEstadoCoche turns them into "Aceleración:" with a
// value after it.
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_aceleracion{
    "Aceleración", "Acceleration"};
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_agarre{"Agarre", "Grip"};
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_frenada{"Frenada", "Braking"};
// Four menus read this caption: car setup, car status, driving style and tyres. It has to fit the
// narrowest of them. A similar text, array_titulo_parametro_desgaste_neumaticos, has a slightly
// different Spanish wording and its own string.
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_desgaste_neumaticos{
    "Desgaste neumáticos", "Tire wear"};
// Heads the performance ratings of the driving-style menu and titles the figure of the maintenance
// panel. The status panel's section title reads the same but comes from array_titulo_rendimiento.
const TextoJuego::TextosIdiomas TextoJuego::array_prestaciones_rendimiento{
    "Rendimiento", "Performance"};
const TextoJuego::TextosIdiomas TextoJuego::array_info_mantenimiento_del_vehiculo{
    "Mantenimiento del vehículo", "Vehicle maintenance"};
// Neighbouring literals join into one text, and only the comma ends a language. Here the first two
// lines are the Spanish text and the last two the English one. Dropping the comma between them
// would run both languages together in the first slot and leave none for the second.
const TextoJuego::TextosIdiomas TextoJuego::array_info_detallada_mantenimiento_del_vehiculo{
    "Las carreras desgastan los componentes del coche.\n"
    "Un componente en mal estado reduce el rendimiento en la siguiente carrera.",
    "Races wear out the car's components.\n"
    "A component in poor condition reduces performance in the next race."};

// Upgrade areas (also the wear captions of the race result)
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_aerodinamica{
    "AERODINÁMICA", "AERODYNAMICS"};
// The order of these definitions has no effect on the screen. TextoMenuMejoras names the eight
// strings one by one, in area order, and writes each to a tab and to the title of that area's
// panel, so a text has to serve as both.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_motor{"MOTOR", "ENGINE"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_neumaticos{
    "NEUMÁTICOS", "TIRES"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_suspension{
    "SUSPENSIÓN", "SUSPENSION"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_transmision{
    "TRANSMISIÓN", "TRANSMISSION"};
// Brakes, fuel and exhaust exist only as upgrade areas: the car setup above has four areas and no
// text for these three.
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_frenos{"FRENOS", "BRAKES"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_gasolina{"GASOLINA", "FUEL"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_activar_panel_escape{"ESCAPE", "EXHAUST"};

// Car status, driving style and tyre compounds
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_configuracion_selecciona{
    "Configuración seleccionada", "Selected setup"};
// Same words as array_prestaciones_rendimiento, kept apart because this one titles a whole section
// of the status panel while the other heads a single figure. Rewording one does not touch the
// other.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_rendimiento{"Rendimiento", "Performance"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_conduccion{"Conducción", "Driving"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos{"Neumáticos", "Tires"};
// From here to array_descripcion_conduccion_agresivo the arrays say conduccion, while the strings
// they fill say mapa_motor: this one feeds titulo_mapa_motor_conservador. Only the row in entradas
// links them, so a search by one name misses the other.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_conduccion_conservador{
    "Conservador", "Conservative"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_conduccion_equilibrado{
    "Equilibrado", "Balanced"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_conduccion_agresivo{
    "Agresivo", "Aggressive"};
// The three descriptions follow one scheme, a line each for tyre wear, engine power and engine
// failures, in that order. A player can then compare the styles line by line; a changed order or a
// missing line in one of them would break the comparison.
const TextoJuego::TextosIdiomas TextoJuego::array_descripcion_conduccion_conservador{
    "Menor desgaste neumáticos\nMenor potencia del motor\nEvita fallos de motor",
    "Less degradation of tires\nLess engine power\nAvoid engine failures"};
const TextoJuego::TextosIdiomas TextoJuego::array_descripcion_conduccion_equilibrado{
    "Desgaste neumáticos equilibrado\nPotencia equilibrada\nEvita fallos de motor",
    "Balanced tire wear\nBalanced power\nAvoid engine failures"};
// Of the three styles only this one speaks of more engine failures on its third line; the other
// two promise to avoid them. The in-race warning about forcing the engine,
// array_info_panel_informacion_carrera_1, gives the matching advice to drive less aggressively.
const TextoJuego::TextosIdiomas TextoJuego::array_descripcion_conduccion_agresivo{
    "Mayor desgaste neumáticos\nMáxima potencia del motor\nAumenta posibles fallos de motor",
    "Greater tire wear\nMaximum engine power\nIncrease possible engine failures"};
// The compound names leave out the word for tyres. A sentence around them has to supply it, as the
// report's pit-stop text does: "neumáticos {1}" in Spanish and "{1} tires" in English, where
// "Soft" gives "Soft tires".
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_super_blandos{
    "Super Blandos", "Super Soft"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_blandos{"Blandos", "Soft"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_medios{"Medios", "Medium"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_duros{"Duros", "Hard"};
// The two rain compounds come last, as indices 4 and 5 of nombres_neumaticos. Only the Spanish
// names begin with the word for rain, so a test on the text would work in one language alone; tell
// the compounds apart by index.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_lluvia_intermedios{
    "Lluvia Intermedios", "Intermediate"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_neumaticos_lluvia_extrema{
    "Lluvia Extrema", "Wet"};

// Weather and race clock
const TextoJuego::TextosIdiomas TextoJuego::array_info_condiciones_climaticas_actuales{
    "Condiciones\nactuales", "Current\nconditions"};
const TextoJuego::TextosIdiomas TextoJuego::array_info_agua_en_pista{
    "Agua en pista", "Water on track"};
const TextoJuego::TextosIdiomas TextoJuego::array_en{"En", "In"};
const TextoJuego::TextosIdiomas TextoJuego::array_temperatura_pista{
    "Temperatura pista", "Track temperature"};
const TextoJuego::TextosIdiomas TextoJuego::array_tiempo_actual_crono{
    "Tiempo actual", "Current time"};
// The short form of the best-lap caption. The race result has a longer one,
// array_mejor_tiempo_vuelta, with its own string, so the two can be worded to fit their own space.
const TextoJuego::TextosIdiomas TextoJuego::array_texto_mejor_tiempo_vuelta{
    "Mejor vuelta", "Best lap"};

// In-race central warnings and the final panel
const TextoJuego::TextosIdiomas TextoJuego::array_info_panel_informacion_carrera_1{
    "Estás forzando el motor.\nCambia a una conducción menos agresiva.",
    "You are forcing the engine.\nShift to less aggressive driving."};
const TextoJuego::TextosIdiomas TextoJuego::array_info_panel_informacion_carrera_2{
    "Neumáticos en mal estado.\nHay pérdida de Grip.\nEntrar a pitlane y cambia los neumaticos.",
    "Tires are in bad condition.\nLow Grip.\nGet into pitlane and change the tires."};
const TextoJuego::TextosIdiomas TextoJuego::array_final_carrera{"Final", "Finish"};
const TextoJuego::TextosIdiomas TextoJuego::array_final_entrenamiento{
    "Fin del entrenamiento", "Training finished"};

// Race result
const TextoJuego::TextosIdiomas TextoJuego::array_etapa{"Carrera", "Race"};
const TextoJuego::TextosIdiomas TextoJuego::array_tiempo{"Tiempo", "Time"};
const TextoJuego::TextosIdiomas TextoJuego::array_vuelta{"Vuelta", "Lap"};
const TextoJuego::TextosIdiomas TextoJuego::array_mejor_tiempo_vuelta{
    "Mejor tiempo de vuelta", "Best lap time"};
const TextoJuego::TextosIdiomas TextoJuego::array_puntuacion{"Puntos", "Points"};
const TextoJuego::TextosIdiomas TextoJuego::array_puntuacion_total{
    "Puntuación total", "Total points"};
// The championship's name is written out in the text, not inserted. Renaming it means editing the
// three titles at the top, this message, the game-mode text and the welcome text, each in both
// languages.
const TextoJuego::TextosIdiomas TextoJuego::array_mensaje_final_campeonato_ganado{
    "¡¡Enhorabuena!! Eres el ganador del \nCorvanta Championship",
    "Congratulations!! You are the winner of \nCorvanta Championship"};
const TextoJuego::TextosIdiomas TextoJuego::array_mensaje_final_campeonato_no_ganado{
    "Lo sentimos. No has ganado el campeonato.\nInténtalo de nuevo",
    "We are sorry. You have not won the championship. \nTry again"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_recompensa_finalizacion_campeonato{
    "Premio por completar el campeonato", "Championship completion reward"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_recompensa_ganador_campeonato{
    "Premio al campeón", "Champion's reward"};

// Car warnings
const TextoJuego::TextosIdiomas TextoJuego::array_neumaticos_mal_estado{
    "Neumáticos en mal estado", "The tires are in poor\ncondition"};
const TextoJuego::TextosIdiomas TextoJuego::array_poca_gasolina{
    "Queda poca gasolina", "Very low gasoline level"};
const TextoJuego::TextosIdiomas TextoJuego::array_aviso_mantenimiento{
    "El rendimiento del coche no es 100%\nRecuerda realizar mantenimiento después de la carrera",
    "The performance of the car is not 100%\nRecent maintenance after the race"};

// Sponsor contracts (the races-left line reads "Expira en: 5 carreras")
const TextoJuego::TextosIdiomas TextoJuego::array_patrocinadores_por_carrera{
    "Por carrera", "Per race sponsor"};
const TextoJuego::TextosIdiomas TextoJuego::array_patrocinadores_por_objetivo{
    "Por objetivos", "Bonus sponsor"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_ver_ofertas{"VER OFERTAS", "VIEW OFFERS"};
const TextoJuego::TextosIdiomas TextoJuego::array_sin_ofertas{"Sin ofertas", "No offers"};
const TextoJuego::TextosIdiomas TextoJuego::array_duracion_contrato{
    "Duración del contrato:", "Deal length"};
// Neither this text nor the word for races has a space at its edge, so the code that joins them
// around the number has to add both: "Expira en:" + " " + "5" + " " + "carreras". Compare the
// headquarters lines, which do end in a space.
const TextoJuego::TextosIdiomas TextoJuego::array_expira_en{"Expira en:", "Expires in:"};
const TextoJuego::TextosIdiomas TextoJuego::array_carreras{"carreras", "races"};
const TextoJuego::TextosIdiomas TextoJuego::array_adelanto{"Adelanto", "Advance"};
const TextoJuego::TextosIdiomas TextoJuego::array_pago_por_carrera{
    "Pago por carrera", "Payment per race"};
const TextoJuego::TextosIdiomas TextoJuego::array_prima_por_objetivo{
    "Prima por objetivo", "Objective bonus"};
const TextoJuego::TextosIdiomas TextoJuego::array_posicion_objetivo{
    "Posición objetivo", "Target position"};
// Completes a place that comes before it, as in "5ª o superior" or "5th or above". It starts in
// lower case and without a space, so the caller has to put one in between.
const TextoJuego::TextosIdiomas TextoJuego::array_posicion_x_o_superior{"o superior", "or above"};
// The three dots belong to the text. Code that animates them would have to strip them first.
const TextoJuego::TextosIdiomas TextoJuego::array_cargando{"Cargando...", "Loading..."};

// Money and standings
const TextoJuego::TextosIdiomas TextoJuego::array_dinero{"Dinero", "Money"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_etapa_completada{
    "Patrocinio por carrera", "Sponsors per race"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_objetivo_patrocinador{
    "Objetivos de patrocinio", "Sponsor objectives"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_etapa_por_posicion{
    "Premio por posición", "Position prize"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_campeonato_ganado{
    "Prima de campeón", "Champion's bonus"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_conseguido_etapa{
    "Dinero conseguido", "Money earned"};
const TextoJuego::TextosIdiomas TextoJuego::array_dinero_total{"Dinero total", "Total money"};
const TextoJuego::TextosIdiomas TextoJuego::array_puntos_conseguidos{
    "Puntos conseguidos", "Points earned"};
const TextoJuego::TextosIdiomas TextoJuego::array_proxima_carrera{"Próxima carrera", "Next race"};
const TextoJuego::TextosIdiomas TextoJuego::array_posicion{"Posición", "Position"};
const TextoJuego::TextosIdiomas TextoJuego::array_tabla_de_posiciones{"Clasificación", "Standings"};
const TextoJuego::TextosIdiomas TextoJuego::array_vueltas{"Vueltas", "Laps"};
const TextoJuego::TextosIdiomas TextoJuego::array_progreso{"Progreso", "Progress"};
const TextoJuego::TextosIdiomas TextoJuego::array_rebufo{"Rebufo", "Drafting"};
const TextoJuego::TextosIdiomas TextoJuego::array_potencia_extra_rebufo{
    "Potencia extra", "Extra POW"};
const TextoJuego::TextosIdiomas TextoJuego::array_activado{"Activado", "Enabled"};

// Finance panel
const TextoJuego::TextosIdiomas TextoJuego::array_gastos_equipo{
    "Gastos del equipo", "Team expenses"};
const TextoJuego::TextosIdiomas TextoJuego::array_gastos_piloto{
    "Sueldo del piloto", "Driver salary"};
const TextoJuego::TextosIdiomas TextoJuego::array_balance{"Saldo", "Balance"};
const TextoJuego::TextosIdiomas TextoJuego::array_sueldo{"Coste por carrera", "Cost per career"};
// This sentence sets the meaning of the panel's figures: an estimate for one race, not a total for
// the season.
const TextoJuego::TextosIdiomas TextoJuego::array_informacion_finanzas{
    "Estimación de ingresos y gastos de una carrera del campeonato.",
    "Estimated income and expenses of one championship race."};
// The headings for income, expenses and balance all repeat the unit, per race. If one figure ever
// covered another span, its heading and the sentence above would both have to change.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_ingresos_por_carrera{
    "Ingresos por carrera", "Income per race"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_gastos_por_carrera{
    "Gastos por carrera", "Expenses per race"};
// Not the same as array_balance, which is the bare word without the unit.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_balance{
    "Saldo por carrera", "Balance per race"};

// Game modes and the first-start tip
const TextoJuego::TextosIdiomas TextoJuego::array_info_modo_juego_0{
    "Campeonato Corvanta", "Campeonato Corvanta"};
// Title and description share one string, parted by a blank line made of two line breaks. A label
// that shows it needs room for several lines, and code that wants only the title has to cut at the
// first break.
const TextoJuego::TextosIdiomas TextoJuego::array_info_modo_juego_1{
    "Campeonato de Resitencia\n\nMayor número de vueltas por carrera.",
    "Endurance Championship\n\nGreater number of laps per race."};
const TextoJuego::TextosIdiomas TextoJuego::array_informacion_menu_principal{
    "¡Bienvenido al Campeonato Corvanta!\n"
    "Contrata un piloto, firma patrocinadores y mejora tu coche antes de cada carrera.",
    "Welcome to the Corvanta Championship!\n"
    "Hire a driver, sign sponsors and upgrade your car before every race."};

// Drivers
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_piloto{"Piloto", "Driver"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_ingeniero{"Ingeniero", "Engineer"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_coste_contratacion{
    "Coste de contratación", "Hiring cost"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_coste_mejoras{
    "Coste de mejora", "Upgrade cost"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_canjear_por_creditos{
    "Canjear por créditos", "Redeem for credits"};
// The driver parameters are bare names, without colon or space; a screen that puts a value behind
// one has to add both itself.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_carisma{"Carisma", "Charisma"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_agresividad{
    "Agresividad", "Aggressiveness"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_experiencia{
    "Experiencia", "Experience"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_motivacion{
    "Motivación", "Motivation"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_adelantamiento{
    "Adelantamiento", "Overtaking"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_nivel_maximo_alcanzado{
    "Nivel máximo", "Max level"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_piloto_actual{
    "Piloto actual", "Current driver"};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_reemplazar{"REEMPLAZAR", "REPLACE"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_rendimiento_del_motor{
    "Rendimiento del motor", "Engine performance"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_toma_curvas{
    "Toma de curvas", "Cornering"};
// The Spanish text has "de", unlike array_prestaciones_desgaste_neumaticos, while the English is
// the same in both. A difference between the two captions therefore shows only in Spanish.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_desgaste_neumaticos{
    "Desgaste de neumáticos", "Tire wear"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_parametro_integridad_vehiculo{
    "Integridad del vehículo", "Vehicle integrity"};

// Team headquarters (the two level lines are followed directly by their yellow value)
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_nivel_ingenieria{
    "Nivel Ingeniería", "Engineering level"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_nivel_aerodinamica{
    "Nivel Aerodinámica", "Aerodinamic level"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_formacion_ingenieros{
    "Nivel Formación Ingenieros", "Level Training Engineers"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_formacion_mecanicos{
    "Nivel Formación Mecánicos", "Level Training Mechanics"};
// The titles with objeto name a building, the ones before them the level it stands for, and the
// rest of the name pairs them: nivel_ingenieria is the engineering office, nivel_aerodinamica the
// wind tunnel, and the two formacion entries the academy and the workshop.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_objeto_nivel_ingenieria{
    "Oficina de ingeniería", "Engineering office"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_objeto_nivel_aerodinamica{
    "Túnel de viento", "Wind tunnel"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_objeto_formacion_ingenieros{
    "Academia de ingenieros", "Engineer academy"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_objeto_formacion_mecanicos{
    "Taller de mecánicos", "Mechanics workshop"};
// Colon and trailing space are part of the text in both languages, so the value can be appended
// with nothing in between. An editor or tool that trims the ends of texts would glue the number to
// the colon.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_nivel_mejora_rendimiento_coche{
    "Mejora de rendimiento del coche: ", "Car performance boost: "};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_tiempo_parada_boxes{
    "Tiempo de parada en boxes: ", "Pit stop time: "};
// Tells the player what the performance figure is made of: all four headquarters levels. It is
// plain text and computes nothing, so it has to be edited by hand if the formula changes in the
// game.
const TextoJuego::TextosIdiomas TextoJuego::array_informacion_nivel_mejora_rendimiento_coche{
    "[Ingenieria + Aerodinamica + Nivel formacion Ingenieros + Nivel formacion mecanicos]",
    "[Engineering + Aerodinamics + Level Training Engineers + Level Training Mechanics]"};
const TextoJuego::TextosIdiomas TextoJuego::array_informacion_tiempo_parada_boxes{
    "[Nivel formacion Ingenieros + Nivel formacion mecanicos]",
    "[Level Training Engineers + Level Training Mechanics"};
// Here, as in other names of this class, etapa means a single race, while campeonato in the next
// text means the whole championship.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_etapa_ganada{"Carrera ganada", "Race won"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_campeonato_ganado{
    "Campeonato ganado", "Championship won"};

// Achievement titles, by achievement index
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_0{
    "COMPLETA 1 CARRERA", "COMPLETE ONE RACE"};
// The number in the name is the achievement's index and also part of its key in entradas. A new
// achievement should take the next free number; inserting one in the middle would shift the later
// ones, including the block for the circuits.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_1{
    "COMPLETA 1 CAMPEONATO", "COMPLETE ONE CHAMPIONSHIP"};
// Indices 2 to 6 are distance goals in rising order: 100, 500, one thousand, ten thousand and a
// hundred thousand miles.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_2{"100 MILLAS", "100 MILES"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_3{"500 MILLAS", "500 MILES"};
// The dot groups thousands in both languages, so 1.000 is one thousand and not one. These goals
// are text only; the number that the game tests has to be kept equal to the one shown.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_4{"1.000 MILLAS", "1.000 MILES"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_5{"10.000 MILLAS", "10.000 MILES"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_6{"100.000 MILLAS", "100.000 MILES"};
// Indices 7 to 10 ask for a number of race wins: 1, 10, 100 and 500. Unlike 11 to 13, their text
// sets no limit to one championship.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_7{"GANA 1 CARRERA", "WIN 1 RACE"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_8{
    "GANA 10 CARRERAS", "WIN 10 RACES"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_9{
    "GANA 100 CARRERAS", "WIN 100 RACES"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_10{
    "GANA 500 CARRERAS", "WIN 500 RACES"};
// Indices 11 to 13 ask for wins within a single championship and double each time: 4, 8, 16. The
// limit stands on the second line, so a label with room for one line would show a goal that looks
// like the ones before it.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_11{
    "GANA 4 CARRERAS\nEN 1 CAMPEONATO", "WIN 4 RACES\nIN THE CHAMPIONSHIP"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_12{
    "GANA 8 CARRERAS\nEN 1 CAMPEONATO", "WIN 8 RACES\nIN THE CHAMPIONSHIP"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_13{
    "GANA 16 CARRERAS\nEN 1 CAMPEONATO", "WIN 16 RACES\nIN THE CHAMPIONSHIP"};
// Indices 14 to 16 count championships won: 1, 3 and 10. Index 1 is different, as it asks only for
// a championship to be completed.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_14{
    "GANA 1 CAMPEONATO", "WIN 1 CHAMPIONSHIP"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_15{
    "GANA 3 CAMPEONATOS", "WIN 3 CHAMPIONSHIP"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_16{
    "GANA 10 CAMPEONATOS", "WIN 10 CHAMPIONSHIP"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_17{
    "MEJORAS AL 100%", "IMPROVEMENTS COMPLETED"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_18{
    "PITSTOP < 3 SECONDS", "PITSTOP < 3 SECONDS"};
// Indices 19 to 23 are speed goals of 190, 200, 220, 230 and 250 miles per hour. The steps are
// uneven, so a goal cannot be worked out from its index. The unit is the same in both languages
// and is not converted.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_19{
    "SUPERA 190 MPH", "GO FASTER THAN 190 MPH"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_20{
    "SUPERA 200 MPH", "GO FASTER THAN 200 MPH"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_21{
    "SUPERA 220 MPH", "GO FASTER THAN 220 MPH"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_22{
    "SUPERA 230 MPH", "GO FASTER THAN 230 MPH"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_23{
    "SUPERA 250 MPH", "GO FASTER THAN 250 MPH"};

// Achievements 24 to 39: a race won on each circuit, in season order
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_24{
    "GANA 1 CARRERA\nEN CALIFORNIA", "WIN 1 RACE\nIN CALIFORNIA"};
// The circuit's place in the season, counted from 0, is the index less 24: Tennessee is 25 - 24 =
// 1, Carolina 30 - 24 = 6 and Arizona 39 - 24 = 15, which makes sixteen circuits. If the season
// order changes, these texts have to move with it, or a win is announced for another place.
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_25{
    "GANA 1 CARRERA\nEN TENNESSEE", "WIN 1 RACE\nIN TENNESSEE"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_26{
    "GANA 1 CARRERA\nEN DARLINGTON", "WIN 1 RACE\nIN DARLINGTON"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_27{
    "GANA 1 CARRERA\nEN FLORIDA", "WIN 1 RACE\nIN FLORIDA"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_28{
    "GANA 1 CARRERA\nEN DOVER", "WIN 1 RACE\nIN DOVER"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_29{
    "GANA 1 CARRERA\nEN MADISON", "WIN 1 RACE\nIN MADISON"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_30{
    "GANA 1 CARRERA\nEN CAROLINA", "WIN 1 RACE\nIN CAROLINA"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_31{
    "GANA 1 CARRERA\nEN INDIANA", "WIN 1 RACE\nIN INDIANA"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_32{
    "GANA 1 CARRERA\nEN IOWA", "WIN 1 RACE\nIN IOWA"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_33{
    "GANA 1 CARRERA\nEN KANSAS", "WIN 1 RACE\nIN KANSAS"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_34{
    "GANA 1 CARRERA\nEN KENTUCKY", "WIN 1 RACE\nIN KENTUCKY"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_35{
    "GANA 1 CARRERA\nEN VIRGINIA", "WIN 1 RACE\nIN VIRGINIA"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_36{
    "GANA 1 CARRERA\nEN MICHIGAN", "WIN 1 RACE\nIN MICHIGAN"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_37{
    "GANA 1 CARRERA\nEN OHIO", "WIN 1 RACE\nIN OHIO"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_38{
    "GANA 1 CARRERA\nEN TEXAS", "WIN 1 RACE\nIN TEXAS"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_logro_39{
    "GANA 1 CARRERA\nEN ARIZONA", "WIN 1 RACE\nIN ARIZONA"};

// Rewarded videos and the consent notice
const TextoJuego::TextosIdiomas TextoJuego::array_info_ver_video_mantenimiento{
    "Vea un Video y obtenga\nel mantenimiento gratis",
    "Watch a Video and get\nthe free maintenance"};
// The 5% is written into the text in both languages. Changing the bonus in the game does not
// change it, so the two have to be edited together.
const TextoJuego::TextosIdiomas TextoJuego::array_info_ver_video_mas_potencia{
    "Vea un Video y aumente la potencia del motor\nen un 5% para esta carrera",
    "Watch a video and increase the engine power\nby 5% for this race"};
const TextoJuego::TextosIdiomas TextoJuego::array_texto_aviso_cookies{
    "Usamos datos de tu dispositivo para personalizar los anuncios y analizar el uso del juego.\n"
    "Puedes cambiar tu elección en cualquier momento.",
    "We use cookies to personalize ads and analyze how the game is used.\n"
    "You can change your choice at any time."};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_mas_informacion{
    "MÁS INFORMACIÓN", "MORE INFORMATION"};

// Race banner messages, shown after a driver name or a lap number
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_0{
    " entra al pitlane ", " enter the pits "};
// Needs a name on both sides, first the driver who passes and then the one who is passed. The
// spaces at both ends are what keeps the names apart from the words, so they must not be trimmed.
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_2{
    " adelanta a ", " has overtaken "};
// The sentence stays open for a place: with the suffixes below, " goes down to " + "5" + "th", or
// " cae a la " + "5" + "ª". The Spanish article is feminine, which agrees with the feminine
// ordinal mark.
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_5{
    " cae a la ", " goes down to "};
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_6{" vuelta ", " lap starts"};
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_7{
    " ha tenido un accidente ", " has crashed"};
const TextoJuego::TextosIdiomas TextoJuego::array_mensajes_carrera_8{
    " ha roto el motor ", " has broken the engine"};

// Ordinal suffixes: 1st, 2nd, 3rd, then 4th and beyond
const TextoJuego::TextosIdiomas TextoJuego::array_ordinal_1{"ª", "st"};
// Spanish uses one mark for every place, so the four suffixes differ only in English. They are
// still four strings, so the code that picks one can work the same way in both languages.
const TextoJuego::TextosIdiomas TextoJuego::array_ordinal_2{"ª", "nd"};
const TextoJuego::TextosIdiomas TextoJuego::array_ordinal_3{"ª", "rd"};
// In English this suffix also belongs to 11, 12 and 13, although they end in 1, 2 and 3. These
// texts hold no such rule; it rests with the code that picks the suffix.
const TextoJuego::TextosIdiomas TextoJuego::array_ordinal_4{"ª", "th"};

// Difficulty
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_dificultad_amateur{"AMATEUR", "AMATEUR"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_dificultad_avanzado{"AVANZADO", "AVANCED"};
const TextoJuego::TextosIdiomas TextoJuego::array_titulo_dificultad_profesional{
    "PROFESIONAL", "PROFESSIONAL"};
// The difficulty descriptions share a scheme: the first line tells how strong the computer drivers
// are, the second how large the rewards. Keep that order so that the three can be compared.
const TextoJuego::TextosIdiomas TextoJuego::array_info_dificultad_amateur{
    "La IA es menos competitiva.\nMenos recompensas.",
    "The IA is not very competitive\nLess rewards."};
const TextoJuego::TextosIdiomas TextoJuego::array_info_dificultad_avanzado{
    "IA competitiva\nBuenas recompensas.", "Competitive IA.\nGood rewards."};
// The only one of the three with a third line, for the driver's extra experience, so its label
// needs more height than the other two.
const TextoJuego::TextosIdiomas TextoJuego::array_info_dificultad_profesional{
    "IA es muy competitiva.\nMáxima recompensa.\n+EXP para el piloto",
    "The IA is very competitive.\nMaximun rewards.\n+EXP Driver"};

// Livery editor (these two also carry Portuguese, Indonesian, French, Italian and German)
const TextoJuego::TextosIdiomasLibrea TextoJuego::array_boton_cargar_librea{
    "Cargar Librea",
    "Load Livery",
    "Carregar Decoração",
    "Muat Livery",
    "Charger Livrée",
    "Caricare Livrea",
    "Lackierung Laden"};
// Seven texts in the same order as the array above. EstablecerIdioma picks one by index but first
// turns an index outside numero_idiomas into Spanish. French, at index 4, can therefore be reached
// only when numero_idiomas is greater than 4; the list may be longer than the number of selectable
// languages, but never shorter.
const TextoJuego::TextosIdiomasLibrea TextoJuego::array_info_carga_textura{
    "- La ruta de la imagen es inválida o la imagen no es compatible.",
    "- The image path is invalid or the image is not compatible.",
    "- O caminho da imagem é inválido ou a imagem não é compatível.",
    "- Jalur gambar tidak valid atau gambar tidak kompatibel.",
    "- Le chemin de l'image est invalide ou l'image n'est pas compatible.",
    "- Il percorso dell'immagine non è valido o l'immagine non è compatibile.",
    "- Der Bildpfad ist ungültig oder das Bild ist nicht kompatibel."};
const TextoJuego::TextosIdiomas TextoJuego::array_boton_unete_a_discord{
    "ÚNETE A LA COMUNIDAD", "JOIN THE COMMUNITY"};

// Race report: the results screen's panel and the race log
const TextoJuego::TextosIdiomas TextoJuego::array_boton_informe_carrera{"INFORME", "REPORT"};
// The panel's title in full; the button that goes with it has the short form, in a string of its
// own.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_carrera{"INFORME DE CARRERA", "RACE REPORT"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_posiciones{
    "Posiciones vuelta a vuelta",
    "Places lap by lap"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_tiempos_vuelta{"Tiempos de vuelta", "Lap times"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_registro{"Registro de carrera", "Race log"};
// The axis spells out its unit, while the pit-stop line of the log writes a plain "s" inside its
// own text.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_eje_segundos{"Segundos", "Seconds"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_leyenda_usuario{"Tú", "You"};
// "Field" means the other cars of the race, set against "You", and has nothing to do with a data
// field. A translation should follow the Spanish word for the rest.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_leyenda_resto{"Resto", "Field"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_leyenda_parada{"Parada en boxes", "Pit stop"};
// Stands in for the charts when there is no lap to draw, for instance after a retirement on the
// first lap. The line break keeps the reason and the result on separate lines.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_sin_vueltas{
    "No se completó ninguna vuelta:\nesta carrera no tiene gráficos.",
    "No lap was completed:\nthis race has no charts."};
// The empty case of the log, separate from the one for the charts, because a race without a
// completed lap may still have something recorded.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_sin_eventos{
    "No hay nada registrado.",
    "Nothing was recorded."};
// Opens a line of the log and ends in a dash and a space, so that an event text can follow at
// once: lap 12 and a change of weather read "Lap 12 — it starts to rain". That is why the event
// texts below begin in lower case.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_vuelta_evento{"Vuelta {0} — ", "Lap {0} — "};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_parada{
    "parada en boxes: {0} monta neumáticos {1} ({2} s)",
    "pit stop: {0} fits {1} tires ({2} s)"};
// {1} takes one of the lane texts below. The Spanish "al" already contains the article, so the
// Spanish lanes come without one and have to be masculine, while the English lanes bring their own
// "the".
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_carril{"{0} pasa al {1}", "{0} moves to {1}"};
// Follows the rule of the sentence above: "IA 03 pasa al carril exterior" and "IA 03 moves to the
// outer lane". Adding an article to the Spanish text, or dropping the English one, would spoil the
// sentence.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_carril_0{"carril exterior", "the outer lane"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_carril_1{"carril central", "the center lane"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_carril_2{"carril interior", "the inner lane"};
// A fourth lane, which the controls help does not mention: its captions stop at outer, center and
// inner.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_carril_3{
    "carril junto al pitlane",
    "the lane beside the pit lane"};
// {0} is the driver who gains the place and {1} the one who loses it; swapping them reverses the
// event. The race banner tells the same thing with array_mensajes_carrera_2, a fragment between
// two names and not a template, so the two cannot be exchanged.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_adelantamiento{
    "{0} adelanta a {1}",
    "{0} overtakes {1}"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_accidente{
    "{0} sufre un accidente",
    "{0} crashes"};
// The English ending sits right against the marker, so the name has to be inserted without a space
// after it: "IA 03's engine fails".
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_fallo_motor{
    "{0} rompe el motor",
    "{0}'s engine fails"};
// The weather and track events have no markers, as they concern no single driver; the log line
// gets its number from the lap prefix alone.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_lluvia_inicio{
    "empieza a llover",
    "it starts to rain"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_lluvia_fin{
    "deja de llover",
    "the rain stops"};
// Rain and the state of the track are told apart: the rain can stop while the track is still wet,
// and the log can then report the dry track on a later lap.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_pista_mojada{
    "la pista está mojada",
    "the track is wet"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_pista_seca{
    "la pista se ha secado",
    "the track is dry"};
const TextoJuego::TextosIdiomas TextoJuego::array_informe_evento_abandono{
    "{0} abandona la carrera",
    "{0} retires from the race"};
// Heads the log with {0} for the name and {1} for the number of laps.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_inicio_carrera{
    "Carrera: {0}, {1} vueltas", "Race: {0}, {1} laps"};
// Training has only {0} and no number of laps, so it cannot share the race's template.
const TextoJuego::TextosIdiomas TextoJuego::array_informe_inicio_entrenamiento{"Entrenamiento: {0}", "Training: {0}"};

// Current strings. They start empty and take Spanish during start-up, below.
std::string TextoJuego::titulo_campeonato;
// A static member needs exactly one definition in the program, and these are they. Their order
// among themselves is free, but all of them have to stand above espanol_al_inicio: within one
// source file such objects are initialized from top to bottom, and it writes to every string that
// has a row.
std::string TextoJuego::titulo_campeonato_resistencia;
std::string TextoJuego::titulo_campeonato_alta_velocidad;
std::string TextoJuego::subtitulo_campeonato;
std::string TextoJuego::subtitulo_campeonato_resistencia;
std::string TextoJuego::subtitulo_campeonato_alta_velocidad;
// This string and the four after it, up to informacion_boxes, are what TextoMenuTutorialControles
// writes to its labels.
std::string TextoJuego::titulo_tutorial;
std::string TextoJuego::titulo_carril_externo;
std::string TextoJuego::titulo_carril_central;
std::string TextoJuego::titulo_carril_interno;
std::string TextoJuego::informacion_boxes;
std::string TextoJuego::boton_continuar_mundial;
std::string TextoJuego::boton_clasificacion_mundial;
std::string TextoJuego::boton_finanzas;
std::string TextoJuego::boton_reparar;
std::string TextoJuego::boton_menu_principal;
std::string TextoJuego::boton_atras;
std::string TextoJuego::boton_opciones;
std::string TextoJuego::boton_desarrollo_coche;
std::string TextoJuego::boton_configurar_coche;
std::string TextoJuego::boton_desarrollo_sede;
std::string TextoJuego::boton_patrocinadores;
std::string TextoJuego::boton_logros;
std::string TextoJuego::boton_trofeos;
// TextoMenuEditorNombres reads it as its title as well, not only a button.
std::string TextoJuego::boton_configuracion_parrilla;
std::string TextoJuego::boton_entrenamiento;
std::string TextoJuego::boton_modo_juego;
std::string TextoJuego::boton_estrategia;
std::string TextoJuego::boton_conduccion;
std::string TextoJuego::boton_ajustes;
std::string TextoJuego::boton_mejoras;
std::string TextoJuego::boton_estado;
std::string TextoJuego::info_panel_entrenamiento;
std::string TextoJuego::info_panel_configuracion_parrilla;
std::string TextoJuego::info_panel_pilotos;
std::string TextoJuego::boton_iniciar_carrera;
std::string TextoJuego::boton_continuar;
std::string TextoJuego::boton_aceptar;
std::string TextoJuego::boton_abandonar;
std::string TextoJuego::boton_contratar;
std::string TextoJuego::boton_cancelar;
std::string TextoJuego::boton_cerrar;
// The four area strings are read by two menus. TextoMenuAjustes and TextoMenuEstadoCoche both use
// the order engine, transmission, suspension, aerodynamics, which is also the order here.
std::string TextoJuego::boton_ajustes_motor;
std::string TextoJuego::boton_ajustes_transmision;
std::string TextoJuego::boton_ajustes_suspension;
std::string TextoJuego::boton_ajustes_aerodinamica;
std::string TextoJuego::boton_mantenimiento;
// Top speed, acceleration, grip and braking are read by the setup and status menus, and the tyre
// menu also takes top speed and grip. A new wording shows up in each of them the next time it
// writes its labels.
std::string TextoJuego::prestaciones_velocidad_maxima;
std::string TextoJuego::prestaciones_aceleracion;
std::string TextoJuego::prestaciones_agarre;
std::string TextoJuego::prestaciones_frenada;
std::string TextoJuego::prestaciones_desgaste_neumaticos;
std::string TextoJuego::prestaciones_rendimiento;
std::string TextoJuego::info_mantenimiento_del_vehiculo;
std::string TextoJuego::info_detallada_mantenimiento_del_vehiculo;
// TextoMenuMejoras keeps the addresses of these eight strings in a local list and reads the text
// only when it writes the labels, so it gets whatever language is current at that moment.
std::string TextoJuego::boton_activar_panel_aerodinamica;
std::string TextoJuego::boton_activar_panel_motor;
std::string TextoJuego::boton_activar_panel_neumaticos;
std::string TextoJuego::boton_activar_panel_suspension;
std::string TextoJuego::boton_activar_panel_transmision;
std::string TextoJuego::boton_activar_panel_frenos;
std::string TextoJuego::boton_activar_panel_gasolina;
std::string TextoJuego::boton_activar_panel_escape;
// The name differs slightly from that of its array, array_titulo_configuracion_selecciona; the row
// in entradas is what joins them.
std::string TextoJuego::titulo_configuracion_seleccionada;
std::string TextoJuego::titulo_rendimiento;
std::string TextoJuego::titulo_conduccion;
std::string TextoJuego::titulo_neumaticos;
// TextoMenuEstrategiaConduccion puts the three titles and the three descriptions in the order
// conservative, balanced, aggressive. Their texts stand in the arrays named conduccion.
std::string TextoJuego::titulo_mapa_motor_conservador;
std::string TextoJuego::titulo_mapa_motor_equilibrado;
std::string TextoJuego::titulo_mapa_motor_agresivo;
std::string TextoJuego::descripcion_mapa_motor_conservador;
std::string TextoJuego::descripcion_mapa_motor_equilibrado;
std::string TextoJuego::descripcion_mapa_motor_agresivo;
// The six compound names are reached by index through nombres_neumaticos and
// GetNombreNeumaticoSeleccionado. A new compound needs a string here, a row in entradas and an
// entry in that list; without the last one its name comes back empty.
std::string TextoJuego::titulo_neumaticos_super_blandos;
std::string TextoJuego::titulo_neumaticos_blandos;
std::string TextoJuego::titulo_neumaticos_medios;
std::string TextoJuego::titulo_neumaticos_duros;
std::string TextoJuego::titulo_neumaticos_lluvia_intermedios;
std::string TextoJuego::titulo_neumaticos_lluvia_extrema;
std::string TextoJuego::info_condiciones_climaticas_actuales;
std::string TextoJuego::info_agua_en_pista;
std::string TextoJuego::en;
std::string TextoJuego::temperatura_pista;
std::string TextoJuego::tiempo_actual_crono;
std::string TextoJuego::texto_mejor_tiempo_vuelta;
std::string TextoJuego::info_panel_informacion_carrera_1;
std::string TextoJuego::info_panel_informacion_carrera_2;
std::string TextoJuego::final_carrera;
std::string TextoJuego::final_entrenamiento;
// The name says etapa but the text reads "Carrera" or "Race".
std::string TextoJuego::etapa;
std::string TextoJuego::tiempo;
std::string TextoJuego::vuelta;
std::string TextoJuego::mejor_tiempo_vuelta;
std::string TextoJuego::puntuacion;
std::string TextoJuego::puntuacion_total;
std::string TextoJuego::mensaje_final_campeonato_ganado;
std::string TextoJuego::mensaje_final_campeonato_no_ganado;
std::string TextoJuego::titulo_recompensa_finalizacion_campeonato;
std::string TextoJuego::titulo_recompensa_ganador_campeonato;
std::string TextoJuego::neumaticos_mal_estado;
std::string TextoJuego::poca_gasolina;
std::string TextoJuego::aviso_mantenimiento;
std::string TextoJuego::patrocinadores_por_carrera;
std::string TextoJuego::patrocinadores_por_objetivo;
std::string TextoJuego::boton_ver_ofertas;
std::string TextoJuego::sin_ofertas;
std::string TextoJuego::duracion_contrato;
std::string TextoJuego::expira_en;
std::string TextoJuego::carreras;
std::string TextoJuego::adelanto;
std::string TextoJuego::pago_por_carrera;
std::string TextoJuego::prima_por_objetivo;
std::string TextoJuego::posicion_objetivo;
std::string TextoJuego::posicion_x_o_superior;
std::string TextoJuego::cargando;
std::string TextoJuego::dinero;
std::string TextoJuego::dinero_etapa_completada;
std::string TextoJuego::dinero_objetivo_patrocinador;
std::string TextoJuego::dinero_etapa_por_posicion;
std::string TextoJuego::dinero_campeonato_ganado;
std::string TextoJuego::dinero_conseguido_etapa;
std::string TextoJuego::dinero_total;
std::string TextoJuego::puntos_conseguidos;
std::string TextoJuego::proxima_carrera;
std::string TextoJuego::posicion;
std::string TextoJuego::tabla_de_posiciones;
std::string TextoJuego::vueltas;
std::string TextoJuego::progreso;
std::string TextoJuego::rebufo;
std::string TextoJuego::potencia_extra_rebufo;
std::string TextoJuego::activado;
std::string TextoJuego::gastos_equipo;
std::string TextoJuego::gastos_piloto;
std::string TextoJuego::balance;
std::string TextoJuego::sueldo;
std::string TextoJuego::informacion_finanzas;
std::string TextoJuego::titulo_ingresos_por_carrera;
std::string TextoJuego::titulo_gastos_por_carrera;
std::string TextoJuego::titulo_balance;
std::string TextoJuego::info_modo_juego_0;
std::string TextoJuego::info_modo_juego_1;
std::string TextoJuego::informacion_menu_principal;
// TextoMenuEditorNombres builds its labels on this word: "Piloto" + " IA 0" + "7" + ":" gives
// "Piloto IA 07:". The suffix brings its own leading space, so the word must not end in one.
std::string TextoJuego::titulo_piloto;
std::string TextoJuego::titulo_ingeniero;
std::string TextoJuego::titulo_coste_contratacion;
std::string TextoJuego::titulo_coste_mejoras;
std::string TextoJuego::titulo_canjear_por_creditos;
std::string TextoJuego::titulo_parametro_carisma;
std::string TextoJuego::titulo_parametro_agresividad;
std::string TextoJuego::titulo_parametro_experiencia;
std::string TextoJuego::titulo_parametro_motivacion;
std::string TextoJuego::titulo_parametro_adelantamiento;
std::string TextoJuego::titulo_nivel_maximo_alcanzado;
std::string TextoJuego::titulo_piloto_actual;
std::string TextoJuego::boton_reemplazar;
std::string TextoJuego::titulo_parametro_rendimiento_del_motor;
std::string TextoJuego::titulo_parametro_toma_curvas;
std::string TextoJuego::titulo_parametro_desgaste_neumaticos;
std::string TextoJuego::titulo_parametro_integridad_vehiculo;
std::string TextoJuego::titulo_nivel_ingenieria;
std::string TextoJuego::titulo_nivel_aerodinamica;
std::string TextoJuego::titulo_formacion_ingenieros;
std::string TextoJuego::titulo_formacion_mecanicos;
std::string TextoJuego::titulo_objeto_nivel_ingenieria;
std::string TextoJuego::titulo_objeto_nivel_aerodinamica;
std::string TextoJuego::titulo_objeto_formacion_ingenieros;
std::string TextoJuego::titulo_objeto_formacion_mecanicos;
std::string TextoJuego::titulo_nivel_mejora_rendimiento_coche;
std::string TextoJuego::titulo_tiempo_parada_boxes;
std::string TextoJuego::informacion_nivel_mejora_rendimiento_coche;
std::string TextoJuego::informacion_tiempo_parada_boxes;
std::string TextoJuego::titulo_etapa_ganada;
std::string TextoJuego::titulo_campeonato_ganado;
// The achievement titles are forty separate strings, not an array, so code that has only an index
// cannot subscript them. It needs a list of pointers, as nombres_neumaticos is for the compounds,
// or the key from entradas, such as "titulo_logro_7".
std::string TextoJuego::titulo_logro_0;
std::string TextoJuego::titulo_logro_1;
std::string TextoJuego::titulo_logro_2;
std::string TextoJuego::titulo_logro_3;
std::string TextoJuego::titulo_logro_4;
std::string TextoJuego::titulo_logro_5;
std::string TextoJuego::titulo_logro_6;
std::string TextoJuego::titulo_logro_7;
std::string TextoJuego::titulo_logro_8;
std::string TextoJuego::titulo_logro_9;
std::string TextoJuego::titulo_logro_10;
std::string TextoJuego::titulo_logro_11;
std::string TextoJuego::titulo_logro_12;
std::string TextoJuego::titulo_logro_13;
std::string TextoJuego::titulo_logro_14;
std::string TextoJuego::titulo_logro_15;
std::string TextoJuego::titulo_logro_16;
std::string TextoJuego::titulo_logro_17;
std::string TextoJuego::titulo_logro_18;
std::string TextoJuego::titulo_logro_19;
std::string TextoJuego::titulo_logro_20;
std::string TextoJuego::titulo_logro_21;
std::string TextoJuego::titulo_logro_22;
std::string TextoJuego::titulo_logro_23;
std::string TextoJuego::titulo_logro_24;
std::string TextoJuego::titulo_logro_25;
std::string TextoJuego::titulo_logro_26;
std::string TextoJuego::titulo_logro_27;
std::string TextoJuego::titulo_logro_28;
std::string TextoJuego::titulo_logro_29;
std::string TextoJuego::titulo_logro_30;
std::string TextoJuego::titulo_logro_31;
std::string TextoJuego::titulo_logro_32;
std::string TextoJuego::titulo_logro_33;
std::string TextoJuego::titulo_logro_34;
std::string TextoJuego::titulo_logro_35;
std::string TextoJuego::titulo_logro_36;
std::string TextoJuego::titulo_logro_37;
std::string TextoJuego::titulo_logro_38;
std::string TextoJuego::titulo_logro_39;
std::string TextoJuego::info_ver_video_mantenimiento;
std::string TextoJuego::info_ver_video_mas_potencia;
std::string TextoJuego::texto_aviso_cookies;
std::string TextoJuego::boton_mas_informacion;
// The numbers jump from 0 to 2 and from 2 to 5. They are part of the keys in entradas, so closing
// the gaps would rename keys as well as members.
std::string TextoJuego::mensajes_carrera_0;
std::string TextoJuego::mensajes_carrera_2;
std::string TextoJuego::mensajes_carrera_5;
std::string TextoJuego::mensajes_carrera_6;
std::string TextoJuego::mensajes_carrera_7;
std::string TextoJuego::mensajes_carrera_8;
// ordinal_1 to ordinal_3 serve the places whose English suffix is special; ordinal_4 serves all
// the others, not only fourth place.
std::string TextoJuego::ordinal_1;
std::string TextoJuego::ordinal_2;
std::string TextoJuego::ordinal_3;
std::string TextoJuego::ordinal_4;
// TextoMenuDificultad writes these three titles and the three descriptions after them, pairing
// them by the order amateur, advanced, professional.
std::string TextoJuego::titulo_dificultad_amateur;
std::string TextoJuego::titulo_dificultad_avanzado;
std::string TextoJuego::titulo_dificultad_profesional;
std::string TextoJuego::info_dificultad_amateur;
std::string TextoJuego::info_dificultad_avanzado;
std::string TextoJuego::info_dificultad_profesional;
// This string and the next are filled from the arrays with seven texts; all the others come from
// arrays with two.
std::string TextoJuego::boton_cargar_librea;
std::string TextoJuego::info_carga_textura;
std::string TextoJuego::boton_unete_a_discord;
std::string TextoJuego::boton_informe_carrera;
std::string TextoJuego::informe_carrera;
std::string TextoJuego::informe_posiciones;
std::string TextoJuego::informe_tiempos_vuelta;
std::string TextoJuego::informe_registro;
std::string TextoJuego::informe_eje_segundos;
std::string TextoJuego::informe_leyenda_usuario;
std::string TextoJuego::informe_leyenda_resto;
std::string TextoJuego::informe_leyenda_parada;
std::string TextoJuego::informe_sin_vueltas;
std::string TextoJuego::informe_sin_eventos;
// The report strings with {0} keep their markers after a language is applied. Fill them in on a
// copy: writing the result back here would lose the markers until EstablecerIdioma runs again.
std::string TextoJuego::informe_vuelta_evento;
std::string TextoJuego::informe_evento_parada;
std::string TextoJuego::informe_evento_carril;
// The number is the lane's, from 0 for the outer lane to 3 for the one beside the pit lane.
std::string TextoJuego::informe_carril_0;
std::string TextoJuego::informe_carril_1;
std::string TextoJuego::informe_carril_2;
std::string TextoJuego::informe_carril_3;
std::string TextoJuego::informe_evento_adelantamiento;
std::string TextoJuego::informe_evento_accidente;
std::string TextoJuego::informe_evento_fallo_motor;
std::string TextoJuego::informe_evento_lluvia_inicio;
std::string TextoJuego::informe_evento_lluvia_fin;
std::string TextoJuego::informe_evento_pista_mojada;
std::string TextoJuego::informe_evento_pista_seca;
std::string TextoJuego::informe_evento_abandono;
std::string TextoJuego::informe_inicio_carrera;
std::string TextoJuego::informe_inicio_entrenamiento;

namespace {

using Entrada = TextoJuego::Entrada;

// One row per text: its key, the string to fill and the array to fill it from. The last two are
// referred to, not copied, so the table can be built at compile time and is ready before any
// start-up code runs. Rows follow the order of the strings above, which helps to spot a gap but
// has no effect on the result. A string without a row stays empty, and a row with another text's
// array compiles and shows the wrong words. numero_entradas has to match: an extra row does not
// compile, and a missing one would leave the last row without a string to write.
constexpr std::array<Entrada, TextoJuego::numero_entradas> entradas{{
    {"titulo_campeonato", &TextoJuego::titulo_campeonato, TextoJuego::array_titulo_campeonato},
    {"titulo_campeonato_resistencia", &TextoJuego::titulo_campeonato_resistencia,
     TextoJuego::array_titulo_campeonato_resistencia},
    {"titulo_campeonato_alta_velocidad", &TextoJuego::titulo_campeonato_alta_velocidad,
     TextoJuego::array_titulo_campeonato_alta_velocidad},
    {"subtitulo_campeonato", &TextoJuego::subtitulo_campeonato,
     TextoJuego::array_subtitulo_campeonato},
    {"subtitulo_campeonato_resistencia", &TextoJuego::subtitulo_campeonato_resistencia,
     TextoJuego::array_subtitulo_campeonato_resistencia},
    {"subtitulo_campeonato_alta_velocidad", &TextoJuego::subtitulo_campeonato_alta_velocidad,
     TextoJuego::array_subtitulo_campeonato_alta_velocidad},
    {"titulo_tutorial", &TextoJuego::titulo_tutorial, TextoJuego::array_titulo_tutorial},
    {"titulo_carril_externo", &TextoJuego::titulo_carril_externo,
     TextoJuego::array_titulo_carril_externo},
    {"titulo_carril_central", &TextoJuego::titulo_carril_central,
     TextoJuego::array_titulo_carril_central},
    {"titulo_carril_interno", &TextoJuego::titulo_carril_interno,
     TextoJuego::array_titulo_carril_interno},
    {"informacion_boxes", &TextoJuego::informacion_boxes, TextoJuego::array_informacion_boxes},
    {"boton_continuar_mundial", &TextoJuego::boton_continuar_mundial,
     TextoJuego::array_boton_continuar_mundial},
    {"boton_clasificacion_mundial", &TextoJuego::boton_clasificacion_mundial,
     TextoJuego::array_boton_clasificacion_mundial},
    {"boton_finanzas", &TextoJuego::boton_finanzas, TextoJuego::array_boton_finanzas},
    {"boton_reparar", &TextoJuego::boton_reparar, TextoJuego::array_boton_reparar},
    {"boton_menu_principal", &TextoJuego::boton_menu_principal,
     TextoJuego::array_boton_menu_principal},
    {"boton_atras", &TextoJuego::boton_atras, TextoJuego::array_boton_atras},
    {"boton_opciones", &TextoJuego::boton_opciones, TextoJuego::array_boton_opciones},
    {"boton_desarrollo_coche", &TextoJuego::boton_desarrollo_coche,
     TextoJuego::array_boton_desarrollo_coche},
    {"boton_configurar_coche", &TextoJuego::boton_configurar_coche,
     TextoJuego::array_boton_configurar_coche},
    {"boton_desarrollo_sede", &TextoJuego::boton_desarrollo_sede,
     TextoJuego::array_boton_desarrollo_sede},
    {"boton_patrocinadores", &TextoJuego::boton_patrocinadores,
     TextoJuego::array_boton_patrocinadores},
    {"boton_logros", &TextoJuego::boton_logros, TextoJuego::array_boton_logros},
    {"boton_trofeos", &TextoJuego::boton_trofeos, TextoJuego::array_boton_trofeos},
    {"boton_configuracion_parrilla", &TextoJuego::boton_configuracion_parrilla,
     TextoJuego::array_boton_configuracion_parrilla},
    {"boton_entrenamiento", &TextoJuego::boton_entrenamiento,
     TextoJuego::array_boton_entrenamiento},
    {"boton_modo_juego", &TextoJuego::boton_modo_juego, TextoJuego::array_boton_modo_juego},
    {"boton_estrategia", &TextoJuego::boton_estrategia, TextoJuego::array_boton_estrategia},
    {"boton_conduccion", &TextoJuego::boton_conduccion, TextoJuego::array_boton_conduccion},
    {"boton_ajustes", &TextoJuego::boton_ajustes, TextoJuego::array_boton_ajustes},
    {"boton_mejoras", &TextoJuego::boton_mejoras, TextoJuego::array_boton_mejoras},
    {"boton_estado", &TextoJuego::boton_estado, TextoJuego::array_boton_estado},
    {"info_panel_entrenamiento", &TextoJuego::info_panel_entrenamiento,
     TextoJuego::array_info_panel_entrenamiento},
    {"info_panel_configuracion_parrilla", &TextoJuego::info_panel_configuracion_parrilla,
     TextoJuego::array_info_panel_configuracion_parrilla},
    {"info_panel_pilotos", &TextoJuego::info_panel_pilotos, TextoJuego::array_info_panel_pilotos},
    {"boton_iniciar_carrera", &TextoJuego::boton_iniciar_carrera,
     TextoJuego::array_boton_iniciar_carrera},
    {"boton_continuar", &TextoJuego::boton_continuar, TextoJuego::array_boton_continuar},
    {"boton_aceptar", &TextoJuego::boton_aceptar, TextoJuego::array_boton_aceptar},
    {"boton_abandonar", &TextoJuego::boton_abandonar, TextoJuego::array_boton_abandonar},
    {"boton_contratar", &TextoJuego::boton_contratar, TextoJuego::array_boton_contratar},
    {"boton_cancelar", &TextoJuego::boton_cancelar, TextoJuego::array_boton_cancelar},
    {"boton_cerrar", &TextoJuego::boton_cerrar, TextoJuego::array_boton_cerrar},
    {"boton_ajustes_motor", &TextoJuego::boton_ajustes_motor,
     TextoJuego::array_boton_ajustes_motor},
    {"boton_ajustes_transmision", &TextoJuego::boton_ajustes_transmision,
     TextoJuego::array_boton_ajustes_transmision},
    {"boton_ajustes_suspension", &TextoJuego::boton_ajustes_suspension,
     TextoJuego::array_boton_ajustes_suspension},
    {"boton_ajustes_aerodinamica", &TextoJuego::boton_ajustes_aerodinamica,
     TextoJuego::array_boton_ajustes_aerodinamica},
    {"boton_mantenimiento", &TextoJuego::boton_mantenimiento,
     TextoJuego::array_boton_mantenimiento},
    {"prestaciones_velocidad_maxima", &TextoJuego::prestaciones_velocidad_maxima,
     TextoJuego::array_prestaciones_velocidad_maxima},
    {"prestaciones_aceleracion", &TextoJuego::prestaciones_aceleracion,
     TextoJuego::array_prestaciones_aceleracion},
    {"prestaciones_agarre", &TextoJuego::prestaciones_agarre,
     TextoJuego::array_prestaciones_agarre},
    {"prestaciones_frenada", &TextoJuego::prestaciones_frenada,
     TextoJuego::array_prestaciones_frenada},
    {"prestaciones_desgaste_neumaticos", &TextoJuego::prestaciones_desgaste_neumaticos,
     TextoJuego::array_prestaciones_desgaste_neumaticos},
    {"prestaciones_rendimiento", &TextoJuego::prestaciones_rendimiento,
     TextoJuego::array_prestaciones_rendimiento},
    {"info_mantenimiento_del_vehiculo", &TextoJuego::info_mantenimiento_del_vehiculo,
     TextoJuego::array_info_mantenimiento_del_vehiculo},
    {"info_detallada_mantenimiento_del_vehiculo",
     &TextoJuego::info_detallada_mantenimiento_del_vehiculo,
     TextoJuego::array_info_detallada_mantenimiento_del_vehiculo},
    {"boton_activar_panel_aerodinamica", &TextoJuego::boton_activar_panel_aerodinamica,
     TextoJuego::array_boton_activar_panel_aerodinamica},
    {"boton_activar_panel_motor", &TextoJuego::boton_activar_panel_motor,
     TextoJuego::array_boton_activar_panel_motor},
    {"boton_activar_panel_neumaticos", &TextoJuego::boton_activar_panel_neumaticos,
     TextoJuego::array_boton_activar_panel_neumaticos},
    {"boton_activar_panel_suspension", &TextoJuego::boton_activar_panel_suspension,
     TextoJuego::array_boton_activar_panel_suspension},
    {"boton_activar_panel_transmision", &TextoJuego::boton_activar_panel_transmision,
     TextoJuego::array_boton_activar_panel_transmision},
    {"boton_activar_panel_frenos", &TextoJuego::boton_activar_panel_frenos,
     TextoJuego::array_boton_activar_panel_frenos},
    {"boton_activar_panel_gasolina", &TextoJuego::boton_activar_panel_gasolina,
     TextoJuego::array_boton_activar_panel_gasolina},
    {"boton_activar_panel_escape", &TextoJuego::boton_activar_panel_escape,
     TextoJuego::array_boton_activar_panel_escape},
    {"titulo_configuracion_seleccionada", &TextoJuego::titulo_configuracion_seleccionada,
     TextoJuego::array_titulo_configuracion_selecciona},
    {"titulo_rendimiento", &TextoJuego::titulo_rendimiento, TextoJuego::array_titulo_rendimiento},
    {"titulo_conduccion", &TextoJuego::titulo_conduccion, TextoJuego::array_titulo_conduccion},
    {"titulo_neumaticos", &TextoJuego::titulo_neumaticos, TextoJuego::array_titulo_neumaticos},
    {"titulo_mapa_motor_conservador", &TextoJuego::titulo_mapa_motor_conservador,
     TextoJuego::array_titulo_conduccion_conservador},
    {"titulo_mapa_motor_equilibrado", &TextoJuego::titulo_mapa_motor_equilibrado,
     TextoJuego::array_titulo_conduccion_equilibrado},
    {"titulo_mapa_motor_agresivo", &TextoJuego::titulo_mapa_motor_agresivo,
     TextoJuego::array_titulo_conduccion_agresivo},
    {"descripcion_mapa_motor_conservador", &TextoJuego::descripcion_mapa_motor_conservador,
     TextoJuego::array_descripcion_conduccion_conservador},
    {"descripcion_mapa_motor_equilibrado", &TextoJuego::descripcion_mapa_motor_equilibrado,
     TextoJuego::array_descripcion_conduccion_equilibrado},
    {"descripcion_mapa_motor_agresivo", &TextoJuego::descripcion_mapa_motor_agresivo,
     TextoJuego::array_descripcion_conduccion_agresivo},
    {"titulo_neumaticos_super_blandos", &TextoJuego::titulo_neumaticos_super_blandos,
     TextoJuego::array_titulo_neumaticos_super_blandos},
    {"titulo_neumaticos_blandos", &TextoJuego::titulo_neumaticos_blandos,
     TextoJuego::array_titulo_neumaticos_blandos},
    {"titulo_neumaticos_medios", &TextoJuego::titulo_neumaticos_medios,
     TextoJuego::array_titulo_neumaticos_medios},
    {"titulo_neumaticos_duros", &TextoJuego::titulo_neumaticos_duros,
     TextoJuego::array_titulo_neumaticos_duros},
    {"titulo_neumaticos_lluvia_intermedios", &TextoJuego::titulo_neumaticos_lluvia_intermedios,
     TextoJuego::array_titulo_neumaticos_lluvia_intermedios},
    {"titulo_neumaticos_lluvia_extrema", &TextoJuego::titulo_neumaticos_lluvia_extrema,
     TextoJuego::array_titulo_neumaticos_lluvia_extrema},
    {"info_condiciones_climaticas_actuales", &TextoJuego::info_condiciones_climaticas_actuales,
     TextoJuego::array_info_condiciones_climaticas_actuales},
    {"info_agua_en_pista", &TextoJuego::info_agua_en_pista, TextoJuego::array_info_agua_en_pista},
    {"en", &TextoJuego::en, TextoJuego::array_en},
    {"temperatura_pista", &TextoJuego::temperatura_pista, TextoJuego::array_temperatura_pista},
    {"tiempo_actual_crono", &TextoJuego::tiempo_actual_crono,
     TextoJuego::array_tiempo_actual_crono},
    {"texto_mejor_tiempo_vuelta", &TextoJuego::texto_mejor_tiempo_vuelta,
     TextoJuego::array_texto_mejor_tiempo_vuelta},
    {"info_panel_informacion_carrera_1", &TextoJuego::info_panel_informacion_carrera_1,
     TextoJuego::array_info_panel_informacion_carrera_1},
    {"info_panel_informacion_carrera_2", &TextoJuego::info_panel_informacion_carrera_2,
     TextoJuego::array_info_panel_informacion_carrera_2},
    {"final_carrera", &TextoJuego::final_carrera, TextoJuego::array_final_carrera},
    {"final_entrenamiento", &TextoJuego::final_entrenamiento,
     TextoJuego::array_final_entrenamiento},
    {"etapa", &TextoJuego::etapa, TextoJuego::array_etapa},
    {"tiempo", &TextoJuego::tiempo, TextoJuego::array_tiempo},
    {"vuelta", &TextoJuego::vuelta, TextoJuego::array_vuelta},
    {"mejor_tiempo_vuelta", &TextoJuego::mejor_tiempo_vuelta,
     TextoJuego::array_mejor_tiempo_vuelta},
    {"puntuacion", &TextoJuego::puntuacion, TextoJuego::array_puntuacion},
    {"puntuacion_total", &TextoJuego::puntuacion_total, TextoJuego::array_puntuacion_total},
    {"mensaje_final_campeonato_ganado", &TextoJuego::mensaje_final_campeonato_ganado,
     TextoJuego::array_mensaje_final_campeonato_ganado},
    {"mensaje_final_campeonato_no_ganado", &TextoJuego::mensaje_final_campeonato_no_ganado,
     TextoJuego::array_mensaje_final_campeonato_no_ganado},
    {"titulo_recompensa_finalizacion_campeonato",
     &TextoJuego::titulo_recompensa_finalizacion_campeonato,
     TextoJuego::array_titulo_recompensa_finalizacion_campeonato},
    {"titulo_recompensa_ganador_campeonato", &TextoJuego::titulo_recompensa_ganador_campeonato,
     TextoJuego::array_titulo_recompensa_ganador_campeonato},
    {"neumaticos_mal_estado", &TextoJuego::neumaticos_mal_estado,
     TextoJuego::array_neumaticos_mal_estado},
    {"poca_gasolina", &TextoJuego::poca_gasolina, TextoJuego::array_poca_gasolina},
    {"aviso_mantenimiento", &TextoJuego::aviso_mantenimiento,
     TextoJuego::array_aviso_mantenimiento},
    {"patrocinadores_por_carrera", &TextoJuego::patrocinadores_por_carrera,
     TextoJuego::array_patrocinadores_por_carrera},
    {"patrocinadores_por_objetivo", &TextoJuego::patrocinadores_por_objetivo,
     TextoJuego::array_patrocinadores_por_objetivo},
    {"boton_ver_ofertas", &TextoJuego::boton_ver_ofertas, TextoJuego::array_boton_ver_ofertas},
    {"sin_ofertas", &TextoJuego::sin_ofertas, TextoJuego::array_sin_ofertas},
    {"duracion_contrato", &TextoJuego::duracion_contrato, TextoJuego::array_duracion_contrato},
    {"expira_en", &TextoJuego::expira_en, TextoJuego::array_expira_en},
    {"carreras", &TextoJuego::carreras, TextoJuego::array_carreras},
    {"adelanto", &TextoJuego::adelanto, TextoJuego::array_adelanto},
    {"pago_por_carrera", &TextoJuego::pago_por_carrera, TextoJuego::array_pago_por_carrera},
    {"prima_por_objetivo", &TextoJuego::prima_por_objetivo, TextoJuego::array_prima_por_objetivo},
    {"posicion_objetivo", &TextoJuego::posicion_objetivo, TextoJuego::array_posicion_objetivo},
    {"posicion_x_o_superior", &TextoJuego::posicion_x_o_superior,
     TextoJuego::array_posicion_x_o_superior},
    {"cargando", &TextoJuego::cargando, TextoJuego::array_cargando},
    {"dinero", &TextoJuego::dinero, TextoJuego::array_dinero},
    {"dinero_etapa_completada", &TextoJuego::dinero_etapa_completada,
     TextoJuego::array_dinero_etapa_completada},
    {"dinero_objetivo_patrocinador", &TextoJuego::dinero_objetivo_patrocinador,
     TextoJuego::array_dinero_objetivo_patrocinador},
    {"dinero_etapa_por_posicion", &TextoJuego::dinero_etapa_por_posicion,
     TextoJuego::array_dinero_etapa_por_posicion},
    {"dinero_campeonato_ganado", &TextoJuego::dinero_campeonato_ganado,
     TextoJuego::array_dinero_campeonato_ganado},
    {"dinero_conseguido_etapa", &TextoJuego::dinero_conseguido_etapa,
     TextoJuego::array_dinero_conseguido_etapa},
    {"dinero_total", &TextoJuego::dinero_total, TextoJuego::array_dinero_total},
    {"puntos_conseguidos", &TextoJuego::puntos_conseguidos, TextoJuego::array_puntos_conseguidos},
    {"proxima_carrera", &TextoJuego::proxima_carrera, TextoJuego::array_proxima_carrera},
    {"posicion", &TextoJuego::posicion, TextoJuego::array_posicion},
    {"tabla_de_posiciones", &TextoJuego::tabla_de_posiciones,
     TextoJuego::array_tabla_de_posiciones},
    {"vueltas", &TextoJuego::vueltas, TextoJuego::array_vueltas},
    {"progreso", &TextoJuego::progreso, TextoJuego::array_progreso},
    {"rebufo", &TextoJuego::rebufo, TextoJuego::array_rebufo},
    {"potencia_extra_rebufo", &TextoJuego::potencia_extra_rebufo,
     TextoJuego::array_potencia_extra_rebufo},
    {"activado", &TextoJuego::activado, TextoJuego::array_activado},
    {"gastos_equipo", &TextoJuego::gastos_equipo, TextoJuego::array_gastos_equipo},
    {"gastos_piloto", &TextoJuego::gastos_piloto, TextoJuego::array_gastos_piloto},
    {"balance", &TextoJuego::balance, TextoJuego::array_balance},
    {"sueldo", &TextoJuego::sueldo, TextoJuego::array_sueldo},
    {"informacion_finanzas", &TextoJuego::informacion_finanzas,
     TextoJuego::array_informacion_finanzas},
    {"titulo_ingresos_por_carrera", &TextoJuego::titulo_ingresos_por_carrera,
     TextoJuego::array_titulo_ingresos_por_carrera},
    {"titulo_gastos_por_carrera", &TextoJuego::titulo_gastos_por_carrera,
     TextoJuego::array_titulo_gastos_por_carrera},
    {"titulo_balance", &TextoJuego::titulo_balance, TextoJuego::array_titulo_balance},
    {"info_modo_juego_0", &TextoJuego::info_modo_juego_0, TextoJuego::array_info_modo_juego_0},
    {"info_modo_juego_1", &TextoJuego::info_modo_juego_1, TextoJuego::array_info_modo_juego_1},
    {"informacion_menu_principal", &TextoJuego::informacion_menu_principal,
     TextoJuego::array_informacion_menu_principal},
    {"titulo_piloto", &TextoJuego::titulo_piloto, TextoJuego::array_titulo_piloto},
    {"titulo_ingeniero", &TextoJuego::titulo_ingeniero, TextoJuego::array_titulo_ingeniero},
    {"titulo_coste_contratacion", &TextoJuego::titulo_coste_contratacion,
     TextoJuego::array_titulo_coste_contratacion},
    {"titulo_coste_mejoras", &TextoJuego::titulo_coste_mejoras,
     TextoJuego::array_titulo_coste_mejoras},
    {"titulo_canjear_por_creditos", &TextoJuego::titulo_canjear_por_creditos,
     TextoJuego::array_titulo_canjear_por_creditos},
    {"titulo_parametro_carisma", &TextoJuego::titulo_parametro_carisma,
     TextoJuego::array_titulo_parametro_carisma},
    {"titulo_parametro_agresividad", &TextoJuego::titulo_parametro_agresividad,
     TextoJuego::array_titulo_parametro_agresividad},
    {"titulo_parametro_experiencia", &TextoJuego::titulo_parametro_experiencia,
     TextoJuego::array_titulo_parametro_experiencia},
    {"titulo_parametro_motivacion", &TextoJuego::titulo_parametro_motivacion,
     TextoJuego::array_titulo_parametro_motivacion},
    {"titulo_parametro_adelantamiento", &TextoJuego::titulo_parametro_adelantamiento,
     TextoJuego::array_titulo_parametro_adelantamiento},
    {"titulo_nivel_maximo_alcanzado", &TextoJuego::titulo_nivel_maximo_alcanzado,
     TextoJuego::array_titulo_nivel_maximo_alcanzado},
    {"titulo_piloto_actual", &TextoJuego::titulo_piloto_actual,
     TextoJuego::array_titulo_piloto_actual},
    {"boton_reemplazar", &TextoJuego::boton_reemplazar, TextoJuego::array_boton_reemplazar},
    {"titulo_parametro_rendimiento_del_motor", &TextoJuego::titulo_parametro_rendimiento_del_motor,
     TextoJuego::array_titulo_parametro_rendimiento_del_motor},
    {"titulo_parametro_toma_curvas", &TextoJuego::titulo_parametro_toma_curvas,
     TextoJuego::array_titulo_parametro_toma_curvas},
    {"titulo_parametro_desgaste_neumaticos", &TextoJuego::titulo_parametro_desgaste_neumaticos,
     TextoJuego::array_titulo_parametro_desgaste_neumaticos},
    {"titulo_parametro_integridad_vehiculo", &TextoJuego::titulo_parametro_integridad_vehiculo,
     TextoJuego::array_titulo_parametro_integridad_vehiculo},
    {"titulo_nivel_ingenieria", &TextoJuego::titulo_nivel_ingenieria,
     TextoJuego::array_titulo_nivel_ingenieria},
    {"titulo_nivel_aerodinamica", &TextoJuego::titulo_nivel_aerodinamica,
     TextoJuego::array_titulo_nivel_aerodinamica},
    {"titulo_formacion_ingenieros", &TextoJuego::titulo_formacion_ingenieros,
     TextoJuego::array_titulo_formacion_ingenieros},
    {"titulo_formacion_mecanicos", &TextoJuego::titulo_formacion_mecanicos,
     TextoJuego::array_titulo_formacion_mecanicos},
    {"titulo_objeto_nivel_ingenieria", &TextoJuego::titulo_objeto_nivel_ingenieria,
     TextoJuego::array_titulo_objeto_nivel_ingenieria},
    {"titulo_objeto_nivel_aerodinamica", &TextoJuego::titulo_objeto_nivel_aerodinamica,
     TextoJuego::array_titulo_objeto_nivel_aerodinamica},
    {"titulo_objeto_formacion_ingenieros", &TextoJuego::titulo_objeto_formacion_ingenieros,
     TextoJuego::array_titulo_objeto_formacion_ingenieros},
    {"titulo_objeto_formacion_mecanicos", &TextoJuego::titulo_objeto_formacion_mecanicos,
     TextoJuego::array_titulo_objeto_formacion_mecanicos},
    {"titulo_nivel_mejora_rendimiento_coche", &TextoJuego::titulo_nivel_mejora_rendimiento_coche,
     TextoJuego::array_titulo_nivel_mejora_rendimiento_coche},
    {"titulo_tiempo_parada_boxes", &TextoJuego::titulo_tiempo_parada_boxes,
     TextoJuego::array_titulo_tiempo_parada_boxes},
    {"informacion_nivel_mejora_rendimiento_coche",
     &TextoJuego::informacion_nivel_mejora_rendimiento_coche,
     TextoJuego::array_informacion_nivel_mejora_rendimiento_coche},
    {"informacion_tiempo_parada_boxes", &TextoJuego::informacion_tiempo_parada_boxes,
     TextoJuego::array_informacion_tiempo_parada_boxes},
    {"titulo_etapa_ganada", &TextoJuego::titulo_etapa_ganada,
     TextoJuego::array_titulo_etapa_ganada},
    {"titulo_campeonato_ganado", &TextoJuego::titulo_campeonato_ganado,
     TextoJuego::array_titulo_campeonato_ganado},
    {"titulo_logro_0", &TextoJuego::titulo_logro_0, TextoJuego::array_titulo_logro_0},
    {"titulo_logro_1", &TextoJuego::titulo_logro_1, TextoJuego::array_titulo_logro_1},
    {"titulo_logro_2", &TextoJuego::titulo_logro_2, TextoJuego::array_titulo_logro_2},
    {"titulo_logro_3", &TextoJuego::titulo_logro_3, TextoJuego::array_titulo_logro_3},
    {"titulo_logro_4", &TextoJuego::titulo_logro_4, TextoJuego::array_titulo_logro_4},
    {"titulo_logro_5", &TextoJuego::titulo_logro_5, TextoJuego::array_titulo_logro_5},
    {"titulo_logro_6", &TextoJuego::titulo_logro_6, TextoJuego::array_titulo_logro_6},
    {"titulo_logro_7", &TextoJuego::titulo_logro_7, TextoJuego::array_titulo_logro_7},
    {"titulo_logro_8", &TextoJuego::titulo_logro_8, TextoJuego::array_titulo_logro_8},
    {"titulo_logro_9", &TextoJuego::titulo_logro_9, TextoJuego::array_titulo_logro_9},
    {"titulo_logro_10", &TextoJuego::titulo_logro_10, TextoJuego::array_titulo_logro_10},
    {"titulo_logro_11", &TextoJuego::titulo_logro_11, TextoJuego::array_titulo_logro_11},
    {"titulo_logro_12", &TextoJuego::titulo_logro_12, TextoJuego::array_titulo_logro_12},
    {"titulo_logro_13", &TextoJuego::titulo_logro_13, TextoJuego::array_titulo_logro_13},
    {"titulo_logro_14", &TextoJuego::titulo_logro_14, TextoJuego::array_titulo_logro_14},
    {"titulo_logro_15", &TextoJuego::titulo_logro_15, TextoJuego::array_titulo_logro_15},
    {"titulo_logro_16", &TextoJuego::titulo_logro_16, TextoJuego::array_titulo_logro_16},
    {"titulo_logro_17", &TextoJuego::titulo_logro_17, TextoJuego::array_titulo_logro_17},
    {"titulo_logro_18", &TextoJuego::titulo_logro_18, TextoJuego::array_titulo_logro_18},
    {"titulo_logro_19", &TextoJuego::titulo_logro_19, TextoJuego::array_titulo_logro_19},
    {"titulo_logro_20", &TextoJuego::titulo_logro_20, TextoJuego::array_titulo_logro_20},
    {"titulo_logro_21", &TextoJuego::titulo_logro_21, TextoJuego::array_titulo_logro_21},
    {"titulo_logro_22", &TextoJuego::titulo_logro_22, TextoJuego::array_titulo_logro_22},
    {"titulo_logro_23", &TextoJuego::titulo_logro_23, TextoJuego::array_titulo_logro_23},
    {"titulo_logro_24", &TextoJuego::titulo_logro_24, TextoJuego::array_titulo_logro_24},
    {"titulo_logro_25", &TextoJuego::titulo_logro_25, TextoJuego::array_titulo_logro_25},
    {"titulo_logro_26", &TextoJuego::titulo_logro_26, TextoJuego::array_titulo_logro_26},
    {"titulo_logro_27", &TextoJuego::titulo_logro_27, TextoJuego::array_titulo_logro_27},
    {"titulo_logro_28", &TextoJuego::titulo_logro_28, TextoJuego::array_titulo_logro_28},
    {"titulo_logro_29", &TextoJuego::titulo_logro_29, TextoJuego::array_titulo_logro_29},
    {"titulo_logro_30", &TextoJuego::titulo_logro_30, TextoJuego::array_titulo_logro_30},
    {"titulo_logro_31", &TextoJuego::titulo_logro_31, TextoJuego::array_titulo_logro_31},
    {"titulo_logro_32", &TextoJuego::titulo_logro_32, TextoJuego::array_titulo_logro_32},
    {"titulo_logro_33", &TextoJuego::titulo_logro_33, TextoJuego::array_titulo_logro_33},
    {"titulo_logro_34", &TextoJuego::titulo_logro_34, TextoJuego::array_titulo_logro_34},
    {"titulo_logro_35", &TextoJuego::titulo_logro_35, TextoJuego::array_titulo_logro_35},
    {"titulo_logro_36", &TextoJuego::titulo_logro_36, TextoJuego::array_titulo_logro_36},
    {"titulo_logro_37", &TextoJuego::titulo_logro_37, TextoJuego::array_titulo_logro_37},
    {"titulo_logro_38", &TextoJuego::titulo_logro_38, TextoJuego::array_titulo_logro_38},
    {"titulo_logro_39", &TextoJuego::titulo_logro_39, TextoJuego::array_titulo_logro_39},
    {"info_ver_video_mantenimiento", &TextoJuego::info_ver_video_mantenimiento,
     TextoJuego::array_info_ver_video_mantenimiento},
    {"info_ver_video_mas_potencia", &TextoJuego::info_ver_video_mas_potencia,
     TextoJuego::array_info_ver_video_mas_potencia},
    {"texto_aviso_cookies", &TextoJuego::texto_aviso_cookies,
     TextoJuego::array_texto_aviso_cookies},
    {"boton_mas_informacion", &TextoJuego::boton_mas_informacion,
     TextoJuego::array_boton_mas_informacion},
    {"mensajes_carrera_0", &TextoJuego::mensajes_carrera_0, TextoJuego::array_mensajes_carrera_0},
    {"mensajes_carrera_2", &TextoJuego::mensajes_carrera_2, TextoJuego::array_mensajes_carrera_2},
    {"mensajes_carrera_5", &TextoJuego::mensajes_carrera_5, TextoJuego::array_mensajes_carrera_5},
    {"mensajes_carrera_6", &TextoJuego::mensajes_carrera_6, TextoJuego::array_mensajes_carrera_6},
    {"mensajes_carrera_7", &TextoJuego::mensajes_carrera_7, TextoJuego::array_mensajes_carrera_7},
    {"mensajes_carrera_8", &TextoJuego::mensajes_carrera_8, TextoJuego::array_mensajes_carrera_8},
    {"ordinal_1", &TextoJuego::ordinal_1, TextoJuego::array_ordinal_1},
    {"ordinal_2", &TextoJuego::ordinal_2, TextoJuego::array_ordinal_2},
    {"ordinal_3", &TextoJuego::ordinal_3, TextoJuego::array_ordinal_3},
    {"ordinal_4", &TextoJuego::ordinal_4, TextoJuego::array_ordinal_4},
    {"titulo_dificultad_amateur", &TextoJuego::titulo_dificultad_amateur,
     TextoJuego::array_titulo_dificultad_amateur},
    {"titulo_dificultad_avanzado", &TextoJuego::titulo_dificultad_avanzado,
     TextoJuego::array_titulo_dificultad_avanzado},
    {"titulo_dificultad_profesional", &TextoJuego::titulo_dificultad_profesional,
     TextoJuego::array_titulo_dificultad_profesional},
    {"info_dificultad_amateur", &TextoJuego::info_dificultad_amateur,
     TextoJuego::array_info_dificultad_amateur},
    {"info_dificultad_avanzado", &TextoJuego::info_dificultad_avanzado,
     TextoJuego::array_info_dificultad_avanzado},
    {"info_dificultad_profesional", &TextoJuego::info_dificultad_profesional,
     TextoJuego::array_info_dificultad_profesional},
    {"boton_cargar_librea", &TextoJuego::boton_cargar_librea,
     TextoJuego::array_boton_cargar_librea},
    {"info_carga_textura", &TextoJuego::info_carga_textura, TextoJuego::array_info_carga_textura},
    {"boton_unete_a_discord", &TextoJuego::boton_unete_a_discord,
     TextoJuego::array_boton_unete_a_discord},
    {"boton_informe_carrera", &TextoJuego::boton_informe_carrera,
     TextoJuego::array_boton_informe_carrera},
    {"informe_carrera", &TextoJuego::informe_carrera, TextoJuego::array_informe_carrera},
    {"informe_posiciones", &TextoJuego::informe_posiciones, TextoJuego::array_informe_posiciones},
    {"informe_tiempos_vuelta", &TextoJuego::informe_tiempos_vuelta,
     TextoJuego::array_informe_tiempos_vuelta},
    {"informe_registro", &TextoJuego::informe_registro, TextoJuego::array_informe_registro},
    {"informe_eje_segundos", &TextoJuego::informe_eje_segundos,
     TextoJuego::array_informe_eje_segundos},
    {"informe_leyenda_usuario", &TextoJuego::informe_leyenda_usuario,
     TextoJuego::array_informe_leyenda_usuario},
    {"informe_leyenda_resto", &TextoJuego::informe_leyenda_resto,
     TextoJuego::array_informe_leyenda_resto},
    {"informe_leyenda_parada", &TextoJuego::informe_leyenda_parada,
     TextoJuego::array_informe_leyenda_parada},
    {"informe_sin_vueltas", &TextoJuego::informe_sin_vueltas,
     TextoJuego::array_informe_sin_vueltas},
    {"informe_sin_eventos", &TextoJuego::informe_sin_eventos,
     TextoJuego::array_informe_sin_eventos},
    {"informe_vuelta_evento", &TextoJuego::informe_vuelta_evento,
     TextoJuego::array_informe_vuelta_evento},
    {"informe_evento_parada", &TextoJuego::informe_evento_parada,
     TextoJuego::array_informe_evento_parada},
    {"informe_evento_carril", &TextoJuego::informe_evento_carril,
     TextoJuego::array_informe_evento_carril},
    {"informe_carril_0", &TextoJuego::informe_carril_0, TextoJuego::array_informe_carril_0},
    {"informe_carril_1", &TextoJuego::informe_carril_1, TextoJuego::array_informe_carril_1},
    {"informe_carril_2", &TextoJuego::informe_carril_2, TextoJuego::array_informe_carril_2},
    {"informe_carril_3", &TextoJuego::informe_carril_3, TextoJuego::array_informe_carril_3},
    {"informe_evento_adelantamiento", &TextoJuego::informe_evento_adelantamiento,
     TextoJuego::array_informe_evento_adelantamiento},
    {"informe_evento_accidente", &TextoJuego::informe_evento_accidente,
     TextoJuego::array_informe_evento_accidente},
    {"informe_evento_fallo_motor", &TextoJuego::informe_evento_fallo_motor,
     TextoJuego::array_informe_evento_fallo_motor},
    {"informe_evento_lluvia_inicio", &TextoJuego::informe_evento_lluvia_inicio,
     TextoJuego::array_informe_evento_lluvia_inicio},
    {"informe_evento_lluvia_fin", &TextoJuego::informe_evento_lluvia_fin,
     TextoJuego::array_informe_evento_lluvia_fin},
    {"informe_evento_pista_mojada", &TextoJuego::informe_evento_pista_mojada,
     TextoJuego::array_informe_evento_pista_mojada},
    {"informe_evento_pista_seca", &TextoJuego::informe_evento_pista_seca,
     TextoJuego::array_informe_evento_pista_seca},
    {"informe_evento_abandono", &TextoJuego::informe_evento_abandono,
     TextoJuego::array_informe_evento_abandono},
    {"informe_inicio_carrera", &TextoJuego::informe_inicio_carrera, TextoJuego::array_informe_inicio_carrera},
    {"informe_inicio_entrenamiento", &TextoJuego::informe_inicio_entrenamiento,
     TextoJuego::array_informe_inicio_entrenamiento},
}};

// Tyre compounds in TipoNeumatico order.
constexpr std::array<const std::string*, 6> nombres_neumaticos{
    &TextoJuego::titulo_neumaticos_super_blandos,
    &TextoJuego::titulo_neumaticos_blandos,
    &TextoJuego::titulo_neumaticos_medios,
    &TextoJuego::titulo_neumaticos_duros,
    &TextoJuego::titulo_neumaticos_lluvia_intermedios,
    &TextoJuego::titulo_neumaticos_lluvia_extrema};

// Turns any int into an index that can be used on a list of texts, so an unusable setting ends in
// Spanish and not in a read outside the array. It gives no sign that it replaced the value.
std::size_t IndiceIdiomaSeleccionable(int indice_idioma) {
  // The sign is tested first, so only a value of zero or more is converted to the unsigned type.
  // Counting starts at 0, so numero_idiomas itself is already out of range, as is -1.
  const bool seleccionable =
      indice_idioma >= 0 && static_cast<std::size_t>(indice_idioma) < TextoJuego::numero_idiomas;
  // Whichever side is taken, the conversion to an unsigned index is sound only while
  // indice_idioma_espanol is itself a valid position in every list.
  return static_cast<std::size_t>(seleccionable ? indice_idioma
                                                : TextoJuego::indice_idioma_espanol);
}

// Runs after every text above has been built (same file, later definition): until the saved
// language is applied, every screen reads Spanish.
[[maybe_unused]] const bool espanol_al_inicio = [] {
  // The call is made for its effect, while this constant is being initialized. It must stay below
  // the strings, since an earlier place would write to them before they are built. Start-up code
  // in another source file cannot count on finding Spanish, because the language leaves the order
  // between source files open.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  // A constant needs a value, and nothing reads this one, hence the maybe_unused mark that keeps
  // the compiler quiet. Removing the constant as unused would leave all strings empty until the
  // first EstablecerIdioma.
  return true;
}();

}  // namespace

// Makes one language current for whichever table it is given, so another table of the same row
// type follows the same rule for a bad index. The strings are overwritten in place: pointers to
// them, such as those in nombres_neumaticos, stay valid and see the new text, while a copy made
// earlier keeps the old one.
void TextoJuego::AplicarIdioma(std::span<const Entrada> tabla, int indice_idioma) {
  // The index is settled once, before the loop, so all rows take the same language.
  const std::size_t idioma = IndiceIdiomaSeleccionable(indice_idioma);
  // With index 1 the row of boton_atras changes its string from "ATRÁS" to "BACK". The subscript
  // below is not checked against the row's own list, so every list needs at least numero_idiomas
  // texts. The row is const, but that protects only the pointer in it, not the string it points
  // to. An empty table changes nothing.
  for (const Entrada& entrada : tabla) {
    *entrada.actual = entrada.textos[idioma];
  }
}

// Covers the rows of entradas and no others: TextoTutoriales keeps its strings elsewhere, so they
// are not changed by this call. It may be called at any time after start-up and as often as
// needed, as each call rewrites every string from the constants. Labels already on screen have to
// be written again by their menus, for example through EstablecerTexto.
void TextoJuego::EstablecerIdioma(int indice_idioma) { AplicarIdioma(entradas, indice_idioma); }

// Gives the compound's name in the current language, or an empty string for an index outside the
// list, so a caller can loop or pass on a stored value without checking it first. In Spanish, 0
// gives "Super Blandos", 5 gives "Lluvia Extrema", and 6 and -1 give an empty text. The result is
// a copy and does not follow a later change of language.
std::string TextoJuego::GetNombreNeumaticoSeleccionado(int indice_neumatico) {
  // Negative values leave here, before the conversion below could turn them into very large
  // unsigned ones.
  if (indice_neumatico < 0) {
    return {};
  }
  const auto indice = static_cast<std::size_t>(indice_neumatico);
  // The list holds addresses, so the text is read at this moment and in the language then current.
  // Checking against the list's own size keeps the test right if a compound is added.
  return indice < nombres_neumaticos.size() ? *nombres_neumaticos[indice] : std::string{};
}

// Gives a view of the table, not a copy; it stays valid for the whole run because the table is
// static. A reader gets the keys and the texts in every language without changing which one is
// current. It should treat the strings as read-only, although the pointers in the rows would let
// it write to them.
std::span<const TextoJuego::Entrada> TextoJuego::GetEntradas() { return entradas; }
