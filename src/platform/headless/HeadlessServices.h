#pragma once
// Services for headless runs (tests, the automation driver): every call is recorded so that a
// test can ask "did the button sound play", "was an interstitial requested", "what was logged".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/GameObject.h"
#include "platform/services/Services.h"

namespace sb {

// One recorded service call: "audio.play", "audio.oneshot", "haptics.pulse", "ads.interstitial",
// "app.openurl", "app.quit"... `detail` holds the clip, address or values.
struct ServiceEvent {
  std::string kind;
  std::string detail;
  std::string source;  // path of the object that asked, when there is one
  uint64_t frame = 0;
};

class EventRecorder {
 public:
  std::vector<ServiceEvent> events;
  uint64_t frame = 0;
  void Add(std::string kind, std::string detail, std::string source = {}) {
    events.push_back({std::move(kind), std::move(detail), std::move(source), frame});
  }
  int Count(std::string_view kind, std::string_view detail = {}) const {
    int n = 0;
    for (auto& e : events)
      if (e.kind == kind && (detail.empty() || e.detail == detail)) ++n;
    return n;
  }
  void Clear() { events.clear(); }
};

class MemoryLog : public ILog {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
  bool echo = false;  // also print to stderr
  void Write(LogLevel level, std::string_view line) override;
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  int Errors() const;
};

class HeadlessAudio : public IAudio {
 public:
  explicit HeadlessAudio(EventRecorder& r) : rec_(r) {}
  void Play(const AudioSource& src) override;
  void PlayOneShot(const AudioSource& src, std::string_view clip) override;
  void Speak(const AudioSource& src, std::string_view line) override;
  void Pause(const AudioSource& src) override;
  void Stop(const AudioSource& src) override;
  void SetGlobalVolume(float v) override {
    volume_ = v;
    rec_.Add("audio.volume", std::to_string(v));
  }
  float GlobalVolume() const override { return volume_; }
  void Forget(const AudioSource&) override {}

 private:
  EventRecorder& rec_;
  float volume_ = 1;
};

class HeadlessHaptics : public IHaptics {
 public:
  explicit HeadlessHaptics(EventRecorder& r) : rec_(r) {}
  void Vibrate() override { rec_.Add("haptics.vibrate", ""); }
  void Pulse(float amplitude, float frequency) override;

 private:
  EventRecorder& rec_;
};

class HeadlessAds : public IAds {
 public:
  explicit HeadlessAds(EventRecorder& r) : rec_(r) {}
  void Initialize() override { rec_.Add("ads.initialize", ""); }
  void ShowBanner() override {
    banner_ = true;
    rec_.Add("ads.banner", "show");
  }
  void HideBanner() override {
    banner_ = false;
    rec_.Add("ads.banner", "hide");
  }
  float BannerHeight() const override { return banner_ ? kBannerStripHeight : 0.0f; }
  void ShowInterstitial() override { rec_.Add("ads.interstitial", ""); }
  void LoadAppOpen() override { rec_.Add("ads.appopen", "load"); }
  void ShowAppOpen() override { rec_.Add("ads.appopen", "show"); }

 private:
  EventRecorder& rec_;
  bool banner_ = false;
};

class HeadlessApp : public IApp {
 public:
  explicit HeadlessApp(EventRecorder& r) : rec_(r) {}
  void OpenURL(std::string_view url) override { rec_.Add("app.openurl", std::string(url)); }
  void Quit() override {
    quitRequested = true;
    rec_.Add("app.quit", "");
  }
  std::string PackageId() const override { return packageId; }
  RuntimePlatform Platform() const override { return platform; }
  NetworkReachability Reachability() const override { return reachability; }
  void KeepScreenAwake(bool on) override { rec_.Add("app.keepawake", on ? "1" : "0"); }
  int Today() const override { return today; }

  std::string packageId = "com.snackbox.game";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  NetworkReachability reachability = NetworkReachability::NotReachable;
  bool quitRequested = false;
  int today = 2026358;  // a fixed day, so that runs repeat; tests move it on

 private:
  EventRecorder& rec_;
};

// All headless services in one bundle; `services()` hands them to a World.
struct HeadlessServices {
  EventRecorder recorder;
  MemorySettings settings;
  MemoryLog log;
  Mt19937Random random{1};
  HeadlessAudio audio{recorder};
  HeadlessHaptics haptics{recorder};
  HeadlessAds ads{recorder};
  HeadlessApp app{recorder};
  bool withAudio = true, withHaptics = true, withAds = true, withApp = true;
  Services services() {
    Services s;
    s.settings = &settings;
    s.log = &log;
    s.random = &random;
    s.audio = withAudio ? &audio : nullptr;
    s.haptics = withHaptics ? &haptics : nullptr;
    s.ads = withAds ? &ads : nullptr;
    s.app = withApp ? &app : nullptr;
    return s;
  }
};

}  // namespace sb
