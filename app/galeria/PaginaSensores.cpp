// Gallery page of the kit's sensors: a pad with a SensorDraw (a drag shows
// its direction and distance, a pinch its zoom), a simpleClick2D with a
// one-second cool-down counting the presses it takes and refuses, and a ball
// falling through a sensorEnviaMensaje trigger that answers half a second
// after the ball enters.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/sensores/SensorDraw.h"
#include "Tavix/sensores/sensorEnviaMensaje.h"
#include "Tavix/sensores/simpleClick2D.h"
#include "app/Mensajes.h"
#include "app/galeria/EnFila.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "app/galeria/TextoVivo.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody2D.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_sensores {
namespace {

using namespace galeria;

std::string Traducido(Engine& e, const char* id) { return idiomaV2::textoTraducido(e, id); }

std::string Numero(float v, const char* formato = "%.0f") {
  char texto[32];
  std::snprintf(texto, sizeof texto, formato, static_cast<double>(v));
  return texto;
}

// The drag pad's owner: follows the SensorDraw's messages and moves the mark
// to the finger, sized by the pinch.
class Almohadilla final : public ComponentOf<Almohadilla> {
 public:
  Almohadilla() {
    receive(mensajes::kStartPosition, &Almohadilla::StartPosition);
    receive(mensajes::kOnDrawUpdateDelta, &Almohadilla::OnDrawUpdateDelta);
    receive(mensajes::kOnClickZoom, &Almohadilla::OnClickZoom);
  }
  Ref<SensorDraw> sensor;
  Ref<RectTransform> marca;
  Ref<RectTransform> inicio;
  Vec2 delta{0, 0};
  float zoom = 1;

  void StartPosition() {
    delta = {0, 0};
    Colocar(inicio.Get(), sensor->StartPosition.xy(), 30);
    Colocar(marca.Get(), sensor->StartPosition.xy(), 110 * zoom);
  }
  void OnDrawUpdateDelta(Vec2 d) {
    delta = d;
    Colocar(marca.Get(), sensor->StartPosition.xy() - d, 110 * zoom);
  }
  void OnClickZoom(float cantidad) {
    const auto t = engine().input().touches();
    if (t.size() != 2) return;
    const float ahora = (t[0].position - t[1].position).Length();
    const float antes = ahora + cantidad;
    if (ahora < 1 || antes < 1) return;
    zoom = std::clamp(zoom * ahora / antes, 0.25f, 4.f);
    Colocar(marca.Get(), (t[0].position + t[1].position) * 0.5f, 110 * zoom);
  }

  std::string Texto() const {
    Engine& e = engine();
    std::string s = Traducido(e, "galSensArrastre") + ": ";
    // The offset is the press minus the pointer: a drag to the right is negative.
    const float dx = -delta.x, dy = -delta.y;
    s += Traducido(e, dx >= 0 ? "galSensDerecha" : "galSensIzquierda") + " " + Numero(std::fabs(dx)) + ", ";
    s += Traducido(e, dy >= 0 ? "galSensAbajo" : "galSensArriba") + " " + Numero(std::fabs(dy));
    s += " (" + Numero(delta.Length()) + " px)   " + Traducido(e, "galSensZoom") + " x" + Numero(zoom, "%.2f");
    return s;
  }

 private:
  // An element of the pad at a screen point, `lado` reference pixels wide.
  void Colocar(RectTransform* rt, Vec2 pantalla, float lado) {
    const auto* pad = owner().GetComponent<RectTransform>();
    if (!rt || !pad) return;
    const Rect r = pad->rect();
    if (r.width <= 0 || r.height <= 0) return;
    rt->SetAnchor(
        {std::clamp((pantalla.x - r.x) / r.width, 0.f, 1.f), std::clamp((pantalla.y - r.y) / r.height, 0.f, 1.f)});
    rt->offsetMin = {-lado / 2, -lado / 2};
    rt->offsetMax = {lado / 2, lado / 2};
    rt->owner().SetActive(true);
  }
};

// Every press on the cool-down button, and the ones it let through.
class Pulsaciones final : public ComponentOf<Pulsaciones> {
 public:
  Pulsaciones() { receive(mensajes::kPulsado, &Pulsaciones::Pulsado); }
  int todas = 0;
  int aceptadas = 0;
  void OnPointerDown(const PointerEvent&) override { ++todas; }
  void Pulsado() { ++aceptadas; }
};

// Drops the ball again once it is past the bottom, and keeps what the
// trigger said and when.
class Caida final : public ComponentOf<Caida> {
 public:
  Caida() {
    receive(mensajes::kEntro, &Caida::Entro);
    receive(mensajes::kSalio, &Caida::Salio);
  }
  static constexpr float kX = -1000;  // off the screen's pixels, so no pointer hits it
  Ref<RigidBody2D> bola;
  std::string ultimo;
  double enviado = -1;

