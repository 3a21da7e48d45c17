// The small scene helpers, driven by frames and by-name messages: random
// animation starts, held animation speeds, the mesh hide/show switch, the
// debug label, the button slots and the object kept across scene loads.
#include <gtest/gtest.h>

#include <set>

#include "Tavix/elementos/MensajeDebug.h"
#include "Tavix/elementos/NoDestruirEnCarga.h"
#include "Tavix/elementos/animatorInicioRandom.h"
#include "Tavix/elementos/botonComprar.h"
#include "Tavix/elementos/botonPoder.h"
#include "Tavix/elementos/ocultarMeshRenderYSkinedMesh.h"
#include "Tavix/elementos/velocidadAnimatorPersonalizadaTavix.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// One frame at 60 per second. The checks below add or subtract this much animation time for each
// frame they run.
constexpr double kFrame = 1.0 / 60;

// A walking figure: the animator's state "default" loops every 2 s.
Animator& Figura(SceneObject& o) {
  Animator& a = o.AddComponent<Animator>();
  a.AddState(animatorInicioRandom::kEstado, 2);
  return a;
}

// Sets the animator's speed when told to, as another component of a game would.
struct Frenar : ComponentOf<Frenar> {
  Frenar() { receive("Frenar", &Frenar::frenar); }
  void frenar(float v) {
    // The search covers this object and its children, so a speed set on the parent reaches an
    // animator on a child. Without an animator the message does nothing.
    if (auto* a = owner().GetComponentInChildren<Animator>()) a->speed = v;
  }
};

class AyudantesEscenaTest : public UiTest {};

TEST_F(AyudantesEscenaTest, CopiesOfAFigureStartTheirAnimationAtDifferentPoints) {
  SceneObject& plantilla = scene().CreateObject("Figura");
  Figura(plantilla);
  plantilla.AddComponent<animatorInicioRandom>();
  std::vector<Animator*> copias;
  // The copies are made before any frame has run, so each one draws its own starting point during
  // the frame that follows.
  for (int i = 0; i < 6; ++i) copias.push_back(scene().Instantiate(plantilla).GetComponent<Animator>());
  engine.Advance(kFrame);
  std::set<double> puntos;
  for (Animator* a : copias) {
    EXPECT_TRUE(a->IsInState(animatorInicioRandom::kEstado));
    // The drawn point, then one frame of motion.
    const double punto = a->normalizedTime() - kFrame / 2;
    // The state lasts 2 s, so a frame at speed 1 moves the normalized time by kFrame / 2. What
    // remains is the drawn share, between 0 and 1, and the tolerance absorbs the rounding of the
    // subtraction.
    EXPECT_GE(punto, -1e-9);
    EXPECT_LE(punto, 1 + 1e-9);
    puntos.insert(punto);
  }
  // Two different values among the six are enough; the copies need not all differ.
  EXPECT_GT(puntos.size(), 1u) << "the copies move in step";

  // A drawn point places the state at that share of its length.
  SceneObject& fija = scene().CreateObject("Fija");
  Animator& a = Figura(fija);
  // The draw is replaced before the first frame, which is when it is used; setting it later would
  // leave the random one in effect.
  fija.AddComponent<animatorInicioRandom>().azar = [] { return 0.25; };
  engine.Advance(kFrame);
  // 0.25 of the 2 s state is 0.5 s, plus the frame that has already played.
  EXPECT_NEAR(a.stateTime(), 0.5 + kFrame, 1e-6);
}

TEST_F(AyudantesEscenaTest, ARandomStartWithoutAnimatorOrDefaultStateIsLoggedAndHarmless) {
  scene().CreateObject("Sin").AddComponent<animatorInicioRandom>();
  SceneObject& otro = scene().CreateObject("Otro");
  otro.AddComponent<Animator>().AddState("Quieto", 1);
  otro.AddComponent<animatorInicioRandom>();
  engine.Advance(0.5);
  // Each message comes from a different object: this one from the object without an animator, the
  // next from the one whose animator lacks the state. Half a second passes, yet each is logged
  // once.
  EXPECT_EQ(capture.Count("no animator"), 1);
  EXPECT_EQ(capture.Count("'default'"), 1);
  EXPECT_TRUE(otro.GetComponent<Animator>()->IsInState("Quieto"));
}

