/*
 * Runs a pool of units that recharges with time. Start puts three units in memory, then cargar
 * replaces them with the stored record and grants what fell due since the stored moment. From
 * there consumirEnergia spends units and calcularEnergia, repeated once a second, gives them back.
 * Both work on energiaActual and recarga, the next moment a unit falls due. Whether the repeating
 * call is pending serves as the recharging flag, so there is no separate state to keep in step.
 */
#include "Tavix/progreso/juegoConEnergia.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Tavix/Mensajes.h"
#include "Tavix/progreso/TextoDuracion.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {
namespace {

// A hundred years: longer periods are taken as this, which keeps every sum
// of moments far inside 64 bits.
constexpr double kPeriodoMaximoMs = 100.0 * 365.25 * 86400 * 1000;

}  // namespace

juegoConEnergia::juegoConEnergia() {
  receive(mensajes::kRecargaEnergiaCompleta, &juegoConEnergia::recargaEnergiaCompleta);
  receive(mensajes::kCalcularEnergia, &juegoConEnergia::calcularEnergia);
}

void juegoConEnergia::Start() {
  // These units are what a new player gets: cargar passes the current state as the default for an
  // absent record, so setEnergia must run before it.
  energiaActual = 0;
  setEnergia(3);
  cargar();
}

std::int32_t juegoConEnergia::tope() const {
  // Written as a negated comparison so that NaN also ends here.
  if (!(limiteDeEnergia > 0)) return 0;
  // The int32 maximum rounds up to 2^31 as a float, and converting that back would overflow, hence
  // >= rather than >.
  if (limiteDeEnergia >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(limiteDeEnergia);
}

UtcTime juegoConEnergia::Ahora() const { return engine().Service<Calendar>().Now(); }

std::int64_t juegoConEnergia::PeriodoMs() {
  // A period under one millisecond is refused too, since it would truncate to 0 and become a zero
  // divisor in cargar. The cap is applied while the value is still a double, before a huge one
  // could overflow the conversion.
  const double ms = static_cast<double>(tiempoRecargaEnSegundos) * 1000;
  if (std::isfinite(ms) && ms >= 1) return static_cast<std::int64_t>(std::min(ms, kPeriodoMaximoMs));
  if (!periodoAvisado_) {
    periodoAvisado_ = true;
    log().Warning("juegoConEnergia " + idEnergia + ": a recharge period of " + std::to_string(tiempoRecargaEnSegundos) +
                  " s is refused (it must be a positive number of seconds); the pool does not recharge by time");
  }
  return 0;
}

void juegoConEnergia::setEnergia(std::int32_t _energiaExtra) {
  log().Info("set energia " + std::to_string(energiaActual) + " nueva " + std::to_string(_energiaExtra));
  // The sum is made in 64 bits, so two large int32 values cannot overflow before the clamp. With 4
  // units, 3 extra and a limit of 5, the sum 7 becomes 5.
  const std::int64_t nueva = std::int64_t{energiaActual} + _energiaExtra;
  energiaActual = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(nueva, std::numeric_limits<std::int32_t>::min(), std::int64_t{tope()}));
  SendMessage(mensajes::kRecargaEnergiaCompleta);
}

bool juegoConEnergia::consumirEnergia() {
  if (energiaActual <= 0) return false;
  --energiaActual;
  // A pending repeating call means a recharge is already being counted, and its moment must stay:
  // restarting it here would push the next unit back with each play.
  if (!IsInvoking(mensajes::kCalcularEnergia)) {
    if (const std::int64_t periodo = PeriodoMs(); periodo > 0) {
      recarga = Ahora() + std::chrono::milliseconds{periodo};
      Recargando();
    }
  }
  guardar();
  return true;
}

void juegoConEnergia::Recargando() {
  // The check keeps a single repeating call, however often this is reached.
  if (!IsInvoking(mensajes::kCalcularEnergia)) InvokeRepeating(mensajes::kCalcularEnergia, 1, 1);
}

