// The how-to-play story in the game scene: offered on the main menu to a new
// player, played by taps on its choice buttons, ending in a 4 x 4 arcade
// match, and not offered again once seen.

#include "Tavix/historia/controladorDeDialogo.h"
#include "tests/e2e/JuegoE2E.h"
#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos::testing {
namespace {

class TutorialE2E : public JuegoE2E {
 protected:
  controladorDeDialogo& Dialogo() { return *engine().scene().FindComponent<controladorDeDialogo>(); }
  // Taps the dialogue's choice button whose caption is the text of `id`.
  void Elegir(const std::string& id) {
    const std::string rotulo = idiomaV2::textoTraducido(engine(), id);
    for (const Ref<botonOpcionDialogo>& b : Dialogo().opcion) {
      SceneObject& o = b->owner();
      if (o.activeInHierarchy() && o.GetComponentInChildren<Text>()->text == rotulo) return TocarObjeto(o, id);
    }
    FAIL() << "no choice " << id << " on node " << Dialogo().getNodoActual();
  }
};

TEST_F(TutorialE2E, ANewPlayerIsOfferedTheStoryWhichEndsInAFourByFourMatch) {
  Abrir();
  ASSERT_TRUE(Visible("Principal/ComoSeJuega"));
  EXPECT_FALSE(Dialogo().dialogoVisible);
  Tocar("Principal/ComoSeJuega");
  EXPECT_TRUE(Dialogo().dialogoVisible);
  EXPECT_FALSE(Visible("Principal/Arcade")) << "the veil keeps the menu's touches";
  EXPECT_EQ(Dialogo().dialogo->text.find("<color=#FFFF00>TAVO:</color> "), 0u) << Dialogo().dialogo->text;
  EXPECT_FALSE(Visible("Tutorial/CerrarAviso")) << "the story reads, so no notice in its place";
  Elegir("siguiente");
  Elegir("tutorialYaSe");
  EXPECT_EQ(Dialogo().getNodoActual(), "6");
  Elegir("tutorialJugar4x4");
  Pasar(0.5);
  EXPECT_FALSE(Dialogo().dialogoVisible);
  EXPECT_FALSE(e.principal->activeSelf());
  EXPECT_EQ(Lado(), 4);
  EXPECT_EQ(e.controlador->ModoJuegoActual, JuegoPuntosYRayas::ModoJuego::arcade);
  // The board takes the player's line: nothing of the story is left over it.
  const int antes = LineasDibujadas();
  TocarLinea(LineasLibres().front());
  EXPECT_GT(LineasDibujadas(), antes);
}

TEST_F(TutorialE2E, AStoryFileThatCannotBeReadShowsAShortMessageAndAWayOut) {
  // The game's assets with a story cut short.
  const std::filesystem::path assets = Carpeta() / "assets";
  std::filesystem::copy(std::filesystem::path(PUNTOS_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  WriteBytes(assets / "historias" / "tutorial.xml", "<historia><nodo");
  ScopedEnv carpeta("PUNTOS_ASSETS_DIR", assets.string());
  Abrir();
  Tocar("Principal/ComoSeJuega");
  EXPECT_TRUE(Dialogo().dialogoVisible);
  ASSERT_TRUE(Visible("Tutorial/CerrarAviso"));
  SceneObject& aviso = Descendiente(*engine().scene().Find("Tutorial"), "SinHistoria");
  EXPECT_EQ(Descendiente(aviso, "Texto").GetComponent<Text>()->text,
            "No se pudo abrir la explicación de cómo se juega.");
  Tocar("Tutorial/CerrarAviso");
  Pasar(0.5);
  EXPECT_FALSE(Dialogo().dialogoVisible);
  EXPECT_TRUE(Visible("Principal/Arcade"));
}

TEST_F(TutorialE2E, TheBackKeyClosesTheStoryAndLeavesTheMainMenu) {
  Abrir();
  Tocar("Principal/ComoSeJuega");
  Elegir("siguiente");
  engine().input().KeyDown(Key::Escape);
  Fotograma();
  engine().input().KeyUp(Key::Escape);
  Fotograma();
  EXPECT_FALSE(Dialogo().dialogoVisible);
  EXPECT_FALSE(e.despedida->activeSelf()) << "Escape closed the story only";
  EXPECT_TRUE(Visible("Principal/Arcade"));
}

TEST_F(TutorialE2E, OnceSeenItLeavesTheMenuAndStaysInTheSettings) {
  Abrir();
  Tocar("Principal/ComoSeJuega");
  EXPECT_FALSE(e.Boton("Principal/ComoSeJuega").owner().activeSelf());
  Reabrir();
  EXPECT_FALSE(Visible("Principal/ComoSeJuega"));
  EXPECT_TRUE(Visible("Principal/Arcade"));

  // The settings still open the story, over themselves, and get it back on close.
  Tocar("Principal/Ajustes");
  Tocar("Ajustes/ComoSeJuega");
  EXPECT_TRUE(Dialogo().dialogoVisible);
  engine().input().KeyDown(Key::Escape);
  Fotograma();
  engine().input().KeyUp(Key::Escape);
  Pasar(0.5);
  EXPECT_FALSE(Dialogo().dialogoVisible);
  EXPECT_TRUE(Visible("Ajustes/Volver"));
}

}  // namespace
}  // namespace puntos::testing
