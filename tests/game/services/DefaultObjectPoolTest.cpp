/*
 * Exercises an object pool that clones a template up front, lends the clones out and takes them
 * back. Each test calls InitPool to fill the pool, then checks what Take hands out after various
 * Return calls. Clones wait inactive under the pool's node, and Take gives null once none are
 * left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/DefaultObjectPool.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// The template lives in a scene of its own, apart from the pool. Template and pool stand at
// different places, so a clone that shifted along with its parent would show up in the position
// checks.
class DefaultObjectPoolTest : public ::testing::Test {
 protected:
  DefaultObjectPoolTest() : templates("templates") {
    bullet = &templates.CreateObject("Bullet");
    bullet->node().SetPosition({0, 1, 0});
    poolObject = &engine.scene().CreateObject("Pool");
    poolObject->node().SetPosition({10, 0, 0});
    pool = &poolObject->AddComponent<DefaultObjectPool>();
    pool->objectToPool = bullet;
    // Capacity and template are only read into clones by InitPool, so a test can still change them
    // before that call.
    pool->poolCapacity = 3;
  }
  fw::test::TestEngine engine;
  fw::Scene templates;
  fw::SceneObject* bullet;
  fw::SceneObject* poolObject;
  DefaultObjectPool* pool;
};

TEST_F(DefaultObjectPoolTest, HandsOutEachCloneOnceThenNone) {
  EXPECT_EQ(pool->Take(), nullptr) << "empty before InitPool";
  pool->InitPool();
  std::vector<fw::SceneObject*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool->Take());
  for (fw::SceneObject* o : taken) {
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->node().parent(), &poolObject->node());
    // The pool stands at x = 10, so a clone placed relative to its parent would be at (10, 1, 0)
    // instead.
    EXPECT_EQ(o->node().position(), fw::Vector3(0, 1, 0)) << "clones keep the template's placement";
  }
  EXPECT_NE(taken[0], taken[1]);
  EXPECT_NE(taken[1], taken[2]);
  EXPECT_EQ(pool->Take(), nullptr);
}

TEST_F(DefaultObjectPoolTest, ReturnsComeBackOutFirstInFirstOut) {
  pool->InitPool();
  fw::SceneObject* a = pool->Take();
  // The second clone stays out, which leaves the pool empty before the returns, so the next two
  // takes can only yield c and a.
  pool->Take();
  fw::SceneObject* c = pool->Take();
  pool->Return(*c);
  pool->Return(*a);
  EXPECT_EQ(pool->Take(), c);
  EXPECT_EQ(pool->Take(), a);
}

TEST_F(DefaultObjectPoolTest, AReturnedObjectIsInactiveUnderThePoolAtTheSamePlace) {
  pool->InitPool();
  fw::SceneObject* o = pool->Take();
  fw::SceneObject& elsewhere = engine.scene().CreateObject("Elsewhere");
  // Parent, active state and position are all changed first, so the checks can tell what Return
  // resets from what it leaves alone.
  o->node().SetParent(&elsewhere.node());
  o->SetActive(true);
  o->node().SetPosition({3, 4, 5});
  pool->Return(*o);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(o->node().parent(), &poolObject->node());
  EXPECT_EQ(o->node().position(), fw::Vector3(3, 4, 5));
}

TEST_F(DefaultObjectPoolTest, ASecondReturnDoesNotStockTheObjectTwice) {
  // With a single clone, an object stocked twice would come out of the second Take as well, giving
  // two users the same object.
  pool->poolCapacity = 1;
  pool->InitPool();
  fw::SceneObject* o = pool->Take();
  pool->Return(*o);
  pool->Return(*o);
  EXPECT_EQ(pool->Take(), o);
  EXPECT_EQ(pool->Take(), nullptr);
}

}  // namespace
}  // namespace game
