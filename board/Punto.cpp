/*
 * Shows one cell of the board and turns touches on it into requests. A touch on a free line only
 * sends a message upwards; nothing is drawn until one of the Completo methods stores the owner's
 * text and lights the look with that id. Texts live in the board's model while the link made by
 * MostrarCelda holds, and in the cell's own record otherwise, so reads and writes go through Texto
 * and Escribir. Mostrar lights a look from the stored text without writing.
 */
#include "board/Punto.h"

#include "board/ItemSpawnV2.h"
#include "board/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

namespace {

// Looks with this id are lit without starting effects.
const std::string kNeutral = "5000";

// The look's skin id, or null when it has no label.
const std::string* IdDe(const SceneObject& visual) {
  const ItemSpawnV2* item = visual.GetComponent<ItemSpawnV2>();
  return item ? &item->Id : nullptr;
}

bool TieneId(const SceneObject& visual, const std::string& id) {
  const std::string* own = IdDe(visual);
  return own && *own == id;
}

// Effects are optional decorations of a look: nobody needs to answer.
template <class... A>
void Difundir(SceneObject& visual, std::string_view mensaje, A&&... arg) {
  // The broadcast starts at the look's parent when it has one, so effects placed beside the look
  // can answer too.
  SceneObject& raiz = visual.parent() ? *visual.parent() : visual;
  raiz.BroadcastMessage(mensaje, std::forward<A>(arg)..., SendOptions::DontRequireReceiver);
}

}  // namespace

Punto::Punto() {
  receive(mensajes::kToque, &Punto::Toque);
  receive(mensajes::kActivarEfecto, &Punto::activarEfecto);
}

// The copy gets a new record instead of sharing the pointer, or writing an owner in one cell would
// change the other. The link to a board is not taken over either; a copy needs its own
// MostrarCelda.
Punto::Punto(const Punto& other)
    : ComponentOf<Punto>(other),
      Lado(other.Lado),
      Arriba(other.Arriba),
      Completo(other.Completo),
      VisualLado(other.VisualLado),
      VisualArriba(other.VisualArriba),
      VisualCompleto(other.VisualCompleto),
      textMesh(other.textMesh),
      Ubicacion(other.Ubicacion),
      PuntoDatosLocal(std::make_shared<PuntoDatos>()),
      desplazamientoBase(other.desplazamientoBase),
      EscalaY(other.EscalaY),
      EscalaX(other.EscalaX),
      bloqueaSensor(other.bloqueaSensor) {}

// Fits the bars and the box to the cell's spacing, leaving out the base offset. With EscalaX 2 and
// offset 0.2 the Lado bar gets length 1.8 and its centre at 0.2 + 0.5 = 0.7. Parts that are not
// set are skipped.
void Punto::ActualizarBarras() {
  const float b = desplazamientoBase, sx = EscalaX, sy = EscalaY;
  if (SceneObject* o = Arriba.Get()) {
    Transform& t = o->transform();
    t.localScale = {1, sy - b, 1};
    t.localPosition = {0, b + (sy - 1) / 2, 0};
  }
  if (SceneObject* o = Lado.Get()) {
    Transform& t = o->transform();
    t.localScale = {sx - b, 1, 1};
    t.localPosition = {b + (sx - 1) / 2, 0, 0};
  }
  if (SceneObject* o = Completo.Get()) {
    Transform& t = o->transform();
    // Depth is the one scale kept from the object; the bars have theirs set to 1.
    t.localScale = {sx - b, sy - b, t.localScale.z};
    t.localPosition = {b + (sx - 1) / 2, b + (sy - 1) / 2, 0};
  }
}

// Only the looks go dark; the owner texts stay, so Mostrar can light them again.
void Punto::ocultarVisual() {
  for (const auto* lista : {&VisualArriba, &VisualLado, &VisualCompleto}) {
    for (const Ref<SceneObject>& v : *lista) {
      if (SceneObject* o = v.Get()) o->SetActive(false);
    }
  }
}

// Asks for a line without drawing it. A blocked or already active line sends nothing, and blocking
// one direction leaves the other usable: with Lado blocked, an Arriba touch still goes up with the
// cell's Ubicacion.
void Punto::Toque(SensorRaya::Modo _SensorDetectaToque) {
  if (bloqueaSensor == SensorBloqueado::Ambos) return;
  const Raya raya = SensorRaya::RayaDe(_SensorDetectaToque);
  if (raya == Raya::LADO && bloqueaSensor != SensorBloqueado::Lado && !EstaLadoActivo()) {
    owner().SendMessageUpwards(mensajes::kToqueLado, Ubicacion);
    return;
  }
  if (raya == Raya::ARRIBA && bloqueaSensor != SensorBloqueado::Arriba && !EstaArribaActivo()) {
    owner().SendMessageUpwards(mensajes::kToqueArriba, Ubicacion);
  }
}

// The board comes in twice: as a component, whose reference tells whether it still exists, and as
// the interface to call, kept as a plain pointer. Its generation is noted so that a later change
// of it ends the link.
void Punto::MostrarCelda(ICeldasTablero& tablero, Component& componente, std::int32_t i, std::int32_t j) {
  tablero_.Reset(&componente);
  celdas_ = &tablero;
  generacion_ = tablero.Generacion();
  i_ = i;
  j_ = j;
}

