/*
 * Steps the cursor cont through the texture list on a repeating by-name call. Start finds the
 * sprite and places the cursor before it schedules the first call; each call then shows one
 * texture and moves the cursor on.
 */
#include "Tavix/ui/TexturaAnimada.h"
#include "Tavix/Mensajes.h"

namespace puntos {

void TexturaAnimada::Start() {
  mr = owner().GetComponent<Sprite>();
  Reiniciar();
  InvokeRepeating(mensajes::kAnimar, 0, frecuenciaFotograma > 0 ? frecuenciaFotograma : 1.0 / 60);
}

void TexturaAnimada::Reiniciar() {
  cont = animacion == ModoAnimacionTextura::Regresa ? static_cast<int>(Texturas.size()) - 1 : 0;
}

void TexturaAnimada::animar() {
  const int n = static_cast<int>(Texturas.size());
  auto mostrar = [&] {
    if (Sprite* s = mr.Get()) s->sprite = Texturas[static_cast<std::size_t>(cont)];
  };
  switch (animacion) {
    case ModoAnimacionTextura::Avanza:
      if (cont < n) {
        mostrar();
        ++cont;
        return;
      }
      break;
    case ModoAnimacionTextura::Regresa:
      if (cont >= 0 && cont < n) {
        mostrar();
        --cont;
        return;
      }
      break;
    case ModoAnimacionTextura::PingPing: return;
  }
  // Reached only with the cursor past an end, so this call shows nothing and the last texture
  // stays up one period longer. With three textures going forward, calls one to three show 0, 1
  // and 2, the fourth rewinds and the fifth shows 0 again.
  if (Repetir) Reiniciar();
  else CancelInvoke(mensajes::kAnimar);
}

}  // namespace puntos
