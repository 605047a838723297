// UIManager: the coin burst that claims a reward and the "+N" pop-up.

#include <memory>

#include "game/flow/GameManager.h"
#include "game/ui/PlusOne.h"
#include "game/ui/UIManager.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace game {
namespace {

constexpr int32_t kBurstCoins = 30;

// One ShatterCoins run, shared by its coins.
struct CoinBurst {
  int32_t totalCoins = kBurstCoins;
  int32_t coinsCollected = 0;
  int32_t reward = 0;
  float startCoins = 0;  // the balance at the call
  bool scaling = true;
  std::function<void()> callback;

  // The balance once `coins` have arrived: the start plus that share of the reward, rounded
  // once, so after the last coin it is the start plus the whole reward.
  float BalanceAfter(int32_t coins) const {
    return static_cast<float>(static_cast<double>(startCoins) +
                              static_cast<double>(reward) * coins / totalCoins);
  }
  // Steps the balance from one running total to the next. Left untouched since the last coin,
  // it lands on the running total exactly (adding shares would leave 39.999996 of 40); a change
  // made meanwhile is kept.
  float Credit(float balance) const {
    const float before = BalanceAfter(coinsCollected);
    const float after = BalanceAfter(coinsCollected + 1);
    return balance == before ? after : balance + (after - before);
  }
};

fw::Camera& MainCamera() {
  fw::Camera* camera = fw::MainCamera();
  FW_ASSERT(camera != nullptr, "the reward animations need a main camera");
  return *camera;
}

fw::Vector3 BurstCentre(fw::Camera& camera) {
  return camera.node().TransformPoint({0, -5, 50});
}

}  // namespace

void UIManager::ShatterCoins(int32_t coinsCount, std::function<void()> callback) {
  auto burst = std::make_shared<CoinBurst>();
  burst->callback = std::move(callback);

  // Take every coin first: a short pool must neither strand the player without the battle
  // button nor lose coins, so the burst shares the reward among the coins it got.
  std::vector<fw::Handle<fw::SceneObject>> coins;
  for (int32_t i = 0; i < kBurstCoins; ++i) {
    fw::SceneObject* coin = cashPool->Take();
    if (!coin) break;
    coins.emplace_back(coin);
  }
  burst->totalCoins = static_cast<int32_t>(coins.size());
  if (burst->totalCoins == 0) {
    GameManager::PlayerData().SetCoins(GameManager::PlayerData().Coins() +
                                       static_cast<float>(coinsCount));
    RefreshCoins(GameManager::PlayerData().Coins());
    GameManager::Save();
    if (burst->callback) burst->callback();
    return;
  }
  burst->reward = coinsCount;
  burst->startCoins = GameManager::PlayerData().Coins();

  fw::Camera& camera = MainCamera();
  const fw::Vector3 start = camera.WorldToScreenPoint(BurstCentre(camera));
  for (const auto& coin : coins) {
    fw::Vector3 offset;
    fw::Random::InsideUnitSphere(offset.x, offset.y, offset.z);
    const fw::Vector3 burstEnd = camera.WorldToScreenPoint(BurstCentre(camera) + offset * 5.0f);
    fw::Node& node = coin->node();
    node.SetPosition({start.x, start.y, 0});
    node.SetLocalRotation(fw::Quaternion::Identity());
    coin->SetActive(true);
    fw::tween::Move(node, burstEnd, 0.5f, false);
  }

  // The tweens' callbacks hold this manager by handle: a manager destroyed mid-burst ends them.
  const fw::Handle<UIManager> self = this;
  float delay = 0.7f;
  for (const auto& coin : coins) {
    fw::Node& node = coin->node();
    fw::Handle<fw::SceneObject> handle = coin;
    fw::tween::Move(node, cashTarget->node().position(), 0.5f, false)
        .SetDelay(delay)
        .SetEase(fw::Ease::kFlash)
        .OnComplete([self, burst, handle] {
          if (!self || !handle) return;
          if (burst->scaling) {
            fw::tween::Scale(*self->coinSprite, 1.3f, 0.08f).SetLoops(-1, fw::LoopType::kYoyo);
            burst->scaling = false;
          }
          PlayerData& record = GameManager::PlayerData();
          record.SetCoins(burst->Credit(record.Coins()));
          self->RefreshCoins(record.Coins());
          fw::tween::Kill(handle->node());
          self->cashPool->Return(*handle);
          if (++burst->coinsCollected < burst->totalCoins) return;
          GameManager::Save();
          if (burst->callback) burst->callback();
          fw::tween::Kill(*self->coinSprite);
          self->coinSprite->SetLocalScale({1.4606f, 1.4606f, 1.4606f});
        });
    fw::tween::Rotate(node, {0, 720, 0}, 0.5f, fw::RotateMode::kFastBeyond360)
        .SetDelay(delay)
        .SetEase(fw::Ease::kLinear)
        .SetLoops(-1, fw::LoopType::kYoyo);
    delay += 0.02f;
  }
}

void UIManager::PlayPlusOneAnimation(fw::Node& player, int32_t rewardCoins, float /*coinsBefore*/) {
  fw::Camera& camera = MainCamera();
  const fw::Vector3 start = camera.WorldToScreenPoint(player.position() + fw::Vector3::Up() * 0.3f);
  const fw::Vector3 end = camera.WorldToScreenPoint(player.position() + fw::Vector3::Up() * 5.3f);

  fw::SceneObject* popup = plusOnePool->Take();
  if (!popup) return;
  popup->node().SetPosition({start.x, start.y, 0});
  if (auto* plusOne = popup->GetComponent<PlusOne>()) plusOne->ShowValue(rewardCoins);
  fw::CanvasGroup* group = popup->GetComponent<fw::CanvasGroup>();
  // The last run left the pop-up faded out; a reused one starts visible again.
  if (group) group->alpha = 1.0f;
  popup->SetActive(true);

  fw::SequenceHandle sequence = fw::tween::Sequence(*popup);
  sequence.Append(fw::tween::Move(popup->node(), {end.x, end.y, 0}, 3.5f, false));
  if (group) {
    fw::Handle<fw::SceneObject> handle = popup;
    const fw::Handle<UIManager> self = this;
    sequence.Join(fw::tween::Fade(*group, 0.0f, 0.7f).SetDelay(0.1f).OnComplete([self, handle] {
      if (self && handle) self->plusOnePool->Return(*handle);
    }));
  }
}

fw::Vector3 UIManager::JewelWorldPoint() const {
  return MainCamera().ScreenToWorldPoint(cashTarget->node().position());
}

}  // namespace game
