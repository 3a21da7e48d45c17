// Gallery page of the kit's small display widgets: the locked and equipped
// marks, the tournament level button, the sliding and segmented bars, icon
// buttons and the level card reporting to their owner, the keyword icon, the
// spinning icon, the flipbook, the preview card and the news entry.
#include <memory>
#include <string>
#include <vector>

#include "Tavix/Mensajes.h"
#include "Tavix/ui/TexturaAnimada.h"
#include "Tavix/ui/UiBotonIconoID.h"
#include "Tavix/ui/UiEntradaNoticia.h"
#include "Tavix/ui/UiNivelIconoDescripcion.h"
#include "Tavix/ui/UiVistaPreviaIconoCaracteristicas.h"
#include "Tavix/ui/barraProgresoConImagenes.h"
#include "Tavix/ui/barraProgresoUIConEfecto.h"
#include "Tavix/ui/bloqueado.h"
#include "Tavix/ui/botonNivelTorneoSprite.h"
#include "Tavix/ui/controladorImagenConId.h"
#include "Tavix/ui/equipado.h"
#include "Tavix/ui/iconoDinamico.h"
#include "Tavix/ui/rotarIconoUI.h"
#include "app/Mensajes.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/montaje/Mensajes.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_botones {
namespace {

using namespace galeria;

// Shows a world sprite (the tournament button's, the flipbook's) on a UI
// image every frame: the page is all UI.
struct EspejoSprite : ComponentOf<EspejoSprite> {
  // Both ends are Refs, and Update does nothing until the two are set, so the component can be
  // added first and wired afterwards, as Marcas does.
  Ref<Sprite> fuente;
  Ref<Image> destino;
  void Update() override {
    if (!fuente || !destino) return;
    destino->color = fuente->color;
    // An empty sprite name leaves the last picture in place. The colour has been copied by then,
    // so a source hidden through its alpha still hides its image.
    if (!fuente->sprite.empty()) destino->sprite = fuente->sprite;
  }
};

// What the owner of the icon buttons and the card has heard, and the effect
// numbers the tournament button broadcast.
struct Oyente : ComponentOf<Oyente> {
  // The handlers are bound in the constructor, so the object can hear messages as soon as the
  // component is made. The two that take an id overwrite ultimo, while the effect handler appends
  // to efectos.
  Oyente() {
    receive(mensajes::kOnClickIniciarNivel, &Oyente::iniciar);
    receive(mensajes::kElegirPoder, &Oyente::elegir);
    receive(mensajes::kActivarEfecto, &Oyente::efecto);
  }
  void iniciar(const std::string& id) { ultimo = "OnClickIniciarNivel(\"" + id + "\")"; }
  void elegir(const std::string& id) { ultimo = "elegirPoder(\"" + id + "\")"; }
  // Each number brings its own leading space: effects 2 and then 5 leave " 2 5", which Vivo's text
  // puts straight after "effects:".
  void efecto(int n) { efectos += " " + std::to_string(n); }
  std::string ultimo = "nothing yet";
  std::string efectos;
};

// Holds what the page's callbacks need after the build. Some of them capture this, so the object
// must live as long as the page's buttons and live text, which a local in Construir would not.
struct Pagina {
  explicit Pagina(PaginaGaleria& pagina) : p(pagina), s(pagina.scene()) {}
  // Galeria.cpp makes the PaginaGaleria as a local of its own Pagina function, so a callback that
  // used this reference after the build would touch a dead object.
  PaginaGaleria& p;  // only while building
  Scene& s;
  // Null until Marcas creates the listener. BotonesConId dereferences it without a check.
  Oyente* oyente = nullptr;
  // The count now asked of the segmented bar. It lives here and not in Barras because both step
  // buttons change it after Barras has returned.
  int segmentos = 3;

