#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/autoplay/ChildNoise.h"
#include "app/autoplay/StrategyTable.h"
#include "core/IdleHint.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "levels/questions/QuestionPanel.h"
#include "platform/data/Registry.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptPath.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

using json = nlohmann::json;

// The album and the parents' corner come last: the corner's tour flips the switches that would
// change how the mini-games play, and a visit left early may leave one flipped.
constexpr const char* kMiniGames[] = {scenes::Puzzle, scenes::CollectItems, scenes::ObjectsCatching,
                                      scenes::StickerAlbum, scenes::ParentsCorner};
// The components a stuck mini-game is reported with.
constexpr std::string_view kMiniGameStates[] = {"PuzzleManager", "FindObjectsManager",
                                                "CatchItemsManager", "BucketController",
                                                "MissObjectsDetection"};

// A line of /proc/self/status in kB (0 where there is no such file).
long ProcStatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  return 0;
}

const char* StatusName(GameStatus s) {
  switch (s) {
    case GameStatus::Start:
      return "Start";
    case GameStatus::GamePlaying:
      return "GamePlaying";
    case GameStatus::Pause:
      return "Pause";
    case GameStatus::GameOver:
      return "GameOver";
    case GameStatus::LevelComplete:
      return "LevelComplete";
  }
  return "?";
}

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void Str(std::string_view s) {
    Bytes(s.data(), s.size());
    Int(static_cast<int64_t>(s.size()));
  }
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Positions rounded to a thousandth of a unit, so that the digest reads what a player sees.
  void Pos(Vec3 p) {
    for (float f : {p.x, p.y, p.z}) Int(std::lround(static_cast<double>(f) * 1000.0));
  }
};

GameObject* LevelRoot(const gameManager& gm, int level) {
  if (level < 0 || level >= static_cast<int>(gm.AllLevelsData.size())) return nullptr;
  return gm.AllLevelsData[static_cast<size_t>(level)].Levels.Get();
}

}  // namespace

Autoplay::Autoplay(HeadlessGame& game, AutoplayOptions options, std::ostream& out)
    : game_(game), opt_(std::move(options)), out_(out), rng_(opt_.seed) {
  strategies_ = MakeStrategies();
}

Autoplay::~Autoplay() = default;

void Autoplay::Emit(json line) {
  out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
  out_.flush();
}

bool Autoplay::TimeUp() const {
  return SimSeconds() >= opt_.minutes * 60.0;
}

Autoplay::Outcome Autoplay::Run() {
  World& w = game_.w();
  firstScene_ = w.catalogue().count() > 0 ? w.catalogue().At(0)->name : "";
  if (!opt_.miniGame.empty() && !w.catalogue().IndexOf(opt_.miniGame)) {
    Emit({{"autoplay", "error"}, {"message", "no scene \"" + opt_.miniGame + "\""}});
    return kCannotStart;
  }
  if (firstScene_.empty() || !game_.Load(firstScene_)) {
    Emit({{"autoplay", "error"},
          {"message", "the first scene did not load: " +
                          (firstScene_.empty() ? std::string("the catalogue names no scene")
                                               : game_.LoadFailure(firstScene_))}});
    return kCannotStart;
  }
  for (const char* s : kMiniGames)
    if (w.catalogue().IndexOf(s)) miniGamesLeft_.push_back(s);
  if (!opt_.miniGame.empty()) miniGamesLeft_ = {opt_.miniGame};
  Emit({{"autoplay", "start"},
        {"seed", opt_.seed},
        {"minutes", opt_.minutes},
        {"level", opt_.level},
        {"minigames", miniGamesLeft_}});
  scene_ = w.activeSceneName();
  sceneLoads_ = w.sceneLoads();

  while (phase_ != Phase::Done && !stats_.stuck) {
    UpdateIntent();
    if (phase_ == Phase::Done) break;
    Gesture g = Plan();
    if (opt_.trace) {
      json steps = json::array();
      for (auto& st : g.steps)
        if (st.kind == InputStep::Kind::Down || st.kind == InputStep::Kind::Up)
          steps.push_back(
              {st.kind == InputStep::Kind::Down ? "down" : "up", st.screen.x, st.screen.y});
      Emit({{"autoplay", "move"}, {"frame", stats_.frames}, {"move", g.label}, {"at", steps}});
    }
    lastMoves_.push_back(g.label);
    if (lastMoves_.size() > 12) lastMoves_.pop_front();
    for (const InputStep& s : g.steps) {
      RunStep(s);
      if (stats_.stuck) break;
    }
  }
  stats_.rssEndKb = ProcStatusKb("VmRSS");
  if (stats_.rssStartKb == 0) stats_.rssStartKb = stats_.rssEndKb;
  stats_.peakRssKb = ProcStatusKb("VmHWM");
  Emit({{"autoplay", "done"},
        {"seed", opt_.seed},
        {"frames", stats_.frames},
        {"simulated_minutes", std::round(SimSeconds() / 6.0) / 10.0},
        {"attempts", stats_.attempts},
        {"wins", stats_.wins},
        {"losses", stats_.losses},
        {"minigames_played", stats_.miniGamesPlayed},
        {"minigames_won", stats_.miniGamesWon},
        {"minigames_lost", stats_.miniGamesLost},
        {"moves", stats_.moves},
        {"fumbles", stats_.fumbles},
        {"relaunches", stats_.relaunches},
        {"log_errors", stats_.logErrors},
        {"hints_seen", stats_.hintsSeen},
        {"hints_amiss", stats_.hintsAmiss},
        {"stuck", stats_.stuck ? 1 : 0},
        {"rss_start_kb", stats_.rssStartKb},
        {"rss_end_kb", stats_.rssEndKb},
        {"peak_rss_kb", stats_.peakRssKb},
        {"hash", StateHash()}});
  if (noSuchLevel_) return kCannotStart;
  return stats_.stuck ? kStuck : kDone;
}

