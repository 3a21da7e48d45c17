#pragma once
// botonComprarItemV1: one skin of the store. It shows the skin's icon, a lock
// while the skin is not owned and a mark while it is equipped, and a press on
// an unlocked button asks to equip the skin.
//
// The store brings the buttons in line with the inventory by broadcasting:
// "bloquear" (every button locks itself, whatever the id), "DesbloquearId" id
// (the button of that skin unlocks) and "EquiparId" id (that button shows the
// mark, every other one hides it). The lock and the mark are the kit's marks
// (bloqueado, equipado) on the lock and mark images: their alpha is 1 shown,
// 0 hidden; a button without a lock image ignores locking, one without a
// mark image ignores the mark.
//
// A press (OnClickBotonEquipamento, listening to the button from Start) on an
// unlocked button sends "equiparStore" with v_id: to the owner named by the
// tieneDuenio on the same object when it names one, else upward from the
// button. A button starts unlocked until the store first refreshes it.

#include <string>

#include "game/tieneDuenio.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace puntos {

class botonComprarItemV1 final : public ComponentOf<botonComprarItemV1> {
 public:
  botonComprarItemV1();

  std::string v_id;            // the skin id
  Ref<Button> v_botonClick;    // the button; the one on this object if not set
  Ref<Image> v_iconoItem;      // the skin's icon
  Ref<Image> v_iconoBloqueo;   // the lock over a skin not owned
  Ref<Image> v_iconoEquipado;  // the mark on the equipped skin
  bool v_bloqueado = false;    // true while the skin is locked
  Ref<tieneDuenio> duenio;     // the owner marker on this object, found at start

  void Start() override;

  // Sets the skin id.
  void setItem(const std::string& Id);
  // Sets the icon's sprite.
  void setIcono(const std::string& _icono);

  // Receivers of the store's broadcasts.
  void bloquear();
  void DesbloquearId(const std::string& Id);
  void EquiparId(const std::string& Id);

  void desBloquear();
  void equipar();
  void desEquipar();

  // The button's press.
  void OnClickBotonEquipamento();
};

}  // namespace puntos
