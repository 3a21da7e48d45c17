#pragma once
// A minimal game scene for the game controller's tests, on the board scene of
// the board's tests (camera, the cell template with the looks of kSkins, the
// journal and the captured log). The board scene's own "Juego" object is
// switched off; "Partida" is the game's main object instead:
// - components in the game's order: Tablero, JuegoPuntosYRayas (with a
//   scripted random source), HeuristicaPuntosYRayas, NivelesPuntosYRayasV1,
//   inventarioOfflineV5 ("test"), and a recorder of the advert messages;
// - its child "eje" for the cells;
// - simple panels (a recorder that writes "<panel>.hideMenu" into the journal
//   and switches itself off): the main menu, arcade (with level buttons
//   "a4" to "a6"), challenge sizes, challenge list, multiplayer, store (with a
//   skin button per skin), farewell, loot box (with its menuLootBox), the end
//   screen (with its UiFinJuego and labels), the loading screen;
// - the in-match display, the turn indicator and four seat previews (copies
//   of the cell template), and the switched-off level button template.
// The translations of assets/idiomas.xml are loaded.

#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/inventario/inventarioOfflineV5.h"
#include "Tavix/ui/PantallaCarga.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/HeuristicaPuntosYRayas.h"
#include "game/JuegoPuntosYRayas.h"
#include "game/NivelesPuntosYRayasV1.h"
#include "game/UiFinJuego.h"
#include "game/UiJuegoPuntosYRayas.h"
#include "game/botonComprarItemV1.h"
#include "game/menuLootBox.h"
#include "platform/data/PreferenceStore.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/board/EscenaTablero.h"
#include "tests/board/RandomDraws.h"

namespace puntos::testing {

// The controller's random source: every match start draws the computer's skin, so
// the draws a test does not script take the first candidate; tests that check draws
// script them and read `calls`.
inline std::shared_ptr<ScriptedSource> AzarDeLaPartida() {
  auto azar = std::make_shared<ScriptedSource>();
  azar->thenIndex = 0;
  return azar;
}

// A simple panel: records "<name>.hideMenu" / ".showMenu" and opens or closes
// by switching its object, as the kit's simple panel does.
class PanelGrabado : public ComponentOf<PanelGrabado> {
 public:
  explicit PanelGrabado(Journal* journal) : journal_(journal) {
    receive("hideMenu", &PanelGrabado::hideMenu);
    receive("showMenu", &PanelGrabado::showMenu);
  }
  void hideMenu() {
    journal_->push_back(owner().name() + ".hideMenu");
    owner().SetActive(false);
  }
  void showMenu() { owner().SetActive(true); }

 private:
  Journal* journal_;
};

// Writes the advert messages into the journal.
class AnunciosGrabados : public ComponentOf<AnunciosGrabados> {
 public:
  explicit AnunciosGrabados(Journal* journal) : journal_(journal) {
    receive("showInterstitial", &AnunciosGrabados::showInterstitial);
    receive("showBanner", &AnunciosGrabados::showBanner);
    receive("hideBanner", &AnunciosGrabados::hideBanner);
  }
  void showInterstitial() { journal_->push_back("showInterstitial"); }
  void showBanner() { journal_->push_back("showBanner"); }
  void hideBanner() { journal_->push_back("hideBanner"); }

 private:
  Journal* journal_;
};

class EscenaJuego : public EscenaTablero {
 protected:
  static constexpr const char* kVersion = "v1";

