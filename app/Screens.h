#pragma once
// The screens the game can start on (--open NAME), each built into a fresh
// scene. A name may carry an argument after a colon ("arcade:6"); the part
// before the colon picks the screen, the rest goes to its builder.
//
// Only the placeholder scene exists for now; the authored game scene and its
// screens replace it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

class Engine;
class Scene;

struct ScreenEntry {
  std::string name;
  std::function<void(Scene&, std::string_view argument)> build;
};

// Every screen, the first being the one the game starts on.
const std::vector<ScreenEntry>& Screens();

// Registers the screen `open` names (the first screen when empty) with the
// engine and loads it. Returns false, with the reason in `error`, for an
// unknown name.
bool OpenScreen(Engine& engine, std::string_view open, std::string& error);

}  // namespace puntos
