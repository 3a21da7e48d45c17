// Gallery page of the object catalogues and mounting points: a block mounter
// handing a catalogue and a list or range of ids to three points of
// different kinds, a point of kind 9 told ids one by one, and a text-id
// point showing skin faces.
#include <string>
#include <vector>

#include "Tavix/Mensajes.h"
#include "Tavix/montaje/ContenedorObjetosV2.h"
#include "Tavix/montaje/PuntoDeMontajeV2.h"
#include "Tavix/montaje/contenedorDeObjetos.h"
#include "Tavix/montaje/iconoSpamTavix.h"
#include "Tavix/montaje/puntoDeMontaje.h"
#include "Tavix/montaje/puntoDeMontajeAutomaticoPorBloque.h"
#include "app/galeria/Galeria.h"
#include "app/galeria/PaginaGaleria.h"
#include "app/galeria/PiezasGaleriaKit.h"
#include "platform/engine/Engine.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/StackLayout.h"

// Each page keeps its helpers in a namespace of its own: the pages are compiled
// together in batches.
namespace puntos::galeria::pagina_montaje {
namespace {

using namespace galeria;

// Counts "montajeCompletado" on its mounting point.
struct ContadorMontajes : ComponentOf<ContadorMontajes> {
  ContadorMontajes() { receive(mensajes::kMontajeCompletado, &ContadorMontajes::completado); }
  void completado() { ++veces; }
  int veces = 0;
};

// The skin face shown for a numeric id: the kinds differ by family of faces.
std::string CaraDe(int id) { return "cara-" + std::to_string((id / 100 + id) % 12); }

struct Pagina {
  explicit Pagina(PaginaGaleria& pagina) : p(pagina), s(pagina.scene()) {}
  PaginaGaleria& p;  // only while building
  Scene& s;
  contenedorDeObjetos* catalogo = nullptr;
  SceneObject* filaBloque = nullptr;
  std::vector<puntoDeMontaje*> puntosBloque;

  void Catalogo() {
    // Templates are kept switched off below the page; mounting copies them.
    SceneObject& plantillas = Elemento(s, "Catalogo", p.area());
    plantillas.SetActive(false);
    catalogo = &plantillas.AddComponent<contenedorDeObjetos>();
    for (int base : {1000, 1500, 1600}) {
      for (int k = 1; k <= (base == 1000 ? 7 : 4); ++k) {
        const int id = base + k;
        if (id == 1504) continue;  // a valid id of kind 9 the catalogue lacks
        SceneObject& t = Elemento(s, "obj" + std::to_string(id), plantillas);
        Imagen(t, CaraDe(id));
        t.AddComponent<LayoutElement>(100.f, 100.f);  // its share when points line copies up
        SceneObject& numero = Elemento(s, "numero", t, {0, 1}, {1, 1}, {0, -40}, {0, 0});
        Letrero(numero, std::to_string(id), 30, kPapel);
        t.AddComponent<iconoSpamTavix>(CaraDe(id));
        catalogo->objetos.push_back(t.AddComponent<itemSpawn>(id));
      }
    }
  }

  // A cell with a caption on top and the mounting point's area below it.
  SceneObject& Celda(SceneObject& fila, const std::string& titulo, int k, int n) {
    SceneObject& celda = Columna(s, titulo, fila, k, n);
    Imagen(celda, "", kFondoClaro);
    Letrero(Elemento(s, "Titulo", celda, {0, 0}, {1, 0}, {0, 0}, {0, 40}), titulo, 32, kGris);
    return Elemento(s, "Area", celda, {0, 0}, {1, 1}, {8, 42}, {-8, -8});
  }

  // The three points of the block: kind 0 keeps every copy side by side,
  // kinds 8 and 9 show one each.
  void Bloque() {
    p.Etiqueta("A block mounts its ids on each point below it; \"mixed\" is 1007, 1601, 1501.");
    filaBloque = &p.Fila(190);
    NuevoBloque({}, true, 1001, 1004);
    p.Botones({{"1001-1004", [this] { NuevoBloque({}, true, 1001, 1004); }},
               {"1602, 1503",
                [this] {
                  NuevoBloque({1602, 1503}, false, 0, 0);
                }},
               {"mixed",
                [this] {
                  NuevoBloque({1007, 1601, 1501}, false, 0, 0);
                }}},
              100);
  }

