// Gallery page of the rotary selector: a date picker of three drums (day,
// month, year; the day follows the month and the year) and a button that
// opens a list picker of the game's eight languages and closes it after 3 s
// without a change. Drag a drum up or down; it steps with a click.
#include "Tavix/Mensajes.h"
#include "Tavix/audio/SonidosTavix.h"
#include "Tavix/selector/DisparadorArrastre.h"
#include "Tavix/selector/SelectRotatorio.h"
#include "Tavix/selector/SelectorFecha.h"
#include "Tavix/selector/botonConRollin.h"
#include "Tavix/ui/menuContenido.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/piezas/Piezas.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_selector {
namespace {

using Modo = SelectRotatorio::modoSeleccion;

using piezas::Elemento;

// A drum of `celdas` cells filling `marco`, and the selector on `objeto`
// turning it; `valor` is the cell that shows the value, marked by a band.
SelectRotatorio& Tambor(Scene& s, SceneObject& objeto, SceneObject& marco, Modo modo, int celdas, int valor) {
  using namespace galeria;
  marco.AddComponent<Image>("panel").color = kFondoClaro;
  const float n = static_cast<float>(celdas);
  SceneObject& banda = Elemento(s, "Banda", marco, {0, valor / n}, {1, (valor + 1) / n}, {8, 4}, {-8, -4});
  Image& fondoBanda = banda.AddComponent<Image>("boton");
  fondoBanda.color = kAcento;
  fondoBanda.raycastTarget = false;
  SceneObject& tambor = Elemento(s, "Tambor", marco, {0, 0}, {1, 1});
  for (int k = 0; k < celdas; ++k) {
    piezas::Rotulo(Elemento(s, "Celda" + std::to_string(k), tambor, {0, k / n}, {1, (k + 1) / n}), "",
                   {.tamano = 56,
                    .color = k == valor ? kTinta : kPapel,
                    .estilo = k == valor ? FontStyle::Bold : FontStyle::Regular,
                    .minimo = 40});
  }
  return objeto.AddComponentWith<SelectRotatorio>([&](SelectRotatorio& r) {
    r._transform = tambor.GetComponent<RectTransform>();
    r.valorVacio = "·";
    r.seleccion = modo;
  });
}

// The click of each step on `objeto`, and the drum's drags bound to `r`.
void Manejo(SceneObject& objeto, SceneObject& marco, SelectRotatorio& r) {
  AudioSource& click = objeto.AddComponent<AudioSource>();
  click.clip = objeto.engine().Service<SonidosTavix>().boton;
  click.playOnAwake = false;
  auto& arrastre = marco.AddComponent<DisparadorArrastre>();
  arrastre.onBeginDrag.AddListener([&r] { r.BeginDragV2(); });
  arrastre.onDrag.AddListener([&r] { r.DragV2(); });
  arrastre.onEndDrag.AddListener([&r] { r.EndDragV2(); });
}

void Construir(PaginaGaleria& p) {
  Scene& s = p.scene();
  p.Etiqueta("Drag a drum up or down: one step per drag move, with a click. The day follows the month.");

  SceneObject& encabezado = p.Fila(50);
  const std::pair<const char*, std::pair<float, float>> columnas[] = {
      {"dias", {0.f, 0.28f}}, {"meses", {0.31f, 0.59f}}, {"anios", {0.62f, 1.f}}};
  for (const auto& [nombre, x] : columnas) {
    piezas::Rotulo(Elemento(s, nombre, encabezado, {x.first, 0}, {x.second, 1}), nombre,
                   {.tamano = galeria::kLetraPequena, .color = galeria::kGris});
  }
  SceneObject& fecha = p.Fila(400);
  SelectRotatorio* tambores[3] = {};
  const Modo modos[] = {Modo::dias, Modo::meses, Modo::anios};
  for (int i = 0; i < 3; ++i) {
    const auto& x = columnas[i].second;
    SceneObject& marco = Elemento(s, columnas[i].first, fecha, {x.first, 0}, {x.second, 1});
    tambores[i] = &Tambor(s, marco, marco, modos[i], 5, 2);
    tambores[i]->formatoTexto = i == 2 ? "" : "D2";
    Manejo(marco, marco, *tambores[i]);
  }
  auto& selectorFecha = fecha.AddComponentWith<SelectorFecha>([&](SelectorFecha& f) {
    f.dia = tambores[0];
    f.mes = tambores[1];
    f.anio = tambores[2];
  });
  p.Vivo([&selectorFecha] { return "SelectorFecha: " + selectorFecha.Value(); }, 76);

  // The list picker: a button showing the value, and its panel with a drum.
  p.Etiqueta("botonConRollin: a list picker that closes 3 s after the last change.", 56);
  SceneObject& filaBoton = p.Fila(120);
  piezas::Rotulo(Elemento(s, "Titulo", filaBoton, {0, 0}, {0.35f, 1}),
                 "language:", {.tamano = galeria::kLetra, .color = galeria::kPapel, .alineacion = TextAlignment::Left});
  Button& boton = p.Boton(Elemento(s, "Boton", filaBoton, {0.35f, 0}, {1, 1}), "", nullptr);
  Text& rotulo = *boton.owner().GetComponentInChildren<Text>();
  Text& etiqueta = p.Etiqueta("", 50, galeria::kLetraPequena, galeria::kAcento);
  SceneObject& panel = p.Fila(258);
  SceneObject& contenido = Elemento(s, "Contenido", panel, {0.2f, 0}, {0.8f, 1});
  panel.AddComponent<menuContenido>().contenido = &contenido;
  // The selector sits on the panel, which stays active, so the button finds
  // it; with three cells the middle one shows the list's value.
  SelectRotatorio& lista = Tambor(s, panel, contenido, Modo::lista, 3, 1);
  Manejo(panel, contenido, lista);
  auto& rollin = boton.owner().AddComponentWith<botonConRollin>([&](botonConRollin& b) {
    b.boton = &boton;
    b.texto = &rotulo;
    b.rollinObj = &panel;
    b.etiquetaText = &etiqueta;
    b.textoEtiqueta = "Drag to pick a language";
    b.tiempoOcultarAutomatico = 3;
    b.listaOpcionesRoller = {"Español", "English",  "العربية",          "Italiano",
                             "Deutsch", "Français", "Bahasa Indonesia", "Português"};
  });
  // Opened once at the start to show it; it closes by itself.
  rollin.Invoke(mensajes::kOnClickBotonRollin, 0.2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"selector", "Rotary selector", "Drums for dates and lists", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_selector
