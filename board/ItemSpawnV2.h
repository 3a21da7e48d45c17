#pragma once
// The look label moved next to the engine so that the kit can list it too.
#include "platform/montaje/ItemSpawnV2.h"
