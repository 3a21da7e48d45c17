#pragma once
// DevFunctions: developer actions bound to buttons.
//
// OnClickClearAll wipes the device data: every key of the preference store,
// and the secrets the identity client keeps in the SecureStore (password and
// ID token), which are not in the preference store. Without the second half
// a wipe would leave a session that the next start resumes. One log line
// says whether the wipe was stored. Also the receiver "OnClickClearAll".

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"

namespace puntos {

class DevFunctions final : public ComponentOf<DevFunctions> {
 public:
  DevFunctions() { receive(mensajes::kOnClickClearAll, &DevFunctions::OnClickClearAll); }

  void OnClickClearAll();
};

}  // namespace puntos
