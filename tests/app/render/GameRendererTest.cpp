/*
 * Draws small scenes offscreen and checks single pixels or counts of them. A test builds its
 * scene, steps the engine so that the objects are ready, draws a frame and samples it where simple
 * geometry says a thing should be. Frame rows count downward from the top, while y in the world
 * and on a canvas goes up, so "above" is a smaller row. Colour limits are loose to leave room for
 * shading and blending. The fixture's view and its renderer are shared by the draws of a test, so
 * settings and counts on it carry over from one draw to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/render/GameRenderer.h"
#include "platform/physics.h"
#include "tests/app/render/DemoWorld.h"
#include "tests/app/render/OffscreenFixture.h"
#include "tests/support/TempFolder.h"

namespace app::test {
namespace {

using GameRenderer = OffscreenTest;

// Distinct colours in a frame, coarsely binned so noise does not count.
size_t ColourCount(const FramePixels& frame) {
  std::set<uint32_t> bins;
  for (int y = 0; y < frame.height; y += 2) {
    // The mask keeps the upper four bits of the three top bytes and drops the lowest byte, so
    // values 200 and 207 share a bin while 200 and 210 do not. Every other pixel and row is enough
    // for a count.
    for (int x = 0; x < frame.width; x += 2) bins.insert(frame.At(x, y) & 0xF0F0F000u);
  }
  return bins.size();
}

// The main camera, 10 units before the origin and looking at it, over black.
void AddCameraFacingTheOrigin(fw::Scene& scene) {
  fw::SceneObject& camera = scene.CreateObject("Camera");
  camera.SetTag("MainCamera");
  // No rotation is set, so the camera looks along +Z, toward the origin.
  camera.node().SetPosition({0, 0, -10});
  camera.AddComponent<fw::Camera>().backgroundColor = fw::Color::Black();
}

TEST_F(GameRenderer, DrawsTheWorldAndTheHud) {
  fw::test::TestEngine engine;
  BuildDemoWorld(engine.scene(), 30);
  engine.Step(3);
  const FramePixels frame = Draw(*engine, "demo-world");
  EXPECT_GT(ColourCount(frame), 40u) << "terrain, water, meshes and sky all show";
  // The level label sits in the top strip, left of the middle: white glyphs there.
  int white = 0;
  // The canvas is 1920 units high, so the top tenth is 192 units and holds the label, which ends
  // 170 below the top. The coin counter lies in the right half and is not counted.
  for (int y = 0; y < kHeight / 10; ++y) {
    for (int x = 0; x < kWidth / 2; ++x) {
      const Rgb p(frame.At(x, y));
      if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
    }
  }
  EXPECT_GT(white, 60) << "\"LEVEL 1\" is drawn";
  // The hovercraft is yellow and sits in the middle of the view.
  int yellow = 0;
  for (int y = kHeight / 3; y < kHeight * 2 / 3; ++y) {
    for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x) {
      const Rgb p(frame.At(x, y));
      // The hovercraft's own colour is about (242, 204, 51); the limits allow for darker, shaded
      // sides.
      if (p.r > 180 && p.g > 150 && p.b < 90) ++yellow;
    }
  }
  EXPECT_GT(yellow, 300) << "the hovercraft's colour reaches the screen";
}

TEST_F(GameRenderer, DrawCallsDoNotGrowWithTheSquad) {
  // Builds a new world for each count but draws with the same renderer, and returns the count of
  // the draw just made.
  auto drawCalls = [&](int soldiers) {
    fw::test::TestEngine engine;
    BuildDemoWorld(engine.scene(), soldiers);
    engine.Step();
    Draw(*engine, "squad-" + std::to_string(soldiers));
    return view->renderer().stats().drawCalls;
  };
  const size_t few = drawCalls(5);
  EXPECT_EQ(drawCalls(300), few);
  // The figures are still those of the 300 soldier frame, drawn last. The other 5 are the terrain,
  // water, hovercraft, fan and tank.
  EXPECT_EQ(view->renderer().stats().meshInstances, 300u + 5u) << "every soldier is an instance";
}

TEST_F(GameRenderer, CollidersShowAsWireframesOnRequest) {
  fw::test::TestEngine engine;
  BuildDemoWorld(engine.scene(), 5);
  fw::SceneObject* tank = engine.scene().Find("Tank");
  ASSERT_NE(tank, nullptr);
  tank->AddComponent<fw::BoxCollider>();
  engine.Step();
  const FramePixels plain = Draw(*engine, "colliders-off");
  // The same world is drawn twice with just this switch changed, so the difference between the
  // frames is the wireframe.
  view->renderer().overlay().colliders = true;
  const FramePixels wired = Draw(*engine, "colliders-on");
  // Switched back because the overlay belongs to the shared renderer and would show in later draws
  // too.
  view->renderer().overlay().colliders = false;
  int green = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb a(plain.At(x, y)), b(wired.At(x, y));
      // Asking for a clear rise in green as well as a high value keeps the green terrain, alike in
      // both frames, out of the count.
      if (b.g > a.g + 60 && b.g > 200) ++green;
    }
  }
  EXPECT_GT(green, 40) << "the tank's box collider is outlined";
}

TEST_F(GameRenderer, CanvasGroupAlphaHidesAndShowsItsLabels) {
  fw::test::TestEngine engine;
  fw::Scene& scene = engine.scene();
  fw::SceneObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<fw::RectNode>();
  // The same size as the frame, so one canvas unit is one pixel.
  canvasObject.AddComponent<fw::Canvas>().referenceResolution = {270, 480};
  fw::SceneObject& panel = scene.CreateObject("Panel", &canvasObject.node());
  auto& panelRect = panel.AddComponent<fw::RectNode>();
  // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, which
  // puts the box in the middle of the frame.
  panelRect.SetAnchors({0, 0}, {1, 1});
  panelRect.SetSizeDelta({0, 0});
  panelRect.SetAnchoredPosition(fw::Vector2::Zero());
  auto& group = panel.AddComponent<fw::CanvasGroup>();
  // Set on the panel and not on the box, so the test shows that a group's alpha reaches the images
  // below it.
  group.alpha = 0;
  fw::SceneObject& box = scene.CreateObject("Box", &panel.node());
  auto& boxRect = box.AddComponent<fw::RectNode>();
  boxRect.SetSizeDelta({100, 100});
  boxRect.SetAnchoredPosition(fw::Vector2::Zero());  // the middle of the panel
  box.AddComponent<fw::Image>().color = fw::Color(1, 0, 0, 1);
  engine.Step();

  const Rgb hidden(Draw(*engine, "group-hidden").At(kWidth / 2, kHeight / 2));
  EXPECT_LT(hidden.r, 60) << "alpha 0 hides the panel; the empty frame shows";
  group.alpha = 0.5f;
  const Rgb half(Draw(*engine, "group-half").At(kWidth / 2, kHeight / 2));
  // Half of full red is about 127 and the background adds its own half, so the result belongs
  // between the two limits.
  EXPECT_GT(half.r, 100);
  EXPECT_LT(half.r, 200) << "half alpha blends over the background";
  group.alpha = 1;
  const FramePixels shown = Draw(*engine, "group-shown");
  EXPECT_GT(Rgb(shown.At(kWidth / 2, kHeight / 2)).r, 240);
  // The box reaches 50 pixels from the middle, so 60 is just outside it.
  EXPECT_LT(Rgb(shown.At(kWidth / 2 + 60, kHeight / 2)).r, 60) << "only its rectangle";
}

TEST_F(GameRenderer, FilledImagesAndTransparentMeshesBlend) {
  fw::test::TestEngine engine;
  fw::Scene& scene = engine.scene();
  AddCameraFacingTheOrigin(scene);
  // A see-through blue box in front of an opaque red one: the pixel mixes both.
  fw::SceneObject& back = scene.CreateObject("Back");
  back.node().SetPosition({0, 0, 4});
  back.node().SetLocalScale({6, 6, 1});
  back.AddComponent<fw::MeshHolder>().primitive = "Box";
  back.AddComponent<fw::MeshRenderer>().SetColor(fw::Color(1, 0, 0, 1));
  fw::SceneObject& front = scene.CreateObject("Front");
  front.node().SetLocalScale({2, 2, 0.2f});
  front.AddComponent<fw::MeshHolder>().primitive = "Box";
  front.AddComponent<fw::MeshRenderer>().SetColor(fw::Color(0, 0, 1, 0.5f));
  engine.Step();
  const FramePixels frame = Draw(*engine, "transparent");
  const Rgb mixed(frame.At(kWidth / 2, kHeight / 2));
  // 80 pixels down is past the front box, which reaches about 42, but still on the back one: its
  // face is 13.5 units away, where a unit is about 31 pixels, so its half height of 3 covers some
  // 92.
  const Rgb red(frame.At(kWidth / 2, kHeight / 2 + 80));
  EXPECT_GT(red.r, 80);
  EXPECT_LT(red.b, 40);
  EXPECT_GT(mixed.b, 40) << "the front box is drawn over the back one";
  EXPECT_GT(mixed.r, 30) << "and the back one shows through it";
}

TEST_F(GameRenderer, LinesAndParticlesFaceTheCamera) {
  fw::test::TestEngine engine;
  fw::Scene& scene = engine.scene();
  AddCameraFacingTheOrigin(scene);
  // A red line across the middle, half a unit wide, and a green puff above it.
  auto& line = scene.CreateObject("Line").AddComponent<fw::LineRenderer>();
  line.SetPositions(std::vector<fw::Vector3>{{-3, 0, 0}, {3, 0, 0}});
  line.SetWidth(0.5f);
  line.startColor = line.endColor = fw::Color(1, 0, 0, 1);
  fw::SceneObject& puff = scene.CreateObject("Puff");
  puff.node().SetPosition({0, 2, 0});
  auto& particles = puff.AddComponent<fw::ParticleSystem>();
  particles.startSpeed = 0.0f;
  particles.startSize = 1.0f;
  particles.startColor = fw::Color(0, 1, 0, 1);
  // With no rate, speed or radius, the three emitted particles stay on one point and make a puff
  // one unit wide at a known place.
  particles.rateOverTime = 0;
  particles.shape.radius = 0;
  particles.Emit(3);
  engine.Step();
  const FramePixels frame = Draw(*engine, "line-and-particles");
  // 10 units away with a 60 degree view, one unit is 480 / (2 tan 30 * 10) = 41 pixels.
  const int unit = 41;
  // Compares two channels rather than asking for pure red, so blending and soft edges do not upset
  // it.
  auto reddish = [&](int x, int y) {
    const Rgb p(frame.At(x, y));
    return p.r - p.g > 100;
  };
  auto greenish = [&](int x, int y) {
    const Rgb p(frame.At(x, y));
    return p.g - p.r > 100;
  };
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_TRUE(reddish(cx + unit, cy)) << "on the line";
  // The line is half a unit wide and reaches about 10 pixels from its middle; this point is 20
  // above.
  EXPECT_FALSE(reddish(cx, cy - unit / 2)) << "half a unit above it";
  EXPECT_TRUE(greenish(cx, cy - 2 * unit)) << "the puff's middle";
  // The puff's half width is about 20 pixels, so 41 to the side is clear of it.
  EXPECT_FALSE(greenish(cx + unit, cy - 2 * unit)) << "past its edge";
}

TEST_F(GameRenderer, MaterialTexturesShowTheRightWayUp) {
  // A 2 x 2 image: red and green on top, blue and white below.
  fw::test::TempFolder assets;
  std::filesystem::create_directories(assets.path() + "/textures");
  FramePixels image;
  image.width = image.height = 2;
  // Four bytes a pixel, the top row first: red, green, then blue, white.
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  std::string error;
  ASSERT_TRUE(WritePng(image, assets.path() + "/textures/quad.png", &error)) << error;
  // A renderer of its own, because the texture is in this test's assets folder. The app:: is
  // needed: in this namespace the bare name GameRenderer is the test fixture.
  app::GameRenderer renderer(assets.path());
  ASSERT_TRUE(renderer.Init(&error)) << error;

  fw::test::TestEngine engine;
  fw::Scene& scene = engine.scene();
  fw::SceneObject& camera = scene.CreateObject("Camera");
  camera.SetTag("MainCamera");
  camera.node().SetPosition({0, 10, 0});
  camera.node().SetRotation(fw::Quaternion::Euler(90, 0, 0));  // down, with +Z up the screen
  camera.AddComponent<fw::Camera>();
  fw::SceneObject& plane = scene.CreateObject("Plane");
  plane.AddComponent<fw::MeshHolder>().primitive = "Plane";
  fw::Material& material = plane.AddComponent<fw::MeshRenderer>().material();
  // Without lighting the texture's colours reach the frame nearly unchanged and can be compared
  // directly.
  material.shader = "Unlit";
  material.texture = "quad.png";
  engine.Step();
  // Set by hand for one frame, since the view has a different renderer, and taken off again before
  // the picture is read.
  engine->SetRenderer(&renderer);
  engine->RunFrame(1.0 / 60.0);
  engine->SetRenderer(nullptr);
  const FramePixels frame = view->Read();
  // The plane spans 10 units at 10 units away: about 415 pixels around the middle.
  const int cx = kWidth / 2, cy = kHeight / 2, q = 100;
  auto is = [&](int x, int y, int r, int g, int b) {
    const Rgb p(frame.At(x, y));
    return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
  };
  EXPECT_TRUE(is(cx - q, cy - q, 255, 0, 0)) << "top left";
  EXPECT_TRUE(is(cx + q, cy - q, 0, 255, 0)) << "top right";
  EXPECT_TRUE(is(cx - q, cy + q, 0, 0, 255)) << "bottom left";
  EXPECT_TRUE(is(cx + q, cy + q, 255, 255, 255)) << "bottom right";
}

TEST_F(GameRenderer, WithoutACameraOnlyTheUiIsDrawn) {
  fw::test::TestEngine engine;
  fw::SceneObject& canvasObject = engine.scene().CreateObject("Canvas");
  canvasObject.AddComponent<fw::RectNode>();
  canvasObject.AddComponent<fw::Canvas>().referenceResolution = {270, 480};
  fw::SceneObject& bar = engine.scene().CreateObject("Bar", &canvasObject.node());
  auto& barRect = bar.AddComponent<fw::RectNode>();
  barRect.SetSizeDelta({200, 40});
  barRect.SetAnchoredPosition(fw::Vector2::Zero());
  auto& image = bar.AddComponent<fw::Image>();
  image.color = fw::Color(0, 1, 0, 1);
  image.type = fw::ImageType::kFilled;
  // A quarter of 200 is 50 pixels, so the filled part runs from x = 35 to 85: the check at 50 is
  // inside it and the one at 120 is not.
  image.fillAmount = 0.25f;
  engine.Step();
  const FramePixels frame = Draw(*engine, "no-camera");
  // A corner far from the bar, where the frame keeps the colour used when there is no camera.
  const Rgb empty(frame.At(5, 5));
  const fw::Color expected = SceneRenderer::kNoCameraColor;
  EXPECT_NEAR(empty.b, static_cast<int>(expected.b * 255), 2);
  // The bar spans x 35..235; a quarter of it is filled from the left.
  EXPECT_GT(Rgb(frame.At(50, kHeight / 2)).g, 240);
  EXPECT_LT(Rgb(frame.At(120, kHeight / 2)).g, 100) << "past the filled quarter";
}

}  // namespace
}  // namespace app::test
