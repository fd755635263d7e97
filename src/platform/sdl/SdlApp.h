#pragma once
// Backend sdl: the desktop program on SDL2 (window, renderer, shape rasteriser, art caches, sound
// synthesis and output, input, haptics, app services). Sits on top: may include any engine module.
//
// Application services on the desktop: opening addresses, quitting, the platform, reachability
// and keeping the screen awake.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace sb {

// Only https addresses with a host and without blanks or control characters may leave the game.
bool IsAllowedExternalUrl(std::string_view url);

struct NetInterface {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address is configured
};
// A non-loopback interface that is up and has an address counts as a local network.
NetworkReachability ClassifyReachability(const std::vector<NetInterface>& ifaces);
std::vector<NetInterface> ListNetInterfaces();

class SdlApp : public IApp {
 public:
  explicit SdlApp(ILog* log) : log_(log) {}
  void OpenURL(std::string_view url) override;
  void Quit() override;
  std::string PackageId() const override { return packageId; }
  RuntimePlatform Platform() const override { return RuntimePlatform::LinuxPlayer; }
  NetworkReachability Reachability() const override;
  void KeepScreenAwake(bool on) override;

  bool quitRequested() const { return quitRequested_; }
  std::string packageId = "com.snackbox.game";

 private:
  ILog* log_;
  bool quitRequested_ = false;
  mutable double checkedAt_ = -1;
  mutable NetworkReachability cached_ = NetworkReachability::NotReachable;
};

}  // namespace sb
