/*
 * Switches the engine between a high and a low target frame rate and counts frames for an optional
 * read-out. MaxFPS raises the rate and reschedules the delayed MinFPS, while Update counts frames
 * that fpsUpdate closes once a second.
 */
#include "Tavix/rendimiento/ConfiguracionRendimientoV1.h"

#include <cmath>

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

ConfiguracionRendimientoV1::ConfiguracionRendimientoV1() {
  receive(mensajes::kMaxFPS, &ConfiguracionRendimientoV1::MaxFPS);
  receive(mensajes::kMinFPS, &ConfiguracionRendimientoV1::MinFPS);
  receive(mensajes::kFpsUpdate, &ConfiguracionRendimientoV1::fpsUpdate);
}

void ConfiguracionRendimientoV1::Start() {
  engine().SetTargetFrameRate(kFpsAlto);
  Invoke(mensajes::kMinFPS, 1);
  InvokeRepeating(mensajes::kFpsUpdate, 1, 1);
}

void ConfiguracionRendimientoV1::MinFPS() { engine().SetTargetFrameRate(kFpsBajo); }

void ConfiguracionRendimientoV1::MaxFPS() {
  engine().SetTargetFrameRate(kFpsAlto);
  // Without the cancel an earlier fall would cut this one short: with 3 s, touches at 0 s and 2 s
  // must fall at 5 s, not 3 s.
  CancelInvoke(mensajes::kMinFPS);
  Invoke(mensajes::kMinFPS, DuracionMaxFPS);
}

void ConfiguracionRendimientoV1::fpsUpdate() {
  cont2 = cont;
  cont = 0;
}

std::string ConfiguracionRendimientoV1::Formato(double value) {
  // lround has no defined result for infinity or NaN.
  if (!std::isfinite(value)) return "";
  const long n = std::lround(value);
  return n == 0 ? std::string() : std::to_string(n);
}

void ConfiguracionRendimientoV1::Update() {
  if (Text* etiqueta = fps.Get()) {
    const double dt = engine().deltaTime();
    // The first frame may have no elapsed time; the test avoids dividing by zero and shows nothing
    // instead.
    etiqueta->text = Formato(dt > 0 ? 1.0 / dt : 0) + "|" + Formato(cont2);
  }
  ++cont;
}

}  // namespace puntos
