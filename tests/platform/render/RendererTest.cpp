/*
 * Pins down when a MeshRenderer shares a material and when it owns a copy. A renderer reads the
 * shared material until SetColor or material() gives it a copy of its own; from then on it draws
 * with the copy, and the shared one stays as it was. Assigning a new shared material discards the
 * copy, and cloning an object does not carry it over.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshHolder.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

// Gives each test a red material named "Skin" that all soldiers made by AddSoldier refer to, so a
// write to skin is visible to every soldier still without a copy.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    skin->color = Color::Red();
    skin->SetAssetName("Skin");
  }
  MeshRenderer& AddSoldier(const char* name) {
    SceneObject& soldier = engine.scene().CreateObject(name);
    soldier.AddComponent<MeshHolder>().primitive = "Capsule";
    auto& renderer = soldier.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(skin);
    return renderer;
  }

  TestEngine engine;
  AssetRef<Material> skin = AssetRef<Material>::Make();
};

TEST_F(RendererTest, ColourChangeTouchesOnlyThatRenderersOwnMaterial) {
  MeshRenderer& a = AddSoldier("A");
  MeshRenderer& b = AddSoldier("B");
  a.SetColor(Color::Blue());
  EXPECT_EQ(a.color(), Color::Blue());
  EXPECT_EQ(b.color(), Color::Red()) << "another soldier keeps its colour";
  EXPECT_EQ(skin->color, Color::Red()) << "the shared material is unchanged";
  EXPECT_EQ(a.sharedMaterial().get(), skin.get());
  EXPECT_TRUE(a.hasOwnMaterial());
  EXPECT_FALSE(b.hasOwnMaterial());
  EXPECT_EQ(a.renderedMaterial()->assetName(), "Skin (Instance)");

  // The reference is held across another SetColor to show that the colour is written into the
  // existing copy; a second copy would leave own blue.
  Material& own = a.material();
  a.SetColor(Color::Green());
  EXPECT_EQ(&a.material(), &own) << "one copy per renderer, made once";
  EXPECT_EQ(own.color, Color::Green());
  EXPECT_EQ(b.material().color, Color::Red()) << "B's copy starts from the shared colour";
}

TEST_F(RendererTest, ChangingTheSharedMaterialReachesRenderersWithoutACopy) {
  MeshRenderer& a = AddSoldier("A");
  MeshRenderer& b = AddSoldier("B");
  a.SetColor(Color::Blue());
  // B has no copy and reads the shared material directly, while A got its copy at SetColor and no
  // longer follows it.
  skin->color = Color::Yellow();
  EXPECT_EQ(b.color(), Color::Yellow());
  EXPECT_EQ(a.color(), Color::Blue());

  auto other = AssetRef<Material>::Make();
  other->color = Color::Magenta();
  a.SetSharedMaterial(other);
  EXPECT_FALSE(a.hasOwnMaterial()) << "a new shared material drops the copy";
  EXPECT_EQ(a.color(), Color::Magenta());
}

TEST_F(RendererTest, ClonesStartFromTheSharedMaterial) {
  MeshRenderer& a = AddSoldier("A");
  a.SetColor(Color::Blue());
  SceneObject& clone = engine.scene().Instantiate(a.object());
  auto* copy = clone.GetComponent<MeshRenderer>();
  EXPECT_EQ(copy->sharedMaterial().get(), skin.get());
  EXPECT_FALSE(copy->hasOwnMaterial());
  EXPECT_EQ(copy->color(), Color::Red());
}

TEST_F(RendererTest, ARendererWithoutMaterialDrawsWhiteUntilColoured) {
  auto& renderer = engine.scene().CreateObject("Plain").AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer.renderedMaterial(), nullptr);
  EXPECT_EQ(renderer.color(), Color::White());
  // Colouring works with no shared material to copy from: the renderer gets its own colour and
  // sharedMaterial() stays empty.
  renderer.SetColor(Color::Gray());
  EXPECT_EQ(renderer.color(), Color::Gray());
  EXPECT_FALSE(renderer.sharedMaterial());
}

}  // namespace
}  // namespace fw::test
