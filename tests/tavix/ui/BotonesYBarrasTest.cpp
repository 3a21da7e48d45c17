// The kit's small display widgets: item marks, the tournament level button,
// the three progress bars, icon buttons and cards, the keyword icon, the
// spinning icon and the flipbook.

#include <cmath>
#include <string>
#include <vector>

#include "Tavix/efectos/efectoParticulas.h"
#include "Tavix/ui/TexturaAnimada.h"
#include "Tavix/ui/UiBotonIconoID.h"
#include "Tavix/ui/UiEntradaNoticia.h"
#include "Tavix/ui/UiNivelIconoDescripcion.h"
#include "Tavix/ui/UiVistaPreviaIconoCaracteristicas.h"
#include "Tavix/ui/barraProgresoConImagenes.h"
#include "Tavix/ui/barraProgresoUIConEfecto.h"
#include "Tavix/ui/bloqueado.h"
#include "Tavix/ui/botonNivelTorneoSprite.h"
#include "Tavix/ui/controladorImagenConId.h"
#include "Tavix/ui/equipado.h"
#include "Tavix/ui/iconoDinamico.h"
#include "Tavix/ui/rotarIconoUI.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// Notes the messages an owner gets from icon buttons and cards.
struct Duenio : ComponentOf<Duenio> {
  // Both names are needed: "OnClickIniciarNivel" arrives from senders without a label of their
  // own, and "elegirPoder" from the button that sets one.
  Duenio() {
    receive("OnClickIniciarNivel", &Duenio::Iniciar);
    receive("elegirPoder", &Duenio::Elegir);
  }
  // The message name is stored with the id, so one list shows which message came, for whom and in
  // what order.
  void Iniciar(const std::string& id) { recibidos.push_back("OnClickIniciarNivel " + id); }
  void Elegir(const std::string& id) { recibidos.push_back("elegirPoder " + id); }
  std::vector<std::string> recibidos;
};

class BotonesYBarrasTest : public UiTest {
 protected:
  SceneObject& canvas = MakeCanvas();
};

TEST_F(BotonesYBarrasTest, MarcasCambianSoloElAlfa) {
  SceneObject& icono = Box("icono", canvas, {0, 0, 50, 50});
  // The alpha starts at one half to show that mostrar sets it to 1 and does not bring back the
  // earlier value, while red, green and blue stay as they were.
  icono.GetComponent<Image>()->color = Color{0.2f, 0.4f, 0.6f, 0.5f};
  SceneObject& otro = Box("otro", canvas, {0, 0, 50, 50});
  auto& candado = icono.AddComponent<bloqueado>();
  auto& equipo = otro.AddComponent<equipado>();
  engine.Step();
  candado.ocultar();
  EXPECT_EQ(icono.GetComponent<Image>()->color, (Color{0.2f, 0.4f, 0.6f, 0}));
  // Here the mark is shown through a message by name instead of a direct call, so both ways in are
  // covered.
  icono.SendMessage("mostrar");
  EXPECT_EQ(icono.GetComponent<Image>()->color, (Color{0.2f, 0.4f, 0.6f, 1}));
  equipo.ocultar();
  EXPECT_EQ(otro.GetComponent<Image>()->color.a, 0);

  // Without an image they do nothing.
  auto& suelta = scene().CreateObject("suelta").AddComponent<bloqueado>();
  engine.Step();
  suelta.mostrar();
  suelta.ocultar();
  // The reference was never assigned by the test: the component looks for the image itself and
  // stays empty when the object has none.
  EXPECT_FALSE(suelta.imagen);
}

