/*
 * Turns sign-in, sign-up and password-reset actions into JSON POSTs and applies their answers to
 * the session. The operations build a body and hand it to Enviar, which tags the request with its
 * Operacion; Respuesta or Rechazo then finishes it. A 200 answer fills `user`, and GetToken
 * publishes its token by message, which VerificarIdFirebase turns into the default header. The
 * typed e-mail and password wait in members until the answer arrives, because they are stored on
 * the device only after success. verificarSesionAnterior later feeds those stored values back
 * through IniciarSession.
 */
#include "Tavix/identidad/FirebaseLoginBackEnd.h"

#include <cstdio>

#include "Tavix/Mensajes.h"
#include "Tavix/identidad/FalloIdentidad.h"
#include "Tavix/idioma/idiomaV2.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SecureStore.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapper.h"
#include "platform/services/DeviceService.h"

namespace puntos {

namespace {

// Characters (UTF-8 code points) of a typed text.
std::size_t Caracteres(std::string_view s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "niño" is 5 bytes but
  // counts 4.
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Percent-encoding of one query or form value (RFC 3986 unreserved kept).
std::string Codificar(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: with a signed char, a byte above 0x7F would give a negative index
  // into kHex. "@" (0x40) becomes "%40" and "é" becomes "%C3%A9".
  for (unsigned char c : s) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// A missing field reads as empty text, so the length checks of the callers refuse it like a blank
// one.
std::string Texto(const Ref<InputField>& campo) { return campo ? campo->text() : std::string(); }

}  // namespace

FirebaseLoginBackEnd::FirebaseLoginBackEnd() {
  // VerificarIdFirebase, RegistroInternoBackEnd and CerrarSession are virtual, so a call through
  // these member pointers reaches a subclass's override.
  receive(mensajes::kVerificarIdFirebase, &FirebaseLoginBackEnd::VerificarIdFirebase);
  receive(mensajes::kRegistroInternoBackEnd, &FirebaseLoginBackEnd::RegistroInternoBackEnd);
  receive(mensajes::kCerrarSession, &FirebaseLoginBackEnd::CerrarSession);
  // The operations without arguments, for buttons and callers wired by name.
  receive(mensajes::kIniciarSession, &FirebaseLoginBackEnd::IniciarSession);
  receive(mensajes::kRegistro, &FirebaseLoginBackEnd::Registro);
  receive(mensajes::kRegistroAnonimo, &FirebaseLoginBackEnd::RegistroAnonimo);
  receive(mensajes::kOnClickForgotPasswordReset, &FirebaseLoginBackEnd::OnClickForgotPasswordReset);
  receive(mensajes::kVerificarSesionAnterior, &FirebaseLoginBackEnd::verificarSesionAnterior);
  receive(mensajes::kGetToken, &FirebaseLoginBackEnd::GetToken);
  receive(mensajes::kCerrarSesion, &FirebaseLoginBackEnd::CerrarSesion);
  receive(mensajes::kOnClickCerrarSessionBackEnd, &FirebaseLoginBackEnd::OnClickCerrarSessionBackEnd);
  receive(mensajes::kCerrarSessionBackEnd, &FirebaseLoginBackEnd::CerrarSessionBackEnd);
  receive(mensajes::kOnClickSetCredenciales, &FirebaseLoginBackEnd::OnClickSetCredenciales);
}

void FirebaseLoginBackEnd::Start() {
  loginErrorMenu_.Reset();
  if (LoginErrorMenuGO) {
    // The panel is recognised by its interface, and the first component that has it wins. The
    // reference is kept as a Component, so LoginErrorMenu casts it back at each use.
    for (Component* c : LoginErrorMenuGO->GetComponents<Component>()) {
      if (dynamic_cast<IMenuControlador*>(c)) {
        loginErrorMenu_.Reset(c);
        break;
      }
    }
  }
  // Runs last, so an override of InitializeFirebase can already show errors in the panel.
  InitializeFirebase();
}

IMenuControlador* FirebaseLoginBackEnd::LoginErrorMenu() const {
  return dynamic_cast<IMenuControlador*>(loginErrorMenu_.Get());
}

void FirebaseLoginBackEnd::MostrarError(const std::string& mensaje) {
  if (ErrorText) ErrorText->text = mensaje;
  if (IMenuControlador* panel = LoginErrorMenu()) panel->showMenu();
}

std::string FirebaseLoginBackEnd::Direccion(std::string_view base, std::string_view ruta) const {
  return std::string(base) + std::string(ruta) + "?key=" + Codificar(WebApiKey);
}

// `op` is captured by value in both callbacks, since it is the only thing that tells Respuesta
// which operation an answer belongs to.
void FirebaseLoginBackEnd::Enviar(Operacion op, std::string_view base, std::string_view ruta, std::string cuerpo) {
  HttpClient::Of(engine())
      .Post(Direccion(base, ruta), std::move(cuerpo))
      .BoundTo(*this)
      .Then([this, op](const HttpResponse& r) { Respuesta(op, r); })
      .Catch([this, op](const HttpError& e) { Rechazo(op, e); });
}

void FirebaseLoginBackEnd::IniciarSession() {
  // Kept in members because Respuesta stores them once the service has accepted them.
  email = Texto(UsuarioInputField);
  password = Texto(PasswordInputField);
  // Too short an entry is refused here without sending a request; lengths are in characters, not
  // bytes.
  if (Caracteres(email) < 7 || Caracteres(password) < 4) {
    MostrarError(std::string(kCorreoOClaveCortos));
    return;
  }
  Enviar(Operacion::IniciarSession, urlBaseV3, kRutaIniciarSession,
         "{\"email\":" + JsonString(email) + ",\"password\":" + JsonString(password) + ",\"returnSecureToken\":true}");
}

void FirebaseLoginBackEnd::Registro() {
  email = Texto(UsuarioRegistroInputField);
  password = Texto(PasswordRegistroInputField);
  std::string nombre = Texto(NombreInputField);
  // This default survives only when NombreInputField is not set: a field that is present but empty
  // is stopped by the length check below. The same holds for the random surname.
  if (nombre.empty()) nombre = "Usuario";
  std::string apellido = Texto(ApellidoInputField);
  if (apellido.empty()) {
    char numero[16];
    // Both bounds are included. The number is padded to at least five digits, so 42 gives "00042",
    // and the longest has seven, which fits the buffer with its terminator.
    std::snprintf(numero, sizeof numero, "%05d", std::uniform_int_distribution<int>(0, 9999998)(azar_));
    apellido = numero;
  }
  // Reads the fields again instead of the local copies, so a filled-in default does not pass for
  // typed text.
  if ((NombreInputField && Caracteres(NombreInputField->text()) < 2) ||
      (ApellidoInputField && Caracteres(ApellidoInputField->text()) < 2)) {
    MostrarError(std::string(kFaltaNombre));
    return;
  }
  if (Caracteres(email) < 7 || Caracteres(password) < 4) {
    MostrarError(std::string(kRegistroCorto));
    return;
  }
  // "Ana" and "Ruiz" are sent as "Ana-Ruiz".
  const std::string displayName = nombre + "-" + apellido;
  Enviar(Operacion::Registro, urlBaseV3, kRutaRegistro,
         "{\"displayName\":" + JsonString(displayName) + ",\"email\":" + JsonString(email) +
             ",\"password\":" + JsonString(password) + ",\"returnSecureToken\":true}");
}

void FirebaseLoginBackEnd::RegistroAnonimo() {
  Enviar(Operacion::Anonimo, urlBaseV1, kRutaRegistroAnonimo, "{\"returnSecureToken\":true}");
}

void FirebaseLoginBackEnd::IniciarSessionTokenFacebook(const std::string& tokenFacebook, const std::string&,
                                                       const std::string&) {
  // postBody is a form inside a JSON string: each value form-encoded, then
  // the whole escaped as JSON.
  const std::string postBody =
      "access_token=" + Codificar(tokenFacebook) + "&providerId=" + Codificar(providerIdFacebook);
  // Without the form encoding, a "&" in the token would end its value early and a "+" would be
  // read as a space.
  Enviar(Operacion::Facebook, urlBaseV1, kRutaFacebook,
         "{\"postBody\":" + JsonString(postBody) + ",\"requestUri\":" + JsonString(requestUri) +
             ",\"returnIdpCredential\":true,\"returnSecureToken\":true}");
}

void FirebaseLoginBackEnd::ForgotPasswordReset(const std::string& mail) {
  Enviar(Operacion::RecuperarPassword, urlBaseV1, kRutaRecuperarPassword,
         "{ \"requestType\":\"PASSWORD_RESET\",\"email\":" + JsonString(mail) + "}");
}

void FirebaseLoginBackEnd::EnviaEmailVerifiacion(const std::string& LocalId) {
  HttpClient::Of(engine()).Post(Direccion(urlBaseV3, kRutaVerificacion),
                                "{\"requestType\":\"VERIFY_EMAIL\",\"idToken\":" + JsonString(LocalId) + "}");
}

void FirebaseLoginBackEnd::Respuesta(Operacion op, const HttpResponse& r) {
  log().Info("Response StatusCode: " + std::to_string(r.status));
  if (r.status != 200) {
    MostrarError("StatusCode: " + std::to_string(r.status));
    return;
  }
  // Throws on a text the mapper cannot read: the request then counts as
  // rejected and `user` stays as it was.
  user = FromJson<FirebaseWebAuthUserTavix>(r.text);
  // From here on `user` holds a value, which GetToken and the switch below rely on.
  if (InicioSessionMenu) InicioSessionMenu->SendMessage(mensajes::kHideMenu);
  GetToken();

  PreferenceStore& prefs = engine().preferences();
  SecureStore& secretos = SecureStore::Of(engine());
  switch (op) {
    case Operacion::IniciarSession:
      prefs.SetString("UserEmail", email);
      secretos.Set(kSecretoPassword, password);
      break;
    case Operacion::Registro:
      prefs.SetString("UserEmail", email);
      secretos.Set(kSecretoPassword, password);
      // Sent after GetToken, so the token has been published before the new user is announced.
      SendMessage(mensajes::kRegistroInternoBackEnd, *user);
      break;
    case Operacion::Facebook:
      // Taken from the answer, because the `email` member holds the last typed attempt and a
      // Facebook sign-in types none.
      prefs.SetString("UserEmail", user->email);
      prefs.SetString("displayName", user->displayName);
      secretos.Set(kSecretoToken, user->idToken);
      prefs.SetString("localId", user->localId);
      break;
    case Operacion::Anonimo:
    case Operacion::RecuperarPassword: prefs.SetString("localId", user->localId); break;
  }
}

void FirebaseLoginBackEnd::Rechazo(Operacion, const HttpError& e) {
  // The transport's and the service's own words are for the log; the player
  // reads what went wrong in their language.
  const FalloIdentidad fallo = ClasificarFallo(e, engine().Service<DeviceService>().networkReachable());
  log().Info("error Message: " + e.message + (e.text.empty() ? "" : " (" + e.text + ")"));
  MostrarError(idiomaV2::textoTraducido(engine(), TextoFallo(fallo)));
}

void FirebaseLoginBackEnd::OnClickForgotPasswordReset() {
  const std::string mail = Texto(ResetPasswordInputField);
  // A shorter entry is ignored without a message.
  if (Caracteres(mail) > 4) ForgotPasswordReset(mail);
}

void FirebaseLoginBackEnd::verificarSesionAnterior() {
  // Checked first, so that an offline device opens its own panel and no request is tried.
  if (!engine().Service<DeviceService>().networkReachable()) {
    if (ErrorText) ErrorText->text = idiomaV2::textoTraducido(engine(), kSinInternet);
    if (NoInternetMenu) NoInternetMenu->showMenu();
    return;
  }
  // The stored values go into the fields because IniciarSession reads them from there.
  if (UsuarioInputField) UsuarioInputField->SetText(engine().preferences().GetString("UserEmail"));
  if (PasswordInputField) PasswordInputField->SetText(SecureStore::Of(engine()).Get(kSecretoPassword));
  // A user already signed in during this run only has its token published again; no new sign-in is
  // sent.
  if (user && user->haIniciadoSesion()) {
    GetToken();
    return;
  }
  // Both texts must be present, so the empty strings written by CerrarSesion prevent an automatic
  // sign-in.
  if (UsuarioInputField && PasswordInputField && !UsuarioInputField->text().empty() &&
      !PasswordInputField->text().empty())
    IniciarSession();
}

void FirebaseLoginBackEnd::GetToken() {
  // With no user yet, an empty one is shown and an empty token published, which also empties the
  // "Authorization" header.
  const FirebaseWebAuthUserTavix actual = user.value_or(FirebaseWebAuthUserTavix{});
  if (MenuFirebase) MenuFirebase->setFirebaseWebAuthUserTavix(actual);
  Token = actual.idToken;
  SendMessage(mensajes::kVerificarIdFirebase, Token);
}

void FirebaseLoginBackEnd::VerificarIdFirebase(const std::string& token) {
  HttpClient::Of(engine()).SetDefaultHeader("Authorization", token);
}

bool FirebaseLoginBackEnd::BorrarSecretos(SecureStore& secretos) {
  // Each removal runs in its own statement; joined directly with &&, a failed first one would
  // leave the token untouched.
  const bool password = secretos.Remove(kSecretoPassword);
  const bool token = secretos.Remove(kSecretoToken);
  return password && token;
}

void FirebaseLoginBackEnd::CerrarSesion() {
  // Overwrites with empty strings, which verificarSesionAnterior treats as nothing to resume.
  engine().preferences().SetString("UserEmail", "");
  SecureStore::Of(engine()).Set(kSecretoPassword, "");
}

void FirebaseLoginBackEnd::OnClickCerrarSessionBackEnd() {
  // The session is emptied before the message goes out, so its receivers find no signed-in user.
  CerrarSessionBackEnd();
  SendMessage(mensajes::kCerrarSession);
}

void FirebaseLoginBackEnd::CerrarSessionBackEnd() {
  // An empty user rather than none: `*user` below needs a value, and haIniciadoSesion is false for
  // it.
  user = FirebaseWebAuthUserTavix{};
  engine().preferences().SetString("UserEmail", "");
  engine().preferences().SetString("localId", "");
  if (MenuFirebase) MenuFirebase->setFirebaseWebAuthUserTavix(*user);
  // A signed-out player's requests no longer carry the old token.
  Token.clear();
  HttpClient::Of(engine()).SetDefaultHeader("Authorization", "");
}

void FirebaseLoginBackEnd::OnClickSetCredenciales() {
  if (UsuarioInputField) UsuarioInputField->SetText(credencialesPruebaEmail);
  if (PasswordInputField) PasswordInputField->SetText(credencialesPruebaPassword);
}

// The notice reuses the error panel, although nothing has failed.
void FirebaseLoginBackEnd::CerrarSession() { MostrarError(std::string(kCerrarSession)); }

}  // namespace puntos
