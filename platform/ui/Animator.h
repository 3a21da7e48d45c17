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
// Time in a state: each state has a length in seconds (the length of its
// motion; 0 for a state that only holds a pose) and whether it loops. The
// time in the current state runs with the animator's time (frame time times
// speed) from the moment the state became current; a state reached by a
// transition starts at 0 when the transition ends. normalizedTime() is that
// time over the length: a looping state goes past 1 (the whole part counts
// the rounds, cycle() gives the point within the round), a one-shot state
// stops at 1. A state of length 0 is always at 0.
//
// Speed: a negative speed counts as 0: the animator's time stands still, so
// only transitions of duration 0 still switch.
//
// Play(state) jumps to a state at once, ending any transition;
// Play(state, layer, normalizedTime) starts it at that point of its length.
// There is one layer, 0; another layer is logged and ignored. Names that were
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
  float speed = 1;  // multiplies the time that transitions and states see

  // Authoring.
  void AddBool(std::string name, bool initial = false);
  // A state whose motion lasts `length` seconds, played in rounds when
  // `loop`. Adding a name again changes its length and looping.
  void AddState(std::string name, double length = 0, bool loop = true);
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

  // Length in seconds of `state` (0, logged, when there is no such state).
  double stateLength(std::string_view state) const;
  // Length of the current state (0 when it has no states).
  double currentStateLength() const;
  // Seconds of animator time spent in the current state.
  double stateTime() const { return stateTime_; }
  // The time in the current state over its length (see above).
  double normalizedTime() const;
  // The point within the current round, 0 (inclusive) to 1: the fractional
  // part of normalizedTime() for a looping state, normalizedTime() itself
  // for a one-shot state.
  double cycle() const;

  // Jumps to `state` at once, at its start.
  void Play(std::string_view state);
  // Jumps to `state` on `layer` (only 0 exists) at `normalizedTime` of its
  // length (clamped to 0..1 for a one-shot state, at least 0 for a loop).
  void Play(std::string_view state, int layer, double normalizedTime);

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
  struct State {
    std::string name;
    double length;
    bool loop;
  };
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int current_ = 0;
  int transition_ = -1;   // index into transitions_, or -1
  double elapsed_ = 0;    // of the running transition
  double stateTime_ = 0;  // in the current state
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace puntos
