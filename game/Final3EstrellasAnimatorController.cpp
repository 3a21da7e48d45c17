#include "game/Final3EstrellasAnimatorController.h"
