/*
 * Loads a scene and two templates from data files and checks that the values and references set
 * there arrive in the live components. The fixture registers the game's types first, so both tests
 * can load files that use them. One test then loads the scene and looks its objects up by name,
 * while the other clones a template twice into the engine's scene. References are compared as
 * pointers, so an equal-looking copy of the right object would not pass.
 */
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "game/hovercraft/HovercraftGunScanner.h"
#include "platform/assets.h"
#include "tests/support/TestEngine.h"

namespace game::test {
namespace {

// A hovercraft and its shot as a designer lays them out in files (tests/data/hovercraft).
class HovercraftSceneFileTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs, and registration has to come before
  // the first load, which each test does itself.
  HovercraftSceneFileTest() { RegisterGameTypes(engine->types()); }

  // Walks the current scene and returns the first object with this name, so names in the data have
  // to be unique to be told apart. A missing name records a failure without ending the test, and
  // the scene's first object stands in because a reference must be returned.
  fw::SceneObject& Object(const std::string& name) {
    for (fw::SceneObject* o : engine.scene().objects()) {
      if (o->name() == name) return *o;
    }
    ADD_FAILURE() << "no object " << name;
    return *engine.scene().objects().front();
  }

  fw::test::TestEngine engine{FERROWISP_TEST_DATA "/hovercraft"};
};

TEST_F(HovercraftSceneFileTest, TheHovercraftLoadsEveryDesignerSetField) {
  std::string error;
  // Has to stop the test on failure, since everything below dereferences components of the loaded
  // scene.
  ASSERT_TRUE(engine->LoadSceneNow("Hovercraft", &error)) << error;
  const HovercraftControl& c = *Object("Hovercraft").GetComponent<HovercraftControl>();
  EXPECT_FALSE(c.enabled());
  EXPECT_FLOAT_EQ(c.speed, 300);
  EXPECT_EQ(c.onScreenJoystick.Get(), Object("Joystick").GetComponent<fw::OnScreenJoystick>());
  EXPECT_EQ(c.groundLayer, fw::LayerMask::Of(6));
  EXPECT_EQ(c.controlMode, HovercraftControl::ControlMode::MANUAL);
  EXPECT_FLOAT_EQ(c.rotateSpeed, 4);
  EXPECT_EQ(c.fan.Get(), &Object("Fan").node());
  EXPECT_FLOAT_EQ(c.fanSpeed, 720);
  EXPECT_EQ(c.healthBar.Get(), Object("HealthBar").GetComponent<fw::Slider>());
  EXPECT_EQ(c.engineFx.Get(), Object("Spray").GetComponent<fw::ParticleSystem>());
  EXPECT_EQ(c.waterSmokeColor, fw::Color(0.2f, 0.6f, 1, 1));
  EXPECT_EQ(c.landSmokeColor, fw::Color(0.6f, 0.4f, 0.2f, 1));
  // The size is asserted before indexing, here and for the barrels and bombs, so a short list ends
  // the test instead of reading past its end.
  ASSERT_EQ(c.trails.size(), 2u);
  EXPECT_EQ(c.trails[1].Get(), Object("TrailRight").GetComponent<fw::TrailRenderer>());
  EXPECT_EQ(c.enemyLayer, fw::LayerMask::Of(9));
  ASSERT_EQ(c.barrels.size(), 2u);
  EXPECT_EQ(c.barrels[0].spawnPosition.Get(), &Object("BarrelLeft").node());
  EXPECT_EQ(c.barrels[1].spawnPosition.Get(), &Object("BarrelRight").node());
  EXPECT_FLOAT_EQ(c.barrels[1].lastFiredTime, 0);
  ASSERT_EQ(c.bombList.size(), 1u);
  ASSERT_TRUE(c.bombList[0]);
  // Reading a value through the reference shows that it leads to a loaded preset, not merely that
  // the list has an entry.
  EXPECT_FLOAT_EQ(c.bombList[0]->maxImpulse, 11);
  EXPECT_EQ(c.shell.Get(), &Object("Shell").node());
  EXPECT_FLOAT_EQ(c.scanRadius, 7.5f);
  EXPECT_EQ(c.gun.Get(), &Object("Gun").node());
  EXPECT_EQ(c.smokeFx.Get(), Object("Smoke").GetComponent<fw::ParticleSystem>());
  EXPECT_EQ(c.explosionFx.Get(), Object("Explosion").GetComponent<fw::ParticleSystem>());
  EXPECT_EQ(c.healthProgress.Get(), Object("HealthProgress").GetComponent<fw::Text>());
  // The constructor's defaults where the file says nothing.
  EXPECT_FLOAT_EQ(c.health, 1);
  EXPECT_TRUE(c.firstTime);
  EXPECT_FALSE(c.destroyed);
  // The scanner on the gun holds its own radius, which in this scene equals the hovercraft's
  // scanRadius of 7.5.
  EXPECT_FLOAT_EQ(Object("Gun").GetComponent<HovercraftGunScanner>()->radius, 7.5f);
}

TEST_F(HovercraftSceneFileTest, TheShotTemplateLoadsAndEachCloneGetsItsOwnParts) {
  std::string error;
  const fw::SceneObject* shot = engine->assets().LoadTemplate("Shot", &error);
  ASSERT_NE(shot, nullptr) << error;
  const fw::SceneObject* impact = engine->assets().LoadTemplate("Impact", &error);
  // Two clones of one template are needed to show that a reference into the template's own
  // hierarchy leads to a different child in each clone.
  fw::SceneObject& first = engine.scene().Instantiate(*shot);
  fw::SceneObject& second = engine.scene().Instantiate(*shot);
  const ExplodingProjectile& p = *first.GetComponent<ExplodingProjectile>();
  EXPECT_EQ(p.impactTemplate.Get(), impact) << "a template outside the clone stays as it is";
  EXPECT_EQ(p.particleKillGroup.Get(), &first.node().child(0).object()) << "remapped";
  // Checked on the second clone too, because a reference left on the template's child or on the
  // first clone's would fail here.
  EXPECT_EQ(second.GetComponent<ExplodingProjectile>()->particleKillGroup.Get(),
            &second.node().child(0).object());
  EXPECT_FALSE(p.LookRotation);
  EXPECT_TRUE(p.Missile);
  EXPECT_FLOAT_EQ(p.projectileSpeed, 4);
  EXPECT_FLOAT_EQ(p.projectileSpeedMultiplier, 0.05f);
  EXPECT_TRUE(p.ignorePrevRotation);
  EXPECT_TRUE(p.explodeOnTimer);
  EXPECT_FLOAT_EQ(p.explosionTimer, 3);
  EXPECT_TRUE(p.isEnemyProjectile);
  EXPECT_FLOAT_EQ(p.damage, 0.35f);
  EXPECT_FLOAT_EQ(p.radius, 0);
}

}  // namespace
}  // namespace game::test
