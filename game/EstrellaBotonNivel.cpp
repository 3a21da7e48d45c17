#include "game/EstrellaBotonNivel.h"
