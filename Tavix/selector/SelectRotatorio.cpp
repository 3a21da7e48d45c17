/*
 * Drives a drum-style picker whose cells show the values around index. Drag handlers only choose a
 * direction, or wrap the index at a limit; the repeating call mover slides the drum that way, and
 * after enough travel Paso changes index. Then actualizarLista puts the drum back at its rest
 * position, rewrites the cells and notifies the owner, so the drum seems endless though it moves
 * by about one cell. The mode in seleccion decides the limits, the cell texts and how Value reads
 * index.
 */
#include "Tavix/selector/SelectRotatorio.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace puntos {

namespace {

// Date modes treat their limits as exclusive and the other modes as inclusive; minimo and maximo
// rely on this.
bool EsFecha(SelectRotatorio::modoSeleccion m) {
  using M = SelectRotatorio::modoSeleccion;
  return m == M::dias || m == M::meses || m == M::anios;
}

std::tm Hoy() {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  localtime_r(&ahora, &local);
  return local;
}

// At least `digitos` digits, the sign before them.
std::string ConCeros(long long v, int digitos) {
  // The long long parameter lets INT_MIN be negated without overflow. The sign is added after the
  // padding, so -7 with two digits gives -07.
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < digitos) s.insert(0, static_cast<std::size_t>(digitos) - s.size(), '0');
  return v < 0 ? "-" + s : s;
}

}  // namespace

SelectRotatorio::SelectRotatorio() {
  receive(mensajes::kMover, &SelectRotatorio::mover);
  receive(mensajes::kReiniciar, &SelectRotatorio::reiniciar);
  receive(mensajes::kActualizarLista, &SelectRotatorio::actualizarLista);
}

void SelectRotatorio::Awake() {
  if (velocidadDesplazamiento <= 0) {
    // Integer division: a screen 1920 high gives 160 pixels per tick.
    velocidadDesplazamiento = static_cast<float>(static_cast<int>(engine().screenSize().y) / 12);
  }
}

void SelectRotatorio::Start() {
  if (RectTransform* drum = _transform.Get()) {
    const Rect r = drum->rect();
    posicionInicialTransform = {r.x, r.y, 0};
  }
  // The rest position has to be captured before any slide, and before actualizarLista, which
  // returns the drum to it.
  TomarReposo();
  InvokeRepeating(mensajes::kMover, 0, kPeriodo);
  reiniciar();
  sonido = owner().GetComponent<AudioSource>();
  actualizarLista();
}

bool SelectRotatorio::TomarReposo() {
  // Taken once; a later call during a slide would otherwise store a displaced position as the
  // rest.
  if (!reposoTomado_) {
    RectTransform* drum = _transform.Get();
    if (!drum) return false;
    reposo_ = drum->anchoredPosition();
    reposoTomado_ = true;
  }
  return true;
}

// Day limits of 0 and 32 thus allow 1 to 31, while the range counter's 0 and 31 are themselves
// allowed.
int SelectRotatorio::minimo() const { return EsFecha(seleccion) ? limiteInferior + 1 : limiteInferior; }
int SelectRotatorio::maximo() const { return EsFecha(seleccion) ? limiteSuperior - 1 : limiteSuperior; }

void SelectRotatorio::reiniciar() {
  const std::tm hoy = Hoy();
  switch (seleccion) {
    case modoSeleccion::lista:
      limiteInferior = -1;
      // The list index is one ahead of the option it selects, so the upper limit is the size
      // itself and index 0 selects nothing.
      limiteSuperior = static_cast<int>(std::min<std::size_t>(opciones.size(), INT_MAX));
      index = 0;
      break;
    case modoSeleccion::contadorInfinito:
      limiteInferior = INT_MIN;
      limiteSuperior = INT_MAX;
      index = 0;
      break;
    case modoSeleccion::contadorEnRango:
      limiteInferior = 0;
      limiteSuperior = 31;
      index = 0;
      break;
    case modoSeleccion::dias:
      // The limits are authored; none authored means the longest month.
      if (limiteInferior == 0 && limiteSuperior == 0) limiteSuperior = 32;
      index = hoy.tm_mday;
      break;
    case modoSeleccion::meses:
      limiteInferior = 0;
      limiteSuperior = 13;
      index = hoy.tm_mon + 1;
      break;
    case modoSeleccion::anios:
      limiteInferior = 1900;
      limiteSuperior = 2100;
      index = hoy.tm_year + 1900;
      break;
  }
  // std::clamp needs ordered bounds, which authored day limits may not give.
  if (minimo() <= maximo()) index = std::clamp(index, minimo(), maximo());
}

