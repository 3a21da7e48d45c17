#pragma once
// BotonNivelBloqueadoConEstrellas: a level card of the challenge list or of
// the arcade sizes. It shows its caption, a lock while the level is locked (the
// card is then dimmed) or its stars in the colour of the difficulty, and on a
// press asks its owner to load the level.
//
// When it starts it takes the Button of its own object (if `boton` is not
// set), listens to its clicks with OnClick, and looks up on Duenio the first
// component that implements IBotonNivelBloqueadoConEstrellas.
//
// A press on a locked card only logs ("bloqueado " + Id). An open card calls
// the owner's interface, or, when Duenio carries none, sends the by-name
// message "OnClickBotonNivelBloqueadoConEstrellas" with Id to Duenio.
//
// The star images are all on or all off: the colour tells the difficulty,
// in the game's colour-blind-safe palette (sky blue Facil, bluish green
// Normal, vermillion Dificil).

#include <cstdint>
#include <string>
#include <vector>

#include "game/IBotonNivelBloqueadoConEstrellas.h"
#include "game/NivelBloqueadoEstrellas.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class BotonNivelBloqueadoConEstrellas final : public ComponentOf<BotonNivelBloqueadoConEstrellas> {
 public:
  // Opacity of a locked card (its CanvasGroup), so it reads as not playable
  // while the press still reaches OnClick.
  static constexpr float kAlphaBloqueado = 0.45f;
  // Star colours by difficulty of the best result (#56B4E9, #009E73, #D55E00).
  static constexpr Color kColorFacil{0x56 / 255.f, 0xB4 / 255.f, 0xE9 / 255.f, 1};
  static constexpr Color kColorNormal{0x00 / 255.f, 0x9E / 255.f, 0x73 / 255.f, 1};
  static constexpr Color kColorDificil{0xD5 / 255.f, 0x5E / 255.f, 0x00 / 255.f, 1};

  BotonNivelBloqueadoConEstrellas();

  std::string Id;                          // the level id it loads ("1", "a6")
  Ref<Text> EtiquetaText;                  // its caption
  Ref<Image> BloqueadoImagen;              // the lock, shown while locked
  std::vector<Ref<Image>> EstrellaImagen;  // its star images
  Ref<SceneObject> Duenio;                 // the owner that loads levels
  Ref<Component> DuenioInterfaz;           // the owner's component with the interface, found at start
  Ref<Button> boton;                       // its own button, found at start

  void Start() override;

  // Bound to the button's click.
  void OnClick();
  // Shows the lock exactly when _EstaBloqueado in lower case is "si" (when the
  // lock image exists), and dims the card while locked.
  void Bloqueado(const std::string& _EstaBloqueado);
  // Every star image on when _ContEstrellas >= 1, all off otherwise.
  void Estrellas(std::int32_t _ContEstrellas);
  // Gives every star image that colour.
  void CambiarColorEstrellas(Color _NuevoColor);
  // The caption's text.
  void setEtiqueta(const std::string& texto);

  // Shows a record: its lock, the star colour of its score and its stars.
  void MostrarDatos(const NivelBloqueadoEstrellas& datos);
  // The star colour of a star score: Dificil's above 6, Normal's above 3,
  // Facil's otherwise.
  static Color ColorDePuntaje(std::int32_t puntaje);

  // The owner's interface, or null when none was found or it is gone.
  IBotonNivelBloqueadoConEstrellas* interfazDuenio() const;
  // Whether the lock image exists and is shown.
  bool estaBloqueado() const;
};

}  // namespace puntos
