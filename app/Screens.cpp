/*
 * Turns a screen name such as "arcade:6" into a scene that plays its own way there. OpenScreen
 * splits the name at the first colon, finds the entry in the table, lets its check judge the
 * argument, then registers a scene around its build function and loads it. Apart from the gallery,
 * the builders go through Construir, which builds the game scene and adds a Guion holding a list
 * of steps: taps, waits and stretches of play. The check must pass before build runs, because the
 * builders dereference the parsed numbers without testing them. Stored progress, recorded network
 * answers and the network state are put in the engine before Construir, so that the scene starts
 * with them.
 */
#include "app/Screens.h"

#include <algorithm>
#include <charconv>

#include "Tavix/idioma/RecursoIdiomas.h"
#include "app/EscenaJuego.h"
#include "app/EscenaOnline.h"
#include "app/Guion.h"
#include "app/TransporteGrabado.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "app/galeria/Galeria.h"
#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "game/NivelBloqueadoEstrellas.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DeviceService.h"

namespace puntos {

namespace {

using guion::Esperar;
using guion::Hasta;
using guion::Jugar;
using guion::Tocar;

// The player's lines come at a human pace, so that the computer's answers
// and the line animations show between them.
constexpr double kRitmo = 0.3;
// The seed of the end screen's match: with it the plain player wins every
// box of an arcade 4 x 4 against the Facil computer (three stars). Should the
// computer's play change, the end-to-end test of the screens says so; pick a
// seed that wins everything again.
constexpr std::uint64_t kSemillaFin = 1;

// Reads the whole text as a decimal int. The empty text, a leading plus or space, and a number too
// large for an int all give nullopt.
std::optional<int> Entero(std::string_view texto) {
  int v = 0;
  const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // The end pointer must be the end of the text: for "6x" the parse succeeds with 6 but stops at
  // the x, and the text is refused.
  if (ec != std::errc() || p != texto.data() + texto.size()) return std::nullopt;
  return v;
}

// The answer is empty when the number is accepted, as ScreenEntry::check expects. Rango("16", 4,
// 15, "the board size") gives: the board size is 4 to 15, not "16". An empty argument is refused
// too, so a screen with a default tests for it before calling.
std::string Rango(std::string_view arg, int desde, int hasta, std::string_view que) {
  const std::optional<int> n = Entero(arg);
  if (n && *n >= desde && *n <= hasta) return "";
  return std::string(que) + " is " + std::to_string(desde) + " to " + std::to_string(hasta) + ", not \"" +
         std::string(arg) + "\"";
}

// OpenScreen passes an empty argument both for "menu" and for "menu:", so both are accepted.
std::string SinArgumento(std::string_view arg) { return arg.empty() ? "" : "takes no argument"; }

// The game scene, then the script in an object of its own (it starts last).
void Construir(Scene& scene, const OpcionesPantalla& o, std::vector<Guion::Paso> pasos,
               std::optional<std::uint64_t> semilla = std::nullopt) {
  // The version and the other fields not set here keep their defaults. The challenge screens rely
  // on that when they write progress under the default version.
  OpcionesEscena opciones;
  opciones.carpetaAssets = o.carpetaAssets;
  // A seed given by the caller wins over the screen's own, which serves only when the caller gave
  // none.
  opciones.semilla = o.semilla ? o.semilla : semilla;
  // Written before the scene is built, so that anything reading the language during the build
  // finds the new one. An empty code leaves the stored language alone.
  if (!o.idioma.empty()) scene.engine().preferences().SetString("idiomaV2", o.idioma);
  ConstruirEscenaJuego(scene, opciones);
  // A screen without steps, such as the plain menu, gets no script object at all.
  if (!pasos.empty()) scene.CreateObject("Guion").AddComponent<Guion>(std::move(pasos));
}

// Plays until `parte` of the lines are drawn and some boxes are closed (or
// the match ends).
std::function<bool(Guion&)> HastaParte(double parte) {
  // The result is asked again as the play goes on, and both conditions must hold. If the board
  // reports 84 lines and the share is 0.45, the limit is 37.8, so the 38th drawn line is the first
  // that passes. Play then goes on until two boxes are closed as well.
  return [parte](Guion& g) {
    const int total = g.LineasTotales();
    // A total of zero is turned away first: 0 < 0 is false, so it would otherwise pass for a board
    // far enough along.
    if (total <= 0 || static_cast<double>(total - static_cast<int>(g.LineasLibres().size())) < parte * total)
      return false;
    // The boxes of all four seats are added up, so it does not matter who closed them.
    int cajas = 0;
    for (int k = 0; k < 4; ++k) cajas += g.escena().tablero->PuntosJugador[k];
    return cajas >= 2;
  };
}

// After the last line, the computer's answer and the boxes' bursts.
Guion::Paso Reposo() { return Esperar(1.2); }

// The steps every arcade screen begins with; pausa, continuar, reinicio, zoom and pista append
// their own to the returned list. With the demo option the demonstration replaces both the partial
// match and the rest after it.
std::vector<Guion::Paso> Arcade(int n, const OpcionesPantalla& o) {
  std::vector<Guion::Paso> pasos{Tocar("Principal/Arcade"), Tocar("Arcade/a" + std::to_string(n))};
  if (o.demo) {
    pasos.push_back(guion::Demostracion(*o.demo, kRitmo));
  } else {
    pasos.push_back(Jugar({0}, kRitmo, HastaParte(0.45)));
    pasos.push_back(Reposo());
  }
  return pasos;
}

// An arcade match in progress, then the hint on the player's turn, asked again every
// second so that a picture taken any time later shows one.
std::vector<Guion::Paso> Pista(int n, const OpcionesPantalla& o) {
  std::vector<Guion::Paso> pasos = Arcade(n, o);
  // The coach is tested for null before it is asked, since this runs on every try while the script
  // waits. The first tap on the hint button must not come before the coach can answer.
  pasos.push_back(
      Hasta([](const EscenaJuego& e) { return e.pista && e.pista->PuedeDarPista(); }, 10, "the player's turn"));
  // 120 taps one second apart keep a hint coming for about two minutes; after that the script has
  // no more steps.
  for (int k = 0; k < 120; ++k) {
    pasos.push_back(Tocar("Marcador/Pista"));
    pasos.push_back(Esperar(1));
  }
  return pasos;
}

// Two fingers on the middle of the board's zone spread to `veces` their
// distance over a few frames and lift: the pinch a player makes to zoom in.
Guion::Paso Pellizco(float veces) {
  // The call counter lives behind a shared pointer because a step is a std::function that may be
  // copied: every copy goes on from the same count. A finished step cannot be used again, as its
  // count would already be past the last move, so each build makes a new one.
  auto paso = std::make_shared<int>(0);
  return [veces, paso](Guion& g) {
    const EscenaJuego& e = g.escena();
    const auto* ajuste = e.camara ? e.camara->owner().GetComponent<AjusteCamaraTablero>() : nullptr;
    // Without a camera, its board adjustment or a zone there is nothing to pinch, and the step
    // ends at once so that the script does not hang on it.
    if (!ajuste || !ajuste->zona) return true;
    const Rect zona = ajuste->zona->rect();
    const Vec2 medio = zona.center();
    // The fingers start 0.15 of the shorter side apart. Spread to 2.5 times that, they are 0.375
    // of it apart, so both stay inside the zone.
    const float desde = 0.15f * std::min(zona.width, zona.height);
    constexpr int kPasos = 8;
    PointerInput& input = g.engine().input();
    const int k = (*paso)++;
    // The press (k = 0) and the first move (k = 1) share the starting distance, then it grows by
    // an eighth of the spread per call. In a zone 400 by 600 with veces 2.5 the fingers start 60
    // apart, are 71.25 apart at k = 2, and are lifted at k = 9, 150 apart.
    const float d = desde * (1 + (veces - 1) * static_cast<float>(std::clamp(k - 1, 0, kPasos)) / kPasos);
    const Vec2 a = medio - Vec2{d / 2, 0};
    const Vec2 b = medio + Vec2{d / 2, 0};
    // Each finger keeps its own pointer id through press, moves and release, which is what makes
    // this two touches and not one jumping about.
    if (k == 0) {
      input.Press(a, 1);
      input.Press(b, 2);
    } else if (k <= kPasos) {
      input.Move(a, 1);
      input.Move(b, 2);
    } else {
      // Both ids are lifted before the step reports its end; one left down would still count as a
      // finger on the board for whatever comes next.
      input.Release(a, 1);
      input.Release(b, 2);
      return true;
    }
    return false;
  };
}

// Progress of a player who won some of the 6 x 6 levels: three stars on
// Dificil, two on Normal, one on Facil, one open level without stars, the
// rest locked; the other sizes as on a first start.
void ProgresoDesafios(PreferenceStore& prefs, const std::string& version) {
  // The loop gives level "1" the value "no,0" along with the other odd ones, and the next line
  // replaces it with "no,9". The loop therefore has to run first.
  for (const char* id : {"1", "3", "5", "7", "9", "11", "13", "15"})
    prefs.SetString(NivelBloqueadoEstrellas::Clave(version, id), "no,0");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "1"), "no,9");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "2"), "no,5");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "16"), "no,1");
  prefs.SetString(NivelBloqueadoEstrellas::Clave(version, "17"), "no,0");
}

