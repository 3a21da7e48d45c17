/*
 * Runs a state machine whose transitions refer to states by index. Authoring calls resolve the
 * names, so states must be added before the transitions between them. SetBool only stores a value;
 * nothing switches until Step, called from Update, tests the conditions through BeginTransition
 * and Holds. The current state, the running transition and their two clocks carry the position
 * from one step to the next, and the getters derive names, progress and cycle from them.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace puntos {

namespace {
// Returned by reference when there is no name to give, so it has to outlive the call.
const std::string kNone;
// Absorbs the rounding of frame times summed up (60 frames of 1/60 s).
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

void Animator::AddBool(std::string name, bool initial) {
  if (Parameter* p = FindParameter(name)) {
    p->value = initial;
    return;
  }
  parameters_.push_back({std::move(name), initial});
}

void Animator::AddState(std::string name, double length, bool loop) {
  const double l = std::isfinite(length) ? std::max(0.0, length) : 0.0;
  // Adding a name again updates the state in place, so the indices held by transitions and
  // current_ stay valid.
  if (const int i = StateIndex(name); i >= 0) {
    states_[static_cast<std::size_t>(i)].length = l;
    states_[static_cast<std::size_t>(i)].loop = loop;
    return;
  }
  states_.push_back({std::move(name), l, loop});
}

void Animator::AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                             double duration) {
  const int f = StateIndex(from), t = StateIndex(to);
  if (f < 0 || t < 0) {
    Unknown("state", f < 0 ? from : to);
    return;
  }
  for (const AnimatorCondition& c : conditions) {
    // An undeclared parameter is only reported: the transition is still added, and Holds refuses
    // it until AddBool declares the name.
    if (!FindParameter(c.parameter)) Unknown("parameter", c.parameter);
  }
  transitions_.push_back({f, t, std::move(conditions), std::max(0.0, duration)});
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = FindParameter(name)) {
    p->value = value;
  } else {
    Unknown("parameter", name);
  }
}

bool Animator::GetBool(std::string_view name) const {
  if (const Parameter* p = FindParameter(name)) return p->value;
  Unknown("parameter", name);
  return false;
}

const std::string& Animator::currentStateName() const {
  return states_.empty() ? kNone : states_[static_cast<std::size_t>(current_)].name;
}

const std::string& Animator::nextStateName() const {
  if (transition_ < 0) return kNone;
  return states_[static_cast<std::size_t>(transitions_[static_cast<std::size_t>(transition_)].to)].name;
}

double Animator::transitionProgress() const {
  if (transition_ < 0) return 0;
  const double duration = transitions_[static_cast<std::size_t>(transition_)].duration;
  // A zero duration counts as complete, which also avoids dividing by it.
  return duration > 0 ? std::min(1.0, elapsed_ / duration) : 1.0;
}

double Animator::stateLength(std::string_view state) const {
  const int index = StateIndex(state);
  if (index < 0) {
    Unknown("state", state);
    return 0;
  }
  return states_[static_cast<std::size_t>(index)].length;
}

double Animator::currentStateLength() const {
  return states_.empty() ? 0 : states_[static_cast<std::size_t>(current_)].length;
}

double Animator::normalizedTime() const {
  if (states_.empty()) return 0;
  const State& s = states_[static_cast<std::size_t>(current_)];
  if (s.length <= 0) return 0;
  const double t = stateTime_ / s.length;
  return s.loop ? t : std::min(1.0, t);
}

double Animator::cycle() const {
  const double t = normalizedTime();
  if (states_.empty() || !states_[static_cast<std::size_t>(current_)].loop) return t;
  // A looping state at 2.25 rounds gives 0.25.
  return t - std::floor(t);
}

void Animator::Play(std::string_view state) { Play(state, 0, 0); }

void Animator::Play(std::string_view state, int layer, double normalizedTime) {
  if (layer != 0) {
    Unknown("layer", std::to_string(layer));
    return;
  }
  const int index = StateIndex(state);
  if (index < 0) {
    Unknown("state", state);
    return;
  }
  const State& s = states_[static_cast<std::size_t>(index)];
  double at = std::isfinite(normalizedTime) ? std::max(0.0, normalizedTime) : 0.0;
  if (!s.loop) at = std::min(1.0, at);
  current_ = index;
  transition_ = -1;
  elapsed_ = 0;
  // Starting a 2 s state at 0.5 sets its clock to 1 s.
  stateTime_ = at * s.length;
}

void Animator::Update() { Step(engine().deltaTime() * speed); }

// A transition already running receives the step's time, but one begun in this step starts at 0:
// with steps of 0.25 s, a 0.5 s transition begins in the first step and ends in the third.
void Animator::Step(double seconds) {
  if (states_.empty()) return;
  if (!(seconds > 0)) seconds = 0;  // negative or NaN speeds hold
  stateTime_ += seconds;
  if (transition_ >= 0) {
    elapsed_ += seconds;
  } else if (!BeginTransition()) {
    return;
  }
  // Each pass ends one transition; a ring of zero-length transitions whose
  // conditions all hold would go on forever, so it stops after one round.
  for (std::size_t pass = 0; pass <= transitions_.size(); ++pass) {
    const Transition& t = transitions_[static_cast<std::size_t>(transition_)];
    if (elapsed_ + kTimeEpsilon < t.duration) return;
    // Time beyond the duration is dropped, not carried over: both clocks restart at 0, so a
    // follow-up transition longer than kTimeEpsilon has to wait for a later step.
    current_ = t.to;
    transition_ = -1;
    elapsed_ = 0;
    stateTime_ = 0;
    if (!BeginTransition()) return;
  }
}

bool Animator::BeginTransition() {
  // Order of addition is the priority: when several transitions out of the current state hold, the
  // earliest added wins.
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    if (transitions_[i].from == current_ && Holds(transitions_[i])) {
      transition_ = static_cast<int>(i);
      elapsed_ = 0;
      return true;
    }
  }
  return false;
}

bool Animator::Holds(const Transition& t) const {
  // all_of is true for an empty list, so a transition without conditions begins at the first step
  // that finds its source state current and no earlier transition holding.
  return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
    const Parameter* p = FindParameter(c.parameter);
    return p && p->value == c.value;
  });
}

int Animator::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  for (Parameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  for (const Parameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void Animator::Unknown(std::string_view what, std::string_view name) const {
  // The kind is part of the key, so a state and a parameter that are both missing under one name
  // each get their own warning.
  std::string key = std::string(what) + ":" + std::string(name);
  if (reported_.contains(key)) return;
  reported_.insert(key);
  log().Warning("Animator on '" + owner().name() + "': no " + std::string(what) + " named '" + std::string(name) + "'");
}

}  // namespace puntos