// --- the route ----------------------------------------------------------------------------

void Autoplay::UpdateIntent() {
  const bool onlyLevel = opt_.level > 0, onlyMiniGame = !opt_.miniGame.empty();
  if (onlyLevel || onlyMiniGame) {
    bool enough =
        opt_.minutes > 0 ? TimeUp() : (onlyLevel ? stats_.wins > 0 : stats_.miniGamesWon > 0);
    if (enough) phase_ = Phase::Done;
    intent_.scene = onlyLevel ? scenes::Gameplay : opt_.miniGame;
    intent_.level = onlyLevel ? opt_.level - 1 : -1;
    intent_.afterWin = Intent::AfterWin::Menu;
    intent_.takeMiniGameOffer = false;
    if (onlyLevel) PrepareChosenLevel();
    return;
  }
  if (phase_ == Phase::Main && levelCount_ > 0 &&
      static_cast<int>(wonInMain_.size()) >= levelCount_ &&
      game_.w().settings().GetInt(keys::FinishedGame) == 1)
    phase_ = opt_.minutes > 0 && !TimeUp() ? Phase::Replays : Phase::MiniGames;
  if (phase_ == Phase::Replays && TimeUp()) phase_ = Phase::MiniGames;
  if (phase_ == Phase::MiniGames && miniGamesLeft_.empty()) phase_ = Phase::Done;

  intent_.level = -1;
  intent_.viaMap = false;
  if (phase_ == Phase::MiniGames) {
    intent_.scene = miniGamesLeft_.front();
    intent_.afterWin = Intent::AfterWin::Menu;
  } else {
    intent_.scene = scenes::Gameplay;
    // After every third level won the child goes home to the menu and starts the next one from
    // its shop on the map: that route must lead to a level drawn as whole as any other.
    const bool homeThenMap = wonInMain_.size() % 3 == 2;
    intent_.afterWin = homeThenMap ? Intent::AfterWin::Menu : Intent::AfterWin::Next;
    intent_.viaMap = homeThenMap;
    if (homeThenMap) intent_.level = game_.w().settings().GetInt(keys::Level_Number) - 1;
  }
  intent_.takeMiniGameOffer = !miniGamesLeft_.empty();
}

// Playing one level again and again: a grown-up opens it for the child between visits (it is
// stored as unlocked and chosen, as the level selection would).
void Autoplay::PrepareChosenLevel() {
  if (EqualsNoCase(game_.w().activeSceneName(), scenes::Gameplay)) return;
  ISettings& s = game_.w().settings();
  s.SetInt(keys::FirstPlay, 1);
  s.SetInt(keys::FinishedGame, 0);
  s.SetInt(keys::Level_Number, opt_.level);
  for (int i = 0; i < opt_.level; ++i) s.SetInt(keys::LevelProgress(0, i), 1);
}