// Opens the challenge level `id` from its size's list.
Guion::Paso CartaDesafio(std::string id) {
  // The step works in three stages kept across calls: find the size whose list holds the level,
  // tap that size, then tap the level's card. Returning false asks for another call. The state is
  // shared by copies of the step, so every build needs a new one.
  auto etapa = std::make_shared<int>(0);
  auto tamano = std::make_shared<std::string>();
  return [id = std::move(id), etapa, tamano](Guion& g) {
    const EscenaJuego& e = g.escena();
    if (*etapa == 0) {
      // Each rule pairs a size label with its level ids, separated by commas. The label is kept
      // because it is also the last part of the button's name, as in "Desafios/6x6".
      for (const auto& [etiqueta, ids] : e.controlador->ReglasDesafios) {
        std::string_view resto = ids;
        while (!resto.empty()) {
          // With "2,16,17" the first round compares "2" and leaves "16,17". At the last id there
          // is no comma, so substr takes all that is left and the rest becomes empty, which ends
          // the loop. Whole ids are compared, so "1" does not match "16".
          const std::size_t coma = resto.find(',');
          if (resto.substr(0, coma) == id) *tamano = etiqueta;
          resto = coma == std::string_view::npos ? std::string_view() : resto.substr(coma + 1);
        }
      }
      // The screen's check accepts any number from 1 to 1000, so a level that no size lists is
      // first noticed here. It is logged and the step ends, since further calls would find nothing
      // either.
      if (tamano->empty()) {
        g.log().Error("guion: no challenge " + id);
        return true;
      }
      *etapa = 1;
      return false;
    }
    if (*etapa == 1) {
      // The stage moves on only when the tap was accepted; otherwise the same tap is tried at the
      // next call.
      if (g.TocarBoton("Desafios/" + *tamano)) *etapa = 2;
      return false;
    }
    // The cards are searched again at each call until the wanted one is there and takes the tap. A
    // card being destroyed can still be a child of the list, and tapping it would be lost, so it
    // is passed over.
    SceneObject& lista = *e.desafiosSeleccionar;
    for (std::size_t k = 0; k < lista.childCount(); ++k) {
      auto* b = lista.child(k).GetComponent<BotonNivelBloqueadoConEstrellas>();
      if (b && b->Id == id && !lista.child(k).destroying()) return g.TocarObjeto(lista.child(k));
    }
    return false;
  };
}