TEST_F(BotonesYBarrasTest, BotonDeTorneoMuestraSuEstadoYDesbloqueaConEfecto) {
  SceneObject& boton = scene().CreateObject("nivel");
  auto& b = boton.AddComponent<botonNivelTorneoSprite>();
  b.v_SpriteRendererCompletado = scene().CreateObject("hecho", &boton).AddComponent<Sprite>();
  b.v_SpriteRendererBloqueado = scene().CreateObject("candado", &boton).AddComponent<Sprite>();
  // The unlock's effect: a particle burst answering 25 below the button.
  SceneObject& brillo = scene().CreateObject("brillo", &boton);
  ParticleSystem& particulas = brillo.AddComponent<ParticleSystem>();
  particulas.burstCount = 5;
  brillo.AddComponent<efectoParticulas>().v_id = 25;
  engine.Step();

  // Each row calls one operation and gives the alpha expected for both marks. desBloqueado leaves
  // both invisible, while the other two unlocks show the completed mark. The unlock with effect
  // must stay last, because every pass first expects the particles to be still.
  const struct {
    void (botonNivelTorneoSprite::*op)();
    float completado, candado;
  } casos[] = {{&botonNivelTorneoSprite::bloquear, 0, 1},
               {&botonNivelTorneoSprite::desBloqueado, 0, 0},
               {&botonNivelTorneoSprite::desBloqueadoSinEfecto, 1, 0},
               {&botonNivelTorneoSprite::bloquear, 0, 1},
               {&botonNivelTorneoSprite::desBloquearConEfecto, 1, 0}};
  for (const auto& c : casos) {
    EXPECT_FALSE(particulas.isPlaying());
    (b.*c.op)();
    EXPECT_EQ(b.v_SpriteRendererCompletado->color, (Color{1, 1, 1, c.completado}));
    EXPECT_EQ(b.v_SpriteRendererBloqueado->color, (Color{1, 1, 1, c.candado}));
  }
  EXPECT_TRUE(particulas.isPlaying()) << "only the unlock with effect starts it";
  EXPECT_TRUE(capture.Lines().empty());

  // The burst from the table is stopped and cleared, so that the particles seen playing at the end
  // can only come from the delayed unlock.
  particulas.Stop();
  particulas.Clear();
  b.bloquear();
  b.desBloquearConEfectoConDemora(0.5f);
  // After 0.4 seconds the delay of 0.5 is still running and the lock shows. Another 0.2 make 0.6,
  // and the unlock has happened.
  engine.Advance(0.4, 100);
  EXPECT_EQ(b.v_SpriteRendererBloqueado->color.a, 1);
  engine.Advance(0.2, 100);
  EXPECT_EQ(b.v_SpriteRendererBloqueado->color.a, 0);
  EXPECT_TRUE(particulas.isPlaying());
}

class BarraConEfectoTest : public BotonesYBarrasTest {
 protected:
  BarraConEfectoTest() {
    barra = &canvas.AddComponent<barraProgresoUIConEfecto>();
    barra->v_ImageBarraProgresoPrincipal = Box("principal", canvas, {0, 0, 100, 10}).GetComponent<Image>();
    barra->v_ImageBarraProgresoSegundaria = Box("segunda", canvas, {0, 0, 100, 10}).GetComponent<Image>();
    engine.Step();
  }
  float Principal() const { return barra->v_ImageBarraProgresoPrincipal->fillAmount(); }
  float Segunda() const { return barra->v_ImageBarraProgresoSegundaria->fillAmount(); }
  barraProgresoUIConEfecto* barra = nullptr;
};

TEST_F(BarraConEfectoTest, SubeYBajaEnTreintaPasosYTerminaEnElObjetivo) {
  // One case rises, one falls, one covers the whole range and one has nowhere to go. The falling
  // case matters because an end test made only for rising values would stop at the wrong point.
  const struct { float desde, hasta; } casos[] = {{0.2f, 0.8f}, {0.8f, 0.2f}, {0.f, 1.f}, {0.5f, 0.5f}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.desde) + " -> " + std::to_string(c.hasta));
    barra->actualizarBarraProgreso(c.desde, c.hasta);
    EXPECT_FLOAT_EQ(Segunda(), c.hasta) << "the secondary bar jumps to the target";
    EXPECT_FLOAT_EQ(Principal(), c.desde) << "the main bar starts from the old value";
    engine.Advance(0.5, 1000);
    // With equal ends there is no halfway point to check, and the tolerance below would be zero.
    if (c.desde != c.hasta) {
      const float mitad = (c.desde + c.hasta) / 2;
      // The tolerance is two of the 30 steps: from 0.2 to 0.8 that is 0.6 / 15 = 0.04 around 0.5.
      // It leaves room for where the frames fall.
      EXPECT_NEAR(Principal(), mitad, std::abs(c.hasta - c.desde) / 15) << "halfway after half the time";
      EXPECT_TRUE(barra->IsInvoking("actualizar"));
    }
    // The total is now 1.1 seconds, past the one second of the animation, so the bar must have
    // arrived and the repeating call must have ended.
    engine.Advance(0.6, 1000);
    EXPECT_FLOAT_EQ(Principal(), c.hasta) << "ends exactly on the target, also when falling";
    EXPECT_FALSE(barra->IsInvoking("actualizar"));
  }
}

