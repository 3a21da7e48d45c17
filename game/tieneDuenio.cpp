#include "game/tieneDuenio.h"