  EscenaJuego() {
    juegoObjeto->SetActive(false);
    CargarIdiomas();

    partida = &scene().CreateObject("Partida");
    tablero = &partida->AddComponent<Tablero>();
    controlador = &partida->AddComponent<JuegoPuntosYRayas>(azar);
    heuristica = &partida->AddComponent<HeuristicaPuntosYRayas>(std::make_shared<StdRandomSource>(7));
    niveles = &partida->AddComponent<NivelesPuntosYRayasV1>();
    inventario = &partida->AddComponent<inventarioOfflineV5>("test");
    partida->AddComponent<AnunciosGrabados>(&journal);
    eje = &scene().CreateObject("eje", partida);
    tablero->puntoGameObjet = plantilla;
    tablero->eje = eje;
    tablero->VisualJugadorSeleccionada = {"0", "1", "2", "3"};

    controlador->VersionJuego = kVersion;
    controlador->PrincipalMenu = &Panel("Principal");
    controlador->ArcadeMenu = &Panel("Arcade", false);
    controlador->DesafiosMenu = &Panel("Desafios", false);
    controlador->DesafiosSeleccionarMenu = &Panel("DesafiosSeleccionar", false);
    controlador->MultijugadorLocalMenu = &Panel("Multijugador", false);
    controlador->TiendaMenu = &Panel("Tienda");
    controlador->DespedidaMenu = &Panel("Despedida", false);
    controlador->LootBoxMenu = &LootBox();
    controlador->FinJuegoMenu = &FinJuegoPantalla();
    controlador->JuegoMenu = &Marcador();
    controlador->CargaMenu = &Carga();

    SceneObject& indicador = scene().Instantiate(*plantilla);
    indicador.SetName("JugadorActual");
    indicador.SetActive(true);
    controlador->JugadorActual = indicador.GetComponent<Punto>();
    for (int k = 0; k < 4; ++k) {
      SceneObject& vista = scene().Instantiate(*plantilla);
      vista.SetName("Vista" + std::to_string(k));
      controlador->VistaPreviaJugador.emplace_back(vista.GetComponent<Punto>());
    }

    SceneObject& botonNivel = BotonNivel("PlantillaBotonNivel", nullptr);
    botonNivel.SetActive(false);
    controlador->BotonNivelGameObjet = &botonNivel;
    for (const char* id : {"a4", "a5", "a6"}) {
      BotonNivel(std::string("Boton") + id, controlador->ArcadeMenu.Get())
          .GetComponent<BotonNivelBloqueadoConEstrellas>()
          ->Id = id;
    }
    for (const std::string& id : kSkins) BotonSkin(id);
  }

  // Starts the scene (every component's Start) and forgets what that wrote.
  void Empezar() {
    engine.Step();
    journal.clear();
  }

  PreferenceStore& prefs() { return engine.preferences(); }
  std::string Registro(const std::string& id) { return prefs().GetString(std::string(kVersion) + "Nivel" + id, ""); }
  void Guardar(const std::string& id, const std::string& datos) {
    prefs().SetString(std::string(kVersion) + "Nivel" + id, datos);
  }

  const std::vector<AnalyticsEvent>& Eventos() { return *engine.Service<Analytics>().remembered(); }
  // The names of the events sent so far, and forgets them.
  std::vector<std::string> NombresEventos() {
    std::vector<std::string> nombres;
    for (const auto& e : Eventos()) nombres.push_back(e.name);
    const_cast<std::vector<AnalyticsEvent>&>(Eventos()).clear();
    return nombres;
  }
  void OlvidarEventos() { NombresEventos(); }

  // The journal entries that are panel and advert messages.
  Journal Paneles() const {
    Journal out;
    for (const auto& e : journal)
      if (e.find("Menu") != std::string::npos || e.find("Banner") != std::string::npos ||
          e.find("Interstitial") != std::string::npos)
        out.push_back(e);
    return out;
  }

  // The skin shown by a preview or indicator cell: its box look switched on.
  static std::string SkinMostrado(const Punto& p) {
    const auto ids = Encendidos(p.VisualCompleto);
    return ids.empty() ? "" : ids.front();
  }

  std::vector<BotonNivelBloqueadoConEstrellas*> BotonesDesafio() const {
    std::vector<BotonNivelBloqueadoConEstrellas*> out;
    for (auto* b : controlador->DesafiosSeleccionarMenu->GetComponentsInChildren<BotonNivelBloqueadoConEstrellas>(true))
      if (!b->owner().destroying()) out.push_back(b);
    return out;
  }

  std::shared_ptr<ScriptedSource> azar = AzarDeLaPartida();
  SceneObject* partida = nullptr;
  JuegoPuntosYRayas* controlador = nullptr;
  HeuristicaPuntosYRayas* heuristica = nullptr;
  NivelesPuntosYRayasV1* niveles = nullptr;
  inventarioOfflineV5* inventario = nullptr;
  UiFinJuego* fin = nullptr;
  UiJuegoPuntosYRayas* marcador = nullptr;
  menuLootBox* lootBox = nullptr;
  std::map<std::string, botonComprarItemV1*> skins;

 private:
  void CargarIdiomas() {
    std::ifstream in(std::string(PUNTOS_SOURCE_DIR) + "/assets/idiomas.xml");
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    scene().CreateObject("Idioma").AddComponent<idiomaV2>(xml, std::vector<std::string>{"ES", "EN"});
  }