  // Makes cell k of a row of n, counted from 0, and gives it an Image as background. BotonesConId
  // relies on that Image when it turns the cell into a tap target.
  SceneObject& Caja(SceneObject& fila, const std::string& nombre, int k, int n) {
    SceneObject& c = Columna(s, nombre, fila, k, n);
    Imagen(c, "", kFondoClaro);
    return c;
  }

  // Builds the first row and, as a side effect, the Oyente that BotonesConId uses as owner, so
  // this has to run before it.
  void Marcas() {
    p.Etiqueta("Marks, level button, spin, flipbook", 56);
    SceneObject& fila = p.Fila(130);
    SceneObject& a = Caja(fila, "Bloqueado", 0, 4);
    Imagen(a, "cara-6");
    // Anchors count down from the top here, so 0.5, 0.4 to 1, 1 is the right half and the lower
    // 60% of the cell: the mark sits over the face's bottom right corner.
    SceneObject& marcaA = Elemento(s, "Candado", a, {0.5f, 0.4f}, {1, 1});
    Imagen(marcaA, "candado");
    auto& candado = marcaA.AddComponent<bloqueado>();
    SceneObject& b = Caja(fila, "Equipado", 1, 4);
    Imagen(b, "cara-2");
    SceneObject& marcaB = Elemento(s, "Check", b, {0.5f, 0.4f}, {1, 1});
    Imagen(marcaB, "check");
    auto& equipo = marcaB.AddComponent<equipado>();

    // The tournament button works on world sprites; two images show them.
    SceneObject& c = Caja(fila, "Torneo", 2, 4);
    // Made through the page and not under the row, since this object carries world sprites and
    // takes no part in the row's layout.
    SceneObject& boton = p.Objeto("BotonTorneo");
    auto& torneo = boton.AddComponent<botonNivelTorneoSprite>();
    torneo.v_SpriteRendererCompletado = s.CreateObject("Completado", &boton).AddComponent<Sprite>("estrella", Color{});
    torneo.v_SpriteRendererBloqueado = s.CreateObject("Candado", &boton).AddComponent<Sprite>("candado", Color{});
    // The listener hangs below the button's object, where the effect numbers the button broadcasts
    // can find it. The same object later serves as owner of the icon buttons and the card.
    oyente = &s.CreateObject("Efecto", &boton).AddComponent<Oyente>();
    for (const auto& [ref, sprite] : {std::pair{torneo.v_SpriteRendererCompletado, "estrella"},
                                      std::pair{torneo.v_SpriteRendererBloqueado, "candado"}}) {
      // Both layers take the same middle 80% of the cell, one over the other. What shows therefore
      // depends on the colours mirrored from the two sprites.
      SceneObject& capa = Elemento(s, sprite, c, {0.1f, 0.1f}, {0.9f, 0.9f});
      auto& espejo = capa.AddComponent<EspejoSprite>();
      espejo.fuente = ref;
      // The image starts with the sprite name its source was given, so it is already right before
      // the first mirror Update.
      espejo.destino = Imagen(capa, sprite);
    }
    // Called once both sprite references are set, so the page opens with the button locked, the
    // state the "unlock" button starts from.
    torneo.bloquear();

    SceneObject& d = Caja(fila, "Iconos", 3, 4);
    SceneObject& rueda = Elemento(s, "Rueda", d, {0, 0.1f}, {0.5f, 0.9f});
    Imagen(rueda, "icono-ajustes");
    rueda.AddComponent<rotarIconoUI>();
    SceneObject& flip = Elemento(s, "Flipbook", d, {0.5f, 0.15f}, {1, 0.85f}, {4, 0}, {-4, 0});
    SceneObject& fuente = p.Objeto("FlipbookSprite");
    auto& sprite = fuente.AddComponent<Sprite>("cara-0", Color{});
    fuente.AddComponentWith<TexturaAnimada>([](TexturaAnimada& t) {
      t.Repetir = true;
      t.frecuenciaFotograma = 0.4f;
      t.Texturas = {"cara-0", "cara-1", "cara-2", "cara-3", "cara-4"};
    });
    // The flipbook changes a Sprite on an object of its own. The mirror carries the current frame
    // to the right half of the cell, next to the spinning wheel.
    auto& espejo = flip.AddComponent<EspejoSprite>();
    espejo.fuente = sprite;
    espejo.destino = Imagen(flip, "cara-0");

    // The flags are shared with the button callbacks, which hold copies of the pointer, because a
    // plain local would be gone when Marcas returns. Each press flips its flag first and acts on
    // the new value: the first "lock" press turns true into false and calls ocultar.
    auto visible = std::make_shared<std::pair<bool, bool>>(true, true);
    p.Botones(
        {{"lock", [&candado, visible] { (visible->first = !visible->first) ? candado.mostrar() : candado.ocultar(); }},
         {"equip", [&equipo, visible] { (visible->second = !visible->second) ? equipo.mostrar() : equipo.ocultar(); }},
         {"unlock", [&torneo] { torneo.desBloquearConEfecto(); }},
         {"relock", [&torneo] { torneo.bloquear(); }}},
        90);
  }

