#include "app/EscenaOnline.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "Tavix/Mensajes.h"
#include "Tavix/audio/botonConSonidoV1.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "Tavix/ui/UiDialogo.h"
#include "Tavix/ui/menu.h"
#include "Tavix/ui/menuV2.h"
#include "app/PantallaJuego.h"
#include "app/TransporteGrabado.h"
#include "app/escena/SoloEnPartidaOnline.h"
#include "game/online/BuscarRivalOnline.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/DeviceService.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"

namespace puntos {

namespace {

using namespace estilo;

// The connection notice's row in the match display's header.
constexpr float kAltoAvisoConexion = 100;

// A panel whose root stays active (so that by-name messages reach it) and
// whose content child is switched on by "showMenu" / "show" and off by
// "hideMenu" / "hide": the yes/no dialog is opened by name, and the animated
// panel of no network announces its opening with "show".
class ContenidoPorMensajes final : public ComponentOf<ContenidoPorMensajes> {
 public:
  // Two pairs of messages lead to the same two methods, because the dialog and the no-network
  // panel are opened under different names.
  ContenidoPorMensajes() {
    receive(mensajes::kShowMenu, &ContenidoPorMensajes::Mostrar);
    receive(mensajes::kShow, &ContenidoPorMensajes::Mostrar);
    receive(mensajes::kHideMenu, &ContenidoPorMensajes::Ocultar);
    receive(mensajes::kHide, &ContenidoPorMensajes::Ocultar);
  }
  // The child to switch, never the component's own object. Until it is set, the messages have no
  // effect.
  Ref<SceneObject> contenido;
  void Mostrar() {
    if (contenido) contenido->SetActive(true);
  }
  void Ocultar() {
    if (contenido) contenido->SetActive(false);
  }
};

// On the identity object: resumes the previous session when the game starts,
// and opens the profile once a sign-in the player asked for succeeded (the
// identity client announces every published token as "VerificarIdFirebase").
class SesionOnline final : public ComponentOf<SesionOnline> {
 public:
  SesionOnline() { receive(mensajes::kVerificarIdFirebase, &SesionOnline::VerificarIdFirebase); }

  Ref<Component> identidad;  // the FirebaseLoginBackEnd
  Ref<ControladorOnlinePuntosYCajas> servidor;
  Ref<SceneObject> inicioSesion;
  Ref<SceneObject> registro;
  Ref<SceneObject> perfil;
  Ref<BuscarRivalOnline> buscar;
  Ref<SceneObject> buscarPanel;
  // Set when the player opens the sign-in panel; the next token opens the profile.
  bool abrirPerfil = false;
  // An invite code to take once signed in (the page's ?partida=CODE).
  std::string codigoPendiente;

  // Null once the component is gone, so each caller tests the result.
  FirebaseLoginBackEnd* login() const { return static_cast<FirebaseLoginBackEnd*>(identidad.Get()); }
  // A missing client or a missing user counts as signed out.
  bool HaIniciadoSesion() const {
    const FirebaseLoginBackEnd* l = login();
    return l && l->user && l->user->haIniciadoSesion();
  }

  void Start() override {
    // abrirPerfil is still false at this point, so a token from the resumed session does not open
    // the profile over the main menu.
    if (FirebaseLoginBackEnd* l = login()) l->verificarSesionAnterior();
  }

  void VerificarIdFirebase(const std::string& token) {
    // The game server knows the player by the account's id: the online match
    // finds the local seat with it.
    if (ControladorOnlinePuntosYCajas* c = servidor.Get(); c && !token.empty() && login() && login()->user) {
      c->UsuarioLocal.uid = login()->user->localId;
    }
    if (!token.empty() && !codigoPendiente.empty()) {
      // Signed in with a friend's code waiting: straight to the rival search, joining.
      abrirPerfil = false;
      PiezasEscena::Ocultar(inicioSesion);
      PiezasEscena::Ocultar(registro);
      PiezasEscena::Mostrar(buscarPanel);
      if (BuscarRivalOnline* b = buscar.Get()) b->UnirseCon(std::exchange(codigoPendiente, {}));
      return;
    }
    if (token.empty() || !abrirPerfil) return;
    abrirPerfil = false;
    PiezasEscena::Ocultar(inicioSesion);
    PiezasEscena::Ocultar(registro);
    PiezasEscena::Mostrar(perfil);
  }
};

// Keeps the references alive with the scene, since the builder itself is gone after Construir.
class ReferenciasOnline final : public ComponentOf<ReferenciasOnline> {
 public:
  EscenaOnline escena;
};

// The online panels, drawn over every other screen.
class PantallaOnline final : public PantallaJuego {
 public:
  using PantallaJuego::PantallaJuego;
  void Construir() override;
  void Enlazar() override;

