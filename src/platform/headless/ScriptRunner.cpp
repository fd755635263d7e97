/*
 * Plays a parsed script against a headless game: commands feed input, change settings, call
 * handlers or run frames of fixed length, and answers are written as one JSON object a line. A
 * command that cannot be carried out throws Stop, which ends the run with a script error, while an
 * expectation that does not hold is printed and counted and the run goes on. Argument words are
 * converted without checking the result, so commands must have passed ParseScript. Two cursors
 * remember how far the recorded events and log lines have been printed, so each listing shows only
 * what is new.
 */
#include "platform/headless/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/data/Registry.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptPath.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

// Must agree with the 60 frames a second used by ScriptSecondsToFrames, so that `seconds 2` runs
// 120 steps of this length.
constexpr float kStep = 1.0f / 60.0f;

json Vec(Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

// Words of a script are text; a value that reads as JSON (numbers, true, null, [1, 2]) compares
// as that, anything else as a string.
json ValueFromWord(const std::string& w) {
  // The last argument turns exceptions off, so text that is not JSON comes back as a discarded
  // value and is then used as a plain string.
  json v = json::parse(w, nullptr, false);
  if (v.is_discarded()) return w;
  return v;
}

// `expect events` kinds: a recorded kind ("audio.oneshot"), its group ("ads", "haptics"), or
// "sound" for anything played once or looped.
bool KindMatches(const std::string& kind, const std::string& want) {
  if (want == "sound") return kind == "audio.play" || kind == "audio.oneshot";
  // The dot must follow directly, so "audio" matches "audio.play" but would not match a kind such
  // as "audiobook.play".
  return kind == want || (kind.size() > want.size() && kind.compare(0, want.size(), want) == 0 &&
                          kind[want.size()] == '.');
}

// Names: the clip, address or scene of the event, the path of the object that asked or that
// object's own name; "*" for any.
bool NameMatches(const ServiceEvent& e, const std::string& want) {
  if (want == "*" || e.detail == want || e.source == want) return true;
  size_t slash = e.source.rfind('/');
  // Compares only the last name of the path: a source of "Canvas/Shop/Buy" matches "Buy".
  return slash != std::string::npos && e.source.compare(slash + 1, std::string::npos, want) == 0;
}

// The margin is 1e-5 for values up to 1 and grows with larger ones: 1000 and 1000.005 differ by
// 0.005, within the 0.01 allowed. This lets a float field match the decimal written in the script,
// as 0.1 stored as float is not exactly 0.1 as double.
bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool JsonEqual(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return NearlyEqual(a.get<double>(), b.get<double>());
  // A flag matches 1 or 0, but true does not match 2.
  if (a.is_boolean() && b.is_number_integer()) return int(a.get<bool>()) == b.get<int64_t>();
  // Swaps the sides, so that the rule above is written only once.
  if (a.is_number_integer() && b.is_boolean()) return JsonEqual(b, a);
  // A text field holding digits ("1234", a machine's code) matches the word as written.
  if (a.is_string() && (b.is_number() || b.is_boolean())) return a.get<std::string>() == b.dump();
  if (b.is_string() && (a.is_number() || a.is_boolean())) return JsonEqual(b, a);
  // Compares entry by entry instead of with ==, so that the number margin holds inside lists too.
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!JsonEqual(a[i], b[i])) return false;
    return true;
  }
  // Reached by two strings, objects, nulls and kinds that do not mix; these must match exactly.
  return a == b;
}

