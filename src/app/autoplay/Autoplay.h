#pragma once
// The level-solving bot: plays the whole game headless like a child with good intentions and bad
// aim, from the splash through every level and mini-game, and reports where it got stuck.
#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/BotRandom.h"
#include "app/autoplay/BotView.h"
#include "app/autoplay/Gesture.h"
#include "app/autoplay/MoveStrategy.h"

namespace sb {

class HeadlessGame;

struct AutoplayOptions {
  uint32_t seed = 1;
  double minutes = 0;           // simulated minutes to keep playing; 0: the route once
  int level = 0;                // play only this level (counted from 1); 0: the whole route
  std::string miniGame;         // play only this mini-game scene
  int64_t maxFrames = 0;        // give up (and fail) after this many frames; 0: no bound
  float noise = 0.2f;           // share of moves that are a child's fumbles
  float loseRate = 0.25f;       // share of attempts, on levels that can be lost, meant to be lost
  double attemptSeconds = 300;  // one attempt at a level may take this long
  double sceneSeconds = 300;    // so may a visit to any other scene
  bool trace = false;           // a line for every move, for reproducing a report
};

struct AutoplayStats {
  int64_t frames = 0;
  int attempts = 0, wins = 0, losses = 0, relaunches = 0, miniGamesPlayed = 0, miniGamesWon = 0,
      miniGamesLost = 0;
  int moves = 0, fumbles = 0, logErrors = 0;
  // Idle hints seen, and those that showed a move the bot would not make or hid its object.
  int hintsSeen = 0, hintsAmiss = 0;
  bool stuck = false;
  long rssStartKb = 0, rssEndKb = 0, peakRssKb = 0;
};

class Autoplay {
 public:
  enum Outcome { kDone = 0, kStuck = 1, kCannotStart = 2 };

  Autoplay(HeadlessGame& game, AutoplayOptions options, std::ostream& out);
  ~Autoplay();

  Outcome Run();
  // A digest of the stored settings, the scene and every object's state at the end of the run.
  std::string StateHash() const;
  const AutoplayStats& stats() const { return stats_; }

 private:
  enum class Phase { Main, Replays, MiniGames, Done };
  struct Attempt {
    uint64_t sceneLoad = 0;
    int level = -1;
    int64_t startFrame = 0, endFrame = -1;
    bool lose = false, byClock = false;
  };

  void Frame();
  void Observe();
  void WatchScene();
  void WatchLevel();
  void WatchLog();
  void CheckBounds();
  void Relaunch();
  void UpdateIntent();
  void PrepareChosenLevel();
  Gesture Plan();
  void CheckHint(const std::vector<Move>& moves);
  void RunStep(const InputStep& s);
  void Stuck(const std::string& why);
  void Emit(nlohmann::json line);
  bool TimeUp() const;
  double SimSeconds() const { return static_cast<double>(stats_.frames) / 60.0; }
  int64_t Bound(double seconds) const { return static_cast<int64_t>(seconds * 60.0); }

  HeadlessGame& game_;
  AutoplayOptions opt_;
  std::ostream& out_;
  BotRandom rng_;
  std::vector<std::unique_ptr<MoveStrategy>> strategies_;
  AutoplayStats stats_;
  Intent intent_;
  VisitMemory memory_;
  Phase phase_ = Phase::Main;

  std::string firstScene_;
  std::string scene_;
  uint64_t sceneLoads_ = 0;
  int64_t sceneSince_ = 0;
  Attempt attempt_;
  bool attemptLive_ = false;
  int levelCount_ = 0;
  std::set<int> wonInMain_;
  std::vector<std::string> miniGamesLeft_;
  std::string miniGameEntered_;
  std::deque<std::string> lastMoves_;
  bool lastAttemptLost_ = false, lastMiniGameLost_ = false;
  bool noSuchLevel_ = false;
  int errorsShown_ = 0;
};

}  // namespace sb
