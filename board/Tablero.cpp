/*
 * Runs a match by keeping three things in step: the model, the cell views and the record of moves.
 * Touches and direct calls meet in Trazar, which has the model draw the line, records it, shows it
 * and hands the closed boxes to AlPuntuar for statistics, the end test and the turn messages.
 * Views render what the model holds, so the model changes first and the view is told afterwards.
 * Start and ReiniciarTablero both destroy the old cells before Inicializar makes a new model and
 * grid.
 */
#include "board/Tablero.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/Mensajes.h"
#include "board/PuntoDatos.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

namespace {

// A cell index from a vector component, truncated toward zero.
std::int32_t Truncar(float v) {
  // The cast to int32 is undefined for NaN, infinity or a value beyond its range, so those throw
  // first. Otherwise 2.9 gives 2, and -0.9 gives 0 and so names a real cell.
  if (!std::isfinite(v) || std::fabs(v) > 1e9f) throw std::out_of_range("Tablero: cell index out of range");
  return static_cast<std::int32_t>(std::trunc(v));
}

}  // namespace

Tablero::Tablero() {
  receive(mensajes::kToqueLado, &Tablero::ToqueLadoDesdeCelda);
  receive(mensajes::kToqueArriba, &Tablero::ToqueArribaDesdeCelda);
  receive(mensajes::kFinDeJuegoConDemora, &Tablero::FinDeJuegoConDemora);
  receive(mensajes::kOnClickGamePlayPause, &Tablero::OnClickGamePlayPause);
  receive(mensajes::kOnClickGamePlayContinue, &Tablero::OnClickGamePlayContinue);
  // The cast picks the overload without arguments; the name alone would be ambiguous.
  receive(mensajes::kReiniciarTablero, static_cast<void (Tablero::*)()>(&Tablero::ReiniciarTablero));
}

std::size_t Tablero::Index(std::int32_t k) {
  if (k < 0) throw std::out_of_range("Tablero: negative index");
  return static_cast<std::size_t>(k);
}

// Throws std::out_of_range both for an index outside the grid, through at(), and for a view that
// has been destroyed. CeldaSiHay is the same lookup for callers that can accept null.
Punto& Tablero::Celda(std::int32_t i, std::int32_t j) const {
  Punto* p = Puntos.at(Index(i)).at(Index(j)).Get();
  if (!p) throw std::out_of_range("Tablero: the cell is gone");
  return *p;
}

Punto* Tablero::CeldaSiHay(std::int32_t i, std::int32_t j) const {
  if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= Puntos.size()) return nullptr;
  const auto& columna = Puntos[static_cast<std::size_t>(i)];
  return static_cast<std::size_t>(j) < columna.size() ? columna[static_cast<std::size_t>(j)].Get() : nullptr;
}

void Tablero::EscribirCelda(std::int32_t i, std::int32_t j, ModeloTablero::Parte p, const std::string& texto) {
  modelo_.FijarTexto(i, j, p, texto);
}

// The reference is held as a plain Component, so the interface is recovered by a cast on each
// call; the result is null when Start found no ITablero.
ITablero* Tablero::Juego() const { return dynamic_cast<ITablero*>(JuegoConTablero.Get()); }

void Tablero::Enviar(std::string_view mensaje) { SendMessage(mensaje, SendOptions::DontRequireReceiver); }

void Tablero::Start() {
  GamePlayPause = true;
  JuegoConTablero.Reset();
  for (Component* c : owner().GetComponents<Component>()) {
    if (dynamic_cast<ITablero*>(c)) {
      JuegoConTablero.Reset(c);
      break;
    }
  }
  // Cells already under eje (a rebuild before the board started) would stay
  // behind the new grid, touchable but outside it.
  DestruirCeldas();
  Inicializar();
}

void Tablero::DestruirCeldas() {
  if (SceneObject* padre = eje.Get()) {
    for (Punto* p : padre->GetComponentsInChildren<Punto>(true)) scene().Destroy(p->owner());
  }
}