TEST_F(AyudantesEscenaTest, TheHeldSpeedComesBackAfterAnotherComponentChangesIt) {
  // The animator is on a child: the holder finds it below.
  SceneObject& raiz = scene().CreateObject("Raiz");
  raiz.AddComponent<Frenar>();
  Animator& a = Figura(scene().CreateObject("Cuerpo", &raiz));
  auto& velocidad = raiz.AddComponent<velocidadAnimatorPersonalizadaTavix>();
  velocidad.v_velocidadAnimator = 2;
  engine.Advance(kFrame);
  EXPECT_EQ(velocidad.v_animator.Get(), &a);
  EXPECT_FLOAT_EQ(a.speed, 2);

  raiz.SendMessage("Frenar", 0.5f);
  // The message acts during the call, so the foreign speed is visible until a frame restores the
  // held one.
  EXPECT_FLOAT_EQ(a.speed, 0.5f);
  engine.Advance(kFrame);
  EXPECT_FLOAT_EQ(a.speed, 2) << "set back on the next frame";
  const double antes = a.stateTime();
  engine.Advance(1);
  // One second at speed 2 is 2 s of state time, exactly one loop. stateTime therefore has to keep
  // counting past the loop's end; a wrapped value would give a difference of 0.
  EXPECT_NEAR(a.stateTime() - antes, 2, 1e-6);

  // This changes the held value itself, so unlike the 0.5 sent through Frenar it is still there
  // after a frame.
  raiz.SendMessage("setNuevaVelocidadAnimator", 0.5f);
  engine.Advance(kFrame);
  EXPECT_FLOAT_EQ(a.speed, 0.5f);

  // Its own object's animator comes before one below.
  SceneObject& propio = scene().CreateObject("Propio");
  Animator& suyo = Figura(propio);
  Figura(scene().CreateObject("Hijo", &propio));
  auto& otra = propio.AddComponent<velocidadAnimatorPersonalizadaTavix>();
  engine.Advance(kFrame);
  EXPECT_EQ(otra.v_animator.Get(), &suyo);
}

// A character with meshes on itself, a child, a grandchild and an inactive child.
class OcultarMeshesTest : public UiTest {
 protected:
  // The body runs after the member initializers below, so the four objects already exist here.
  OcultarMeshesTest() {
    personaje.AddComponent<MeshRenderer>("sombrero", "");
    cuerpo.AddComponent<SkinnedMeshRenderer>("cuerpo", "").rootBone = mano;
    mano.AddComponent<MeshRenderer>("espada", "");
    apagado.AddComponent<SkinnedMeshRenderer>("capa", "");
    apagado.SetActive(false);
  }
  std::vector<const Renderer*> Todos() const {
    std::vector<const Renderer*> out;
    // Passing true includes inactive objects; without it the mesh on the inactive child would be
    // missed.
    for (auto* r : personaje.GetComponentsInChildren<Renderer>(true)) out.push_back(r);
    return out;
  }
  int Encendidos() const {
    int n = 0;
    // Counts the renderer's own switch, whether or not its object is active.
    for (const Renderer* r : Todos()) n += r->enabled();
    return n;
  }
  // Declaration order matters: each object is created under one declared before it.
  SceneObject& personaje = scene().CreateObject("Personaje");
  SceneObject& cuerpo = scene().CreateObject("Cuerpo", &personaje);
  SceneObject& mano = scene().CreateObject("Mano", &cuerpo);
  SceneObject& apagado = scene().CreateObject("Capa", &personaje);
};