// Takes a long long because cells near INT_MAX or INT_MIN ask for values past the int range; those
// show valorVacio.
std::string SelectRotatorio::opcion(long long i) const {
  switch (seleccion) {
    case modoSeleccion::lista:
      if (i >= 0 && i < static_cast<long long>(opciones.size())) return opciones[static_cast<std::size_t>(i)];
      return valorVacio;
    case modoSeleccion::contadorInfinito:
      if (i >= INT_MIN && i <= INT_MAX) return std::to_string(i);
      return valorVacio;
    case modoSeleccion::contadorEnRango:
      if (i >= limiteInferior && i <= limiteSuperior) return ConCeros(i, 2);
      return valorVacio;
    default:
      if (i > limiteInferior && i < limiteSuperior) return std::to_string(i);
      return rotarEnCirculo ? std::string() : valorVacio;
  }
}

void SelectRotatorio::actualizarLista() {
  movimientoActivo = false;
  if (TomarReposo()) _transform->SetAnchoredPosition(reposo_);
  // Ends the slide after each step; a further drag event has to set the direction again.
  direccion = Direccion::nada;
  if (RectTransform* drum = _transform.Get()) {
    long long k = 0;
    for (Text* celda : drum->owner().GetComponentsInChildren<Text>()) {
      // With index 3 the cells ask for 1, 2, 3 and so on. The counters and dates have their value
      // in the third cell, the list in the second, since Value reads option index - 1 there. The
      // order of the child texts therefore matters.
      celda->text = opcion(static_cast<long long>(index) + k - 2);
      ++k;
    }
  }
  SceneObject* desde = duenio ? duenio.Get() : &owner();
  desde->SendMessageUpwards(mensajes::kNuevoValorRotador, SendOptions::DontRequireReceiver);
}

// Both D3 and 000 turn 7 into 007. An unknown format, or a D followed by something other than a
// whole number, gives the plain number.
std::string SelectRotatorio::Formato(int valor) const {
  if (formatoTexto.empty() || formatoTexto == "D" || formatoTexto == "d") return std::to_string(valor);
  int digitos = 0;
  if (formatoTexto[0] == 'D' || formatoTexto[0] == 'd') {
    const char* inicio = formatoTexto.data() + 1;
    const char* fin = formatoTexto.data() + formatoTexto.size();
    if (std::from_chars(inicio, fin, digitos).ptr != fin) digitos = 0;
  } else if (formatoTexto.find_first_not_of('0') == std::string::npos) {
    digitos = static_cast<int>(formatoTexto.size());
  }
  return ConCeros(valor, std::clamp(digitos, 0, 20));
}

std::string SelectRotatorio::Value() const {
  if (seleccion == modoSeleccion::lista) return index > 0 ? opcion(static_cast<long long>(index) - 1) : std::string();
  return Formato(index);
}

void SelectRotatorio::setValue(const std::string& valor) {
  // List mode ends with index 0 and no redraw.
  index = 0;
  if (seleccion == modoSeleccion::lista) {
    log().Warning("set lista no esta definido");
    return;
  }
  int leido = 0;
  const char* inicio = valor.data();
  const char* fin = valor.data() + valor.size();
  // The whole text must be a number: 12a and an empty text count as 0. In month mode 15 becomes 12
  // and 0 becomes 1, both with a warning.
  if (valor.empty() || std::from_chars(inicio, fin, leido).ptr != fin) leido = 0;
  index = leido;
  if (minimo() <= maximo() && (index < minimo() || index > maximo())) {
    index = std::clamp(index, minimo(), maximo());
    log().Warning("Valor fuera de rango: " + valor);
  }
  actualizarLista();
}

