#include "app/EscenaJuego.h"
#include "app/EscenaOnline.h"
#include "app/PiezasEscena.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Tavix/audio/SonidosTavix.h"
#include "app/arte/Dibujos.h"
#include "Tavix/audio/botonConSonidoV1.h"
#include "Tavix/audio/efectoSonidoV1.h"
#include "Tavix/audio/manejadorAudioMixer.h"
#include "Tavix/audio/musicaFondoV1.h"
#include "Tavix/efectos/efectoParticulas.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/rendimiento/ConfiguracionRendimientoV1.h"
#include "Tavix/ui/menuV2.h"
#include "board/AdaptadorPuntoDemontajeAPunto.h"
#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/SensorRaya.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/EstrellaBotonNivel.h"
#include "game/Final3EstrellasAnimatorController.h"
#include "game/botonComprarItemV1.h"
#include "game/tieneDuenio.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ReservedArea.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

namespace {

// ---------------------------------------------------------------- look and feel

// The palette and type sizes shared with the other builders: app/PiezasEscena.h.
using namespace estilo;
const Color kBlanco = Color::FromRgb(0xFFFFFF);
const Color kOro = Color::FromRgb(0xF0C419);

// World: the board spans -7..7; the card a little more; the camera shows
// kMedioAnchoVisible on each side of the centre.
constexpr float kLadoTarjeta = 15.2f;
constexpr float kMedioAnchoVisible = 7.8f;

const std::string kVersionPorDefecto = "PuntosV1";

// ---------------------------------------------------------------- scene components

// Fits the orthographic camera to the screen every frame: the board card
// fills the width (or the height of a wide window, which then letterboxes),
// and the board sits a little below the middle, between the scores at the
// top and the buttons at the bottom.
class AjusteCamaraTablero final : public ComponentOf<AjusteCamaraTablero> {
 public:
  void Start() override { Ajustar(); }
  void Update() override { Ajustar(); }

  void Ajustar() {
    Camera* camara = owner().GetComponent<Camera>();
    const Vec2 pantalla = engine().screenSize();
    if (!camara || pantalla.x <= 0 || pantalla.y <= 0) return;
    const float porAncho = kMedioAnchoVisible * pantalla.y / pantalla.x;
    camara->orthographicSize = std::max(porAncho, 11.f);
    Vec3& p = transform().localPosition;
    p.x = 0;
    p.y = 0.04f * camara->orthographicSize;
  }
};

// Sizes a cell copy to its board when it starts (the board has set EscalaX,
// EscalaY and bloqueaSensor by then): the touch zones become as thick as half
// the spacing, the bars a little thicker on small boards, and the guides and
// zones of lines the cell does not have are switched off.
class AjusteCelda final : public ComponentOf<AjusteCelda> {
 public:
  Ref<BoxCollider2D> zonaLado;
  Ref<BoxCollider2D> zonaArriba;
  Ref<SceneObject> guiaLado;
  Ref<SceneObject> guiaArriba;

  void Start() override {
    Punto* punto = owner().GetComponent<Punto>();
    if (!punto) return;
    const float sx = punto->EscalaX, sy = punto->EscalaY;
    // Dots a quarter of the spacing on large boards (at most the template's
    // size), so that the lines between them stay readable on 13 x 13 and up;
    // bars and face then run from dot edge to dot edge. The touch zones keep
    // the length they have with the template's dots.
    const float base = punto->desplazamientoBase;
    const float lado = std::min(base, std::max(0.26f * std::min(sx, sy), 0.22f));
    float largoZonaX = 1, largoZonaY = 1;
    if (lado < base) {
      if (SceneObject* dot = owner().FindChild("Punto")) dot->transform().localScale = {lado, lado, 1};
      if (SceneObject* o = punto->Lado.Get()) {
        o->transform().localScale.x = sx - lado;
        o->transform().localPosition.x = sx / 2;
      }
      if (SceneObject* o = punto->Arriba.Get()) {
        o->transform().localScale.y = sy - lado;
        o->transform().localPosition.y = sy / 2;
      }
      if (SceneObject* o = punto->Completo.Get()) {
        o->transform().localScale.x = sx - lado;
        o->transform().localScale.y = sy - lado;
        o->transform().localPosition.x = sx / 2;
        o->transform().localPosition.y = sy / 2;
      }
      largoZonaX = (sx - base) / (sx - lado);
      largoZonaY = (sy - base) / (sy - lado);
    }
    // The Lado holder is scaled along x only, the Arriba holder along y only,
    // so sizes across a bar are world units here.
    if (zonaLado) zonaLado->size = {largoZonaX, sy / 2};
    if (zonaArriba) zonaArriba->size = {sx / 2, largoZonaY};
    const float grosor = std::clamp(0.09f * std::min(sx, sy), 0.16f, 0.4f);
    for (const Ref<SceneObject>& look : punto->VisualLado)
      if (look) look->transform().localScale = {1, grosor, 1};
    for (const Ref<SceneObject>& look : punto->VisualArriba)
      if (look) look->transform().localScale = {grosor, 1, 1};
    for (SceneObject* guia : {guiaLado.Get(), guiaArriba.Get()}) {
      if (!guia) continue;
      if (guia == guiaLado.Get()) guia->transform().localScale = {1, grosor * 0.6f, 1};
      if (guia == guiaArriba.Get()) guia->transform().localScale = {grosor * 0.6f, 1, 1};
    }

    using B = Punto::SensorBloqueado;
    const bool sinLado = punto->bloqueaSensor == B::Lado || punto->bloqueaSensor == B::Ambos;
    const bool sinArriba = punto->bloqueaSensor == B::Arriba || punto->bloqueaSensor == B::Ambos;
    if (sinLado) {
      if (guiaLado) guiaLado->SetActive(false);
      if (zonaLado) zonaLado->SetEnabled(false);
    }
    if (sinArriba) {
      if (guiaArriba) guiaArriba->SetActive(false);
      if (zonaArriba) zonaArriba->SetEnabled(false);
    }
  }
};

// Keeps the turn indicator on the skin of the seat in turn during a match.
// The controller moves it only in matches against the computer; in local
// matches it would stay on the first seat.
class IndicadorTurno final : public ComponentOf<IndicadorTurno> {
 public:
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;

  void Update() override {
    const Tablero* t = tablero.Get();
    Punto* p = controlador ? controlador->JugadorActual.Get() : nullptr;
    if (!t || !p || t->Puntos.empty() || t->VisualJugadorSeleccionada.empty()) return;
    const std::string& id = t->VisualJugadorActual();
    for (const Ref<SceneObject>& look : p->VisualCompleto) {
      if (!look || !look->activeSelf()) continue;
      const auto* spawn = look->GetComponent<ItemSpawnV2>();
      if (spawn && spawn->Id == id) return;
    }
    p->PuntoCompleto(id);
  }
};

// Shows the inventory's coins on its label, every frame.
class SaldoMonedas final : public ComponentOf<SaldoMonedas> {
 public:
  Ref<inventarioOfflineV5> inventario;
  Ref<Text> etiqueta;

