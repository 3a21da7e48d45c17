#pragma once
// ConfiguracionRendimientoV1: the frame-rate governor. A board game is idle
// most of the time, so the engine runs at kFpsBajo frames a second and rises
// to kFpsAlto for DuracionMaxFPS seconds after each "MaxFPS" (which the board
// sends on every touch of a line).
//
// From its start: kFpsAlto, falling to kFpsBajo after 1 s unless a "MaxFPS"
// comes. Every "MaxFPS" cancels the pending fall and schedules a new one, so a
// burst of touches leaves exactly one. With a label `fps`, every frame shows
// "<rate of the last frame>|<frames in the last whole second>", whole numbers,
// a 0 shown as nothing.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class ConfiguracionRendimientoV1 final : public ComponentOf<ConfiguracionRendimientoV1> {
 public:
  static constexpr int kFpsAlto = 60;
  static constexpr int kFpsBajo = 14;

  ConfiguracionRendimientoV1();

  Ref<Text> fps;
  int cont = 0;
  int cont2 = 0;
  float DuracionMaxFPS = 3;

  void MaxFPS();
  void MinFPS();
  // Closes one second of frame counting.
  void fpsUpdate();

  // A number as the read-out shows it: rounded, without leading zeros, 0 as "".
  static std::string Formato(double value);

  void Start() override;
  void Update() override;
};

}  // namespace puntos
