#pragma once
// The game's art drawn in code, on the page's canvas: the same catalogue,
// levels and layout (DisposicionArte) as ArteJuego on the desktop, drawn from
// textures made on the page. A 2D canvas cannot tint an image, so each texture is made
// already tinted, once per tint colour it is drawn in (the tint's alpha is
// the draw's opacity); when many tints have piled up they are all freed and
// made again as needed.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/arte/Dibujos.h"
#include "platform/web/WebCanvas.h"

namespace puntos {

class ArteWeb final : public CanvasArt {
 public:
  ArteWeb() = default;
  ~ArteWeb() override;
  ArteWeb(const ArteWeb&) = delete;
  ArteWeb& operator=(const ArteWeb&) = delete;

  bool Draw(std::string_view id, const Rect& rect, float angle, Color tint) override;

 private:
  // The texture of one level of `id`, tinted; 0 when `id` is unknown.
  int Nivel(std::string_view id, int nivel, bool transpuesta, Color tint);

  std::map<std::string, arte::Lamina, std::less<>> rasters_;  // the untinted paintings
  std::map<std::string, int, std::less<>> texturas_;
};

}  // namespace puntos