  void Update() override {
    if (inventario && etiqueta) etiqueta->text = std::to_string(inventario->getDinero());
  }
};

// Lays the level cards below its object out in a grid, in child order, every
// frame: the controller makes the challenge cards as copies of one template,
// all at the template's place.
class RejillaNiveles final : public ComponentOf<RejillaNiveles> {
 public:
  int columnas = 3;
  Vec2 origen{110, 420};
  Vec2 celda{260, 220};
  Vec2 separacion{40, 40};

  void Start() override { Ordenar(); }
  void Update() override { Ordenar(); }

  void Ordenar() {
    int k = 0;
    for (std::size_t i = 0; i < owner().childCount(); ++i) {
      SceneObject& hijo = owner().child(i);
      if (hijo.destroying() || !hijo.activeSelf() || !hijo.GetComponent<BotonNivelBloqueadoConEstrellas>()) continue;
      auto* rt = hijo.GetComponent<RectTransform>();
      if (!rt) continue;
      const float x = origen.x + static_cast<float>(k % columnas) * (celda.x + separacion.x);
      const float y = origen.y + static_cast<float>(k / columnas) * (celda.y + separacion.y);
      rt->anchorMin = rt->anchorMax = {0, 0};
      rt->offsetMin = {x, y};
      rt->offsetMax = {x + celda.x, y + celda.y};
      ++k;
    }
  }
};

// Centres the seat columns of the in-match display on the seats in play.
class ColumnasAsientos final : public ComponentOf<ColumnasAsientos> {
 public:
  Ref<Tablero> tablero;
  std::vector<Ref<RectTransform>> columnas;
  float ancho = 240;

  void Update() override {
    if (!tablero) return;
    const auto n = static_cast<std::size_t>(std::clamp(tablero->LimiteJugadores, 2, 4));
    const float x0 = (kAncho - static_cast<float>(n) * ancho) / 2;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      RectTransform* rt = columnas[k].Get();
      if (!rt) continue;
      const float x = k < n ? x0 + static_cast<float>(k) * ancho : kAncho;  // seats out of play leave the screen
      rt->offsetMin.x = x;
      rt->offsetMax.x = x + ancho;
    }
  }
};

// Marks the multiplayer seat button that matches the board's seat count.
class ResaltarAsientos final : public ComponentOf<ResaltarAsientos> {
 public:
  Ref<Tablero> tablero;
  std::vector<Ref<Image>> fondos;  // the buttons for 2, 3 and 4 seats

  void Update() override {
    if (!tablero) return;
    for (std::size_t i = 0; i < fondos.size(); ++i) {
      if (Image* img = fondos[i].Get()) img->color = tablero->LimiteJugadores == static_cast<int>(i) + 2 ? kAcento : kPapel;
    }
  }
};

// Shows the stored audio settings on the settings panel's bar and switches.
// The audio settings apply a stored text to the mixer only and leave the
// widgets where they were authored, so a second start would show music on
// while it is off; this moves them silently, after the settings started.
class SincronizarAjustesAudio final : public ComponentOf<SincronizarAjustesAudio> {
 public:
  void Start() override {
    const manejadorAudioMixer* audio = owner().GetComponent<manejadorAudioMixer>();
    if (!audio) return;
    using Modo = manejadorAudioMixer::modoAudioMixer;
    if (Scrollbar* barra = audio->v_SliderVolumen.Get()) barra->SetValueWithoutNotify(audio->v_volumen);
    if (Toggle* t = audio->v_toggleMusica.Get()) t->SetIsOnWithoutNotify(audio->v_modo == Modo::todo || audio->v_modo == Modo::sinSFX);
    if (Toggle* t = audio->v_toggleSFX.Get()) t->SetIsOnWithoutNotify(audio->v_modo == Modo::todo || audio->v_modo == Modo::sinMusica);
  }
};

// The back key (Escape): the back button of the panel on top, as if tapped;
// in a match with no panel over it, the pause / menu button; on the main
// menu, the quit button, which asks in the farewell panel. Nothing while the
// loading screen or the house advert shows.
class TeclaAtras final : public ComponentOf<TeclaAtras> {
 public:
  // Panels from the top down, each with its back button ("" : none).
  std::vector<std::pair<Ref<SceneObject>, std::string>> paneles;
  std::map<std::string, Ref<Button>> botones;

  void Update() override {
    if (!engine().input().GetKeyDown(Key::Escape)) return;
    for (const auto& [panel, boton] : paneles) {
      if (!panel || !panel->activeInHierarchy()) continue;
      if (boton.empty()) return;
      const auto it = botones.find(boton);
      Button* b = it == botones.end() ? nullptr : it->second.Get();
      if (b && b->owner().activeInHierarchy() && b->IsInteractable()) b->onClick.Invoke();
      return;
    }
  }
};

// Holds the references of the built scene for ReferenciasEscenaJuego.
class ReferenciasEscena final : public ComponentOf<ReferenciasEscena> {
 public:
  EscenaJuego escena;
};

// ---------------------------------------------------------------- building blocks

// The scene's references, made before the building blocks that fill them.
struct EscenaEnConstruccion {
  EscenaJuego escena_;
};

class Constructor : private EscenaEnConstruccion, private PiezasEscena {
 public:
  Constructor(Scene& scene, const OpcionesEscena& opciones) : PiezasEscena(scene, escena_), opciones_(opciones) {}

  void Construir();

 private:
  // A cell view in the UI that only shows a box face (turn indicator, seat
  // previews, loot-box reward): one Image look per skin.
  Punto& CeldaVista(SceneObject& o) {
    Imagen(o, "boton", kPizarraClara);
    Punto& punto = o.AddComponent<Punto>();
    SceneObject& cara = Relleno("Completo", o);
    for (const std::string& id : SkinsDelJuego()) {
      SceneObject& look = Elemento("Completo_" + id, cara, {0, 0}, {1, 1}, {8, 8}, {-8, -8});
      Imagen(look, "cara-" + id, ColorDeSkin(id));
      look.AddComponent<ItemSpawnV2>(id);
      look.SetActive(false);
      punto.VisualCompleto.emplace_back(look);
    }
    punto.Completo = cara;
    return punto;
  }

