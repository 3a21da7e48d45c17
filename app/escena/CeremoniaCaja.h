#pragma once
// The loot box's show on its stage. Before a box is bought (neither the
// closed box nor a reward on the panel) a dimmed, locked box stands there.
// When a reward comes on show (menuLootBox::CanSeeRewar), the box shakes for
// kSacudida seconds, opens with a burst of sparks in the skin's colour over
// kApertura seconds while the reward fades in, and the skin's name appears
// under it. The panel's own displays (which objects are on) stay as the
// panel sets them; this only adds the pieces around them and the fade.

#include <string>
#include <vector>

#include "board/Punto.h"
#include "game/menuLootBox.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace puntos {

class CeremoniaCaja final : public ComponentOf<CeremoniaCaja> {
 public:
  static constexpr double kSacudida = 0.7;
  static constexpr double kApertura = 0.4;
  static constexpr int kDestellos = 14;

  Ref<menuLootBox> caja;
  Ref<SceneObject> cerrada;  // the panel's closed box
  Ref<SceneObject> premio;   // the panel's reward
  Ref<Punto> celda;          // shows the won skin
  Ref<Text> nombre;          // the won skin's name, under it
  // Reduced motion: no shake, the reward shows opened at once.
  bool sinAnimacion = false;

  // Made by Construir on the stage.
  Ref<SceneObject> vista;    // the locked box before one is bought
  Ref<RectTransform> cofre;  // the box that shakes and opens
  Ref<Image> cofreImagen;
  std::vector<Ref<Image>> destellos;
  Ref<CanvasGroup> velo;  // on the reward: its opacity during the show

  // Makes the pieces on `escenario`, the reward's parent, before the reward
  // is shown (call when the scene is built).
  void Construir(SceneObject& escenario);
  // The translation id of a skin's name.
  static std::string IdNombre(const std::string& skin) { return "nombreAspecto" + skin; }

  void Update() override;

 private:
  void Mostrar(double t);

  double inicio_ = -1;
};

}  // namespace puntos