TEST_F(BarraConEfectoTest, PedirOtraVezReemplazaLaAnimacionYDuracionCeroSalta) {
  barra->actualizarBarraProgreso(0, 1);
  engine.Advance(0.3, 1000);
  // This comes in the middle of the first animation, and the main bar starts again from 0.
  barra->actualizarBarraProgreso(0, 0.3f);
  // One repeating call only: the bar keeps the pace of 30 steps per second.
  engine.Advance(0.45, 1000);
  // One step is 0.3 / 30 = 0.01, so 0.45 seconds bring the bar to about 0.14. If the earlier
  // repeating call were still running too, the pace would double and the bar would be near 0.27.
  EXPECT_NEAR(Principal(), 0.15f, 0.02f);
  engine.Advance(1, 1000);
  EXPECT_FLOAT_EQ(Principal(), 0.3f);
  EXPECT_FALSE(barra->IsInvoking("actualizar"));

  // With no duration there is nothing to spread the steps over: both bars take the target at once
  // and no repeating call is left behind.
  barra->duracion = 0;
  barra->actualizarBarraProgreso(0.9f, 0.1f);
  EXPECT_FLOAT_EQ(Principal(), 0.1f);
  EXPECT_FLOAT_EQ(Segunda(), 0.1f);
  EXPECT_FALSE(barra->IsInvoking("actualizar"));
}

TEST_F(BotonesYBarrasTest, BarraSegmentadaMuestraLosSegmentosHastaElProgreso) {
  auto& barra = canvas.AddComponent<barraProgresoConImagenes>();
  std::vector<controladorImagenConId*> segmentos;
  // The ids start at 1, so a progress of 3 lights the segments 1, 2 and 3.
  for (int id = 1; id <= 5; ++id) {
    SceneObject& s = Box("s" + std::to_string(id), canvas, {0, 0, 10, 10});
    segmentos.push_back(&s.AddComponentWith<controladorImagenConId>([&](controladorImagenConId& c) {
      c.id = id;
      c.v_colorVisible = Color{0, 1, 0, 1};
    }));
  }
  // Id 0 lies below the progress, so this segment would light up if it were active. Its unchanged
  // colour shows that inactive ones are passed over.
  SceneObject& apagado = Box("apagado", canvas, {0, 0, 10, 10});
  auto& fuera = apagado.AddComponentWith<controladorImagenConId>([](controladorImagenConId& c) { c.id = 0; });
  apagado.SetActive(false);
  engine.Step();

  barra.actualizarBarra(3);
  std::string visto;
  // Each segment becomes one sign: # for the visible colour, a dot for zero alpha and ? for
  // anything else, so a half-changed segment shows in the comparison.
  for (auto* s : segmentos) visto += s->imagen->color == Color{0, 1, 0, 1} ? '#' : s->imagen->color.a == 0 ? '.' : '?';
  EXPECT_EQ(visto, "###..");
  EXPECT_EQ(fuera.imagen->color, Color{}) << "inactive segments are left alone";

  // The fill by broadcast, as the active powers row sends it.
  canvas.BroadcastMessage("actualizarPorsionVisibleDeLaImagen", 0.25f);
  // The last segment is one that the progress left hidden, so the fill is set whether a segment is
  // visible or not.
  EXPECT_FLOAT_EQ(segmentos[4]->imagen->fillAmount(), 0.25f);
}