void juegoConEnergia::calcularEnergia() {
  // The stop comes one tick after the pool fills. A unit consumed in between finds the call still
  // pending and uses the moment set when the last unit was granted.
  if (energiaActual >= tope()) {
    CancelInvoke(mensajes::kCalcularEnergia);
    return;
  }
  const std::int64_t periodo = PeriodoMs();
  if (periodo <= 0) {
    CancelInvoke(mensajes::kCalcularEnergia);
    return;
  }
  const UtcTime ahora = Ahora();
  // Grants one unit per tick at most and counts the next period from now, so a long pause while
  // running yields one unit; whole missed periods are counted in cargar.
  if (recarga <= ahora) {
    energiaActual += 1;
    SendMessage(mensajes::kRecargaEnergiaCompleta);
    recarga = ahora + std::chrono::milliseconds{periodo};
    return;
  }
  esperaParaRecargaEnSegundos = std::chrono::duration<float>(recarga - ahora).count();
  if (textoEspera) textoEspera->text = TextoDuracion(esperaParaRecargaEnSegundos);
}

void juegoConEnergia::Recomendacion() {
  std::string id = idEnergia;
  // toupper is undefined for negative values, which a plain char may hold, so the byte goes
  // through unsigned char first.
  for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  log().Warning("se recomienda usar un identificador de juego con energia " + id + " para el juego");
}

bool juegoConEnergia::guardar() {
  if (idVersionJuego.empty()) {
    Recomendacion();
    return false;
  }
  return engine().preferences().SetString(clave(), toStringDatos());
}

std::string juegoConEnergia::toStringDatos() const { return EnergiaDatos{energiaActual, recarga}.Escribir(); }

// Both fields are overwritten whatever the outcome; the returned report tells the caller how much
// was really read.
EnergiaDatos::Lectura juegoConEnergia::fromStringDatos(std::string_view _datos) {
  EnergiaDatos d;
  const EnergiaDatos::Lectura l = d.Leer(_datos, engine().Service<Calendar>().culture());
  energiaActual = d.unidades;
  recarga = d.recarga;
  return l;
}

void juegoConEnergia::cargar() {
  if (idVersionJuego.empty()) {
    Recomendacion();
  } else {
    const std::string registro = engine().preferences().GetString(clave(), toStringDatos());
    const EnergiaDatos::Lectura l = fromStringDatos(registro);
    if (!l.completa()) {
      log().Warning("juegoConEnergia: the record under '" + clave() + "' " +
                    (l.forma == EnergiaDatos::Forma::Cultura   ? "holds the moment in the old culture form, "
                     : l.forma == EnergiaDatos::Forma::Ninguna ? "holds no readable moment (the zero date), "
                                                               : "") +
                    (l.unidadesLeidas ? "" : "no readable units (0), ") + std::to_string(l.partesSobrantes) +
                    " extra parts; it is rewritten at the next save");
    }
  }
  // The catch-up with the time that passed since the stored moment.
  const std::int64_t periodo = PeriodoMs();
  const UtcTime ahora = Ahora();
  // With the moment still ahead nothing is due, and the countdown resumes towards it unchanged.
  if (periodo <= 0 || recarga > ahora) {
    if (periodo > 0 && energiaActual < tope()) Recargando();
    return;
  }
  // The moment itself is worth one unit and each whole period after it another. With a 60 s
  // period, 1 unit, a limit of 5 and a moment 150 s ago, pasados is 2, the pool gets 1 + 2 + 1 = 4
  // units, and the moment moves on by 180 s, to 30 s from now.
  const std::int64_t pasados = (ahora - recarga).count() / periodo;  // whole periods after the moment itself
  const std::int64_t nueva =
      std::min<std::int64_t>(std::int64_t{energiaActual} + std::min<std::int64_t>(pasados, tope()) + 1, tope());
  energiaActual = static_cast<std::int32_t>(std::max<std::int64_t>(nueva, std::numeric_limits<std::int32_t>::min()));
  SendMessage(mensajes::kRecargaEnergiaCompleta);
  // The next boundary after now: the part of a period already waited counts.
  recarga += std::chrono::milliseconds{(pasados + 1) * periodo};
  if (energiaActual < tope()) Recargando();
}

}  // namespace puntos
