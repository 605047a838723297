/*
 * Parses the JSON, lets the component read its own fields from it, and turns reported errors and
 * collected references into test failures.
 */
#include "tests/support/SetFields.h"

#include <gtest/gtest.h>

#include "platform/assets/ProjectSettings.h"
#include "platform/fields/JsonErrors.h"
#include "platform/fields/JsonFieldReader.h"

namespace fw::test {

void SetFields(Component& component, const std::string& json) {
  const auto values = nlohmann::json::parse(json);
  JsonErrors errors("test");
  std::vector<PendingReference> references;
  const ProjectSettings settings = ProjectSettings::Defaults();
  // Layer names resolve against the default settings, not a project's own.
  FieldReadContext context{
      errors,
      [&settings](std::string_view name) { return settings.NameToLayer(name); },
      {},
      references};
  JsonFieldReader reader(values, "$", context);
  component.Fields(reader);
  // Must follow Fields: a key counts as unused only after the component could read it.
  reader.ReportUnused(component.TypeName());
  EXPECT_TRUE(errors.empty()) << errors.message();
  EXPECT_TRUE(references.empty()) << "set references in code, not through SetFields";
}

}  // namespace fw::test
