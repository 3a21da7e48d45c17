/*
 * Asks the scene at start to keep the owner across loads.
 */
#include "Tavix/elementos/NoDestruirEnCarga.h"

#include "platform/engine/Scene.h"

namespace puntos {

void NoDestruirEnCarga::Start() { scene().DontDestroyOnLoad(owner()); }

}  // namespace puntos
