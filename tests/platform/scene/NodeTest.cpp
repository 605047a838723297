/*
 * Checks how a node's world placement follows from its own local values and those of its
 * ancestors, and how re-parenting, sibling order, name paths and long runs of small turns behave.
 * Most tests walk a table: for each case Make builds new nodes, the case changes or queries them,
 * and the results are compared with values worked out by hand or read before the change. Vectors
 * and quaternions are mostly compared through their own ==, so how much rounding a check forgives
 * is decided by those operators.
 */
#include "platform/scene/Node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace fw {
namespace {

using ::testing::ElementsAreArray;

/// A placement relative to a parent.
struct Placement {
  Vector3 position;
  Vector3 euler;
  // Has to be spelled out, since most cases leave the scale away, as {{1, 2, 3}} does, and a scale
  // of zero would shrink the node to a point.
  Vector3 scale = Vector3::One();
};

class NodeTest : public ::testing::Test {
 protected:
  // Creates the object under its parent first and writes the local values afterwards, so a
  // placement is read relative to that parent. The scene owns the node; the reference is good for
  // as long as the object lives there.
  Node& Make(const std::string& name, const Placement& placement = {}, Node* parent = nullptr) {
    Node& node = scene.CreateObject(name, parent).node();
    node.SetLocalPosition(placement.position);
    node.SetLocalEulerAngles(placement.euler);
    node.SetLocalScale(placement.scale);
    return node;
  }
  // Follows the child list in its stored order, so comparing the result checks the sibling order
  // as well as the names.
  static std::vector<std::string> Names(const Node& parent) {
    std::vector<std::string> names;
    for (const Node* child : parent.children()) names.push_back(child->object().name());
    return names;
  }
  /// Where a few local points land in the world: the whole placement, shape included.
  static std::vector<Vector3> Corners(const Node& node) {
    // Four points that do not lie in one plane fix an affine map: the origin gives the position,
    // the unit points give the axes with their lengths. The fifth point mixes all axes and serves
    // as a cross-check.
    std::vector<Vector3> corners;
    for (const Vector3& p : {Vector3::Zero(), Vector3::Right(), Vector3::Up(), Vector3::Forward(),
                             Vector3(1, -2, 3)}) {
      corners.push_back(node.TransformPoint(p));
    }
    return corners;
  }

