#pragma once
// The engine: one frame loop with its services. Everything a component needs
// is reached from here through its scene, never through globals, so two
// engines can run side by side in one process.
//
// A frame (Step):
//   input -> Start of new components -> physics steps due (FixedUpdate,
//   triggers; see Physics2D) -> Update -> due calls and routines
//   -> posted tasks (network answers) -> destruction -> scene change -> render
// The app steps on a real clock at the target frame rate (Run); tests make the
// engine with a manual clock and call Advance(seconds, fps), which runs whole
// frames of 1/fps seconds each, deterministically.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace puntos {

class PreferenceStore;

// What draws frames and feeds input: the SDL window in the app, nothing in
// tests.
class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds this frame's window and input events to the engine.
  virtual void PollEvents(Engine& engine) = 0;
  virtual void Render(Engine& engine) = 0;
};

class Engine {
 public:
  // An engine is handed its preference store; it names no kind of store
  // itself. The two short forms hand in an in-memory one (they are defined
  // with the stores, in platform/data/EngineMemoryStore.cpp): a manual clock
  // unless one is given.
  Engine();
  explicit Engine(std::unique_ptr<Clock> clock);
  // `store` must not be null.
  template <class Store>
  Engine(std::unique_ptr<Clock> clock, std::unique_ptr<Store> store)
      : Engine(std::move(clock), std::shared_ptr<PreferenceStore>(std::move(store))) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services.
  Logger& logger() { return logger_; }
  Clock& clock() { return *clock_; }
  // The manual clock, or null when running on another one.
  ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }
  Scheduler& scheduler() { return scheduler_; }
  Scene& scene() { return *scene_; }
  PointerInput& input() { return input_; }
  Physics2D& physics() { return physics_; }
  PreferenceStore& preferences() { return *preferences_; }
  // Replaces the preference store; a null one is refused (logged).
  template <class Store>
  void SetPreferences(std::unique_ptr<Store> store) {
    ReplacePreferences(std::shared_ptr<PreferenceStore>(std::move(store)));
  }
  void SetBackend(Backend* backend) { backend_ = backend; }

  // Screen size in pixels (portrait phone by default).
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

  // Time of the current frame and the time since the previous one.
  double time() const { return frameTime_; }
  double deltaTime() const { return deltaTime_; }
  long frameCount() const { return frameCount_; }

  // Frames per second the loop aims at; 0 or less for as fast as possible.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // One frame at the clock's current time.
  void Step();
  // Runs round(seconds * fps) frames of 1/fps seconds on the manual clock.
  void Advance(double seconds, int fps = 60);
  // Steps on the real clock at the target frame rate until Quit().
  void Run();
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Queues a task for the main thread; safe from any thread. Tasks run in the
  // frame's network step, in the order they were posted.
  void Post(std::function<void()> task);
  // How many posted tasks wait for the next network step; safe from any thread.
  std::size_t PostedCount() const;

  // Per-engine state of the layers above (the language, settings, ...): one
  // object of each type, made on first use, kept across scene changes and
  // freed after the scene when the engine goes. This is how code that needs
  // "one per game" avoids process-wide globals.
  template <class T>
  T& Service() {
    std::shared_ptr<void>& slot = services_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The service of type T if one was made or set, else null.
  template <class T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::move(service);
  }

  // Scenes by name: a builder fills a fresh scene. LoadScene takes effect at
  // the end of the frame; it returns false for an unknown name. Objects kept
  // with Scene::DontDestroyOnLoad move into the new scene before its builder
  // runs. The backend first draws the new scene at the end of the next frame,
  // after its Start and Update.
  void RegisterScene(std::string name, std::function<void(Scene&)> build);
  bool LoadScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }

 private:
  Engine(std::unique_ptr<Clock> clock, std::shared_ptr<PreferenceStore> store);
  void ReplacePreferences(std::shared_ptr<PreferenceStore> store);
  void RunPosted();
  // Builds the scene LoadScene asked for; false when none was asked.
  bool SwapScene();

  Logger logger_;
  std::unique_ptr<Clock> clock_;
  Scheduler scheduler_;
  // Shared only so that the engine can delete a store whose type it does not
  // know (the deleter comes with the store); no one else holds it.
  std::shared_ptr<PreferenceStore> preferences_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  PointerInput input_;
  Physics2D physics_;
  std::unique_ptr<Scene> scene_;
  Backend* backend_ = nullptr;
  Vec2 screenSize_{540, 960};
  double frameTime_ = 0;
  double deltaTime_ = 0;
  long frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool quit_ = false;

  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders_;
  std::string sceneName_;
  std::string pendingScene_;
};

}  // namespace puntos
