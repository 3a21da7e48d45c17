// Gallery page of the kit's movers: a route map (mapaNavegable) whose stops
// are simpleClick2D presses and whose character walks to the tapped stop one
// stop at a time, a coin with efectoMagnetico flying into a walking player,
// and a propeller turned by Rotar. The pieces are scene objects moved by the
// components; EnFila shows where they are in the page's rows.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/RecursoIdiomas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/montaje/contenedorObjetosConTag.h"
#include "Tavix/montaje/simpleTag.h"
#include "Tavix/movimiento/Rotar.h"
#include "Tavix/movimiento/efectoMagnetico.h"
#include "Tavix/movimiento/mapaNavegable.h"
#include "Tavix/movimiento/movimiento2DTavix.h"
#include "Tavix/sensores/simpleClick2D.h"
#include "app/galeria/EnFila.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "app/galeria/TextoVivo.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/LineRenderer.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_mapa {
namespace {

using namespace galeria;

std::string Traducido(Engine& e, const char* id) { return idiomaV2::textoTraducido(e, id); }

// World units shown per row: 68 reference pixels a unit across the 994 wide area.
constexpr float kUnidad = 68;
constexpr float kAnchoMundo = 994 / kUnidad;

// Each row shows its own stretch of the world, far from the others.
struct Tramo {
  float x0;
  float alto;  // reference pixels of the row
  Vec2 desde() const { return {x0, 0}; }
  Vec2 hasta() const { return {x0 + kAnchoMundo, alto / kUnidad}; }
};

void MostrarEnFila(SceneObject& o, const Tramo& t, float lado) {
  o.AddComponentWith<EnFila>([&](EnFila& f) {
    f.desde = t.desde();
    f.hasta = t.hasta();
    f.tamano = {lado, lado};
  });
}

// The owner of the map: a tap on a stop sets the goal, and the character
// walks there a stop at a time, each arrival asking for the next.
class Caminante final : public ComponentOf<Caminante> {
 public:
  Caminante() {
    receive(mensajes::kClickEnPuntoDeRuta, &Caminante::clickEnPuntoDeRuta);
    receive(mensajes::kMovimientoMapaCompleto, &Caminante::movimientoMapaCompleto);
  }
  Ref<mapaNavegable> mapa;
  int objetivo = 0;
  bool caminando = false;

  void clickEnPuntoDeRuta(const std::string& id) {
    objetivo = std::stoi(id);
    if (!caminando) Siguiente();
  }
  void movimientoMapaCompleto() {
    caminando = false;
    Siguiente();
  }
  std::string Texto() const {
    const mapaNavegable* m = mapa.Get();
    if (!m) return "";
    if (caminando) return Traducido(engine(), "galMapaHacia") + " " + std::to_string(m->posicionActual + 1);
    return Traducido(engine(), "galMapaEn") + " " + std::to_string(m->posicionActual + 1);
  }

 private:
  void Siguiente() {
    mapaNavegable* m = mapa.Get();
    if (!m || m->posicionActual == objetivo) return;
    caminando = true;
    m->moverPuntoRuta(std::to_string(m->posicionActual + (objetivo > m->posicionActual ? 1 : -1)));
  }
};

// The player walking to and fro, and the coins: a new one a second after the
// last shrank away.
class Monedas final : public ComponentOf<Monedas> {
 public:
  Tramo tramo{};
  Ref<movimiento2DTavix> jugador;
  Ref<SceneObject> fila;
  Ref<SceneObject> moneda;
  int recogidas = 0;
  double siguiente = 0;
  bool haciaLaDerecha = true;
  int cuenta = 0;

  void Update() override {
    if (movimiento2DTavix* j = jugador.Get(); j && !j->movimientoActivo) {
      const Vec3 izquierda{tramo.x0 + 1, 1, 0};
      const Vec3 derecha{tramo.x0 + kAnchoMundo - 1, 1, 0};
      j->mover2D(j->transform().position(), haciaLaDerecha ? derecha : izquierda);
      haciaLaDerecha = !haciaLaDerecha;
    }
    SceneObject* m = moneda.Get();
    if (m && m->transform().localScale.x < 0.08f) {
      scene().Destroy(*m);
      moneda.Reset();
      ++recogidas;
      siguiente = engine().time() + 1;
    }
    if (!moneda && engine().time() >= siguiente) Nueva();
  }