  // New for each test but shared by the cases of a table, so each pass of a loop adds its nodes to
  // those of the passes before.
  Scene scene{"nodes"};  // dormant: placement needs no engine
};

TEST_F(NodeTest, WorldPlacementComposesTheParentsPlacementWithTheLocalOne) {
  struct Case {
    const char* name;
    Placement parent;
    Placement child;
    Vector3 worldPosition;
    Vector3 worldEuler;
    Vector3 localPoint;
    Vector3 worldPoint;
  };
  // A point is scaled, then turned, then moved. In "all at once" the child's (0, 0, 1) is doubled
  // to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 0, 0). The local point (1, 0, 0) is (1, 0,
  // 1) to the parent, then (2, 0, 2), turned to (2, 0, -2), and ends at (3, 0, -2).
  const Case cases[] = {
      {"moved parent", {{1, 2, 3}}, {{1, 0, 0}}, {2, 2, 3}, {}, {0, 0, 1}, {2, 2, 4}},
      // A quarter turn about +Y takes +Z to +X.
      {"turned parent", {{}, {0, 90, 0}}, {{0, 0, 1}}, {1, 0, 0}, {0, 90, 0}, {0, 0, 1}, {2, 0, 0}},
      {"scaled parent", {{}, {}, {2, 3, 4}}, {{1, 1, 1}}, {2, 3, 4}, {}, {1, 0, 0}, {4, 3, 4}},
      {"turned child of a turned parent",
       {{}, {0, 90, 0}},
       {{}, {0, 90, 0}},
       {},
       {0, 180, 0},
       {0, 0, 1},
       {0, 0, -1}},
      {"all at once",
       {{1, 0, 0}, {0, 90, 0}, {2, 2, 2}},
       {{0, 0, 1}},
       {3, 0, 0},
       {0, 90, 0},
       {1, 0, 0},
       {3, 0, -2}},
  };
  for (const Case& c : cases) {
    Node& parent = Make(std::string(c.name) + " parent", c.parent);
    Node& child = Make(c.name, c.child, &parent);
    EXPECT_EQ(child.position(), c.worldPosition) << c.name;
    EXPECT_EQ(child.rotation(), Quaternion::Euler(c.worldEuler)) << c.name;
    EXPECT_EQ(child.TransformPoint(c.localPoint), c.worldPoint) << c.name;
    // The same pair of points read backwards, so each case also checks the inverse.
    EXPECT_EQ(child.InverseTransformPoint(c.worldPoint), c.localPoint) << c.name;
  }
}

TEST_F(NodeTest, ACachedWorldPlacementFollowsEveryChangeAbove) {
  struct Case {
    const char* name;
    std::function<void(Node& grandparent, Node& parent)> change;
    Vector3 childPosition;
  };
  // The child starts at 10 + 1 along x and 1 along z, which is (11, 0, 1). Seen from the
  // grandparent it sits at (1, 0, 1): a quarter turn makes that (1, 0, -1), so the world position
  // is (11, 0, -1), and a doubled scale makes it (2, 0, 2), so (12, 0, 2).
  const Case cases[] = {
      {"parent moves",
       [](Node&, Node& p) {
         p.SetLocalPosition({2, 0, 0});
       },
       {12, 0, 1}},
      {"grandparent turns",
       [](Node& g, Node&) { g.SetRotation(Quaternion::Euler(0, 90, 0)); },
       {11, 0, -1}},
      {"grandparent scales",
       [](Node& g, Node&) {
         g.SetLocalScale({2, 2, 2});
       },
       {12, 0, 2}},
      {"grandparent moves in world space",
       [](Node& g, Node&) {
         g.Translate({0, 5, 0}, Space::kWorld);
       },
       {11, 5, 1}},
      {"parent leaves, keeping its local placement",
       [](Node&, Node& p) { p.SetParent(nullptr, false); },
       {1, 0, 1}},
      {"parent leaves, keeping its world placement",
       [](Node&, Node& p) { p.SetParent(nullptr, true); },
       {11, 0, 1}},
  };
  for (const Case& c : cases) {
    Node& grandparent = Make("grandparent", {{10, 0, 0}});
    Node& parent = Make("parent", {{1, 0, 0}}, &grandparent);
    Node& child = Make("child", {{0, 0, 1}}, &parent);
    // Unrelated to the family, so it shows whether a change reaches further than the nodes below
    // it.
    Node& bystander = Make("bystander", {{7, 7, 7}});
    ASSERT_EQ(child.position(), Vector3(11, 0, 1)) << "read once, so it is cached";
    const uint64_t childVersion = child.version();
    const uint64_t bystanderVersion = bystander.version();

    c.change(grandparent, parent);

    EXPECT_EQ(child.position(), c.childPosition) << c.name;
    // Position and matrix are two ways to read one placement; if either were left at its old
    // value, it would show here.
    EXPECT_EQ(child.localToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), c.childPosition)
        << c.name;
    // The version has to grow, by how much is left open. The bystander's must stay exactly as it
    // was.
    EXPECT_GT(child.version(), childVersion) << c.name;
    EXPECT_EQ(bystander.version(), bystanderVersion) << c.name;
    EXPECT_EQ(bystander.position(), Vector3(7, 7, 7)) << c.name;
  }
}

TEST_F(NodeTest, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
  struct Case {
    const char* name;
    bool toRoot;
    bool keepWorldPlacement;
  };
  const Case cases[] = {
      {"under another, keeping world", false, true},
      {"under another, keeping local", false, false},
      {"to the root, keeping world", true, true},
      {"to the root, keeping local", true, false},
  };
  for (const Case& c : cases) {
    // Both parents are scaled evenly. Under an uneven scale the tilted child could be skewed, and
    // no position, rotation and scale could then restore its world shape after the move.
    Node& oldParent = Make("old", {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}});
    Node& newParent = Make("new", {{-4, 0, 0}, {0, 0, 90}, {3, 3, 3}});
    Node& child = Make("child", {{0, 0, 2}, {10, 0, 0}, {1, 2, 1}}, &oldParent);
    // Everything is read before the move, since either half of it may be rewritten by SetParent,
    // depending on the flag.
    const std::vector<Vector3> worldBefore = Corners(child);
    const Quaternion worldRotation = child.rotation();
    const Vector3 localPosition = child.localPosition();
    const Quaternion localRotation = child.localRotation();
    const Vector3 localScale = child.localScale();

    child.SetParent(c.toRoot ? nullptr : &newParent, c.keepWorldPlacement);

    EXPECT_EQ(child.parent(), c.toRoot ? nullptr : &newParent) << c.name;
    EXPECT_EQ(oldParent.childCount(), 0u) << c.name;
    if (c.keepWorldPlacement) {
      EXPECT_THAT(Corners(child), ElementsAreArray(worldBefore)) << c.name;
      EXPECT_EQ(child.rotation(), worldRotation) << c.name;
    } else {
      EXPECT_EQ(child.localPosition(), localPosition) << c.name;
      EXPECT_EQ(child.localRotation(), localRotation) << c.name;
      EXPECT_EQ(child.localScale(), localScale) << c.name;
      // Works out the expected placement apart from the child's own: the new parent's matrix, or
      // the identity at the root, times the local values from before.
      const Matrix4x4 expected =
          (c.toRoot ? Matrix4x4::Identity() : newParent.localToWorldMatrix()) *
          Matrix4x4::TRS(localPosition, localRotation, localScale);
      EXPECT_EQ(child.TransformPoint({1, -2, 3}), expected.MultiplyPoint3x4({1, -2, 3})) << c.name;
    }
  }
}

