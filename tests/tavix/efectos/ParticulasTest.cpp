// Particle systems, the particle effect component, the click and capture
// effects, and the explosion on rigid bodies.

#include "Tavix/audio/efectoSonidoV1.h"
#include "Tavix/efectos/ClickEfectoParticulasSonidoV2.h"
#include "Tavix/efectos/ObjetoCapturableEfectoMasSonido.h"
#include "Tavix/efectos/clickExplicion.h"
#include "Tavix/efectos/efectoParticulas.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// Checks the visual effects from the bottom up: a particle system run by time, the component that
// starts and stops it on messages, the click and capture objects that pass a request on, and
// explosion forces on rigid bodies. Sistema sets up a burst of 8 particles that live 0.5 s, and
// Efecto puts an effect component beside it and runs a frame. Playing and OldestAge then tell
// whether a message started the system, restarted it or was ignored.
class ParticulasTest : public UiTest {
 protected:
  ParticleSystem& Sistema(SceneObject& o) {
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.burstCount = 8;
    p.startLifetime = 0.5f;
    p.duration = 0.2f;
    return p;
  }
  SceneObject& objeto = scene().CreateObject("efecto");
};

TEST_F(ParticulasTest, ABurstLivesItsLifetimeAndFallsWithGravity) {
  ParticleSystem& p = Sistema(objeto);
  objeto.transform().localPosition = {2, 3, 0};
  p.spreadDegrees = 0;  // straight up
  engine.Step();
  p.Play();
  ASSERT_EQ(p.particles().size(), 8u);
  // The burst comes from Play itself, before a frame has moved anything.
  EXPECT_EQ(p.particles()[0].position, (Vec3{2, 3, 0}));
  EXPECT_TRUE(p.isPlaying());

  engine.Advance(0.25, 100);
  ASSERT_EQ(p.particles().size(), 8u);
  for (const auto& q : p.particles()) {
    EXPECT_GT(q.position.y, 3);
    EXPECT_LT(q.velocity.y, p.startSpeedMax) << "gravity slows them";
    EXPECT_LT(q.color.a, 1) << "fading";
    EXPECT_LT(q.size, p.startSize) << "shrinking";
  }
  // 0.25 + 0.3 s is past both the 0.5 s lifetime and the 0.2 s of emission.
  engine.Advance(0.3, 100);
  EXPECT_TRUE(p.particles().empty());
  EXPECT_FALSE(p.isPlaying()) << "over once the emission ended and the last particle died";
}

TEST_F(ParticulasTest, EmissionOverTimeStopAndClear) {
  ParticleSystem& p = Sistema(objeto);
  p.burstCount = 0;
  // 50 a second for 0.5 s gives 25, give or take one for where the frames fall. The burst is off
  // and the 5 s lifetime outlasts the test, so the count shows this emission alone.
  p.rateOverTime = 50;
  p.duration = 1;
  p.startLifetime = 5;
  engine.Step();
  p.Play();
  p.Play();  // playing already: nothing
  engine.Advance(0.5, 100);
  EXPECT_NEAR(static_cast<double>(p.particles().size()), 25, 1);
  p.Stop();
  engine.Advance(0.5, 100);
  EXPECT_NEAR(static_cast<double>(p.particles().size()), 25, 1) << "stopped: no new ones, the live ones go on";
  // Stop ends the playing state at once, although particles are still alive.
  EXPECT_FALSE(p.isPlaying());
  p.Clear();
  EXPECT_TRUE(p.particles().empty());
  p.maxParticles = 3;
  p.burstCount = 10;
  p.Play();
  EXPECT_EQ(p.particles().size(), 3u);
}

class EfectoParticulasTest : public ParticulasTest {
 protected:
  efectoParticulas& Efecto(int id, bool interrumpible = false,
                           efectoParticulas::modo modo = efectoParticulas::modo::activar) {
    Sistema(objeto);
    efectoParticulas& e = objeto.AddComponentWith<efectoParticulas>([&](efectoParticulas& x) {
      x.v_id = id;
      x.sePuedeInterrumpir = interrumpible;
      x.v_modo = modo;
    });
    engine.Step();
    return e;
  }
  bool Playing() const { return objeto.GetComponent<ParticleSystem>()->isPlaying(); }
  // The age of the oldest live particle: 0 right after a (re)start.
  float OldestAge() const {
    float age = 0;
    for (const auto& q : objeto.GetComponent<ParticleSystem>()->particles()) age = std::max(age, q.age);
    return age;
  }
};

