#include "app/ConstructorJuego.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "app/escena/CrecerCajas.h"
#include "app/escena/CursorTeclado.h"
#include "app/escena/MarcaUltimaLinea.h"
#include "app/escena/ToqueLineaConZoom.h"

namespace puntos {

void ConstructorJuego::ObjetoJuego() {
  SceneObject& juego = s_.CreateObject("Juego");
  e_.juego = juego;
  const auto azar = [&](std::uint64_t extra) -> std::shared_ptr<RandomSource> {
    if (opciones_.semilla) return std::make_shared<StdRandomSource>(*opciones_.semilla + extra);
    return std::make_shared<StdRandomSource>();
  };
  const std::string version = opciones_.versionJuego.empty() ? kVersionPorDefecto : opciones_.versionJuego;

  Tablero& tablero = juego.AddComponent<Tablero>();
  JuegoPuntosYRayas& controlador = juego.AddComponent<JuegoPuntosYRayas>(azar(0));
  HeuristicaPuntosYRayas& heuristica = juego.AddComponent<HeuristicaPuntosYRayas>(azar(1));
  NivelesPuntosYRayasV1& niveles = juego.AddComponent<NivelesPuntosYRayasV1>();
  inventarioOfflineV5& inventario = juego.AddComponent<inventarioOfflineV5>(version);
  // The frame-rate governor answers the board's "MaxFPS".
  juego.AddComponent<ConfiguracionRendimientoV1>();
  ServicioAnuncios& anuncios = juego.AddComponent<ServicioAnuncios>();
  PistaEntrenador& pista = juego.AddComponent<PistaEntrenador>();
  pista.ColorMarca = kColorPista;
  // The online components (ControladorOnlinePuntosYCajas,
  // JuegoOnlinePuntosYCajas) follow here once online play exists.

  SceneObject& eje = s_.CreateObject("eje", &juego);
  // Each seat's last line, marked over the cells (after eje, so drawn after the bars).
  auto& marcaLinea = juego.AddComponent<MarcaUltimaLinea>();
  marcaLinea.tablero = tablero;
  SceneObject& marcas = s_.CreateObject("MarcasLinea", &juego);
  for (int k = 0; k < 4; ++k) {
    SceneObject& m = s_.CreateObject("Marca" + std::to_string(k + 1), &marcas);
    SceneObject& brillo = s_.CreateObject("Brillo", &m);
    SceneObject& contorno = s_.CreateObject("Contorno", &m);
    marcaLinea.marcas.push_back(
        {m, brillo.AddComponent<Sprite>("brillo-linea", kPapel, 0),
         contorno.AddComponent<Sprite>("contorno-linea", Color{kTinta.r, kTinta.g, kTinta.b, 0.9f}, 1)});
    m.SetActive(false);
  }
  // A closed box's face grows into place.
  juego.AddComponent<CrecerCajas>().tablero = tablero;
  // The keyboard's highlighted line, drawn over the marks.
  auto& cursor = juego.AddComponent<CursorTeclado>();
  cursor.tablero = tablero;
  cursor.camara = e_.camara;
  {
    SceneObject& m = s_.CreateObject("CursorTeclado", &juego);
    SceneObject& brillo = s_.CreateObject("Brillo", &m);
    SceneObject& contorno = s_.CreateObject("Contorno", &m);
    cursor.marca = {m, brillo.AddComponent<Sprite>("brillo-linea", kPapel, 0),
                    contorno.AddComponent<Sprite>("contorno-linea", Color{kTinta.r, kTinta.g, kTinta.b, 1}, 1)};
    m.SetActive(false);
  }
  tablero.puntoGameObjet = e_.plantillaPunto;
  tablero.eje = eje;
  // Seats 2 and 3 of local matches; the scene keeps them apart from seats 0
  // and 1 when a multiplayer match opens.
  tablero.VisualJugadorSeleccionada = {"0", "1", "2", "3"};
  tablero.SalidaAudioJuego = std::string(SonidosTavix::kGrupoSFX);
  controlador.VersionJuego = version;
  heuristica.SpriteDificultad = {"icono-facil", "icono-normal", "icono-dificil"};

  if (auto* ajuste = e_.camara->owner().GetComponent<AjusteCamaraTablero>()) ajuste->tablero = tablero;
  if (auto* toque = e_.camara->owner().GetComponent<ToqueLineaConZoom>()) toque->juego = juego;

  e_.tablero = tablero;
  e_.controlador = controlador;
  e_.heuristica = heuristica;
  e_.niveles = niveles;
  e_.inventario = inventario;
  e_.anuncios = anuncios;
  e_.pista = pista;
}

}  // namespace puntos
