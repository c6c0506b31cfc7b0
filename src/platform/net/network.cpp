/*
 * Fetches web addresses with libcurl on background jobs, and tells whether the device has a
 * network connection. A Download schedules Transfer::Run at once; curl then calls Receive for each
 * piece of the body and ShouldAbort as it goes along. The Transfer is shared by the Download and
 * its job, and Result reads the response only after completing the job.
 */
#include "platform/net/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <mutex>

namespace morvane {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

}  // namespace

bool IsWebAddress(std::string_view address) {
  // The parameter is unsigned so that bytes from 128 up do not turn negative and count as control
  // characters.
  const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, isBlankOrControl);
}

struct Download::Transfer {
  std::string address;
  DownloadLimits limits;
  Response response;
  // Atomic, because the destructor sets it while the job may be reading it on another thread.
  std::atomic<bool> abandoned = false;

  void Run();
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
  static int ShouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
};

void Download::Transfer::Run() {
  if (!IsWebAddress(address)) {
    response.error = "not an http or https address";
    return;
  }
  static std::once_flag initialised;
  // Transfers can start on several threads, but curl's global setup must run once, before the
  // first handle.
  std::call_once(initialised, curl_global_init, CURL_GLOBAL_DEFAULT);

  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = owner.get();
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects are held to the same protocols, so a web server cannot lead the transfer to a local
  // file.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Makes a status of 400 or more an error, instead of handing over the error page as the body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Keeps curl from using signals for its timeouts, which does not go well with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  // Progress calls are off by default, and without them ShouldAbort would never run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) return;
  // Replaces the whole response, so that no part of a body is left beside the error. A write error
  // is how Receive's refusal comes back.
  response = {.error = code == CURLE_WRITE_ERROR ? "too large" : curl_easy_strerror(code)};
}

std::size_t Download::Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  // With a limit of 1000 and 900 bytes held, a piece of 200 is refused whole. Returning fewer
  // bytes than were given makes curl stop.
  if (transfer.response.body.size() + count > transfer.limits.maxBytes) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

int Download::Transfer::ShouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but zero ends the transfer. Curl asks about once a second even when no data comes.
  return static_cast<Transfer*>(self)->abandoned;
}

Download::Download(std::string address, DownloadLimits limits)
    : transfer_(new Transfer{.address = std::move(address), .limits = limits}),
      job_(Jobs::Get().Schedule([transfer = transfer_] { transfer->Run(); })) {}

Download::~Download() {
  // Does not wait: the job notices the flag at curl's next progress call.
  transfer_->abandoned = true;
}

const Response& Download::Result() const {
  job_.Complete();
  return transfer_->response;
}

Network::Network(bool headless) {
  // Otherwise it stays unset, and IsReachable looks at the real interfaces.
  if (headless) pretended_ = true;
}

bool Network::IsReachable() const {
  if (pretended_) return *pretended_;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // One interface that is up is enough. The loopback is left out, as it is up even without a
    // network.
    isUp |= (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return isUp;
}

}  // namespace morvane
