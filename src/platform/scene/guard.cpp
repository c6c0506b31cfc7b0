/*
 * Turns the exception being handled into a log line that names the component's type and its
 * object's path, while a FatalError goes on up.
 */
#include "platform/scene/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/log.h"
#include "platform/scene/object.h"

namespace morvane {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  constexpr std::string_view kNamespace = "morvane::";
  // "morvane::Door" becomes "Door"; only a leading namespace goes, so one inside template
  // arguments stays.
  if (name.starts_with(kNamespace)) name.erase(0, kNamespace.size());
  return name;
}

void ReportCurrentError(const Component* culprit) {
  try {
    // Rethrowing recovers the error's type; with no exception in flight this would terminate the
    // program.
    throw;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    const std::string where =
        culprit ? fmt::format("{} on {}", TypeName(typeid(*culprit)), culprit->Owner().Path())
                : "a callback";
    ReportUncaughtError(fmt::format("{}: {}", where, error.what()));
  }
}

}  // namespace morvane
