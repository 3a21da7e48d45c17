/*
 * Drives the movement components with engine time, simulated fingers and single physics steps, and
 * checks where things end up and who is told. Simple moves, dragging, the magnet and rotation are
 * tested on their own. The map tests join several parts: a tap on a route point passes its index
 * on, moverPuntoRuta sends the character walking, and the character's arrival goes up to the map,
 * which then reports its own completion. Avisos counts both kinds of arrival message on whatever
 * object it is placed.
 */
#include <gtest/gtest.h>

#include "Tavix/montaje/contenedorObjetosConTag.h"
#include "Tavix/montaje/simpleTag.h"
#include "Tavix/movimiento/MoverObjetoDrawTavix.h"
#include "Tavix/movimiento/Rotar.h"
#include "Tavix/movimiento/efectoMagnetico.h"
#include "Tavix/movimiento/mapaNavegable.h"
#include "Tavix/movimiento/movimiento2DTavix.h"
#include "Tavix/sensores/simpleClick2D.h"
#include "tests/tavix/sensores/SensoresFixture.h"

namespace puntos::testing {
namespace {

// Writes down "movimientoCompleto" and "movimientoMapaCompleto".
struct Avisos : ComponentOf<Avisos> {
  Avisos() {
    receive("movimientoCompleto", &Avisos::Completo);
    receive("movimientoMapaCompleto", &Avisos::MapaCompleto);
  }
  void Completo() { ++completos; }
  void MapaCompleto() { ++mapa; }
  int completos = 0;
  int mapa = 0;
};

TEST(movimiento2DTavixTest, AMoveArrivesAtItsSpeedAndTellsTheAncestorsOnce) {
  Engine engine;
  SceneObject& padre = engine.scene().CreateObject("padre");
  auto& avisos = padre.AddComponent<Avisos>();
  auto& mover = engine.scene().CreateObject("m", &padre).AddComponent<movimiento2DTavix>();
  mover.reporte = movimiento2DTavix::modoReporte::padres;
  engine.Step();
  // The path from (0,0) to (3,4) is 5 long. Being halfway, at (1.5, 2), after 2.5 seconds means
  // one unit per second, so the whole move takes 5 seconds and is over after 2.5 + 2.6.
  mover.mover2D({0, 0, 0}, {3, 4, 0}, 99);
  engine.Advance(2.5);
  EXPECT_NEAR(mover.transform().position().x, 1.5f, 0.05f);
  EXPECT_NEAR(mover.transform().position().y, 2.0f, 0.05f);
  EXPECT_EQ(avisos.completos, 0);
  engine.Advance(2.6);
  // Compared exactly: the mover must land on the target itself, not one frame short of it or past
  // it.
  EXPECT_EQ(mover.transform().position(), (Vec3{3, 4, 0}));
  EXPECT_FALSE(mover.movimientoActivo);
  // A further second of frames shows that the arrival is not announced again.
  engine.Advance(1);
  EXPECT_EQ(avisos.completos, 1);
}

TEST(movimiento2DTavixTest, AMoveWithoutLengthArrivesAtOnceAndEachModeReportsItsWay) {
  struct Caso {
    movimiento2DTavix::modoReporte modo;
    int padre, propio, hijo;
  };
  using M = movimiento2DTavix::modoReporte;
  // The numbers are the messages expected at the parent, the object itself and its child. ninguno
  // tells nobody, hermanos the object alone, padres also the parent, and hijos also the child.
  for (const Caso& c :
       {Caso{M::ninguno, 0, 0, 0}, Caso{M::hermanos, 0, 1, 0}, Caso{M::padres, 1, 1, 0}, Caso{M::hijos, 0, 1, 1}}) {
    Engine engine;
    SceneObject& padre = engine.scene().CreateObject("padre");
    auto& aPadre = padre.AddComponent<Avisos>();
    SceneObject& m = engine.scene().CreateObject("m", &padre);
    auto& aPropio = m.AddComponent<Avisos>();
    auto& aHijo = engine.scene().CreateObject("hijo", &m).AddComponent<Avisos>();
    auto& mover = m.AddComponent<movimiento2DTavix>();
    mover.reporte = c.modo;
    engine.Step();
    // Start and end are the same, so the path has length zero. A direction found by dividing by
    // that length would be NaN and would spoil the position.
    mover.mover2D({2, 2, 0}, {2, 2, 0});
    engine.Step();
    EXPECT_FALSE(mover.movimientoActivo);
    EXPECT_EQ(m.transform().position(), (Vec3{2, 2, 0}));
    EXPECT_FALSE(std::isnan(m.transform().position().x));
    EXPECT_EQ(aPadre.completos, c.padre) << static_cast<int>(c.modo);
    EXPECT_EQ(aPropio.completos, c.propio) << static_cast<int>(c.modo);
    EXPECT_EQ(aHijo.completos, c.hijo) << static_cast<int>(c.modo);
  }
}

TEST(MoverObjetoDrawTavixTest, TheContentMovesAgainstTheFingerWithinItsLimits) {
  Engine engine;
  // Lowers the threshold to one pixel so that the short movements below count as drags.
  engine.input().dragThreshold = 1;
  SceneObject& contenido = engine.scene().CreateObject("contenido");
  auto& mover = ObjetoConCaja(engine.scene(), "zona", {270, 480}, {540, 960}).AddComponent<MoverObjetoDrawTavix>();
  mover.ObjetivoGameObjet = contenido;
  engine.Step();
  // Moves the finger in two equal halves, so a drag from 300 to 270 arrives as two movements of
  // 15. The content goes the other way by the same amount, 30 in all, and Movimiento keeps just
  // the second 15.
  auto arrastrar = [&](float desde, float hasta) {
    engine.input().Press({desde, 480}, 1);
    engine.Step();
    engine.input().Move({(desde + hasta) / 2, 480}, 1);
    engine.input().Move({hasta, 480}, 1);
    engine.Step();
    engine.input().Release({hasta, 480}, 1);
    engine.Step();
  };
  arrastrar(300, 270);  // 30 px to the left
  EXPECT_FLOAT_EQ(contenido.transform().localPosition.x, 30);
  EXPECT_FLOAT_EQ(mover.Movimiento, 15);  // the last step
  mover.LimitesMovimientoPosicionMinima = {-50, 0};
  mover.LimitesMovimientoPosicionMaxima = {50, 0};
  // 100 px to the left would take the content from 30 to 130; the upper limit holds it at 50.
  arrastrar(300, 200);
  EXPECT_FLOAT_EQ(contenido.transform().localPosition.x, 50);
  // 300 px to the right would take it from 50 to -250; the lower limit holds it at -50.
  arrastrar(100, 400);
  EXPECT_FLOAT_EQ(contenido.transform().localPosition.x, -50);
}

// A map with three route points P0 (0,0), P1 (10,0), P2 (10,10), a fourth
// object tagged otherwise, a route line and a character that walks at 10/s.
class MapaTest : public ::testing::Test {
 protected:
  MapaTest() : capture(engine.logger()) {
    Scene& s = engine.scene();
    SceneObject& raiz = s.CreateObject("raiz");
    avisos = &raiz.AddComponent<Avisos>();
    SceneObject& mapa = s.CreateObject("mapa", &raiz);
    mapa.AddComponent<contenedorObjetosConTag>().tag = contenedorObjetosConTag::tagTavix::desafiosMapa;
    s.CreateObject("linea", &mapa).AddComponent<LineRenderer>();
    // The object at (99,99) stands between P1 and P2 in creation order and carries another tag. It
    // shows that the map counts route points only: P2 gets index 2, not 3.
    for (Vec2 p : {Vec2{0, 0}, Vec2{10, 0}, Vec2{99, 99}, Vec2{10, 10}}) {
      SceneObject& punto = ObjetoConCaja(s, "p", p, {2, 2}, &mapa);
      punto.AddComponent<simpleTag>(p.x == 99 ? "otro" : mapaNavegable::kTagPunto);
      // Authored to tell the map above it.
      punto.AddComponent<simpleClick2D>().modo = simpleClick2D::modoMensaje::padre;
    }
    personaje = &s.CreateObject("personaje", &mapa);
    personaje->AddComponent<movimiento2DTavix>().velocidad = 10;
    // Makes the character tell its ancestors when it arrives. Without this the map would not hear
    // of it and could not report in turn.
    personaje->GetComponent<movimiento2DTavix>()->reporte = movimiento2DTavix::modoReporte::padres;
    // Added last, when the points, the line and the character already exist below the map, and
    // given its character before the step in which it starts.
    this->mapa = &mapa.AddComponentWith<mapaNavegable>([&](mapaNavegable& m) { m.personajePrincipal = *personaje; });
    engine.Step();
  }
  Vec2 Donde() const { return personaje->transform().position().xy(); }