TEST_F(NodeTest, ATurnedChildOfAStretchedParentKeepsItsShapeWhenItLeaves) {
  // Stretched along the parent's x, which the quarter-turned child sees as its own z.
  Node& parent = Make("stretched", {{}, {}, {2, 1, 1}});
  Node& child = Make("turned", {{}, {0, 90, 0}}, &parent);
  const std::vector<Vector3> worldBefore = Corners(child);

  // The child's z runs along the parent's x, so its point (0, 0, 1) lies at (2, 0, 0) in the
  // world. Once the parent is gone only the child's own scale can carry that factor, hence 2 on z.
  // It works out because a quarter turn causes no skew; at 45 degrees it would not.
  child.SetParent(nullptr, true);

  EXPECT_THAT(Corners(child), ElementsAreArray(worldBefore));
  EXPECT_EQ(child.localScale(), Vector3(1, 1, 2));
}

TEST_F(NodeTest, SiblingsKeepTheirOrderUntilMoved) {
  Node& parent = Make("parent");
  Node& a = Make("a", {}, &parent);
  Node& b = Make("b", {}, &parent);
  Node& c = Make("c", {}, &parent);
  Node& elsewhere = Make("elsewhere");
  ASSERT_THAT(Names(parent), ElementsAreArray({"a", "b", "c"}));
  EXPECT_EQ(c.siblingIndex(), 2u);

  struct Move {
    const char* what;
    std::function<void()> apply;
    std::vector<std::string> order;
  };
  // The moves build on each other: each starts from the order the one before has left, so adding
  // or dropping one means reworking the lists behind it. For "a to the middle", c, b, a without a
  // is c, b, and a put in at index 1 gives c, a, b.
  const Move moves[] = {
      {"c to the front", [&] { c.SetSiblingIndex(0); }, {"c", "a", "b"}},
      {"a past the end clamps to last", [&] { a.SetSiblingIndex(99); }, {"c", "b", "a"}},
      {"a to the middle", [&] { a.SetSiblingIndex(1); }, {"c", "a", "b"}},
      {"b leaves", [&] { b.SetParent(&elsewhere); }, {"c", "a"}},
      {"b comes back at the end", [&] { b.SetParent(&parent); }, {"c", "a", "b"}},
      {"re-parenting to the same parent changes nothing",
       [&] { c.SetParent(&parent); },
       {"c", "a", "b"}},
  };
  for (const Move& m : moves) {
    m.apply();
    EXPECT_THAT(Names(parent), ElementsAreArray(m.order)) << m.what;
    // Checks every child and not just the moved one, because the siblings that shift to make room
    // must learn their new index too.
    for (size_t i = 0; i < parent.childCount(); ++i) {
      EXPECT_EQ(parent.child(i).siblingIndex(), i) << m.what;
    }
  }
}

TEST_F(NodeTest, FindWalksNamesInSiblingOrder) {
  Node& root = Make("root");
  Node& first = Make("gun", {}, &root);
  Node& second = Make("gun", {}, &root);
  Node& muzzle = Make("muzzle", {}, &second);
  EXPECT_EQ(root.Find("gun"), &first);
  EXPECT_EQ(root.Find("gun/muzzle"), nullptr) << "the first gun has no muzzle";
  // Order alone decides between equal names: with the second gun in front, the same two paths now
  // lead to it and its muzzle.
  second.SetSiblingIndex(0);
  EXPECT_EQ(root.Find("gun"), &second);
  EXPECT_EQ(root.Find("gun/muzzle"), &muzzle);
  EXPECT_EQ(root.Find(""), &root);
  // Climbs from the muzzle to the top first, so the path is resolved from the root although only a
  // node deep in the tree is at hand.
  EXPECT_EQ(muzzle.root().Find("gun/muzzle"), &muzzle);
  EXPECT_TRUE(muzzle.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(muzzle));
}

