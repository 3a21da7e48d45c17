/*
 * Drives one store button from the store's messages and reports its presses. Locking changes both
 * v_bloqueado, which decides whether a press counts, and the visible mark; equipping changes just
 * the mark. Because "bloquear" locks whatever button receives it, it must be sent before the
 * "DesbloquearId" messages, or it would undo them.
 */
#include "game/botonComprarItemV1.h"

#include "Tavix/ui/bloqueado.h"
#include "Tavix/ui/equipado.h"
#include "game/Mensajes.h"

namespace puntos {

namespace {

// Shows or hides a mark through the kit's mark on the image's object, which
// is added the first time the mark is used.
template <class Marca>
void Marcar(const Ref<Image>& imagen, bool visible) {
  Image* i = imagen.Get();
  if (!i) return;
  SceneObject& o = i->owner();
  Marca* marca = o.GetComponent<Marca>();
  if (!marca) {
    marca = &o.AddComponent<Marca>();
    // The image is linked just once, when the mark is created; a mark already on the object keeps
    // the image it has.
    marca->imagen = *i;
  }
  if (visible) marca->mostrar();
  else marca->ocultar();
}

}  // namespace

botonComprarItemV1::botonComprarItemV1() {
  receive(mensajes::kBloquear, &botonComprarItemV1::bloquear);
  receive(mensajes::kDesbloquearId, &botonComprarItemV1::DesbloquearId);
  receive(mensajes::kEquiparId, &botonComprarItemV1::EquiparId);
  receive(mensajes::kOnClickBotonEquipamento, &botonComprarItemV1::OnClickBotonEquipamento);
}

void botonComprarItemV1::Start() {
  // References set beforehand are kept, and the lookup must come before the listener is added so
  // that a button found here also reacts.
  if (!v_botonClick) v_botonClick = owner().GetComponent<Button>();
  if (!duenio) duenio = owner().GetComponent<tieneDuenio>();
  if (v_botonClick) v_botonClick->onClick.AddListener([this] { OnClickBotonEquipamento(); });
}

void botonComprarItemV1::setItem(const std::string& Id) { v_id = Id; }

void botonComprarItemV1::setIcono(const std::string& _icono) {
  if (v_iconoItem) v_iconoItem->sprite = _icono;
}

void botonComprarItemV1::bloquear() {
  // Without a lock image the flag is left alone too, so the button stays pressable rather than
  // locked with nothing to show it.
  if (!v_iconoBloqueo) return;
  v_bloqueado = true;
  Marcar<bloqueado>(v_iconoBloqueo, true);
}

void botonComprarItemV1::desBloquear() {
  if (!v_iconoBloqueo) return;
  v_bloqueado = false;
  Marcar<bloqueado>(v_iconoBloqueo, false);
}

void botonComprarItemV1::DesbloquearId(const std::string& Id) {
  if (Id == v_id) desBloquear();
}

void botonComprarItemV1::EquiparId(const std::string& Id) {
  // Each button compares the id for itself, so one broadcast moves the mark from the old skin to
  // the new one.
  if (Id == v_id) equipar();
  else desEquipar();
}

void botonComprarItemV1::equipar() { Marcar<equipado>(v_iconoEquipado, true); }
void botonComprarItemV1::desEquipar() { Marcar<equipado>(v_iconoEquipado, false); }

void botonComprarItemV1::OnClickBotonEquipamento() {
  if (v_bloqueado) return;
  if (duenio && duenio->v_duenio) duenio->v_duenio->SendMessage(mensajes::kEquiparStore, v_id);
  else owner().SendMessageUpwards(mensajes::kEquiparStore, v_id);
}

}  // namespace puntos
