#pragma once
// The story dialogue panel as the game's scenes author it, shared by the
// gallery's story page and the main menu's "how to play": a dark card with
// the speaker's portrait (the art's "retrato-…" pictures for Tavo, Lía and
// the player), the line, and two choice buttons along the bottom. The
// controller sits on `padre`, which stays active; a menuContenido there
// shows and hides the card, so the controller's broadcasts open and close it.

#include <string>

#include "platform/engine/Math.h"

#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/historia/historiaXML.h"

namespace puntos {

class Scene;
class SceneObject;

// The assets' how-to-play story, or an empty text (logged) when it cannot be read.
std::string LeerHistoriaTutorial(Logger& log);

// Where the card sits in `padre` (anchors and offsets, reference pixels), and
// whether a dark veil covers the rest of `padre` while it shows, keeping
// touches from what lies below.
struct MarcoPanelHistoria {
  Vec2 anclaMin{0, 0}, anclaMax{1, 1};
  Vec2 desdeMin{0, 0}, desdeMax{0, 0};
  bool velo = false;
};

// Builds the card in `padre` (an element with a RectTransform) and the
// controller on `padre`, playing `historia`. Call before the first frame.
controladorDeDialogo& ConstruirPanelHistoria(Scene& s, SceneObject& padre, historiaXML& historia,
                                             const MarcoPanelHistoria& marco = {});

}  // namespace puntos