// nullopt when the values cannot be ordered.
std::optional<bool> Compare(const json& actual, CompareOp op, const json& expected) {
  // Equality works for any kind of value and is settled before the number test. So nullopt arises
  // only when < <= > >= meet something that is not a number, and callers passing two ints may use
  // the result directly.
  if (op == CompareOp::Eq) return JsonEqual(actual, expected);
  if (op == CompareOp::Ne) return !JsonEqual(actual, expected);
  if (!actual.is_number() || !expected.is_number()) return std::nullopt;
  double a = actual.get<double>(), b = expected.get<double>();
  switch (op) {
    case CompareOp::Lt:
      return a < b;
    case CompareOp::Le:
      // Accepts near equality as well, since a float 0.1 read as double is slightly above 0.1 and
      // would fail a plain <=.
      return a <= b || NearlyEqual(a, b);
    case CompareOp::Gt:
      return a > b;
    case CompareOp::Ge:
      return a >= b || NearlyEqual(a, b);
    default:
      return std::nullopt;
  }
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {}

void ScriptRunner::Emit(const ScriptCommand& c, json body) {
  json line = json::object();
  line["line"] = c.line;
  line["cmd"] = c.verb;
  // Written after the two common keys, so a body key called "line" or "cmd" would replace them.
  for (auto& [k, v] : body.items()) line[k] = v;
  // An indent of -1 keeps the object on one line, and the replace handler substitutes invalid
  // UTF-8 where dump would otherwise throw. Flushing lets a reader follow the run as it happens.
  out_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
  out_.flush();
}

// Does not throw, so the commands after a failed expectation still run. c must be an `expect`
// command, as its first word is reported as the kind.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& expected, const json& actual,
                        const std::string& message) {
  ++failures_;
  json body = {{"ok", false}, {"expect", c.args[0]}, {"expected", expected}, {"actual", actual}};
  if (!message.empty()) body["message"] = message;
  Emit(c, std::move(body));
}

// For commands that cannot go on without the object. Expect resolves paths itself, because there a
// missing object is a failed expectation and not the end of the run.
GameObject& ScriptRunner::Object(const std::string& path) const {
  std::string err;
  GameObject* o = ResolveScriptPath(game_.w(), path, err);
  if (!o) throw Stop{err};
  return *o;
}

void ScriptRunner::WatchSceneLoads() {
  World& w = game_.w();
  // Compares load counts instead of names, so loading the same scene again is noticed too. Several
  // loads between two checks give one event, with the name of the scene active now.
  if (w.sceneLoads() != seenLoads_) game_.svc.recorder.Add("scene.load", w.activeSceneName());
  seenLoads_ = w.sceneLoads();
}

void ScriptRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // One frame at a time, so that a scene change in the middle of a long wait is recorded right
    // after the frame it happened in.
    game_.Frames(1, kStep);
    WatchSceneLoads();
  }
}

ScriptRunner::Outcome ScriptRunner::Run(const Script& script) {
  // A scene loaded before the script started is reported by the first `events` too.
  seenLoads_ = 0;
  WatchSceneLoads();
  for (const ScriptCommand& c : script.commands) {
    try {
      Exec(c);
    } catch (const Stop& s) {
      // Nothing after the failing command runs, and this outcome takes precedence over
      // expectations that failed earlier.
      error_ = {c.line, s.message};
      Emit(c, {{"error", s.message}});
      return kScriptError;
    }
  }
  return failures_ > 0 ? kExpectFailed : kAllHeld;
}

