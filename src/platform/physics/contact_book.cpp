/*
 * Keeps a sorted list of touching pairs for overlaps and another for collisions, and derives
 * enter, stay and exit from two flags on each pair. A step runs in a fixed order: BeginStep clears
 * the flags, the Confirm calls set them again for what still touches, and Report turns the outcome
 * into hook calls. A pair left unconfirmed is reported as an exit and stays listed until the next
 * BeginStep erases it.
 */
#include "platform/physics/contact_book.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

// By phase.
constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                   &Component::OnTriggerExit};
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

Object& BodyObjectOf(const ColliderProxy& proxy) {
  return proxy.body ? proxy.body->component.Owner() : proxy.collider.Owner();
}

/// Calls the components of the collider's object, and then those of its body's, that hear
/// contacts, or only those that hear stays.
template <class Call>
void Tell(const ColliderProxy& proxy, bool isStay, const Call& call) {
  const auto hears = [isStay](const auto& listener) {
    return isStay ? listener.HearsStays() : listener.HearsContacts();
  };
  const auto callHearing = [&](Component& component) {
    if (hears(component)) call(component);
  };
  const Object& own = proxy.collider.Owner();
  const Object& body = BodyObjectOf(proxy);
  if (hears(own)) own.ForEach<Component>(callHearing);
  // When the collider sits on its body's own object, the components there are called only once.
  if (&body != &own && hears(body)) body.ForEach<Component>(callHearing);
}

}  // namespace

ContactBook::Phase ContactBook::Pair::CurrentPhase() const {
  // Tested before isNew, since BeginStep clears both flags and a pair that is not confirmed again
  // must read as an exit.
  if (!isConfirmed) return Phase::Exit;
  return isNew ? Phase::Enter : Phase::Stay;
}

void ContactBook::BeginStep() {
  const auto isOver = [](const auto& entry) {
    // An unconfirmed pair had its exit told by the last Report, so it can go now. This also has to
    // precede the loops below, which follow proxy pointers that are only good while the pair is
    // present.
    return !entry.second.isConfirmed || !entry.second.IsPresent();
  };
  std::erase_if(overlaps_, isOver);
  std::erase_if(collisions_, isOver);

  for (auto& [serials, pair] : overlaps_) {
    pair.isNew = false;
    // Two colliders that have both stayed put overlap as before, so the pair holds without a new
    // test. If either moved, ConfirmOverlap has to be called again or the pair ends.
    pair.isConfirmed = !pair.first.proxy->hasMoved && !pair.second.proxy->hasMoved;
  }
  for (auto& [serials, pair] : collisions_) {
    pair.isNew = false;
    pair.isConfirmed = false;
    // Contacts belong to a single step. Emptying them here is why an exit carries none.
    pair.contacts.clear();
  }
}

ContactBook::Pair& ContactBook::Confirm(Pairs& pairs, ColliderProxy& first, ColliderProxy& second) {
  // The lower serial comes first, so serials 9 and 4 share the key {4, 9} however they are passed
  // in.
  if (first.serial > second.serial) return Confirm(pairs, second, first);
  const Serials serials{first.serial, second.serial};
  auto place = std::ranges::lower_bound(pairs, serials, {}, &Pairs::value_type::first);
  // Inserting at the lower bound keeps the list sorted, which both the search and the order of
  // reports rely on. An insertion can move the other pairs, so the returned reference lasts only
  // until the next Confirm on the same list.
  if (place == pairs.end() || place->first != serials) place = pairs.insert(place, {serials, {}});
  Pair& pair = place->second;
  pair.first = {first.collider, &first, first.serial};
  pair.second = {second.collider, &second, second.serial};
  pair.isConfirmed = true;
  return pair;
}

void ContactBook::ConfirmOverlap(ColliderProxy& first, ColliderProxy& second) {
  Confirm(overlaps_, first, second);
}

void ContactBook::ConfirmCollision(ColliderProxy& first, ColliderProxy& second,
                                   ContactPoint contact, Vec3 relativeVelocity, bool isAsleep) {
  Pair& pair = Confirm(collisions_, first, second);
  // Confirm may have swapped the sides. With serials 9 and 4, the pair's first side is the
  // caller's second, so the normal and the velocity are turned round to match.
  const float sign = pair.first.proxy == &first ? 1 : -1;
  // Called once for each contact point: the points add up, while the velocity and sleep flag are
  // those of the last call.
  pair.contacts.push_back({contact.point, contact.normal * sign});
  pair.relativeVelocity = relativeVelocity * sign;
  pair.isAsleep = isAsleep;
}

void ContactBook::Report() {
  for (const auto& [serials, pair] : overlaps_) ReportOverlap(pair);
  for (auto& [serials, pair] : collisions_) ReportCollision(pair);
}

void ContactBook::ReportOverlap(const Pair& pair) {
  if (!pair.IsPresent()) return;
  const Phase phase = pair.CurrentPhase();
  const auto hook = kTriggerHooks[static_cast<int>(phase)];
  const auto tell = [&](const Side& own, const Side& other) {
    if (!own.IsPresent()) return;
    Tell(*own.proxy, phase == Phase::Stay,
         [&](Component& component) { (component.*hook)(other.proxy->collider); });
  };
  tell(pair.first, pair.second);
  tell(pair.second, pair.first);
}

void ContactBook::ReportCollision(Pair& pair) {
  const Phase phase = pair.CurrentPhase();
  // A sleeping pair keeps its place in the list but its stays go untold. Its enter and exit are
  // still reported.
  if (!pair.IsPresent() || (phase == Phase::Stay && pair.isAsleep)) return;
  const auto hook = kCollisionHooks[static_cast<int>(phase)];
  const auto tell = [&](const Side& own, const Side& other) {
    if (!own.IsPresent()) return;
    const Collision collision{.own = own.proxy->collider,
                              .other = other.proxy->collider,
                              .object = BodyObjectOf(*other.proxy),
                              .relativeVelocity = pair.relativeVelocity,
                              .contacts = pair.contacts};
    Tell(*own.proxy, phase == Phase::Stay,
         [&](Component& component) { (component.*hook)(collision); });
  };
  tell(pair.first, pair.second);
  pair.relativeVelocity *= -1;
  for (ContactPoint& contact : pair.contacts) contact.normal *= -1;
  tell(pair.second, pair.first);
}

}  // namespace morvane
