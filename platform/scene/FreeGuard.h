#pragma once
// Holds back the freeing of a scene's destroyed objects and components while alive. Whatever
// is destroyed meanwhile reads as destroyed at once (hooks run, handles read as none); only its
// memory waits, until the outermost guard of the scene ends. The engine keeps one over each
// frame; hooks, contact callbacks and a routine's first run keep their own, so code that
// destroys its own object at once returns into memory that still exists.

namespace fw {

class Scene;

/// While alive, destroyed things of `scene` keep their memory.
class FreeGuard {
 public:
  explicit FreeGuard(Scene& scene);
  ~FreeGuard();
  FreeGuard(const FreeGuard&) = delete;
  FreeGuard& operator=(const FreeGuard&) = delete;

 private:
  Scene& scene_;
};

}  // namespace fw
