#include "app/PantallaJuego.h"
#include "app/escena/ResaltarIdioma.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

namespace puntos::pantallas::ajustes {
namespace {

using namespace aperturas;

namespace {
using Modo = manejadorAudioMixer::modoAudioMixer;
bool MusicaEncendida(Modo m) { return m == Modo::todo || m == Modo::sinSFX; }
bool EfectosEncendidos(Modo m) { return m == Modo::todo || m == Modo::sinMusica; }
}  // namespace

class PantallaDeAjustes final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;
};

void PantallaDeAjustes::Construir() {
  // The audio settings apply the stored settings when the scene starts, so
  // they come before the panel that closes itself then.
  manejadorAudioMixer* audio = nullptr;
  SceneObject& p =
      Panel("AjustesMenu", kPizarra, [&](SceneObject& o) { audio = &o.AddComponent<manejadorAudioMixer>(); });
  SceneObject& contenido = Contenido(p, 16);
  TituloApilado(contenido, "ajustes").minFontSize = 60;

  // A caption taking what its control leaves, the control at the row's end.
  const auto fila = [&](const std::string& nombre, const std::string& id, float alto) -> SceneObject& {
    SceneObject& o = Ancha("Fila" + nombre, contenido, alto);
    o.AddComponent<HorizontalStack>(30.f);
    Traducido(Ancha(nombre + "Pie", o, -1), id, kLetraBoton, kPapel, TextAlignment::Left).wrap = true;
    return o;
  };
  const auto pie = [&](const std::string& nombre, const std::string& id, float alto) {
    Traducido(Ancha(nombre, contenido, alto), id, kLetraBoton, kPapel, TextAlignment::Left).wrap = true;
  };

  SceneObject& filaDificultad = fila("Dificultad", "dificultad", 120);
  SceneObject& dificultad = Pieza("Dificultad", filaDificultad, 480, -1);
  Imagen(dificultad, "boton", kPapel, true);
  e_.botones["Ajustes/Dificultad"] = Pulsador(dificultad);
  auto& interior = dificultad.AddComponent<HorizontalStack>(10.f);
  interior.padding = Padding::Sides(20, 20);
  SceneObject& icono = Pieza("Icono", dificultad, 80, -1);
  obra_.iconosDificultad.emplace_back(Imagen(icono, "icono-facil", kTinta));
  obra_.textosDificultad.emplace_back(
      TextoEn(Ancha("Nombre", dificultad, -1), "", kLetraBoton, kTinta, TextAlignment::Center, FontStyle::Bold));

  pie("IdiomaPie", "idioma", 80);
  // Each language written in itself.
  const std::vector<std::pair<std::string, std::string>> idiomas{
      {"ES", "Español"}, {"EN", "English"},  {"AR", "العربية"},          {"IT", "Italiano"},
      {"DE", "Deutsch"}, {"FR", "Français"}, {"ID", "Bahasa Indonesia"}, {"PT", "Português"}};
  SceneObject& lista = Ancha("Idiomas", contenido, -1);
  auto& grid = lista.AddComponent<GridLayout>();
  grid.columns = 2;
  grid.cellSize = {410, 110};
  grid.spacing = {40, 20};
  auto& marca = p.AddComponent<ResaltarIdioma>();
  for (const auto& [codigo, nombre] : idiomas) {
    SceneObject& b = Relleno("Idioma" + codigo, lista);
    Boton("Ajustes/Idioma" + codigo, b, nombre, true, kPapel, kTinta, kLetraPequena + 8);
    // A long name ("Bahasa Indonesia", as the main menu writes it) takes two lines.
    if (SceneObject* etiqueta = b.FindChild("Etiqueta"))
      if (Text* t = etiqueta->GetComponent<Text>()) t->wrap = true;
    marca.fondos[codigo] = b.GetComponent<Image>();
  }

  // The volume: a slider and its value on a row of their own under the caption,
  // which is long in some languages.
  pie("VolumenPie", "volumen", 80);
  SceneObject& filaVolumen = Ancha("FilaVolumen", contenido, 90);
  filaVolumen.AddComponent<HorizontalStack>(30.f);
  SceneObject& barra = Ancha("Volumen", filaVolumen, -1);
  Imagen(barra, "", Color{0, 0, 0, 0}, true);  // the slider's whole row takes the touch
  Scrollbar& volumen = barra.AddComponent<Scrollbar>();
  volumen.style = ScrollbarStyle::Slider;
  volumen.accentColor = kAcento;
  Text& cifra = TextoEn(Pieza("VolumenCifra", filaVolumen, 170, -1), "80%", kLetraBoton, kPapel, TextAlignment::Right,
                        FontStyle::Bold);
  audio->v_SliderVolumen = volumen;
  const Ref<manejadorAudioMixer> mezcla(audio);
  EnlazarAjuste(
      volumen, [mezcla] { return mezcla ? mezcla->v_volumen : manejadorAudioMixer::kVolumenInicial; },
      [mezcla](float) {
        if (mezcla) mezcla->guardarConfiguracion();
      },
      &cifra);

  for (int k = 0; k < 2; ++k) {
    const bool musica = k == 0;
    const std::string nombre = musica ? "Musica" : "Efectos";
    SceneObject& f = fila(nombre, musica ? "musica" : "efectos", 100);
    SceneObject& interruptor = Pieza(nombre, f, 180, -1);
    Imagen(interruptor, "", Color{0, 0, 0, 0}, true);
    Toggle& toggle = interruptor.AddComponent<Toggle>(true);
    toggle.style = ToggleStyle::Switch;
    toggle.accentColor = kAcento;
    (musica ? audio->v_toggleMusica : audio->v_toggleSFX) = toggle;
    // The settings' own listener moves the mode; doing it here too keeps the
    // stored text right whichever listener runs first.
    EnlazarAjuste(
        toggle,
        [mezcla, musica] {
          return mezcla && (musica ? MusicaEncendida(mezcla->v_modo) : EfectosEncendidos(mezcla->v_modo));
        },
        [mezcla, musica](bool on) {
          if (!mezcla) return;
          if (musica) mezcla->clickToggleMusica(on);
          else mezcla->clickToggleSFX(on);
          mezcla->guardarConfiguracion();
        });
  }
  e_.audio = *audio;
  // A row for the buttons other screens add (how to play, accessibility).
  SceneObject& extras = Ancha("Extras", contenido, 110);
  extras.AddComponent<HorizontalStack>(40.f);
  Hueco(contenido);
  VolverApilado("Ajustes", contenido);
  e_.ajustes = p;
  Registrar("ajustes", p, "Ajustes/Volver");
}

void PantallaDeAjustes::Enlazar() {
  const Ref<HeuristicaPuntosYRayas> h = e_.heuristica;
  const Ref<idiomaV2> idioma = e_.idioma;
  const EscenaJuego& e = e_;
  Scene* escena = &s_;

  // Settings.
  Al("Ajustes/Dificultad", [h] {
    if (h) h->OnClickCambiarDificultad();
  });
  for (const std::string& codigo : IdiomasDelJuego()) {
    if (!e_.botones.contains("Ajustes/Idioma" + codigo)) continue;
    Al("Ajustes/Idioma" + codigo, [idioma, h, escena, codigo] {
      if (!idioma) return;
      idioma->onClickCambiarIdioma(codigo);
      RefrescarTextos(*escena, h);
    });
  }
  // The simple panel announces no closing, so the back button stores the audio settings.
  Al("Ajustes/Volver", [p = e.ajustes, audio = e.audio] {
    if (audio) audio->guardarConfiguracion();
    Ocultar(p);
  });
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaDeAjustes>(
    800, {{"ajustes", "the settings panel", SinArgumento, DesdeMenu({Tocar("Principal/Ajustes")})}});

}  // namespace
}  // namespace puntos::pantallas::ajustes
