#include "scenes/city/stocking.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/scene/random.h"
#include "platform/storage/data_file.h"
#include "scenes/city/building.h"
#include "scenes/city/place_table.h"
#include "scenes/models/catalogue.h"

namespace morvane {
namespace {

/// The share of a place's worth that is meant to be cash.
constexpr float kCashShare = 0.12f;
constexpr int kItemsPerBundle = 10;

/// The room that a spot offers. Nothing for one that is not for loot, or is taken.
struct FreeSpot {
  const BuildingSpot* spot = nullptr;
  Vec3 room;
  bool isForLarge = false;
  /// The spots that a plan's author has chosen are filled before the spare ones.
  bool isSpare = false;
};

std::optional<FreeSpot> AsFreeSpot(const BuildingSpot& spot) {
  constexpr Vec3 kInCompartment{0.27f, 0.14f, 0.27f};
  constexpr Vec3 kInTheOpen{0.36f, 0.32f, 0.32f};
  const SpotLayout& layout = spot.layout;
  if (!layout.loot.empty()) return {};
  if (layout.name.starts_with("bigloot")) return FreeSpot{&spot, Vec3(kInfinity), true};
  if (layout.name.starts_with("loot")) return FreeSpot{&spot, kInTheOpen};
  if (layout.name == kSpareSpot)
    return FreeSpot{.spot = &spot, .room = kInTheOpen, .isSpare = true};
  if (layout.leaf != kNoLeaf) return FreeSpot{&spot, kInCompartment};
  return {};
}

/// In an order that spreads them over the rooms.
std::vector<FreeSpot> FindFreeSpots(const std::vector<BuildingSpot>& spots) {
  std::vector<FreeSpot> free;
  RandomStream random;
  for (const BuildingSpot& spot : spots) {
    if (const auto found = AsFreeSpot(spot)) {
      free.insert(free.begin() + random.Int(0, static_cast<int>(free.size()) + 1), *found);
    }
  }
  std::ranges::stable_sort(free, {}, &FreeSpot::isSpare);
  return free;
}

class Stock {
 public:
  Stock(const Place& place, const ItemTable& items, Catalogue& catalogue)
      : place_(place), catalogue_(catalogue) {
    for (const DataNode& name : DataNode::Load("loot/stock.json")[place.id].Items()) {
      list_.push_back(&items.Get(name.As<std::string>()));
    }
  }

  bool IsComplete() const { return std::ssize(stocked_) >= place_.itemCount; }

  void Put(const BuildingSpot& spot, const ItemKind& kind) {
    stocked_.push_back({&spot, &kind, kind.price});
  }

  void PutSomething(const FreeSpot& free) {
    const ItemKind* best = nullptr;
    for (const ItemKind* kind : list_) {
      if (Fits(*kind, free) && (!best || Misfit(*kind) < Misfit(*best))) best = kind;
    }
    if (best) Put(*free.spot, *best);
  }

  /// Shares out what the place is still short of among its bundles, in unequal round sums.
  std::vector<StockedSpot> WithCashCounted() && {
    constexpr int kRoundTo = 10;
    int missing = std::max(place_.worth - Worth(), 0);
    int bundlesLeft = Bundles();
    RandomStream random(place_.worth);
    for (StockedSpot& stocked : stocked_) {
      if (!stocked.kind->isCash) continue;
      const float evenness = bundlesLeft == 1 ? 1 : random.Float(0.6f, 1.4f);
      const int sum = static_cast<int>(evenness * missing / bundlesLeft--) / kRoundTo * kRoundTo;
      stocked.price += sum;
      missing -= sum;
    }
    return std::move(stocked_);
  }

 private:
  int Worth() const {
    int worth = 0;
    for (const StockedSpot& stocked : stocked_) worth += stocked.price;
    return worth;
  }

  int Bundles() const {
    return static_cast<int>(std::ranges::count_if(
        stocked_, [](const StockedSpot& stocked) { return stocked.kind->isCash; }));
  }

  bool Fits(const ItemKind& kind, const FreeSpot& free) const {
    const Vec3 size = catalogue_.Model(kind.name)->LocalBounds().Size() * kind.scale;
    return kind.isLarge == free.isForLarge && glm::all(glm::lessThanEqual(size, free.room));
  }

  /// Low for what is near the price that each missing item should have, and not here too often yet.
  float Misfit(const ItemKind& kind) const {
    constexpr float kLeastPrice = 20;
    constexpr float kCostOfRepeat = 0.45f;
    if (kind.isCash) return Bundles() < place_.itemCount / kItemsPerBundle ? 0 : kInfinity;
    const float missing = place_.worth * (1 - kCashShare) - Worth();
    const float wanted = std::max(missing / (place_.itemCount - std::ssize(stocked_)), kLeastPrice);
    const auto repeats = std::ranges::count(stocked_, &kind, &StockedSpot::kind);
    return std::abs(std::log(kind.price / wanted)) + kCostOfRepeat * std::sqrt(repeats);
  }

  const Place& place_;
  Catalogue& catalogue_;
  std::vector<const ItemKind*> list_;
  std::vector<StockedSpot> stocked_;
};

}  // namespace

std::vector<StockedSpot> ChooseStock(const Place& place, const std::vector<BuildingSpot>& spots,
                                     const ItemTable& items, Catalogue& catalogue) {
  Stock stock(place, items, catalogue);
  for (const BuildingSpot& spot : spots) {
    if (!spot.layout.loot.empty()) stock.Put(spot, items.Get(spot.layout.loot));
  }
  for (const FreeSpot& free : FindFreeSpots(spots)) {
    if (!stock.IsComplete()) stock.PutSomething(free);
  }
  return std::move(stock).WithCashCounted();
}

}  // namespace morvane