  // Builds two independent bars, each with buttons that call its update method directly. The row
  // object is itself the sliding bar's track, with the two fills as its children.
  void Barras() {
    p.Etiqueta("Sliding bar; segmented bar of 5", 56);
    SceneObject& fila = p.Fila(50);
    Imagen(fila, "", kFondoClaro);
    auto& barra = fila.AddComponent<barraProgresoUIConEfecto>();
    // Created before Principal, so the solid bar is drawn over this one, which is 45% opaque.
    Image& segunda = Imagen(Elemento(s, "Segunda", fila), "", Color::FromRgb(0x56B4E9, 0.45f));
    segunda.fillMethod = FillMethod::Horizontal;
    Image& principal = Imagen(Elemento(s, "Principal", fila), "", kAcento);
    principal.fillMethod = FillMethod::Horizontal;
    barra.v_ImageBarraProgresoSegundaria = segunda;
    barra.v_ImageBarraProgresoPrincipal = principal;
    // The arguments are the start and the end of the move, as in the "0.2>0.9" button. Both images
    // have to be assigned before this first call.
    barra.actualizarBarraProgreso(0, 0.6f);
    p.Botones({{"0.2>0.9",
                [&barra] {
                  // The four buttons share one component, so each sets duracion before moving the
                  // bar. Otherwise the 3 of "slow 3 s" or the 0 of "instant" would carry over into
                  // the next press.
                  barra.duracion = 1;
                  barra.actualizarBarraProgreso(0.2f, 0.9f);
                }},
               {"0.9>0.2",
                [&barra] {
                  barra.duracion = 1;
                  barra.actualizarBarraProgreso(0.9f, 0.2f);
                }},
               {"slow 3 s",
                [&barra] {
                  barra.duracion = 3;
                  barra.actualizarBarraProgreso(0, 1);
                }},
               {"instant",
                [&barra] {
                  barra.duracion = 0;
                  barra.actualizarBarraProgreso(1, 0.5f);
                }}},
              90);

    SceneObject& segmentada = p.Fila(50);
    auto& bar = segmentada.AddComponent<barraProgresoConImagenes>();
    segmentada.AddComponent<HorizontalStack>(10.f);
    // Ids start at 1, the same scale as segmentos, whose first value of 3 falls on the middle
    // segment.
    for (int id = 1; id <= 5; ++id) {
      SceneObject& seg = Elemento(s, "Segmento" + std::to_string(id), segmentada);
      // Equal weights give the five segments equal shares of the row's width.
      seg.AddComponent<LayoutElement>().flexibleWidth = 1;
      Imagen(seg, "");
      seg.AddComponentWith<controladorImagenConId>([&](controladorImagenConId& c) {
        c.id = id;
        c.v_colorVisible = Color::FromRgb(0x009E73);
        c.v_colorOculta = kFondoClaro;
      });
    }
    // Comes after the loop, when the five segments exist with their ids and colours.
    bar.actualizarBarra(segmentos);
    // The count is changed before it is passed: from 3, "-1" sends 2, and a following "+1" sends 3
    // again.
    p.Botones({{"-1", [this, &bar] { bar.actualizarBarra(--segmentos); }},
               {"+1", [this, &bar] { bar.actualizarBarra(++segmentos); }}},
              90);
  }

