#include "Tavix/ui/menu.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

namespace {
constexpr std::string_view kParametro = "isOpen";
constexpr std::string_view kEstadoAbierto = "Open";
}  // namespace

menu::menu() {
  receive(mensajes::kShowMenu, &menu::showMenu);
  receive(mensajes::kHideMenu, &menu::hideMenu);
  receive(mensajes::kShow, &menu::show);
  receive(mensajes::kHide, &menu::hide);
  receive(mensajes::kActualizarMenu, &menu::actualizarMenu);
  receive(mensajes::kActualizarDatos, &menu::actualizarDatos);
  receive(mensajes::kOnClickCerrarJuego, &menu::OnClickCerrarJuego);
}

void menu::BuscarPartes() {
  if (!animator) animator = owner().GetComponent<Animator>();
  if (!canvasGrup) canvasGrup = owner().GetComponent<CanvasGroup>();
  if (!rect_) rect_ = owner().GetComponent<RectTransform>();
}

void menu::Awake() { BuscarPartes(); }

void menu::Start() {
  BuscarPartes();
  // Fill exactly the area the anchors give the panel. Done here rather than
  // in Awake, which runs inside AddComponent, before the authored fields are
  // set.
  if (!noMoverAlInicio && rect_) {
    rect_->offsetMin = {0, 0};
    rect_->offsetMax = {0, 0};
  }
  InvokeRepeating(mensajes::kActualizarMenu, 0, kPeriodo);
}

bool menu::getIsOpen() const { return animator ? animator->GetBool(kParametro) : false; }

void menu::setIsOpen(bool value) {
  if (animator) animator->SetBool(kParametro, value);
}

void menu::actualizarMenu() {
  Animator* a = animator.Get();
  if (!a) return;
  a->SetBool(kParametro, isOpen);
  // The animator's current state stays the old one while a transition runs,
  // so a panel that is closing still reads "Open": it counts as open only
  // when it rests there and is wanted open.
  const bool abierto = isOpen && a->IsInState(kEstadoAbierto) && !a->IsInTransition();
  if (CanvasGroup* grupo = canvasGrup.Get()) {
    grupo->interactable = abierto;
    grupo->blocksRaycasts = abierto;
  }
}

void menu::showMenu() {
  isOpen = true;
  actualizarTexto();
  actualizarMenu();
  SendMessage(mensajes::kShow);
}

void menu::hideMenu() {
  isOpen = false;
  actualizarMenu();
  SendMessage(mensajes::kHide);
}

void menu::actualizarTexto() {
  for (textoIdiomaV2* etiqueta : owner().GetComponentsInChildren<textoIdiomaV2>()) etiqueta->actualizarTexto();
}

void menu::OnClickCerrarJuego() { engine().Service<DeviceService>().Quit(engine()); }

}  // namespace puntos
