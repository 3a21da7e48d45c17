#pragma once
// menu: the animated panel. Its opening and closing are played by the
// Animator on its object, and it takes touches only while that animator
// rests in the state "Open".
//
// The wanted state is the field isOpen. A repeating call "actualizarMenu",
// first at once after Start and then every 0.05 s for the panel's life,
// pushes it into the animator's bool parameter "isOpen" and switches the
// CanvasGroup on the object: interactable and blocking touches while the
// animator rests in "Open" with the panel wanted open, neither in any other
// case (closed, opening, closing). So an opening panel takes touches from the
// first poll after its animation has ended, and a closing one stops at once.
//
// showMenu / hideMenu (also as the by-name messages "showMenu" / "hideMenu")
// set isOpen, poll once at once, and then send "show" / "hide" to the
// panel's own object; showMenu first refreshes the translated labels
// (every textoIdiomaV2 on the panel and its active descendants).
//
// When it starts, unless noMoverAlInicio, it zeroes its rectangle's corner
// offsets so that it fills exactly the area its anchors give it.
//
// The animator, canvas group and rectangle are looked up when the component
// is created; one still missing then is looked up again when it starts.
// Without an animator the poll does nothing and the canvas group keeps its
// settings.

#include "Tavix/ui/IMenuControlador.h"
#include "Tavix/ui/IMenuRespuesta.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

class menu : public ComponentOf<menu>, public IMenuControlador, public IMenuRespuesta {
 public:
  // Seconds between two polls of the animator.
  static constexpr double kPeriodo = 0.05;

  menu();

  Ref<Animator> animator;
  Ref<CanvasGroup> canvasGrup;
  // The wanted state: true = open.
  bool isOpen = false;
  // Leave the panel's rectangle where it was authored.
  bool noMoverAlInicio = false;

  // The animator's bool parameter "isOpen" (false without an animator); does
  // not touch the field isOpen.
  bool getIsOpen() const;
  void setIsOpen(bool value);

  void showMenu() override;
  void hideMenu() override;
  void actualizarTexto() override;
  void show() override {}
  void hide() override {}
  // Applies the wanted state to the animator and the canvas group.
  void actualizarMenu();
  // No behaviour: a hook for panels built on this one.
  virtual void actualizarDatos() {}
  // Quits the application; meant for a button.
  void OnClickCerrarJuego();

  void Awake() override;
  void Start() override;

 private:
  void BuscarPartes();

  Ref<RectTransform> rect_;
};

}  // namespace puntos
