#include "app/ConstructorJuego.h"
#include "app/escena/ResaltarIdioma.h"
#include "app/escena/SincronizarAjustesAudio.h"

namespace puntos {

void ConstructorJuego::Ajustes() {
  // The audio settings apply the stored settings when the scene starts, so
  // they come before the panel that closes itself then.
  manejadorAudioMixer* audio = nullptr;
  SceneObject& p = Panel("AjustesMenu", kPizarra, [&](SceneObject& o) {
    audio = &o.AddComponent<manejadorAudioMixer>();
    o.AddComponent<SincronizarAjustesAudio>();
  });
  Titulo(p, "ajustes");
  Traducido(Caja("DificultadPie", p, kMargen + 40, 330, 400, 100), "dificultad", kLetraBoton, kPapel,
            TextAlignment::Left);
  SceneObject& dificultad = Caja("Dificultad", p, 520, 320, 480, 120);
  Imagen(dificultad, "boton", kPapel, true);
  e_.botones["Ajustes/Dificultad"] = Pulsador(dificultad);
  iconosDificultad_.emplace_back(Imagen(Caja("Icono", dificultad, 20, 20, 80, 80), "icono-facil", kTinta));
  textosDificultad_.emplace_back(TextoEn(Elemento("Nombre", dificultad, {0, 0}, {1, 1}, {110, 0}, {-10, 0}), "",
                                         kLetraBoton, kTinta, TextAlignment::Center, FontStyle::Bold));

  Traducido(Caja("IdiomaPie", p, kMargen + 40, 490, 900, 80), "idioma", kLetraBoton, kPapel, TextAlignment::Left);
  // Each language written in itself.
  const std::vector<std::pair<std::string, std::string>> idiomas{
      {"ES", "Español"}, {"EN", "English"},  {"AR", "العربية"},   {"IT", "Italiano"},
      {"DE", "Deutsch"}, {"FR", "Français"}, {"ID", "Indonesia"}, {"PT", "Português"}};
  auto& marca = p.AddComponent<ResaltarIdioma>();
  for (std::size_t k = 0; k < idiomas.size(); ++k) {
    SceneObject& b = Caja("Idioma" + idiomas[k].first, p, 110 + static_cast<float>(k % 2) * 450,
                          590 + static_cast<float>(k / 2) * 150, 410, 120);
    Boton("Ajustes/Idioma" + idiomas[k].first, b, idiomas[k].second, true, kPapel, kTinta, kLetraPequena + 8);
    marca.fondos[idiomas[k].first] = b.GetComponent<Image>();
  }

  // The bar gets a row of its own under its caption, which is long in some languages.
  Traducido(Caja("VolumenPie", p, kMargen + 40, 1190, 900, 90), "volumen", kLetraBoton, kPapel, TextAlignment::Left);
  SceneObject& barra = Caja("Volumen", p, kMargen + 40, 1295, kAncho - 2 * kMargen - 80, 50);
  Imagen(barra, "boton", kPizarraClara, true);
  Scrollbar& volumen = barra.AddComponent<Scrollbar>();
  SceneObject& mango = Relleno("Mango", barra);
  Imagen(mango, "boton-redondo", kAcento);
  volumen.handleRect = mango.GetComponent<RectTransform>();
  audio->v_SliderVolumen = volumen;
  for (int k = 0; k < 2; ++k) {
    const std::string nombre = k == 0 ? "Musica" : "Efectos";
    const float y = 1380 + static_cast<float>(k) * 130;
    Traducido(Caja(nombre + "Pie", p, kMargen + 40, y, 400, 100), k == 0 ? "musica" : "efectos", kLetraBoton, kPapel,
              TextAlignment::Left);
    SceneObject& interruptor = Caja(nombre, p, 820, y + 10, 180, 80);
    Imagen(interruptor, "boton", kAcento, true);
    Toggle& toggle = interruptor.AddComponent<Toggle>(true);
    (k == 0 ? audio->v_toggleMusica : audio->v_toggleSFX) = toggle;
  }
  e_.audio = *audio;
  Volver("Ajustes", p);
  e_.ajustes = p;
}

void ConstructorJuego::EnlazarAjustes() {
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

}  // namespace puntos
