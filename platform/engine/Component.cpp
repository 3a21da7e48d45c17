/*
 * Keeps a component's OnEnable and OnDisable calls in step with its real state, and forwards
 * timers, routines and messages to the engine's scheduler or the owner. SyncLive compares the
 * wanted state with live_ and calls a hook only on a change; EndLive closes the pair before
 * destruction. Most other methods reach the engine through owner_, so they need an owner.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/engine/Engine.h"

namespace puntos {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->engine(); }
Logger& Component::log() const { return engine().logger(); }

void Component::SetEnabled(bool enabled) {
  if (enabled && !enabled_ && owner_) owner_->scene().MarkStartPending();
  enabled_ = enabled;
  SyncLive();
}

void Component::SyncLive() {
  // Before Awake no hook may run, so SetEnabled then changes only the flag.
  if (!owner_ || !awoken_) return;
  const bool should = IsActiveAndEnabled();
  if (should == live_) return;
  // Set before the hook runs, so a nested SetEnabled inside it compares against the new state. It
  // also stays set if OnEnable throws, so OnDisable still follows later.
  live_ = should;
  try {
    if (should) {
      OnEnable();
    } else {
      OnDisable();
    }
  } catch (const std::exception& e) {
    log().Error("Exception in " + TypeName() + (should ? ".OnEnable" : ".OnDisable") + " on '" + owner_->name() +
                "': " + e.what());
  }
}

void Component::EndLive() {
  if (!live_) return;
  // Cleared first, so a repeated call cannot run OnDisable twice.
  live_ = false;
  try {
    OnDisable();
  } catch (const std::exception& e) {
    log().Error("Exception in " + TypeName() + ".OnDisable on '" + owner_->name() + "': " + e.what());
  }
}

bool Component::destroyed() const { return destroyed_ || (owner_ && owner_->destroying()); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && !owner_->destroying() && owner_->activeInHierarchy();
}

void Component::Invoke(std::string_view name, double delay) { engine().scheduler().Invoke(*this, name, delay); }

void Component::InvokeRepeating(std::string_view name, double first, double period) {
  // The negated test also catches NaN, which `period <= 0` would let through.
  if (!(period > 0))
    log().Warning(TypeName() + ": InvokeRepeating " + std::string(name) + " needs a period above 0; called once");
  engine().scheduler().Invoke(*this, name, first, period);
}

void Component::CancelInvoke(std::string_view name) { engine().scheduler().Cancel(*this, name); }
void Component::CancelInvoke() { engine().scheduler().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return engine().scheduler().IsInvoking(*this, name); }
bool Component::IsInvoking() const { return engine().scheduler().IsInvoking(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    log().Warning(TypeName() + ": a routine cannot start on an inactive object");
    return {};
  }
  return engine().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { engine().scheduler().Stop(id); }
void Component::StopAllRoutines() { engine().scheduler().StopAll(*this); }

void Component::SendMessage(std::string_view name, SendOptions options) { owner_->SendMessage(name, options); }

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // The text is copied before the buffer, which __cxa_demangle allocates with malloc, is freed; if
  // demangling fails, the mangled name is used.
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  // Drops the 8 characters of the prefix, so "puntos::Tablero" becomes "Tablero".
  if (name.starts_with("puntos::")) name.erase(0, 8);
  return name;
}

}  // namespace puntos
