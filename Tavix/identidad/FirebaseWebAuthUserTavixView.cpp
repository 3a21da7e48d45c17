/*
 * Switches the profile display between signed in and signed out. The constructor binds the by-name
 * message to the setter, and the received user's token alone decides which button is offered.
 */
#include "Tavix/identidad/FirebaseWebAuthUserTavixView.h"
#include "Tavix/Mensajes.h"

namespace puntos {

namespace {

void Offer(const Ref<Button>& button, bool shown) {
  if (button) button->owner().SetActive(shown);
}

}  // namespace

FirebaseWebAuthUserTavixView::FirebaseWebAuthUserTavixView() {
  receive(mensajes::kSetFirebaseWebAuthUserTavix, &FirebaseWebAuthUserTavixView::setFirebaseWebAuthUserTavix);
}

void FirebaseWebAuthUserTavixView::Start() {
  Offer(LoginOut, false);
  Offer(LoginIn, true);
}

void FirebaseWebAuthUserTavixView::setFirebaseWebAuthUserTavix(const FirebaseWebAuthUserTavix& user) {
  const bool signedIn = user.haIniciadoSesion();
  Offer(LoginOut, signedIn);
  Offer(LoginIn, !signedIn);
  // Signed out blanks both labels, even if the user passed in still carries a name or e-mail.
  if (DisplayName) DisplayName->text = signedIn ? user.displayName : "";
  if (Email) Email->text = signedIn ? user.email : "";
}

}  // namespace puntos
