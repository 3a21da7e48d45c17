// The screens the game opens on (--open): each one's script of taps reaches
// what it promises on the manual clock, as the screenshots show it; and every
// sprite id the scene names is one the game's art draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "Tavix/ui/UiDialogo.h"
#include "app/EscenaOnline.h"
#include "app/Screens.h"
#include "app/arte/Dibujos.h"
#include "app/escena/TeclaAtras.h"
#include "game/online/JuegoOnlinePuntosYCajas.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SecureStore.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

// Opens the game's screens by name, lets each one's script run on stepped time, then reads the
// resulting scene: panels, board, texts and sprite ids. Abrir does the shared work: it builds a
// fresh engine with recorded audio and in-memory preferences, opens the screen, advances the
// clock, checks the log and returns references into the new scene. Those references belong to the
// current engine, so a test that opens several screens takes them anew after each Abrir. The log
// capture depends on the engine's logger and must be released before the engine it listens to.
class Pantallas : public ::testing::Test {
 protected:
  // Opens the screen on a fresh engine and runs `segundos` of its script.
  EscenaJuego Abrir(const std::string& open, double segundos, const std::string& idioma = "") {
    captura_.reset();  // before the engine whose logger it holds
    // The assignment also destroys the previous engine and its scene, so an EscenaJuego from an
    // earlier call must not be used after this point.
    engine_ = std::make_unique<Engine>();
    captura_ = std::make_unique<LogCapture>(engine_->logger());
    engine_->SetScreenSize({540, 960});
    engine_->Service<AudioService>().SetOutput(std::make_unique<RecordingAudioOutput>());
    engine_->SetPreferences(std::make_unique<MemoryPreferenceStore>());
    // Spanish is the starting language of each screen, which is why the tests expect Spanish texts
    // when `idioma` is left empty. A language passed in `o.idioma` wins over it: "ajustes" opened
    // with "AR" ends with "AR" under this same key.
    engine_->preferences().SetString("idiomaV2", "ES");
    OpcionesPantalla o;
    o.carpetaAssets = std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets";
    o.idioma = idioma;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to return
    // one. A screen that fails to open is therefore reported, and the method still goes on.
    EXPECT_TRUE(OpenScreen(*engine_, open, error, o)) << error;
    engine_->Advance(segundos, 60);
    // Read only after the clock has advanced, since the script runs during that time and a step
    // that goes wrong shows up in the log, not in OpenScreen's result.
    EXPECT_FALSE(captura_->Contains("guion:")) << open;
    EXPECT_FALSE(captura_->Contains("failed")) << open;
    return ReferenciasEscenaJuego(engine_->scene());
  }
  // Each dot holds two possible lines, its side one and its upper one, so adding both flags over
  // all dots counts every line once. A dot with both drawn adds 2.
  static int Dibujadas(const Tablero& t) {
    int n = 0;
    for (const auto& fila : t.Puntos)
      for (const auto& p : fila) n += p->EstaLadoActivo() + p->EstaArribaActivo();
    return n;
  }
  static int Cajas(const Tablero& t) {
    int n = 0;
    // Sums all four seats whatever the number of players, so the same count serves an arcade match
    // and a three-player one.
    for (int k = 0; k < 4; ++k) n += t.PuntosJugador()[k];
    return n;
  }

  // Presses and lets go of Escape, then a few frames.
  void Atras() {
    engine_->input().KeyDown(Key::Escape);
    // The key stays down for one frame before it is let go, so a component that looks at the input
    // once per frame gets to see it pressed.
    engine_->Advance(1.0 / 60, 60);
    engine_->input().KeyUp(Key::Escape);
    engine_->Advance(0.1, 60);
  }

  // This body runs before the fields are destroyed, so the capture lets go while the engine's
  // logger still exists.
  ~Pantallas() override { captura_.reset(); }

  // Declared before the capture because fields are destroyed in reverse order: the engine has to
  // outlive it.
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<LogCapture> captura_;
};

