#pragma once
// A state machine driven by bool parameters, for UI that animates between
// named states (a panel's "Closed" and "Open"). It holds no clips: drawing
// code reads the current state, the transition in progress and its progress.
//
// Authoring, in code: AddBool declares the parameters, AddState the states
// (the first one added is where the animator begins), AddTransition the
// transitions: from one state to another when every condition (a parameter
// equals a value) holds, taking `duration` seconds.
//
// Stepping, in Update (so only while active and enabled), with
// engine().deltaTime() * speed: when no transition runs, the first transition
// out of the current state whose conditions hold begins; the current state
// stays the old one until the transition has run its duration, then the target
// becomes current and the transitions out of it are looked at at once. A
// transition that has begun runs to its end even if its conditions stop
// holding. A duration of 0 switches within the same Update.
//
// Play(state) jumps to a state at once, ending any transition. Names that were
// not declared are logged (one line per name) and ignored.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace puntos {

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

class Animator final : public ComponentOf<Animator> {
 public:
  float speed = 1;  // multiplies the time that transitions see

  // Authoring.
  void AddBool(std::string name, bool initial = false);
  void AddState(std::string name);
  // Both states must have been added.
  void AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                     double duration);

  // Parameters.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // The state the animator is in (empty when it has no states).
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return !states_.empty() && currentStateName() == name; }
  bool IsInTransition() const { return transition_ >= 0; }
  // The target of the running transition, or empty.
  const std::string& nextStateName() const;
  // How far the running transition is, 0..1 (0 when none runs).
  double transitionProgress() const;

  // Jumps to `state` at once.
  void Play(std::string_view state);

  void Update() override;
  // Advances the machine by `seconds` of animator time (Update calls this with
  // the frame time times speed).
  void Step(double seconds);

 private:
  struct Parameter {
    std::string name;
    bool value;
  };
  struct Transition {
    int from, to;
    std::vector<AnimatorCondition> conditions;
    double duration;
  };

  int StateIndex(std::string_view name) const;
  Parameter* FindParameter(std::string_view name);
  const Parameter* FindParameter(std::string_view name) const;
  bool Holds(const Transition& t) const;
  // Begins the first transition out of the current state that holds.
  bool BeginTransition();
  void Unknown(std::string_view what, std::string_view name) const;

  std::vector<Parameter> parameters_;
  std::vector<std::string> states_;
  std::vector<Transition> transitions_;
  int current_ = 0;
  int transition_ = -1;  // index into transitions_, or -1
  double elapsed_ = 0;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace puntos
