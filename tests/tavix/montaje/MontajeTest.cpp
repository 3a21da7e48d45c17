// Object catalogues, their look-ups, and the mounting points that show copies
// of their templates, one by one and block by block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavix/montaje/ContenedorObjetosV2.h"
#include "Tavix/montaje/PuntoDeMontajeV2.h"
#include "Tavix/montaje/contenedorDeObjetos.h"
#include "Tavix/montaje/contenedorObjetosConTag.h"
#include "Tavix/montaje/iconoSpamTavix.h"
#include "Tavix/montaje/puntoDeMontaje.h"
#include "Tavix/montaje/puntoDeMontajeAutomaticoPorBloque.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Notes every "montajeCompletado" and "montar" that reaches its object.
struct OyenteMontaje : ComponentOf<OyenteMontaje> {
  OyenteMontaje() {
    receive("montajeCompletado", &OyenteMontaje::completado);
    receive("montar", &OyenteMontaje::montar);
  }
  void completado() { ++completados; }
  // Keeps the ids in order of arrival, so a test can check the sequence as well as the set.
  void montar(int id) { ids.push_back(id); }
  int completados = 0;
  std::vector<int> ids;
};

class MontajeTest : public EngineTest {
 protected:
  MontajeTest() {
    // Templates are kept switched off, as the scenes keep their catalogues.
    catalogo.SetActive(false);
    // Sits on an object of its own, outside the switched-off catalogue, and refers to the
    // templates through its list.
    datos = &scene().CreateObject("datos").AddComponent<contenedorDeObjetos>();
    // The order matters, because tests pick templates by position: objetos[0] is 1001 and
    // objetos[3] is 1502. 1601 is the one template without an icon.
    for (int id : {1001, 1002, 1003, 1502, 1601}) Plantilla(id, id != 1601);
  }
  itemSpawn& Plantilla(int id, bool conIcono) {
    SceneObject& o = scene().CreateObject("obj" + std::to_string(id), &catalogo);
    o.transform().localScale = {2, 3, 1};
    itemSpawn& item = o.AddComponent<itemSpawn>(id);
    if (conIcono) o.AddComponent<iconoSpamTavix>("icono" + std::to_string(id));
    datos->objetos.push_back(item);
    return item;
  }
  puntoDeMontaje& Punto(int tipo, SceneObject* padre = nullptr, bool destruir = true) {
    SceneObject& o = scene().CreateObject("punto" + std::to_string(tipo), padre);
    // A position away from the origin, so that a copy placed at the point can be told from one
    // left at zero.
    o.transform().localPosition = {5, 6, 0};
    return o.AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& p) {
      p.id = tipo;
      p.datos = *datos;
      p.v_DestruirAlMontar = destruir;
    });
  }
  // The mounted copies below an object, by name.
  static std::vector<std::string> Copias(const SceneObject& o) {
    std::vector<std::string> out;
    // A copy marked for destruction can still be listed as a child, so it is skipped. Every other
    // child counts, so the object must have no children besides its copies.
    for (std::size_t i = 0; i < o.childCount(); ++i)
      if (!o.child(i).destroying()) out.push_back(o.child(i).name());
    return out;
  }

  SceneObject& catalogo = scene().CreateObject("catalogo");
  contenedorDeObjetos* datos = nullptr;
};

TEST_F(MontajeTest, BusquedasDelCatalogoPorNumeroTextoEIcono) {
  engine.Step();
  // The look-up returns the template's own object, not a copy. Making copies is left to the
  // mounting points.
  EXPECT_EQ(datos->buscarPorID(1502), &datos->objetos[3]->owner());
  EXPECT_EQ(datos->buscarPorID(77), nullptr);
  EXPECT_EQ(datos->BuscarID("1002"), &datos->objetos[1]->owner());
  EXPECT_EQ(datos->buscarIconoPorID(1003), "icono1003");
  EXPECT_EQ(datos->buscarIconoPorID(std::string("1001")), "icono1001");
  EXPECT_EQ(datos->buscarIconoPorID(77), std::nullopt);

  // Texts that are not whole decimal numbers find nothing, quietly.
  for (const char* texto : {"12a", "", " 1001", "1001.0", "99999999999"}) {
    // "99999999999" consists of digits alone but does not fit in 32 bits, so it must count as not
    // found instead of wrapping round to some other id.
    EXPECT_EQ(datos->BuscarID(texto), nullptr) << texto;
  }
  // This also covers the icon of 77: an id missing from the catalogue is answered without a log
  // line, unlike 1601 below, which has a template but no icon.
  EXPECT_TRUE(capture.Lines().empty());

  // An icon asked for with such a text, or of an item without an icon, is
  // answered none with one log line each.
  EXPECT_EQ(datos->buscarIconoPorID(std::string("12a")), std::nullopt);
  EXPECT_EQ(capture.Count("no numerico (12a)"), 1);
  EXPECT_EQ(datos->buscarIconoPorID(1601), std::nullopt);
  EXPECT_EQ(capture.Count("sin icono para 1601"), 1);
}