TEST_F(OcultarMeshesTest, HidingSwitchesOffEveryMeshBelowAndShowingFindsThemAgain) {
  auto& interruptor = personaje.AddComponent<ocultarMeshRenderYSkinedMesh>();
  // Set before the first frame, so that the frame applies the hidden state without any message.
  interruptor.v_esVisible = false;
  engine.Advance(kFrame);
  EXPECT_EQ(interruptor.v_meshRenderes.size(), 2u);
  EXPECT_EQ(interruptor.v_skinnedMeshRenderes.size(), 2u);
  EXPECT_EQ(Encendidos(), 0) << "hidden from the start";
  EXPECT_TRUE(mano.activeInHierarchy()) << "only the renderers are switched";

  // A mesh added later is found by the next mostrar.
  scene().CreateObject("Escudo", &mano).AddComponent<MeshRenderer>("escudo", "").SetEnabled(false);
  personaje.SendMessage("mostrar");
  EXPECT_TRUE(interruptor.v_esVisible);
  // The four meshes of the fixture plus the new one, which was added switched off and so counts
  // only if mostrar reached it.
  EXPECT_EQ(Encendidos(), 5);

  personaje.SendMessage("ocultar");
  EXPECT_FALSE(interruptor.v_esVisible);
  EXPECT_EQ(Encendidos(), 0);
  apagado.SetActive(true);
  EXPECT_FALSE(apagado.GetComponent<SkinnedMeshRenderer>()->enabled()) << "a later activation stays hidden";

  // A renderer destroyed after it was collected is skipped.
  scene().Destroy(mano);
  // The destruction gets a frame to take effect before the lists are used again.
  engine.Advance(kFrame);
  personaje.SendMessage("mostrar");
  personaje.SendMessage("ocultar");
  personaje.SendMessage("mostrar");
  // Destroying mano also takes its child, so two of the five meshes are gone: the sword and the
  // shield. The hat, the body and the cape remain.
  EXPECT_EQ(Encendidos(), 3);
}

TEST_F(AyudantesEscenaTest, TheDebugLabelAndTheButtonSlotsDoWhatTheySay) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& etiqueta = Box("Etiqueta", canvas, {0, 0, 300, 60});
  auto& debug = etiqueta.AddComponent<MensajeDebug>();
  debug.DebugText = etiqueta.AddComponent<Text>();
  etiqueta.SendMessage("SetDebugText", std::string("vida 3"));
  EXPECT_EQ(debug.DebugText->text, "vida 3");
  etiqueta.SendMessage("SetDebugTextLog", std::string("vida 2"));
  // The text is replaced, not appended to: "vida 3" is gone, and this variant ends the line.
  EXPECT_EQ(debug.DebugText->text, "vida 2\n");
  // Without a label nothing is shown and nothing breaks.
  SceneObject& sin = scene().CreateObject("SinEtiqueta");
  sin.AddComponent<MensajeDebug>();
  sin.SendMessage("SetDebugText", std::string("x"));

  SceneObject& poder = Box("Poder", canvas, {0, 100, 120, 120});
  Button& boton = poder.AddComponent<Button>();
  auto& slot = poder.AddComponent<botonPoder>();
  SceneObject& comprar = Box("Comprar", canvas, {200, 100, 120, 120});
  auto& compra = comprar.AddComponent<botonComprar>();
  compra.tipo = "arma";
  engine.Advance(kFrame);
  EXPECT_EQ(slot.boton.Get(), &boton);
  EXPECT_EQ(slot.imagen.Get(), poder.GetComponent<Image>());
  // The type is spelled out so that the argument travels as a 32-bit integer, just as the labels
  // above are sent as std::string and not as character pointers.
  comprar.SendMessage("actualizarCostoArma", std::int32_t{42});
  comprar.SendMessage("comprar");
  EXPECT_EQ(compra.id, 42);
  EXPECT_EQ(compra.tipo, "arma");
  // Covers the whole test, so the message sent to the object without a label must not have logged
  // anything either.
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(AyudantesEscenaTest, AKeptObjectSurvivesTheNextSceneLoads) {
  engine.RegisterScene("nivel", [](Scene& s) { s.CreateObject("Suelo"); });
  SceneObject& musica = scene().CreateObject("Musica");
  // The component sits on the child, while its parent has none. Finding "Musica/Pista" after a
  // load shows that the parent is kept along with it.
  scene().CreateObject("Pista", &musica).AddComponent<NoDestruirEnCarga>();
  scene().CreateObject("Menu");
  engine.Advance(kFrame);
  // The second pass shows that being kept outlasts the first load.
  for (int carga = 0; carga < 2; ++carga) {
    ASSERT_TRUE(engine.LoadScene("nivel"));
    engine.Advance(kFrame);
    EXPECT_NE(engine.scene().Find("Musica/Pista"), nullptr);
    EXPECT_NE(engine.scene().Find("Suelo"), nullptr);
    EXPECT_EQ(engine.scene().Find("Menu"), nullptr);
  }
}

}  // namespace
}  // namespace puntos::testing
