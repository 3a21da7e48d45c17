#include "app/ConstructorJuego.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "app/escena/ToqueLineaConZoom.h"

namespace puntos {

void ConstructorJuego::Mundo() {
  SceneObject& camara = s_.CreateObject("Main Camera");
  camara.SetTag("MainCamera");
  camara.transform().localPosition = {0, 0, -10};
  Camera& cam = camara.AddComponent<Camera>();
  cam.orthographic = true;
  cam.background = kPizarra;
  camara.AddComponent<AjusteCamaraTablero>().Ajustar();
  e_.camara = cam;

  // Sounds: the kit's mixer layout and synthesised clips on "datosAudio",
  // which every sound component looks up when it is created; then the music.
  SonidosTavix::Preparar(s_.engine().Service<AudioService>().mixer());
  const SonidosTavix& sonidos = s_.engine().Service<SonidosTavix>();
  sonidos.CrearDatosAudio(s_);
  SceneObject& musica = s_.CreateObject("MusicaFondo");
  musica.AddComponent<AudioSource>();
  musica.AddComponentWith<efectoSonidoV1>([](efectoSonidoV1& m) { m.loop = true; });
  musica.AddComponent<musicaFondoV1>();

  SceneObject& idioma = s_.CreateObject("Idioma");
  const std::filesystem::path carpeta = opciones_.carpetaAssets.empty() ? CarpetaAssets() : opciones_.carpetaAssets;
  const std::string xml = LeerRecursoIdiomas(carpeta, s_.engine().logger()).value_or("");
  e_.idioma = idioma.AddComponent<idiomaV2>(xml, IdiomasDelJuego(), (carpeta / "idiomas.xml").string());

  // The board card (the art draws its rounded corners and shadow).
  SceneObject& tarjeta = s_.CreateObject("Tarjeta");
  tarjeta.transform().localScale = {kLadoTarjeta, kLadoTarjeta, 1};
  tarjeta.AddComponent<Sprite>("tablero", kPapel, -2);

  // Zoom and pan of large boards: an area over the card, in front of the
  // line zones, takes the gestures (switched on by the camera's fitting).
  SceneObject& gestos = s_.CreateObject("GestosTablero");
  gestos.transform().localPosition = {0, 0, -1};
  BoxCollider2D& area = gestos.AddComponent<BoxCollider2D>();
  area.size = {kLadoTarjeta, kLadoTarjeta};
  area.SetEnabled(false);
  SensorDraw& sensor = gestos.AddComponent<SensorDraw>();
  sensor.DrawMode = SensorDraw::mode::delta;
  sensor.Owner = camara;
  deslizarCamaraConTouch& deslizar = camara.AddComponent<deslizarCamaraConTouch>();
  deslizar.sensor = sensor;
  deslizar.libertad = {kLadoTarjeta / 2, kLadoTarjeta / 2};
  deslizar.activo = false;
  camara.AddComponent<ToqueLineaConZoom>().area = gestos;
  camara.GetComponent<AjusteCamaraTablero>()->areaGestos = area;
  e_.gestos = gestos;
}

}  // namespace puntos