  // A level card: caption, lock and three stars (all on or all off).
  SceneObject& TarjetaNivel(const std::string& nombre, SceneObject& padre, float x, float y) {
    SceneObject& o = Caja(nombre, padre, x, y, 260, 220);
    Imagen(o, "boton", kPapel, true);
    Pulsador(o);
    auto& tarjeta = o.AddComponent<BotonNivelBloqueadoConEstrellas>();
    SceneObject& etiqueta = Elemento("Etiqueta", o, {0, 0}, {1, 0}, {0, 20}, {0, 120});
    tarjeta.EtiquetaText = TextoEn(etiqueta, "", kLetraBoton, kTinta, TextAlignment::Center, FontStyle::Bold);
    SceneObject& estrellas = Elemento("Estrellas", o, {0.5f, 1}, {0.5f, 1}, {-105, -90}, {105, -30});
    for (int k = 0; k < 3; ++k) {
      SceneObject& e = Caja("Estrella" + std::to_string(k + 1), estrellas, static_cast<float>(k) * 75, 0, 60, 60);
      tarjeta.EstrellaImagen.emplace_back(Imagen(e, "estrella", BotonNivelBloqueadoConEstrellas::kColorFacil));
      e.AddComponent<EstrellaBotonNivel>();
      e.SetActive(false);
    }
    SceneObject& candado = Elemento("Candado", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, 0}, {45, 90});
    tarjeta.BloqueadoImagen = Imagen(candado, "candado", kTinta);
    return o;
  }

  void Mundo();
  void PlantillaCelda();
  void ObjetoJuego();
  void Lienzo();
  void Marcador();
  void Principal();
  void Arcade();
  void Desafios();
  void Multijugador();
  void Tienda();
  void LootBox();
  void Ajustes();
  void FinJuego();
  void Carga();
  void Despedida();
  void Anuncios();
  // Binds every button to its operation, once every panel exists.
  void Enlazar();

  const OpcionesEscena& opciones_;
  std::vector<Ref<Text>> textosDificultad_;
  std::vector<Ref<Image>> iconosDificultad_;
};

// Every translated label, also in closed panels, and the difficulty names
// (written by the opponent only when the level changes) in the new language.
void RefrescarTextos(Scene& scene, const Ref<HeuristicaPuntosYRayas>& heuristica) {
  for (SceneObject* o : scene.AllObjects(true)) {
    for (textoIdiomaV2* t : o->GetComponents<textoIdiomaV2>()) t->actualizarTexto();
  }
  if (HeuristicaPuntosYRayas* h = heuristica.Get()) {
    const std::string nombre =
        idiomaV2::textoTraducido(scene.engine(), HeuristicaPuntosYRayas::Nombre(h->DificultadSelecionada));
    for (const Ref<Text>& t : h->TextosDificultad)
      if (t) t->text = nombre;
  }
}

// ---------------------------------------------------------------- the world