TEST_F(MontajeTest, EtiquetaNumericaYMateriales) {
  itemSpawn& item = *datos->objetos[0];
  // Still empty because the template lies under the switched-off catalogue and has not started.
  // Switching the catalogue on and stepping once lets it start.
  EXPECT_EQ(item.Id, "");
  catalogo.SetActive(true);
  engine.Step();
  EXPECT_EQ(item.Id, "1001") << "the numeric id becomes the text id when it starts";

  item.v_material = {"rojo", "verde", "azul"};
  EXPECT_EQ(item.materialLength(), 3u);
  EXPECT_EQ(item.materialId(2), "azul");
  EXPECT_FALSE(capture.Contains("Material Fuera de rango"));
  // With three materials the valid indexes are 0 to 2. Index 3, equal to the length, is the first
  // one out of range and gives no value and one log line.
  EXPECT_EQ(item.materialId(3), std::nullopt);
  EXPECT_EQ(capture.Count("Material Fuera de rango"), 1);
}

TEST_F(MontajeTest, ContenedorV2BuscaElIdExactoYLoCuenta) {
  ContenedorObjetosV2& v2 = scene().CreateObject("v2").AddComponent<ContenedorObjetosV2>();
  for (const char* id : {"a", "b", "b"}) v2.Objetos.push_back(scene().CreateObject(id).AddComponent<ItemSpawnV2>(id));
  EXPECT_EQ(v2.BuscarID("b"), &v2.Objetos[1]->owner());
  // The search logs the id it wants and then each id it examines, and it stops at the first match.
  // The second "b" is therefore not logged, and of two equal ids the earlier one wins.
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"Busco: (b)", "Id: a", "Id: b"}));
  // The comparison is case-sensitive: "B" does not find "b".
  EXPECT_EQ(v2.BuscarID("B"), nullptr);
  ContenedorObjetosI& interfaz = v2;
  EXPECT_EQ(interfaz.BuscarID("a"), &v2.Objetos[0]->owner());
}

TEST_F(MontajeTest, PuntoV2CambiaLaCopiaYQuedaVacioSinPlantilla) {
  ContenedorObjetosV2& v2 = scene().CreateObject("v2").AddComponent<ContenedorObjetosV2>();
  SceneObject& plantillas = scene().CreateObject("plantillas");
  // Switches the templates off through their parent. A copy is shown all the same, because it
  // hangs below the place, which is active.
  plantillas.SetActive(false);
  for (const char* id : {"1", "2"}) {
    SceneObject& o = scene().CreateObject(std::string("look") + id, &plantillas);
    o.transform().localScale = {0.5f, 0.5f, 1};
    v2.Objetos.push_back(o.AddComponent<ItemSpawnV2>(id));
  }
  SceneObject& lugar = scene().CreateObject("lugar");
  PuntoDeMontajeV2& punto = lugar.AddComponent<PuntoDeMontajeV2>();
  punto.contenedor = v2;
  // The test mounts through the interface, as a caller that does not know the concrete type would.
  IPuntoDeMontaje& montaje = *lugar.GetComponent<IPuntoDeMontaje>();

  montaje.montar("1");
  ASSERT_TRUE(punto.objeto);
  EXPECT_EQ(punto.objeto->parent(), &lugar);
  EXPECT_TRUE(punto.objeto->activeInHierarchy());
  // The copy keeps the template's scale after being put under its new parent.
  EXPECT_EQ(punto.objeto->transform().localScale, (Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(punto.contenedorObjetosCompatible, &v2);

  montaje.montar(2);  // the number in decimal
  engine.Step();
  EXPECT_EQ(Copias(lugar), (std::vector<std::string>{"look2"}));

  montaje.montar("9");  // not in the container: the old copy goes, nothing comes
  engine.Step();
  EXPECT_TRUE(Copias(lugar).empty());
  EXPECT_FALSE(punto.objeto);

  // An emptied point can be used again: this mounts a fresh copy, which desmontar then removes.
  montaje.montar("1");
  montaje.desmontar();
  engine.Step();
  EXPECT_TRUE(Copias(lugar).empty());

  // contenedorObjetosCompatible was set by the earlier mounts, yet with contenedor cleared the
  // point must report the lack of a container.
  punto.contenedor = nullptr;
  montaje.montar("1");
  EXPECT_EQ(capture.Count("PuntoDeMontajeV2: sin contenedor"), 1);
}

TEST_F(MontajeTest, PuntoAceptaSoloLosIdsDeSuTipo) {
  EXPECT_EQ(puntoDeMontaje::listaObjetosValidos(0),
            (std::vector<std::int32_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007}));
  EXPECT_EQ(puntoDeMontaje::listaObjetosValidos(8), (std::vector<std::int32_t>{1601, 1602, 1603, 1604}));
  EXPECT_EQ(puntoDeMontaje::listaObjetosValidos(9), (std::vector<std::int32_t>{1501, 1502, 1503, 1504}));
  // A kind without a list of its own answers with the single id -1, which no template here has.
  EXPECT_EQ(puntoDeMontaje::listaObjetosValidos(3), (std::vector<std::int32_t>{-1}));

  puntoDeMontaje& punto = Punto(9);
  OyenteMontaje& oyente = punto.owner().AddComponent<OyenteMontaje>();
  engine.Step();
  // 1001 is in the catalogue but does not belong to kind 9, whose ids are 1501 to 1504. A refused
  // id mounts nothing and sends no "montajeCompletado".
  punto.montar(1001);
  EXPECT_FALSE(punto.objetoEquipable);
  EXPECT_EQ(oyente.completados, 0);

  punto.montar(1502);
  ASSERT_TRUE(punto.objetoEquipable);
  SceneObject& copia = *punto.objetoEquipable;
  // The point must show a copy: the template itself has to stay in the catalogue for later mounts.
  EXPECT_NE(&copia, &datos->objetos[3]->owner());
  EXPECT_EQ(copia.GetComponent<itemSpawn>()->v_id, 1502);
  EXPECT_EQ(copia.parent(), &punto.owner());
  EXPECT_EQ(copia.transform().position(), (Vec3{5, 6, 0})) << "at the point's own position";
  EXPECT_TRUE(copia.activeInHierarchy());
  EXPECT_EQ(oyente.completados, 1);

  // An authored list instead of the kind's.
  puntoDeMontaje& manual = scene().CreateObject("manual").AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& p) {
    p.id = 9;
    // The manual list replaces the kind's list instead of extending it: 1502, valid for kind 9, is
    // now refused, and 1001 is accepted.
    p.usarObjetosValidosManual = true;
    p.objetosValidos = {1001};
    p.datos = *datos;
  });
  manual.montar(1502);
  EXPECT_FALSE(manual.objetoEquipable);
  manual.montar(1001);
  EXPECT_TRUE(manual.objetoEquipable);
}

