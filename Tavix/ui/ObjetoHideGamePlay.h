#pragma once
// ObjetoHideGamePlay: when it starts, leaves its object active exactly when
// the flag of the platform the game runs on is false. Every flag but
// OcultarPlayEditor is set by default, so by default the object is hidden
// everywhere but while the scene is being authored.

#include "platform/engine/Component.h"

namespace puntos {

class ObjetoHideGamePlay final : public ComponentOf<ObjetoHideGamePlay> {
 public:
  bool OcultarPlayEditor = false;
  bool OcultarAndroid = true;
  bool OcultarIos = true;
  bool OcultarWebGL = true;
  bool OcultarWindows = true;
  bool OcultarOSX = true;
  bool OcultarLinux = true;

  void Start() override;
};

}  // namespace puntos