ICeldasTablero* Punto::Tablero() const {
  // The component reference is tested before celdas_ is used, since the plain pointer would dangle
  // once the board is gone. A null result sends callers to the local record.
  if (!celdas_ || !tablero_.Get() || celdas_->Generacion() != generacion_) return nullptr;
  return celdas_;
}

// The reference points into the model or the local record, so copy the text before running code
// that may change either.
const std::string& Punto::Texto(ModeloTablero::Parte p) const {
  if (const ICeldasTablero* t = Tablero()) return t->Modelo().Texto(i_, j_, p);
  const PuntoDatos& r = *PuntoDatosLocal;
  return p == ModeloTablero::Parte::Lado     ? r.LadoEstaCompleto
         : p == ModeloTablero::Parte::Arriba ? r.ArribaEstaCompleto
                                             : r.PuntoEstaCompleto;
}

PuntoDatos Punto::Datos() const {
  PuntoDatos d;
  d.LadoEstaCompleto = Texto(ModeloTablero::Parte::Lado);
  d.ArribaEstaCompleto = Texto(ModeloTablero::Parte::Arriba);
  d.PuntoEstaCompleto = Texto(ModeloTablero::Parte::Caja);
  return d;
}

// Writes to one place only. With a live link the local record is left as it was, and may therefore
// differ from the board.
void Punto::Escribir(ModeloTablero::Parte p, const std::string& texto) {
  if (ICeldasTablero* t = Tablero()) {
    t->EscribirCelda(i_, j_, p, texto);
    return;
  }
  PuntoDatos& r = *PuntoDatosLocal;
  (p == ModeloTablero::Parte::Lado     ? r.LadoEstaCompleto
   : p == ModeloTablero::Parte::Arriba ? r.ArribaEstaCompleto
                                       : r.PuntoEstaCompleto) = texto;
}

void Punto::LadoCompleto(const std::string& _Id) {
  // Stored before the look is lit, so code started by the effect already reads the new owner.
  Escribir(ModeloTablero::Parte::Lado, _Id);
  MostrarRaya(VisualLado, _Id);
}

void Punto::ArribaCompleto(const std::string& _Id) {
  Escribir(ModeloTablero::Parte::Arriba, _Id);
  MostrarRaya(VisualArriba, _Id);
}

void Punto::Mostrar(ModeloTablero::Parte p) {
  // A copy: the effects the looks start may run code that changes the board.
  const std::string id = Texto(p);
  switch (p) {
    case ModeloTablero::Parte::Lado: MostrarRaya(VisualLado, id); break;
    case ModeloTablero::Parte::Arriba: MostrarRaya(VisualArriba, id); break;
    case ModeloTablero::Parte::Caja: MostrarCaja(id); break;
  }
}

// Lights the matching looks and turns none off, so a line changing owner keeps its former look
// until ocultarVisual runs.
void Punto::MostrarRaya(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id) {
  bool encontrado = false;
  for (const Ref<SceneObject>& v : visuales) {
    SceneObject* o = v.Get();
    if (!o || !TieneId(*o, _Id)) continue;
    encontrado = true;
    o->SetActive(true);
    if (_Id != kNeutral) Difundir(*o, mensajes::kActivarEfecto, kEfectoRaya);
  }
  if (!encontrado) SinVisual(visuales, _Id);
}

void Punto::PuntoCompleto(const std::string& _Id) {
  Escribir(ModeloTablero::Parte::Caja, _Id);
  MostrarCaja(_Id);
}

void Punto::MostrarCaja(const std::string& _Id) {
  bool encontrado = false;
  for (const Ref<SceneObject>& v : VisualCompleto) {
    SceneObject* o = v.Get();
    if (!o) continue;
    if (!TieneId(*o, _Id)) {
      // Unlike a line, a box drops the looks of other ids, so a change of owner leaves no old look
      // lit.
      o->SetActive(false);
      continue;
    }
    encontrado = true;
    o->SetActive(true);
    if (_Id != kNeutral) {
      // Stopping comes first, so a box shown again starts its effect afresh.
      Difundir(*o, mensajes::kDesActivarEfecto);
      Difundir(*o, mensajes::kActivarEfecto, kEfectoCaja);
    }
  }
  if (!encontrado) SinVisual(VisualCompleto, _Id);
}

// Keeps the part visible for an unknown id by lighting the first look, without effects. It must
// run after the search, because for a box the loop has just turned that look off.
void Punto::SinVisual(const std::vector<Ref<SceneObject>>& visuales, const std::string& _Id) {
  log().Warning("Id no encontrado " + _Id);
  if (!visuales.empty()) {
    if (SceneObject* primero = visuales.front().Get()) primero->SetActive(true);
  }
}

// Lists ids from the box looks alone, in list order and with repeats kept; unset looks and those
// without a label are left out.
std::vector<std::string> Punto::SkinVisualDisponible() const {
  std::vector<std::string> ids;
  for (const Ref<SceneObject>& v : VisualCompleto) {
    if (const SceneObject* o = v.Get()) {
      if (const std::string* id = IdDe(*o)) ids.push_back(*id);
    }
  }
  return ids;
}

void Punto::setText(std::int32_t x, std::int32_t y) {
  // Cell 2, 3 reads "2-3"; without a text mesh nothing happens.
  if (TextMesh* t = textMesh.Get()) t->text = std::to_string(x) + "-" + std::to_string(y);
}

}  // namespace puntos
