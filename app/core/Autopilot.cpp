/*
 * Turns the state of the running level into pointer input, once per frame, through three phases:
 * one tap on the menu, steering with a held finger, then taps on the result panel. BeforeFrame
 * notices a new level by its new GameManager and calls Begin, which takes the phases back to the
 * menu. The menu and the result panel share `waitUntil_`, the game time before which no tap is
 * made.
 */
#include "app/core/Autopilot.h"

#include "game/enemies/EnemyManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UpgradeShop.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace app {
namespace {

// A glance at the menu before the tap, and the pause between taps on the result panel.
constexpr float kMenuLookMin = 0.5f;
constexpr float kMenuLookMax = 0.9f;
constexpr float kTapPauseMin = 0.35f;
constexpr float kTapPauseMax = 0.65f;
// The thumb rests on the lower part of the screen, pushes the stick most of its range, and
// follows the pilot's intent with a little lag.
constexpr float kThumbHeight = 0.28f;
constexpr float kPush = 0.85f;
// The share of the remaining way the thumb covers in each frame: towards a new target it has gone
// 40% after one frame, 64% after two and 78% after three.
constexpr float kThumbFollow = 0.4f;

}  // namespace

// `dice_` is declared before `steering_`, so it is already seeded when it is handed over.
Autopilot::Autopilot(fw::ScriptedInput& input, uint64_t seed)
    : input_(input), dice_(seed), steering_(dice_) {}

// Forgets what belonged to the last level, including the camera and canvas found in its scene. The
// dice are not seeded again, so their sequence runs on from level to level.
void Autopilot::Begin(game::GameManager& manager, double seconds) {
  manager_ = &manager;
  phase_ = Phase::kMenu;
  waitUntil_ = seconds + dice_.Range(kMenuLookMin, kMenuLookMax);
  holding_ = false;
  camera_ = nullptr;
  stickCanvas_ = nullptr;
  steering_.Reset();
  shop_.Reset();
  if (manager.enemyManager) {
    enemies_.Collect(*manager.enemyManager);
  } else {
    enemies_ = {};
  }
}

void Autopilot::BeforeFrame(double seconds) {
  game::GameManager* manager = game::GameManager::Instance.Get();
  if (!manager) return;
  if (manager != manager_.Get()) Begin(*manager, seconds);
  const game::GameManager::Status status = game::GameManager::status();
  switch (phase_) {
    case Phase::kMenu:
      if (status != game::GameManager::Status::NOT_STARTED || seconds < waitUntil_) return;
      input_.ClickPointer({static_cast<float>(fw::Screen::width()) / 2,
                           static_cast<float>(fw::Screen::height()) / 2});
      // The phase moves on with the tap itself, so the menu is tapped once per level.
      phase_ = Phase::kPlaying;
      return;
    case Phase::kPlaying: {
      game::HovercraftControl* hovercraft = manager->hovercraftControl.Get();
      if (status == game::GameManager::Status::STARTED && hovercraft && hovercraft->enabled()) {
        Steer(*hovercraft, seconds);
      } else {
        Release();
      }
      // The status is no longer STARTED here, so Release has just run in this same call and the
      // result panel begins with the finger up.
      if (status == game::GameManager::Status::COMPLETED ||
          status == game::GameManager::Status::FAILED) {
        phase_ = Phase::kResult;
        waitUntil_ = seconds + dice_.Range(kTapPauseMin, kTapPauseMax);
      }
      return;
    }
    case Phase::kResult:
      OnResultPanel(seconds);
      return;
  }
}

void Autopilot::Steer(game::HovercraftControl& hovercraft, double seconds) {
  const fw::OnScreenJoystick* stick = hovercraft.onScreenJoystick.Get();
  if (!stick) return;
  // Looked up once per level, like the camera below.
  if (!stickCanvas_) stickCanvas_ = stick->object().GetComponentInParent<fw::Canvas>();
  const fw::Canvas* canvas = stickCanvas_.Get();
  // The stick's range is scaled by its canvas to give pixels: a range of 100 at scale 2 is 200
  // pixels, and a deflection of length 1 then pushes the thumb 170.
  const float range = stick->movementRange * (canvas ? canvas->appliedScaleFactor() : 1.0f);
  // The first frame only puts the finger down. Later moves are measured from this spot, which on a
  // 1080x1920 screen is (540, 537.6).
  if (!holding_) {
    thumb_ = {static_cast<float>(fw::Screen::width()) * 0.5f,
              static_cast<float>(fw::Screen::height()) * kThumbHeight};
    offset_ = {};
    input_.PressPointer(thumb_);
    holding_ = true;
    return;
  }
  // Looked up once per level: a search of the scene every frame would cost what the scene holds.
  if (!camera_) camera_ = fw::MainCamera();
  const fw::Camera* camera = camera_.Get();
  const float cameraYaw = camera ? camera->node().eulerAngles().y : 0.0f;
  const fw::Node& hull = hovercraft.node();
  const fw::Vector2 want =
      steering_.Deflection(hull.position(), hull.forward(), cameraYaw, enemies_, seconds) *
      (kPush * range);
  offset_ = offset_ + (want - offset_) * kThumbFollow;
  input_.MovePointer(thumb_ + offset_);
}

void Autopilot::Release() {
  if (!holding_) return;
  // The finger lifts where the last move left it, not where it went down.
  input_.ReleasePointer(thumb_ + offset_);
  holding_ = false;
}

void Autopilot::OnResultPanel(double seconds) {
  if (seconds < waitUntil_ || shop_.done()) return;
  game::UIManager& ui = game::GameManager::UI();
  // The same panel is looked up after a win and after a loss. While it is not found the cast gives
  // null, and the next frame tries again.
  const auto* panel = dynamic_cast<const game::UpgradeShop*>(
      ui.FindByScreen(game::UIManager::Screen::LEVEL_FAILED_PANEL));
  if (!panel || !ui.coinsTxt) return;
  // With no tap to make, `waitUntil_` stays as it is and the shop pilot is asked again next frame.
  if (const std::optional<fw::Vector2> point = shop_.NextTap(*panel, *ui.coinsTxt)) {
    input_.ClickPointer(*point);
    waitUntil_ = seconds + dice_.Range(kTapPauseMin, kTapPauseMax);
  }
}

}  // namespace app