  // Three icon buttons and a card report to one owner, and the line of live text at the end shows
  // what that owner heard last.
  void BotonesConId() {
    p.Etiqueta("Icon buttons and a card tell the owner", 56);
    SceneObject& fila = p.Fila(120);
    SceneObject& duenio = oyente->owner();
    const char* iconos[] = {"estrella", "moneda", "cofre"};
    for (int k = 0; k < 3; ++k) {
      // Three cells of five take the first 60% of the row, and the card's left anchor of 0.6
      // starts where they end. Change the two together.
      SceneObject& celda = Caja(fila, iconos[k], k, 5);
      celda.GetComponent<Image>()->raycastTarget = true;  // what the tap hits
      Button& b = celda.AddComponent<Button>();
      celda.AddComponentWith<UiBotonIconoID>([&](UiBotonIconoID& u) {
        u.Duenio = duenio;
        // One word serves as the cell's name, its id and its sprite, so the id shown in the live
        // text tells which icon was tapped.
        u.Id = iconos[k];
        // The chest, k == 2, names its message explicitly, and it is one that Oyente receives.
        u.EtiquetaMensaje = k == 2 ? std::string(mensajes::kElegirPoder) : "";
        u.IconoImage = Imagen(Elemento(s, "Icono", celda, {0.15f, 0.15f}, {0.85f, 0.85f}), "");
        u.IniciarButton = b;
      });
      // The icon image was made without a sprite, so this call supplies it, and it has to follow
      // the assignment of IconoImage above.
      celda.GetComponent<UiBotonIconoID>()->setIcono(iconos[k]);
    }
    SceneObject& tarjeta = Elemento(s, "Tarjeta", fila, {0.6f, 0}, {1, 1}, {8, 0}, {0, 0});
    Imagen(tarjeta, "panel", kPapel).raycastTarget = true;
    Button& iniciar = tarjeta.AddComponent<Button>();
    auto& card = tarjeta.AddComponentWith<UiNivelIconoDescripcion>([&](UiNivelIconoDescripcion& u) {
      u.duenio = duenio;
      // The id is meant for the owner and the title set below for the reader; neither is derived
      // from the other.
      u.Id = "nivel-12";
      u.IniciarButton = iniciar;
      u.IconoImage = Imagen(Elemento(s, "Icono", tarjeta, {0, 0}, {0.3f, 1}, {10, 10}, {0, -10}), "estrella");
      u.TituloText = Letrero(Elemento(s, "Titulo", tarjeta, {0.3f, 0}, {1, 0.5f}, {8, 6}, {-6, 0}), "", 36, kTinta,
                             TextAlignment::Left);
      u.DescripicionText = Letrero(Elemento(s, "Descripcion", tarjeta, {0.3f, 0.5f}, {1, 1}, {8, 0}, {-6, -6}), "", 30,
                                   kTinta, TextAlignment::Left);
    });
    // The two texts are created empty and filled through the card's own setters, once its
    // references are in place.
    card.setTitulo("Level 12");
    card.setDescripicion("13 x 13, 3 stars");
    // The text is computed from oyente through this, so nothing has to push changes to it. Before
    // any tap or effect it reads "owner heard nothing yet; effects: none".
    p.Vivo(
        [this] {
          return "owner heard " + oyente->ultimo + "; effects:" + (oyente->efectos.empty() ? " none" : oyente->efectos);
        },
        70, 36);
  }

