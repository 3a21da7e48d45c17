#pragma once
// contenedorDeObjetos: the catalogue of template objects labelled with numeric
// ids (itemSpawn), set when the scene is authored. Mounting points copy its
// templates; stores take the items' icons (iconoSpamTavix) from it.
//
// Look-ups answer none when nothing matches. An icon asked for with a text
// that is not a decimal number, or of an item without an icon, is answered
// none with one log line instead of failing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tavix/montaje/ContenedorObjetosI.h"
#include "Tavix/montaje/itemSpawn.h"
#include "platform/engine/Component.h"

namespace puntos {

class contenedorDeObjetos final : public ComponentOf<contenedorDeObjetos>, public ContenedorObjetosI {
 public:
  std::vector<Ref<itemSpawn>> objetos;

  // The object of the first entry whose v_id is `id`, or null.
  SceneObject* buscarPorID(std::int32_t id) const;
  // The icon sprite of that entry, or none.
  std::optional<std::string> buscarIconoPorID(std::int32_t id) const;
  // The same for a decimal text.
  std::optional<std::string> buscarIconoPorID(const std::string& id) const;
  // buscarPorID of the text read as a decimal int32; null for any other text.
  SceneObject* BuscarID(const std::string& id) override;

  // A whole text read as a decimal int32 (an optional minus sign and digits).
  static std::optional<std::int32_t> LeerEntero(const std::string& texto);
};

}  // namespace puntos
