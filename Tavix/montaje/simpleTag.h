#pragma once
// simpleTag: a free text label that other components look for (the route
// map looks for "puntoRuta").

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class simpleTag final : public ComponentOf<simpleTag> {
 public:
  simpleTag() = default;
  explicit simpleTag(std::string tag) : tagScript(std::move(tag)) {}

  std::string tagScript;
};

}  // namespace puntos
