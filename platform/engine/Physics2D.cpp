/*
 * Turns uneven frame times into fixed physics steps and reports trigger overlaps. Each step runs
 * the scene's FixedUpdate hooks first, so overlaps are tested on the positions they leave. The
 * pairs found are compared with those remembered in contacts_: a new pair enters, a known one
 * stays, and one not found again exits.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

enum class Phase { Enter, Stay, Exit };

// Tells every active component of `self`'s object about `other`.
void Notify(Collider2D& self, Collider2D& other, Phase phase) {
  SceneObject& o = self.owner();
  if (o.destroying() || !o.activeInHierarchy()) return;
  // Goes by index and rereads the count, since a callback may add components while this loop runs.
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.component(i);
    // Checked per component because an earlier callback may have disabled this one or its object.
    if (!c.IsActiveAndEnabled()) continue;
    try {
      switch (phase) {
        case Phase::Enter: c.OnTriggerEnter2D(other); break;
        case Phase::Stay: c.OnTriggerStay2D(other); break;
        case Phase::Exit: c.OnTriggerExit2D(other); break;
      }
    } catch (const std::exception& e) {
      c.log().Error("Exception in " + c.TypeName() + " trigger callback on '" + o.name() + "': " + e.what());
    }
  }
}

}  // namespace

void Physics2D::Simulate(Scene& scene, double frameSeconds) {
  // Written as a negation so that NaN is refused too; a step of 0 would keep the loop below from
  // ending.
  if (!(fixedDeltaTime > 0)) return;
  // A long frame is cut to maximumDeltaTime, which bounds the steps one frame can run.
  carry_ += std::clamp(frameSeconds, 0.0, maximumDeltaTime);
  // A little slack so that 60 frames of 1/60 s make exactly 50 steps of 0.02 s.
  constexpr double kSlack = 1e-9;
  // With 0.02 s steps and 1/60 s frames, the first frame runs none (0.0167), the second one
  // (0.0333, leaving 0.0133).
  while (carry_ + kSlack >= fixedDeltaTime) {
    carry_ -= fixedDeltaTime;
    StepOnce(scene);
  }
  // The slack can leave carry_ a hair below zero.
  carry_ = std::max(carry_, 0.0);
}

void Physics2D::StepOnce(Scene& scene) {
  ++steps_;
  scene.FixedUpdateAll();
  EvaluateTriggers(scene);
}

void Physics2D::Reset() {
  contacts_.clear();
  carry_ = 0;
  colliders_.clear();
  collidersOf_ = nullptr;
}

const std::vector<Collider2D*>& Physics2D::Colliders(Scene& scene) {
  // The list is rebuilt only when the scene or one of its version counters changes; enabled state
  // is not part of it, so EvaluateTriggers checks that every step.
  if (collidersOf_ != &scene || collidersAt_[0] != scene.structureVersion() ||
      collidersAt_[1] != scene.componentVersion()) {
    colliders_.clear();
    for (SceneObject* o : scene.AllObjects(false)) {
      for (Collider2D* c : o->GetComponents<Collider2D>()) colliders_.push_back(c);
    }
    collidersOf_ = &scene;
    collidersAt_[0] = scene.structureVersion();
    collidersAt_[1] = scene.componentVersion();
  }
  return colliders_;
}

void Physics2D::EvaluateTriggers(Scene& scene) {
  std::vector<Collider2D*> colliders;
  bool anyTrigger = false;
  for (Collider2D* c : Colliders(scene)) {
    if (!c->IsActiveAndEnabled()) continue;
    colliders.push_back(c);
    anyTrigger |= c->isTrigger;
  }
  // Pairs still overlapping are marked again below; whatever stays unmarked has ended, including
  // every pair when no active trigger is left.
  for (auto& [key, contact] : contacts_) contact.seen = false;
  std::vector<std::pair<Collider2D*, Collider2D*>> entered, stayed;
  if (anyTrigger) {
    // For triggers at 1 and 3, the pair is made at i=1 and skipped at i=3; a plain collider at 1
    // still pairs with the trigger at 3.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      Collider2D* t = colliders[i];
      if (!t->isTrigger) continue;
      for (std::size_t j = 0; j < colliders.size(); ++j) {
        Collider2D* c = colliders[j];
        if (c == t || &c->owner() == &t->owner()) continue;
        // Two triggers make one pair, counted from the earlier one.
        if (c->isTrigger && j < i) continue;
        if (!t->Overlaps(*c)) continue;
        auto [it, fresh] = contacts_.try_emplace({t, c}, Contact{Ref<Collider2D>(t), Ref<Collider2D>(c)});
        it->second.seen = true;
        (fresh ? entered : stayed).emplace_back(t, c);
      }
    }
  }
  // Exits first: what left before anything new came in.
  std::vector<Contact> gone;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    // Ended contacts leave the map before callbacks run, so no callback runs during the iteration.
    gone.push_back(std::move(it->second));
    it = contacts_.erase(it);
  }
  for (Contact& g : gone) {
    Collider2D* a = g.a.Get();
    Collider2D* b = g.b.Get();
    // When either collider is gone, neither side gets an Exit.
    if (a && b) {
      Notify(*a, *b, Phase::Exit);
      // The callbacks above may have destroyed b; the Ref says so.
      if ((b = g.b.Get()) && (a = g.a.Get())) Notify(*b, *a, Phase::Exit);
    }
  }
  for (auto [t, c] : entered) {
    Ref<Collider2D> rt(t), rc(c);
    Notify(*t, *c, Phase::Enter);
    // The first callback may have destroyed either collider, so both are checked before the other
    // side is told.
    if (rt && rc) Notify(*c, *t, Phase::Enter);
  }
  for (auto [t, c] : stayed) {
    Ref<Collider2D> rt(t), rc(c);
    if (!rt || !rc) continue;
    Notify(*t, *c, Phase::Stay);
    if (rt && rc) Notify(*c, *t, Phase::Stay);
  }
}

}  // namespace puntos
