#pragma once
// The story dialogue panel as the game's scenes author it, shared by the
// gallery's story page and the main menu's "how to play": a dark card with
// the speaker's portrait (the art's "retrato-…" pictures for Tavo, Lía and
// the player), the line, and two choice buttons along the bottom. The
// controller sits on `padre`, which stays active; a menuContenido there
// shows and hides the card, so the controller's broadcasts open and close it.

#include <string>

#include "Tavix/historia/controladorDeDialogo.h"
#include "Tavix/historia/historiaXML.h"

namespace puntos {

class Scene;
class SceneObject;

// The assets' how-to-play story, or an empty text (logged) when it cannot be read.
std::string LeerHistoriaTutorial(Logger& log);

// Builds the card filling `padre` (an element with a RectTransform) and the
// controller on `padre`, playing `historia`. Call before the first frame.
controladorDeDialogo& ConstruirPanelHistoria(Scene& s, SceneObject& padre, historiaXML& historia);

}  // namespace puntos
