/*
 * Answers the game's requests to the desktop: it opens web addresses after vetting them, notes a
 * wish to quit, and tells whether a network is there. Reachability lists the interfaces, reduces
 * them to a yes or no and remembers the answer for a short while. Quit only sets a flag, which
 * takes effect when someone reads it through quitRequested().
 */
#include "platform/sdl/SdlApp.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

#include <cctype>
#include <map>

#include "platform/sdl/MainLoop.h"

namespace sb {

bool IsAllowedExternalUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // The address must be longer than the scheme, which also keeps the prefix loop within bounds.
  if (url.size() <= kScheme.size() || url.size() > 2048) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '\\' || c == '"' || c == '\'' || c == '`') return false;
  }
  std::string_view rest = url.substr(kScheme.size());
  // The authority ends at the first slash, question mark or hash, or runs to the end without one.
  // For host:443/a it is host:443 and the host is host; :443 alone leaves an empty host and is
  // refused.
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  // "https://user@evil" style addresses hide the real host from a reader.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority.substr(0, authority.rfind(':'));
  if (authority.front() == '[') host = authority;  // IPv6 literal
  return !host.empty() && host.front() != '.' && host.front() != '-';
}

NetworkReachability ClassifyReachability(const std::vector<NetInterface>& ifaces) {
  for (const auto& i : ifaces)
    if (i.up && !i.loopback && i.hasAddress) return NetworkReachability::LocalAreaNetwork;
  return NetworkReachability::NotReachable;
}

#ifdef __EMSCRIPTEN__
// A page sees no network interfaces; the browser says whether it is online.
std::vector<NetInterface> ListNetInterfaces() {
  if (!EM_ASM_INT({ return navigator.onLine ? 1 : 0; })) return {};
  return {{"browser", true, false, true}};
}
#else
std::vector<NetInterface> ListNetInterfaces() {
  // getifaddrs gives an entry per address, so an interface may come several times; entries are
  // merged by name, each flag staying set once seen.
  std::map<std::string, NetInterface> byName;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    NetInterface& n = byName[a->ifa_name];
    n.name = a->ifa_name;
    // An interface can be enabled without a link, so it must also be running to count.
    n.up = n.up || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
    n.loopback = n.loopback || (a->ifa_flags & IFF_LOOPBACK);
    if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      n.hasAddress = true;
  }
  freeifaddrs(list);
  std::vector<NetInterface> out;
  for (auto& [name, n] : byName) out.push_back(n);
  return out;
}
#endif

void SdlApp::OpenURL(std::string_view url) {
  if (!IsAllowedExternalUrl(url)) {
    if (log_) log_->Warning("Refused to open an address that is not a plain https address");
    return;
  }
  std::string u(url);
  // SDL hands the address to the desktop's opener as one argument; no shell sees it.
  if (SDL_OpenURL(u.c_str()) != 0 && log_)
    log_->Warning(std::string("Could not open the address: ") + SDL_GetError());
}

void SdlApp::Quit() {
  if (QuitEndsLoop()) quitRequested_ = true;
}

NetworkReachability SdlApp::Reachability() const {
  double now = SDL_GetTicks64() / 1000.0;
  // checkedAt_ starts at -1, so the first call looks. After a look at 10.0 s, calls up to 12.0 s
  // reuse the answer.
  if (checkedAt_ < 0 || now - checkedAt_ > 2.0) {
    cached_ = ClassifyReachability(ListNetInterfaces());
    checkedAt_ = now;
  }
  return cached_;
}

void SdlApp::KeepScreenAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace sb