TEST_F(BotonesYBarrasTest, BotonDeIconoYTarjetaAvisanAlDuenioConSuId) {
  Duenio& duenio = scene().CreateObject("duenio").AddComponent<Duenio>();
  // Builds an icon button with a given id, message label and, if asked, an owner. An empty label
  // makes the button fall back on "OnClickIniciarNivel".
  auto boton = [&](const std::string& id, const std::string& etiqueta, bool conDuenio) -> Button& {
    SceneObject& o = Box("b" + id, canvas, {0, 0, 40, 40});
    Button& b = o.AddComponent<Button>();
    o.AddComponentWith<UiBotonIconoID>([&](UiBotonIconoID& u) {
      u.Id = id;
      u.EtiquetaMensaje = etiqueta;
      if (conDuenio) u.Duenio = duenio.owner();
      u.IniciarButton = b;
      u.IconoImage = *o.GetComponent<Image>();
    });
    return b;
  };
  Button& normal = boton("7", "", true);
  Button& conEtiqueta = boton("mxs", "elegirPoder", true);
  Button& huerfano = boton("9", "", false);
  SceneObject& tarjeta = Box("tarjeta", canvas, {0, 0, 40, 40});
  Button& iniciar = tarjeta.AddComponent<Button>();
  auto& card = tarjeta.AddComponentWith<UiNivelIconoDescripcion>([&](UiNivelIconoDescripcion& u) {
    u.Id = "12";
    u.duenio = duenio.owner();
    u.IniciarButton = iniciar;
    u.TituloText = scene().CreateObject("titulo", &tarjeta).AddComponent<Text>();
  });
  engine.Step();

  // Four clicks give three messages: the button without an owner sends nothing and causes no
  // failure.
  for (Button* b : {&normal, &conEtiqueta, &huerfano, &iniciar}) b->onClick.Invoke();
  EXPECT_EQ(duenio.recibidos,
            (std::vector<std::string>{"OnClickIniciarNivel 7", "elegirPoder mxs", "OnClickIniciarNivel 12"}));
  card.setTitulo("Nivel 12");
  EXPECT_EQ(card.Titulo(), "Nivel 12");
  EXPECT_EQ(card.Descripicion(), "") << "no description label: nothing";

  auto& u = *normal.owner().GetComponent<UiBotonIconoID>();
  // The icon and the colour are set on the component but the sprite is read from the object's own
  // image, which IconoImage refers to.
  u.setIcono("estrella");
  u.setColorIcono(Color{1, 0, 0, 1});
  EXPECT_EQ(normal.owner().GetComponent<Image>()->sprite, "estrella");
  EXPECT_EQ(u.ColorIcono(), (Color{1, 0, 0, 1}));
}

TEST_F(BotonesYBarrasTest, VistaPreviaYNoticia) {
  SceneObject& card = scene().CreateObject("vista");
  auto& vista = card.AddComponent<UiVistaPreviaIconoCaracteristicas>();
  // The name "danio" appears twice on purpose, to show which field is filled when two objects
  // share a name.
  for (const char* nombre : {"danio", "velocidad", "danio"})
    vista.CampoGenerico.push_back(scene().CreateObject(nombre, &card).AddComponent<Text>());
  EXPECT_TRUE(vista.ActualizarCampo("danio", "12"));
  EXPECT_EQ(vista.CampoGenerico[0]->text, "12");
  EXPECT_EQ(vista.CampoGenerico[2]->text, "") << "only the first of that name";
  // The result tells whether a field of that name was found; an unknown name only returns false.
  EXPECT_FALSE(vista.ActualizarCampo("vida", "3"));

  auto& noticia = card.AddComponent<UiEntradaNoticia>();
  noticia.FechaText = scene().CreateObject("fecha", &card).AddComponent<Text>();
  noticia.setFecha("24/12");
  noticia.setTitulo("sin etiqueta de titulo");  // nothing to show it in: skipped
  EXPECT_EQ(noticia.FechaText->text, "24/12");
}