  void Soltar() {
    if (RigidBody2D* b = bola.Get()) {
      b->velocity = {0, 0};
      b->transform().localPosition = {kX, 0.5f, 0};
    }
  }
  void Update() override {
    const RigidBody2D* b = bola.Get();
    if (b && b->transform().position().y < -11) Soltar();
  }
  void Entro() {
    ultimo = "galSensEntro";
    enviado = engine().time();
  }
  void Salio() {
    ultimo = "galSensSalio";
    enviado = engine().time();
  }
  std::string Texto() const {
    if (ultimo.empty()) return Traducido(engine(), "galSensEsperando");
    return Traducido(engine(), ultimo.c_str()) + " (" + Numero(static_cast<float>(engine().time() - enviado), "%.1f") +
           " s)";
  }
};

void Construir(PaginaGaleria& p) {
  Engine& e = p.engine();
  Scene& s = p.scene();
  p.Objeto("Idioma").AddComponent<idiomaV2>(LeerRecursoIdiomas(CarpetaAssets(), e.logger()).value_or(""),
                                            IdiomasDelJuego());

  // The drag and pinch pad.
  p.Etiqueta(Traducido(e, "galSensDrag"), 70);
  SceneObject& fila = p.Fila(320);
  SceneObject& pad = Elemento(s, "Almohadilla", fila);
  pad.AddComponent<Image>("").color = kFondoClaro;  // takes the presses
  SceneObject& inicio = Elemento(s, "Inicio", pad);
  Imagen(inicio, "circle", kGris);
  inicio.SetActive(false);
  SceneObject& marca = Elemento(s, "Marca", pad, {0.5f, 0.5f}, {0.5f, 0.5f}, {-55, -55}, {55, 55});
  Imagen(marca, "circle", kAcento);  // waits in the middle for a finger
  SensorDraw& sensor = pad.AddComponent<SensorDraw>();
  sensor.DrawMode = SensorDraw::mode::delta;
  sensor.Owner = pad;
  Almohadilla& almohadilla = pad.AddComponent<Almohadilla>();
  almohadilla.sensor = sensor;
  almohadilla.marca = marca.GetComponent<RectTransform>();
  almohadilla.inicio = inicio.GetComponent<RectTransform>();
  p.Vivo([&almohadilla] { return almohadilla.Texto(); }, 160);

  // The press with a cool-down.
  p.Etiqueta(Traducido(e, "galSensEspera"), 70);
  SceneObject& filaBoton = p.Fila(130);
  SceneObject& boton = Columna(s, "Boton", filaBoton, 0, 2);
  Image& fondo = boton.AddComponent<Image>("boton");
  fondo.color = kAcento;
  Letrero(Elemento(s, "Texto", boton), Traducido(e, "galSensPulsa"), kLetra, kTinta);
  auto& click = boton.AddComponent<simpleClick2D>();
  click.metedo = mensajes::kPulsado;
  click.CooldDownBloqueo = 1;
  Pulsaciones& pulsaciones = boton.AddComponent<Pulsaciones>();
  SceneObject& cuenta = Columna(s, "Cuenta", filaBoton, 1, 2);
  Imagen(cuenta, "", kFondoClaro);
  SceneObject& cuentaTexto = Elemento(s, "Texto", cuenta, {0, 0}, {1, 1}, {12, 0}, {-12, 0});
  Text& textoCuenta = Letrero(cuentaTexto, "", kLetraPequena, kPapel);
  textoCuenta.wrap = true;
  auto& vivo = cuentaTexto.AddComponent<TextoVivo>();
  vivo.texto = textoCuenta;
  vivo.fuente = [&pulsaciones, &click, &fondo, &e] {
    // The button greys while it is locked.
    fondo.color = click.activo ? kAcento : kGris;
    return Traducido(e, "galSensAceptadas") + " " + std::to_string(pulsaciones.aceptadas) + " · " +
           Traducido(e, "galSensRechazadas") + " " + std::to_string(pulsaciones.todas - pulsaciones.aceptadas) + " · " +
           Traducido(e, click.activo ? "galSensListo" : "galSensBloqueado");
  };

  // The ball and the trigger: world objects shown in the row (world x about
  // kX, y from 1 down to -11).
  p.Etiqueta(Traducido(e, "galSensBola"), 70);
  SceneObject& tubo = p.Fila(260);
  Imagen(tubo, "", kFondoClaro);
  const Vec2 desde{Caida::kX - 9, -11.5f};
  const Vec2 hasta{Caida::kX + 9, 1.5f};
  auto enFila = [&](SceneObject& o, Vec2 tamano) {
    o.AddComponentWith<EnFila>([&](EnFila& f) {
      f.desde = desde;
      f.hasta = hasta;
      f.tamano = tamano;
    });
  };
  // The tube runs across the row: the world's y goes along it.
  SceneObject& zona = Elemento(s, "Trigger", tubo);
  zona.transform().localPosition = {Caida::kX, -6, 0};
  Imagen(zona, "", Color{0.9f, 0.62f, 0, 0.35f});
  enFila(zona, {4 * 994.f / 18, 2 * 260.f / 13});
  auto& caja = zona.AddComponent<BoxCollider2D>();
  caja.size = {4, 2};
  caja.isTrigger = true;
  auto& trigger = zona.AddComponent<sensorEnviaMensaje>();
  trigger.mensajeEnter = mensajes::kEntro;
  trigger.mensajeExit = mensajes::kSalio;
  trigger.v_espera = 0.5f;
  trigger.v_frecuenciaMinima = 0.1f;
  SceneObject& bola = Elemento(s, "Bola", tubo);
  bola.SetTag("Player");
  bola.transform().localPosition = {Caida::kX, 0.5f, 0};
  Imagen(bola, "circle", kPapel);
  enFila(bola, {40, 40});
  bola.AddComponent<CircleCollider2D>().radius = 0.5f;
  auto& cuerpo = bola.AddComponent<RigidBody2D>();
  cuerpo.gravityScale = 0.6f;
  Caida& caida = zona.AddComponent<Caida>();
  caida.bola = cuerpo;
  p.Vivo([&caida] { return caida.Texto(); }, 90);
}

[[maybe_unused]] const bool registrada = RegistrarPaginaGaleria(
    {"sensores", "SensorDraw · simpleClick2D · sensorEnviaMensaje", "Drag, pinch, cool-down, trigger", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_sensores