// A panel opened by `pasos` from the main menu.
ScreenEntry Paneles(std::string nombre, std::string ayuda, std::vector<Guion::Paso> pasos) {
  // The closing pause is added here, so the entries in the table list only the steps that lead to
  // their panel.
  pasos.push_back(Esperar(0.3));
  // The builder keeps its own copy of the steps and hands Construir another one each time, so
  // opening the panel does not use up the table's entry.
  return {std::move(nombre), std::move(ayuda), SinArgumento,
          [pasos](Scene& s, std::string_view, const OpcionesPantalla& o) { Construir(s, o, pasos); }};
}

// The account of the online screens: what the player types, and the
// identity service's answer to a sign-in with it.
constexpr const char* kCorreoMuestra = "ana.lopez@example.com";
// The recorded network looks only at the request's address, so what is typed does not decide the
// outcome: the answer given to RedDeMuestra does.
constexpr const char* kClaveMuestra = "clave-de-ana";

// The address in the answer is the same constant that the script types, so the profile and the
// form cannot disagree.
HttpOutcome InicioAceptado() {
  HttpOutcome r;
  r.status = 200;
  r.statusLine = "HTTP/1.1 200 OK";
  r.text = std::string(R"({"kind":"identitytoolkit#VerifyPasswordResponse","localId":"uid-ana","email":")") +
           kCorreoMuestra + R"(","displayName":"Ana-López","idToken":"token-de-muestra","registered":true,)" +
           R"("refreshToken":"r","expiresIn":"3600"})";
  return r;
}