TEST_F(Pantallas, EveryScreenOpensWithoutErrorAndAnUnknownOneIsRefused) {
  for (const ScreenEntry& s : Screens()) {
    // The kit gallery is no game scene; GaleriaTest opens its pages.
    if (s.name == "galeria") continue;
    // These two are opened with an argument after the colon: a level for the challenge and a
    // number of players for the local match.
    const std::string open = s.name == "desafio" ? "desafio:1" : s.name == "multijugador" ? "multijugador:2" : s.name;
    SCOPED_TRACE(open);
    const EscenaJuego e = Abrir(open, 1);
    ASSERT_TRUE(e.controlador);
  }
  // The refusals use OpenScreen directly on a separate engine, because Abrir expects every opening
  // to succeed.
  Engine engine;
  std::string error;
  EXPECT_FALSE(OpenScreen(engine, "nada", error));
  EXPECT_NE(error.find("unknown screen nada"), std::string::npos);
  // A known name with a bad argument is refused too: a side too small, one that is not a number,
  // an argument for a screen that takes none, and more players than the four seats.
  EXPECT_FALSE(OpenScreen(engine, "arcade:3", error));
  EXPECT_FALSE(OpenScreen(engine, "arcade:x", error));
  EXPECT_FALSE(OpenScreen(engine, "tienda:1", error));
  EXPECT_FALSE(OpenScreen(engine, "multijugador:5", error));
  OpcionesPantalla klingon;
  klingon.idioma = "TLH";
  EXPECT_FALSE(OpenScreen(engine, "menu", error, klingon));
}

TEST_F(Pantallas, ArcadeAndMultiplayerShowAMatchInProgressWithLinesAndBoxes) {
  EscenaJuego e = Abrir("arcade:6", 20);
  EXPECT_EQ(e.tablero->x, 6);
  EXPECT_TRUE(e.marcador->activeInHierarchy());
  EXPECT_FALSE(e.principal->activeInHierarchy());
  // `x` counts dots per side, not boxes: 6 dots give 6 rows of 5 lines in each direction, 2 * 6 *
  // 5 = 60. At least 27 of them must be drawn, while the end panel stays closed.
  EXPECT_GE(Dibujadas(*e.tablero), 0.45 * 60);
  EXPECT_FALSE(e.finJuego->activeInHierarchy());

  e = Abrir("multijugador:3:5", 20);
  EXPECT_EQ(e.tablero->x, 5);
  EXPECT_EQ(e.tablero->LimiteJugadores(), 3);
  // With 5 dots per side there are 2 * 5 * 4 = 40 lines, so at least 20 must be drawn.
  EXPECT_GE(Dibujadas(*e.tablero), 0.5 * 40);
  EXPECT_GT(Cajas(*e.tablero), 0);

  e = Abrir("desafio:3", 20);
  EXPECT_EQ(e.controlador->NivelActual, "3");
  EXPECT_EQ(e.tablero->x, 7);
  // With 7 dots per side there are 2 * 7 * 6 = 84 lines; 0.45 of them is 37.8, so 38 is the least
  // that passes.
  EXPECT_GE(Dibujadas(*e.tablero), 0.45 * 84);
}

TEST_F(Pantallas, TheEndScreenShowsThreeStarsAfterEveryBoxWon) {
  const EscenaJuego e = Abrir("fin", 30);
  ASSERT_TRUE(e.finJuego->activeInHierarchy());
  // Nine is every box of a board with 4 dots per side, 3 * 3, and all of them belong to the first
  // seat.
  EXPECT_EQ(e.tablero->PuntosJugador()[0], 9);
  EXPECT_TRUE(e.fin->Estrella1->activeSelf() && e.fin->Estrella2->activeSelf() && e.fin->Estrella3->activeSelf());
}