TEST_F(EfectoParticulasTest, ImpulsesAnswerTheirNumberOrEveryNumber) {
  // A component numbered -1 answers whatever arrives; one numbered 4 answers 4 alone, and an
  // impulse of -1 is no wildcard for it.
  const struct {
    int v_id, impulse;
    bool plays;
  } cases[] = {{-1, 4, true}, {-1, -1, true}, {-1, 99, true}, {4, 4, true}, {4, 5, false}, {4, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.v_id) + " <- " + std::to_string(c.impulse));
    efectoParticulas& e = Efecto(c.v_id);
    objeto.SendMessage("sensorImpulsoID", c.impulse);
    EXPECT_EQ(Playing(), c.plays);
    // An impulse without a number behaves like impulse -1. The effect is stopped first so that a
    // new start can be seen.
    if (c.impulse == -1) {
      e.desactivarEfecto();
      e.sensorImpulso();
      EXPECT_EQ(Playing(), c.plays);
    }
    // The rounds share objeto, so both components must go, or GetComponent could find the old
    // system.
    scene().Destroy(*objeto.GetComponent<ParticleSystem>());
    scene().Destroy(e);
    engine.Step();
  }
}

TEST_F(EfectoParticulasTest, ANumberedStartRestartsAPlayingEffectOnlyWhenInterruptible) {
  for (bool interrumpible : {false, true}) {
    SCOPED_TRACE(interrumpible ? "interruptible" : "not interruptible");
    efectoParticulas& e = Efecto(7, interrumpible);
    objeto.SendMessage("activarEfecto", 7);
    // Ages the particles past 0.05 s but well within their 0.5 s, so age 0 after the next start
    // means a restart.
    engine.Advance(0.1, 100);
    ASSERT_GT(OldestAge(), 0.05f);
    objeto.SendMessage("activarEfecto", 7);
    EXPECT_EQ(OldestAge() == 0, interrumpible);
    objeto.SendMessage("activarEfecto", 6);  // not its number
    e.desactivarEfecto(6);
    EXPECT_TRUE(Playing());
    e.desactivarEfecto(7);
    EXPECT_EQ(Playing(), !interrumpible) << "a playing, non-interruptible effect keeps playing";
    scene().Destroy(*objeto.GetComponent<ParticleSystem>());
    scene().Destroy(e);
    engine.Step();
  }
}

TEST_F(EfectoParticulasTest, ModesStartStopAndAlternate) {
  efectoParticulas& e = Efecto(-1, false, efectoParticulas::modo::pingpong);
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    // In pingpong mode each impulse turns the effect to the other state, even though it is not
    // interruptible.
    e.sensorImpulso();
    seen.push_back(Playing());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
  // The mode sent with the message is used in place of the component's own pingpong.
  objeto.SendMessage("activarEfectoEnModo", efectoParticulas::modo::activar);
  EXPECT_TRUE(Playing());
  objeto.SendMessage("activarEfectoEnModo", efectoParticulas::modo::desactivar);
  EXPECT_FALSE(Playing());
}

TEST_F(EfectoParticulasTest, OnlyTheParticleSpellingOfTheStopStopsParticles) {
  efectoParticulas& e = Efecto(5);
  e.activarEfecto();
  // The two stops differ by one capital letter. No sound effect is on this object, so the send
  // must allow for having no receiver.
  objeto.SendMessage("desActivarEfecto", SendOptions::DontRequireReceiver);  // the sound effects' stop
  EXPECT_TRUE(Playing());
  // Without a number the stop works on this non-interruptible effect too; a numbered stop would be
  // refused.
  objeto.SendMessage("desactivarEfecto");
  EXPECT_FALSE(Playing());
}

TEST_F(EfectoParticulasTest, EveryFormOfItsMessagesReachesIt) {
  // By name, with and without a number, as senders of the kit send them.
  Efecto(4, true);
  // The rows run in sequence on one effect: 5 leaves it playing because that is not its number,
  // and 25 leaves it stopped for the same reason.
  const struct {
    const char* message;
    int number;  // -99: no number
    bool playing;
  } steps[] = {{"activarEfecto", -99, true},  {"desactivarEfecto", -99, false}, {"activarEfecto", 4, true},
               {"desactivarEfecto", 5, true}, {"desactivarEfecto", 4, false},   {"activarEfecto", 25, false},
               {"sensorImpulso", -99, false}, {"sensorImpulsoID", 4, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.message) + " " + std::to_string(s.number));
    if (s.number == -99) objeto.SendMessage(s.message);
    else objeto.SendMessage(s.message, s.number);
    EXPECT_EQ(Playing(), s.playing);
  }
  EXPECT_TRUE(capture.Lines().empty()) << "no mismatched message";
}

TEST_F(EfectoParticulasTest, WithoutAParticleSystemEverythingIsSkipped) {
  // Nothing here adds a particle system, so each call below has to return without using one.
  efectoParticulas& e = objeto.AddComponent<efectoParticulas>();
  engine.Step();
  e.activarEfecto();
  e.activarEfecto(-1);
  e.sensorImpulso();
  e.activarEfectoEnModo(efectoParticulas::modo::pingpong);
  EXPECT_FALSE(e.v_particulas);
}

