#pragma once
// Module services: the interfaces a backend provides (settings and the settings file, log, random,
// audio output, haptics, advertising, app, app config, asset folder). Includes no other
// module; knows nothing of objects or scenes.
//
// Platform services. Each may be absent (a null pointer in Services); callers check first.
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace sb {

class AudioSource;
class World;

// Sound output. Sources are identified by the AudioSource component itself.
class IAudio {
 public:
  virtual ~IAudio() = default;
  virtual void Play(const AudioSource& src) = 0;
  virtual void PlayOneShot(const AudioSource& src, std::string_view clip) = 0;
  virtual void Pause(const AudioSource& src) = 0;
  virtual void Stop(const AudioSource& src) = 0;
  // Sources exempt from the global volume keep their own level.
  virtual void SetGlobalVolume(float v) = 0;
  virtual float GlobalVolume() const = 0;
  // A source goes away (its component was destroyed).
  virtual void Forget(const AudioSource& src) = 0;
  // A spoken line, played on the source like a clip once it has been made (so the global
  // volume silences it). Services without a voice stay silent.
  virtual void Speak(const AudioSource& src, std::string_view line) {
    (void)src;
    (void)line;
  }
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Vibrate() = 0;
  virtual void Pulse(float amplitude, float frequency) = 0;
};

// The strip a shown banner covers along the bottom of the screen, in design pixels.
inline constexpr float kBannerStripHeight = 150;

class IAds {
 public:
  virtual ~IAds() = default;
  // Height of the strip the banner covers now (0 while none is shown); scenes keep their
  // buttons out of it.
  virtual float BannerHeight() const { return 0; }
  virtual void Initialize() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadAppOpen() = 0;
  virtual void ShowAppOpen() = 0;
};

enum class NetworkReachability { NotReachable = 0, CarrierData = 1, LocalAreaNetwork = 2 };
enum class RuntimePlatform { Android, IPhone, LinuxPlayer, WindowsPlayer, OSXEditor, OSXPlayer };

class IApp {
 public:
  virtual ~IApp() = default;
  virtual void OpenURL(std::string_view url) = 0;
  virtual void Quit() = 0;
  virtual std::string PackageId() const = 0;
  virtual RuntimePlatform Platform() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  virtual void KeepScreenAwake(bool on) = 0;
  // A number for the calendar day on the device's clock (local time), larger on later days.
  virtual int Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_year + 1900) * 1000 + local.tm_yday;
  }
};

class IRandom {
 public:
  virtual ~IRandom() = default;
  virtual int Range(int minInclusive, int maxExclusive) = 0;  // min when the range is empty
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  virtual void Seed(uint32_t seed) = 0;
};

class Mt19937Random : public IRandom {
 public:
  explicit Mt19937Random(uint32_t seed = 5489u) : gen_(seed) {}
  int Range(int lo, int hi) override {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  float Range(float lo, float hi) override {
    if (hi <= lo) return lo;
    float f = std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_);
    return lo + (hi - lo) * f;
  }
  void Seed(uint32_t s) override { gen_.seed(s); }

 private:
  std::mt19937 gen_;
};

// What the screen shows: the world is drawn now and a rectangle of the design screen is read
// back (x, y from the bottom-left, in design pixels). `rgba` gets width x height pixels, rows
// bottom-up. Parts of the rectangle off the screen read as transparent black.
class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual bool ReadPixels(const World& w, int x, int y, int width, int height,
                          std::vector<uint8_t>& rgba) = 0;
};

struct Services {
  ISettings* settings = nullptr;  // always present
  ILog* log = nullptr;            // always present
  IRandom* random = nullptr;      // always present
  IAudio* audio = nullptr;
  IHaptics* haptics = nullptr;
  IAds* ads = nullptr;
  IApp* app = nullptr;
  IScreen* screen = nullptr;
};

}  // namespace sb