TEST_F(Pantallas, PanelsShowWhatTheirScreensPromise) {
  EscenaJuego e = Abrir("desafios", 2);
  ASSERT_TRUE(e.desafiosSeleccionar->activeInHierarchy());
  int conEstrellas = 0, bloqueadas = 0;
  for (std::size_t k = 0; k < e.desafiosSeleccionar->childCount(); ++k) {
    const auto* b = e.desafiosSeleccionar->child(k).GetComponent<BotonNivelBloqueadoConEstrellas>();
    // Skips children that are not level cards, and cards already being destroyed: these are still
    // listed under the panel and would be counted along with their replacements.
    if (!b || e.desafiosSeleccionar->child(k).destroying()) continue;
    bloqueadas += b->BloqueadoImagen->owner().activeSelf();
    // Looks at the first star only, so a card counts once however many stars it has earned.
    conEstrellas += b->EstrellaImagen.at(0)->owner().activeSelf();
  }
  EXPECT_EQ(conEstrellas, 3);
  EXPECT_EQ(bloqueadas, 2);

  e = Abrir("tienda", 2);
  EXPECT_TRUE(e.tienda->activeInHierarchy());
  e = Abrir("lootbox", 2);
  EXPECT_TRUE(e.lootBox->activeInHierarchy());
  EXPECT_TRUE(e.menuCaja->Rewar->activeSelf());
  e = Abrir("ajustes", 2, "AR");
  EXPECT_TRUE(e.ajustes->activeInHierarchy());
  EXPECT_EQ(engine_->preferences().GetString("idiomaV2", ""), "AR");
  e = Abrir("menu", 1);
  EXPECT_TRUE(e.principal->activeInHierarchy());
}

// The rewarded video and the online panels, each reached the way a player
// reaches it: the loot box panel's video, a sign-in the identity service accepts or refuses
// (its answer played back, the secrets kept in memory), play online from the
// profile, a start without a network.
TEST_F(Pantallas, TheVideoAndTheOnlinePanelsShowAsThePlayerMeetsThem) {
  const auto abierto = [](const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); };
  // Stricter than `abierto`: the panel's "Contenido" child must be showing, so a panel that is
  // active with its content hidden does not count. A null panel or a missing child gives false,
  // not a crash.
  const auto contenido = [](const Ref<SceneObject>& panel) {
    SceneObject* c = panel ? panel->FindChild("Contenido") : nullptr;
    return c && c->activeInHierarchy();
  };
  EscenaJuego e = Abrir("video", 3);
  EXPECT_TRUE(abierto(e.anuncio));
  EXPECT_TRUE(abierto(e.lootBox)) << "the video was asked for on the loot box panel";
  // Only the start of the text is compared, since the rest of a countdown depends on the moment it
  // is read.
  EXPECT_TRUE(e.anuncios->CuentaAtras->text.starts_with("Recompensa en ")) << e.anuncios->CuentaAtras->text;

  e = Abrir("perfil", 3);
  EscenaOnline o = ReferenciasEscenaOnline(engine_->scene());
  ASSERT_TRUE(abierto(o.perfil));
  EXPECT_FALSE(abierto(o.inicioSesion));
  EXPECT_EQ(o.vista->Email->text, "ana.lopez@example.com");
  EXPECT_EQ(o.vista->DisplayName->text, "Ana-López");
  EXPECT_TRUE(e.Boton("Perfil/CerrarSesion").owner().activeInHierarchy());
  EXPECT_FALSE(SecureStore::Of(*engine_).persistent()) << "a screen keeps no secret in the player's keyring";

  e = Abrir("dialogo", 10);
  o = ReferenciasEscenaOnline(engine_->scene());
  ASSERT_TRUE(contenido(o.dialogoPanel));
  const auto* dialogo = o.dialogoPanel->GetComponent<UiDialogo>();
  ASSERT_TRUE(dialogo);
  EXPECT_EQ(dialogo->tituloText->text, "Iniciar Juego Online");
  EXPECT_EQ(dialogo->tituloDescripcion->text, "Debe Abandonar su partida actual");
  EXPECT_EQ(dialogo->SiButton->owner().GetComponentInChildren<Text>()->text, "Sí");
  // In the player's language.
  e = Abrir("dialogo", 10, "EN");
  o = ReferenciasEscenaOnline(engine_->scene());
  const auto* enIngles = o.dialogoPanel->GetComponent<UiDialogo>();
  EXPECT_EQ(enIngles->tituloText->text, "Start an online match");
  EXPECT_EQ(enIngles->tituloDescripcion->text, "You must leave your current match");
  EXPECT_EQ(enIngles->SiButton->owner().GetComponentInChildren<Text>()->text, "Yes");

  e = Abrir("error-sesion", 3);
  o = ReferenciasEscenaOnline(engine_->scene());
  ASSERT_TRUE(abierto(o.errorSesion));
  EXPECT_FALSE(abierto(o.perfil));
  // In the player's language, not the service's words.
  EXPECT_EQ(o.error->text, "La contraseña no es correcta.");
  // Abrir has already required that the log does not contain "failed", so a refused sign-in has to
  // be logged without that word.
  EXPECT_TRUE(captura_->Contains("HTTP/1.1 400 Bad Request")) << "the service's answer is logged";

  e = Abrir("sin-internet", 2);
  o = ReferenciasEscenaOnline(engine_->scene());
  EXPECT_TRUE(contenido(o.sinInternet));
  EXPECT_TRUE(e.principal->activeInHierarchy());
}

