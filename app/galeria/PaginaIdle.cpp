// Gallery page of the idle numbers: a counter that grows by a factor every
// second from 1 to past 10^300, shown with its suffix, with add, subtract,
// multiply, divide and compare buttons and its text form; and the row of
// active powers with their progress.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "Tavix/economia/interfazPoderesActivosConID.h"
#include "Tavix/economia/numeroNotacionCientifica.h"
#include "Tavix/economia/unidadesIDLE.h"
#include "Tavix/montaje/contenedorDeObjetos.h"
#include "Tavix/ui/controladorImagenConId.h"
#include "app/Mensajes.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_idle {
namespace {

using namespace galeria;

// The counter: multiplies its number by `factor` every second and shows it.
struct ContadorIdle : ComponentOf<ContadorIdle> {
  // `InvokeRepeating` in `Start` fires by message name, so the handler has to be registered here
  // for the ticks to reach `crecer`.
  ContadorIdle() { receive(mensajes::kCrecer, &ContadorIdle::crecer); }
  void Start() override {
    // The first growth comes a full second later; without this call the label would stay unset
    // until then.
    mostrar();
    InvokeRepeating(mensajes::kCrecer, 1, 1);
  }
  void crecer() {
    valor = valor * factor;
    mostrar();
  }
  // Replaces the value and redraws at once instead of waiting for the next tick. The factor is
  // untouched, so growth goes on from the new value.
  void poner(const unidadesIDLE& u) {
    valor = u;
    mostrar();
  }
  void mostrar() {
    // The label is assigned after the component is created, so a missing one is skipped and the
    // number keeps growing unseen.
    if (etiqueta) etiqueta->setUnidad(valor);
  }
  // A pair is a base and a count of thousand-groups: {1, 0} is 1, {150.05, 1} is 150050.
  unidadesIDLE valor{1, 0};
  unidadesIDLE factor{1000, 0};
  Ref<numeroNotacionCientifica> etiqueta;
};

// The value as a power of ten, for the reader: 3 digits per thousand-group.
std::string PotenciaDeDiez(const unidadesIDLE& u) {
  // Tested first because NaN would slip through the comparison with 0 below.
  if (!std::isfinite(u.v_base)) return "not finite";
  if (u.v_base <= 0) return "0";
  // Adding logarithms avoids building the full number, which would overflow a double soon after
  // 10^308. For (150.05, 1): 2.176 + 3 gives "about 10^5.2".
  const double decimal = std::log10(u.v_base) + 3.0 * u.v_exponente;
  char t[64];
  std::snprintf(t, sizeof t, "about 10^%.1f", decimal);
  return t;
}

// The callbacks run long after this function returns, so they capture scene components by
// reference, and plain locals by copy or through a shared pointer.
void Construir(PaginaGaleria& p) {
  Scene& s = p.scene();
  p.Etiqueta("Grows by the factor every second, from 1 past 10^300; 150K is (150.05, 1)", 56);

  // The label: leading digits, suffix, and the exponent from 7 groups on.
  SceneObject& fila = p.Fila(170);
  Imagen(fila, "", kFondoClaro);
  SceneObject& numero = Elemento(s, "Numero", fila);
  auto& etiqueta = numero.AddComponentWith<numeroNotacionCientifica>([&](numeroNotacionCientifica& n) {
    // Right-aligned up to 0.6 of the width, where the left-aligned suffix begins, so the two stay
    // together however many digits show.
    n.v_base =
        Letrero(Elemento(s, "Base", numero, {0, 0}, {0.6f, 1}, {10, 0}, {0, 0}), "", 96, kPapel, TextAlignment::Right);
    n.v_notacion = Letrero(Elemento(s, "Sufijo", numero, {0.6f, 0}, {0.82f, 1}, {16, 0}, {0, 0}), "", 96, kAcento,
                           TextAlignment::Left);
    // Smaller and limited to the upper 55% of the height, so it reads as a superscript.
    n.v_exponente = Letrero(Elemento(s, "Exponente", numero, {0.82f, 0}, {1, 0.55f}, {0, 10}, {-10, 0}), "", 52,
                            kAcento, TextAlignment::Left);
  });
  auto& contador = p.Objeto("Contador").AddComponent<ContadorIdle>();
  contador.etiqueta = etiqueta;

  p.Vivo(
      [&contador] {
        return "text " + unidadesIDLE::toStringText(contador.valor) + ", " + PotenciaDeDiez(contador.valor);
      },
      80, 38);
  p.Botones({{"x10/s",
              [&contador] {
                // Only the factor changes; the number itself moves at the next tick.
                contador.factor = {10, 0};
              }},
             {"x1000/s",
              [&contador] {
                contador.factor = {1000, 0};
              }},
             {"x10^6/s",
              [&contador] {
                // One with two thousand-groups: 1000^2 = 10^6.
                contador.factor = {1, 2};
              }},
             {"reset",
              [&contador] {
                // Puts the value back to 1 but keeps the factor last chosen.
                contador.poner({1, 0});
              }}},
            90);
  const unidadesIDLE sumando(150.05, 1);
  p.Botones({{"+150K", [&contador, sumando] { contador.poner(contador.valor + sumando); }},
             {"-150K", [&contador, sumando] { contador.poner(contador.valor - sumando); }},
             {"x2", [&contador] { contador.poner(contador.valor * unidadesIDLE(2, 0)); }},
             {"/ 0", [&contador] { contador.poner(contador.valor / unidadesIDLE(0, 0)); }}},
            90);
  p.Vivo(
      [&contador] {
        const unidadesIDLE limite(1, 100);  // 10^300
        // Only the sign of the result is used: positive is past the limit, negative is below it.
        const int c = unidadesIDLE::comparar(contador.valor, limite);
        return std::string("comparar(value, 10^300) = ") + std::to_string(c) +
               (c > 0   ? "  (past it)"
                : c < 0 ? "  (below)"
                        : "  (equal)");
      },
      80, 38);

  // The active powers: icons copied from a catalogue by power, filled by progress.
  p.Etiqueta("Active powers: icons by power id, filled by progress", 56);
  SceneObject& plantillas = Elemento(s, "Iconos", p.area());
  // Switching off the parent hides all the templates together, while the catalogue still refers to
  // them.
  plantillas.SetActive(false);
  auto& catalogo = plantillas.AddComponent<contenedorDeObjetos>();
  const char* sprites[] = {"estrella", "moneda", "cofre"};
  for (int k = 0; k < 3; ++k) {
    SceneObject& t = Elemento(s, std::string("icono-") + sprites[k], plantillas);
    // The row is 130 high with 5 of padding on each side, which leaves exactly these 120.
    t.AddComponent<LayoutElement>(120.f, 120.f);
    Image& img = Imagen(t, sprites[k]);
    img.fillMethod = FillMethod::Horizontal;
    t.AddComponent<controladorImagenConId>();
    // Ids follow the sprite order: estrella 100, moneda 101, cofre 102.
    catalogo.objetos.push_back(t.AddComponent<itemSpawn>(100 + k));
  }
  SceneObject& filaPoderes = p.Fila(130);
  Imagen(filaPoderes, "", kFondoClaro);
  auto& stack = filaPoderes.AddComponent<HorizontalStack>(12.f);
  stack.padding = Padding::All(5);
  stack.alignment = LayoutAlign::Start;
  stack.stretchCross = false;
  auto& poderes = filaPoderes.AddComponent<interfazPoderesActivosConID>();
  poderes.v_contenedorIconos = catalogo;
  // Shared so that the value survives this function and carries over from one press to the next.
  auto progreso = std::make_shared<float>(1.f);
  poderes.agregarPoderActivo("toque Extra");
  p.Botones({{"toque Extra", [&poderes] { poderes.agregarPoderActivo("toque Extra"); }},
             {"mxs", [&poderes] { poderes.agregarPoderActivo("mxs"); }},
             {"escudo", [&poderes] { poderes.agregarPoderActivo("escudo"); }}},
            90);
  p.Botones({{"progress",
              [&poderes, progreso] {
                *progreso = *progreso <= 0.25f ? 1.f : *progreso - 0.25f;
                // Presses give 0.75, 0.5, 0.25, then 1 again, so zero is never sent. Quarters are
                // exact in a float, so the 0.25 test is reliable. All three ids are updated,
                // whichever are active.
                for (const char* id : {"toque Extra", "mxs", "escudo"})
                  poderes.actualizarProgresoPoderActivo(id, *progreso);
              }},
             {"remove mxs", [&poderes] { poderes.eliminarPoderActivo("mxs"); }}},
            90);
  p.Bitacora(130, 2);
}

// The constant exists for its initialiser, which registers the page during static initialisation.
[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"idle", "unidadesIDLE", "Idle numbers past 10^300", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_idle
