#pragma once

#include <memory>
#include <string>

namespace morvane {

/// A web server on a free loopback port, for as long as this object lives.
class WebServer {
 public:
  WebServer();
  ~WebServer();

  /// Each returns the full address of `path`.
  std::string Serve(const std::string& path, std::string body, int delayMilliseconds = 0);
  std::string Redirect(const std::string& path, std::string target);
  std::string Address(const std::string& path) const;

 private:
  struct Running;

  std::unique_ptr<Running> running_;
};

}  // namespace morvane
