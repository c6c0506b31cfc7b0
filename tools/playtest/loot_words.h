#pragma once

namespace morvane {
class Object;
}

namespace morvane::playtest {

/// The drawer, cupboard door or safe door that may shut a piece of loot in. Null if there is none.
Object* LidOver(const Object& loot);

}  // namespace morvane::playtest
