#pragma once
// A placeholder scene that shows what the SDL backend draws until the
// authored game scene replaces it: a small board in the world (card, dots,
// lines, one growing line, a closed box, a world label) and a UI canvas over
// it (bold title, rich-text and Arabic subtitles, buttons that press but do
// nothing, a disabled one, a toggle and a volume bar). Escape quits.

namespace puntos {

class Scene;

void ConstruirEscenaProvisional(Scene& scene);

}  // namespace puntos
