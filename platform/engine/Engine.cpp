/*
 * Drives the program frame by frame. Step reads the clock once, then takes input, scene, physics,
 * scheduled calls and posted tasks through a fixed order; Run and Advance only decide when it is
 * called and how a manual clock moves. LoadScene merely records a name, and Step replaces the
 * scene near its end, after the frame's hooks and destruction.
 */
#include "platform/engine/Engine.h"

#include <cmath>
#include <stdexcept>
#include <thread>

#include "platform/engine/Collider2D.h"

namespace puntos {

Engine::Engine(std::unique_ptr<Clock> clock, std::shared_ptr<PreferenceStore> store)
    : clock_(std::move(clock)),
      scheduler_(*clock_, logger_),
      preferences_(store ? std::move(store) : throw std::invalid_argument("an engine needs a preference store")),
      input_(*this),
      scene_(std::make_unique<Scene>(*this)) {
  // The UI raycaster (ahead of the world) comes with the first Canvas.
  input_.AddRaycaster(std::make_unique<WorldRaycaster>(), WorldRaycaster::kPriority);
  // The first Step measures its delta from here, not from the clock's zero.
  frameTime_ = clock_->Now();
}

Engine::~Engine() {
  // Components may use the services in OnDestroy: the scene goes first.
  scene_.reset();
}

void Engine::ReplacePreferences(std::shared_ptr<PreferenceStore> store) {
  if (!store) {
    logger_.Error("SetPreferences: a null store is refused; the engine keeps its store");
    return;
  }
  preferences_ = std::move(store);
}

void Engine::Step() {
  const double now = clock_->Now();
  deltaTime_ = now - frameTime_;
  frameTime_ = now;
  ++frameCount_;

  if (backend_) backend_->PollEvents(*this);
  input_.Process();
  scene_->StartPending();
  physics_.Simulate(*scene_, deltaTime_);
  scene_->UpdateAll();
  scheduler_.RunDue();
  RunPosted();
  scene_->LateUpdateAll();
  scene_->ApplyDestruction();
  // A scene built just now has neither started nor laid out: drawn now, its
  // first frame would show every panel at the size of the screen (and cost
  // as much to paint as many frames). The window keeps the last frame until
  // the next one.
  const bool built = SwapScene();
  if (backend_ && !built) backend_->Render(*this);
}

void Engine::Advance(double seconds, int fps) {
  ManualClock* manual = manualClock();
  if (!manual || fps <= 0) {
    logger_.Error("Advance needs a manual clock and a positive frame rate");
    return;
  }
  // Rounds to whole frames: 0.25 s at 10 fps gives 2.5, so 3 frames of 0.1 s run.
  const long frames = std::lround(seconds * fps);
  const double dt = 1.0 / fps;
  for (long i = 0; i < frames; ++i) {
    manual->Advance(dt);
    Step();
  }
}

void Engine::Run() {
  quit_ = false;
  while (!quit_) {
    const auto start = std::chrono::steady_clock::now();
    // A manual clock has to be pushed, or every delta would be 0. Without a target rate it still
    // moves 1/60 s a frame, but the loop does not sleep.
    if (ManualClock* manual = manualClock()) manual->Advance(targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 1.0 / 60);
    Step();
    if (targetFrameRate_ > 0) {
      const auto frame = std::chrono::duration<double>(1.0 / targetFrameRate_);
      // Measured from the frame's start, so work counts: at 60 fps, 5 ms of work leaves about 11.7
      // ms of sleep.
      std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame));
    }
  }
}

void Engine::Post(std::function<void()> task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

std::size_t Engine::PostedCount() const {
  std::lock_guard lock(postedMutex_);
  return posted_.size();
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(postedMutex_);
    // Taking the batch under the lock and running it outside lets a task call Post without
    // deadlock; what it posts waits for the next frame.
    tasks.swap(posted_);
  }
  for (auto& task : tasks) {
    try {
      task();
    } catch (const std::exception& e) {
      logger_.Error(std::string("Exception in a posted task: ") + e.what());
    }
  }
}

void Engine::RegisterScene(std::string name, std::function<void(Scene&)> build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

bool Engine::LoadScene(const std::string& name) {
  if (!sceneBuilders_.contains(name)) {
    logger_.Error("LoadScene: no scene named " + name);
    return false;
  }
  // A later call in the same frame overwrites this, so the last one wins.
  pendingScene_ = name;
  return true;
}

bool Engine::SwapScene() {
  if (pendingScene_.empty()) return false;
  // Emptied before building, so a builder's own LoadScene call stays pending for the next frame.
  const std::string name = std::exchange(pendingScene_, {});
  // Kept objects must leave the old scene before Clear tears it down.
  auto kept = scene_->TakeKept();
  scene_->Clear();
  physics_.Reset();
  scene_ = std::make_unique<Scene>(*this);
  scene_->Adopt(std::move(kept));
  sceneName_ = name;
  try {
    // If the builder throws, the partly filled scene stays current.
    sceneBuilders_.at(name)(*scene_);
  } catch (const std::exception& e) {
    logger_.Error("Building scene " + name + " failed: " + e.what());
  }
  return true;
}

}  // namespace puntos