  SceneObject& Panel(const std::string& nombre, bool activo = true) {
    SceneObject& o = scene().CreateObject(nombre);
    o.AddComponent<PanelGrabado>(&journal);
    o.SetActive(activo);
    return o;
  }

  Text& Etiqueta(SceneObject& padre, const std::string& nombre) {
    return scene().CreateObject(nombre, &padre).AddComponent<Text>();
  }

  UiFinJuego& FinJuegoPantalla() {
    SceneObject& o = Panel("FinJuego", false);
    fin = &o.AddComponent<UiFinJuego>();
    fin->VictoriaDerrotaText = Etiqueta(o, "Titulo");
    fin->TiempoText = Etiqueta(o, "Tiempo");
    fin->MejorComboText = Etiqueta(o, "MejorCombo");
    fin->PuntosText = Etiqueta(o, "Puntos");
    fin->EfectividadText = Etiqueta(o, "Efectividad");
    fin->NivelText = Etiqueta(o, "Nivel");
    fin->DineroText = Etiqueta(o, "Dinero");
    fin->SiguienteDesafio = scene().CreateObject("Siguiente", &o).AddComponent<Button>();
    fin->Estrella1 = &scene().CreateObject("Estrella1", &o);
    fin->Estrella2 = &scene().CreateObject("Estrella2", &o);
    fin->Estrella3 = &scene().CreateObject("Estrella3", &o);
    return *fin;
  }

  UiJuegoPuntosYRayas& Marcador() {
    SceneObject& o = scene().CreateObject("Marcador");
    marcador = &o.AddComponent<UiJuegoPuntosYRayas>();
    marcador->PuntosJugador1Text = Etiqueta(o, "P1");
    marcador->PuntosJugador2Text = Etiqueta(o, "P2");
    marcador->PuntosJugador3Text = Etiqueta(o, "P3");
    marcador->PuntosJugador4Text = Etiqueta(o, "P4");
    marcador->ComboText = Etiqueta(o, "Combo");
    return *marcador;
  }

  PantallaCarga& Carga() {
    SceneObject& o = Panel("Carga", false);
    PantallaCarga& carga = o.AddComponent<PantallaCarga>();
    carga.CargandoImage = scene().CreateObject("Barra", &o).AddComponent<Image>();
    return carga;
  }

  SceneObject& LootBox() {
    SceneObject& o = Panel("LootBox", false);
    lootBox = &o.AddComponent<menuLootBox>();
    lootBox->LootBoxClosed = &scene().CreateObject("Cerrada", &o);
    lootBox->Rewar = &scene().CreateObject("Premio", &o);
    lootBox->OpenBoxButton = scene().CreateObject("Abrir", &o).AddComponent<Button>();
    lootBox->GetRewarButton = scene().CreateObject("Reclamar", &o).AddComponent<Button>();
    lootBox->BuyPanel = &scene().CreateObject("Comprar", &o);
    lootBox->CoinsText = Etiqueta(o, "Monedas");
    lootBox->BoxContText = Etiqueta(o, "Cajas");
    return o;
  }

  // A level button: caption, lock image and one star image.
  SceneObject& BotonNivel(const std::string& nombre, SceneObject* padre) {
    SceneObject& o = scene().CreateObject(nombre, padre);
    o.AddComponent<Button>();
    auto& boton = o.AddComponent<BotonNivelBloqueadoConEstrellas>();
    boton.EtiquetaText = Etiqueta(o, "Etiqueta");
    boton.BloqueadoImagen = scene().CreateObject("Candado", &o).AddComponent<Image>();
    boton.EstrellaImagen.emplace_back(scene().CreateObject("Estrella", &o).AddComponent<Image>());
    return o;
  }

  // A skin button in the store, with its lock and equipped marks.
  void BotonSkin(const std::string& id) {
    SceneObject& o = scene().CreateObject("Skin" + id, controlador->TiendaMenu.Get());
    o.AddComponent<Button>();
    auto& boton = o.AddComponent<botonComprarItemV1>();
    boton.v_id = id;
    boton.v_iconoBloqueo = scene().CreateObject("Candado", &o).AddComponent<Image>();
    boton.v_iconoEquipado = scene().CreateObject("Equipado", &o).AddComponent<Image>();
    skins[id] = &boton;
  }
};

}  // namespace puntos::testing