void Constructor::Mundo() {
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

void Constructor::PlantillaCelda() {
  SceneObject& celda = s_.CreateObject("PlantillaPunto");
  Punto& punto = celda.AddComponent<Punto>();
  AjusteCelda& ajuste = celda.AddComponent<AjusteCelda>();

  // Holders: unit pieces centred on their origin, which the board scales and places.
  auto holder = [&](const std::string& nombre, std::vector<Ref<SceneObject>>& visuales, const char* arte,
                    float alfa, int orden) -> SceneObject& {
    SceneObject& h = s_.CreateObject(nombre, &celda);
    for (const std::string& id : SkinsDelJuego()) {
      SceneObject& look = s_.CreateObject(nombre + "_" + id, &h);
      Color c = ColorDeSkin(id);
      c.a = alfa;
      look.AddComponent<Sprite>(std::string(arte) + "-" + id, c, orden);
      look.AddComponent<ItemSpawnV2>(id);
      look.SetActive(false);
      visuales.emplace_back(look);
    }
    return h;
  };
  SceneObject& lado = holder("Lado", punto.VisualLado, "barra", 1, 1);
  SceneObject& arriba = holder("Arriba", punto.VisualArriba, "barra", 1, 1);
  SceneObject& completo = holder("Completo", punto.VisualCompleto, "cara", 0.85f, 0);
  punto.Lado = lado;
  punto.Arriba = arriba;
  punto.Completo = completo;

  // A faint guide where a line may be drawn, and the line's touch zone.
  auto guia = [&](SceneObject& h) -> SceneObject& {
    SceneObject& g = s_.CreateObject("Guia", &h);
    g.AddComponent<Sprite>("barra-5000", Color{kTinta.r, kTinta.g, kTinta.b, 0.12f}, -1);
    return g;
  };
  auto zona = [&](SceneObject& h, const char* nombre, Vec2 tamano, SensorRaya::Modo modo) -> BoxCollider2D& {
    SceneObject& z = s_.CreateObject(nombre, &h);
    auto& col = z.AddComponent<BoxCollider2D>();
    col.size = tamano;
    z.AddComponent<SensorRaya>(modo);
    return col;
  };
  // Effects under the holders, which the cell's broadcasts reach: the line's
  // sound (5), and the box's sound (7) with a burst in the look's colour.
  const SonidosTavix& sonidos = s_.engine().Service<SonidosTavix>();
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoLado", &lado), sonidos.linea, Punto::kEfectoRaya);
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoArriba", &arriba), sonidos.linea, Punto::kEfectoRaya);
  SonidosTavix::AgregarEfecto(s_.CreateObject("EfectoCaja", &completo), sonidos.caja, Punto::kEfectoCaja);
  for (const Ref<SceneObject>& look : punto.VisualCompleto) efectoParticulas::AgregarEstallido(*look, Punto::kEfectoCaja);

  ajuste.guiaLado = guia(lado);
  ajuste.guiaArriba = guia(arriba);
  ajuste.zonaLado = zona(lado, "ZonaLado", {1, 0.5f}, SensorRaya::Modo::Lado);
  ajuste.zonaArriba = zona(arriba, "ZonaArriba", {0.5f, 1}, SensorRaya::Modo::Arriba);

  SceneObject& dot = s_.CreateObject("Punto", &celda);
  dot.transform().localScale = {punto.desplazamientoBase, punto.desplazamientoBase, 1};
  dot.AddComponent<Sprite>("punto", kTinta, 2);

  // The cell indices, for debugging only: kept switched off.
  SceneObject& texto = s_.CreateObject("Texto", &celda);
  punto.textMesh = texto.AddComponent<TextMesh>();
  texto.SetActive(false);

  celda.SetActive(false);
  e_.plantillaPunto = celda;
}

void Constructor::ObjetoJuego() {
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
  // The online components (ControladorOnlinePuntosYCajas,
  // JuegoOnlinePuntosYCajas) follow here once online play exists.

  SceneObject& eje = s_.CreateObject("eje", &juego);
  tablero.puntoGameObjet = e_.plantillaPunto;
  tablero.eje = eje;
  // Seats 2 and 3 of local matches; the scene keeps them apart from seats 0
  // and 1 when a multiplayer match opens.
  tablero.VisualJugadorSeleccionada = {"0", "1", "2", "3"};
  tablero.SalidaAudioJuego = std::string(SonidosTavix::kGrupoSFX);
  controlador.VersionJuego = version;
  heuristica.SpriteDificultad = {"icono-facil", "icono-normal", "icono-dificil"};

  e_.tablero = tablero;
  e_.controlador = controlador;
  e_.heuristica = heuristica;
  e_.niveles = niveles;
  e_.inventario = inventario;
  e_.anuncios = anuncios;
}

// ---------------------------------------------------------------- the UI

void Constructor::Lienzo() {
  SceneObject& lienzo = s_.CreateObject("Canvas");
  Canvas& canvas = lienzo.AddComponent<Canvas>();
  canvas.referenceResolution = {kAncho, 1920};
  // The whole reference height shows in landscape and tablet windows too.
  canvas.scaleMode = CanvasScaleMode::MatchByShape;
  lienzo.AddComponent<RectTransform>().Stretch();
  lienzo_ = &lienzo;
  e_.lienzo = canvas;
}

void Constructor::Marcador() {
  SceneObject& o = Relleno("Marcador", *lienzo_);
  auto& marco = o.AddComponent<MarginBox>();
  marco.maxWidth = kAncho;
  marco.reservedBottom = kFranjaBanner;
  UiJuegoPuntosYRayas& ui = o.AddComponent<UiJuegoPuntosYRayas>();
  JuegoPuntosYRayas& c = *e_.controlador;
  const float columna = (kAncho - 2 * kMargen) / 4;
  auto& columnas = o.AddComponent<ColumnasAsientos>();
  columnas.tablero = e_.tablero;
  columnas.ancho = columna;
  const std::array<Ref<Text>*, 4> puntos{&ui.PuntosJugador1Text, &ui.PuntosJugador2Text, &ui.PuntosJugador3Text,
                                         &ui.PuntosJugador4Text};
  for (std::size_t k = 0; k < puntos.size(); ++k) {
    const float x = kMargen + static_cast<float>(k) * columna;
    SceneObject& asiento = Caja("Asiento" + std::to_string(k + 1), o, x, 50, columna, 250);
    columnas.columnas.emplace_back(asiento.GetComponent<RectTransform>());
    SceneObject& vista = Elemento("VistaPreviaJugador" + std::to_string(k + 1), asiento, {0.5f, 0}, {0.5f, 0},
                                  {-60, 0}, {60, 120});
    c.VistaPreviaJugador.emplace_back(CeldaVista(vista));
    SceneObject& etiqueta = Elemento("Puntos", asiento, {0, 0}, {1, 0}, {0, 130}, {0, 240});
    *puntos[k] = TextoEn(etiqueta, "", 84, kPapel, TextAlignment::Center, FontStyle::Bold);
  }
  SceneObject& turno = Caja("JugadorActual", o, 380, 310, 90, 90);
  c.JugadorActual = CeldaVista(turno);
  SceneObject& combo = Caja("Combo", o, 490, 310, 260, 90);
  ui.ComboText = TextoEn(combo, "x00", 64, kAcento, TextAlignment::Left, FontStyle::Bold);
  auto& indicador = o.AddComponent<IndicadorTurno>();
  indicador.tablero = e_.tablero;
  indicador.controlador = e_.controlador;

  Boton("Marcador/Menu", Caja("Menu", o, kMargen + 40, 1600, 440, 140), "menu", false, kPapel, kTinta);
  Boton("Marcador/Reiniciar", Caja("Reiniciar", o, kAncho - kMargen - 480, 1600, 440, 140), "reiniciar", false,
        kAcento, kTinta);
  e_.marcador = o;
  e_.ui = ui;
  c.JuegoMenu = ui;
}

void Constructor::Principal() {
  SceneObject& p = Panel("PrincipalMenu");
  p.GetComponent<menuV2>()->isOpen = true;
  SceneObject& titulo = Elemento("Titulo", p, {0, 0}, {1, 0}, {kMargen, 170}, {-kMargen, 340});
  TextoEn(titulo, "Puntos", 150, kPapel, TextAlignment::Center, FontStyle::Bold);

  // The coin balance, top right.
  SceneObject& saldo = Elemento("Monedas", p, {1, 0}, {1, 0}, {-380, kMargen}, {-kMargen, kMargen + 90});
  SceneObject& moneda = Caja("Moneda", saldo, 0, 10, 70, 70);
  Imagen(moneda, "moneda", kOro);
  SceneObject& cifra = Elemento("Cifra", saldo, {0, 0}, {1, 1}, {85, 0}, {0, 0});
  Text& monedas = TextoEn(cifra, "0", 64, kOro, TextAlignment::Right, FontStyle::Bold);
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = monedas;
  e_.monedasPrincipal = monedas;

  BotonGrande("Principal", p, "Arcade", "arcade", 470, kAcento);
  BotonGrande("Principal", p, "Desafios", "desafio", 640);
  BotonGrande("Principal", p, "Multijugador", "Multijugador", 810);
  // The online button goes here (between multiplayer and the store) once
  // online play exists.
  BotonGrande("Principal", p, "Tienda", "tienda", 980);
  BotonGrande("Principal", p, "LootBox", "cajaPremios", 1150);

  // A row of round icon buttons with a small caption under each.
  const float lado = 190, hueco = (kAncho - 2 * kMargen - 4 * lado) / 3;
  auto icono = [&](int k, const std::string& nombre, const std::string& sprite, const std::string& id) -> SceneObject& {
    const float x = kMargen + static_cast<float>(k) * (lado + hueco);
    SceneObject& b = Caja(nombre, p, x, 1420, lado, lado);
    Imagen(b, "boton-redondo", kPizarraClara, true);
    e_.botones["Principal/" + nombre] = Pulsador(b);
    SceneObject& img = Elemento("Icono", b, {0, 0}, {1, 1}, {40, 40}, {-40, -40});
    Imagen(img, sprite, kPapel);
    SceneObject& pie = Caja("Pie", p, x - 30, 1620, lado + 60, 70);
    if (!id.empty()) Traducido(pie, id, kLetraPequena, kPapel);
    return b;
  };
  SceneObject& dificultad = icono(0, "Dificultad", "icono-facil", "");
  iconosDificultad_.emplace_back(dificultad.FindChild("Icono")->GetComponent<Image>());
  SceneObject* pieDificultad = p.FindChild("Pie");
  textosDificultad_.emplace_back(TextoEn(*pieDificultad, "", kLetraPequena, kPapel, TextAlignment::Center,
                                         FontStyle::Regular));
  icono(1, "Idioma", "icono-idioma", "nombreIdioma");
  icono(2, "Ajustes", "icono-ajustes", "ajustes");
  icono(3, "Salir", "icono-salir", "salir");
  e_.principal = p;
  e_.controlador->PrincipalMenu = p;
}

void Constructor::Arcade() {
  SceneObject& p = Panel("ArcadeMenu");
  Titulo(p, "arcade");
  Subtitulo(p, "elegirTamano");
  for (int n = 4; n <= 15; ++n) {
    const int k = n - 4;
    const std::string id = "a" + std::to_string(n);
    SceneObject& tarjeta =
        TarjetaNivel(id, p, 110 + static_cast<float>(k % 3) * 300, 380 + static_cast<float>(k / 3) * 260);
    auto* nivel = tarjeta.GetComponent<BotonNivelBloqueadoConEstrellas>();
    nivel->Id = id;
    nivel->Duenio = e_.juego;
    e_.botones["Arcade/" + id] = tarjeta.GetComponent<Button>();
  }
  Volver("Arcade", p);
  e_.arcade = p;
  e_.controlador->ArcadeMenu = p;
}

void Constructor::Desafios() {
  SceneObject& p = Panel("DesafiosMenu");
  Titulo(p, "desafio");
  Subtitulo(p, "tamanoTablero");
  for (int n = 6; n <= 13; ++n) {
    const int k = n - 6;
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    SceneObject& b = Caja(etiqueta, p, 110 + static_cast<float>(k % 2) * 450, 400 + static_cast<float>(k / 2) * 190,
                          410, 150);
    Boton("Desafios/" + etiqueta, b, etiqueta, true, kPapel, kTinta);
  }
  Volver("Desafios", p);
  e_.desafios = p;
  e_.controlador->DesafiosMenu = p;

  SceneObject& lista = Panel("DesafiosSeleccionarMenu");
  Titulo(lista, "desafio");
  Subtitulo(lista, "elegirDesafio");
  lista.AddComponent<RejillaNiveles>();
  Volver("DesafiosSeleccionar", lista);
  e_.desafiosSeleccionar = lista;
  e_.controlador->DesafiosSeleccionarMenu = lista;

  // The card template of the challenge list, switched off outside every panel.
  SceneObject& plantilla = TarjetaNivel("BotonNivel", *lienzo_, 110, 420);
  plantilla.SetActive(false);
  e_.controlador->BotonNivelGameObjet = plantilla;
}

void Constructor::Multijugador() {
  SceneObject& p = Panel("MultijugadorLocalMenu");
  Titulo(p, "partidaLocal");
  Traducido(Centrada("Jugadores", p, 330, 900, 80), "numeroJugadores", kLetraPequena + 8, kGris);
  auto& resaltar = p.AddComponent<ResaltarAsientos>();
  resaltar.tablero = e_.tablero;
  for (int n = 2; n <= 4; ++n) {
    SceneObject& b = Caja("Jugadores" + std::to_string(n), p, 150 + static_cast<float>(n - 2) * 280, 430, 220, 180);
    Boton("Multijugador/Jugadores" + std::to_string(n), b, std::to_string(n), true, kPapel, kTinta, 96);
    resaltar.fondos.emplace_back(b.GetComponent<Image>());
  }
  Traducido(Centrada("Tamano", p, 700, 900, 80), "tamanoTablero", kLetraPequena + 8, kGris);
  for (int n = 4; n <= 9; ++n) {
    const int k = n - 4;
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    SceneObject& b = Caja("Tamano" + std::to_string(n), p, 110 + static_cast<float>(k % 3) * 300,
                          800 + static_cast<float>(k / 3) * 200, 260, 160);
    Boton("Multijugador/Tamano" + std::to_string(n), b, etiqueta, true, kPapel, kTinta);
  }
  Volver("Multijugador", p);
  e_.multijugador = p;
  e_.controlador->MultijugadorLocalMenu = p;
}

void Constructor::Tienda() {
  SceneObject& p = Panel("TiendaMenu");
  Titulo(p, "tienda");
  Subtitulo(p, "aspectos");
  SceneObject& saldo = Elemento("Monedas", p, {1, 0}, {1, 0}, {-300, kMargen}, {-kMargen, kMargen + 70});
  Imagen(Caja("Moneda", saldo, 0, 5, 60, 60), "moneda", kOro);
  auto& saldoComp = p.AddComponent<SaldoMonedas>();
  saldoComp.inventario = e_.inventario;
  saldoComp.etiqueta = TextoEn(Elemento("Cifra", saldo, {0, 0}, {1, 1}, {70, 0}, {0, 0}), "0", 56, kOro,
                               TextAlignment::Right, FontStyle::Bold);
  const std::vector<std::string>& skins = SkinsDelJuego();
  for (std::size_t k = 0; k < skins.size(); ++k) {
    const std::string& id = skins[k];
    SceneObject& b = Caja("Skin" + id, p, 80 + static_cast<float>(k % 4) * 240, 380 + static_cast<float>(k / 4) * 240,
                          200, 200);
    Imagen(b, "boton", kPizarraClara, true);
    Button& widget = Pulsador(b);
    auto& skin = b.AddComponent<botonComprarItemV1>();
    skin.v_id = id;
    skin.v_botonClick = widget;
    b.AddComponent<tieneDuenio>().v_duenio = e_.juego;
    SceneObject& icono = Elemento("Icono", b, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
    skin.v_iconoItem = Imagen(icono, "cara-" + id, ColorDeSkin(id));
    SceneObject& candado = Elemento("Candado", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {-45, -45}, {45, 45});
    skin.v_iconoBloqueo = Imagen(candado, "candado", kPapel);
    SceneObject& marca = Elemento("Equipado", b, {1, 0}, {1, 0}, {-70, 10}, {-10, 70});
    Image& check = Imagen(marca, "check", kAcento);
    check.color.a = 0;
    skin.v_iconoEquipado = check;
    e_.botones["Tienda/Skin" + id] = widget;
  }
  BotonGrande("Tienda", p, "LootBox", "cajaPremios", 1400, kAcento);
  Volver("Tienda", p);
  e_.tienda = p;
  e_.controlador->TiendaMenu = p;
}

void Constructor::LootBox() {
  SceneObject& p = Panel("LootBoxMenu");
  Titulo(p, "cajaPremios");
  menuLootBox& caja = p.AddComponent<menuLootBox>();

  SceneObject& cuentas = Centrada("Cuentas", p, 290, 900, 80);
  Traducido(Caja("MonedasPie", cuentas, 0, 0, 250, 80), "monedas", kLetraPequena, kGris, TextAlignment::Right);
  caja.CoinsText =
      TextoEn(Caja("Monedas", cuentas, 270, 0, 160, 80), "0", 60, kOro, TextAlignment::Left, FontStyle::Bold);
  Traducido(Caja("CajasPie", cuentas, 450, 0, 280, 80), "cajasGanadas", kLetraPequena, kGris, TextAlignment::Right);
  caja.BoxContText =
      TextoEn(Caja("Cajas", cuentas, 750, 0, 150, 80), "0", 60, kPapel, TextAlignment::Left, FontStyle::Bold);

  SceneObject& cerrada = Centrada("CajaCerrada", p, 420, 420, 420);
  Imagen(cerrada, "cofre", Color::FromRgb(0xB8763A));
  caja.LootBoxClosed = cerrada;

  SceneObject& premio = Centrada("Premio", p, 420, 600, 500);
  Traducido(Elemento("Pie", premio, {0, 0}, {1, 0}, {0, 0}, {0, 80}), "nuevoAspecto", kLetraPequena + 8, kPapel);
  SceneObject& montaje = Centrada("PuntoDeMontaje", premio, 100, 360, 360);
  CeldaVista(montaje);
  montaje.AddComponent<AdaptadorPuntoDemontajeAPunto>();
  caja.Rewar = premio;
  caja.PuntoDeMontajeGO = montaje;

  caja.OpenBoxButton = BotonGrande("LootBox", p, "Abrir", "abrir", 960, kAcento);
  caja.GetRewarButton = BotonGrande("LootBox", p, "Reclamar", "aceptar", 960, kAcento);

  SceneObject& compra = Centrada("PanelCompra", p, 1150, 900, 330);
  Imagen(compra, "panel", kPizarraClara);
  SceneObject& precio = Elemento("Precio", compra, {0, 0}, {1, 0}, {40, 20}, {-40, 100});
  Traducido(Caja("Pie", precio, 0, 0, 400, 80), "precio", kLetraPequena, kGris, TextAlignment::Right);
  TextoEn(Caja("Valor", precio, 420, 0, 300, 80), std::to_string(e_.controlador->CostoBox), 60, kOro,
          TextAlignment::Left, FontStyle::Bold);
  caja.ComprarButton = Boton("LootBox/Comprar", Elemento("Comprar", compra, {0, 0}, {0.5f, 0}, {30, 140}, {-15, 290}),
                             "comprarCaja", false, kPapel, kTinta, kLetraPequena + 4);
  Button& video = Boton("LootBox/Video", Elemento("Video", compra, {0.5f, 0}, {1, 0}, {15, 140}, {-30, 290}),
                        "verVideo", false, kPapel, kTinta, kLetraPequena + 4);
  caja.BuyPanel = compra;
  e_.anuncios->BotonVideo = video;

  SceneObject& cerrar = Centrada("Cerrar", p, 1640, 840, 140);
  Boton("LootBox/Cerrar", cerrar, "cerrar", false, kPizarraClara, kPapel);
  e_.lootBox = p;
  e_.menuCaja = caja;
  e_.controlador->LootBoxMenu = p;
}

void Constructor::Ajustes() {
  // The audio settings apply the stored settings when the scene starts, so
  // they come before the panel that closes itself then.
  manejadorAudioMixer* audio = nullptr;
  SceneObject& p = Panel("AjustesMenu", kPizarra,
                         [&](SceneObject& o) {
                           audio = &o.AddComponent<manejadorAudioMixer>();
                           o.AddComponent<SincronizarAjustesAudio>();
                         });
  Titulo(p, "ajustes");
  Traducido(Caja("DificultadPie", p, kMargen + 40, 330, 400, 100), "dificultad", kLetraBoton, kPapel,
            TextAlignment::Left);
  SceneObject& dificultad = Caja("Dificultad", p, 520, 320, 480, 120);
  Imagen(dificultad, "boton", kPapel, true);
  e_.botones["Ajustes/Dificultad"] = Pulsador(dificultad);
  iconosDificultad_.emplace_back(Imagen(Caja("Icono", dificultad, 20, 20, 80, 80), "icono-facil", kTinta));
  textosDificultad_.emplace_back(TextoEn(Elemento("Nombre", dificultad, {0, 0}, {1, 1}, {110, 0}, {-10, 0}), "",
                                         kLetraBoton, kTinta, TextAlignment::Center, FontStyle::Bold));

  Traducido(Caja("IdiomaPie", p, kMargen + 40, 490, 900, 80), "idioma", kLetraBoton, kPapel, TextAlignment::Left);
  // Each language written in itself.
  const std::vector<std::pair<std::string, std::string>> idiomas{
      {"ES", "Español"},  {"EN", "English"},  {"AR", "العربية"},   {"IT", "Italiano"},
      {"DE", "Deutsch"},  {"FR", "Français"}, {"ID", "Indonesia"}, {"PT", "Português"}};
  for (std::size_t k = 0; k < idiomas.size(); ++k) {
    SceneObject& b = Caja("Idioma" + idiomas[k].first, p, 110 + static_cast<float>(k % 2) * 450,
                          590 + static_cast<float>(k / 2) * 150, 410, 120);
    Boton("Ajustes/Idioma" + idiomas[k].first, b, idiomas[k].second, true, kPapel, kTinta, kLetraPequena + 8);
  }

  // The bar gets a row of its own under its caption, which is long in some languages.
  Traducido(Caja("VolumenPie", p, kMargen + 40, 1190, 900, 90), "volumen", kLetraBoton, kPapel, TextAlignment::Left);
  SceneObject& barra = Caja("Volumen", p, kMargen + 40, 1295, kAncho - 2 * kMargen - 80, 50);
  Imagen(barra, "boton", kPizarraClara, true);
  Scrollbar& volumen = barra.AddComponent<Scrollbar>();
  SceneObject& mango = Relleno("Mango", barra);
  Imagen(mango, "boton-redondo", kAcento);
  volumen.handleRect = mango.GetComponent<RectTransform>();
  audio->v_SliderVolumen = volumen;
  for (int k = 0; k < 2; ++k) {
    const std::string nombre = k == 0 ? "Musica" : "Efectos";
    const float y = 1380 + static_cast<float>(k) * 130;
    Traducido(Caja(nombre + "Pie", p, kMargen + 40, y, 400, 100), k == 0 ? "musica" : "efectos", kLetraBoton, kPapel,
              TextAlignment::Left);
    SceneObject& interruptor = Caja(nombre, p, 820, y + 10, 180, 80);
    Imagen(interruptor, "boton", kAcento, true);
    Toggle& toggle = interruptor.AddComponent<Toggle>(true);
    (k == 0 ? audio->v_toggleMusica : audio->v_toggleSFX) = toggle;
  }
  e_.audio = *audio;
  Volver("Ajustes", p);
  e_.ajustes = p;
}

void Constructor::FinJuego() {
  SceneObject& p = Panel("FinJuegoMenu");
  UiFinJuego& fin = p.AddComponent<UiFinJuego>();
  SceneObject& titulo = Elemento("Titulo", p, {0, 0}, {1, 0}, {kMargen, 120}, {-kMargen, 360});
  fin.VictoriaDerrotaText = TextoEn(titulo, "", 110, kPapel, TextAlignment::Center, FontStyle::Bold);

  SceneObject& estrellas = Centrada("Estrellas", p, 400, 660, 200);
  Animator& animador = estrellas.AddComponent<Animator>();
  animador.AddState("Quieto");
  animador.AddState(UiFinJuego::kEstadoEstrellas);
  estrellas.AddComponent<Final3EstrellasAnimatorController>();
  fin.AnimacionEstrellas = animador;
  std::array<Ref<SceneObject>*, 3> refs{&fin.Estrella1, &fin.Estrella2, &fin.Estrella3};
  for (std::size_t k = 0; k < refs.size(); ++k) {
    SceneObject& hueco = Caja("Hueco" + std::to_string(k + 1), estrellas, static_cast<float>(k) * 230, 10, 200, 180);
    Imagen(hueco, "estrella-vacia", kOro);
    SceneObject& estrella = Relleno("Estrella" + std::to_string(k + 1), hueco);
    Imagen(estrella, "estrella", kOro);
    estrella.SetActive(false);
    *refs[k] = estrella;
  }

  // The two-column table: caption, value.
  struct Fila {
    const char* id;
    const char* nombre;
    Ref<Text>* valor;
  };
  const Fila filas[] = {{"tiempo", "Tiempo", &fin.TiempoText},          {"mejor", "MejorCombo", &fin.MejorComboText},
                        {"efectividad", "Efectividad", &fin.EfectividadText}, {"puntuacion", "Puntos", &fin.PuntosText},
                        {"monedasGanadas", "Dinero", &fin.DineroText}};
  float y = 660;
  for (const Fila& f : filas) {
    Traducido(Caja(std::string(f.nombre) + "Pie", p, 120, y, 480, 90), f.id, kLetraPequena + 8, kGris,
              TextAlignment::Left);
    *f.valor = TextoEn(Caja(f.nombre, p, 620, y, 340, 90), "", kLetraBoton, kPapel, TextAlignment::Right,
                       FontStyle::Bold);
    y += 100;
  }
  fin.NivelText = TextoEn(Centrada("Nivel", p, y, 840, 80), "", kLetraPequena, kGris, TextAlignment::Center,
                          FontStyle::Regular);

  fin.SiguienteDesafio = BotonGrande("Fin", p, "Siguiente", "siguienteDesafio", 1300, kAcento);
  BotonGrande("Fin", p, "Reiniciar", "reiniciar", 1470);
  BotonGrande("Fin", p, "Menu", "menu", 1640, kPizarraClara, kPapel);
  e_.finJuego = p;
  e_.fin = fin;
  e_.controlador->FinJuegoMenu = fin;
}

void Constructor::Carga() {
  SceneObject& p = Panel("CargaMenu");
  PantallaCarga& carga = p.AddComponent<PantallaCarga>();
  Titulo(p, "cargando", 640);
  SceneObject& barra = Centrada("Barra", p, 860, 840, 60);
  Imagen(barra, "boton", kPizarraClara);
  SceneObject& relleno = Relleno("Relleno", barra);
  Image& lleno = Imagen(relleno, "boton", kAcento);
  lleno.fillMethod = FillMethod::Horizontal;
  lleno.SetFillAmount(0);
  carga.CargandoImage = lleno;
  carga.PorcentajeText =
      TextoEn(Centrada("Porcentaje", p, 950, 400, 100), "00%", kLetraBoton, kPapel, TextAlignment::Center,
              FontStyle::Bold);
  carga.ContinuarButton = BotonGrande("Carga", p, "Continuar", "jugar", 1200, kAcento);
  e_.carga = p;
  e_.pantallaCarga = carga;
  e_.controlador->CargaMenu = carga;
}

void Constructor::Despedida() {
  SceneObject& p = Panel("DespedidaMenu");
  Titulo(p, "despedida", 420);
  Traducido(Elemento("Pregunta", p, {0, 0}, {1, 0}, {kMargen, 620}, {-kMargen, 760}), "confirmarSalir",
            kLetraBoton, kGris);
  BotonGrande("Despedida", p, "Salir", "salir", 900, kAcento);
  BotonGrande("Despedida", p, "Calificar", "calificarYSalir", 1070);
  BotonGrande("Despedida", p, "Cancelar", "cancelar", 1240, kPizarraClara, kPapel);
  e_.despedida = p;
  e_.controlador->DespedidaMenu = p;
}

void Constructor::Anuncios() {
  // The banner along the bottom edge, below the in-match buttons; off until
  // the advert service shows it.
  // Its strip is reserved whether or not it shows, so that no control ever sits under it.
  SceneObject& franja = Elemento("FranjaBanner", *lienzo_, {0, 1}, {1, 1}, {0, -kFranjaBanner}, {0, 0});
  franja.AddComponent<ReservedArea>();
  SceneObject& banner = Relleno("Banner", franja);
  Imagen(banner, "", kPizarraClara, true);
  Traducido(Relleno("Texto", banner), "anuncioMultijugador", kLetraPequena, kPapel);
  banner.SetActive(false);
  e_.banner = banner;
  e_.anuncios->PanelBanner = banner;

  // The house advert, over everything while it lasts.
  SceneObject& anuncio = Relleno("Anuncio", *lienzo_);
  Imagen(anuncio, "", Color{0.05f, 0.06f, 0.09f, 0.97f}, true);
  TextoEn(Centrada("Marca", anuncio, 560, 900, 200), "Puntos", 150, kAcento, TextAlignment::Center, FontStyle::Bold);
  e_.anuncios->TextoAnuncio = TextoEn(Elemento("Texto", anuncio, {0, 0}, {1, 0}, {kMargen, 820}, {-kMargen, 1100}), "",
                                      kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  e_.anuncio = anuncio;
  e_.anuncios->PanelAnuncio = anuncio;
}

// ---------------------------------------------------------------- bindings

void Constructor::Enlazar() {
  const Ref<JuegoPuntosYRayas> c = e_.controlador;
  const Ref<Tablero> t = e_.tablero;
  const Ref<HeuristicaPuntosYRayas> h = e_.heuristica;
  const Ref<idiomaV2> idioma = e_.idioma;
  const EscenaJuego& e = e_;
  Scene* escena = &s_;

  e_.heuristica->IconosDificultad = iconosDificultad_;
  e_.heuristica->TextosDificultad = textosDificultad_;

  // In-match display.
  Al("Marcador/Menu", [t, p = e.principal] {
    if (t) t->OnClickGamePlayPause();
    Mostrar(p);
  });
  Al("Marcador/Reiniciar", [c] {
    if (c) c->OnClickReiniciarJuego();
  });

  // Main menu.
  Al("Principal/Arcade", [c, p = e.arcade] {
    Mostrar(p);
    if (c) c->OnClickCargarArcadeTodos();
  });
  Al("Principal/Desafios", [p = e.desafios] { Mostrar(p); });
  Al("Principal/Multijugador", [p = e.multijugador] { Mostrar(p); });
  // The store is refreshed once open: its buttons answer broadcasts only then.
  Al("Principal/Tienda", [c, p = e.tienda] {
    Mostrar(p);
    if (c) c->ActualizarStore();
  });
  Al("Principal/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  Al("Principal/Dificultad", [h] {
    if (h) h->OnClickCambiarDificultad();
  });
  // The language button steps through the languages in the resource's order.
  Al("Principal/Idioma", [idioma, h, escena] {
    idiomaV2* i = idioma.Get();
    if (!i || i->TraduccionDisponible.empty()) return;
    const auto& codigos = i->TraduccionDisponible;
    const auto actual = std::find(codigos.begin(), codigos.end(), idiomaV2::idiomaActual(i->engine()));
    const std::size_t siguiente = actual == codigos.end() ? 0 : (actual - codigos.begin() + 1) % codigos.size();
    i->onClickCambiarIdioma(codigos[siguiente]);
    RefrescarTextos(*escena, h);
  });
  Al("Principal/Ajustes", [p = e.ajustes] { Mostrar(p); });
  Al("Principal/Salir", [c] {
    if (c) c->OnClickBotonSalir();
  });

  // Arcade: the cards call the controller themselves.
  Al("Arcade/Volver", [p = e.arcade] { Ocultar(p); });

  // Challenges.
  for (int n = 6; n <= 13; ++n) {
    const std::string etiqueta = std::to_string(n) + "x" + std::to_string(n);
    Al("Desafios/" + etiqueta, [c, etiqueta] {
      if (c) c->OnClickCargarDesafios(etiqueta);
    });
  }
  Al("Desafios/Volver", [p = e.desafios] { Ocultar(p); });
  Al("DesafiosSeleccionar/Volver", [lista = e.desafiosSeleccionar, tamanos = e.desafios] {
    Ocultar(lista);
    Mostrar(tamanos);
  });

  // Local multiplayer.
  for (int n = 2; n <= 4; ++n) {
    Al("Multijugador/Jugadores" + std::to_string(n), [c, n] {
      if (c) c->OnClickCambiarLimiteJugadores(n);
    });
  }
  for (int n = 4; n <= 9; ++n) {
    Al("Multijugador/Tamano" + std::to_string(n), [c, t, n] {
      if (!c || !t) return;
      c->OnClickCrearTableroCuadradoMultijugador(n);
      // Seats 2 and 3 keep the scene's skins, which may be the skin the
      // player equipped or the one drawn for seat 1: give each seat in play a
      // skin no earlier seat wears, before the first line.
      std::vector<std::string>& asientos = t->VisualJugadorSeleccionada;
      for (std::size_t k = 2; k < asientos.size() && k < static_cast<std::size_t>(t->LimiteJugadores); ++k) {
        const auto usado = [&](const std::string& id) {
          return id == "5000" || std::find(asientos.begin(), asientos.begin() + static_cast<long>(k), id) !=
                                     asientos.begin() + static_cast<long>(k);
        };
        if (!usado(asientos[k])) continue;
        for (const std::string& id : SkinsDelJuego()) {
          if (usado(id)) continue;
          asientos[k] = id;
          if (k < c->VistaPreviaJugador.size() && c->VistaPreviaJugador[k]) c->VistaPreviaJugador[k]->PuntoCompleto(id);
          break;
        }
      }
    });
  }
  Al("Multijugador/Volver", [p = e.multijugador] { Ocultar(p); });

  // Store: the skin buttons send "equiparStore" to the game object themselves.
  Al("Tienda/LootBox", [c] {
    if (c) c->OnClickMostrarLootBoxMenu();
  });
  Al("Tienda/Volver", [p = e.tienda] { Ocultar(p); });

  // Loot box: the video button is the advert service's own.
  Al("LootBox/Abrir", [c] {
    if (c) c->OnClickDesbloquearNuevoBox();
  });
  Al("LootBox/Reclamar", [m = e.menuCaja] {
    if (m) m->OnClickClaimRewar();
  });
  Al("LootBox/Comprar", [c] {
    if (c) c->OnClickComprarLootBox();
  });
  Al("LootBox/Cerrar", [p = e.lootBox] { Ocultar(p); });

  // Settings.
  Al("Ajustes/Dificultad", [h] {
    if (h) h->OnClickCambiarDificultad();
  });
  for (const std::string& codigo : IdiomasDelJuego()) {
    if (!e_.botones.contains("Ajustes/Idioma" + codigo)) continue;
    Al("Ajustes/Idioma" + codigo, [idioma, h, escena, codigo] {
      if (!idioma) return;
      idioma->onClickCambiarIdioma(codigo);
      RefrescarTextos(*escena, h);
    });
  }
  // The simple panel announces no closing, so the back button stores the audio settings.
  Al("Ajustes/Volver", [p = e.ajustes, audio = e.audio] {
    if (audio) audio->guardarConfiguracion();
    Ocultar(p);
  });

  // End screen.
  Al("Fin/Siguiente", [c] {
    if (c) c->OnClickContinuarSiguienteDesafio();
  });
  Al("Fin/Reiniciar", [c] {
    if (c) c->OnClickReiniciarJuego();
  });
  Al("Fin/Menu", [fin = e.finJuego, p = e.principal] {
    Ocultar(fin);
    Mostrar(p);
  });

  // Loading screen.
  Al("Carga/Continuar", [carga = e.pantallaCarga] {
    if (carga) carga->OnClickContinuar();
  });

  // Farewell.
  Al("Despedida/Salir", [c] {
    if (c) c->OnClickCerrarJuegoQuit();
  });
  Al("Despedida/Calificar", [c] {
    if (c) c->OnClickCerrarJuegoYCalificar();
  });
  Al("Despedida/Cancelar", [p = e.despedida] { Ocultar(p); });
}

void Constructor::Construir() {
  Mundo();
  PlantillaCelda();
  ObjetoJuego();
  Lienzo();
  // Drawing order: later is on top and takes the touch first.
  Marcador();
  Principal();
  Arcade();
  Desafios();
  Multijugador();
  Tienda();
  LootBox();
  Ajustes();
  FinJuego();
  Carga();
  Despedida();
  Anuncios();
  Enlazar();
  ConstruirEscenaOnline(s_, e_);  // the online components and panels (app/EscenaOnline.h)
  s_.CreateObject("Escena").AddComponent<ReferenciasEscena>().escena = e_;
  auto& atras = s_.CreateObject("TeclaAtras").AddComponent<TeclaAtras>();
  atras.botones = e_.botones;
  atras.paneles = {{e_.anuncio, ""},
                   {e_.despedida, "Despedida/Cancelar"},
                   {e_.carga, ""},
                   {e_.finJuego, "Fin/Menu"},
                   {e_.ajustes, "Ajustes/Volver"},
                   {e_.lootBox, "LootBox/Cerrar"},
                   {e_.tienda, "Tienda/Volver"},
                   {e_.multijugador, "Multijugador/Volver"},
                   {e_.desafiosSeleccionar, "DesafiosSeleccionar/Volver"},
                   {e_.desafios, "Desafios/Volver"},
                   {e_.arcade, "Arcade/Volver"},
                   {e_.principal, "Principal/Salir"},
                   {e_.marcador, "Marcador/Menu"}};
}

}  // namespace

// ---------------------------------------------------------------- public

const std::vector<std::string>& SkinsDelJuego() {
  static const std::vector<std::string> skins{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "5000"};
  return skins;
}

// The colour the art paints the skin in (the Okabe-Ito colours, then four
// more), so that a look tinted with it is drawn in the art's own colours.
Color ColorDeSkin(std::string_view skin) { return arte::ColorDeSkinArte(skin); }

void ConstruirEscenaJuego(Scene& scene, const OpcionesEscena& opciones) { Constructor(scene, opciones).Construir(); }

Button& EscenaJuego::Boton(std::string_view nombre) const {
  const auto it = botones.find(std::string(nombre));
  if (it == botones.end() || !it->second) throw std::out_of_range("EscenaJuego: no button " + std::string(nombre));
  return *it->second;
}

EscenaJuego ReferenciasEscenaJuego(const Scene& scene) {
  if (const auto* refs = scene.FindComponent<ReferenciasEscena>(true)) return refs->escena;
  return {};
}

}  // namespace puntos