  void IconoYTarjetas() {
    p.Etiqueta("Keyword icon, preview card, news", 56);
    SceneObject& fila = p.Fila(120);
    SceneObject& c = Caja(fila, "Dinamico", 0, 3);
    SceneObject& icono = Elemento(s, "Icono", c, {0.1f, 0.1f}, {0.9f, 0.9f});
    Imagen(icono, "moneda");
    auto& dinamico = icono.AddComponent<iconoDinamico>();
    dinamico.iconos = {"moneda", "icono-dificil", "estrella"};

    SceneObject& vista = Caja(fila, "Vista", 1, 3);
    auto& preview = vista.AddComponent<UiVistaPreviaIconoCaracteristicas>();
    preview.VistaPreviaIcono = Imagen(Elemento(s, "Icono", vista, {0, 0}, {0.4f, 1}, {6, 6}, {0, -6}), "cofre");
    // The fields split the right 60% of the cell into halves: k = 0 spans 0 to 0.5 and k = 1 spans
    // 0.5 to 1.
    for (int k = 0; k < 2; ++k) {
      // The word names the object, is its first text and is the key given to ActualizarCampo
      // below, so keep those uses in step.
      const char* nombre = k == 0 ? "danio" : "velocidad";
      preview.CampoGenerico.push_back(
          Letrero(Elemento(s, nombre, vista, {0.4f, k * 0.5f}, {1, (k + 1) * 0.5f}, {6, 0}, {-4, 0}), nombre, 30,
                  kPapel, TextAlignment::Left));
    }
    // Runs after both fields are in CampoGenerico, replacing the placeholder words with values.
    preview.ActualizarCampo("danio", "danio 12");
    preview.ActualizarCampo("velocidad", "vel. 3");

    SceneObject& n = Caja(fila, "Noticia", 2, 3);
    auto& noticia = n.AddComponent<UiEntradaNoticia>();
    noticia.IconoImage = Imagen(Elemento(s, "Icono", n, {0, 0}, {0.3f, 0.6f}, {6, 6}, {0, 0}), "");
    noticia.TituloText =
        Letrero(Elemento(s, "Titulo", n, {0.3f, 0}, {1, 0.6f}, {6, 0}, {-4, 0}), "", 32, kPapel, TextAlignment::Left);
    noticia.FechaText =
        Letrero(Elemento(s, "Fecha", n, {0.3f, 0.6f}, {1, 1}, {6, 0}, {-4, 0}), "", 28, kGris, TextAlignment::Left);
    // As with the card, the setters run after the image and the two texts they fill have been
    // assigned.
    noticia.setIcono("cofre-abierto");
    noticia.setTitulo("New skins");
    noticia.setFecha("24/12");
    // The last two keywords differ in nothing but the capital, so the pair shows how the icon
    // treats letter case.
    p.Botones({{"monedas", [&dinamico] { dinamico.cambiarIcono("monedas"); }},
               {"malos", [&dinamico] { dinamico.cambiarIcono("malos"); }},
               {"jefes", [&dinamico] { dinamico.cambiarIcono("jefes"); }},
               {"Jefes", [&dinamico] { dinamico.cambiarIcono("Jefes"); }}},
              90);
  }
};

// The first p is the page that keeps the object and the last is Pagina's constructor argument.
// Marcas must stay ahead of BotonesConId, which uses the listener it creates.
void Construir(PaginaGaleria& p) {
  Pagina& pagina = GuardarEnPagina<Pagina>(p, "PaginaBotones", p);
  pagina.Marcas();
  pagina.Barras();
  pagina.BotonesConId();
  pagina.IconoYTarjetas();
}

// Runs during static initialisation, and nothing reads the result. The first field is the key,
// giving the scene name "galeria/botones"; if another page had taken it, registration would return
// false and this page would not be listed.
[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"botones", "UiBotonIconoID", "Marks, bars and icon buttons", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_botones
