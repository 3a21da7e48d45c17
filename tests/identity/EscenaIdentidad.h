#pragma once
// A scene around one FirebaseLoginBackEnd: its input fields, error label and
// panels, the profile view, and a component on the same object that records
// the session hooks. The engine's HTTP client and secure store are set by the
// test (a fake transport and a memory store, or the real ones).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavix/identidad/FirebaseLoginBackEnd.h"
#include "Tavix/identidad/FirebaseWebAuthUserTavixView.h"
#include "Tavix/ui/menu.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace puntos::testing {

// A panel that counts how often it was opened and closed.
class PanelContado : public ComponentOf<PanelContado>, public IMenuControlador {
 public:
  PanelContado() {
    receive("showMenu", &PanelContado::showMenu);
    receive("hideMenu", &PanelContado::hideMenu);
  }
  void showMenu() override { ++abierto; }
  void hideMenu() override { ++cerrado; }
  void actualizarTexto() override {}
  int abierto = 0;
  int cerrado = 0;
};

// Another backend on the identity client's object: records the hooks.
class GanchosSesion : public ComponentOf<GanchosSesion> {
 public:
  GanchosSesion() {
    receive("VerificarIdFirebase", &GanchosSesion::VerificarIdFirebase);
    receive("RegistroInternoBackEnd", &GanchosSesion::RegistroInternoBackEnd);
    receive("CerrarSession", &GanchosSesion::CerrarSession);
  }
  void VerificarIdFirebase(const std::string& token) { tokens.push_back(token); }
  void RegistroInternoBackEnd(const FirebaseWebAuthUserTavix& u) { registros.push_back(u.localId); }
  void CerrarSession() { ++cierres; }
  std::vector<std::string> tokens;
  std::vector<std::string> registros;
  int cierres = 0;
};

struct EscenaIdentidad {
  explicit EscenaIdentidad(Engine& e, bool conCamposDeNombre = true) : engine(e) {
    Scene& s = engine.scene();
    login.InicioSessionMenu = inicio.owner();
    login.UsuarioInputField = Campo("usuario");
    login.PasswordInputField = Campo("password", InputContentType::Password);
    login.UsuarioRegistroInputField = Campo("usuarioRegistro");
    login.PasswordRegistroInputField = Campo("passwordRegistro", InputContentType::Password);
    if (conCamposDeNombre) {
      login.NombreInputField = Campo("nombre");
      login.ApellidoInputField = Campo("apellido");
    }
    login.ResetPasswordInputField = Campo("reset");
    login.LoginErrorMenuGO = error.owner();
    login.ErrorText = s.CreateObject("errorTexto").AddComponent<Text>();
    login.NoInternetMenu = sinInternet;
    login.MenuFirebase = vista;
    vista.DisplayName = s.CreateObject("nombreVista").AddComponent<Text>();
    vista.Email = s.CreateObject("emailVista").AddComponent<Text>();
    vista.LoginIn = s.CreateObject("loginIn").AddComponent<Button>();
    vista.LoginOut = s.CreateObject("loginOut").AddComponent<Button>();
    engine.Step();  // Start
  }

  InputField& Campo(const std::string& nombre, InputContentType tipo = InputContentType::Standard) {
    InputField& f = engine.scene().CreateObject(nombre).AddComponent<InputField>();
    f.contentType = tipo;
    return f;
  }
  const std::string& errorMostrado() const { return login.ErrorText->text; }

  Engine& engine;
  SceneObject& raiz = engine.scene().CreateObject("firebase");
  FirebaseLoginBackEnd& login = raiz.AddComponent<FirebaseLoginBackEnd>();
  GanchosSesion& ganchos = raiz.AddComponent<GanchosSesion>();
  PanelContado& inicio = engine.scene().CreateObject("inicioSesion").AddComponent<PanelContado>();
  PanelContado& error = engine.scene().CreateObject("errorLogin").AddComponent<PanelContado>();
  menu& sinInternet = engine.scene().CreateObject("sinInternet").AddComponent<menu>();
  FirebaseWebAuthUserTavixView& vista =
      engine.scene().CreateObject("perfil").AddComponent<FirebaseWebAuthUserTavixView>();
};

}  // namespace puntos::testing
