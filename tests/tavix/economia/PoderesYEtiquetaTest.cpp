// The idle-number label, power records and the row of active powers.

#include <string>
#include <vector>

#include "Tavix/economia/interfazPoderesActivosConID.h"
#include "Tavix/economia/numeroNotacionCientifica.h"
#include "Tavix/economia/poderIDLE.h"
#include "Tavix/ui/controladorImagenConId.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// Checks three parts of the idle economy: a label that splits a number over three texts, the
// record that describes a power, and a row with one icon for each active power. The label fixture
// reads the three texts back joined by bars. The row fixture builds a small switched-off catalogue
// of icons; adding a power maps its name to an icon number and puts a copy of that item in the
// row, and later calls find the copy by the power's name.
class EtiquetaIdleTest : public UiTest {
 protected:
  EtiquetaIdleTest() {
    SceneObject& o = scene().CreateObject("numero");
    // The texts are made inside the callback so that the label has them when it is set up: it
    // blanks the authored ? and writes xxx in the other two.
    etiqueta = &o.AddComponentWith<numeroNotacionCientifica>([&](numeroNotacionCientifica& n) {
      n.v_base = scene().CreateObject("base", &o).AddComponent<Text>("?");
      n.v_notacion = scene().CreateObject("notacion", &o).AddComponent<Text>();
      n.v_exponente = scene().CreateObject("exponente", &o).AddComponent<Text>();
    });
  }
  std::string Visto() const {
    return etiqueta->v_base->text + "|" + etiqueta->v_notacion->text + "|" + etiqueta->v_exponente->text;
  }
  numeroNotacionCientifica* etiqueta = nullptr;
};

TEST_F(EtiquetaIdleTest, MuestraBaseSufijoYExponente) {
  EXPECT_EQ(Visto(), "|xxx|xxx") << "before any number";
  // The base is rounded to a whole number, so 2.5 shows 3, and a result of 0 shows nothing.
  // Exponents 1 to 6 pick K, M, B, T, q or Q; from 7 on the label shows x10 and the exponent; 0
  // and below leave both blank.
  const struct {
    unidadesIDLE u;
    const char* visto;
  } casos[] = {
      {unidadesIDLE(12345.6, 1), "12,346|K|"},
      {unidadesIDLE(123, 7), "123|x10|7"},
      {unidadesIDLE(0, 0), "||"},
      {unidadesIDLE(999.4, 2), "999|M|"},
      {unidadesIDLE(1000, 3), "1,000|B|"},
      {unidadesIDLE(2.5, 4), "3|T|"},
      {unidadesIDLE(500, 5), "500|q|"},
      {unidadesIDLE(500, 6), "500|Q|"},
      {unidadesIDLE(7, -2), "7||"},
      {unidadesIDLE(0.4, 0), "||"},
      {unidadesIDLE(99999, 300), "99,999|x10|300"},
  };
  for (const auto& c : casos) {
    etiqueta->setUnidad(c.u);
    EXPECT_EQ(Visto(), c.visto) << c.u.ToString();
  }
  etiqueta->setUnidadString("150.05-2");
  EXPECT_EQ(Visto(), "150|M|");
  // The label keeps the unrounded number; the fraction is lost in the text alone.
  EXPECT_EQ(etiqueta->v_unidad, unidadesIDLE(150.05, 2));
  etiqueta->separadorMiles = ".";
  etiqueta->setUnidad(unidadesIDLE(12345.6, 1));
  EXPECT_EQ(Visto(), "12.346|K|");
  EXPECT_EQ(numeroNotacionCientifica::FormatoMiles(1234567, " "), "1 234 567");
}

TEST(poderIDLETest, ConstructoresYSusActualizaciones) {
  Logger log;
  LogCapture capture(log);
  const unidadesIDLE efecto(5, 1);
  const poderIDLE base("toque", efecto, mecanica::toqueBase);
  EXPECT_EQ(base.v_id, "toque");
  EXPECT_EQ(base.v_efectoBase, efecto);
  EXPECT_EQ(base.v_nivel, 0);
  EXPECT_FALSE(base.v_bloqueado);
  // The type of the last argument chooses the field: a whole number is the level, a float the
  // duration.
  EXPECT_EQ(poderIDLE("a", efecto, mecanica::pasivoContinuoBase, 4).v_nivel, 4);
  EXPECT_FLOAT_EQ(poderIDLE("a", efecto, mecanica::multiplicadorOroDuracion, 2.5f).v_duracion, 2.5f);
  EXPECT_TRUE(capture.Lines().empty());

  std::vector<poderIDLE> mejoras{poderIDLE("x2", efecto, mecanica::toqueDanioExtra),
                                 poderIDLE("x3", efecto, mecanica::toqueDanioExtra)};
  // The upgrades are logged in order, one line each, as the record takes them, which is why these
  // forms need a logger.
  const poderIDLE conMejoras("toque", efecto, mecanica::toqueBase, mejoras, log);
  EXPECT_EQ(conMejoras.v_actualizaciones.size(), 2u);
  const poderIDLE conDuracion("oro", efecto, mecanica::multiplicadorOroDuracion, 30.f, mejoras, log);
  EXPECT_FLOAT_EQ(conDuracion.v_duracion, 30.f);
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"toque nombre actualizacion x2", "toque nombre actualizacion x3",
                                                       "oro nombre actualizacion x2", "oro nombre actualizacion x3"}));
}

