// Stealing and selling.

#include "playtest/loot_words.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/cupboards.h"
#include "loot/door.h"
#include "loot/house_item_scan.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/physics/physics.h"
#include "playtest/commands.h"
#include "playtest/destination.h"
#include "playtest/ui_words.h"
#include "playtest/walking.h"
#include "scenes/city/place_table.h"

namespace morvane::playtest {
namespace {

constexpr float kPatienceSeconds = 15;

/// What still lies there, or lies there again.
std::vector<Handle<StealableItem>> LootLeftIn(const std::string& placeId) {
  const int number = PlaceTable::Load().Get(placeId).placeNumber.value();
  std::vector<Handle<StealableItem>> loot = HouseItemScan::Instance()->itemList.at(number);
  // Handles that have become null count as gone. They are tested first, before the item is looked
  // into.
  std::erase_if(loot, [](Handle<StealableItem> item) { return !item || item->isItemStole; });
  return loot;
}

bool IsOpen(const Object& lid) {
  const Door* door = lid.Find<Door>();
  return door ? door->isOpen : lid.Get<Compartment>().isOpen;
}

// Uses the lid, taps openLock if that came up, and then waits until the lid reports the wanted
// state. A lid that is already so is not touched.
void SetOpen(Session& session, Object& lid, bool isOpen) {
  if (IsOpen(lid) == isOpen) return;
  Use(session, lid);
  if (Refs().openLock->IsActive()) Tap(session, "openLock");
  if (!session.WaitUntil([&] { return IsOpen(lid) == isOpen; }, kPatienceSeconds)) {
    throw Failure("'{}' does not move", lid.Name());
  }
}

// Looks for a lid only when the loot cannot be reached as things stand. With no lid found, the
// loot is used directly.
void Take(Session& session, Object& loot) {
  Object* lid = CanReach(loot) ? nullptr : LidOver(loot);
  if (lid) SetOpen(session, *lid, true);
  Use(session, loot);
  // An open drawer would cover the one below it.
  const bool isRefused = Refs().bagFullPannel->IsActive();
  // With the full-bag panel up, the drawer is left as it is, and Rob then finds the same panel to
  // stop at. Cupboard and safe doors stay open too.
  if (lid && !isRefused && lid->Find<NormalDrwors>() && CanReach(*lid))
    SetOpen(session, *lid, false);
}

/// Null when nothing that he wants is left.
StealableItem* NearestLoot(const std::string& placeId,
                           const std::function<bool(const StealableItem&)>& isWanted) {
  // Height counts five times, so that he clears a floor before climbing: loot 3 units above him
  // counts as 15 and comes after loot 14 units away on his own level.
  constexpr Vec3 kStairsAreLong{1, 5, 1};
  std::vector<Handle<StealableItem>> loot = LootLeftIn(placeId);
  std::erase_if(loot, [&](auto item) { return !isWanted(*item); });
  // std::ranges::min must not be given an empty range.
  if (loot.empty()) return nullptr;
  return &*std::ranges::min(loot, {}, [&](Handle<StealableItem> item) {
    return glm::length((item->Owner().Position() - PlayerObject().Position()) * kStairsAreLong);
  });
}

// Takes the nearest piece again and again, up to the count, or until nothing is left if no count
// is given. Showable pieces are left for Carry.
void Rob(Session& session, Words& words) {
  const std::string place = words.Take();
  for (int left = words.IsEmpty() ? INT_MAX : words.TakeWhole(); left > 0; --left) {
    const Handle<StealableItem> item = NearestLoot(place, std::not_fn(&StealableItem::isShowable));
    if (!item) return;
    Take(session, item->Owner());
    // Tested before isItemStole: a full bag ends the robbery quietly, while a piece that stays put
    // for another reason is a failure.
    if (Refs().bagFullPannel->IsActive()) return;
    if (!item->isItemStole) throw Failure("he cannot take '{}'", item->ItemName);
  }
}

// He leaves the diamonds, whose sale is a step of the story, and what he cannot get at.
void Skim(Session& session, Words& words) {
  const std::string place = words.Take();
  const int leastPerLitre = words.TakeWhole();
  // Keys of the pieces already attempted. One that could not be taken would otherwise stay the
  // nearest and be picked forever.
  std::set<std::string> tried;
  const auto isWanted = [&](const StealableItem& item) {
    if (item.isShowable || item.key == kDiamondKind || tried.contains(item.uniqueKey)) return false;
    // Cash is taken whatever its price or size. With 50 per litre asked, a piece with an
    // itemWaight of 4 must cost at least 200, and there must be room for it.
    return item.isCash ||
           (item.price >= leastPerLitre * item.itemWaight && Loot().HasRoomFor(item.itemWaight));
  };
  while (StealableItem* item = NearestLoot(place, isWanted)) {
    // Noted before the attempt, since Take may throw.
    tried.insert(item->uniqueKey);
    try {
      Take(session, item->Owner());
    } catch (const Failure& failure) {
      // Only a piece that he could not get at is passed over. After an error, or once the walking
      // controls are gone, the failure goes on to the player of the script, who may have a
      // reaction for it.
      if (session.HasSeenError() || !HasWalkingControls()) throw;
      std::cout << fmt::format("left {}/{}: {}\n", place, item->ItemName, failure.what());
    }
  }
}

void Carry(Session& session, Words& words) {
  StealableItem* item = NearestLoot(words.Take(), &StealableItem::isShowable);
  if (!item) throw Failure("nothing large is left there");
  Take(session, item->Owner());
}

// Looks at which panels are open and taps only what is still needed to reach the sale, so it can
// be called again from whatever the last sale left on the screen.
void SellOne(Session& session) {
  constexpr float kPauseBetweenSales = 0.6f;
  const ReferanceManager& refs = Refs();
  // This panel is claimed first, before the taps that the sale needs.
  if (refs.levelUpgradePanel->IsActive()) Tap(session, "levelClaimBtn");
  // A shown item is sold before the contents of the bag.
  if (!Loot().isShownItemPlaceEmpty) {
    Tap(session, "ShowableItemsDropPawn");
  } else if (!refs.InfoPanel->IsActive()) {
    if (!refs.inventoryPanel->IsActive()) Tap(session, "BagItemsPawn");
    Tap(session, "sell");
  }
  Tap(session, "sellButtonPawn");
  session.Wait(kPauseBetweenSales);
}

void Sell(Session& session, Words& words) {
  if (!words.TakeIf("all")) {
    for (int left = words.TakeWhole(); left > 0; --left) SellOne(session);
    return;
  }
  const StealManager& loot = Loot();
  // The conditions are read afresh after each sale, from the live StealManager. The car box counts
  // only while the player holds it.
  while (!loot.isShownItemPlaceEmpty || loot.ItemsInBage() > 0 ||
         (loot.isPlayerHoldCarBox && loot.TotalItemsInCarBox() > 0)) {
    SellOne(session);
  }
}

/// The wallet, and where every piece of loot is that is no longer in its place.
std::string DescribeWealth() {
  // Gives one text to compare as a whole. The wallet comes first, then a bar for each container
  // and a comma after each key: 500 credits and a first bag with a and b begin "500|a,b,". Empty
  // containers keep their bar, so a piece moved from bag to trunk changes the text.
  const StealManager& loot = Loot();
  std::string text = std::to_string(Level().totalMoney);
  const auto list = [&](const std::vector<std::string>& keys) {
    text += '|';
    for (const std::string& key : keys) text += key + ',';
  };
  for (const LootContainer& bag : loot.itemsInBag) list(bag.UniqueKeys());
  for (const LootContainer& trunk : loot.itemsCarTrunk) list(trunk.UniqueKeys());
  list(loot.itemsCarBox.UniqueKeys());
  list(loot.allSold);
  for (const Handle<StealableItem> item : Refs().stealableItem) {
    if (item && item->Owner().IsActive()) text += item->uniqueKey;
  }
  return text;
}

}  // namespace

// A compartment among the parents wins. Otherwise a short ray is cast from the middle of the loot
// along its forward direction, and what it hits counts only if it is a kitchenDoor or a Door; a
// wall gives null.
Object* LidOver(const Object& loot) {
  constexpr float kCupboardDepth = 0.5f;
  if (auto* drawer = loot.FindInParents<Compartment>()) return &drawer->Owner();
  // What lies in a cupboard faces its door.
  const Vec3 middle = loot.Get<BoxCollider>().WorldBounds().Center();
  const auto hit =
      Physics::Get().Raycast({middle, loot.Forward()}, kCupboardDepth, {.ignore = &loot});
  Object* found = hit ? &hit->collider->Owner() : nullptr;
  return found && (found->Find<kitchenDoor>() || found->Find<Door>()) ? found : nullptr;
}

void AddLootWords(Vocabulary& vocabulary) {
  vocabulary.commands["take"] = [](Session& session, Words& words) {
    Take(session, *Destination::Find(words.Take()).object);
  };
  vocabulary.commands["rob"] = Rob;
  vocabulary.commands["skim"] = Skim;
  vocabulary.commands["carry"] = Carry;
  vocabulary.commands["sell"] = Sell;
  vocabulary.checks["bag"] = [](Words& words) {
    return ParseComparison(words, [] { return Loot().CurrentBag().Count(); });
  };
  vocabulary.checks["gone"] = [](Words& words) {
    // The place is taken as the lambda is made, before ParseComparison reads the rest, as in `gone
    // PLACE >= 3`.
    return ParseComparison(words, [place = words.Take()] {
      const int number = PlaceTable::Load().Get(place).placeNumber.value();
      // With 12 pieces in the house and 9 left, 3 are gone.
      return Refs().totalItemInHouse.at(number) - static_cast<int>(LootLeftIn(place).size());
    });
  };

  // Shared by the two lambdas, which outlive this function. Until a note is taken the check does
  // not hold, because a description starts with the wallet's figure.
  const auto noted = std::make_shared<std::string>();
  vocabulary.commands["note"] = [noted](Session&, Words&) { *noted = DescribeWealth(); };
  vocabulary.checks["noted"] = [noted](Words&) -> Check {
    return [noted] { return *noted == DescribeWealth(); };
  };
}

}  // namespace morvane::playtest