 private:
  void Nueva() {
    SceneObject* f = fila.Get();
    if (!f) return;
    // Alternating places along the row.
    const float x = tramo.x0 + 3 + static_cast<float>((cuenta++ * 5) % 9);
    SceneObject& m = Elemento(scene(), "Moneda", *f);
    m.transform().localPosition = {x, tramo.alto / kUnidad - 0.9f, 0};
    Imagen(m, "circle", kAcento);
    MostrarEnFila(m, tramo, 56);
    auto& zona = m.AddComponent<CircleCollider2D>();
    zona.radius = 1.4f;
    zona.isTrigger = true;
    m.AddComponent<efectoMagnetico>().objetoBase = m;
    moneda.Reset(&m);
  }
};

void Construir(PaginaGaleria& p) {
  Engine& e = p.engine();
  Scene& s = p.scene();
  p.Objeto("Idioma").AddComponent<idiomaV2>(LeerRecursoIdiomas(CarpetaAssets(), e.logger()).value_or(""),
                                            IdiomasDelJuego());

  // The route map.
  p.Etiqueta(Traducido(e, "galMapaRuta"), 70);
  const Tramo ruta{0, 340};
  SceneObject& filaMapa = p.Fila(ruta.alto);
  Imagen(filaMapa, "", kFondoClaro);
  SceneObject& mapa = Elemento(s, "Mapa", filaMapa);
  mapa.AddComponent<contenedorObjetosConTag>().tag = contenedorObjetosConTag::tagTavix::desafiosMapa;
  s.CreateObject("Ruta", &mapa).AddComponent<LineRenderer>();
  const std::vector<Vec2> paradas = {{1.2f, 1.2f}, {3.6f, 3.6f},  {6.1f, 1.4f},
                                     {8.6f, 3.8f}, {11.2f, 1.3f}, {13.4f, 3.5f}};
  // The route drawn as a dotted path under the stops.
  for (std::size_t k = 1; k < paradas.size(); ++k) {
    const Vec2 a = paradas[k - 1], b = paradas[k];
    const int puntos = static_cast<int>((b - a).Length() / 0.45f);
    for (int i = 1; i < puntos; ++i) {
      const Vec2 q = a + (b - a) * (static_cast<float>(i) / static_cast<float>(puntos));
      SceneObject& punto = Elemento(s, "Camino", mapa);
      punto.transform().localPosition = {q.x, q.y, 0};
      Imagen(punto, "circle", kGris);
      MostrarEnFila(punto, ruta, 10);
    }
  }
  for (std::size_t k = 0; k < paradas.size(); ++k) {
    SceneObject& parada = Elemento(s, "Parada" + std::to_string(k + 1), mapa);
    parada.transform().localPosition = {paradas[k].x, paradas[k].y, 0};
    Imagen(parada, "circle", kPapel).raycastTarget = true;  // takes the taps
    Letrero(Elemento(s, "Numero", parada), std::to_string(k + 1), kLetraPequena, kTinta);
    MostrarEnFila(parada, ruta, 84);
    parada.AddComponent<simpleTag>(mapaNavegable::kTagPunto);
    parada.AddComponent<simpleClick2D>().modo = simpleClick2D::modoMensaje::padre;
  }
  SceneObject& personaje = Elemento(s, "Personaje", mapa);
  Imagen(personaje, "cara-1");
  MostrarEnFila(personaje, ruta, 70);
  auto& paso = personaje.AddComponent<movimiento2DTavix>();
  paso.velocidad = 4;
  paso.reporte = movimiento2DTavix::modoReporte::padres;
  auto& navegable = mapa.AddComponentWith<mapaNavegable>([&](mapaNavegable& m) { m.personajePrincipal = personaje; });
  auto& caminante = mapa.AddComponent<Caminante>();
  caminante.mapa = navegable;
  p.Vivo([&caminante] { return caminante.Texto(); }, 90);

  // The magnet: a player walking along the row, coins flying into it.
  p.Etiqueta(Traducido(e, "galMapaIman"), 70);
  const Tramo iman{100, 200};
  SceneObject& filaIman = p.Fila(iman.alto);
  Imagen(filaIman, "", kFondoClaro);
  SceneObject& jugador = Elemento(s, "Jugador", filaIman);
  jugador.SetTag("Player");
  jugador.transform().localPosition = {iman.x0 + 1, 1, 0};
  Imagen(jugador, "cara-3");
  MostrarEnFila(jugador, iman, 80);
  jugador.AddComponent<CircleCollider2D>().radius = 0.5f;
  auto& andar = jugador.AddComponent<movimiento2DTavix>();
  andar.velocidad = 2.5f;
  auto& monedas = filaIman.AddComponent<Monedas>();
  monedas.tramo = iman;
  monedas.jugador = andar;
  monedas.fila = filaIman;
  SceneObject& cuenta = Elemento(s, "Cuenta", filaIman, {0.6f, 0}, {1, 0}, {0, 8}, {-16, 64});
  Text& textoCuenta = Letrero(cuenta, "", kLetraPequena, kPapel, TextAlignment::Right);
  auto& vivo = cuenta.AddComponent<TextoVivo>();
  vivo.texto = textoCuenta;
  vivo.fuente = [&monedas, &e] { return Traducido(e, "galMapaMonedas") + " " + std::to_string(monedas.recogidas); };

  // The rotation: a propeller of two arms of dots about its centre.
  p.Etiqueta(Traducido(e, "galMapaGiro"), 70);
  const Tramo giro{200, 200};
  SceneObject& filaGiro = p.Fila(giro.alto);
  Imagen(filaGiro, "", kFondoClaro);
  SceneObject& molino = Elemento(s, "Molino", filaGiro);
  molino.transform().localPosition = {giro.x0 + kAnchoMundo / 2, giro.alto / kUnidad / 2, 0};
  for (int brazo = 0; brazo < 2; ++brazo) {
    for (int i = -4; i <= 4; ++i) {
      if (i == 0 && brazo == 1) continue;
      SceneObject& punto = Elemento(s, "Punto", molino);
      const float r = 0.32f * static_cast<float>(i);
      punto.transform().localPosition = brazo == 0 ? Vec3{r, 0, 0} : Vec3{0, r, 0};
      Imagen(punto, "circle", i == 4 && brazo == 0 ? kAcento : kPapel);
      MostrarEnFila(punto, giro, i == 0 ? 40 : 26);
    }
  }
  auto& rotar = molino.AddComponent<Rotar>();
  rotar.zRotation = 2;  // degrees a step, 0.0167 s apart: 120 degrees a second
  std::vector<Button*> botones = p.Botones({{Traducido(e, "galMapaGirar"), [&rotar] { rotar.OnRotar(); }},
                                            {Traducido(e, "galMapaParar"), [&rotar] { rotar.OffRotar(); }}},
                                           110);
  (void)botones;
  SceneObject& angulo = Elemento(s, "Angulo", filaGiro, {0.6f, 0}, {1, 0}, {0, 8}, {-16, 64});
  Text& textoAngulo = Letrero(angulo, "", kLetraPequena, kPapel, TextAlignment::Right);
  auto& vivoAngulo = angulo.AddComponent<TextoVivo>();
  vivoAngulo.texto = textoAngulo;
  vivoAngulo.fuente = [&molino] {
    char texto[32];
    const float grados = std::fmod(molino.transform().rotation() + 360.f, 360.f);
    std::snprintf(texto, sizeof texto, "%.0f°", static_cast<double>(grados));
    return std::string(texto);
  };
}

[[maybe_unused]] const bool registrada = RegistrarPaginaGaleria(
    {"mapa", "mapaNavegable · efectoMagnetico · Rotar", "Route map, magnet pick-up, rotation", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_mapa
