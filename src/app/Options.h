#pragma once
// The command line of the `snackbox` program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sb {

struct Options {
  bool headless = false;
  std::string script;            // --script FILE (headless)
  uint32_t seed = 1;             // --seed N (headless)
  std::string settingsFile;      // --settings FILE
  std::string scene;             // --scene NAME
  bool adPlaceholder = false;    // --ad-placeholder: the window runs the stand-in ad service
  bool noAds = false;            // --no-ads: headless runs leave out the recorded ad service
  bool online = false;           // --online: headless runs record the network as reachable
  bool rewritePictures = false;  // --rewrite-pictures: `expect screen` writes its reference
  bool validate = false;         // --validate [DIR]
  std::string validateDir;
  std::string assets;        // --assets DIR
  int quitAfterFrames = -1;  // --frames N: leave the window after N frames (smoke tests)
  bool verbose = false;      // --verbose: echo the game's log to stderr
  bool help = false;
  bool version = false;  // --version
  // --autoplay (headless): the level-solving bot.
  bool autoplay = false;
  double minutes = 0;     // --minutes M
  int autoplayLevel = 0;  // --level N (counted from 1)
  std::string miniGame;   // --minigame SCENE
  int64_t maxFrames = 0;  // --max-frames N
  float noise = 0.2f;     // --noise P
  bool trace = false;     // --trace: every move of the bot
};

// The window's advertising service: none unless asked for, since the game has no ad network;
// the placeholder only shows where and when the game would ask.
inline bool WindowRunsAdPlaceholder(const Options& o) {
  return o.adPlaceholder;
}

// nullopt with `error` set on a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

}  // namespace sb