void ScriptRunner::Exec(const ScriptCommand& c) {
  World& w = game_.w();
  const auto& a = c.args;
  const std::string& v = c.verb;

  if (v == "scene") {
    // An unknown name is refused before anything is loaded. The checks after the step catch a
    // scene that was accepted but is not the active one after a frame, or that left load errors.
    if (!w.catalogue().IndexOf(a[0])) throw Stop{game_.LoadFailure(a[0])};
    if (!w.LoadScene(a[0])) throw Stop{"scene \"" + a[0] + "\" cannot be loaded"};
    Step(1);
    if (!EqualsNoCase(w.activeSceneName(), a[0]) || !w.lastLoadErrors().empty())
      throw Stop{"scene \"" + a[0] + "\" did not load; " + game_.LoadFailure(a[0])};
  } else if (v == "frames") {
    Step(*ParseScriptInt(a[0]));
  } else if (v == "seconds") {
    Step(*ScriptSecondsToFrames(a[0]));
  } else if (v == "set") {
    w.settings().SetInt(a[0], *ParseScriptInt(a[1]));
  } else if (v == "get") {
    Emit(c, {{"key", a[0]},
             {"value", w.settings().GetInt(a[0])},
             {"present", w.settings().HasKey(a[0])}});
  } else if (v == "tap" || v == "click") {
    GameObject& o = Object(a[0]);
    // The only difference between the two verbs: `click` insists on a UI element, while `tap`
    // takes any object.
    if (v == "click" && !o.GetComponent<RectTransform>())
      throw Stop{"\"" + o.Path() + "\" is not a UI element; use tap for scene objects"};
    // A press where a hidden object would be lands on whatever is shown there instead, and the
    // script would go on as if the child had pressed the object it names.
    if (!o.activeInHierarchy()) throw Stop{"\"" + o.Path() + "\" is hidden; nothing to " + v};
    // The point is taken once, so the release lands where the press did even if the object moves
    // in between. Press and release each get a frame of their own, so the game sees them one after
    // the other.
    Vec2 p = game_.ScreenPointOf(o);
    w.input.PointerDown(p);
    Step(1);
    w.input.PointerUp(p);
    Step(1);
  } else if (v == "drag") {
    GameObject& o = Object(a[0]);
    Vec2 from = game_.ScreenPointOf(o);
    // The target is in world units and is converted once, before the press; a camera that moves
    // during the drag does not shift it.
    Vec2 to = game_.WorldToScreen({*ParseScriptFloat(a[1]), *ParseScriptFloat(a[2]), 0});
    int frames = a.size() > 3 ? *ParseScriptInt(a[3]) : 20;
    w.input.PointerDown(from);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
      // i starts at 1, so t ends at exactly 1 and the pointer reaches the target before the
      // release. The default of 20 moves a twentieth of the way each frame and takes 22 frames
      // with press and release. The parser requires at least 1 frame, so the division is never by
      // zero.
      float t = float(i) / float(frames);
      w.input.PointerMove(from + (to - from) * t);
      Step(1);
    }
    w.input.PointerUp(to);
    Step(1);
  } else if (v == "swipe") {
    // A finger across the screen in design pixels, wherever the camera is meanwhile.
    Vec2 from{*ParseScriptFloat(a[0]), *ParseScriptFloat(a[1])};
    Vec2 to{*ParseScriptFloat(a[2]), *ParseScriptFloat(a[3])};
    int frames = a.size() > 4 ? *ParseScriptInt(a[4]) : 20;
    w.input.PointerDown(from);
    Step(1);
    for (int i = 1; i <= frames; ++i) {
      // Uses the same spacing as `drag`, but both ends are given on the screen and need no
      // conversion.
      w.input.PointerMove(from + (to - from) * (float(i) / float(frames)));
      Step(1);
    }
    w.input.PointerUp(to);
    Step(1);
  } else if (v == "pointer") {
    // Takes world coordinates, as the target of `drag` does. Press and release are separate
    // commands, so a script can run others while the pointer is held down.
    Vec2 p = game_.WorldToScreen({*ParseScriptFloat(a[1]), *ParseScriptFloat(a[2]), 0});
    if (a[0] == "down")
      w.input.PointerDown(p);
    else if (a[0] == "move")
      w.input.PointerMove(p);
    else
      w.input.PointerUp(p);
    Step(1);
  } else if (v == "key") {
    // The argument is not read, as the parser admits only "back".
    w.input.PressBack();
    Step(1);
  } else if (v == "call") {
    GameObject& o = Object(a[0]);
    size_t dot = a[1].find('.');
    std::string type = a[1].substr(0, dot), method = a[1].substr(dot + 1);
    Component* comp = o.GetComponentByName(type);
    if (!comp) throw Stop{"\"" + o.Path() + "\" has no " + type};
    // A component may have no type information, so that is tested before the lookup.
    const HandlerInfo* h = comp->type() ? comp->type()->FindHandler(method) : nullptr;
    if (!h) throw Stop{type + " has no handler \"" + method + "\""};
    std::vector<Arg> args;
    if (a.size() > 2) {
      // The word is converted to the type the handler declares for its first parameter. A handler
      // that declares none, or a type not listed here, gets the text unchanged.
      const std::string want = h->params.empty() ? "string" : h->params[0];
      if (want == "int") {
        auto n = ParseScriptInt(a[2]);
        if (!n) throw Stop{method + " takes a whole number, got \"" + a[2] + "\""};
        args.emplace_back(*n);
      } else if (want == "float") {
        auto f = ParseScriptFloat(a[2]);
        if (!f) throw Stop{method + " takes a number, got \"" + a[2] + "\""};
        args.emplace_back(*f);
      } else if (want == "bool") {
        if (a[2] != "true" && a[2] != "false") throw Stop{method + " takes true or false"};
        args.emplace_back(a[2] == "true");
      } else {
        args.emplace_back(a[2]);
      }
    }
    std::string err;
    // No frame is run afterwards, so a script that waits for an effect needs a `frames` or
    // `seconds` command next.
    if (!h->Call(*comp, args, err)) throw Stop{type + "." + method + ": " + err};
  } else if (v == "dump") {
    GameObject& o = Object(a[0]);
    json body = {{"path", o.Path()},
                 {"name", o.name},
                 {"tag", o.tag},
                 {"shown", o.activeInHierarchy()},
                 {"activeSelf", o.activeSelf()},
                 {"position", Vec(o.position())},
                 {"scale", Vec(o.localScale())},
                 {"rotation", Vec(o.eulerAngles())}};
    if (a.size() > 1) {
      Component* comp = o.GetComponentByName(a[1]);
      if (!comp) throw Stop{"\"" + o.Path() + "\" has no " + a[1]};
      body["component"] = a[1];
      body["enabled"] = comp->enabled();
      // References are turned into paths, so the printed values can be used as object paths in the
      // script.
      body["fields"] = ReferencesAsPaths(DumpComponent(*comp));
    }
    Emit(c, std::move(body));
  } else if (v == "find") {
    if (!Registry::Get().Find(a[0])) throw Stop{"no registered component type \"" + a[0] + "\""};
    int count = 0;
    ForEachSceneObject(w, [&](GameObject& o) {
      if (!o.GetComponentByName(a[0])) return;
      ++count;
      Emit(c, {{"type", a[0]},
               {"path", o.Path()},
               {"tag", o.tag},
               {"shown", o.activeInHierarchy()},
               {"position", Vec(o.position())}});
    });
    // Still answers with one line when nothing was found; that is not an error, unlike an
    // unregistered type.
    if (count == 0) Emit(c, {{"type", a[0]}, {"path", nullptr}, {"found", 0}});
  } else if (v == "events") {
    auto& ev = game_.svc.recorder.events;
    if (eventCursor_ > ev.size()) eventCursor_ = 0;  // someone cleared the recorder
    json list = json::array();
    for (size_t i = eventCursor_; i < ev.size(); ++i)
      list.push_back({{"kind", ev[i].kind},
                      {"detail", ev[i].detail},
                      {"source", ev[i].source},
                      {"frame", ev[i].frame}});
    // Moves past everything just listed, which also begins a new window for `expect events`.
    eventCursor_ = ev.size();
    Emit(c, {{"events", std::move(list)}});
  } else if (v == "log") {
    auto& lines = game_.svc.log.lines;
    // A cursor beyond the end means the log has become shorter, so listing starts again from the
    // first line.
    if (logCursor_ > lines.size()) logCursor_ = 0;
    json list = json::array();
    for (size_t i = logCursor_; i < lines.size(); ++i)
      list.push_back({{"level", LevelName(lines[i].level)}, {"text", lines[i].text}});
    logCursor_ = lines.size();
    Emit(c, {{"lines", std::move(list)}});
  } else if (v == "expect") {
    Expect(c);
  } else if (v == "screenshot") {
    // The hook is optional. Without it the script stops here, as it does when the hook reports a
    // failure.
    if (!screenshot) throw Stop{"screenshots need the program's renderer"};
    std::string err;
    if (!screenshot(a[0], err)) throw Stop{"screenshot " + a[0] + " failed: " + err};
  } else {
    throw Stop{"unknown command \"" + v + "\""};
  }
}

