/*
 * Checks how a Mesh derives normals and bounds from its arrays, what it discards when the vertices
 * change, and how the built-in shapes are formed. Vertices have to be set before triangles,
 * because the indices are checked against them, and normals are computed only on request. The
 * built-in shapes are shared instances, which MeshHolder hands out by name unless code has given
 * it a mesh of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshHolder.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// A unit quad in the XZ plane, wound to face +Y, and its coordinates.
const std::vector<Vector3> kQuad = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
const std::vector<Vector2> kQuadUv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// Taking the cross product of the edges 0-1 and 0-2, (0, 0, 1) x (1, 0, 0) = (0, 1, 0), gives the
// +Y side. The second triangle is ordered to match.
const std::vector<int32_t> kQuadTriangles = {0, 1, 2, 2, 1, 3};

TEST(Mesh, NormalsAndBoundsComeFromTheArrays) {
  Mesh mesh;
  mesh.SetVertices(kQuad);
  mesh.SetUVs(kQuadUv);
  mesh.SetTriangles(kQuadTriangles);
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.normals().size(), 4u);
  for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::Up());
  EXPECT_EQ(mesh.bounds(), Bounds({0.5f, 0, 0.5f}, {1, 0, 1}));

  // Swapping the last two corners of each triangle reverses its facing, while the positions stay
  // the same.
  const std::vector<int32_t> flipped = {0, 2, 1, 2, 3, 1};
  mesh.SetTriangles(flipped);
  mesh.RecalculateNormals();
  for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3::Down()) << "winding decides";
}

TEST(Mesh, SharedVerticesAverageTheirFacesAndUnusedOnesHaveNoNormal) {
  // A roof of two faces tilted 45 degrees, meeting at a ridge along Z, and a loose vertex.
  const std::vector<Vector3> vertices = {{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {5, 5, 5}};
  // The first face has the normal (-s, s, 0) and the second (s, s, 0). Their sum at the ridge is
  // (0, 2s, 0), which normalises to straight up.
  const std::vector<int32_t> triangles = {0, 2, 1, 3, 1, 2};
  Mesh mesh;
  mesh.SetVertices(vertices);
  mesh.SetTriangles(triangles);
  mesh.RecalculateNormals();
  const float s = 0.70710678f;
  EXPECT_EQ(mesh.normals()[0], Vector3(-s, s, 0));
  EXPECT_EQ(mesh.normals()[3], Vector3(s, s, 0));
  EXPECT_EQ(mesh.normals()[1], Vector3::Up()) << "the ridge averages both faces";
  EXPECT_EQ(mesh.normals()[2], Vector3::Up());
  // A vertex without faces gets a zero normal rather than the result of dividing by zero, yet it
  // still widens the bounds below.
  EXPECT_EQ(mesh.normals()[4], Vector3::Zero());
  EXPECT_EQ(mesh.bounds(), Bounds::FromMinMax({-1, 0, 0}, {5, 5, 5}));
}

TEST(Mesh, NewVerticesDropCoordinatesAndNormalsOfAnotherCount) {
  Mesh mesh;
  mesh.SetVertices(kQuad);
  mesh.SetUVs(kQuadUv);
  mesh.RecalculateNormals();
  const uint64_t version = mesh.version();
  // Going from four vertices to three leaves the old per-vertex arrays with the wrong length, so
  // they are emptied rather than cut.
  mesh.SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}, {2, 0, 0}});
  EXPECT_TRUE(mesh.uv().empty());
  EXPECT_TRUE(mesh.normals().empty());
  // The version rises with a change of content, so a holder of an older number can tell that the
  // mesh is different.
  EXPECT_GT(mesh.version(), version);
  mesh.Clear();
  EXPECT_EQ(mesh.vertexCount(), 0u);
  EXPECT_EQ(mesh.bounds(), Bounds());
}

TEST(MeshDeathTest, TrianglesMustNameExistingVertices) {
  Mesh mesh;
  mesh.SetVertices(kQuad);
  // Four vertices allow the indices 0 to 3, so 4 is the first one out of range.
  const std::vector<int32_t> bad = {0, 1, 4};
  // The failing call runs in a child process, so the abort does not end the test run.
  EXPECT_DEATH(mesh.SetTriangles(bad), "an index names no vertex");
}

TEST(Mesh, PrimitivesFaceOutwardWithTheirDocumentedSizes) {
  struct Case {
    PrimitiveShape shape;
    Vector3 size;
  };
  // The capsule and cylinder are two units tall, and the plane is flat with sides of ten units.
  const Case cases[] = {{PrimitiveShape::kBox, {1, 1, 1}},
                        {PrimitiveShape::kSphere, {1, 1, 1}},
                        {PrimitiveShape::kCapsule, {1, 2, 1}},
                        {PrimitiveShape::kCylinder, {1, 2, 1}},
                        {PrimitiveShape::kPlane, {10, 0, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    const std::shared_ptr<Mesh> mesh = Mesh::Primitive(c.shape);
    EXPECT_EQ(mesh, Mesh::Primitive(c.shape)) << "one shared instance";
    EXPECT_EQ(mesh->bounds().center, Vector3::Zero());
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-5f);
    EXPECT_NEAR(size.y, c.size.y, 1e-5f);
    EXPECT_NEAR(size.z, c.size.z, 1e-5f);
    ASSERT_EQ(mesh->uv().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
    const bool flat = c.shape == PrimitiveShape::kPlane;
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    ASSERT_FALSE(t.empty());
    auto corner = [&](size_t k) { return v[static_cast<size_t>(t[k])]; };
    for (size_t i = 0; i < t.size(); i += 3) {
      // The cross product is left unnormalised because only the sign of its dot product with the
      // outward direction matters.
      const Vector3 face = Vector3::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
      // Every shape but the plane is convex around the origin, so faces look away from it.
      const Vector3 outward = flat ? Vector3::Up() : corner(i) + corner(i + 1) + corner(i + 2);
      ASSERT_GT(Vector3::Dot(face, outward), 0) << "triangle " << i / 3;
    }
    for (size_t i = 0; i < v.size(); ++i) {
      const Vector3& n = mesh->normals()[i];
      EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
      // For the shapes centred on the origin, the vertex position itself serves as the outward
      // direction.
      EXPECT_GT(Vector3::Dot(n, flat ? Vector3::Up() : v[i]), 0) << "vertex " << i;
    }
    // Recomputing from the triangles agrees with the built normals (seam copies at the poles
    // that no triangle uses get none).
    Mesh copy = *mesh;
    // Works on a copy because the original is the shared instance, whose normals other users would
    // see change.
    copy.RecalculateNormals();
    for (size_t i = 0; i < v.size(); ++i) {
      if (copy.normals()[i] == Vector3::Zero()) continue;
      // 0.7 is about the cosine of 45 degrees, which leaves room for differences where faces meet
      // at shared vertices.
      EXPECT_GT(Vector3::Dot(copy.normals()[i], mesh->normals()[i]), 0.7f) << "vertex " << i;
    }
  }
}

TEST(MeshHolder, GivesTheCodeMeshElseTheNamedShape) {
  TestEngine engine;
  auto& holder = engine.scene().CreateObject("Crate").AddComponent<MeshHolder>();
  // With neither a mesh nor a shape name there is nothing to give.
  EXPECT_EQ(holder.mesh(), nullptr);
  holder.primitive = "Box";
  EXPECT_EQ(holder.mesh(), Mesh::Primitive(PrimitiveShape::kBox));
  auto own = std::make_shared<Mesh>();
  holder.SetMesh(own);
  // The shape name is still Box here, so this shows that the mesh set from code takes precedence.
  EXPECT_EQ(holder.mesh(), own);
  EXPECT_EQ(holder.ValidateFields(), "");
  // The name is validated even though a mesh set from code is in use, and the message lists the
  // accepted names.
  holder.primitive = "Cube";
  EXPECT_NE(holder.ValidateFields().find("Box, Sphere, Capsule, Cylinder, Plane"),
            std::string::npos);
}

}  // namespace
}  // namespace fw::test