TEST_F(NodeTest, InverseTransformPointUndoesTheWholePlacement) {
  struct Case {
    const char* name;
    Placement parent;
    Placement node;
    Vector3 world;
    Vector3 local;
  };
  // Undoing goes in reverse: move back, turn back, divide by the scale, once per level. In the
  // last case (3, 0, -2) less the parent's position is (2, 0, -2), turned back (2, 0, 2), halved
  // (1, 0, 1), and less the node's own (0, 0, 1) it is (1, 0, 0). The mirrored case divides 3 by
  // -1.
  const Case cases[] = {
      {"moved", {}, {{1, 2, 3}}, {1, 2, 4}, {0, 0, 1}},
      {"turned", {}, {{}, {0, 90, 0}}, {1, 0, 0}, {0, 0, 1}},
      {"scaled unevenly", {}, {{}, {}, {2, 4, 8}}, {2, 4, 8}, {1, 1, 1}},
      {"mirrored", {}, {{}, {}, {-1, 1, 1}}, {3, 0, 0}, {-3, 0, 0}},
      {"under a moved, turned and scaled parent",
       {{1, 0, 0}, {0, 90, 0}, {2, 2, 2}},
       {{0, 0, 1}},
       {3, 0, -2},
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    Node& parent = Make("parent", c.parent);
    Node& node = Make(c.name, c.node, &parent);
    EXPECT_EQ(node.InverseTransformPoint(c.world), c.local) << c.name;
    // Both round trips need an inverse to exist, so no case may scale an axis by zero.
    for (const Vector3& p : {Vector3(5, -1, 2), Vector3(-3, 7, 0.5f)}) {
      EXPECT_EQ(node.TransformPoint(node.InverseTransformPoint(p)), p) << c.name;
      EXPECT_EQ(node.InverseTransformPoint(node.TransformPoint(p)), p) << c.name;
    }
  }
}

TEST_F(NodeTest, LossyScaleIsTheWorldScaleOnTheNodesOwnAxes) {
  struct Case {
    const char* name;
    Placement parent;
    Placement node;
    Vector3 lossyScale;
  };
  // The factors are listed on the node's axes, not the world's: under the turned parent the
  // stretch runs along the world's z but still counts as x. Under an uneven scale, keep to quarter
  // turns here; an oblique one would skew the node and the rebuilt matrix below would no longer
  // match.
  const Case cases[] = {
      {"a scaled root's own", {}, {{}, {}, {2, 3, 4}}, {2, 3, 4}},
      {"nested scales multiply", {{}, {}, {2, 2, 2}}, {{}, {}, {1, 3, 0.5f}}, {2, 6, 1}},
      {"a mirror keeps its sign", {{}, {}, {-1, 1, 1}}, {{}, {}, {2, 1, 1}}, {-2, 1, 1}},
      {"a turned parent turns its scale along", {{}, {0, 90, 0}, {2, 1, 1}}, {}, {2, 1, 1}},
      {"a turned child sees the parent's x as its z",
       {{}, {}, {2, 1, 1}},
       {{}, {0, 90, 0}},
       {1, 1, 2}},
  };
  for (const Case& c : cases) {
    Node& parent = Make("parent", c.parent);
    Node& node = Make(c.name, c.node, &parent);
    EXPECT_EQ(node.lossyScale(), c.lossyScale) << c.name;
    // Without skew, world position, rotation and lossy scale rebuild the world placement.
    const Matrix4x4 rebuilt = Matrix4x4::TRS(node.position(), node.rotation(), node.lossyScale());
    EXPECT_EQ(rebuilt.MultiplyPoint3x4({1, -2, 3}), node.TransformPoint({1, -2, 3})) << c.name;
  }
}

TEST_F(NodeTest, ManySmallTurnsKeepAUnitRotation) {
  struct Case {
    const char* name;
    std::function<void(Node&)> turn;
  };
  const Case cases[] = {
      {"Euler, own axes", [](Node& n) { n.Rotate(Vector3(0.3f, 0.7f, 0.1f)); }},
      {"Euler, world axes", [](Node& n) { n.Rotate(Vector3(0.3f, 0.7f, 0.1f), Space::kWorld); }},
      {"axis, own axes", [](Node& n) { n.Rotate(Vector3(1, 2, 3), 0.7f); }},
      {"axis, world axes", [](Node& n) { n.Rotate(Vector3(1, 2, 3), 0.7f, Space::kWorld); }},
  };
  for (const Case& c : cases) {
    // Begins with a tilt, because from no rotation at all the same turn repeated about own axes or
    // world axes would give the same result.
    Node& node = Make(c.name, {{}, {20, 0, 0}});
    // If each turn put the length off by one ten-millionth and the errors added up, 20000 turns
    // would make 0.002, two hundred times the 1e-5 allowed below.
    for (int i = 0; i < 20000; ++i) c.turn(node);
    const Quaternion q = node.localRotation();
    // The dot product of a quaternion with itself is its squared length, so a small error in
    // length counts about twice here.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.name;
    // A rotation that lost its unit length would scale the node as well.
    EXPECT_NEAR(node.TransformVector(Vector3::Forward()).Magnitude(), 1.0f, 1e-5f) << c.name;
  }
}

}  // namespace
}  // namespace fw
