/*
 * Fills a scene with fixed positions, sizes and colours, so that tests can look for known things
 * in known parts of the picture. MeshObject makes the plain coloured shapes, while MakeTerrain
 * computes a height grid for the ground. BuildDemoWorld puts these together and then adds the
 * label, smoke, line and canvas. The camera comes first because the cash label copies its
 * rotation, and parents are made before their children. Tests also rely on the object count and on
 * the name "Tank", so a change here can alter what they expect.
 */
#include "tests/app/render/DemoWorld.h"

#include <cmath>
#include <vector>

namespace app::test {
namespace {

fw::SceneObject& MeshObject(fw::Scene& scene, const char* name, const char* primitive,
                            fw::Vector3 position, fw::Vector3 scale, fw::Color color,
                            fw::Node* parent = nullptr) {
  fw::SceneObject& o = scene.CreateObject(name, parent);
  // Position and scale are local: under a parent they are measured in the parent's own scaled and
  // turned space.
  o.node().SetLocalPosition(position);
  o.node().SetLocalScale(scale);
  o.AddComponent<fw::MeshHolder>().primitive = primitive;
  o.AddComponent<fw::MeshRenderer>().SetColor(color);
  return o;
}

}  // namespace

std::shared_ptr<fw::Mesh> MakeTerrain(int cells, float size) {
  std::vector<fw::Vector3> vertices;
  std::vector<int32_t> triangles;
  // The width of one cell: 120 units over 60 cells is 2. cells must be at least 1, as it divides
  // here.
  const float step = size / static_cast<float>(cells);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      // Taking off half the size centres the grid on the origin: for 120 units, x runs from -60 to
      // 60.
      const float wx = static_cast<float>(x) * step - size * 0.5f;
      const float wz = static_cast<float>(z) * step - size * 0.5f;
      // The waves add at most 2.2 to the base of 1.2, so no point is above 3.4. The last term
      // lowers the ground away from x = 0, by 2.4 at x = 60, where the base falls to -1.2 and goes
      // under the water.
      const float h = 1.2f + 1.6f * std::sin(wx * 0.12f) * std::cos(wz * 0.1f) +
                      0.6f * std::sin(wz * 0.31f + 1.0f) - 0.04f * std::fabs(wx);
      vertices.push_back({wx, h, wz});
    }
  }
  // There is one more vertex than cells along a side, and vertices were added row by row, so the
  // one at (x, z) has index z * row + x.
  const int row = cells + 1;
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // a and b are the cell's corners on this row, c and d those on the next. With 60 cells the
      // first cell has 0, 1, 61 and 62, giving triangles 0, 61, 62 and 0, 62, 1.
      const int a = z * row + x, b = a + 1, c = a + row, d = c + 1;
      // Clockwise seen from above, so the faces look up.
      triangles.insert(triangles.end(), {a, c, d, a, d, b});
    }
  }
  auto mesh = std::make_shared<fw::Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  // Comes last because the normals are worked out from the vertices and triangles.
  mesh->RecalculateNormals();
  return mesh;
}

