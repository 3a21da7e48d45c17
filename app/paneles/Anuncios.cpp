#include "app/PantallaJuego.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::anuncios {
namespace {

using namespace aperturas;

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

  // The house advert, over everything while it lasts: at the top the seconds
  // left and the close button, then the brand and the advert's sentence,
  // which wraps and shrinks to fit the column in every language.
  SceneObject& anuncio = Relleno("Anuncio", *lienzo_);
  Columna(anuncio, Color{0.05f, 0.06f, 0.09f, 1});
  SceneObject& c = Contenido(anuncio, 30);
  SceneObject& barra = Hilera("Barra", c, 30);
  barra.AddComponent<LayoutElement>(kAncho - 2 * kMargen, 120.f);
  SceneObject& cuenta = Pieza("Cuenta", barra, 0, -1);
  cuenta.GetComponent<LayoutElement>()->flexibleWidth = 1;
  Text& segundos = TextoEn(cuenta, "", kLetraPequena + 4, kGris, TextAlignment::Left, FontStyle::Regular);
  segundos.minFontSize = kLetraPequena;
  Button& cerrar = Boton("Anuncio/Cerrar", Pieza("Cerrar", barra, 300, -1), "cerrar", false, kPizarraClara, kPapel,
                         kLetraPequena + 8);
  Hueco(c);
  TextoEn(Ancha("Marca", c, 200), "Puntos", 150, kAcento, TextAlignment::Center, FontStyle::Bold);
  Text& texto = TextoEn(Ancha("Texto", c, 300), "", kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  texto.wrap = true;
  texto.minFontSize = kLetraPequena;
  Hueco(c);
  e_.anuncio = anuncio;
  Registrar("anuncio", anuncio, "Anuncio/Cerrar");
  e_.anuncios->PanelAnuncio = anuncio;
  e_.anuncios->TextoAnuncio = texto;
  e_.anuncios->CuentaAtras = segundos;
  e_.anuncios->BotonCerrar = cerrar;
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAnuncios>(
    1300, {{"video", "the rewarded video of the loot box panel as it plays: its countdown and close button",
            SinArgumento, DesdeMenu({Tocar("Principal/LootBox"), Tocar("LootBox/Video"), Esperar(1.5)})}});

}  // namespace
}  // namespace puntos::pantallas::anuncios
