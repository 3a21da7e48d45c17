#pragma once
// The story characters' portraits, drawn in code: a round badge in the
// character's colour with a face showing one expression. Ids
// "retrato-<personaje>-<expresion>" for Tavo and Lía ("tavo", "lia") and the
// four expressions ("normal", "feliz", "triste", "molesto"), and
// "retrato-jugador", the player's own badge (one picture for every
// expression). They carry their own colours: draw them with a white tint.

#include <string>
#include <vector>

#include "app/arte/Pinceles.h"

namespace puntos::arte {

struct Retrato {
  std::string id;
  Pintor pintor;
};

// Every portrait, in a fixed order.
std::vector<Retrato> Retratos();

}  // namespace puntos::arte