 private:
  // A caption and under it a text entry with its label, in a panel's column.
  InputField& Campo(SceneObject& pila, const std::string& nombre, const std::string& id,
                    InputContentType tipo = InputContentType::Standard) {
    // The caption takes 70 units and the box 120, both 840 wide, so one field adds 190 to the
    // column plus the spacing of the stack.
    Traducido(Pieza(nombre + "Pie", pila, 840, 70), id, kLetraPequena + 4, kGris, TextAlignment::Left);
    SceneObject& o = Pieza(nombre, pila, 840, 120);
    Imagen(o, "boton", kPapel, true);
    InputField& campo = o.AddComponent<InputField>();
    campo.contentType = tipo;
    // The text stays 30 units away from the left and right edges of the box.
    SceneObject& texto = Elemento("Texto", o, {0, 0}, {1, 1}, {30, 0}, {-30, 0});
    campo.textComponent = TextoEn(texto, "", kLetraBoton, kTinta, TextAlignment::Left, FontStyle::Regular);
    return campo;
  }

  void Componentes();
  void Identidad();
  void InicioSesion();
  void Registro();
  void Recuperar();
  void Perfil();
  void ErrorSesion();
  void SinInternet();
  void DialogoOnline();
  void BuscarRival();
  void Revancha();
  void BotonPrincipal();
  void BotonVerJuego();