// The transport error is left unset: this is a service that answered and said no, which the game
// can tell apart from a network that could not be reached.
HttpOutcome InicioRechazado() {
  HttpOutcome r;
  r.status = 400;
  r.statusLine = "HTTP/1.1 400 Bad Request";
  r.text = R"({"error":{"code":400,"message":"INVALID_PASSWORD","errors":[{"message":"INVALID_PASSWORD"}]}})";
  return r;
}

// The screen's network answers a sign-in with `respuesta`, and its secrets
// stay in memory: a screen never touches the player's keyring.
void RedDeMuestra(Scene& scene, HttpOutcome respuesta) {
  // Call this before Construir, so that the online flow finds these two services from its start.
  // Only the sign-in address has an answer; every other request the screen makes ends in a
  // connection error.
  Engine& engine = scene.engine();
  engine.SetService(
      std::make_shared<SecureStore>(engine.logger(), "puntos-pantalla", SecureStore::Backend::MemoryOnly));
  std::vector<TransporteGrabado::Respuesta> respuestas{
      {std::string(FirebaseLoginBackEnd::kRutaIniciarSession), std::move(respuesta)}};
  engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<TransporteGrabado>(std::move(respuestas))));
}

// Taps a text entry of the online panels and types `texto` into it, as a player does.
Guion::Paso Escribir(Ref<InputField> EscenaOnline::*campo, std::string texto) {
  // Two stages: tap the entry until the tap is accepted, then type once it has the focus. The
  // member pointer says which entry of the online scene is meant, so one function serves both
  // email and password.
  auto etapa = std::make_shared<int>(0);
  return [campo, texto = std::move(texto), etapa](Guion& g) {
    // The entry is looked up anew at each call and no pointer to it is kept between frames.
    InputField* entrada = (ReferenciasEscenaOnline(g.engine().scene()).*campo).Get();
    if (!entrada) {
      g.log().Error("guion: no text entry to type into");
      return true;
    }
    if (*etapa == 0) {
      if (g.TocarObjeto(entrada->owner())) *etapa = 1;
      return false;
    }
    // The text goes to the engine's input and not to the entry itself, so typing before the focus
    // has arrived would send it elsewhere.
    if (!entrada->isFocused()) return false;
    g.engine().input().Type(texto);
    return true;
  };
}

// From the main menu, the player signs in with the sample account.
std::vector<Guion::Paso> IniciarSesion() {
  // The order is that of a player: open the panel, fill both entries, then press the button. Each
  // call makes new typing steps, which perfil, dialogo and error-sesion need because those steps
  // remember their stage.
  return {Tocar("Principal/Online"), Escribir(&EscenaOnline::correo, kCorreoMuestra),
          Escribir(&EscenaOnline::contrasena, kClaveMuestra), Esperar(0.1), Tocar("InicioSesion/Entrar")};
}

