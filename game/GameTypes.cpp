/*
 * Ties the game's classes to the engine's type registry in a single pass: data assets first, then
 * gameplay components, then the UI, and last the shop methods of two panels. The registry belongs
 * to the caller and is only filled here. Each type is passed as a template argument, which is why
 * the headers of all these classes are included; a new component needs both its include and its
 * own line below.
 */
#include "game/GameTypes.h"

#include "game/cameras/RacerCamera.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyVehcile.h"
#include "game/enemies/HoverEnemy.h"
#include "game/enemies/Obstacle.h"
#include "game/enemies/SquadFormation.h"
#include "game/enemies/Tank.h"
#include "game/flow/GameManager.h"
#include "game/flow/HealthUpgradeSO.h"
#include "game/flow/Player.h"
#include "game/flow/WeaponUpgradeSO.h"
#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "game/hovercraft/HovercraftGunScanner.h"
#include "game/services/DefaultObjectPool.h"
#include "game/ui/GamePanel.h"
#include "game/ui/LevelCompletePanel.h"
#include "game/ui/LevelFailedPanel.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/PlusOne.h"
#include "game/ui/TapTapSlider.h"
#include "game/ui/UIManager.h"
#include "platform/assets.h"

namespace game {

void RegisterGameTypes(fw::TypeRegistry& types) {
  // Data assets go through a call of their own, apart from the components, so a new upgrade asset
  // belongs in this group.
  types.RegisterDataAsset<WeaponUpgradeSO>();
  types.RegisterDataAsset<HealthUpgradeSO>();

  types.RegisterComponent<GameManager>();
  types.RegisterComponent<Player>();
  types.RegisterComponent<DefaultObjectPool>();
  types.RegisterComponent<HovercraftControl>();
  types.RegisterComponent<HovercraftGunScanner>();
  types.RegisterComponent<ExplodingProjectile>();
  types.RegisterComponent<EnemyManager>();
  types.RegisterComponent<SquadFormation>();
  types.RegisterComponent<Obstacle>();
  types.RegisterComponent<Enemy>();
  types.RegisterComponent<EnemyBullet>();
  types.RegisterComponent<EnemyVehcile>();
  types.RegisterComponent<Tank>();
  types.RegisterComponent<HoverEnemy>();
  types.RegisterComponent<RacerCamera>();

  types.RegisterComponent<UIManager>();
  types.RegisterComponent<MenuPanel>();
  types.RegisterComponent<GamePanel>();
  types.RegisterComponent<LevelFailedPanel>();
  types.RegisterComponent<LevelCompletePanel>();
  types.RegisterComponent<PlusOne>();
  types.RegisterComponent<TapTapSlider>();
  // Both end-of-level panels get their shop methods from one shared template, after they have been
  // registered as components above. Registering a panel as a component is a separate call from
  // this one, so a further panel with a shop needs both.
  RegisterShopMethods<LevelFailedPanel>(types);
  RegisterShopMethods<LevelCompletePanel>(types);
}

}  // namespace game
