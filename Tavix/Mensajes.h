#pragma once
// The names of the by-name messages of the kit: its components' receivers (panels,
// effects, sensors, movers, the story dialogue, progress, the store, the identity back
// end), their delayed calls, and the messages they send to the game.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by AjustarCamaraPorProporcionDePantalla.
inline constexpr std::string_view kAjustarCamaraPorProporcionDePantallaEnTiempoReal =
    "AjustarCamaraPorProporcionDePantallaEnTiempoReal";

// Received by BotonBasico.
inline constexpr std::string_view kCargarScena = "cargarScena";
inline constexpr std::string_view kCerrarJuego = "cerrarJuego";

// Received by ConfiguracionRendimientoV1.
inline constexpr std::string_view kFpsUpdate = "fpsUpdate";
inline constexpr std::string_view kMinFPS = "MinFPS";

// Received by ControladorOnlinePuntosYCajas, EscenaOnline, FirebaseLoginBackEnd.
inline constexpr std::string_view kVerificarIdFirebase = "VerificarIdFirebase";

// Received by ControladorOnlinePuntosYCajas, FirebaseLoginBackEnd.
inline constexpr std::string_view kCerrarSession = "CerrarSession";
inline constexpr std::string_view kRegistroInternoBackEnd = "RegistroInternoBackEnd";

// Received by DevFunctions.
inline constexpr std::string_view kOnClickClearAll = "OnClickClearAll";

// Received by Dialogo.
inline constexpr std::string_view kRespuestaDialogoNo = "respuestaDialogoNo";
inline constexpr std::string_view kRespuestaDialogoSi = "respuestaDialogoSi";

// Received by Dialogo, controladorDeDialogo.
inline constexpr std::string_view kMostrarDialogo = "mostrarDialogo";

// Received by EscenaOnline, manejadorAudioMixer, menu, menuV2.
inline constexpr std::string_view kHide = "hide";

// Received by EscenaOnline, menu, menuContenido, menuV2.
inline constexpr std::string_view kHideMenu = "hideMenu";
inline constexpr std::string_view kShowMenu = "showMenu";

// Received by EscenaOnline, menu, menuV2.
inline constexpr std::string_view kShow = "show";

// Received by FirebaseLoginBackEnd.
inline constexpr std::string_view kCerrarSesion = "CerrarSesion";
inline constexpr std::string_view kCerrarSessionBackEnd = "CerrarSessionBackEnd";
inline constexpr std::string_view kGetToken = "GetToken";
inline constexpr std::string_view kIniciarSession = "IniciarSession";
inline constexpr std::string_view kOnClickCerrarSessionBackEnd = "OnClickCerrarSessionBackEnd";
inline constexpr std::string_view kOnClickForgotPasswordReset = "OnClickForgotPasswordReset";
inline constexpr std::string_view kOnClickSetCredenciales = "OnClickSetCredenciales";
inline constexpr std::string_view kRegistro = "Registro";
inline constexpr std::string_view kRegistroAnonimo = "RegistroAnonimo";
inline constexpr std::string_view kVerificarSesionAnterior = "verificarSesionAnterior";

// Received by FirebaseWebAuthUserTavixView.
inline constexpr std::string_view kSetFirebaseWebAuthUserTavix = "setFirebaseWebAuthUserTavix";

// Received by JuegoFuncionesBasicas, JuegoPuntosYRayas.
inline constexpr std::string_view kOnClickCerrarJuegoQuit = "OnClickCerrarJuegoQuit";
inline constexpr std::string_view kOnClickCerrarJuegoYCalificar = "OnClickCerrarJuegoYCalificar";

// Received by JuegoOnlinePuntosYCajas.
inline constexpr std::string_view kRespuestaDialogo = "RespuestaDialogo";

// Received by MarcaItem, ocultarMeshRenderYSkinedMesh.
inline constexpr std::string_view kMostrar = "mostrar";
inline constexpr std::string_view kOcultar = "ocultar";

// Received by MensajeDebug.
inline constexpr std::string_view kSetDebugText = "SetDebugText";
inline constexpr std::string_view kSetDebugTextLog = "SetDebugTextLog";

// Received by ObjetoCapturableEfectoMasSonido.
inline constexpr std::string_view kActivarEfectos = "activarEfectos";

