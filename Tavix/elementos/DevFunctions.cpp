/*
 * Deletes the preferences and the stored session secrets, then reports both results in one log
 * line.
 */
#include "Tavix/elementos/DevFunctions.h"

#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"

namespace puntos {

void DevFunctions::OnClickClearAll() {
  const bool preferencias = engine().preferences().DeleteAll();
  // Runs even when the preferences could not be deleted, so one failing half does not keep the
  // other from being tried.
  const bool secretos = FirebaseLoginBackEnd::BorrarSecretos(SecureStore::Of(engine()));
  if (preferencias && secretos) {
    log().Info("DevFunctions: device data wiped (preferences and stored session)");
  } else {
    log().Warning(std::string("DevFunctions: wipe incomplete: ") + (preferencias ? "" : "preferences not deleted ") +
                  (secretos ? "" : "session secrets not removed"));
  }
}

}  // namespace puntos