Gesture Autoplay::Plan() {
  BotView view(game_, rng_, intent_, memory_);
  std::vector<Move> moves;
  for (auto& s : strategies_) s->Propose(view, moves);
  CheckHint(moves);
  // An attempt to be lost on the clock: nothing but the child's fumbles until time is over.
  if (attemptLive_ && attempt_.byClock)
    std::erase_if(moves, [](const Move& m) { return m.urgency != Urgency::Dialog; });
  const bool steady =
      std::any_of(moves.begin(), moves.end(), [](const Move& m) { return m.gesture.steady; });
  if (moves.empty() || rng_.Chance(steady ? opt_.noise * 0.25f : opt_.noise)) {
    ++stats_.fumbles;
    return moves.empty() && !rng_.Chance(opt_.noise) ? Dawdle(view, 5, 20) : ChildFumble(view);
  }
  Urgency top = Urgency::Background;
  for (auto& m : moves) top = std::max(top, m.urgency);
  std::vector<Move*> best;
  for (auto& m : moves)
    if (m.urgency == top) best.push_back(&m);
  ++stats_.moves;
  return std::move(rng_.Pick(best)->gesture);
}

// A hand the child waited for must show one of the moves the bot itself would make now, and a
// hand that taps must leave the object it taps in view.
void Autoplay::CheckHint(const std::vector<Move>& moves) {
  if (!intent_.winLevel) return;  // the bot means to lose: its moves are the wrong ones
  const World& w = game_.w();
  for (IdleHint* hint : BotView(game_, rng_, intent_, memory_).Shown<IdleHint>()) {
    const GameObject* target = hint->move().target.Get();
    const GameObject* hand = hint->Hand.Get();
    if (!hint->showing || !target || !hand) continue;
    ++stats_.hintsSeen;
    const bool botWould = std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
      return m.gesture.progress && m.presses == target;
    });
    const Rect handBox = ScreenExtent(w, *hand);
    // A hand that glides passes over things on its way, as a finger does; one that taps rests.
    const bool covers =
        hint->move().kind == NextMove::Kind::Tap && handBox.Contains(FingerPoint(w, *target));
    if (botWould && !covers) continue;
    ++stats_.hintsAmiss;
    nlohmann::json bot = nlohmann::json::array();
    for (const Move& m : moves)
      if (m.gesture.progress) bot.push_back(m.gesture.label);
    Emit({{"autoplay", "hint amiss"},
          {"frame", stats_.frames},
          {"scene", w.activeSceneName()},
          {"points_at", hint->pointingAt},
          {"move", hint->move().label},
          {"covers_it", covers},
          {"bot_moves", bot}});
  }
}

void Autoplay::RunStep(const InputStep& s) {
  Input& in = game_.w().input;
  switch (s.kind) {
    case InputStep::Kind::Down:
      in.PointerDown(s.screen);
      break;
    case InputStep::Kind::Move:
      in.PointerMove(s.screen);
      break;
    case InputStep::Kind::Up:
      in.PointerUp(s.screen);
      break;
    case InputStep::Kind::Back:
      in.PressBack();
      break;
    case InputStep::Kind::Wait:
      break;
  }
  for (int i = 0; i < s.frames && !stats_.stuck && phase_ != Phase::Done; ++i) Frame();
}

void Autoplay::Frame() {
  game_.Frames(1);
  ++stats_.frames;
  Observe();
}

// --- watching the game --------------------------------------------------------------------

void Autoplay::Observe() {
  if (game_.svc.app.quitRequested) Relaunch();
  WatchScene();
  WatchLevel();
  WatchLog();
  CheckBounds();
}

void Autoplay::Relaunch() {
  // The child left through the exit dialog and starts the game again; a new run of the program
  // starts with its run-wide flags cleared.
  game_.svc.app.quitRequested = false;
  gameManager::gamePaused = false;
  ++stats_.relaunches;
  Emit({{"autoplay", "relaunch"}, {"frame", stats_.frames}, {"from", game_.w().activeSceneName()}});
  game_.w().time.timeScale = 1;
  game_.w().LoadScene(firstScene_);
}