// With the flag on, the second mount removes the first copy, leaving 1; with it off both stay,
// making 2. In both cases objetoEquipable refers to the newest copy, and desmontar removes that
// one alone, which leaves 0 and 1.
TEST_F(MontajeTest, MontarDosVecesDestruyeONoLaCopiaAnterior) {
  for (bool destruir : {true, false}) {
    puntoDeMontaje& punto = Punto(0, nullptr, destruir);
    engine.Step();
    punto.montar(1001);
    punto.montar(1002);
    engine.Step();
    EXPECT_EQ(Copias(punto.owner()).size(), destruir ? 1u : 2u) << destruir;
    EXPECT_EQ(punto.objetoEquipable->name(), "obj1002");
    punto.desmontar();
    engine.Step();
    EXPECT_EQ(Copias(punto.owner()).size(), destruir ? 0u : 1u) << destruir;
  }
}

TEST_F(MontajeTest, PuntoDeMontajeExterno) {
  SceneObject& mano = scene().CreateObject("mano");
  mano.transform().localPosition = {-3, 4, 0};
  // The fields are set in the callback because the external point is looked up by name while the
  // component is being created, before any engine step. Set afterwards, they would come too late
  // for that look-up.
  puntoDeMontaje& porNombre = scene().CreateObject("a").AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& p) {
    p.id = 0;
    p.usarPuntoDeMontajeExterno = true;
    p.nombrePuntoMontajeExterno = "mano";
    p.datos = *datos;
  });
  EXPECT_EQ(porNombre.puntoDeMontajeExterno.Get(), &mano) << "found by name when created";
  porNombre.montar(1003);
  EXPECT_EQ(porNombre.objetoEquipable->parent(), &mano);
  EXPECT_EQ(porNombre.objetoEquipable->transform().position(), (Vec3{-3, 4, 0}));

  // Asked for an external point that does not exist: the copy waits out of view.
  puntoDeMontaje& sinMano = scene().CreateObject("b").AddComponentWith<puntoDeMontaje>([&](puntoDeMontaje& p) {
    p.id = 0;
    p.usarPuntoDeMontajeExterno = true;
    p.nombrePuntoMontajeExterno = "pie";
    p.datos = *datos;
  });
  // There is no object called "pie", so the copy gets no parent and is put at (0, -100, 0). The
  // mount still succeeds.
  sinMano.montar(1001);
  EXPECT_EQ(sinMano.objetoEquipable->parent(), nullptr);
  EXPECT_EQ(sinMano.objetoEquipable->transform().position(), (Vec3{0, -100, 0}));

  // Hands over the external point directly. The next mount uses it although the name "pie" still
  // matches nothing.
  sinMano.setNuevoPuntoDeMontaje(&mano);
  sinMano.montar(1002);
  EXPECT_EQ(sinMano.objetoEquipable->parent(), &mano);
}

