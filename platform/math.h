#pragma once
// The math layer in one include: scalar helpers, vectors, rotations, matrices, colours and
// rectangles. +Y up, +Z forward, +X right (left-handed); angles in degrees; single precision.

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
