#pragma once
// Sets a component's declared fields from JSON, the way a scene file would, for tests that
// build scenes in code and need protected designer-set values.

#include <string>

#include "platform/scene/Component.h"

namespace fw::test {

/// Reads `json` (an object of field values) into `component`; fails the test on a bad value.
void SetFields(Component& component, const std::string& json);

}  // namespace fw::test