void Tablero::Inicializar() {
  // The checks come before any state changes, so a throw here leaves the model, record and grid as
  // they were. A side of 1 would also make the spacing below divide by zero.
  if (x < 2 || y < 2) throw std::invalid_argument("Tablero: a board needs at least 2 x 2 dots");
  SceneObject* plantilla = puntoGameObjet.Get();
  SceneObject* padre = eje.Get();
  if (!plantilla || !padre) throw std::invalid_argument("Tablero: the cell template or eje is missing");
  if (!plantilla->GetComponent<Punto>()) throw std::invalid_argument("Tablero: the cell template has no Punto");

  // A new match on a new model, nothing scored, no run; the seats and the seat
  // in turn carry over.
  const std::int32_t turno = modelo_.Turno();
  modelo_ = ModeloTablero(x, y, modelo_.Asientos());
  modelo_.FijarTurno(turno);
  // Raised before the cells are built, so that the new views bind to this generation and views of
  // the previous grid stop matching the board.
  ++generacion_;
  Registro.Limpiar();
  // x dots leave x - 1 gaps. With the defaults, 14 over 3 dots gives a spacing of 7, and
  // subtracting desplazamiento (7) puts the columns at -7, 0 and 7.
  const float espacioX = TamanioX / static_cast<float>(x - 1);
  const float espacioY = TamanioY / static_cast<float>(y - 1);
  Puntos.assign(Index(x), std::vector<Ref<Punto>>(Index(y)));
  for (std::int32_t i = 0; i < x; ++i) {
    for (std::int32_t j = 0; j < y; ++j) {
      SceneObject& celda = scene().Instantiate(*plantilla, padre);
      // The template may be kept switched off in the scene; its cells play.
      celda.SetActive(true);
      Punto& punto = *celda.GetComponent<Punto>();
      punto.MostrarCelda(*this, *this, i, j);
      celda.transform().SetPosition(
          {espacioX * static_cast<float>(i) - desplazamiento, espacioY * static_cast<float>(j) - desplazamiento, 0});
      // ActualizarBarras sizes the bars from these two scales, so they must be set before it runs.
      punto.EscalaX = espacioX;
      punto.EscalaY = espacioY;
      punto.ActualizarBarras();
      punto.Ubicacion = {static_cast<float>(i), static_cast<float>(j)};
      punto.ocultarVisual();
      // The last row has no dot above for an Arriba line, and the last column none beside it for a
      // Lado line. On a 3 x 3 board (0, 2) blocks Arriba, (2, 0) blocks Lado and (2, 2) blocks
      // both.
      const bool ultimaFila = j == y - 1, ultimaColumna = i == x - 1;
      if (ultimaFila && ultimaColumna) {
        punto.bloqueaSensor = Punto::SensorBloqueado::Ambos;
      } else if (ultimaFila) {
        punto.bloqueaSensor = Punto::SensorBloqueado::Arriba;
      } else if (ultimaColumna) {
        punto.bloqueaSensor = Punto::SensorBloqueado::Lado;
      }
      // After the copy's Awake, so that what a sound component picked for
      // itself while it was made does not outlast the board's routing.
      if (!SalidaAudioJuego.empty()) {
        for (AudioSource* fuente : celda.GetComponentsInChildren<AudioSource>(true))
          fuente->outputAudioMixerGroup = SalidaAudioJuego;
      }
      Puntos[Index(i)][Index(j)].Reset(&punto);
    }
  }
}

void Tablero::FijarTablero(std::int32_t _x, std::int32_t _y) {
  x = _x;
  y = _y;
}

void Tablero::ReiniciarTablero() {
  GamePlayPause = false;
  // Must come before Inicializar: the new cells hang under the same eje and would be destroyed
  // with the old ones.
  DestruirCeldas();
  // The turn carries over from the last match (the model gives it to seat 0
  // when fewer seats follow).
  Inicializar();
  Enviar(mensajes::kActualizarInterfazJuego);
  // Released after the grid stands, so a rebuild that throws leaves a blocked board blocked.
  TurnoBloqueado = false;
  EsperandoOponente = false;
  ReiniciarEstadisticas();
}

void Tablero::ReiniciarTablero(std::int32_t i, std::int32_t j) {
  x = i;
  y = j;
  ReiniciarTablero();
}

void Tablero::ToqueLado(Vec2 _Ubicacion) { Trazar(_Ubicacion, ModeloTablero::Linea::Lado); }

void Tablero::ToqueArriba(Vec2 _Ubicacion) { Trazar(_Ubicacion, ModeloTablero::Linea::Arriba); }

void Tablero::Trazar(Vec2 _Ubicacion, ModeloTablero::Linea linea) {
  Enviar(mensajes::kMaxFPS);
  if (GamePlayPause || TurnoBloqueado) return;
  const std::int32_t i = Truncar(_Ubicacion.x), j = Truncar(_Ubicacion.y);
  // Looked up before the model is touched, so a cell outside the grid throws with nothing drawn or
  // recorded.
  Punto& celda = Celda(i, j);
  // Read before the line is drawn, because the model may pass the turn while scoring it and the
  // record needs the seat that drew.
  const std::int32_t asiento = Turno();
  const bool lado = linea == ModeloTablero::Linea::Lado;
  std::vector<Caja> cerradas;
  try {
    cerradas = modelo_.Trazar(i, j, linea, VisualJugadorActual());
  } catch (const std::invalid_argument& e) {
    log().Warning(std::string("Tablero: line refused: ") + e.what());
    return;
  }
  Registro.Anotar(asiento, {i, j, lado ? Raya::LADO : Raya::ARRIBA});
  celda.Mostrar(lado ? ModeloTablero::Parte::Lado : ModeloTablero::Parte::Arriba);
  AlPuntuar(cerradas);
}