// Received by PaginaHistoria.
inline constexpr std::string_view kActualizarNodoDeHistoria = "actualizarNodoDeHistoria";

// Received by PaginaMontaje, puntoDeMontaje.
inline constexpr std::string_view kMontajeCompletado = "montajeCompletado";

// Received by PaginaNiveles.
inline constexpr std::string_view kExperienciaMaxima = "experienciaMaxima";

// Received by PaginaNiveles, personajeConNiveles.
inline constexpr std::string_view kNuevoNivel = "nuevoNivel";

// Received by PaginaTienda.
inline constexpr std::string_view kComprarMejorar = "comprarMejorar";

// Received by PaginaTienda, botonComprar.
inline constexpr std::string_view kComprar = "comprar";

// Received by PaginaTienda, tiendaConPestaniasTavix.
inline constexpr std::string_view kActualizarDatosPestanias = "actualizarDatosPestanias";

// Received by PantallaCarga.
inline constexpr std::string_view kCargando = "cargando";
inline constexpr std::string_view kMostrarCarga = "MostrarCarga";
inline constexpr std::string_view kOnClickContinuar = "OnClickContinuar";

// Received by Rotar.
inline constexpr std::string_view kOffRotar = "OffRotar";
inline constexpr std::string_view kOnRotar = "OnRotar";
inline constexpr std::string_view kRotate = "rotate";

// Received by SelectRotatorio.
inline constexpr std::string_view kActualizarLista = "actualizarLista";
inline constexpr std::string_view kMover = "mover";
inline constexpr std::string_view kReiniciar = "reiniciar";

// Received by SelectorFecha, botonConRollin.
inline constexpr std::string_view kNuevoValorRotador = "nuevoValorRotador";

// Received by TexturaAnimada.
inline constexpr std::string_view kAnimar = "animar";

// Received by barraProgresoUIConEfecto.
inline constexpr std::string_view kActualizar = "actualizar";

// Received by botonComprar.
inline constexpr std::string_view kActualizarCostoArma = "actualizarCostoArma";

// Received by botonConRollin.
inline constexpr std::string_view kOcultarAutomarico = "ocultarAutomarico";
inline constexpr std::string_view kOcultarManual = "ocultarManual";
inline constexpr std::string_view kOnClickBotonRollin = "onClickBotonRollin";

// Received by botonConSonidoV1.
inline constexpr std::string_view kDesbloquearBotonConSonido = "DesbloquearBotonConSonido";
inline constexpr std::string_view kOnButtonClick = "onButtonClick";

// Received by botonNivelTorneoSprite.
inline constexpr std::string_view kDesBloquearConEfecto = "desBloquearConEfecto";

// Received by controladorDeDialogo.
inline constexpr std::string_view kOcultarDialogo = "ocultarDialogo";
inline constexpr std::string_view kTextoAnterior = "textoAnterior";

// Received by controladorImagenConId.
inline constexpr std::string_view kActualizarPorsionVisibleDeLaImagen = "actualizarPorsionVisibleDeLaImagen";
inline constexpr std::string_view kMostrarImagen = "mostrarImagen";
inline constexpr std::string_view kOcultarImagen = "ocultarImagen";

// Received by efectoParticulas.
inline constexpr std::string_view kActivarEfectoEnModo = "activarEfectoEnModo";
inline constexpr std::string_view kDesactivarEfecto = "desactivarEfecto";
inline constexpr std::string_view kSensorImpulso = "sensorImpulso";
inline constexpr std::string_view kSensorImpulsoID = "sensorImpulsoID";

// Received by inventarioOfflineV5.
inline constexpr std::string_view kAgregarDinero = "agregarDinero";
inline constexpr std::string_view kInventarioOfflineV5Cargado = "inventarioOfflineV5Cargado";

// Received by inventarioOfflineV5, personajeConNiveles.
inline constexpr std::string_view kActualizarInterfaz = "actualizarInterfaz";

// Received by juegoConEnergia.
inline constexpr std::string_view kCalcularEnergia = "calcularEnergia";
inline constexpr std::string_view kRecargaEnergiaCompleta = "recargaEnergiaCompleta";

