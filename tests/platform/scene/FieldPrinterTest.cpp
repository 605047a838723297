/*
 * Checks the JSON that DescribeFields and DescribeObject produce for a component and its object.
 * References are printed as names, not followed, so a probe that refers to itself still ends.
 */
#include <gtest/gtest.h>

#include "platform/scene/FieldPrinter.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

TEST(FieldPrinter, ShowsDeclaredFieldsInOrderWithReferencesByName) {
  TestEngine engine;
  SceneObject& root = engine.scene().CreateObject("Root");
  SceneObject& gun = engine.scene().CreateObject("Gun", &root.node());
  Probe& probe = root.AddComponent<Probe>();
  probe.label = "boss";
  probe.other = &gun;
  probe.otherProbe = &probe;
  probe.others = {&gun, nullptr};
  probe.speed = 2.5f;

  const auto fields = DescribeFields(probe);
  // An object reference prints as its name and a component reference as object/type, here
  // "Root/Probe"; unset references, also inside a list, become null.
  EXPECT_EQ(fields.dump(),
            R"({"label":"boss","other":"Gun","otherNode":null,"otherProbe":"Root/Probe",)"
            R"("others":["Gun",null],"speed":2.5})");
  const auto object = DescribeObject(root);
  EXPECT_EQ(object["children"][0]["name"], "Gun");
  EXPECT_EQ(object["components"][0]["type"], "Probe");
}

}  // namespace
}  // namespace fw::test
