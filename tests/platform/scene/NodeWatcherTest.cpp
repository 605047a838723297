/*
 * Checks which changes a NodeWatcher hears of: those of its own node and, except for the layer,
 * those of the nodes above it. A Notebook on the squad and another on the soldier write down what
 * they are told, while the flag goes unwatched. Each entry of the table is applied to a fresh
 * Fixture and both notebooks are compared with exact lists, so a doubled notice fails just as a
 * missing one does. The tests behind the table deal with re-parenting, with leaving a node and
 * with a node that goes first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each change it is told of as "<object> <change>".
class Notebook final : public NodeWatcher {
 public:
  // Signs off, so that the node is not left pointing to a dead watcher. The pointer is null once
  // the node has gone or the notebook was removed, and then there is nothing to leave.
  ~Notebook() {
    if (Node* node = watchedNode()) node->RemoveWatcher(*this);
  }
  void NodeChanged(Node& node, NodeChange change) override {
    // Indexed by the number of the change, so the names must stand in the order of NodeChange, and
    // a further kind of change needs a name here.
    static const char* const kNames[] = {"placement", "scale", "parent", "layer"};
    notes.push_back(node.object().name() + " " + kNames[static_cast<int>(change)]);
  }
  std::vector<std::string> notes;
};

// A squad node with a soldier under it, each watched; a flag node beside them.
struct Fixture {
  Fixture() : scene("test") {
    squad = &scene.CreateObject("squad");
    soldier = &scene.CreateObject("soldier", &squad->node());
    flag = &scene.CreateObject("flag");
    // The watchers are added last, so creating the nodes and putting them in place leaves no
    // notes.
    squad->node().AddWatcher(squadNotes);
    soldier->node().AddWatcher(soldierNotes);
  }
  // Declared before the notebooks and therefore destroyed after them, so each notebook can still
  // sign off from a living node.
  Scene scene;
  SceneObject* squad;
  SceneObject* soldier;
  SceneObject* flag;
  Notebook squadNotes;
  Notebook soldierNotes;
};

struct ChangeCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // and underscores only.
  const char* name;
  std::function<void(Fixture&)> change;
  // The exact notes in order; an empty list demands silence.
  std::vector<std::string> squadHears;
  std::vector<std::string> soldierHears;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class NodeWatchers : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(NodeWatchers, HearEachChangeOfTheirNodeAndItsAncestors) {
  Fixture f;
  GetParam().change(f);
  EXPECT_EQ(f.squadNotes.notes, GetParam().squadHears);
  EXPECT_EQ(f.soldierNotes.notes, GetParam().soldierHears);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NodeWatchers,
    ::testing::Values(
        ChangeCase{"MovingTheParent",
                   [](Fixture& f) {
                     f.squad->node().SetPosition({1, 2, 3});
                   },
                   {"squad placement"},
                   {"soldier placement"}},
        ChangeCase{
            "TurningTheChild",
            [](Fixture& f) { f.soldier->node().SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
            {},
            {"soldier placement"}},
        ChangeCase{"ScalingTheParent",
                   [](Fixture& f) {
                     f.squad->node().SetLocalScale({2, 2, 2});
                   },
                   {"squad scale"},
                   {"soldier scale"}},
        ChangeCase{"NewParentInPlace",
                   [](Fixture& f) { f.squad->node().SetParent(&f.flag->node(), false); },
                   {"squad parent"},
                   {"soldier parent"}},
        ChangeCase{
            "LayerOfTheParent", [](Fixture& f) { f.squad->SetLayer(6); }, {"squad layer"}, {}},
        ChangeCase{"ThePlacementItHas",
                   [](Fixture& f) {
                     // Each setter is handed the value that is already there, which must not count
                     // as a change.
                     f.squad->node().SetLocalPosition(f.squad->node().localPosition());
                     f.squad->node().SetLocalRotation(f.squad->node().localRotation());
                     f.soldier->node().SetLocalScale(f.soldier->node().localScale());
                   },
                   {},
                   {}},
        ChangeCase{"TheLastBitOfAPosition",
                   [](Fixture& f) {
                     f.squad->node().SetLocalPosition({1, 2, 3});
                     // nextafter gives the float right above 3, the smallest step upwards. It must
                     // still be told, so a comparison with a tolerance would not do in the setter.
                     f.squad->node().SetLocalPosition({1, 2, std::nextafter(3.0f, 4.0f)});
                   },
                   {"squad placement", "squad placement"},
                   {"soldier placement", "soldier placement"}},
        ChangeCase{"PlacingTheParentInOneGo",
                   [](Fixture& f) {
                     // Two values change in one call, yet each watcher gets a single notice.
                     f.squad->node().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
                   },
                   {"squad placement"},
                   {"soldier placement"}},
        ChangeCase{"NegativeZero",
                   [](Fixture& f) {
                     // By ==, -0.0 and 0.0 are equal and nothing would have changed; the notice
                     // expected here needs a comparison that tells the two apart.
                     f.soldier->node().SetLocalPosition({-0.0f, 0, 0});
                   },
                   {},
                   {"soldier placement"}},
        ChangeCase{"AnotherNode",
                   [](Fixture& f) {
                     f.flag->node().SetPosition({5, 0, 0});
                     f.flag->SetLayer(3);
                   },
                   {},
                   {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(NodeWatchers, KeepingTheWorldPlacementStillTellsOfTheNewParent) {
  Fixture f;
  f.flag->node().SetPosition({5, 0, 0});
  f.soldier->node().SetParent(&f.flag->node());
  // Stops the test here if there are no notes, since back() may not be called on an empty vector.
  ASSERT_FALSE(f.soldierNotes.notes.empty());
  // Only the last note is fixed: keeping the world placement means new local values, which may be
  // told of first.
  EXPECT_EQ(f.soldierNotes.notes.back(), "soldier parent");
}

TEST(NodeWatchers, SeveralWatchOneNodeAndLeaveItOneByOne) {
  Fixture f;
  Notebook second;
  f.soldier->node().AddWatcher(second);
  EXPECT_EQ(second.watchedNode(), &f.soldier->node());
  f.soldier->node().SetPosition({1, 0, 0});
  // Leaves between the two moves, so this notebook hears one of them and the second hears both.
  f.soldier->node().RemoveWatcher(f.soldierNotes);
  f.soldier->node().SetPosition({2, 0, 0});
  EXPECT_THAT(f.soldierNotes.notes, ElementsAre("soldier placement"));
  EXPECT_THAT(second.notes, ElementsAre("soldier placement", "soldier placement"));
  EXPECT_EQ(f.soldierNotes.watchedNode(), nullptr);
  f.squad->node().RemoveWatcher(second);  // not its node: nothing happens
  EXPECT_EQ(second.watchedNode(), &f.soldier->node());
}

TEST(NodeWatchers, ANodeThatGoesLetsItsWatchersGo) {
  // Declared outside the block so that it outlives the scene; its destructor then relies on
  // watchedNode having been set to null.
  Notebook notes;
  {
    Scene scene("test");
    scene.CreateObject("doomed").node().AddWatcher(notes);
  }
  EXPECT_EQ(notes.watchedNode(), nullptr);
  EXPECT_THAT(notes.notes, IsEmpty());
}

}  // namespace
}  // namespace fw::test
