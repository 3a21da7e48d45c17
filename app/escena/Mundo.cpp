#include "app/ConstructorJuego.h"
#include "app/escena/AjusteCamaraTablero.h"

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
  e_.idioma = idioma.AddComponent<idiomaV2>(xml, IdiomasDelJuego());

  // The board card (the art draws its rounded corners and shadow).
  SceneObject& tarjeta = s_.CreateObject("Tarjeta");
  tarjeta.transform().localScale = {kLadoTarjeta, kLadoTarjeta, 1};
  tarjeta.AddComponent<Sprite>("tablero", kPapel, -2);
}

}  // namespace puntos