  Engine engine;
  LogCapture capture;
  Avisos* avisos = nullptr;
  SceneObject* personaje = nullptr;
  mapaNavegable* mapa = nullptr;
};

TEST_F(MapaTest, TheMapNumbersItsPointsDrawsTheRouteAndPlacesTheCharacter) {
  ASSERT_EQ(mapa->todosLosDesafios.size(), 3u);
  // The fixture sets no id on the click components; the map writes each point's index there as
  // text.
  EXPECT_EQ(mapa->todosLosDesafios[2]->owner().GetComponent<simpleClick2D>()->id, "2");
  EXPECT_EQ(mapa->todosLosDesafios[2]->owner().transform().position().xy(), (Vec2{10, 10}));
  EXPECT_EQ(mapa->ruta->points, (std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  EXPECT_EQ(Donde(), (Vec2{0, 0}));
  // Places the character at once: no time passes between this call and the check.
  mapa->fijarPosicionActual(2);
  EXPECT_EQ(Donde(), (Vec2{10, 10}));
}

TEST_F(MapaTest, ATapOnAPointAsksTheMapWithItsIndex) {
  struct Eleccion : ComponentOf<Eleccion> {
    Eleccion() { receive("clickEnPuntoDeRuta", &Eleccion::Click); }
    void Click(const std::string& id) { ids.push_back(id); }
    std::vector<std::string> ids;
  };
  auto& eleccion = mapa->owner().AddComponent<Eleccion>();
  // Hits the centre of P2. The point tells its parent, the map object, where Eleccion receives
  // "2", the same form of id that moverPuntoRuta takes.
  engine.input().Tap({10, 10}, 1);
  engine.Step();
  EXPECT_EQ(eleccion.ids, std::vector<std::string>{"2"});
}

TEST_F(MapaTest, TheCharacterWalksFromPointToPointAndTheMapReports) {
  mapa->moverPuntoRuta("1");
  // posicionActual changes as soon as the walk is ordered, before the character gets there.
  EXPECT_EQ(mapa->posicionActual, 1);
  // P0 to P1 is 10 long, one second at 10 per second; the extra 0.2 leaves room for frame steps.
  engine.Advance(1.2);
  EXPECT_EQ(Donde(), (Vec2{10, 0}));
  EXPECT_EQ(avisos->mapa, 1);  // the character's arrival reached the map
  mapa->moverPuntoRuta("1");   // already there: at once
  EXPECT_EQ(avisos->mapa, 2);
  mapa->moverPuntoRuta("0");
  engine.Advance(1.2);
  EXPECT_EQ(Donde(), (Vec2{0, 0}));
  EXPECT_EQ(mapa->posicionActual, 0);
  // A point further on: the character walks there and stands on it.
  mapa->moverPuntoRuta("2");
  // Two seconds at 10 per second cover 20 units, the length of the route over P1, and so also the
  // straight line of about 14.1.
  engine.Advance(2);
  EXPECT_EQ(Donde(), (Vec2{10, 10}));
  EXPECT_EQ(mapa->posicionActual, 2);
  mapa->moverPuntoRuta("1");
  engine.Advance(1.2);
  EXPECT_EQ(Donde(), (Vec2{10, 0}));
}

TEST_F(MapaTest, AnUnknownPointIsLoggedAndChangesNothing) {
  // Valid ids are "0" to "2". The list tries one past the end, one below the start, two texts
  // without a number, and a number followed by a letter, which must not be read as 1.
  for (const char* id : {"3", "-1", "x", "", "1x"}) {
    capture.Clear();
    mapa->moverPuntoRuta(id);
    EXPECT_TRUE(capture.Contains("no route point")) << id;
    EXPECT_EQ(mapa->posicionActual, 0) << id;
  }
  // Unlike moverPuntoRuta, this call limits an index beyond the end: 7 becomes 2, the last point.
  mapa->fijarPosicionActual(7);
  EXPECT_EQ(mapa->posicionActual, 2);
  EXPECT_EQ(Donde(), (Vec2{10, 10}));
}

TEST(efectoMagneticoTest, ThePlayersTouchPullsThePickUpInWhileItShrinks) {
  Engine engine;
  SceneObject& jugador = engine.scene().CreateObject("jugador");
  jugador.SetTag("Player");
  jugador.transform().localPosition = {5, -0.5f, 0};
  jugador.AddComponent<CircleCollider2D>().radius = 0.5f;
  SceneObject& moneda = engine.scene().CreateObject("moneda");
  auto& zona = moneda.AddComponent<CircleCollider2D>();
  zona.radius = 1;
  zona.isTrigger = true;
  auto& iman = moneda.AddComponent<efectoMagnetico>();
  iman.objetoBase = moneda;
  engine.Advance(0.1);
  EXPECT_FALSE(iman.activo);
  EXPECT_EQ(moneda.transform().localScale, (Vec3{1, 1, 1}));
  // The centres are now about 1.3 apart, less than the radii 1 + 0.5, so the colliders touch. At x
  // = 5 they were about 5 apart.
  jugador.transform().localPosition = {1.2f, -0.5f, 0};  // touches the trigger
  engine.physics().StepOnce(engine.scene());             // the contact comes after the step's movement
  EXPECT_TRUE(iman.activo);
  EXPECT_EQ(moneda.transform().localScale, (Vec3{1, 1, 1}));
  // Physics is stepped by hand so that exactly one step of the pull is measured: the scale is
  // multiplied by 0.94 in each, giving 0.94 now and 0.8836 after the next.
  engine.physics().StepOnce(engine.scene());
  EXPECT_FLOAT_EQ(moneda.transform().localScale.x, 0.94f);
  // It faces the point 0.5 above the player and took one step towards it.
  EXPECT_NEAR(moneda.transform().rotation(), 0, 1e-4f);
  // The target is (1.2, 0), level with the coin at the origin, so the rotation stays 0 and the
  // whole step of 0.1 goes along x.
  EXPECT_NEAR(moneda.transform().position().x, 0.1f, 1e-5f);
  engine.physics().StepOnce(engine.scene());
  EXPECT_FLOAT_EQ(moneda.transform().localScale.x, 0.94f * 0.94f);
}

TEST(RotarTest, TurnsEveryPeriodFromEnableUntilSwitchedOffAndNeverTwiceAsFast) {
  Engine engine;
  auto& rotar = engine.scene().CreateObject("r").AddComponentWith<Rotar>([](Rotar& r) { r.zRotation = 2; });
  engine.Advance(1.0, 60);
  const float unSegundo = rotar.transform().localRotation.z;
  // Turning begins without a call to OnRotar. Sixty periods of 2 degrees make about 120, and the
  // tolerance of 4 allows two periods more or less.
  EXPECT_NEAR(unSegundo, 2 * 60, 2 * 2);
  // Must not start a second rotation beside the running one, which would give about 240 in the
  // next second.
  rotar.OnRotar();  // on again: the same speed
  rotar.transform().localRotation = {};
  engine.Advance(1.0, 60);
  EXPECT_NEAR(rotar.transform().localRotation.z, unSegundo, 2 * 2);
  rotar.OffRotar();
  // Taken right after switching off, so even one further turn during the next half second would
  // fail the comparison.
  const Vec3 parado = rotar.transform().localRotation;
  engine.Advance(0.5, 60);
  EXPECT_EQ(rotar.transform().localRotation, parado);
}

}  // namespace
}  // namespace puntos::testing
