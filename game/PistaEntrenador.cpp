/*
 * Takes a press of the hint button from the check that a hint is allowed, through the coach's
 * advice, to a pulsing sprite over a line and a translated sentence. The mark and the sentence end
 * by separate delayed messages, bound to methods in the constructor, so each has its own duration.
 * The method that ends one also cancels its pending calls, so a new hint or match can call it at
 * any moment. The match itself is reached through IPartida, looked up among the components of the
 * same object in Start.
 */
#include "game/PistaEntrenador.h"

#include "Tavix/idioma/idiomaV2.h"
#include "game/IPartida.h"
#include "game/Mensajes.h"
#include "platform/engine/Scene.h"
#include "platform/render/Sprite.h"

namespace puntos {

namespace {
// How much thicker than a drawn line the mark is.
constexpr float kGrosorMarca = 1.8f;
// The mark's lighter phase.
constexpr float kAlfaTenue = 0.45f;
}  // namespace

PistaEntrenador::PistaEntrenador() {
  receive(mensajes::kOnClickPista, &PistaEntrenador::OnClickPista);
  receive(mensajes::kParpadeo, &PistaEntrenador::Parpadeo);
  receive(mensajes::kFinMarca, &PistaEntrenador::FinMarca);
  receive(mensajes::kOcultarTexto, &PistaEntrenador::OcultarTexto);
}

void PistaEntrenador::Start() {
  tablero_ = owner().GetComponent<Tablero>();
  partida_.Reset();
  // The controller is known here only by its IPartida interface, so every component is tried with
  // a cast and the first that fits is kept. With none, partida_ stays empty and ContraComputadora
  // answers false, which hides the button and refuses presses.
  for (Component* c : owner().GetComponents<Component>()) {
    if (dynamic_cast<IPartida*>(c)) {
      partida_.Reset(c);
      break;
    }
  }
  coach_.SetBudget(Presupuesto);
  OcultarTexto();
}

bool PistaEntrenador::ContraComputadora() const {
  const auto* partida = dynamic_cast<const IPartida*>(partida_.Get());
  return partida && partida->ContraComputadora();
}

void PistaEntrenador::Update() {
  SceneObject* boton = Boton.Get();
  if (!boton) return;
  const Tablero* t = tablero_.Get();
  // Shown from the opening of a match against the computer to its end.
  const bool abierta = t && !t->Puntos.empty() && !(t->GamePlayPause && t->TurnoBloqueado);
  // abierta falls only when the pause and the turn lock hold together, so one of them alone leaves
  // the button up while PuedeDarPista refuses the press.
  const bool mostrar = ContraComputadora() && abierta;
  if (boton->activeSelf() != mostrar) boton->SetActive(mostrar);
}

bool PistaEntrenador::PuedeDarPista() const {
  const Tablero* t = tablero_.Get();
  return t && ContraComputadora() && t->Turno() == 0 && !t->TurnoBloqueado && !t->GamePlayPause && !t->Puntos.empty();
}

const char* PistaEntrenador::TextoDe(HintReason motivo) {
  switch (motivo) {
    case HintReason::TakesBox: return "pistaTomaCaja";
    case HintReason::SafeLine: return "pistaLineaSegura";
    case HintReason::KeepsControl: return "pistaControl";
    case HintReason::OpensSmallest: return "pistaCadenaCorta";
    case HintReason::ChangesParity: return "pistaSacrificio";
  }
  // Reached only by a value outside the cases above; the switch has no default.
  return "pistaLineaSegura";
}

void PistaEntrenador::OnClickPista() {
  if (!PuedeDarPista()) return;
  const Tablero& t = *tablero_.Get();
  // Set again for each hint, so a change to Presupuesto after Start takes effect.
  coach_.SetBudget(Presupuesto);
  const Hint h = coach_.Advise(t.Modelo());
  if (!h.hasMove) return;
  ultima_ = h;
  // Counted as soon as the coach has a move, whether or not Marcar finds a line to cover.
  ++usadas_;
  Marcar(h.move);
  if (Text* texto = TextoPista.Get()) {
    texto->text = idiomaV2::textoTraducido(engine(), TextoDe(h.reason));
    if (SceneObject* aviso = Aviso()) aviso->SetActive(true);
    // Drops the hide left by an earlier hint. With DuracionTexto at 4, a second hint 3 seconds
    // after the first would otherwise lose its sentence after 1 second.
    CancelInvoke(mensajes::kOcultarTexto);
    Invoke(mensajes::kOcultarTexto, DuracionTexto);
  }
}

void PistaEntrenador::Marcar(const Jugada& m) {
  // Ends the previous mark and its timers first, so at most one mark exists and an old FinMarca
  // cannot remove the new one.
  FinMarca();
  const Tablero& t = *tablero_.Get();
  // The x test must come before the y test, which reads the length of Puntos[x].
  if (m.x < 0 || m.y < 0 || static_cast<std::size_t>(m.x) >= t.Puntos.size() ||
      static_cast<std::size_t>(m.y) >= t.Puntos[static_cast<std::size_t>(m.x)].size()) {
    return;
  }
  Punto* p = t.Puntos[static_cast<std::size_t>(m.x)][static_cast<std::size_t>(m.y)].Get();
  if (!p) return;
  const bool lado = m.z == Raya::LADO;
  SceneObject* holder = (lado ? p->Lado : p->Arriba).Get();
  if (!holder) return;
  // The mark lies over the line's looks, a little thicker than a drawn line.
  Vec3 escala{1, 1, 1};
  const auto& looks = lado ? p->VisualLado : p->VisualArriba;
  // The mark copies the scale of the line's first look, or keeps 1 without one. A LADO line is
  // thickened along y and the other kind along x: a LADO look with y 0.2 gives a mark with y 0.36.
  if (!looks.empty() && looks.front()) escala = looks.front()->transform().localScale;
  (lado ? escala.y : escala.x) *= kGrosorMarca;
  SceneObject& marca = scene().CreateObject("MarcaPista", holder);
  marca.transform().localScale = escala;
  marca.AddComponent<Sprite>(SpriteMarca, ColorMarca, 3);
  marca_ = marca;
  InvokeRepeating(mensajes::kParpadeo, kPeriodoParpadeo, kPeriodoParpadeo);
  Invoke(mensajes::kFinMarca, DuracionMarca);
}

// The sprite's alpha is the only record of the phase: above kAlfaTenue it drops to that value,
// otherwise it returns to ColorMarca.a. The pulse therefore needs a ColorMarca.a above 0.45.
void PistaEntrenador::Parpadeo() {
  SceneObject* m = marca_.Get();
  Sprite* s = m ? m->GetComponent<Sprite>() : nullptr;
  if (!s) return;
  // Pulses between full colour and a lighter one: always visible, never still.
  s->color.a = s->color.a > kAlfaTenue ? kAlfaTenue : ColorMarca.a;
}

void PistaEntrenador::FinMarca() {
  CancelInvoke(mensajes::kParpadeo);
  CancelInvoke(mensajes::kFinMarca);
  if (SceneObject* m = marca_.Get()) scene().Destroy(*m);
  marca_ = Ref<SceneObject>();
}

void PistaEntrenador::OcultarTexto() {
  CancelInvoke(mensajes::kOcultarTexto);
  if (Text* texto = TextoPista.Get()) texto->text.clear();
  if (SceneObject* aviso = Aviso()) aviso->SetActive(false);
}

SceneObject* PistaEntrenador::Aviso() const {
  if (SceneObject* aviso = AvisoPista.Get()) return aviso;
  Text* texto = TextoPista.Get();
  return texto ? &texto->owner() : nullptr;
}

void PistaEntrenador::NuevaPartida() {
  usadas_ = 0;
  ultima_ = {};
  // Ending both here also cancels their timers, so nothing scheduled in the last match fires in
  // the new one.
  FinMarca();
  OcultarTexto();
}

}  // namespace puntos
