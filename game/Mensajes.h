#pragma once
// The names of the by-name messages of the game: the controller's and its panels'
// receivers (many are the operations the scene's buttons call by name), their delayed
// calls, and the online components' receivers.
//
// Every sender and every receive() names a message through one of these constants, so
// a search for the constant finds both ends. The values are the names the components
// have always answered to; they stay as they are, spelling included.

#include <string_view>

namespace puntos::mensajes {

// Received by AvisoProgresoNoGuardado.
inline constexpr std::string_view kOcultarAviso = "OcultarAviso";

// Received by BotonNivelBloqueadoConEstrellas.
inline constexpr std::string_view kOnClick = "OnClick";

// Received by HeuristicaPuntosYRayas.
inline constexpr std::string_view kOnClickCambiarDificultad = "OnClickCambiarDificultad";

// Received by JuegoOnlinePuntosYCajas.
inline constexpr std::string_view kDesbloquearTurno = "DesbloquearTurno";
inline constexpr std::string_view kJuegoOnlineJugador = "JuegoOnlineJugador";
inline constexpr std::string_view kNuevoJuegoEncontrado = "NuevoJuegoEncontrado";
inline constexpr std::string_view kOnClickBuscarOponenteOnline = "OnClickBuscarOponenteOnline";
inline constexpr std::string_view kOnClickJuegoOnline = "OnClickJuegoOnline";
inline constexpr std::string_view kOnClickVerJuego = "OnClickVerJuego";

// Received by JuegoPuntosYRayas.
inline constexpr std::string_view kActualizaIndicadorTurno = "ActualizaIndicadorTurno";
inline constexpr std::string_view kActualizarStore = "ActualizarStore";
inline constexpr std::string_view kCrearTableroCuadradoOnline = "CrearTableroCuadradoOnline";
inline constexpr std::string_view kDefinirNivelesDesbloqueados = "DefinirNivelesDesbloqueados";
inline constexpr std::string_view kEquiparStore = "equiparStore";
inline constexpr std::string_view kOnClickBotonNivelBloqueadoConEstrellas = "OnClickBotonNivelBloqueadoConEstrellas";
inline constexpr std::string_view kOnClickBotonSalir = "OnClickBotonSalir";
inline constexpr std::string_view kOnClickCambiarLimiteJugadores = "OnClickCambiarLimiteJugadores";
inline constexpr std::string_view kOnClickCargarArcadeTodos = "OnClickCargarArcadeTodos";
inline constexpr std::string_view kOnClickCargarDesafios = "OnClickCargarDesafios";
inline constexpr std::string_view kOnClickCargarNivel = "OnClickCargarNivel";
inline constexpr std::string_view kOnClickComprarLootBox = "OnClickComprarLootBox";
inline constexpr std::string_view kOnClickContinuarSiguienteDesafio = "OnClickContinuarSiguienteDesafio";
inline constexpr std::string_view kOnClickCrearTableroCuadrado = "OnClickCrearTableroCuadrado";
inline constexpr std::string_view kOnClickCrearTableroCuadradoMultijugador = "OnClickCrearTableroCuadradoMultijugador";
inline constexpr std::string_view kOnClickDesbloquearNuevoBox = "OnClickDesbloquearNuevoBox";
inline constexpr std::string_view kOnClickMostrarLootBoxMenu = "OnClickMostrarLootBoxMenu";
inline constexpr std::string_view kOnClickReiniciarJuego = "OnClickReiniciarJuego";
inline constexpr std::string_view kOponenteJuega = "OponenteJuega";
inline constexpr std::string_view kVideoRecompensaCompleto = "videoRecompensaCompleto";

// Received by PistaEntrenador.
inline constexpr std::string_view kFinMarca = "FinMarca";
inline constexpr std::string_view kOcultarTexto = "OcultarTexto";
inline constexpr std::string_view kOnClickPista = "OnClickPista";
inline constexpr std::string_view kParpadeo = "Parpadeo";

// Received by ServicioAnuncios.
inline constexpr std::string_view kCerrarAnuncio = "CerrarAnuncio";
inline constexpr std::string_view kFinVideo = "FinVideo";
inline constexpr std::string_view kHideBanner = "hideBanner";
inline constexpr std::string_view kOnClickVerVideo = "OnClickVerVideo";
inline constexpr std::string_view kShowBanner = "showBanner";
inline constexpr std::string_view kShowInterstitial = "showInterstitial";
inline constexpr std::string_view kVideoListo = "VideoListo";

// Received by UiFinJuego.
inline constexpr std::string_view kEfectoEstrellas = "EfectoEstrellas";
inline constexpr std::string_view kOcultarMenu = "OcultarMenu";

// Received by botonComprarItemV1.
inline constexpr std::string_view kBloquear = "bloquear";
inline constexpr std::string_view kDesbloquearId = "DesbloquearId";
inline constexpr std::string_view kEquiparId = "EquiparId";
inline constexpr std::string_view kOnClickBotonEquipamento = "OnClickBotonEquipamento";

// Received by menuLootBox.
inline constexpr std::string_view kInit = "Init";
inline constexpr std::string_view kOnClickClaimRewar = "OnClickClaimRewar";
inline constexpr std::string_view kShowLootBoxClose = "ShowLootBoxClose";
inline constexpr std::string_view kShowRewar = "ShowRewar";

}  // namespace puntos::mensajes