void BuildDemoWorld(fw::Scene& scene, int soldiers) {
  fw::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.node().SetPosition({0, 13, -17});
  // From 13 up, a 34 degree pitch meets y = 0 about 13 / tan 34 = 19.3 units ahead, at z = 2.3,
  // which leaves the hovercraft near the middle of the view.
  camera.node().SetRotation(fw::Quaternion::Euler(34, 0, 0));
  auto& cam = camera.AddComponent<fw::Camera>();
  cam.backgroundColor = fw::Color(0.33f, 0.62f, 0.9f, 1);

  fw::SceneObject& terrain = scene.CreateObject("Terrain");
  terrain.AddComponent<fw::MeshHolder>().SetMesh(MakeTerrain(60, 120));
  terrain.AddComponent<fw::MeshRenderer>().SetColor(fw::Color(0.55f, 0.72f, 0.36f, 1));

  // A plane is 10 units wide before scaling, so this one is 140 and reaches past the 120 units of
  // terrain.
  fw::SceneObject& water = MeshObject(scene, "Water", "Plane", {0, 0, 0}, {14, 1, 14},
                                      fw::Color(0.12f, 0.42f, 0.62f, 0.85f));
  water.GetComponent<fw::MeshRenderer>()->material().shader = "Water";

  fw::SceneObject& hover = MeshObject(scene, "Hovercraft", "Box", {0, 2.6f, -4}, {1.6f, 0.6f, 2.6f},
                                      fw::Color(0.95f, 0.8f, 0.2f, 1));
  // As a child of the hovercraft the fan takes on its scale: 0.9 up becomes 0.9 * 0.6 = 0.54, and
  // -0.35 back becomes -0.35 * 2.6 = -0.91.
  MeshObject(scene, "Fan", "Cylinder", {0, 0.9f, -0.35f}, {0.7f, 0.12f, 0.7f},
             fw::Color(0.2f, 0.2f, 0.25f, 1), &hover.node())
      .node()
      .SetLocalRotation(fw::Quaternion::Euler(90, 0, 30));

  for (int i = 0; i < soldiers; ++i) {
    // A squad on a spiral, as the game places one.
    const float r = 0.9f * std::sqrt(static_cast<float>(i));
    // Turning by the golden angle, 137.5 degrees, while the radius grows with the square root of i
    // keeps the spacing even however many there are. Soldier 100 stands 9 units out.
    const float a = static_cast<float>(i) * 137.5f * 3.14159265f / 180.0f;
    MeshObject(scene, "Soldier", "Capsule", {4 + r * std::cos(a), 3.2f, 8 + r * std::sin(a)},
               {0.5f, 0.55f, 0.5f}, fw::Color(0.85f, 0.25f, 0.2f, 1));
  }

  fw::SceneObject& tank = MeshObject(scene, "Tank", "Box", {-6, 3.0f, 9}, {2.4f, 1.1f, 3.2f},
                                     fw::Color(0.35f, 0.4f, 0.3f, 1));
  // A cash label hanging over the tank, in world units.
  fw::SceneObject& label = scene.CreateObject("CashLabel", &tank.node());
  label.node().SetPosition({-6, 5.0f, 9});
  label.node().SetRotation(camera.node().rotation());
  // Dividing by the tank's scale cancels it, leaving 0.02 world units for each label unit: 200 x
  // 80 comes to 4 x 1.6 units.
  label.node().SetLocalScale({0.02f / 2.4f, 0.02f / 1.1f, 0.02f / 3.2f});
  label.AddComponent<fw::RectNode>().SetSizeDelta({200, 80});
  auto& cash = label.AddComponent<fw::Text>();
  cash.text = "$25";
  cash.fontSize = 64;
  cash.alignment = fw::TextAlignment::kMiddleCenter;
  cash.color = fw::Color(1, 0.85f, 0.2f, 1);

  fw::SceneObject& smoke = scene.CreateObject("Smoke");
  smoke.node().SetPosition({-6, 4, 9});
  // Turns the forward axis straight up.
  smoke.node().SetRotation(fw::Quaternion::Euler(-90, 0, 0));
  auto& particles = smoke.AddComponent<fw::ParticleSystem>();
  particles.startColor = fw::Color(0.4f, 0.4f, 0.42f, 0.6f);
  particles.startSize = 1.2f;
  particles.startSpeed = 2.0f;
  particles.startLifetime = 2.0f;
  particles.rateOverTime = 30;
  particles.simulationSpace = fw::ParticleSimulationSpace::kWorld;
  // Puts 40 particles in the air at once. At 30 a second, a test that draws after a few steps
  // would otherwise find hardly any smoke.
  particles.Emit(40);

  fw::SceneObject& beam = scene.CreateObject("Beam");
  auto& line = beam.AddComponent<fw::LineRenderer>();
  line.SetPositions(std::vector<fw::Vector3>{{0, 3, -3}, {4, 3.5f, 8}});
  line.SetWidth(0.15f);
  line.startColor = fw::Color(1, 0.9f, 0.3f, 0.9f);
  line.endColor = fw::Color(1, 0.4f, 0.1f, 0.4f);

  fw::SceneObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.SetLayer(5);
  canvasObject.AddComponent<fw::RectNode>();
  auto& canvas = canvasObject.AddComponent<fw::Canvas>();
  canvas.referenceResolution = {1080, 1920};
  canvas.matchWidthOrHeight = 0.5f;
  // Labels hang from the top middle of the canvas, so a negative y moves them down. At (-150,
  // -110) a 400 x 120 label covers x 190 to 590 and 50 to 170 below the top.
  auto addText = [&](const char* name, const char* text, fw::Vector2 at, int size,
                     fw::TextAlignment alignment) {
    fw::SceneObject& o = scene.CreateObject(name, &canvasObject.node());
    o.SetLayer(5);
    auto& r = o.AddComponent<fw::RectNode>();
    r.SetAnchors({0.5f, 1}, {0.5f, 1});
    r.SetSizeDelta({400, 120});
    r.SetAnchoredPosition(at);
    auto& t = o.AddComponent<fw::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = alignment;
  };
  addText("LevelText", "LEVEL 1", {-150, -110}, 64, fw::TextAlignment::kMiddleCenter);
  addText("CoinsText", "0042", {330, -110}, 56, fw::TextAlignment::kMiddleRight);
}

}  // namespace app::test
