#include "app/PantallaJuego.h"

namespace puntos::pantallas::anuncios {
namespace {

class PantallaDeAnuncios final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
};

void PantallaDeAnuncios::Construir() {
  // The banner along the bottom edge, below the in-match buttons; off until
  // the advert service shows it.
  // Its strip is reserved whether or not it shows, so that no control ever sits under it.
  SceneObject& franja = Elemento("FranjaBanner", *lienzo_, {0, 1}, {1, 1}, {0, -kFranjaBanner}, {0, 0});
  franja.AddComponent<ReservedArea>();
  SceneObject& banner = Relleno("Banner", franja);
  Imagen(banner, "", kPizarraClara, true);
  // Two lines where one does not hold the advert at the smallest readable size.
  Traducido(Elemento("Texto", banner, {0, 0}, {1, 1}, {kMargen / 2, 0}, {-kMargen / 2, 0}), "anuncioMultijugador",
            kLetraPequena, kPapel)
      .wrap = true;
  banner.SetActive(false);
  e_.banner = banner;
  Registrar("banner", banner, std::nullopt);
  e_.anuncios->PanelBanner = banner;

  // The house advert, over everything while it lasts.
  SceneObject& anuncio = Relleno("Anuncio", *lienzo_);
  Imagen(anuncio, "", Color{0.05f, 0.06f, 0.09f, 0.97f}, true);
  TextoEn(Centrada("Marca", anuncio, 560, 900, 200), "Puntos", 150, kAcento, TextAlignment::Center, FontStyle::Bold);
  e_.anuncios->TextoAnuncio = TextoEn(Elemento("Texto", anuncio, {0, 0}, {1, 0}, {kMargen, 820}, {-kMargen, 1100}), "",
                                      kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  e_.anuncio = anuncio;
  Registrar("anuncio", anuncio, "");
  e_.anuncios->PanelAnuncio = anuncio;
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAnuncios>(1300);

}  // namespace
}  // namespace puntos::pantallas::anuncios