// An online match whose push channel is down says so in the player's
// language, in a row of its own above the seats' tiles, upright and in the
// side column of wide windows.
TEST_F(Pantallas, TheConnectionNoticeIsThePlayersLanguageInARowAboveTheScores) {
  struct Caso {
    const char* idioma;
    Vec2 ventana;
    const char* texto;
  };
  const Caso casos[] = {{"ES", {540, 960}, "Reconectando…"},
                        {"EN", {1280, 720}, "Reconnecting…"},
                        {"DE", {540, 960}, "Verbinde erneut…"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    EscenaJuego e = Abrir("online", 0.1, c.idioma);
    // The window changes size after the screen has opened, so the wide case also needs the layout
    // to follow a resize before the notice is measured.
    engine_->SetScreenSize(c.ventana);
    engine_->Advance(3, 60);
    const auto* online = e.juego->GetComponent<JuegoOnlinePuntosYCajas>();
    ASSERT_TRUE(online && online->AvisoConexion);
    const SceneObject& aviso = *online->AvisoConexion;
    ASSERT_TRUE(aviso.activeInHierarchy());
    EXPECT_EQ(online->TextoConexion->text, c.texto);
    const Rect sobre = aviso.GetComponent<RectTransform>()->rect();
    const SceneObject& asientos = *aviso.parent()->FindChild("Asientos");
    const Rect tiles = asientos.GetComponent<RectTransform>()->rect();
    // `y` grows downwards here, so the notice's bottom edge may touch the tiles' top edge but not
    // pass it: a notice at 10 with height 30 needs tiles at 40 or more.
    EXPECT_LE(sobre.y + sobre.height, tiles.y) << "the notice lies over the seats' tiles";
  }
}

// The question screens show what their names say, each on a card of its own
// that hides what is behind it.
TEST_F(Pantallas, TheQuestionScreensShowTheirQuestionOnAnOpaqueCard) {
  const auto contenido = [](const Ref<SceneObject>& panel) {
    SceneObject* c = panel ? panel->FindChild("Contenido") : nullptr;
    return c && c->activeInHierarchy();
  };
  struct Caso {
    const char* pantalla;
    // A pointer to member lets the table name the panel before any scene exists; `e.*c.panel` then
    // picks it from the scene just opened.
    Ref<SceneObject> EscenaJuego::*panel;
  };
  for (const Caso& c : {Caso{"despedida", &EscenaJuego::despedida}, Caso{"reinicio", &EscenaJuego::preguntaReinicio}}) {
    SCOPED_TRACE(c.pantalla);
    EscenaJuego e = Abrir(c.pantalla, 20);
    const Ref<SceneObject>& panel = e.*c.panel;
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    ASSERT_TRUE(contenido(panel));
    SceneObject* tarjeta = panel->FindChild("Contenido")->FindChild("Tarjeta");
    ASSERT_TRUE(tarjeta && tarjeta->activeInHierarchy());
    const Image* fondo = tarjeta->GetComponent<Image>();
    ASSERT_TRUE(fondo);
    EXPECT_EQ(fondo->color.a, 1.f) << "the question's card hides what is behind it";
    // The card must catch taps as well as cover the view, or they could reach the controls behind
    // it.
    EXPECT_TRUE(fondo->raycastTarget);
    EXPECT_TRUE(tarjeta->FindChild("Titulo")) << "the question is on the card";
  }
  EscenaJuego e = Abrir("continuar", 60);
  EXPECT_TRUE(e.principal->activeInHierarchy());
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_FALSE(e.preguntaReinicio->activeInHierarchy()) << "the menu, not the restart question";
  EXPECT_TRUE(e.Boton("Principal/Continuar").owner().activeInHierarchy());
}

TEST_F(Pantallas, EscapeIsTheBackKey) {
  EscenaJuego e = Abrir("tienda", 1);
  ASSERT_TRUE(e.tienda->activeInHierarchy());
  Atras();
  EXPECT_FALSE(e.tienda->activeInHierarchy());
  EXPECT_TRUE(e.principal->activeInHierarchy());
  // On the main menu it asks before quitting.
  Atras();
  EXPECT_TRUE(e.despedida->activeInHierarchy());
  // Back on the quit question closes it like a "no": the engine must not have been asked to quit.
  Atras();
  EXPECT_FALSE(e.despedida->activeInHierarchy());
  EXPECT_FALSE(engine_->quitRequested());

  // In a match: the pause panel, and again back to the match.
  e = Abrir("arcade:5", 3);
  ASSERT_TRUE(e.marcador->activeInHierarchy());
  Atras();
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  EXPECT_TRUE(e.tablero->GamePlayPause);
  Atras();
  EXPECT_FALSE(e.pausa->activeInHierarchy());
  EXPECT_FALSE(e.tablero->GamePlayPause);
}

TEST(TeclaAtrasTest, AnUnknownBackButtonIsReportedAndAKnownOneIsPressed) {
  Engine engine;
  SceneObject& panel = engine.scene().CreateObject("Panel");
  Button& volver = engine.scene().CreateObject("Volver", &panel).AddComponent<Button>();
  int pulsado = 0;
  volver.onClick.AddListener([&] { ++pulsado; });
  const std::map<std::string, Ref<Button>> botones{{"Panel/Volver", volver}};

  SceneObject& tecla = engine.scene().CreateObject("TeclaAtras");
  try {
    // The misspelt path has to be caught while the component is being built, with the path in the
    // message, and not later when the player presses the key.
    tecla.AddComponent<TeclaAtras>(TeclaAtras::Paneles{{panel, "Panel/Volvre"}}, botones);
    ADD_FAILURE() << "a misspelt back button was accepted";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("Panel/Volvre"), std::string::npos) << error.what();
  }

  tecla.AddComponent<TeclaAtras>(TeclaAtras::Paneles{{panel, "Panel/Volver"}}, botones);
  // Runs a frame before the key goes down, so the new component is already in place when the press
  // arrives.
  engine.Advance(1.0 / 60, 60);
  engine.input().KeyDown(Key::Escape);
  engine.Advance(1.0 / 60, 60);
  engine.input().KeyUp(Key::Escape);
  EXPECT_EQ(pulsado, 1);
}