TEST_F(ParticulasTest, AClosedBoxBurstsInItsLooksColourEvenOnItsFirstActivation) {
  // A box look as the cell view holds it: switched off before it ever had a frame.
  SceneObject& visual = scene().CreateObject("visual", &objeto);
  const Color verde = Color::FromRgb(0x22aa44);
  visual.AddComponent<Sprite>("caja", verde);
  // Adds the system and its effect to the look. The sprite is already there, and the particles
  // take its colour.
  efectoParticulas::AgregarEstallido(visual);
  visual.SetActive(false);
  engine.Step();

  // What the cell view does when a seat closes the box.
  visual.SetActive(true);
  // No frame runs between switching on and sending, so the effect has to work before its first
  // one. This stop has the sound effects' spelling, which the particle effect does not answer.
  visual.BroadcastMessage("desActivarEfecto", SendOptions::DontRequireReceiver);
  visual.BroadcastMessage("activarEfecto", 7);
  const ParticleSystem& p = *visual.GetComponent<ParticleSystem>();
  ASSERT_FALSE(p.particles().empty());
  EXPECT_EQ(p.particles()[0].color, verde);
  engine.Advance(1, 60);
  EXPECT_TRUE(p.particles().empty()) << "a short burst";

  visual.BroadcastMessage("activarEfecto", 5);
  EXPECT_TRUE(p.particles().empty()) << "a drawn line is not the box's effect";
}

TEST_F(ParticulasTest, AClickSendsTheNumberToEachEffectOnlyInVersion1) {
  struct Registro : ComponentOf<Registro> {
    Registro() { receive("activarEfecto", &Registro::Activar); }
    void Activar(int id) { ids.push_back(id); }
    std::vector<int> ids;
  };
  Registro& a = scene().CreateObject("a").AddComponent<Registro>();
  Registro& b = scene().CreateObject("b").AddComponent<Registro>();
  auto& click = objeto.AddComponentWith<ClickEfectoParticulasSonidoV2>([&](ClickEfectoParticulasSonidoV2& c) {
    c.Efectos = {a.owner(), b.owner()};
    // The number is authored as text and read as an int on the click; text that is no number, such
    // as siete below, is logged and nothing is sent.
    c.id = "7";
  });
  click.OnPointerDown({});
  EXPECT_TRUE(a.ids.empty() && b.ids.empty()) << "Version1 cleared: nothing";
  click.Version1 = true;
  click.OnPointerDown({});
  EXPECT_EQ(a.ids, std::vector<int>{7});
  EXPECT_EQ(b.ids, std::vector<int>{7});
  click.id = "siete";
  click.OnPointerDown({});
  EXPECT_EQ(a.ids.size(), 1u);
  EXPECT_EQ(capture.Count("siete"), 1);
}

