#pragma once
// The last lines the engine's logger wrote while a gallery page is open, for
// the page to show (refusals and skipped pieces are logged, not answered).
// It passes every line on to the sink it found, and puts that sink back when
// the page goes.

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Logger.h"

namespace puntos {

class BitacoraGaleria final : public ComponentOf<BitacoraGaleria> {
 public:
  std::size_t lineas = 4;

  void Awake() override;
  void OnDestroy() override;
  // The kept lines, newest first, one per line.
  std::string Texto() const;

 private:
  struct Estado {
    std::mutex mutex;
    std::deque<std::string> lineas;
  };
  std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
  Logger::Sink anterior_;
  bool instalada_ = false;
};

}  // namespace puntos
