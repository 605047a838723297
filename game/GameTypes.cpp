#include "game/GameTypes.h"

#include "game/flow/HealthUpgradeSO.h"
#include "game/flow/WeaponUpgradeSO.h"
#include "game/services/DefaultObjectPool.h"
#include "platform/assets.h"

namespace game {

void RegisterGameTypes(fw::TypeRegistry& types) {
  types.RegisterDataAsset<WeaponUpgradeSO>();
  types.RegisterDataAsset<HealthUpgradeSO>();
  types.RegisterComponent<DefaultObjectPool>();
}

}  // namespace game
