#pragma once
// The scene graph: scene objects, nodes, components, weak handles, the field declarations
// that serve loading, cloning and printing, listeners that end with their owners, and scenes
// that own it all.

#include "platform/core/Handle.h"
#include "platform/core/OwnedListeners.h"
#include "platform/fields/FieldVisitor.h"
#include "platform/fields/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/shortcuts/SceneQueries.h"
#include "platform/shortcuts/Services.h"