// Received by manejadorAudioMixer.
inline constexpr std::string_view kActualizarAudioMixer = "actualizarAudioMixer";
inline constexpr std::string_view kClickToggleMusica = "clickToggleMusica";
inline constexpr std::string_view kClickToggleSFX = "clickToggleSFX";
inline constexpr std::string_view kGuardarConfiguracion = "guardarConfiguracion";
inline constexpr std::string_view kVolumenCheckValue = "volumenCheckValue";

// Received by mapaNavegable.
inline constexpr std::string_view kActualizarMapa = "actualizarMapa";
inline constexpr std::string_view kClickEnPuntoDeRuta = "clickEnPuntoDeRuta";
inline constexpr std::string_view kFijarPosicionActual = "fijarPosicionActual";
inline constexpr std::string_view kMoverPuntoRuta = "moverPuntoRuta";

// Received by mapaNavegable, movimiento2DTavix.
inline constexpr std::string_view kMovimientoCompleto = "movimientoCompleto";

// Received by menu.
inline constexpr std::string_view kActualizarDatos = "actualizarDatos";
inline constexpr std::string_view kActualizarMenu = "actualizarMenu";
inline constexpr std::string_view kOnClickCerrarJuego = "OnClickCerrarJuego";

// Received by musicaFondoV1.
inline constexpr std::string_view kSetMusica = "setMusica";

// Received by numeroNotacionCientifica.
inline constexpr std::string_view kSetUnidadString = "setUnidadString";

// Received by personajeConNiveles.
inline constexpr std::string_view kCalcularPregreso = "calcularPregreso";

// Received by puntoDeMontaje.
inline constexpr std::string_view kDesmontar = "desmontar";
inline constexpr std::string_view kMontar = "montar";

// Received by rotarIconoUI.
inline constexpr std::string_view kRotar = "rotar";

// Received by sensorEnviaMensaje.
inline constexpr std::string_view kNada = "nada";

// Received by simpleClick2D.
inline constexpr std::string_view kActivarBotonDespuesCoolDown = "ActivarBotonDespuesCoolDown";
inline constexpr std::string_view kNinguno = "ninguno";

// Received by textoIdiomaV2, textoIdiomaV3.
inline constexpr std::string_view kActualizarTexto = "actualizarTexto";
inline constexpr std::string_view kSetTextoID = "setTextoID";
inline constexpr std::string_view kSetTextoLiteral = "setTextoLiteral";

// Received by the owner of a UiBotonIconoID.
inline constexpr std::string_view kOnClickIniciarNivel = "OnClickIniciarNivel";

// Received by tiendaConPestaniasTavix.
inline constexpr std::string_view kBotonComprarMejorar = "botonComprarMejorar";

// Received by torneoTavix.
inline constexpr std::string_view kActualizarDuracionTorneo = "ActualizarDuracionTorneo";

// Received by velocidadAnimatorPersonalizadaTavix.
inline constexpr std::string_view kSetNuevaVelocidadAnimator = "setNuevaVelocidadAnimator";

// Sent by deslizarCamaraConTouch to whatever the scene puts on its object.
inline constexpr std::string_view kCamaraMovida = "CamaraMovida";
inline constexpr std::string_view kToqueSinArrastre = "ToqueSinArrastre";
// Sent by SensorDraw to whatever the scene puts there.
inline constexpr std::string_view kOnClickDown = "OnClickDown";
inline constexpr std::string_view kOnClickLeft = "OnClickLeft";
inline constexpr std::string_view kOnClickRight = "OnClickRight";
inline constexpr std::string_view kOnClickUp = "OnClickUp";
inline constexpr std::string_view kOnClickZoom = "OnClickZoom";
inline constexpr std::string_view kOnDrawUpdateDelta = "OnDrawUpdateDelta";
inline constexpr std::string_view kStartPosition = "StartPosition";

// Sent by habilidadesOfflineV5 to whatever the scene puts there.
inline constexpr std::string_view kActualizarEfectos = "actualizarEfectos";
inline constexpr std::string_view kActualizarHabilidades = "actualizarHabilidades";

// Sent by mapaNavegable to whatever the scene puts there.
inline constexpr std::string_view kMovimientoMapaCompleto = "movimientoMapaCompleto";

// Sent by sensorMuertePorCaida to whatever the scene puts there.
inline constexpr std::string_view kTomarDanio = "tomarDanio";

}  // namespace puntos::mensajes