void Autoplay::WatchScene() {
  World& w = game_.w();
  if (w.sceneLoads() == sceneLoads_) return;
  sceneLoads_ = w.sceneLoads();
  const std::string previous = scene_;
  scene_ = w.activeSceneName();
  sceneSince_ = stats_.frames;
  const bool miniGameWon = memory_.miniGameWon, miniGameLost = memory_.miniGameLost;
  memory_ = {};
  attemptLive_ = false;
  const bool left = !miniGameEntered_.empty() && !EqualsNoCase(scene_, miniGameEntered_);
  if (!miniGameEntered_.empty() && (left || miniGameWon || miniGameLost)) {
    // A mini-game counts as played once it has been won; lost or left early, it is tried again.
    ++stats_.miniGamesPlayed;
    if (miniGameWon) ++stats_.miniGamesWon;
    if (miniGameLost) ++stats_.miniGamesLost;
    lastMiniGameLost_ = miniGameLost;
    Emit({{"autoplay", "minigame"},
          {"scene", miniGameEntered_},
          {"result", miniGameWon ? "won" : (miniGameLost ? "lost" : "left")},
          {"planned", intent_.winLevel ? "win" : "lose"},
          {"frame", stats_.frames}});
    if (miniGameWon) std::erase(miniGamesLeft_, miniGameEntered_);
    if (!opt_.miniGame.empty()) miniGamesLeft_ = {opt_.miniGame};
    miniGameEntered_.clear();
  }
  if (left) intent_.winLevel = true;
  for (const char* mg : kMiniGames) {
    // The album and the corner count only when the route heads there: a stray press on the
    // album's button must not stand in for the mini-game the bot was sent to play.
    const bool shellPage =
        EqualsNoCase(mg, scenes::StickerAlbum) || EqualsNoCase(mg, scenes::ParentsCorner);
    if (shellPage && !EqualsNoCase(intent_.scene, mg)) continue;
    if (EqualsNoCase(scene_, mg) && miniGameEntered_.empty()) {
      // Now and then a mini-game that can be lost is meant to be lost (never twice running).
      miniGameEntered_ = mg;
      intent_.winLevel = lastMiniGameLost_ || !rng_.Chance(opt_.loseRate);
    }
  }
  Emit({{"autoplay", "scene"}, {"scene", scene_}, {"from", previous}, {"frame", stats_.frames}});
}

void Autoplay::WatchLevel() {
  gameManager* gm = gameManager::instance.Get();
  if (!gm || !EqualsNoCase(scene_, scenes::Gameplay)) return;
  levelCount_ = static_cast<int>(gm->AllLevelsData.size());
  if (opt_.level > levelCount_) {
    Emit({{"autoplay", "error"},
          {"message", "there is no level " + std::to_string(opt_.level) + " (the game has " +
                          std::to_string(levelCount_) + ")"}});
    noSuchLevel_ = true;
    phase_ = Phase::Done;
    return;
  }
  const bool newVisit = attempt_.sceneLoad != sceneLoads_;
  if (newVisit && gm->gameStatus == GameStatus::GamePlaying) {
    attempt_ = {};
    attempt_.sceneLoad = sceneLoads_;
    attempt_.level = gm->LevelNumber;
    attempt_.startFrame = stats_.frames;
    GameObject* root = LevelRoot(*gm, gm->LevelNumber);
    const bool timed = gm->LevelNumber >= 0 && gm->LevelNumber < levelCount_ &&
                       gm->AllLevelsData[static_cast<size_t>(gm->LevelNumber)].IfLevelConsistTime;
    const bool hasQuestion = root && root->GetComponentInChildren<QuestionPanel>(true);
    attempt_.lose = (timed || hasQuestion) && !lastAttemptLost_ && rng_.Chance(opt_.loseRate);
    attempt_.byClock = attempt_.lose && timed;
    intent_.winLevel = !attempt_.lose;
    attemptLive_ = true;
    ++stats_.attempts;
    Emit({{"autoplay", "attempt"},
          {"level", attempt_.level + 1},
          {"plan",
           attempt_.lose ? (attempt_.byClock ? "lose on the clock" : "lose by an answer") : "win"},
          {"frame", stats_.frames}});
    return;
  }
  if (!attemptLive_) return;
  const bool won = gm->gameStatus == GameStatus::LevelComplete;
  const bool lost = gm->gameStatus == GameStatus::GameOver;
  if (!won && !lost) return;
  attemptLive_ = false;
  attempt_.endFrame = stats_.frames;
  // Memory "at the start": once the first level has been played through.
  if (stats_.rssStartKb == 0) stats_.rssStartKb = ProcStatusKb("VmRSS");
  intent_.winLevel = true;
  lastAttemptLost_ = lost;
  if (won) {
    ++stats_.wins;
    if (phase_ == Phase::Main) wonInMain_.insert(attempt_.level);
  } else {
    ++stats_.losses;
  }
  Emit({{"autoplay", "level"},
        {"level", attempt_.level + 1},
        {"result", won ? "won" : (gm->IsTimeOver ? "lost on time" : "lost")},
        {"planned", attempt_.lose ? "lose" : "win"},
        {"seconds",
         std::round(static_cast<double>(attempt_.endFrame - attempt_.startFrame) / 6.0) / 10.0}});
}