TEST_F(MontajeTest, SinPlantillaOSinDatosNoMontaNadaYLoDice) {
  // 1004 is valid for kind 0 but the catalogue has no template for it.
  puntoDeMontaje& punto = Punto(0);
  OyenteMontaje& oyente = punto.owner().AddComponent<OyenteMontaje>();
  punto.montar(1001);
  // The point destroys its old copy on a successful mount, but here 1001 must remain, so a missing
  // template has to be noticed before the old copy is given up. PuntoDeMontajeV2 behaves
  // differently and ends up empty.
  punto.montar(1004);
  EXPECT_EQ(punto.objetoEquipable->name(), "obj1001") << "what was shown stays";
  EXPECT_EQ(capture.Count("puntoDeMontaje: sin plantilla para 1004"), 1);
  // One message for the one mount that worked; the attempt with 1004 adds none.
  EXPECT_EQ(oyente.completados, 1);

  punto.datos = nullptr;
  punto.montar(1002);
  EXPECT_EQ(punto.objetoEquipable->name(), "obj1001");
  EXPECT_EQ(capture.Count("puntoDeMontaje: sin datos para 1002"), 1);
}

TEST_F(MontajeTest, BloqueMontaUnRangoEnTodosSusPuntos) {
  SceneObject& bloque = scene().CreateObject("bloque");
  OyenteMontaje& oyente = bloque.AddComponent<OyenteMontaje>();
  // Keeps its earlier copies, so that each id the block mounts can still be seen at the end.
  puntoDeMontaje& todos = Punto(0, &bloque, false);
  puntoDeMontaje& tipo9 = Punto(9, &scene().CreateObject("fila", &bloque));
  todos.datos = nullptr;  // the block hands out its catalogue
  tipo9.datos = nullptr;
  bloque.AddComponentWith<puntoDeMontajeAutomaticoPorBloque>([&](puntoDeMontajeAutomaticoPorBloque& b) {
    b.v_usarRango = true;
    b.v_min = 1001;
    // The upper end is excluded: 1001 to 1004 gives 1001, 1002 and 1003.
    b.v_max = 1004;
    // The point of kind 9 would accept 1502, so its staying empty shows that this list was not
    // used.
    b.v_listaID = {1502};  // replaced by the range
    b.v_contenedorDatos = *datos;
  });
  engine.Step();
  // The block's "montar" reaches its own object too, once per id and in rising order.
  EXPECT_EQ(oyente.ids, (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(todos.datos.Get(), datos);
  EXPECT_EQ(Copias(todos.owner()), (std::vector<std::string>{"obj1001", "obj1002", "obj1003"}));
  EXPECT_FALSE(tipo9.objetoEquipable) << "a point of kind 9 takes none of them";

  // A plain list.
  SceneObject& lista = scene().CreateObject("lista");
  puntoDeMontaje& p9 = Punto(9, &lista);
  lista.AddComponentWith<puntoDeMontajeAutomaticoPorBloque>([&](puntoDeMontajeAutomaticoPorBloque& b) {
    // A point of kind 9 refuses 1001 and takes 1502, so one list can serve points of different
    // kinds.
    b.v_listaID = {1001, 1502};
    b.v_contenedorDatos = *datos;
  });
  engine.Step();
  ASSERT_TRUE(p9.objetoEquipable);
  EXPECT_EQ(p9.objetoEquipable->name(), "obj1502");
}

TEST_F(MontajeTest, ContenedorConTagSeEncuentraPorSuTag) {
  // The tag is left at its default here, and the search below finds this container under monedas.
  auto& monedas = scene().CreateObject("m").AddComponent<contenedorObjetosConTag>();
  auto& cofres = scene().CreateObject("c").AddComponentWith<contenedorObjetosConTag>(
      [](contenedorObjetosConTag& c) { c.tag = contenedorObjetosConTag::tagTavix::cofre; });
  EXPECT_EQ(contenedorObjetosConTag::Buscar(scene(), contenedorObjetosConTag::tagTavix::cofre), &cofres);
  EXPECT_EQ(contenedorObjetosConTag::Buscar(scene(), contenedorObjetosConTag::tagTavix::monedas), &monedas);
  EXPECT_EQ(contenedorObjetosConTag::Buscar(scene(), contenedorObjetosConTag::tagTavix::checkpoint), nullptr);
}

}  // namespace
}  // namespace puntos::testing
