/*
 * Turns the command line into an Options value or a single error message. ParseOptions walks the
 * arguments once from left to right, letting an option that needs a value consume the next
 * argument, and checks combinations only after the loop, so the order of the options does not
 * matter to them. Numbers go through ToNumber and are range-checked where they are read. UsageText
 * is kept apart from the parsing, so a new option has to be added in both.
 */
#include "app/Options.h"

#include <charconv>

#include "platform/math/FromChars.h"

namespace sb {

namespace {
// Succeeds only when the number uses up the whole text: for an integer "12" passes, while "12x"
// stops at the x and is refused. On such a failure out may already hold the 12, which does no harm
// here because the callers then give up the whole Options.
template <class T>
bool ToNumber(const std::string& s, T& out) {
  auto [p, ec] = FromChars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

// Laid out for help2man too (the man page is made from it): "Usage:" and "or:" lines, then one
// option a line with at least two spaces before its text, longer texts indented under it.
const char* UsageText() {
  // The defaults quoted in this text, 1 for --seed and 0.2 for --noise, repeat the initial values
  // in Options and must change along with them.
  return "Usage: snackbox [--scene NAME] [--settings FILE] [--ad-placeholder] [--assets DIR]\n"
         "  or:  snackbox --headless --script FILE [--seed N] [--settings FILE] [--scene NAME] "
         "[--no-ads] [--online] [--rewrite-pictures]\n"
         "  or:  snackbox --headless --autoplay [--seed N] [--minutes M] [--level N | --minigame "
         "SCENE] [--max-frames N] [--noise P] [--trace]\n"
         "  or:  snackbox --validate [DIR]\n"
         "\n"
         "Options:\n"
         "  --scene NAME        start at this scene instead of the first of the build order\n"
         "  --settings FILE     keep the stored settings in FILE\n"
         "  --ad-placeholder    the window shows a stand-in wherever the game asks for an\n"
         "                      advertisement; without it the game runs with no ad service\n"
         "  --assets DIR        the folder of the game's scenes and prefabs\n"
         "  --headless          run without a window, a script or the level-solving bot\n"
         "  --script FILE       headless: run the automation script FILE\n"
         "  --seed N            headless: the random seed (1 unless given)\n"
         "  --no-ads            headless: leave out the recorded ad service as well\n"
         "  --online            headless: the network counts as reachable (it does not unless\n"
         "                      given)\n"
         "  --rewrite-pictures  headless script: each `expect screen` saves what the screen\n"
         "                      shows as its new reference picture instead of comparing\n"
         "  --autoplay          headless: the level-solving bot plays every level and mini-game\n"
         "  --minutes M         the bot plays on until M simulated minutes have passed\n"
         "  --level N           the bot plays only level N (from 1), again and again\n"
         "  --minigame SCENE    the bot plays only that mini-game\n"
         "  --max-frames N      the bot's run ends after N frames at most\n"
         "  --noise P           the share of the bot's moves that are fumbles (0.2)\n"
         "  --trace             print every move of the bot\n"
         "  --validate [DIR]    check every scene and prefab file (of DIR, or the game's)\n"
         "  --frames N          quit the window after N frames\n"
         "  --verbose           echo the game's log\n"
         "  --app-config FILE   the addresses the menu opens, as JSON (privacyHost, storeHost,\n"
         "                      packageId)\n"
         "  --privacy-host HOST, --store-host HOST, --package-id ID\n"
         "                      the same, one at a time\n"
         "  --help              print this and leave\n"
         "  --version           print the program's version and leave\n";
}

// Parsing starts at index 0, so args must not include the program's name. The first mistake ends
// the parsing, and when an option with a required value is repeated the last one wins.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Returns the argument after the current one and moves i onto it, so that the loop does not
    // read it again as an option. Text starting with "--" counts as a missing value: "--script
    // --seed 3" fails with "--script needs a script file". A single dash passes, so "-5" gets as
    // far as the number checks.
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs " + what;
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--ad-placeholder")
      o.adPlaceholder = true;
    else if (a == "--no-ads")
      o.noAds = true;
    else if (a == "--online")
      o.online = true;
    else if (a == "--rewrite-pictures")
      o.rewritePictures = true;
    else if (a == "--verbose")
      o.verbose = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--script") {
      auto v = value("a script file");
      if (!v) return std::nullopt;
      o.script = *v;
    } else if (a == "--settings") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.settingsFile = *v;
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--assets") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.assets = *v;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // The type of seed sets the range: 4294967296 does not fit in uint32_t and already fails in
      // the conversion.
      if (!ToNumber(*v, o.seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // The default of -1 means no limit; it cannot be given by hand, since values below 1 are
      // refused.
      if (!ToNumber(*v, o.quitAfterFrames) || o.quitAfterFrames < 1) {
        error = "--frames needs a positive whole number, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--minutes") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // The negated comparison also turns away NaN, for which minutes < 0 would be false.
      // Fractions such as 0.5 are accepted.
      if (!ToNumber(*v, o.minutes) || !(o.minutes >= 0) || o.minutes > 24 * 60) {
        error = "--minutes needs a number of simulated minutes from 0 to 1440, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--level") {
      auto v = value("a level number");
      if (!v) return std::nullopt;
      // 0 is refused because it is the field's value for no level chosen, which the checks after
      // the loop rely on.
      if (!ToNumber(*v, o.autoplayLevel) || o.autoplayLevel < 1) {
        error = "--level needs a level number from 1, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--minigame") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.miniGame = *v;
    } else if (a == "--max-frames") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      if (!ToNumber(*v, o.maxFrames) || o.maxFrames < 1) {
        error = "--max-frames needs a positive whole number, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--noise") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      // Both ends are allowed, and NaN fails the inner test and is refused as well.
      if (!ToNumber(*v, o.noise) || !(o.noise >= 0 && o.noise <= 1)) {
        error = "--noise needs a share from 0 to 1, got \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--validate") {
      o.validate = true;
      // The folder is optional, so a following option is left for the next turn of the loop:
      // "--validate --verbose" sets both flags, while "--validate data" takes data as the folder.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.validateDir = args[++i];
    } else {
      // A bare word that no option consumed ends up here too, as there are no positional
      // arguments.
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Help and version requests are excused, so "--headless --help" parses without a script.
  if (o.headless && o.script.empty() && !o.autoplay && !o.help && !o.version) {
    error = "--headless needs --script FILE or --autoplay";
    return std::nullopt;
  }
  // Past this point autoplay implies headless and an empty script.
  if (o.autoplay && (!o.headless || !o.script.empty())) {
    error = "--autoplay runs only with --headless and without --script";
    return std::nullopt;
  }
  // Nothing records whether an option was given, so a value above the default of 0, or a non-empty
  // name, stands for it.
  if (!o.autoplay &&
      (o.minutes > 0 || o.autoplayLevel > 0 || !o.miniGame.empty() || o.maxFrames > 0)) {
    error = "--minutes, --level, --minigame and --max-frames are options of --autoplay";
    return std::nullopt;
  }
  if (o.autoplayLevel > 0 && !o.miniGame.empty()) {
    error = "--level and --minigame cannot be combined";
    return std::nullopt;
  }
  // The window run does not use the script, so the option is refused here rather than dropped
  // silently.
  if (!o.script.empty() && !o.headless) {
    error = "--script runs only with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace sb
