#pragma once
// Whether a physics query sees trigger colliders.

namespace fw {

/// Trigger handling of ray casts and overlap queries.
enum class QueryTriggers {
  kUseGlobal,  ///< As ProjectSettings::queriesHitTriggers says.
  kIgnore,     ///< Triggers are invisible to the query.
  kCollide,    ///< Triggers count like any collider.
};

}  // namespace fw