Vec2 SelectRotatorio::PosicionPuntero() const {
  const auto punteros = engine().input().pressedPointers();
  // With no pointer pressed the start point is returned, so DragV2 sees no movement and leaves the
  // direction alone.
  if (punteros.empty()) return {posInicial.x, posInicial.y};
  return punteros.front().second;
}

void SelectRotatorio::BeginDragV2() {
  const Vec2 p = PosicionPuntero();
  posInicial = {p.x, p.y, 0};
}

// Compares with the point where the drag began, not the previous event, so a finger held above it
// keeps asking for upward steps. With rotarEnCirculo, month 12 dragged up wraps to 1.
void SelectRotatorio::DragV2() {
  movimientoActivo = true;
  const Vec2 p = PosicionPuntero();
  // Screen y grows downward: above the start is a smaller y.
  if (p.y < posInicial.y) {
    if (index < maximo()) {
      direccion = Direccion::sube;
    } else if (rotarEnCirculo) {
      index = minimo();
    }
  } else if (p.y > posInicial.y) {
    if (index > minimo()) {
      direccion = Direccion::baja;
    } else if (rotarEnCirculo) {
      index = maximo();
    }
  }
}

void SelectRotatorio::EndDragV2() { direccion = Direccion::nada; }

float SelectRotatorio::Desplazamiento() const {
  const RectTransform* drum = _transform.Get();
  return drum ? posicionInicialTransform.y - drum->rect().y : 0.f;
}

void SelectRotatorio::Desliza(float pixeles) {
  RectTransform* drum = _transform.Get();
  if (!drum) return;
  // Converts screen pixels to layout units: at scale 2, 40 pixels move the drum by 20. A scale of
  // 0 would divide by zero, so 1 is used.
  const float escala = drum->scaleFactor() > 0 ? drum->scaleFactor() : 1.f;
  Vec2 a = drum->anchoredPosition();
  a.y -= pixeles / escala;
  drum->SetAnchoredPosition(a);
}

void SelectRotatorio::Paso(int delta) {
  // actualizarLista clears the flag, so another step needs a new drag event first.
  if (!movimientoActivo) return;
  // The bounds are tested again because they may have changed since the drag event; this also
  // keeps ++ and -- from overflowing at the int limits.
  if (delta > 0 && index < maximo()) ++index;
  if (delta < 0 && index > minimo()) --index;
  actualizarLista();
  if (AudioSource* s = sonido.Get()) s->Play();
}

void SelectRotatorio::mover() {
  const RectTransform* drum = _transform.Get();
  // With a drum 550 high the threshold is 100: at 40 pixels per tick it slides to 40, 80 and 120,
  // and the fourth tick makes the step. Without a drum the threshold and the displacement are both
  // 0, so the step comes at once.
  const float umbral = drum ? drum->rect().height / 5.5f : 0.f;
  const float desplazamiento = Desplazamiento();
  if (direccion == Direccion::sube) {
    if (desplazamiento < umbral) {
      Desliza(velocidadDesplazamiento);
    } else {
      Paso(+1);
    }
  } else if (direccion == Direccion::baja) {
    if (desplazamiento > -umbral) {
      Desliza(-velocidadDesplazamiento);
    } else {
      Paso(-1);
    }
  }
}

int SelectRotatorio::DiasDelMes(int mes, int anio) {
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // limitarDias takes the 0 as a month to ignore.
  if (mes < 1 || mes > 12) return 0;
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
  const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
  return mes == 2 && bisiesto ? 29 : kDias[mes - 1];
}

void SelectRotatorio::limitarDias(int mes, int anio) {
  if (seleccion != modoSeleccion::dias) return;
  const int dias = DiasDelMes(mes, anio);
  if (dias == 0) return;
  const int antes = index, inferior = limiteInferior, superior = limiteSuperior;
  limiteInferior = 0;
  limiteSuperior = dias + 1;
  // Day 31 moved to February 2023 becomes 28, with exclusive limits 0 and 29.
  index = std::clamp(index, 1, dias);
  // Redrawing only on a change lets a listener of the new-value message call this again with the
  // same month without looping.
  if (index != antes || inferior != limiteInferior || superior != limiteSuperior) actualizarLista();
}

}  // namespace puntos