TEST_F(BotonesYBarrasTest, IconoPorPalabraClave) {
  SceneObject& o = Box("icono", canvas, {0, 0, 10, 10});
  auto& icono = o.AddComponent<iconoDinamico>();
  icono.iconos = {"moneda", "calavera", "corona"};
  engine.Step();
  // Each keyword picks a sprite by its position in the list: monedas 0, malos 1, jefes 2. The
  // order of the rows matters, because an unknown word must keep the sprite of the row before.
  // "Monedas" with a capital is such a word, so the match is case-sensitive.
  const struct {
    const char* clave;
    const char* sprite;
  } pasos[] = {
      {"malos", "calavera"}, {"Monedas", "calavera"}, {"jefes", "corona"}, {"otro", "corona"}, {"monedas", "moneda"}};
  for (const auto& p : pasos) {
    icono.cambiarIcono(p.clave);
    EXPECT_EQ(o.GetComponent<Image>()->sprite, p.sprite) << p.clave;
  }
  EXPECT_TRUE(capture.Lines().empty());

  icono.iconos = {"moneda"};  // fewer sprites than keywords
  icono.cambiarIcono("jefes");
  // jefes needs position 2 and the list now has one entry, so the sprite from the last row stays
  // and the gap is logged.
  EXPECT_EQ(o.GetComponent<Image>()->sprite, "moneda");
  EXPECT_EQ(capture.Count("iconoDinamico: sin icono para jefes"), 1);
}

TEST_F(BotonesYBarrasTest, IconoQueGiraCienGradosPorSegundo) {
  SceneObject& o = Box("rueda", canvas, {0, 0, 10, 10});
  o.AddComponent<rotarIconoUI>();
  engine.Step();
  EXPECT_FLOAT_EQ(o.transform().localRotation.z, 5) << "the first turn comes at once";
  engine.Advance(1, 100);
  // The turns are 5 degrees each, so 100 degrees a second means one every 0.05 seconds. One second
  // adds about 100 to the first 5, and the tolerance allows for one turn more or less.
  EXPECT_NEAR(o.transform().localRotation.z, 105, 5.1);
}

TEST_F(BotonesYBarrasTest, TexturaAnimadaAvanzaRegresaYRepite) {
  // Plays a flipbook of four frames and returns what each call showed, as the frame number or a
  // dash for no frame, followed by whether the repeating call is still running.
  auto fotogramas = [&](TexturaAnimada::ModoAnimacionTextura modo, bool repetir, int llamadas) {
    SceneObject& o = scene().CreateObject("flip");
    Sprite& sprite = o.AddComponent<Sprite>();
    auto& t = o.AddComponentWith<TexturaAnimada>([&](TexturaAnimada& a) {
      a.animacion = modo;
      a.Repetir = repetir;
      a.frecuenciaFotograma = 0.1f;
      a.Texturas = {"f0", "f1", "f2", "f3"};
    });
    std::string visto;
    engine.Step();  // Start: the first call comes at once
    for (int i = 0; i < llamadas; ++i) {
      visto += sprite.sprite.empty() ? "-" : sprite.sprite.substr(1);
      // The sprite is emptied after each reading, so a call that sets no frame gives a dash
      // instead of repeating the last number.
      sprite.sprite.clear();
      engine.Advance(0.1, 100);
    }
    // This is read before the object is destroyed, because t refers to a component on it.
    const bool sigue = t.IsInvoking("animar");
    scene().Destroy(o);
    engine.Step();
    return visto + (sigue ? " sigue" : " parado");
  };
  using M = TexturaAnimada::ModoAnimacionTextura;
  EXPECT_EQ(fotogramas(M::Avanza, false, 6), "0123-- parado");
  EXPECT_EQ(fotogramas(M::Avanza, true, 7), "0123-01 sigue") << "the fifth call restarts, the sixth shows frame 0";
  // Going backwards starts at the last frame, f3, and stops after f0 without wrapping round.
  EXPECT_EQ(fotogramas(M::Regresa, false, 5), "3210- parado");
  // In this mode no call sets a frame, yet the repeating call keeps running.
  EXPECT_EQ(fotogramas(M::PingPing, false, 3), "--- sigue");
}

}  // namespace
}  // namespace puntos::testing