void Tablero::ToqueLadoDesdeCelda(Vec2 _Ubicacion) {
  // A refused touch still sends MaxFPS, as an accepted one does through Trazar.
  if (EsperandoOponente) {
    Enviar(mensajes::kMaxFPS);
    return;
  }
  ToqueLado(_Ubicacion);
}

void Tablero::ToqueArribaDesdeCelda(Vec2 _Ubicacion) {
  if (EsperandoOponente) {
    Enviar(mensajes::kMaxFPS);
    return;
  }
  ToqueArriba(_Ubicacion);
}

std::int32_t Tablero::VerificarTablero(Vec2 _Ubicacion) {
  const std::int32_t c = Truncar(_Ubicacion.x), r = Truncar(_Ubicacion.y);
  // Adds nothing to Registro, so a line scored this way is absent from the match record.
  return AlPuntuar(modelo_.Puntuar(c, r, VisualJugadorActual()));
}

std::int32_t Tablero::AlPuntuar(const std::vector<Caja>& cerradas) {
  for (const Caja& caja : cerradas) Celda(caja.i, caja.j).Mostrar(ModeloTablero::Parte::Caja);
  if (cerradas.empty()) {
    Enviar(mensajes::kCambioTurno);
    return 0;
  }
  // The seat that closed a box keeps the turn, so Turno() and ContCombo() still describe the
  // scorer here.
  if (Turno() == 0 && ContCombo() > MejorCombo) MejorCombo = ContCombo();
  std::int32_t& racha = MejorRachaJugador.at(Index(Turno()));
  racha = std::max(racha, ContCombo());
  // Runs before the messages go out, so their receivers find a finished match already paused and
  // blocked.
  VerificaVictoria();
  Enviar(mensajes::kCambioTurno);
  Enviar(mensajes::kActualizarInterfazJuego);
  return static_cast<std::int32_t>(cerradas.size());
}

bool Tablero::VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos) const {
  if (i == x - 1 || j == y - 1) return false;
  return PuntoDatos::VerificarPuntoCompleto(i, j, _Puntos, x, y);
}

void Tablero::VerificaVictoria() {
  if (!modelo_.Terminado()) return;
  GamePlayPause = true;
  log().Info(" Fin de juego !!");
  std::string resultado;
  const std::int32_t asientos = LimiteJugadores();
  const std::array<std::int32_t, 4>& puntos = PuntosJugador();
  if (asientos == 2) {
    const std::int32_t p0 = puntos[0], p1 = puntos[1];
    // Boxes owned by "5000" belong to no seat; a board closed by nobody has no share.
    Efectividad = p0 + p1 > 0 ? static_cast<float>(p0) / static_cast<float>(p0 + p1) : 0.f;
    resultado = p0 > p1 ? "0" : p1 > p0 ? "1" : "-1";
  } else if (asientos > 2) {
    // With more seats the top score must be held by one seat alone: 5, 2, 1 gives "0", while 4, 4,
    // 1 counts two leaders and gives "-1".
    std::int32_t mayor = 0;
    for (std::int32_t k = 0; k < asientos; ++k) mayor = std::max(mayor, puntos.at(Index(k)));
    std::int32_t ganador = -1, empatados = 0;
    for (std::int32_t k = 0; k < asientos; ++k) {
      if (puntos[Index(k)] == mayor) {
        ganador = k;
        ++empatados;
      }
    }
    resultado = empatados == 1 ? std::to_string(ganador) : "-1";
  } else {
    // A single seat has no winner: the board is blocked, GanadorId keeps its old value and no end
    // report is scheduled.
    TurnoBloqueado = true;
    return;
  }
  GanadorId = resultado;
  // The delayed call carries no arguments, so it reads GanadorId when it runs; the result has to
  // be stored first.
  Invoke(mensajes::kFinDeJuegoConDemora, EsperaFinJuego);
  TurnoBloqueado = true;
}

void Tablero::VerificarTodoTableroNivel() {
  log().Info("verifico tablero nivel");
  // These boxes bypass AlPuntuar: no run or best combo is updated, no turn message is sent and the
  // end of the match is not tested.
  for (const Caja& caja : modelo_.CerrarCajasNeutrales()) Celda(caja.i, caja.j).Mostrar(ModeloTablero::Parte::Caja);
}

void Tablero::FinDeJuegoConDemora() {
  if (ITablero* juego = Juego()) juego->FinJuego(GanadorId);
}

void Tablero::OnClickGamePlayPause() { GamePlayPause = true; }

void Tablero::OnClickGamePlayContinue() { GamePlayPause = false; }

// Scores and the current run are not cleared here; they live in the model, which Inicializar
// replaces.
void Tablero::ReiniciarEstadisticas() {
  InicioPartida = static_cast<float>(engine().time());
  MejorCombo = 0;
  MejorRachaJugador = {};
  Efectividad = 0;
  Cuadros = 0;
}

}  // namespace puntos
