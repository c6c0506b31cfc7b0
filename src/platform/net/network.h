#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/jobs.h"
#include "platform/scene/service.h"

namespace morvane {

/// True for http and https addresses, the only ones that are ever fetched or opened.
bool IsWebAddress(std::string_view address);

struct DownloadLimits {
  std::size_t maxBytes = 1 << 20;
  std::chrono::milliseconds timeout{10'000};
};

struct Response {
  std::string body;
  /// Why it failed; empty on success.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

/// A GET on a worker thread, given up when this object goes:
///
///     Download download(address);
///     co_await Until([&] { return download.IsDone(); });
class Download {
 public:
  explicit Download(std::string address, DownloadLimits limits = {});
  Download(const Download&) = delete;
  ~Download();

  bool IsDone() const { return job_.IsDone(); }
  /// Waits if it is not done.
  const Response& Result() const;

 private:
  struct Transfer;

  std::shared_ptr<Transfer> transfer_;
  Job job_;
};

/// Whether the machine is online.
class Network : public Service<Network> {
 public:
  /// A headless run is online until told otherwise, whatever the machine is.
  explicit Network(bool headless);

  /// Some interface other than loopback is up.
  bool IsReachable() const;
  void PretendReachable(bool reachable) { pretended_ = reachable; }

 private:
  std::optional<bool> pretended_;
};

}  // namespace morvane
