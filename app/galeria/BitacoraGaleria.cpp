/*
 * Taps the engine's logger with a chained sink while the component lives. The sink appends to a
 * bounded queue, and Texto reads it under the same mutex.
 */
#include "app/galeria/BitacoraGaleria.h"

#include "platform/engine/Engine.h"

namespace puntos {

void BitacoraGaleria::Awake() {
  if (instalada_) return;
  instalada_ = true;
  // Captured instead of this, so a sink copy outliving the component still has a valid queue.
  auto estado = estado_;
  const std::size_t maximo = lineas;
  auto anterior = std::make_shared<Logger::Sink>();
  *anterior = log().SetSink([estado, maximo, anterior](LogLevel nivel, std::string_view linea) {
    {
      std::lock_guard lock(estado->mutex);
      estado->lineas.emplace_back(linea);
      while (estado->lineas.size() > maximo) estado->lineas.pop_front();
    }
    // Forwarded after the lock is released, so a sink calling Texto cannot deadlock.
    if (*anterior) (*anterior)(nivel, linea);
  });
  anterior_ = *anterior;
}

void BitacoraGaleria::OnDestroy() {
  if (!instalada_) return;
  instalada_ = false;
  log().SetSink(anterior_);
}

std::string BitacoraGaleria::Texto() const {
  std::lock_guard lock(estado_->mutex);
  std::string texto;
  // Newest first: a card too short for every line still shows the last one.
  for (auto it = estado_->lineas.rbegin(); it != estado_->lineas.rend(); ++it) {
    if (!texto.empty()) texto += '\n';
    texto += *it;
  }
  return texto.empty() ? "(no log lines yet)" : texto;
}

}  // namespace puntos
