/*
 * Turns a level record into the card's look, and a press into a request to its owner. MostrarDatos
 * leads inwards, handing the lock text, colour and stars to their own setters; OnClick leads
 * outwards. The lock image's active flag is the only lock state kept, so what Bloqueado last
 * switched decides whether a press gets through.
 */
#include "game/BotonNivelBloqueadoConEstrellas.h"

#include <algorithm>
#include <cctype>

#include "game/Mensajes.h"
#include "platform/engine/Logger.h"
#include "platform/ui/CanvasGroup.h"

namespace puntos {

BotonNivelBloqueadoConEstrellas::BotonNivelBloqueadoConEstrellas() {
  receive(mensajes::kOnClick, &BotonNivelBloqueadoConEstrellas::OnClick);
}

void BotonNivelBloqueadoConEstrellas::Start() {
  if (!boton) boton = owner().GetComponent<Button>();
  if (boton) boton->onClick.AddListener([this] { OnClick(); });
  // Cleared first, so a Duenio without the interface leaves this empty and OnClick falls back to
  // SendMessage.
  DuenioInterfaz.Reset();
  if (Duenio) {
    for (std::size_t i = 0; i < Duenio->componentCount(); ++i) {
      Component& c = Duenio->component(i);
      if (!c.destroyed() && dynamic_cast<IBotonNivelBloqueadoConEstrellas*>(&c)) {
        DuenioInterfaz = c;
        break;
      }
    }
  }
}

IBotonNivelBloqueadoConEstrellas* BotonNivelBloqueadoConEstrellas::interfazDuenio() const {
  // A null reference casts to null, so OnClick needs just one check.
  return dynamic_cast<IBotonNivelBloqueadoConEstrellas*>(DuenioInterfaz.Get());
}

bool BotonNivelBloqueadoConEstrellas::estaBloqueado() const {
  return BloqueadoImagen && BloqueadoImagen->owner().activeSelf();
}

void BotonNivelBloqueadoConEstrellas::OnClick() {
  log().Info("on click click");
  if (estaBloqueado()) {
    log().Info("bloqueado " + Id);
    return;
  }
  if (auto* interfaz = interfazDuenio()) {
    interfaz->OnClickBotonNivelBloqueadoConEstrellas(Id);
  } else if (Duenio) {
    Duenio->SendMessage(mensajes::kOnClickBotonNivelBloqueadoConEstrellas, Id);
  } else {
    log().Warning("BotonNivelBloqueadoConEstrellas " + Id + ": sin duenio");
  }
}

void BotonNivelBloqueadoConEstrellas::Bloqueado(const std::string& _EstaBloqueado) {
  // Without a lock image the card is not dimmed either, and estaBloqueado reports it open.
  if (!BloqueadoImagen) return;
  std::string minusculas = _EstaBloqueado;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF. "SI" and "Si" both lock; other text, even empty, unlocks.
  std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool bloqueado = minusculas == "si";
  BloqueadoImagen->owner().SetActive(bloqueado);
  // Dim the whole card while locked; it still takes the press (which only logs).
  CanvasGroup* grupo = owner().GetComponent<CanvasGroup>();
  if (!grupo) grupo = &owner().AddComponent<CanvasGroup>();
  grupo->alpha = bloqueado ? kAlphaBloqueado : 1.f;
}

void BotonNivelBloqueadoConEstrellas::Estrellas(std::int32_t _ContEstrellas) {
  for (const auto& estrella : EstrellaImagen)
    if (estrella) estrella->owner().SetActive(_ContEstrellas >= 1);
}

void BotonNivelBloqueadoConEstrellas::CambiarColorEstrellas(Color _NuevoColor) {
  for (const auto& estrella : EstrellaImagen)
    if (estrella) estrella->color = _NuevoColor;
}

void BotonNivelBloqueadoConEstrellas::setEtiqueta(const std::string& texto) {
  if (EtiquetaText) EtiquetaText->text = texto;
}

Color BotonNivelBloqueadoConEstrellas::ColorDePuntaje(std::int32_t puntaje) {
  // The higher bound is tested first: 7 gives red, 6 and 4 green, 3 cyan.
  if (puntaje > 6) return kColorDificil;
  if (puntaje > 3) return kColorNormal;
  return kColorFacil;
}

void BotonNivelBloqueadoConEstrellas::MostrarDatos(const NivelBloqueadoEstrellas& datos) {
  Bloqueado(datos.Bloqueado);
  // The colour needs the raw score; the converted star count only decides whether the images are
  // on.
  CambiarColorEstrellas(ColorDePuntaje(datos.Estrellas));
  Estrellas(NivelBloqueadoEstrellas::EstrellasDePuntaje(datos.Estrellas));
}

}  // namespace puntos
