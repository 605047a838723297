/*
 * Feeds hand-made SDL events to SdlInput and checks which engine events a poll gives back, then
 * checks the touches KeyboardSteering makes out of held keys or a gamepad stick. Events go in
 * through Handle or Queue, wait inside SdlInput and leave with the next Poll. KeyboardSteering
 * puts its touches into that same queue, so a test handles the keys first, calls Update next and
 * polls last. No window is opened, which is why the tests give the viewport scale and height, or
 * the screen size, by hand.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/window/KeyboardSteering.h"
#include "app/window/SdlInput.h"
#include "platform/ui.h"
#include "tests/support/TestEngine.h"

namespace app::test {
namespace {

// Builds a mouse event in window points, counted from the top left as SDL does. `which` is the
// mouse's id; SDL_TOUCH_MOUSEID there marks an event that SDL made out of a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

// Starts from an empty vector, so the result holds the events of this one poll.
std::vector<fw::InputEvent> Polled(SdlInput& input) {
  std::vector<fw::InputEvent> events;
  input.Poll(events);
  return events;
}

TEST(SdlInput, MousePointsBecomePixelsFromTheBottomLeft) {
  SdlInput input;
  input.SetViewport({2, 2}, 1920);  // a window of 540 x 960 points on a 2x display
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 960));
  const auto events = Polled(input);
  ASSERT_EQ(events.size(), 2u);
  const auto& down = std::get<fw::PointerButtonEvent>(events[0]);
  EXPECT_EQ(down.button, 0);
  EXPECT_TRUE(down.down);
  // x is 100 * 2 = 200; y is scaled and then flipped, 1920 - 60 * 2 = 1800. The right click at y
  // 960 lands on 1920 - 1920 = 0, the bottom edge.
  EXPECT_EQ(down.position, fw::Vector2(200, 1800));
  const auto& right = std::get<fw::PointerButtonEvent>(events[1]);
  // SDL numbers the right button 3 and the engine 1, so the buttons are mapped, not just shifted
  // by one.
  EXPECT_EQ(right.button, 1);
  EXPECT_EQ(right.position, fw::Vector2(20, 0));
  EXPECT_TRUE(Polled(input).empty()) << "a poll hands the queue over";
}

TEST(SdlInput, DropsWhatIsNotInputOfItsOwn) {
  SdlInput input;
  input.SetViewport({1, 1}, 100);
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID));
  input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));         // the key repeating
  input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_MULTIPLY));  // a key the engine does not list
  const auto events = Polled(input);
  ASSERT_EQ(events.size(), 1u) << "only the first W";
  EXPECT_EQ(std::get<fw::KeyEvent>(events[0]).key, fw::KeyCode::kW);
  // Neither the dropped repeat nor the poll clears the held state; W is down until its key-up
  // comes.
  EXPECT_TRUE(input.held(fw::KeyCode::kW));
}

TEST(SdlInput, ResumingLetsGoOfWhatWasHeldBeforeThePause) {
  SdlInput input;
  input.SetViewport({1, 1}, 100);
  input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 90));
  input.Queue(fw::TouchEvent{SdlInput::kAppFinger, fw::TouchPhase::kBegan, {50, 50}});
  // One key, one mouse button and one finger are now down, and the game has been told of all
  // three.
  EXPECT_EQ(Polled(input).size(), 3u);

  input.SetPaused(true);
  input.Handle(Key(SDL_KEYUP, SDL_SCANCODE_A));
  input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_D));  // pressed while paused: never reported
  EXPECT_TRUE(Polled(input).empty()) << "nothing reaches the paused game";

  input.SetPaused(false);
  const auto events = Polled(input);
  // One release for each thing held, in the order button, key, touch, which the indexes below rely
  // on. A's own key-up came during the pause and was swallowed, so without this the game would
  // think A still down. D is absent because its press was never reported.
  ASSERT_EQ(events.size(), 3u);
  const auto& button = std::get<fw::PointerButtonEvent>(events[0]);
  EXPECT_FALSE(button.down);
  // The release carries the place of the press, flipped: 100 - 90 = 10.
  EXPECT_EQ(button.position, fw::Vector2(10, 10));
  EXPECT_EQ(std::get<fw::KeyEvent>(events[1]).key, fw::KeyCode::kA);
  EXPECT_FALSE(std::get<fw::KeyEvent>(events[1]).down);
  EXPECT_EQ(std::get<fw::TouchEvent>(events[2]).phase, fw::TouchPhase::kCanceled);
  input.Handle(Key(SDL_KEYUP, SDL_SCANCODE_D));
  EXPECT_TRUE(Polled(input).empty()) << "the release of a key the game never saw go down";
}

TEST(KeyboardSteering, HeldKeysHoldAFingerDeflectedToTheSticksRange) {
  fw::test::TestEngine engine;
  SdlInput input;
  KeyboardSteering steering;
  struct Case {
    std::vector<SDL_Scancode> keys;
    fw::Vector2 direction;
  };
  // One over the square root of two, so that a diagonal is as long as a straight deflection.
  const float d = 0.70710678f;
  const Case cases[] = {
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_LEFT}, {-1, 0}},
      {{SDL_SCANCODE_D, SDL_SCANCODE_S}, {d, -d}},
      {{SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},  // opposite keys cancel out
  };
  const fw::Vector2 anchor(270, 384);  // the middle, a little low
  // The range is 108 pixels. W thus moves the finger from (270, 384) to (270, 492), and D with S
  // to about (346.4, 307.6).
  const float range = 0.2f * 540;      // no joystick in the scene: a fifth of the screen
  for (const Case& c : cases) {
    for (SDL_Scancode k : c.keys) input.Handle(Key(SDL_KEYDOWN, k));
    // The empty second argument is a stick at rest, which leaves the keys alone to steer.
    steering.Update(input, {}, engine.scene(), 540, 960);
    auto events = Polled(input);
    std::vector<fw::TouchEvent> touches;
    // The key events come out of the same poll, so the touches are picked out by type.
    for (const auto& e : events) {
      if (const auto* t = std::get_if<fw::TouchEvent>(&e)) touches.push_back(*t);
    }
    if (c.direction == fw::Vector2::Zero()) {
      EXPECT_TRUE(touches.empty());
    } else {
      ASSERT_EQ(touches.size(), 2u);
      EXPECT_EQ(touches[0].phase, fw::TouchPhase::kBegan);
      EXPECT_EQ(touches[0].position, anchor);
      EXPECT_EQ(touches[1].phase, fw::TouchPhase::kMoved);
      EXPECT_EQ(touches[1].position, anchor + c.direction * range);
    }
    // The finger must be lifted before the next case, since `steering` lives through the whole
    // table and each deflected case expects a new kBegan.
    for (SDL_Scancode k : c.keys) input.Handle(Key(SDL_KEYUP, k));
    steering.Update(input, {}, engine.scene(), 540, 960);
    events = Polled(input);
    if (c.direction != fw::Vector2::Zero()) {
      ASSERT_FALSE(events.empty());
      // Update runs after the key-ups are handled, so the end of the touch is the last event in
      // the queue.
      EXPECT_EQ(std::get<fw::TouchEvent>(events.back()).phase, fw::TouchPhase::kEnded);
    }
  }
}

TEST(KeyboardSteering, TheGamepadStickDeflectsByItsAmountAndTheGamesRange) {
  fw::test::TestEngine engine;
  fw::SceneObject& canvas = engine.scene().CreateObject("Canvas");
  canvas.AddComponent<fw::RectNode>();
  canvas.AddComponent<fw::Canvas>().referenceResolution = {1080, 1920};
  fw::SceneObject& stick = engine.scene().CreateObject("Stick", &canvas.node());
  stick.AddComponent<fw::RectNode>();
  stick.AddComponent<fw::OnScreenJoystick>().movementRange = 150;
  const int oldWidth = fw::Screen::width(), oldHeight = fw::Screen::height();
  fw::Screen::SetSize(540, 960);
  // The screen size has to be set before this step, which works out the canvas scale: 540 / 1080 =
  // 0.5. The joystick's 150 units become 75 pixels, and half a deflection moves the finger 37.5,
  // to x 307.5.
  engine.Step();  // the canvas scales by 0.5
  SdlInput input;
  KeyboardSteering steering;
  steering.Update(input, {0.5f, 0}, engine.scene(), 540, 960);
  const auto events = Polled(input);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<fw::TouchEvent>(events[1]).position, fw::Vector2(270 + 0.5f * 75, 384));
  // The screen size is shared by the whole process, so it is put back for the tests that follow.
  fw::Screen::SetSize(oldWidth, oldHeight);
}

}  // namespace
}  // namespace app::test