TEST_F(Pantallas, EverySpriteIdOfTheSceneIsOneTheArtDraws) {
  const EscenaJuego e = Abrir("menu", 0.1);
  const auto& ids = arte::IdsDeDibujos();
  const auto conocido = [&](const std::string& id) {
    // An empty id means that no sprite is set, so it passes without being looked up.
    return id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  int vistos = 0;
  for (SceneObject* o : engine_->scene().AllObjects(true)) {
    for (const Sprite* s : o->GetComponents<Sprite>()) {
      EXPECT_TRUE(conocido(s->sprite)) << o->name() << ": " << s->sprite;
      ++vistos;
    }
    for (const Image* i : o->GetComponents<Image>()) {
      EXPECT_TRUE(conocido(i->sprite)) << o->name() << ": " << i->sprite;
      ++vistos;
    }
  }
  // Keeps the test from passing on nothing: if the walk found no sprites or images, none of the
  // checks above would have run.
  EXPECT_GT(vistos, 100);
  // The difficulty sprites are ids held in a list on this component, so the walk over Sprite and
  // Image components does not cover them.
  for (const std::string& id : e.heuristica->SpriteDificultad) EXPECT_TRUE(conocido(id)) << id;
  // Skin looks are tinted in the art's own colour, which the art draws as white.
  for (const std::string& skin : SkinsDelJuego()) {
    const Color a = ColorDeSkin(skin), b = arte::ColorDeSkinArte(skin);
    // Compared exactly and without alpha: a tint that differs even slightly from the art's own
    // colour fails.
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << skin;
  }
}

}  // namespace
}  // namespace puntos::testing
