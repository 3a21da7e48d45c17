#pragma once
// FirebaseWebAuthUserTavixView: shows who is signed in. While signed out the
// LoginIn button is offered and the labels are empty; while signed in the
// LoginOut button is offered and the labels show the display name and the
// e-mail. A button is offered by activating its object. Every reference is
// optional.

#include "Tavix/identidad/FirebaseWebAuthUserTavix.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class FirebaseWebAuthUserTavixView final : public ComponentOf<FirebaseWebAuthUserTavixView> {
 public:
  FirebaseWebAuthUserTavixView();

  Ref<Text> DisplayName;
  Ref<Text> Email;
  // Not used.
  Ref<Image> Photo;
  Ref<Button> LoginIn;
  Ref<Button> LoginOut;

  // Shows `user`: signed in when its idToken is not empty.
  void setFirebaseWebAuthUserTavix(const FirebaseWebAuthUserTavix& user);

  // Offers LoginIn, hides LoginOut.
  void Start() override;
};

}  // namespace puntos