  EscenaOnline o_;
  // Not owned: it points at the component on the identity object, is set by Identidad and is
  // needed until Enlazar has taken its reference.
  SesionOnline* sesion_ = nullptr;
};

void PantallaOnline::Componentes() {
  SceneObject& juego = *e_.juego;
  o_.servidor = juego.AddComponent<ControladorOnlinePuntosYCajas>();
  o_.juegoOnline = juego.AddComponent<JuegoOnlinePuntosYCajas>();
  o_.servidor->TableroJuego = e_.tablero;
  o_.juegoOnline->_Tablero = e_.tablero;
  o_.juegoOnline->Servidor = o_.servidor;
  o_.juegoOnline->JuegoOffline = e_.controlador;
  o_.buscar = juego.AddComponent<BuscarRivalOnline>();
  o_.buscar->Servidor = o_.servidor;
  o_.buscar->JuegoOnline = o_.juegoOnline;
}

void PantallaOnline::Identidad() {
  SceneObject& identidad = s_.CreateObject("Identidad");
  FirebaseLoginBackEnd& login = identidad.AddComponent<FirebaseLoginBackEnd>();
  o_.identidad.Reset(static_cast<Component*>(&login));
  o_.vista = identidad.AddComponent<FirebaseWebAuthUserTavixView>();
  sesion_ = &identidad.AddComponent<SesionOnline>();
  sesion_->identidad = o_.identidad;
  sesion_->servidor = o_.servidor;
  login.MenuFirebase = o_.vista;
}

void PantallaOnline::InicioSesion() {
  SceneObject& p = Panel("InicioSesionMenu");
  SceneObject& c = Contenido(p, 20);
  TituloApilado(c, "iniciarSesion");
  o_.correo = Campo(c, "Correo", "correo", InputContentType::Email);
  o_.contrasena = Campo(c, "Contrasena", "contrasena", InputContentType::Password);
  Hueco(c, 0.5f);
  BotonApilado("InicioSesion", c, "Entrar", "iniciarSesion", kAcento, kTinta, 840, 140);
  BotonApilado("InicioSesion", c, "Registro", "registrarse", kPapel, kTinta, 840, 140);
  BotonApilado("InicioSesion", c, "Anonimo", "anonimo", kPapel, kTinta, 840, 140);
  Boton("InicioSesion/Olvide", Pieza("Olvide", c, 840, 120), "olvideContrasena", false, kPizarraClara, kPapel,
        kLetraPequena + 8);
  Hueco(c);
  VolverApilado("InicioSesion", c);
  o_.inicioSesion = p;
  Registrar("inicioSesion", p, "InicioSesion/Volver");
  FirebaseLoginBackEnd& login = *o_.login();
  login.InicioSessionMenu = p;
  login.UsuarioInputField = o_.correo;
  login.PasswordInputField = o_.contrasena;
}

void PantallaOnline::Registro() {
  SceneObject& p = Panel("RegistroMenu");
  SceneObject& c = Contenido(p, 20);
  TituloApilado(c, "registrarse");
  FirebaseLoginBackEnd& login = *o_.login();
  login.NombreInputField = Campo(c, "Nombre", "nombre");
  login.ApellidoInputField = Campo(c, "Apellido", "apellido");
  login.UsuarioRegistroInputField = Campo(c, "Correo", "correo", InputContentType::Email);
  login.PasswordRegistroInputField = Campo(c, "Contrasena", "contrasena", InputContentType::Password);
  Hueco(c, 0.5f);
  BotonApilado("Registro", c, "Crear", "registrarse", kAcento, kTinta, 840, 140);
  Hueco(c);
  VolverApilado("Registro", c);
  o_.registro = p;
  Registrar("registro", p, "Registro/Volver");
  login.RegistroMenu = p;
}

void PantallaOnline::Recuperar() {
  SceneObject& p = Panel("RecuperarMenu");
  SceneObject& c = Contenido(p, 20);
  TituloApilado(c, "olvideContrasena", kLetraBoton + 8);
  FirebaseLoginBackEnd& login = *o_.login();
  login.ResetPasswordInputField = Campo(c, "Correo", "correo", InputContentType::Email);
  Hueco(c, 0.3f);
  BotonApilado("Recuperar", c, "Enviar", "enviar", kAcento, kTinta, 840, 140);
  Hueco(c);
  VolverApilado("Recuperar", c);
  o_.recuperar = p;
  Registrar("recuperar", p, "Recuperar/Volver");
  login.ResetPasswordMenu = p;
}

void PantallaOnline::Perfil() {
  SceneObject& p = Panel("PerfilMenu");
  SceneObject& c = Contenido(p, 20);
  TituloApilado(c, "cuenta");
  FirebaseWebAuthUserTavixView& vista = *o_.vista;
  Hueco(c, 0.3f);
  vista.DisplayName = TextoEn(Ancha("Nombre", c, 110), "", kLetraBoton, kPapel, TextAlignment::Center, FontStyle::Bold);
  vista.Email =
      TextoEn(Ancha("Correo", c, 90), "", kLetraPequena + 4, kGris, TextAlignment::Center, FontStyle::Regular);
  Hueco(c, 0.3f);
  BotonApilado("Perfil", c, "Jugar", "partidaEnLinea", kAcento, kTinta, 840, 140);
  BotonApilado("Perfil", c, "BuscarRival", "buscarRival", kAcento, kTinta, 840, 140);
  // Only one of the two is offered, in one place: sign in while signed out,
  // sign out while signed in.
  SceneObject& sesion = Pieza("Sesion", c, 840, 140);
  vista.LoginIn =
      Boton("Perfil/IniciarSesion", Relleno("IniciarSesion", sesion), "iniciarSesion", false, kPapel, kTinta);
  vista.LoginOut = Boton("Perfil/CerrarSesion", Relleno("CerrarSesion", sesion), "cerrarSesion", false, kPapel, kTinta);
  Hueco(c);
  VolverApilado("Perfil", c);
  o_.perfil = p;
  Registrar("perfil", p, "Perfil/Volver");
}

void PantallaOnline::ErrorSesion() {
  SceneObject& p = Panel("ErrorSesionMenu");
  SceneObject& c = Contenido(p, 40);
  Hueco(c);
  TituloApilado(c, "error");
  o_.error =
      TextoEn(Ancha("Mensaje", c, 400), "", kLetraPequena + 8, kPapel, TextAlignment::Center, FontStyle::Regular);
  o_.error->wrap = true;
  BotonApilado("ErrorSesion", c, "Aceptar", "aceptar", kAcento, kTinta, 840, 140);
  Hueco(c);
  o_.errorSesion = p;
  Registrar("errorSesion", p, "ErrorSesion/Aceptar");
  o_.login()->LoginErrorMenuGO = p;
  o_.login()->ErrorText = o_.error;
}

void PantallaOnline::SinInternet() {
  // The animated panel without an animation: its root stays on, its content
  // follows the panel's "show" / "hide".
  SceneObject& raiz = Relleno("SinInternetMenu", *lienzo_);
  menu& panel = raiz.AddComponent<menu>();
  SceneObject& p = Relleno("Contenido", raiz);
  Columna(p, kPizarra);
  SceneObject& c = Contenido(p, 40);
  Hueco(c);
  TituloApilado(c, "sinConexion", kLetraBoton + 8);
  Traducido(Ancha("Pregunta", c, 220), "errorRed", kLetraBoton, kGris).wrap = true;
  BotonApilado("SinInternet", c, "Aceptar", "aceptar", kAcento, kTinta, 840, 140);
  Hueco(c);
  raiz.AddComponent<ContenidoPorMensajes>().contenido = p;
  p.SetActive(false);
  o_.sinInternet = raiz;
  // Shown while its content is: that is the panel the probe and the back key see.
  Registrar("sinInternet", p, "SinInternet/Aceptar");
  o_.login()->NoInternetMenu = panel;
}

void PantallaOnline::DialogoOnline() {
  // Opened by name ("showMenu"), so its root stays on.
  SceneObject& raiz = Relleno("DialogoOnlineMenu", *lienzo_);
  SceneObject& p = Relleno("Contenido", raiz);
  Columna(p, Color{0.05f, 0.06f, 0.09f, 0.92f});
  // A card in the middle of the column: title, description, yes and no.
  SceneObject& c = Contenido(p, 0);
  Hueco(c);
  SceneObject& tarjeta = Ancha("Tarjeta", c, 760);
  Hueco(c);
  Imagen(tarjeta, "panel", kPizarraClara, true);
  auto& pila = tarjeta.AddComponent<VerticalStack>(30.f);
  pila.padding = Padding::All(40);
  UiDialogo& vista = raiz.AddComponent<UiDialogo>();
  vista.tituloText =
      TextoEn(Pieza("Titulo", tarjeta, -1, 150), "", kLetraBoton + 8, kPapel, TextAlignment::Center, FontStyle::Bold);
  vista.tituloText->wrap = true;
  vista.tituloDescripcion = TextoEn(Pieza("Descripcion", tarjeta, -1, 200), "", kLetraPequena + 8, kGris,
                                    TextAlignment::Center, FontStyle::Regular);
  vista.tituloDescripcion->wrap = true;
  Hueco(tarjeta);
  SceneObject& respuestas = Hilera("Respuestas", tarjeta, 40);
  respuestas.AddComponent<LayoutElement>(-1.f, 160.f);
  const auto respuesta = [&](const std::string& nombre, Color fondo) -> Button& {
    SceneObject& o = Pieza(nombre, respuestas, 0, -1);
    o.GetComponent<LayoutElement>()->flexibleWidth = 1;
    return Boton("DialogoOnline/" + nombre, o, nombre, true, fondo, kTinta);
  };
  vista.SiButton = respuesta("Si", kAcento);
  vista.NoButton = respuesta("No", kPapel);
  raiz.AddComponent<ContenidoPorMensajes>().contenido = p;
  p.SetActive(false);
  Dialogo& dialogo = s_.CreateObject("DialogoOnline").AddComponent<Dialogo>();
  dialogo.dialogoMenu = vista;
  o_.dialogo = dialogo;
  o_.dialogoPanel = raiz;
  Registrar("dialogoOnline", p, "DialogoOnline/No");
  o_.juegoOnline->DialogoServidor = dialogo;
}

void PantallaOnline::BuscarRival() {
  SceneObject& p = Panel("BuscarRivalMenu");
  SceneObject& c = Contenido(p, 20);
  TituloApilado(c, "buscarRival", kLetraBoton + 16);
  BuscarRivalOnline& buscar = *o_.buscar;
  BotonApilado("BuscarRival", c, "Rapida", "partidaRapida", kAcento, kTinta, 840, 130);
  BotonApilado("BuscarRival", c, "Invitar", "invitar", kPapel, kTinta, 840, 130);
  // The invite's code, large, for the player to read out or type into a message.
  buscar.TextoCodigo =
      TextoEn(Ancha("Codigo", c, 120), "", kLetraTitulo, kAcento, TextAlignment::Center, FontStyle::Bold);
  o_.codigoAmigo = Campo(c, "CodigoAmigo", "codigoAmigo");
  buscar.CampoCodigo = o_.codigoAmigo;
  BotonApilado("BuscarRival", c, "Unirse", "unirse", kPapel, kTinta, 840, 130);
  o_.estadoBuscar =
      TextoEn(Ancha("Estado", c, 170), "", kLetraPequena + 8, kPapel, TextAlignment::Center, FontStyle::Regular);
  o_.estadoBuscar->wrap = true;
  buscar.TextoEstado = o_.estadoBuscar;
  Hueco(c);
  BotonApilado("BuscarRival", c, "Cancelar", "cancelar", kPizarraClara, kPapel, 840, 120);
  VolverApilado("BuscarRival", c);
  o_.buscarPanel = p;
  Registrar("buscarRival", p, "BuscarRival/Volver");
}

void PantallaOnline::Revancha() {
  // On the end screen, above its menu button: shown only at the end of an online game.
  SceneObject& c = *e_.finJuego->FindChild("Contenido");
  SceneObject& texto = Ancha("Revancha", c, 80);
  o_.juegoOnline->TextoRevancha = TextoEn(texto, "", kLetraPequena + 6, kPapel, TextAlignment::Center, FontStyle::Bold);
  Button& pedir = BotonApilado("Fin", c, "Revancha", "revancha", kAcento, kTinta);
  SceneObject& respuesta = Hilera("RespuestaRevancha", c, 30);
  respuesta.AddComponent<LayoutElement>(840.f, 130.f);
  const auto boton = [&](const std::string& nombre, const std::string& id, Color fondo) {
    SceneObject& o = Pieza(nombre, respuesta, 0, -1);
    o.GetComponent<LayoutElement>()->flexibleWidth = 1;
    Boton("Fin/" + nombre, o, id, false, fondo, kTinta);
  };
  boton("AceptarRevancha", "aceptar", kAcento);
  boton("RechazarRevancha", "rechazar", kPapel);
  // Before the menu button, in the column's order.
  if (SceneObject* menu = c.FindChild("Menu")) {
    const int donde = menu->siblingIndex();
    texto.SetSiblingIndex(donde);
    pedir.owner().SetSiblingIndex(donde + 1);
    respuesta.SetSiblingIndex(donde + 2);
  }
  o_.juegoOnline->BotonRevancha = pedir.owner();
  o_.juegoOnline->RespuestaRevancha = respuesta;
  pedir.owner().SetActive(false);
  respuesta.SetActive(false);
}

void PantallaOnline::BotonPrincipal() {
  // Between multiplayer and the store, in the main menu's stack of buttons.
  SceneObject& botones = *e_.principal->FindChild("Contenido")->FindChild("Botones");
  BotonApilado("Principal", botones, "Online", "Online", kPapel, kTinta, 840, kAltoBotonMenu);
  botones.FindChild("Online")->SetSiblingIndex(botones.FindChild("Multijugador")->siblingIndex() + 1);
}

void PantallaOnline::BotonVerJuego() {
  // In the scoreboard's turn row, where the hint button of a match against
  // the computer stands: the other player's lines come only with the game's
  // state, which the player asks for here.
  SceneObject& estado = *e_.marcador->FindChild("Cabecera")->FindChild("Estado");
  SceneObject& o = Pieza("VerJuego", estado, 400, 90);
  Boton("Marcador/VerJuego", o, "verJuego", false, kPapel, kTinta, kLetraPequena + 4);
  auto& solo = e_.marcador->AddComponent<SoloEnPartidaOnline>();
  solo.tablero = e_.tablero;
  solo.controlador = e_.controlador;
  solo.objeto = o;
  o.SetActive(false);
  // Beside it, the time the seat in turn has left.
  SceneObject& tiempo = Pieza("Tiempo", estado, 90, 90);
  o_.juegoOnline->TextoTiempo = TextoEn(tiempo, "", kLetraPequena + 4, kPapel, TextAlignment::Center, FontStyle::Bold);
  // While the push channel is down, "Reconectando…" in a row of its own at
  // the top of the header, which grows by it.
  SceneObject& cabecera = *e_.marcador->FindChild("Cabecera");
  SceneObject& aviso = Pieza("AvisoConexion", cabecera, -1, kAltoAvisoConexion);
  aviso.SetSiblingIndex(0);
  Imagen(aviso, "boton", kPizarraClara);
  o_.juegoOnline->TextoConexion = TextoEn(Elemento("Texto", aviso, {0, 0}, {1, 1}, {30, 10}, {-30, -10}), "",
                                          kLetraBoton - 8, kPapel, TextAlignment::Center, FontStyle::Bold);
  o_.juegoOnline->AvisoConexion = aviso;
  aviso.SetActive(false);
  auto& soloTiempo = e_.marcador->AddComponent<SoloEnPartidaOnline>();
  soloTiempo.tablero = e_.tablero;
  soloTiempo.controlador = e_.controlador;
  soloTiempo.objeto = tiempo;
  tiempo.SetActive(false);
}

void PantallaOnline::Enlazar() {
  const Ref<Component> identidad = o_.identidad;
  const Ref<JuegoOnlinePuntosYCajas> online = o_.juegoOnline;
  Ref<SesionOnline> sesion;
  sesion = *sesion_;
  const EscenaOnline o = o_;
  const Ref<JuegoPuntosYRayas> juego = e_.controlador;

  // Signed in: the online match, asking first only when it would leave an
  // unfinished match; signed out: the sign-in panel.
  const auto jugarEnLinea = [online, sesion, o, juego] {
    SesionOnline* s = sesion.Get();
    if (!s) return;
    if (s->HaIniciadoSesion()) {
      JuegoOnlinePuntosYCajas* j = online.Get();
      if (!j) return;
      const JuegoPuntosYRayas* c = juego.Get();
      if (c && c->HayPartidaSinTerminar()) {
        j->OnClickBuscarOponenteOnline();
        j->NuevoJuegoEncontrado("");
        return;
      }
      Ocultar(o.perfil);
      Ocultar(o.inicioSesion);
      j->OnClickJuegoOnline();
      return;
    }
    s->abrirPerfil = true;
    Mostrar(o.inicioSesion);
  };
  Al("Principal/Online", jugarEnLinea);

  Al("InicioSesion/Entrar", [identidad] {
    if (auto* l = static_cast<FirebaseLoginBackEnd*>(identidad.Get())) l->IniciarSession();
  });
  Al("InicioSesion/Registro", [o] { Mostrar(o.registro); });
  Al("InicioSesion/Anonimo", [identidad] {
    if (auto* l = static_cast<FirebaseLoginBackEnd*>(identidad.Get())) l->RegistroAnonimo();
  });
  Al("InicioSesion/Olvide", [o] { Mostrar(o.recuperar); });
  Al("InicioSesion/Volver", [o, sesion] {
    if (SesionOnline* s = sesion.Get()) s->abrirPerfil = false;
    Ocultar(o.inicioSesion);
  });

  Al("Registro/Crear", [identidad] {
    if (auto* l = static_cast<FirebaseLoginBackEnd*>(identidad.Get())) l->Registro();
  });
  Al("Registro/Volver", [o] { Ocultar(o.registro); });

  Al("Recuperar/Enviar", [identidad] {
    if (auto* l = static_cast<FirebaseLoginBackEnd*>(identidad.Get())) l->OnClickForgotPasswordReset();
  });
  Al("Recuperar/Volver", [o] { Ocultar(o.recuperar); });

  Al("ErrorSesion/Aceptar", [o] { Ocultar(o.errorSesion); });
  Al("SinInternet/Aceptar", [o] {
    if (SceneObject* r = o.sinInternet.Get())
      if (menu* m = r->GetComponent<menu>()) m->hideMenu();
  });

  Al("Perfil/Jugar", jugarEnLinea);
  Al("Perfil/IniciarSesion", [o, sesion] {
    if (SesionOnline* s = sesion.Get()) s->abrirPerfil = true;
    Mostrar(o.inicioSesion);
  });
  // Signing out forgets the session and the stored e-mail and password.
  Al("Perfil/CerrarSesion", [identidad] {
    auto* l = static_cast<FirebaseLoginBackEnd*>(identidad.Get());
    if (!l) return;
    l->CerrarSessionBackEnd();
    l->CerrarSesion();
  });
  Al("Perfil/Volver", [o] { Ocultar(o.perfil); });
  Al("Perfil/BuscarRival", [o] { Mostrar(o.buscarPanel); });

  const Ref<BuscarRivalOnline> buscar = o_.buscar;
  o_.buscar->AlEmparejar = [o] {
    Ocultar(o.buscarPanel);
    Ocultar(o.perfil);
    Ocultar(o.inicioSesion);
  };
  Al("BuscarRival/Rapida", [buscar] {
    if (BuscarRivalOnline* b = buscar.Get()) b->OnClickPartidaRapida();
  });
  Al("BuscarRival/Invitar", [buscar] {
    if (BuscarRivalOnline* b = buscar.Get()) b->OnClickInvitar();
  });
  Al("BuscarRival/Unirse", [buscar] {
    if (BuscarRivalOnline* b = buscar.Get()) b->OnClickUnirse();
  });
  Al("BuscarRival/Cancelar", [buscar] {
    if (BuscarRivalOnline* b = buscar.Get()) b->OnClickCancelar();
  });
  Al("BuscarRival/Volver", [buscar, o] {
    if (BuscarRivalOnline* b = buscar.Get()) b->OnClickCancelar();
    Ocultar(o.buscarPanel);
  });
  Al("Fin/Revancha", [online] {
    if (JuegoOnlinePuntosYCajas* j = online.Get()) j->OnClickRevancha();
  });
  Al("Fin/AceptarRevancha", [online] {
    if (JuegoOnlinePuntosYCajas* j = online.Get()) j->OnClickRevancha();
  });
  Al("Fin/RechazarRevancha", [online] {
    if (JuegoOnlinePuntosYCajas* j = online.Get()) j->OnClickRechazarRevancha();
  });

  Al("Marcador/VerJuego", [online] {
    if (JuegoOnlinePuntosYCajas* j = online.Get()) j->OnClickVerJuego();
  });

  // The dialog answers the match flow itself; a yes also clears the
  // account panels off the board.
  Al("DialogoOnline/Si", [o] {
    Ocultar(o.perfil);
    Ocultar(o.inicioSesion);
  });
}

void PantallaOnline::Construir() {
  if (!e_.juego || !e_.lienzo || !e_.principal) throw std::logic_error("EscenaOnline: the game scene is not built");
  Componentes();
  Identidad();
  // Drawing order: later is on top and takes the touch first.
  Perfil();
  InicioSesion();
  Registro();
  Recuperar();
  BuscarRival();
  DialogoOnline();
  SinInternet();
  ErrorSesion();
  Revancha();
  sesion_->inicioSesion = o_.inicioSesion;
  sesion_->buscar = o_.buscar;
  sesion_->buscarPanel = o_.buscarPanel;
  sesion_->registro = o_.registro;
  sesion_->perfil = o_.perfil;
  BotonPrincipal();
  BotonVerJuego();
  s_.CreateObject("EscenaOnline").AddComponent<ReferenciasOnline>().escena = o_;
}

}  // namespace

void UnirseAlIniciarSesion(const Scene& scene, const std::string& codigo) {
  auto* sesion = const_cast<SesionOnline*>(scene.FindComponent<SesionOnline>(true));
  if (!sesion || codigo.empty()) return;
  if (sesion->HaIniciadoSesion()) {
    PiezasEscena::Mostrar(sesion->buscarPanel);
    if (BuscarRivalOnline* b = sesion->buscar.Get()) b->UnirseCon(codigo);
    return;
  }
  // Signed out: the sign-in panel first; the token that follows takes the code.
  sesion->codigoPendiente = codigo;
  PiezasEscena::Mostrar(sesion->inicioSesion);
}

// Returns a copy, with all references empty when the scene has no online part, so callers test a
// reference before using it.
EscenaOnline ReferenciasEscenaOnline(const Scene& scene) {
  if (const auto* refs = scene.FindComponent<ReferenciasOnline>(true)) return refs->escena;
  return {};
}

// The screens that open on the online panels, reached through the game's own
// flow: sign-ins are answered by a played-back identity service, with the
// secrets in memory, so a screen never leaves the machine nor touches the
// player's keyring.
namespace pantallas::online {
namespace {

using namespace aperturas;

// The account of the online screens: what the player types, and the
// identity service's answer to a sign-in with it.
constexpr const char* kCorreoMuestra = "ana.lopez@example.com";
constexpr const char* kClaveMuestra = "clave-de-ana";

HttpOutcome InicioAceptado() {
  HttpOutcome r;
  r.status = 200;
  r.statusLine = "HTTP/1.1 200 OK";
  r.text = std::string(R"({"kind":"identitytoolkit#VerifyPasswordResponse","localId":"uid-ana","email":")") +
           kCorreoMuestra + R"(","displayName":"Ana-López","idToken":"token-de-muestra","registered":true,)" +
           R"("refreshToken":"r","expiresIn":"3600"})";
  return r;
}

HttpOutcome InicioRechazado() {
  HttpOutcome r;
  r.status = 400;
  r.statusLine = "HTTP/1.1 400 Bad Request";
  r.text = R"({"error":{"code":400,"message":"INVALID_PASSWORD","errors":[{"message":"INVALID_PASSWORD"}]}})";
  return r;
}

HttpOutcome Ok(std::string texto) {
  HttpOutcome r;
  r.status = 200;
  r.statusLine = "HTTP/1.1 200 OK";
  r.text = std::move(texto);
  return r;
}

// A finished 3 x 3 game of the sample account (seat 1) against Bea, who won and asks
// for a rematch.
std::string FinConRevancha() {
  std::string vacio;
  for (int k = 0; k < 9; ++k) vacio += "no,no,no|";
  return R"({"id":"10","Tamanio":"3x3","idJuego":"7","tablero":")" +
         std::string("1,1,1|2,1,2|2,2,2|1,1,no|2,2,2|1,2,no|2,no,no|2,no,no|no,no,no|") +
         R"(","cajas":"120120000","idJugador1":"uid-ana","idJugador2":"uid-bea","nombreJugador1":"Ana-López",)"
         R"("nombreJugador2":"Bea","skinJugador1":"1","skinJugador2":"2","puntosJugador1":"1","puntosJugador2":"3",)"
         R"("turno":"2","jugadorIdTurno":"","estado":"terminado","resultado":"jugador2","segundosRestantes":"",)"
         R"("version":"13","totalJugadas":"12","revancha":"2"})";
}

// The screen's network answers a sign-in with `respuesta` (and the game
// server's paths with `mas`), and its secrets stay in memory.
void RedDeMuestra(Scene& scene, HttpOutcome respuesta, std::vector<TransporteGrabado::Respuesta> mas = {}) {
  Engine& engine = scene.engine();
  engine.SetService(
      std::make_shared<SecureStore>(engine.logger(), "puntos-pantalla", SecureStore::Backend::MemoryOnly));
  std::vector<TransporteGrabado::Respuesta> respuestas{
      {std::string(FirebaseLoginBackEnd::kRutaIniciarSession), std::move(respuesta)}};
  for (TransporteGrabado::Respuesta& r : mas) respuestas.push_back(std::move(r));
  engine.SetService(std::make_shared<HttpClient>(engine, std::make_unique<TransporteGrabado>(std::move(respuestas))));
}

// Taps a text entry of the online panels and types `texto` into it, as a player does.
Guion::Paso Escribir(Ref<InputField> EscenaOnline::*campo, std::string texto) {
  auto etapa = std::make_shared<int>(0);
  return [campo, texto = std::move(texto), etapa](Guion& g) {
    InputField* entrada = (ReferenciasEscenaOnline(g.engine().scene()).*campo).Get();
    if (!entrada) {
      g.log().Error("guion: no text entry to type into");
      return true;
    }
    if (*etapa == 0) {
      if (g.TocarObjeto(entrada->owner())) *etapa = 1;
      return false;
    }
    if (!entrada->isFocused()) return false;
    g.engine().input().Type(texto);
    return true;
  };
}

// From the main menu, the player signs in with the sample account.
std::vector<Guion::Paso> IniciarSesion() {
  return {Tocar("Principal/Online"), Escribir(&EscenaOnline::correo, kCorreoMuestra),
          Escribir(&EscenaOnline::contrasena, kClaveMuestra), Esperar(0.1), Tocar("InicioSesion/Entrar")};
}

// Signed in with the identity service answering `respuesta` (the game server
// answering as `servidor` says), then `despues`.
ScreenEntry TrasIniciarSesion(std::string nombre, std::string ayuda, HttpOutcome (*respuesta)(),
                              std::vector<Guion::Paso> despues,
                              std::vector<TransporteGrabado::Respuesta> servidor = {}) {
  return {std::move(nombre), std::move(ayuda), SinArgumento,
          [respuesta, despues, servidor](Scene& s, std::string_view, const OpcionesPantalla& o) {
            RedDeMuestra(s, respuesta(), servidor);
            std::vector<Guion::Paso> pasos = IniciarSesion();
            pasos.insert(pasos.end(), despues.begin(), despues.end());
            pasos.push_back(Esperar(0.3));
            ConstruirConGuion(s, o, std::move(pasos));
          }};
}

[[maybe_unused]] const bool registrada = RegistrarPantalla<PantallaOnline>(
    1500,
    {{"sesion", "the online sign-in panel (signed out)", SinArgumento, DesdeMenu({Tocar("Principal/Online")})},
     {"registro", "the online account form", SinArgumento,
      DesdeMenu({Tocar("Principal/Online"), Tocar("InicioSesion/Registro")})},
     // The flow's own "play online" action: no account or server is needed to see
     // the board an online match opens on, with its refresh button.
     {"online", "an online match as it opens: the 8 x 8 board and the refresh button", SinArgumento,
      DesdeMenu({[](Guion& g) {
                   if (auto* j = ReferenciasEscenaOnline(g.owner().scene()).juegoOnline.Get()) j->OnClickJuegoOnline();
                   return true;
                 },
                 Esperar(0.7)})},
     TrasIniciarSesion("perfil",
                       "the online profile of a player just signed in (the identity service's answer played back)",
                       InicioAceptado, {}),
     // Online play asks first only when it would leave a match: here one is paused.
     {"dialogo", "the question before an online match leaves a paused one, asked from the profile", SinArgumento,
      [](Scene& s, std::string_view, const OpcionesPantalla& o) {
        RedDeMuestra(s, InicioAceptado());
        std::vector<Guion::Paso> pasos = PartidaArcade(4, o);
        for (Guion::Paso paso : {Tocar("Marcador/Menu"), Esperar(0.3), Tocar("Pausa/Menu"), Esperar(0.3)})
          pasos.push_back(std::move(paso));
        for (Guion::Paso& paso : IniciarSesion()) pasos.push_back(std::move(paso));
        pasos.push_back(Tocar("Perfil/Jugar"));
        pasos.push_back(Esperar(0.3));
        ConstruirConGuion(s, o, std::move(pasos));
      }},
     TrasIniciarSesion(
         "rival", "the rival search of a signed-in player, waiting in the quick-match queue", InicioAceptado,
         {Tocar("Perfil/BuscarRival"), Tocar("BuscarRival/Rapida")},
         {{"/PartidaRapida", Ok(R"({"resultado":"esperando"})")}, {"/Espera", Ok(R"({"resultado":"esperando"})")}}),
     TrasIniciarSesion("invitar", "an invite's code, shown to hand a friend while the player waits", InicioAceptado,
                       {Tocar("Perfil/BuscarRival"), Tocar("BuscarRival/Invitar")},
                       {{"/Invitar", Ok(R"({"resultado":"esperando","codigo":"K7M2QX","caduca":"600"})")},
                        {"/Espera", Ok(R"({"resultado":"esperando","codigo":"K7M2QX","caduca":"598"})")}}),
     TrasIniciarSesion("revancha", "the end of an online game lost to a rival who asks for a rematch", InicioAceptado,
                       {Tocar("Perfil/Volver"),
                        [](Guion& g) {
                          const EscenaOnline refs = ReferenciasEscenaOnline(g.owner().scene());
                          if (auto* j = refs.juegoOnline.Get()) {
                            j->EnVivo = false;
                            j->OnClickJuegoOnline();
                            j->OnClickVerJuego();
                          }
                          return true;
                        },
                        Esperar(2.5)},
                       {{"/VerJuego/", Ok(FinConRevancha())}}),
     TrasIniciarSesion("error-sesion", "the sign-in error: the identity service refused the password typed",
                       InicioRechazado, {}),
     {"sin-internet", "the panel a start without a network shows", SinArgumento,
      [](Scene& s, std::string_view, const OpcionesPantalla& o) {
        s.engine().Service<DeviceService>().SetNetworkReachable(false);
        ConstruirConGuion(s, o, {Esperar(0.3)});
      }}});

}  // namespace
}  // namespace pantallas::online

}  // namespace puntos