void Autoplay::WatchLog() {
  auto& lines = game_.svc.log.lines;
  for (auto& l : lines) {
    if (l.level != LogLevel::Error) continue;
    ++stats_.logErrors;
    if (errorsShown_ < 20) {
      ++errorsShown_;
      Emit({{"autoplay", "log-error"},
            {"scene", scene_},
            {"frame", stats_.frames},
            {"text", l.text}});
    }
  }
  // A long run keeps nothing it has already read.
  lines.clear();
  game_.svc.recorder.events.clear();
}

void Autoplay::CheckBounds() {
  if (opt_.maxFrames > 0 && stats_.frames >= opt_.maxFrames)
    return Stuck("the run reached its bound of " + std::to_string(opt_.maxFrames) + " frames");
  const int64_t bound = Bound(opt_.attemptSeconds);
  if (attemptLive_ && stats_.frames - attempt_.startFrame > bound)
    return Stuck("the level was not finished within " + std::to_string(int(opt_.attemptSeconds)) +
                 " s");
  if (!attemptLive_ && attempt_.endFrame >= 0 && attempt_.sceneLoad == sceneLoads_ &&
      stats_.frames - attempt_.endFrame > Bound(90))
    return Stuck("the result dialog led nowhere within 90 s");
  if (!attemptLive_ && stats_.frames - sceneSince_ > Bound(opt_.sceneSeconds))
    return Stuck("the scene was not left within " + std::to_string(int(opt_.sceneSeconds)) + " s");
}

void Autoplay::Stuck(const std::string& why) {
  stats_.stuck = true;
  World& w = game_.w();
  json report = {
      {"autoplay", "stuck"},
      {"why", why},
      {"scene", w.activeSceneName()},
      {"frame", stats_.frames},
      {"wanted", intent_.scene},
      {"last_moves", json(std::vector<std::string>(lastMoves_.begin(), lastMoves_.end()))}};
  report["pressables"] = BotView(game_, rng_, intent_, memory_).Pressables();
  if (!memory_.unreadable.empty()) report["unreadable"] = memory_.unreadable;
  if (gameManager* gm = gameManager::instance.Get(); gm && EqualsNoCase(scene_, scenes::Gameplay)) {
    // The controller moves its level number on as a win is stored; report the level played.
    const int level = attempt_.sceneLoad == sceneLoads_ ? attempt_.level : gm->LevelNumber;
    report["level"] = level + 1;
    report["state"] = {{"gameStatus", StatusName(gm->gameStatus)},
                       {"IsCompleted", gm->IsCompleted},
                       {"isGameOver", gm->isGameOver},
                       {"IsTimeOver", gm->IsTimeOver},
                       {"gameTime", gm->gameTime},
                       {"gamePaused", static_cast<bool>(gameManager::gamePaused)}};
    // The level's own controller sits on the level's root.
    if (GameObject* root = LevelRoot(*gm, level))
      for (auto& c : root->components())
        if (c->type()) report["controller"][c->type()->name] = ReferencesAsPaths(DumpComponent(*c));
  } else if (!miniGameEntered_.empty()) {
    // A mini-game's state sits in its controller and the components that decide its end.
    w.ForEachObject([&](GameObject& o) {
      for (auto& c : o.components())
        if (c->type() && std::find(std::begin(kMiniGameStates), std::end(kMiniGameStates),
                                   std::string_view(c->type()->name)) != std::end(kMiniGameStates))
          report["controller"][c->type()->name] = ReferencesAsPaths(DumpComponent(*c));
    });
  }
  Emit(std::move(report));
}

std::string Autoplay::StateHash() const {
  World& w = game_.w();
  Fnv f;
  f.Str(w.activeSceneName());
  f.Int(stats_.frames);
  for (int v : {stats_.attempts, stats_.wins, stats_.losses, stats_.relaunches}) f.Int(v);
  for (auto& [k, v] : game_.svc.settings.values()) {
    f.Str(k);
    f.Int(v);
  }
  w.ForEachObject([&](GameObject& o) {
    f.Str(o.name);
    f.Int(o.activeSelf());
    f.Pos(o.position());
  });
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(f.h));
  return buf;
}

}  // namespace sb
