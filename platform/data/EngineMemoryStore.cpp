// The engine's short constructors, which hand it an in-memory preference
// store. They live with the stores so that the engine's own files name no
// kind of store (the engine depends on nothing of platform/data).
#include <memory>

#include "platform/data/MemoryPreferenceStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

Engine::Engine() : Engine(std::make_unique<ManualClock>()) {}

Engine::Engine(std::unique_ptr<Clock> clock) : Engine(std::move(clock), std::make_unique<MemoryPreferenceStore>()) {}

}  // namespace puntos
