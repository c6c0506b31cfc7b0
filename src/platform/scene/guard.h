#pragma once

#include <string>
#include <typeinfo>

namespace morvane {

class Component;

/// A type's name as written, without its namespace.
std::string TypeName(const std::type_info& type);

/// Call only from a catch block. Lets a FatalError through and reports any other error.
void ReportCurrentError(const Component* culprit);

/// Every call from the engine into the rules goes through here: an error is logged with the
/// path of the culprit's object (if there is one), and play goes on.
template <class Call>
void Guarded(const Component* culprit, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportCurrentError(culprit);
  }
}

}  // namespace morvane