  // A fresh block object with its three points; its Start mounts the ids.
  void NuevoBloque(std::vector<std::int32_t> ids, bool rango, std::int32_t min, std::int32_t max) {
    for (std::size_t i = 0; i < filaBloque->childCount(); ++i) s.Destroy(filaBloque->child(i));
    SceneObject& bloque = Elemento(s, "Bloque", *filaBloque);
    const char* titulos[] = {"kind 0, keeps all", "kind 8", "kind 9"};
    for (int k = 0; k < 3; ++k) {
      SceneObject& area = Celda(bloque, titulos[k], k, 3);
      const int tipo = k == 0 ? 0 : k == 1 ? 8 : 9;
      if (tipo == 0) area.AddComponent<HorizontalStack>(6.f);
      area.AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& m) {
        m.id = tipo;
        m.v_DestruirAlMontar = tipo != 0;
      });
    }
    bloque.AddComponentWith<puntoDeMontajeAutomaticoPorBloque>([&](puntoDeMontajeAutomaticoPorBloque& b) {
      b.v_listaID = std::move(ids);
      b.v_usarRango = rango;
      b.v_min = min;
      b.v_max = max;
      b.v_contenedorDatos = *catalogo;
    });
  }

  // A point of kind 9 told ids one by one, and a text-id point of skin faces.
  void Puntos() {
    p.Etiqueta("Kind 9 has no template for 1504 (logged); text ids the V2 point lacks empty it.");
    SceneObject& fila = p.Fila(170);
    SceneObject& area9 = Celda(fila, "puntoDeMontaje 9", 0, 2);
    auto& punto = area9.AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& m) {
      m.id = 9;
      m.datos = *catalogo;
    });
    auto& contador = area9.AddComponent<ContadorMontajes>();

    SceneObject& plantillas = Elemento(s, "CarasV2", p.area());
    plantillas.SetActive(false);
    auto& caras = plantillas.AddComponent<ContenedorObjetosV2>();
    for (const char* id : {"0", "3", "7", "10"}) {
      SceneObject& t = Elemento(s, std::string("cara") + id, plantillas);
      Imagen(t, std::string("cara-") + id);
      caras.Objetos.push_back(t.AddComponent<ItemSpawnV2>(id));
    }
    auto& v2 = Celda(fila, "PuntoDeMontajeV2", 1, 2).AddComponent<PuntoDeMontajeV2>();
    v2.contenedor = caras;
    IPuntoDeMontaje& montaje = v2;
    punto.montar(1502);
    montaje.montar("3");

    p.Botones({{"1001", [&punto] { punto.montar(1001); }},
               {"1502", [&punto] { punto.montar(1502); }},
               {"1504", [&punto] { punto.montar(1504); }},
               {"off", [&punto] { punto.desmontar(); }}},
              100);
    p.Botones({{"\"3\"", [&montaje] { montaje.montar("3"); }},
               {"10", [&montaje] { montaje.montar(10); }},
               {"\"99\"", [&montaje] { montaje.montar("99"); }},
               {"off", [&montaje] { montaje.desmontar(); }}},
              100);
    p.Vivo(
        [&punto, &contador] {
          const SceneObject* o = punto.objetoEquipable.Get();
          return "kind 9: " + (o ? o->name() : std::string("empty")) + ", montajeCompletado x" +
                 std::to_string(contador.veces);
        },
        80, 38);
  }
};

void Construir(PaginaGaleria& p) {
  Pagina* pagina = &GuardarEnPagina<Pagina>(p, "PaginaMontaje", p);
  pagina->Catalogo();
  pagina->Bloque();
  pagina->Puntos();
  p.Bitacora(150, 2);
}

[[maybe_unused]] const bool registrada =
    RegistrarPaginaGaleria({"montaje", "puntoDeMontaje", "Catalogues and mounting points", Construir});

}  // namespace
}  // namespace puntos::galeria::pagina_montaje
