/*
 * Keeps things in stacks by kind, searched linearly. Add starts a stack for a new kind and Remove
 * drops a stack with its last thing, so a stack that exists holds at least one handle. TakeNewest
 * builds on Find and Remove.
 */
#include "loot/loot_container.h"

#include <algorithm>

#include "loot/stealable_item.h"

namespace morvane {

const Item* LootContainer::Find(int kind) const {
  const auto stack = std::ranges::find(stacks_, kind, &Item::key);
  return stack == stacks_.end() ? nullptr : &*stack;
}

int LootContainer::CountOf(int kind) const {
  const Item* stack = Find(kind);
  return stack ? stack->quantity() : 0;
}

int LootContainer::Count() const {
  int count = 0;
  for (const Item& stack : stacks_) count += stack.quantity();
  return count;
}

// A null handle weighs nothing here, although quantity() still counts it.
int LootContainer::Weight() const {
  int weight = 0;
  for (const Item& stack : stacks_) {
    for (const Handle<StealableItem> item : stack.items) weight += item ? item->itemWaight : 0;
  }
  return weight;
}

std::vector<std::string> LootContainer::UniqueKeys() const {
  std::vector<std::string> keys;
  for (const Item& stack : stacks_) {
    for (const Handle<StealableItem> item : stack.items) {
      if (item) keys.push_back(item->uniqueKey);
    }
  }
  return keys;
}

bool LootContainer::Add(StealableItem& item) {
  const auto stack = std::ranges::find(stacks_, item.key, &Item::key);
  if (stack == stacks_.end()) {
    // Icon, price and name come from the first thing of the kind; later ones add only their
    // handle.
    stacks_.push_back({item.key, {item}, item.itemIcon, item.price, item.ItemName});
    return true;
  }
  if (std::ranges::count(stack->items, Handle<StealableItem>(item)) > 0) return false;
  stack->items.emplace_back(item);
  return true;
}

bool LootContainer::Remove(StealableItem& item) {
  const auto stack = std::ranges::find(stacks_, item.key, &Item::key);
  if (stack == stacks_.end() || std::erase(stack->items, Handle<StealableItem>(item)) == 0) {
    return false;
  }
  // Erasing the emptied stack lets IsEmpty and KindCount look at the stacks alone.
  if (stack->items.empty()) stacks_.erase(stack);
  return true;
}

StealableItem* LootContainer::TakeNewest(int kind) {
  const Item* stack = Find(kind);
  if (!stack) return nullptr;
  // Fetched before Remove, which may erase the stack that the pointer refers to.
  StealableItem& newest = *stack->items.back();
  Remove(newest);
  return &newest;
}

}  // namespace morvane
