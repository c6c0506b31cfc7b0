/*
 * Fetches pages from a web server that the test starts itself, and expects a redirect to be
 * followed and each refused request to fail with an empty body.
 */
#include "platform/net/network.h"

#include "support/engine_test.h"
#include "support/web_server.h"

namespace morvane {
namespace {

using Downloads = EngineTest;

TEST_F(Downloads, FetchOnlyWebAddressesWithinTheirLimits) {
  WebServer server;
  const std::string page = server.Serve("/page", "hello");
  EXPECT_EQ(Download(server.Redirect("/moved", page)).Result().body, "hello");

  // The body "hello" is five bytes long, so a limit of four is exceeded by one.
  const std::pair<std::string, DownloadLimits> refused[] = {
      {page, {.maxBytes = 4}},
      {server.Serve("/slow", "late", 500), {.timeout = std::chrono::milliseconds(50)}},
      {server.Address("/missing"), {}},
      {"file:///etc/passwd", {}},
      {server.Redirect("/sly", "file:///etc/passwd"), {}},
  };
  for (const auto& [address, limits] : refused) {
    SCOPED_TRACE(address);
    const Download download(address, limits);
    EXPECT_FALSE(download.Result().Succeeded());
    EXPECT_EQ(download.Result().body, "");
  }
}

}  // namespace
}  // namespace morvane
