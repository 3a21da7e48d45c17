#include "game/botonComprarItemV1.h"

namespace puntos {

namespace {

void Alfa(const Ref<Image>& imagen, float alfa) {
  if (imagen) imagen->color.a = alfa;
}

}  // namespace

botonComprarItemV1::botonComprarItemV1() {
  receive("bloquear", &botonComprarItemV1::bloquear);
  receive("DesbloquearId", &botonComprarItemV1::DesbloquearId);
  receive("EquiparId", &botonComprarItemV1::EquiparId);
  receive("OnClickBotonEquipamento", &botonComprarItemV1::OnClickBotonEquipamento);
}

void botonComprarItemV1::Start() {
  if (!v_botonClick) v_botonClick = owner().GetComponent<Button>();
  if (!duenio) duenio = owner().GetComponent<tieneDuenio>();
  if (v_botonClick) v_botonClick->onClick.AddListener([this] { OnClickBotonEquipamento(); });
}

void botonComprarItemV1::setItem(const std::string& Id) { v_id = Id; }

void botonComprarItemV1::setIcono(const std::string& _icono) {
  if (v_iconoItem) v_iconoItem->sprite = _icono;
}

void botonComprarItemV1::bloquear() {
  if (!v_iconoBloqueo) return;
  v_bloqueado = true;
  Alfa(v_iconoBloqueo, 1);
}

void botonComprarItemV1::desBloquear() {
  if (!v_iconoBloqueo) return;
  v_bloqueado = false;
  Alfa(v_iconoBloqueo, 0);
}

void botonComprarItemV1::DesbloquearId(const std::string& Id) {
  if (Id == v_id) desBloquear();
}

void botonComprarItemV1::EquiparId(const std::string& Id) {
  if (Id == v_id)
    equipar();
  else
    desEquipar();
}

void botonComprarItemV1::equipar() { Alfa(v_iconoEquipado, 1); }
void botonComprarItemV1::desEquipar() { Alfa(v_iconoEquipado, 0); }

void botonComprarItemV1::OnClickBotonEquipamento() {
  if (v_bloqueado) return;
  if (duenio && duenio->v_duenio)
    duenio->v_duenio->SendMessage("equiparStore", v_id);
  else
    owner().SendMessageUpwards("equiparStore", v_id);
}

}  // namespace puntos
