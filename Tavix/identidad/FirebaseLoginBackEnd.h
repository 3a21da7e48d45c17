#pragma once
// FirebaseLoginBackEnd: the kit's client of the identity service (the
// Firebase Authentication REST interface). Signs players up and in (e-mail
// and password, anonymously, or with a Facebook access token), sends
// password-reset and verification e-mails, keeps the session on the device
// and publishes the ID token, which becomes the HTTP client's default
// "Authorization" header (the raw token, no scheme word).
//
// Requests are POSTs of JSON bodies to one of two base addresses (settings,
// pointing at the local emulator by default) plus the path and
// "?key=" + WebApiKey. Typed values go into the bodies as escaped JSON
// strings and the key into the query percent-encoded; for ordinary text the
// bodies are exactly the designed ones.
//
// Answers: status 200 maps the text into `user`, hides the sign-in panel,
// publishes the token and stores the session; another status below 400 shows
// "StatusCode: " + code; a rejection shows the translated sentence of its
// kind (FalloIdentidad.h: no network, no answer, wrong password, unknown
// account, account exists, weak password, too many tries, server error),
// and the transport's message and the service's answer go to the log.
// Errors are shown by writing ErrorText and opening the error panel.
//
// Kept on the device: "UserEmail", "localId" and "displayName" in the
// preference store; the password ("Password") and the ID token ("idToken")
// in the SecureStore only. Neither a password nor a token is ever logged.
//
// Callbacks are bound to this component: an answer arriving after it is gone
// is dropped. Every reference is optional; a missing one skips its step.

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "Tavix/identidad/FirebaseWebAuthUserTavix.h"
#include "Tavix/identidad/FirebaseWebAuthUserTavixView.h"
#include "Tavix/identidad/IFirebaseLoginBackEnd.h"
#include "Tavix/ui/IMenuControlador.h"
#include "Tavix/ui/menu.h"
#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

struct HttpError;
struct HttpResponse;
class SecureStore;

class FirebaseLoginBackEnd : public ComponentOf<FirebaseLoginBackEnd>, public IFirebaseLoginBackEnd {
 public:
  // The messages shown by the checks and answers.
  static constexpr std::string_view kCorreoOClaveCortos = "Email or password very short";
  static constexpr std::string_view kFaltaNombre = "Falta nombre y apellido";
  static constexpr std::string_view kRegistroCorto = "Error correo o clave muy corta";
  static constexpr std::string_view kSinInternet = "sinInternet";  // text id: "Sin internet."
  static constexpr std::string_view kCerrarSession = "CERRAR SESSION";

  // Paths of the operations.
  static constexpr std::string_view kRutaIniciarSession = "/identitytoolkit/v3/relyingparty/verifyPassword";
  static constexpr std::string_view kRutaRegistro = "/identitytoolkit/v3/relyingparty/signupNewUser";
  static constexpr std::string_view kRutaRegistroAnonimo = "/v1/accounts:signUp";
  static constexpr std::string_view kRutaFacebook = "/v1/accounts:signInWithIdp";
  static constexpr std::string_view kRutaRecuperarPassword = "/v1/accounts:sendOobCode";
  static constexpr std::string_view kRutaVerificacion = "/identitytoolkit/v3/relyingparty/getOobConfirmationCode";

  // The keys of the secrets this client keeps in the SecureStore.
  static constexpr std::string_view kSecretoPassword = "Password";
  static constexpr std::string_view kSecretoToken = "idToken";
  // Removes every secret this client keeps (the session's password and
  // token); true when all are gone.
  static bool BorrarSecretos(SecureStore& secretos);

  FirebaseLoginBackEnd();