class PoderesActivosTest : public UiTest {
 protected:
  PoderesActivosTest() {
    SceneObject& catalogo = scene().CreateObject("iconos");
    // Switched off so that the templates stay hidden; the copies in the row must be active all the
    // same.
    catalogo.SetActive(false);
    iconos = &catalogo.AddComponent<contenedorDeObjetos>();
    for (int id : {100, 101, 102}) {
      SceneObject& t = scene().CreateObject("icono" + std::to_string(id), &catalogo);
      t.AddComponent<Image>();
      t.AddComponent<controladorImagenConId>();
      // The item carries the number a power's name maps to; the object's name lets Iconos tell the
      // copies apart.
      iconos->objetos.push_back(t.AddComponent<itemSpawn>(id));
    }
    fila = &scene().CreateObject("fila").AddComponent<interfazPoderesActivosConID>();
    fila->v_contenedorIconos = *iconos;
    engine.Step();
  }
  std::vector<std::string> Iconos() const {
    std::vector<std::string> out;
    // A removed icon can still be a child until the frame is over, so those being destroyed are
    // left out.
    for (std::size_t i = 0; i < fila->owner().childCount(); ++i)
      if (!fila->owner().child(i).destroying()) out.push_back(fila->owner().child(i).name());
    return out;
  }
  contenedorDeObjetos* iconos = nullptr;
  interfazPoderesActivosConID* fila = nullptr;
};

TEST_F(PoderesActivosTest, AgregaActualizaYEliminaIconos) {
  EXPECT_EQ(fila->v_listaIconoPoder, (std::map<std::string, int>{{"defaul", 100}, {"toque Extra", 101}, {"mxs", 102}}));
  fila->agregarPoderActivo("toque Extra");
  fila->agregarPoderActivo("escudo");  // not in the map: the default icon
  EXPECT_EQ(Iconos(), (std::vector<std::string>{"icono101", "icono100"}));
  EXPECT_TRUE(fila->v_listaPoderesActivos.at("escudo")->activeInHierarchy());

  fila->actualizarProgresoPoderActivo("toque Extra", 0.4f);
  fila->actualizarProgresoPoderActivo("nada", 0.9f);  // not active: ignored
  EXPECT_FLOAT_EQ(fila->v_listaPoderesActivos.at("toque Extra")->GetComponent<Image>()->fillAmount(), 0.4f);
  // Still full, as when it was added: progress set for another power does not touch it.
  EXPECT_FLOAT_EQ(fila->v_listaPoderesActivos.at("escudo")->GetComponent<Image>()->fillAmount(), 1.f);

  fila->eliminarPoderActivo("toque Extra");
  engine.Step();
  EXPECT_EQ(Iconos(), (std::vector<std::string>{"icono100"}));
  EXPECT_EQ(capture.Count("trato de eliminar toque Extra"), 1);
  EXPECT_FALSE(fila->v_listaPoderesActivos.contains("toque Extra"));
  EXPECT_EQ(capture.Lines().size(), 1u) << "only the removal's line";
}

TEST_F(PoderesActivosTest, CadaPoderSeMuestraUnaVez) {
  fila->agregarPoderActivo("mxs");
  // Refused with a log line, because the list holds one icon per name.
  fila->agregarPoderActivo("mxs");
  EXPECT_EQ(Iconos(), (std::vector<std::string>{"icono102"}));
  EXPECT_EQ(capture.Count("ya activo mxs"), 1);

  fila->eliminarPoderActivo("otro");  // not active: only the log line
  EXPECT_EQ(capture.Count("trato de eliminar otro"), 1);

  // The name does have a number, so the default icon does not step in; the missing item keeps the
  // power out of the active list.
  fila->v_listaIconoPoder["raro"] = 555;  // an icon the catalogue lacks
  fila->agregarPoderActivo("raro");
  EXPECT_EQ(capture.Count("sin icono 555 para raro"), 1);
  EXPECT_FALSE(fila->v_listaPoderesActivos.contains("raro"));
}

}  // namespace
}  // namespace puntos::testing