// Built once, at the first call, and kept for the whole run, so references to its entries stay
// valid. The first entry is the default screen for OpenScreen and IsPlainMenu and must stay the
// main menu. Names must be unique, since the search stops at the first match.
const std::vector<ScreenEntry>& Tabla() {
  static const std::vector<ScreenEntry> screens = {
      {"menu", "the main menu (the default)", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) { Construir(s, o, {}); }},
      {"arcade", "arcade:N  an N x N match (4 to 15, default 6) against the computer, in progress",
       [](std::string_view a) { return a.empty() ? "" : Rango(a, 4, 15, "the board size"); },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // The dereference relies on the check above having accepted the argument. An empty one
         // means 6; the "13" at the end of the entry is only the sample and not the default.
         Construir(s, o, Arcade(a.empty() ? 6 : *Entero(a), o));
       },
       "13"},
      {"pausa", "a 13 x 13 match in progress, paused: resume, restart or the main menu", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // The match is left resting before the menu button is tapped, so the pause comes over a
         // board with no answer of the computer under way.
         std::vector<Guion::Paso> pasos = Arcade(13, o);
         pasos.push_back(Tocar("Marcador/Menu"));
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"continuar", "the main menu over a paused 13 x 13 match, offering to resume it", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // Two taps in this order: the first opens the pause, and the second presses the pause's
         // own way back to the main menu.
         std::vector<Guion::Paso> pasos = Arcade(13, o);
         pasos.push_back(Tocar("Marcador/Menu"));
         pasos.push_back(Tocar("Pausa/Menu"));
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"reinicio", "the question before a 6 x 6 match with closed boxes is restarted", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // The partial match ends with at least two closed boxes, and it takes a closed box for
         // the restart to ask first. The carga screen uses the opposite case.
         std::vector<Guion::Paso> pasos = Arcade(6, o);
         pasos.push_back(Tocar("Marcador/Reiniciar"));
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"zoom", "zoom:N  an N x N arcade match in progress (11 to 15, default 15), pinched to 2.5 times",
       [](std::string_view a) { return a.empty() ? "" : Rango(a, 11, 15, "the board size"); },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // The pinch comes after the partial match, so the lines are played at the normal view and
         // only the finished picture is zoomed.
         std::vector<Guion::Paso> pasos = Arcade(a.empty() ? 15 : *Entero(a), o);
         pasos.push_back(Pellizco(2.5f));
         Construir(s, o, std::move(pasos));
       },
       "15"},
      {"pista", "pista:N  an N x N arcade match in progress with the coach's hint shown (default 6)",
       [](std::string_view a) { return a.empty() ? "" : Rango(a, 4, 15, "the board size"); },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         Construir(s, o, Pista(a.empty() ? 6 : *Entero(a), o));
       },
       "6"},
      {"desafios", "the list of the 6 x 6 challenges, some won (stars), some locked", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // Progress is stored before the scene is built and under the version of a default
         // OpcionesEscena, the same one Construir gives the scene. Under another version the list
         // would look up other keys and not find it.
         ProgresoDesafios(s.engine().preferences(), OpcionesEscena().versionJuego);
         Construir(s, o, {Tocar("Principal/Desafios"), Tocar("Desafios/6x6"), Esperar(0.3)});
       }},
      {"desafio", "desafio:ID  challenge level ID (opened for the picture), in progress",
       [](std::string_view a) { return Rango(a, 1, 1000, "the level id"); },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // The same default version as the scene's, so that the record written below is the one
         // the level list reads.
         const std::string version = OpcionesEscena().versionJuego;
         PreferenceStore& prefs = s.engine().preferences();
         const std::string id(a);
         // Only a level without any record is given one, which opens it; progress already stored
         // for it is kept.
         if (NivelBloqueadoEstrellas::LeerTexto(prefs, version, id) == NivelBloqueadoEstrellas::kSinRegistro)
           prefs.SetString(NivelBloqueadoEstrellas::Clave(version, id), "no,0");
         Construir(s, o,
                   {Tocar("Principal/Desafios"), CartaDesafio(id), Jugar({0}, kRitmo, HastaParte(0.45)), Reposo()});
       },
       "1"},
      {"multijugador", "multijugador:S[:N]  a local match of S seats (2 to 4) on N x N (4 to 9, default 6)",
       [](std::string_view a) {
         // The argument may hold a colon of its own: "3:5" is three seats on 5 x 5. Without one,
         // substr takes the whole text as the seat count. "3:" is refused, because a size is
         // announced but empty.
         const std::size_t colon = a.find(':');
         std::string error = Rango(a.substr(0, colon), 2, 4, "the seat count");
         // The size is looked at only when the seats are right, so the player reads one reason at
         // a time.
         if (error.empty() && colon != std::string_view::npos)
           error = Rango(a.substr(colon + 1), 4, 9, "the board size");
         return error;
       },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // Split again as in the check, which hands back only a message and no numbers. Both
         // dereferences below depend on it having passed.
         const std::size_t colon = a.find(':');
         const int asientos = *Entero(a.substr(0, colon));
         const int n = colon == std::string_view::npos ? 6 : *Entero(a.substr(colon + 1));
         Construir(s, o,
                   {Tocar("Principal/Multijugador"), Tocar("Multijugador/Jugadores" + std::to_string(asientos)),
                    Tocar("Multijugador/Tamano" + std::to_string(n)), Jugar({-1}, kRitmo, HastaParte(0.5)), Reposo()});
       },
       "4"},
      {"tienda", "the skin store", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         Construir(s, o, {Tocar("Principal/Tienda"), Esperar(0.3)});
       }},
      {"lootbox", "a loot box bought with coins and opened: the skin won", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         Construir(s, o, {Tocar("Principal/LootBox"), Tocar("LootBox/Comprar"), Tocar("LootBox/Abrir"), Esperar(0.5)});
       }},
      {"ajustes", "the settings panel", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         Construir(s, o, {Tocar("Principal/Ajustes"), Esperar(0.3)});
       }},
      {"fin",
       "fin[:4]  the end screen of an arcade 4 x 4 won with every box (three stars), or of a local match of four "
       "seats on 4 x 4",
       [](std::string_view a) { return a.empty() || a == "4" ? std::string() : "takes no argument or 4"; },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // The last line and the end screen do not come together, so the script waits for the
         // panel to be active before its final pause.
         const auto alFinal =
             Hasta([](const EscenaJuego& e) { return e.finJuego->activeInHierarchy(); }, 20, "the end screen");
         if (a == "4") {
           // The stop condition is always false, so the play ends only with the match itself. No
           // seed is fixed here: the picture does not depend on who wins.
           Construir(s, o,
                     {Tocar("Principal/Multijugador"), Tocar("Multijugador/Jugadores4"), Tocar("Multijugador/Tamano4"),
                      Jugar({-1}, kRitmo, [](Guion&) { return false; }), alFinal, Esperar(3)});
           return;
         }
         // The arcade variant alone passes the fixed seed, because its three stars depend on how
         // the computer plays. A seed from the caller replaces it, and the stars are then no
         // longer certain.
         Construir(s, o,
                   {Tocar("Principal/Arcade"), Tocar("Arcade/a4"), Jugar({0}, kRitmo, [](Guion&) { return false; }),
                    alFinal, Esperar(3)},
                   kSemillaFin);
       }},
      {"tutorial", "the how-to-play story a new player is offered on the main menu", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         Construir(s, o, {Tocar("Principal/ComoSeJuega"), Esperar(0.3)});
       }},
      // Panels reached by taps alone, for their pictures and the layout check.
      Paneles("tamanos-arcade", "the arcade's board sizes", {Tocar("Principal/Arcade")}),
      Paneles("local", "the local match's seats and board sizes", {Tocar("Principal/Multijugador")}),
      Paneles("despedida", "the question before quitting", {Tocar("Principal/Salir")}),
      Paneles("sesion", "the online sign-in panel (signed out)", {Tocar("Principal/Online")}),
      Paneles("registro", "the online account form", {Tocar("Principal/Online"), Tocar("InicioSesion/Registro")}),
      // The flow's own "play online" action: no account or server is needed to see
      // the board an online match opens on, with its refresh button.
      Paneles("online", "an online match as it opens: the 8 x 8 board and the refresh button",
              {[](Guion& g) {
                 // The action is called once and the step ends whether or not the object was
                 // there. The 0.7 seconds after it and the 0.3 that Paneles adds give the board
                 // one second to appear.
                 if (auto* j = ReferenciasEscenaOnline(g.owner().scene()).juegoOnline.Get()) j->OnClickJuegoOnline();
                 return true;
               },
               Esperar(0.7)}),
      {"carga", "the loading screen of a restarted arcade 6 x 6 match: its bar, then its button", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // No box closed yet: the restart asks nothing and goes on behind the loading screen.
         Construir(
             s, o,
             {Tocar("Principal/Arcade"), Tocar("Arcade/a6"), Esperar(0.5), Tocar("Marcador/Reiniciar"), Esperar(0.5)});
       }},
      {"perfil", "the online profile of a player just signed in (the identity service's answer played back)",
       SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // The answer has to be in place before the script presses the sign-in button, and the
         // profile is then reached by the game's own handling of it.
         RedDeMuestra(s, InicioAceptado());
         std::vector<Guion::Paso> pasos = IniciarSesion();
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"dialogo", "the question before an online match, asked from the profile of a signed-in player", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         RedDeMuestra(s, InicioAceptado());
         std::vector<Guion::Paso> pasos = IniciarSesion();
         // This button belongs to the profile, which appears only after an accepted sign-in, so
         // the tap must follow the whole sign-in.
         pasos.push_back(Tocar("Perfil/Jugar"));
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"error-sesion", "the sign-in error: the identity service refused the password typed", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // The script is the one perfil uses; only the recorded answer differs, and it alone leads
         // to the error panel.
         RedDeMuestra(s, InicioRechazado());
         std::vector<Guion::Paso> pasos = IniciarSesion();
         pasos.push_back(Esperar(0.3));
         Construir(s, o, std::move(pasos));
       }},
      {"sin-internet", "the panel a start without a network shows", SinArgumento,
       [](Scene& s, std::string_view, const OpcionesPantalla& o) {
         // Set before the scene is built, since the panel is the reaction to a start without a
         // network and not to a later loss.
         s.engine().Service<DeviceService>().SetNetworkReachable(false);
         Construir(s, o, {Esperar(0.3)});
       }},
      {"galeria", "galeria[:PAGE]  the kit gallery: its index, or one live page of a kit component",
       [](std::string_view a) {
         // The empty argument stands for the index. For an unknown page the message lists the
         // names there are.
         if (a.empty() || BuscarPaginaGaleria(a)) return std::string();
         std::string error = "no page \"" + std::string(a) + "\" (pages:";
         for (const EntradaGaleria* p : PaginasGaleria()) error += " " + p->nombre;
         return error + ")";
       },
       [](Scene& s, std::string_view a, const OpcionesPantalla& o) {
         // The gallery does not go through Construir, so the language is stored here. Of the
         // options this builder uses nothing else: there is no script, seed or demo.
         if (!o.idioma.empty()) s.engine().preferences().SetString("idiomaV2", o.idioma);
         RegistrarEscenasGaleria(s.engine());
         ConstruirGaleria(s, a);
       }},
  };
  return screens;
}

}  // namespace