  // Scene references, in their authored order.
  Ref<SceneObject> InicioSessionMenu;
  Ref<SceneObject> RegistroMenu;  // held for the scene
  Ref<InputField> NombreInputField;
  Ref<InputField> ApellidoInputField;
  Ref<InputField> UsuarioInputField;
  Ref<InputField> PasswordInputField;
  Ref<InputField> UsuarioRegistroInputField;
  Ref<InputField> PasswordRegistroInputField;
  Ref<Toggle> TerminosCondicionesToggle;  // held for the scene
  Ref<menu> NoInternetMenu;
  Ref<SceneObject> LoginErrorMenuGO;
  Ref<Text> ErrorText;
  Ref<InputField> ResetPasswordInputField;
  Ref<SceneObject> ResetPasswordMenu;  // held for the scene
  Ref<FirebaseWebAuthUserTavixView> MenuFirebase;

  // The last sign-in or sign-up attempt.
  std::string email;
  std::string password;

  // Settings. The key is any text for the emulator; a real project's key
  // comes from the settings file, never from the code.
  std::string WebApiKey = "demo-puntos-key";
  // Base of the version-3 paths ("/identitytoolkit/v3/relyingparty/...").
  std::string urlBaseV3 = "http://127.0.0.1:9099/www.googleapis.com";
  // Base of the version-1 paths ("/v1/accounts:...").
  std::string urlBaseV1 = "http://127.0.0.1:9099/identitytoolkit.googleapis.com";
  // The project's sign-in handler address, sent with a Facebook sign-in.
  std::string requestUri = "http://localhost";
  // The identity service's provider id for Facebook.
  std::string providerIdFacebook = "facebook.com";
  // Test credentials for OnClickSetCredenciales; empty unless set.
  std::string credencialesPruebaEmail;
  std::string credencialesPruebaPassword;

  // The current ID token; empty until one is published.
  std::string Token;
  // The signed-in user; none until the first successful answer.
  std::optional<FirebaseWebAuthUserTavix> user;

  // The error panel's controller, found on LoginErrorMenuGO at start.
  IMenuControlador* LoginErrorMenu() const;

  // Identity-service operations.
  void IniciarSession();
  void Registro();
  void RegistroAnonimo();
  // `correo` and `facebookId` are accepted and not used.
  void IniciarSessionTokenFacebook(const std::string& tokenFacebook, const std::string& correo,
                                   const std::string& facebookId);
  void ForgotPasswordReset(const std::string& mail);
  // Sends the verification e-mail; its answer is ignored.
  void EnviaEmailVerifiacion(const std::string& LocalId);

  // Sends the reset for ResetPasswordInputField when longer than 4 characters.
  void OnClickForgotPasswordReset();
  // Resumes the previous session from the stored e-mail and password.
  void verificarSesionAnterior();
  // Shows the user in the profile view and publishes its token.
  void GetToken();
  // Forgets the stored e-mail and password.
  void CerrarSesion();
  // Signs out, then sends "CerrarSession" to its own object.
  void OnClickCerrarSessionBackEnd();
  // Empties the user, the stored e-mail and localId, and the published token.
  void CerrarSessionBackEnd();
  // Developer action: fills the sign-in fields with the test credentials.
  void OnClickSetCredenciales();
  // No behaviour.
  void IniciarSessionAnonimo() {}
  void OnClickDevLogToken() {}
  void OnFirebaseStart() {}
  // Runs when the component starts; no behaviour here.
  virtual void InitializeFirebase() {}

  // IFirebaseLoginBackEnd.
  void VerificarIdFirebase(const std::string& Token) override;
  void RegistroInternoBackEnd(const FirebaseWebAuthUserTavix&) override {}
  void CerrarSession() override;

  void Start() override;

 protected:
  // Which operation an answer belongs to.
  enum class Operacion { IniciarSession, Registro, Facebook, Anonimo, RecuperarPassword };

  // Writes ErrorText and opens the error panel.
  void MostrarError(const std::string& mensaje);

 private:
  std::string Direccion(std::string_view base, std::string_view ruta) const;
  void Enviar(Operacion op, std::string_view base, std::string_view ruta, std::string cuerpo);
  void Respuesta(Operacion op, const HttpResponse& respuesta);
  void Rechazo(Operacion op, const HttpError& error);

  Ref<Component> loginErrorMenu_;
  std::mt19937 azar_{std::random_device{}()};
};

}  // namespace puntos
