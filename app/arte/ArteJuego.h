#pragma once
// The game's art, drawn in code: skins (a line bar "barra-<skin>" and a box
// face "cara-<skin>" for skins "0" to "11" and the neutral "5000"), the dot
// "punto", the board card "tablero", icons, buttons, panels and the loot box.
// See IdsArteJuego for every id.
//
// Skin art, the dot and the board carry their own colours: draw them with a
// white tint (a tint equal to their own colour counts as white too; other
// tints darken them, and the tint's alpha fades them). Everything else is
// white-based and takes the tint's colour.
//
// Each piece of art is painted at a few resolutions, doubling from small to
// large, and drawn from the smallest that is at least as big as the
// rectangle, so it stays crisp from a 15 x 15 board in a 540 x 960 window to
// a 3 x 3 board at 1080 x 1920. Textures are made on first use for the
// renderer they were asked for, and freed with this object, which must go
// before that renderer. Unknown ids are left to the default art (Draw
// returns false).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "app/arte/TexturasAMedida.h"
#include "platform/render/sdl/SpriteArt.h"

namespace puntos {

class ArteJuego final : public SpriteArt {
 public:
  ArteJuego() = default;
  ~ArteJuego() override;
  ArteJuego(const ArteJuego&) = delete;
  ArteJuego& operator=(const ArteJuego&) = delete;

  // The largest texture of art that is stretched whole; null for art drawn
  // in pieces (bars, buttons, panels, the board), which only Draw lays out.
  SDL_Texture* Texture(SDL_Renderer& renderer, std::string_view id) override;
  bool Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) override;
  // Unturned cards, panels and buttons are stretched once to their size and
  // then copied pixel for pixel.
  bool ClipsExactly(std::string_view id, const Rect& rect, float angle) override;

  // Textures made so far (each resolution of each id counts once).
  int texturasCreadas() const { return creadas_; }

 private:
  SDL_Texture* Nivel(SDL_Renderer& renderer, std::string_view id, int nivel, bool transpuesta);
  // A nine-piece texture of side `S` with corners of `K` texels, corners of
  // `esquina` pixels on screen; unturned, through the stretched copies kept
  // under `clave`.
  void DibujaNueve(SDL_Renderer& renderer, const std::string& clave, SDL_Texture& t, int S, int K, float esquina,
                   const Rect& rect, float angle, Color tint);

  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, SDL_Texture*, std::less<>> texturas_;
  TexturasAMedida aMedida_;
  bool aMedidaPosible_ = true;  // false once the renderer refused a texture to draw into
  int creadas_ = 0;
};

// Every id ArteJuego draws.
const std::vector<std::string>& IdsArteJuego();
// The skins, "0" to "11" then "5000", and the colour each one's art is
// painted in (grey for unknown skins).
const std::vector<std::string>& SkinsArteJuego();
Color ColorDeSkinArteJuego(std::string_view skin);

}  // namespace puntos
