/*
 * Answers HTTP requests on loopback with fixed bodies and redirects, from a thread of its own that
 * runs until the owner is destroyed.
 */
#include "support/web_server.h"

#include <httplib.h>

#include <cstdlib>
#include <thread>

namespace morvane {

struct WebServer::Running {
  // The order of these fields matters: the port is bound before the thread listens, and the thread
  // is joined before the server goes.
  httplib::Server server;
  int port = server.bind_to_any_port("127.0.0.1");
  std::jthread thread{[this] { server.listen_after_bind(); }};
};

WebServer::WebServer() {
  setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
  running_ = std::make_unique<Running>();
  while (!running_->server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // Ends the listening, without which joining the thread would wait for ever.
  running_->server.stop();
}

std::string WebServer::Serve(const std::string& path, std::string body, int delayMilliseconds) {
  running_->server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
    response.set_content(body, "application/octet-stream");
  });
  return Address(path);
}

std::string WebServer::Redirect(const std::string& path, std::string target) {
  running_->server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(target);
  });
  return Address(path);
}

std::string WebServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(running_->port) + path;
}

}  // namespace morvane