TEST_F(ParticulasTest, ACapturedObjectPlaysItsParticlesAndItsSound) {
  auto out = std::make_unique<RecordingAudioOutput>();
  // Taken before the move, because the service owns the output from then on.
  RecordingAudioOutput& output = *out;
  engine.Service<AudioService>().SetOutput(std::move(out));
  SceneObject& hijo = scene().CreateObject("hijo", &objeto);
  Sistema(hijo);
  hijo.AddComponent<efectoParticulas>();
  hijo.AddComponent<AudioSource>();
  hijo.AddComponentWith<efectoSonidoV1>([](efectoSonidoV1& s) {
    // The scene has no audio data, so the mixer search would only log a miss; the effect plays
    // without it.
    s.buscaAudioMixerAutomatico = false;
    s.v_audioClip = std::make_shared<const AudioClip>("captura", std::vector<float>(100, 0.f), 1000);
  });
  // It sits on the parent while both effects are on the child, so one message to the parent has to
  // reach the two.
  auto& capturable = objeto.AddComponent<ObjetoCapturableEfectoMasSonido>();
  engine.Step();
  EXPECT_TRUE(capturable.particulas && capturable.sonidos);
  objeto.SendMessage("activarEfectos");
  EXPECT_TRUE(hijo.GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(output.started(), std::vector<std::string>{"captura"});
}

TEST(RigidBody2DTest, AnExplosionPushesAwayAndUpFallingOffToItsRadius) {
  Engine engine;
  // The centre is (0, 0) and the radius 10. At the centre there is no sideways direction, so x
  // stays 0 and the lift remains; 11 lies outside the radius and gets nothing.
  const struct {
    Vec2 at;
    float expectX;  // sign of the push along x
    bool pushed;
  } cases[] = {{{1, 0}, 1, true}, {{-1, 0}, -1, true}, {{0, 0}, 0, true}, {{0, -2}, 0, true}, {{11, 0}, 0, false}};
  for (const auto& c : cases) {
    RigidBody2D& body = engine.scene().CreateObject("cuerpo").AddComponent<RigidBody2D>();
    body.transform().localPosition = {c.at.x, c.at.y, 0};
    body.AddExplosionForce(10, {0, 0}, 10, 3);
    const Vec2 f = body.pendingForce();
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    EXPECT_EQ(f.Length() > 0, c.pushed);
    if (!c.pushed) continue;
    EXPECT_GT(f.y, 0) << "the upward modifier lifts even what is below the centre";
    // Together with the next line this also demands an x of exactly 0 when expectX is 0.
    EXPECT_EQ(f.x > 0, c.expectX > 0);
    EXPECT_EQ(f.x < 0, c.expectX < 0);
  }
  RigidBody2D& near = engine.scene().CreateObject("cerca").AddComponent<RigidBody2D>();
  RigidBody2D& far = engine.scene().CreateObject("lejos").AddComponent<RigidBody2D>();
  near.transform().localPosition = {1, 0, 0};
  far.transform().localPosition = {8, 0, 0};
  near.AddExplosionForce(10, {0, 0}, 10);
  far.AddExplosionForce(10, {0, 0}, 10);
  // The force falls off linearly to the radius: 10 * (1 - 1 / 10) = 9, and at 8 units 10 * (1 - 8
  // / 10) = 2.
  EXPECT_NEAR(near.pendingForce().x, 9, 1e-4f);
  EXPECT_NEAR(far.pendingForce().x, 2, 1e-4f);
}

TEST(RigidBody2DTest, TheStepAppliesForcesOnceGravityAndDrag) {
  Engine engine;
  RigidBody2D& body = engine.scene().CreateObject("cuerpo").AddComponent<RigidBody2D>();
  body.gravityScale = 0;
  body.AddForce({10, 0});
  // The body acts as mass 1: 10 * 0.1 gives velocity 1, and the position then moves with the new
  // velocity, 1 * 0.1.
  body.Step(0.1f);
  EXPECT_NEAR(body.velocity.x, 1, 1e-5f);
  EXPECT_NEAR(body.transform().position().x, 0.1f, 1e-5f);
  body.Step(0.1f);
  EXPECT_NEAR(body.velocity.x, 1, 1e-5f) << "a force lasts one step";
  body.drag = 1;
  body.gravityScale = 1;
  body.AddForce({0, 1}, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity.y, 1, 1e-5f) << "an impulse acts at once";
  // Gravity is added first, then drag divides by 1 + drag * time = 2: x goes from 1 to 0.5, and y
  // from 1 - 9.81 to half of that.
  body.Step(1);
  EXPECT_NEAR(body.velocity.x, 0.5f, 1e-5f);
  EXPECT_NEAR(body.velocity.y, (1 - 9.81f) / 2, 1e-4f);
}

TEST_F(ParticulasTest, ATapBlowsTheTargetsBodiesApartFromTheTappedPoint) {
  SceneObject& camara = scene().CreateObject("camara");
  camara.AddComponent<Camera>();  // orthographic, 5 units of half height
  camara.transform().localPosition = {0, 0, -10};
  SceneObject& objetivo = scene().CreateObject("objetivo");
  RigidBody2D& derecha = scene().CreateObject("derecha", &objetivo).AddComponent<RigidBody2D>();
  RigidBody2D& izquierda = scene().CreateObject("izquierda", &objetivo).AddComponent<RigidBody2D>();
  derecha.transform().localPosition = {1, 0, 0};
  izquierda.transform().localPosition = {-1, 0, 0};
  // Without gravity the velocities come from the push alone.
  for (RigidBody2D* b : {&derecha, &izquierda}) b->gravityScale = 0;
  auto& explosion = objeto.AddComponentWith<clickExplicion>([&](clickExplicion& c) { c.objetivo = objetivo; });
  engine.Advance(0.1, 50);
  EXPECT_EQ(derecha.velocity, Vec2{}) << "no tap, no push";

  engine.input().Tap({270, 480});  // the middle of the screen
  // The push is a force of the frame's Update: it acts on the next physics step.
  engine.Advance(0.04, 50);
  // The middle of the screen is x = 0, y = 0 in the world, and the explosion object moves there;
  // the bodies at 1 and -1 are thus pushed to opposite sides.
  EXPECT_EQ(explosion.transform().position(), (Vec3{0, 0, 20}));
  EXPECT_GT(derecha.velocity.x, 0);
  EXPECT_LT(izquierda.velocity.x, 0);
  // Both bodies are level with the tapped point, so this lift comes from an upward part of the
  // push; equal distances make the two lifts equal.
  EXPECT_GT(derecha.velocity.y, 0);
  EXPECT_NEAR(derecha.velocity.y, izquierda.velocity.y, 1e-5f);
}

}  // namespace
}  // namespace puntos::testing
