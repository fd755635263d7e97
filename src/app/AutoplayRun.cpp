/*
 * Sets up a headless game from the command line's options, lets the Autoplay bot play it, and
 * prints a summary to stderr, apart from the stdout stream the bot is given. The services are
 * adjusted first and the world is then rebuilt over them, all before the bot takes hold of the
 * game.
 */
#include "app/AutoplayRun.h"

#include <iostream>

#include "app/AppSupport.h"
#include "app/autoplay/Autoplay.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/services/AppConfig.h"

namespace sb {

int RunAutoplay(const Options& o) {
  RegisterGameTypes();
  HeadlessGame game(FindAssetRoot(o.assets), o.seed);
  game.svc.app.packageId = CurrentAppConfig().packageId;
  game.svc.log.echo = o.verbose;
  game.svc.withAds = !o.noAds;
  if (o.online) game.svc.app.reachability = NetworkReachability::LocalAreaNetwork;
  // The world is rebuilt over the chosen services.
  game.world.reset();
  game.world = std::make_unique<World>(game.svc.services());
  game.world->SetAssetRoot(FindAssetRoot(o.assets));

  AutoplayOptions a;
  a.seed = o.seed;
  a.minutes = o.minutes;
  a.level = o.autoplayLevel;
  a.miniGame = o.miniGame;
  a.maxFrames = o.maxFrames;
  a.noise = o.noise;
  a.trace = o.trace;
  Autoplay bot(game, a, std::cout);
  auto outcome = bot.Run();
  std::cerr << "autoplay: " << bot.stats().wins << " levels won, " << bot.stats().losses
            << " lost, " << bot.stats().miniGamesWon << " mini-games won, "
            << (outcome == Autoplay::kStuck ? "STUCK" : "no level stuck") << ", hash "
            << bot.StateHash() << "\n";
  // The outcome converts to int as it is, so its enum values are the status the caller gets.
  return outcome;
}

}  // namespace sb