const std::vector<ScreenEntry>& Screens() { return Tabla(); }

// The whole text is compared, argument included: "" and "menu" are the plain menu, "arcade:6" is
// not.
bool IsPlainMenu(std::string_view open) { return open.empty() || open == Screens().front().name; }

// Language, name and argument are judged in that order, and nothing is registered with the engine
// until all three are accepted.
bool OpenScreen(Engine& engine, std::string_view open, std::string& error, const OpcionesPantalla& opciones) {
  if (!opciones.idioma.empty()) {
    const auto& idiomas = IdiomasDelJuego();
    if (std::find(idiomas.begin(), idiomas.end(), opciones.idioma) == idiomas.end()) {
      error = "unknown language " + opciones.idioma + " (known:";
      for (const std::string& i : idiomas) error += " " + i;
      error += ")";
      return false;
    }
  }
  // Only the first colon splits: "multijugador:3:5" is the screen "multijugador" with the argument
  // "3:5". Without a colon the name is the whole text and the argument is empty.
  const std::size_t colon = open.find(':');
  const std::string_view name = open.empty() ? std::string_view(Screens().front().name) : open.substr(0, colon);
  const std::string argument(colon == std::string_view::npos ? std::string_view() : open.substr(colon + 1));
  for (const ScreenEntry& screen : Screens()) {
    if (screen.name != name) continue;
    if (const std::string wrong = screen.check(argument); !wrong.empty()) {
      error = "screen " + screen.name + ": " + wrong;
      return false;
    }
    // The scene's builder keeps copies of the argument and the options, because it may be called
    // after the caller's own strings are gone.
    engine.RegisterScene(screen.name, [build = screen.build, argument, opciones](Scene& scene) {
      build(scene, argument, opciones);
      // The hook is optional, and calling an empty std::function would throw.
      if (opciones.despues) opciones.despues(scene);
    });
    return engine.LoadScene(screen.name);
  }
  error = "unknown screen " + std::string(name) + " (known:";
  for (const ScreenEntry& screen : Screens()) error += " " + screen.name;
  error += ")";
  return false;
}

}  // namespace puntos