// Each kind works out what it found and calls Fail at most once; an expectation that holds prints
// nothing. The count goes up first, so it includes those that fail or stop the script.
void ScriptRunner::Expect(const ScriptCommand& c) {
  ++expectations_;
  World& w = game_.w();
  const auto& a = c.args;
  const std::string& kind = a[0];
  std::string err;

  if (kind == "setting") {
    CompareOp op = *ParseCompareOp(a[2]);
    int actual = w.settings().GetInt(a[1]);
    // Two ints can always be ordered, so the result is there to dereference.
    if (!*Compare(actual, op, *ParseScriptInt(a[3])))
      Fail(c, a[1] + " " + a[2] + " " + a[3], actual);
  } else if (kind == "field") {
    std::string expected = a[3] + " " + a[4] + " " + a[5];
    GameObject* o = ResolveScriptPath(w, a[1], err);
    if (!o) return Fail(c, expected, nullptr, err);
    Component* comp = o->GetComponentByName(a[2]);
    if (!comp) return Fail(c, expected, nullptr, "\"" + o->Path() + "\" has no " + a[2]);
    if (!comp->type() || !comp->type()->FindField(a[3]))
      return Fail(c, expected, nullptr, a[2] + " has no field \"" + a[3] + "\"");
    json actual = ReferencesAsPaths(GetFieldJson(*comp, a[3]));
    // The expected word may be read as a number or a flag: `3` compares as a number, `Open` as
    // text. Ordering text gives nullopt, reported below as a failure of its own.
    auto held = Compare(actual, *ParseCompareOp(a[4]), ValueFromWord(a[5]));
    if (!held) return Fail(c, expected, actual, "only numbers can be ordered");
    if (!*held) Fail(c, expected, actual);
  } else if (kind == "shown") {
    bool want = a[2] == "true";
    GameObject* o = ResolveScriptPath(w, a[1], err);
    // A path that finds nothing counts as not shown, so `expect shown PATH false` also holds for
    // an object that is gone. When true was wanted, the lookup error becomes the message.
    bool shown = o && o->activeInHierarchy();
    if (shown != want) Fail(c, a[2], shown, o ? std::string() : err);
  } else if (kind == "scene") {
    if (!EqualsNoCase(w.activeSceneName(), a[1])) Fail(c, a[1], w.activeSceneName());
  } else if (kind == "logged") {
    // Does not use logCursor_, so a line already printed by `log` can still satisfy it.
    if (!game_.svc.log.Contains(a[1])) Fail(c, a[1], nullptr, "no log line contains the text");
  } else if (kind == "position") {
    float x = *ParseScriptFloat(a[2]), y = *ParseScriptFloat(a[3]);
    // The sign of a tolerance is ignored. Each axis is tested on its own, so the accepted area is
    // a square around the point, and z is not compared.
    float tol = a.size() > 4 ? std::fabs(*ParseScriptFloat(a[4])) : 0.01f;
    std::string expected = "[" + a[2] + ", " + a[3] + "] within " + std::to_string(tol);
    GameObject* o = ResolveScriptPath(w, a[1], err);
    if (!o) return Fail(c, expected, nullptr, err);
    Vec3 p = o->position();
    if (std::fabs(p.x - x) > tol || std::fabs(p.y - y) > tol) Fail(c, expected, Vec(p));
  } else if (kind == "scale") {
    Vec3 want{*ParseScriptFloat(a[2]), *ParseScriptFloat(a[3]), 0};
    // Z takes part only when the script gives it; otherwise the placeholder 0 in want is never
    // compared.
    bool withZ = a.size() > 4;
    if (withZ) want.z = *ParseScriptFloat(a[4]);
    float tol = a.size() > 5 ? std::fabs(*ParseScriptFloat(a[5])) : 0.01f;
    std::string expected = "[" + a[2] + ", " + a[3] + (withZ ? ", " + a[4] : std::string()) +
                           "] within " + std::to_string(tol);
    GameObject* o = ResolveScriptPath(w, a[1], err);
    if (!o) return Fail(c, expected, nullptr, err);
    Vec3 s = o->localScale();
    if (std::fabs(s.x - want.x) > tol || std::fabs(s.y - want.y) > tol ||
        (withZ && std::fabs(s.z - want.z) > tol))
      Fail(c, expected, Vec(s));
  } else if (kind == "screen") {
    // A missing hook stops the script, whereas a picture that does not match is an ordinary failed
    // expectation.
    if (!compareScreen) throw Stop{"picture comparisons need the program's renderer"};
    std::string message;
    if (!compareScreen(a[1], message)) Fail(c, "the picture " + a[1], nullptr, message);
  } else if (kind == "events") {
    // Counts what happened since the last `events` command, the same window it would print.
    auto& ev = game_.svc.recorder.events;
    // The cursor is read but not moved, so several expectations in a row count the same events. If
    // it lies beyond the end, counting starts from the first event, as the `events` command would.
    size_t from = eventCursor_ > ev.size() ? 0 : eventCursor_;
    int n = 0;
    for (size_t i = from; i < ev.size(); ++i)
      if (KindMatches(ev[i].kind, a[1]) && NameMatches(ev[i], a[2])) ++n;
    if (!*Compare(n, *ParseCompareOp(a[3]), *ParseScriptInt(a[4])))
      Fail(c, a[1] + " " + a[2] + " " + a[3] + " " + a[4], n);
  }
}

}  // namespace sb
