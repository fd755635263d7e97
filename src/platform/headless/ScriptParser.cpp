/*
 * Cuts the text into lines and each line into words, then checks the words against a table of word
 * counts and the rules of their verb. Commands that pass are collected in order; a bad line adds
 * an error and parsing goes on, so one pass reports a problem for each bad line. The number and
 * operator parsers used for checking are also the exported ones, so code that runs a checked
 * command can convert the same words again and rely on getting a value.
 */
#include "platform/headless/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sb {

namespace {

// A carriage return counts as blank, so lines ending in CR LF do not leave one on their last word.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

struct Arity {
  std::string_view verb;
  size_t min, max;
  std::string_view usage;
};

// The counts cover the words after the verb. For `expect` they are only the outer limits, and each
// kind narrows them in CheckCommand.
constexpr Arity kArity[] = {
    {"scene", 1, 1, "scene NAME"},
    {"frames", 1, 1, "frames N"},
    {"seconds", 1, 1, "seconds T"},
    {"set", 2, 2, "set KEY INT"},
    {"get", 1, 1, "get KEY"},
    {"tap", 1, 1, "tap PATH"},
    {"click", 1, 1, "click PATH"},
    {"drag", 3, 4, "drag PATH X Y [FRAMES]"},
    {"pointer", 3, 3, "pointer down|move|up X Y"},
    {"swipe", 4, 5, "swipe X1 Y1 X2 Y2 [FRAMES]"},
    {"key", 1, 1, "key back"},
    {"call", 2, 3, "call PATH COMPONENT.METHOD [ARG]"},
    {"dump", 1, 2, "dump PATH [COMPONENT]"},
    {"find", 1, 1, "find TYPE"},
    {"events", 0, 0, "events"},
    {"log", 0, 0, "log"},
    {"expect", 2, 6, "expect setting|field|shown|scene|logged|position|scale|events|screen ..."},
    {"screenshot", 1, 1, "screenshot FILE"},
};

const Arity* FindArity(std::string_view verb) {
  for (const Arity& a : kArity)
    if (a.verb == verb) return &a;
  return nullptr;
}

// Checks the words of one command; returns an empty string when they are sound.
std::string CheckCommand(const ScriptCommand& c) {
  const Arity* a = FindArity(c.verb);
  if (!a) return "unknown command \"" + c.verb + "\"";
  const auto& v = c.args;
  // Everything below indexes v directly and relies on this check. Words beyond the minimum are
  // optional and need their own v.size() test first.
  if (v.size() < a->min || v.size() > a->max)
    return "wrong number of words; usage: " + std::string(a->usage);
  // Both limits are inclusive. An empty string means the word is sound, as with the other helpers
  // here.
  auto needInt = [&](size_t i, const char* what, int lo, int hi = INT32_MAX) -> std::string {
    auto n = ParseScriptInt(v[i]);
    if (!n) return std::string(what) + " must be a whole number, got \"" + v[i] + "\"";
    if (*n < lo) return std::string(what) + " must be at least " + std::to_string(lo);
    if (*n > hi) return std::string(what) + " must be at most " + std::to_string(hi);
    return {};
  };
  auto needFloat = [&](size_t i, const char* what) -> std::string {
    if (!ParseScriptFloat(v[i]))
      return std::string(what) + " must be a number, got \"" + v[i] + "\"";
    return {};
  };
  // Picks the first complaint in word order. The whole list is built before the call, so a check
  // on an optional word must sit behind a size test, or it would index past the end of v.
  auto first = [](std::initializer_list<std::string> es) {
    for (auto& e : es)
      if (!e.empty()) return e;
    return std::string();
  };

  // Waits beyond a simulated day are typos, and would run for hours.
  if (c.verb == "frames") return needInt(0, "N", 0, kMaxScriptFrames);
  if (c.verb == "seconds") {
    if (auto e = needFloat(0, "T"); !e.empty()) return e;
    if (*ParseScriptFloat(v[0]) < 0) return "T must not be negative";
    // The number and sign checks above have passed, so the upper limit is the only reason left for
    // nullopt. The limit shown is 5184000 / 60 = 86400 seconds.
    if (!ScriptSecondsToFrames(v[0]))
      return "T must be at most " + std::to_string(kMaxScriptFrames / 60) + " (a day)";
    return {};
  }
  // INT32_MIN as the lower limit lets every int through, negative ones included.
  if (c.verb == "set") return needInt(1, "value", INT32_MIN);
  if (c.verb == "drag")
    return first({needFloat(1, "X"), needFloat(2, "Y"),
                  v.size() > 3 ? needInt(3, "FRAMES", 1, kMaxScriptFrames) : ""});
  if (c.verb == "swipe")
    return first({needFloat(0, "X1"), needFloat(1, "Y1"), needFloat(2, "X2"), needFloat(3, "Y2"),
                  v.size() > 4 ? needInt(4, "FRAMES", 1, kMaxScriptFrames) : ""});
  if (c.verb == "pointer") {
    if (v[0] != "down" && v[0] != "move" && v[0] != "up")
      return "pointer takes down, move or up, got \"" + v[0] + "\"";
    return first({needFloat(1, "X"), needFloat(2, "Y")});
  }
  if (c.verb == "key" && v[0] != "back") return "the only key is \"back\", got \"" + v[0] + "\"";
  if (c.verb == "call") {
    size_t dot = v[1].find('.');
    // Refuses a word without a dot, ".Open" and "Door.". Only the first dot counts, matching how
    // the runner splits the word.
    if (dot == std::string::npos || dot == 0 || dot + 1 == v[1].size())
      return "expected COMPONENT.METHOD, got \"" + v[1] + "\"";
    return {};
  }
  if (c.verb == "expect") {
    const std::string& kind = v[0];
    // The count includes the kind itself, so `expect setting KEY == 3` has 4. It must pass before
    // the checks that follow index the later words.
    auto count = [&](size_t lo, size_t hi, const char* usage) -> std::string {
      if (v.size() < lo || v.size() > hi) return std::string("usage: expect ") + usage;
      return {};
    };
    auto op = [&](size_t i) -> std::string {
      if (!ParseCompareOp(v[i])) return "unknown comparison \"" + v[i] + "\" (== != < <= > >=)";
      return {};
    };
    if (kind == "setting") {
      if (auto e = count(4, 4, "setting KEY OP INT"); !e.empty()) return e;
      return first({op(2), needInt(3, "value", INT32_MIN)});
    }
    if (kind == "field") {
      if (auto e = count(6, 6, "field PATH COMPONENT FIELD OP VALUE"); !e.empty()) return e;
      // VALUE is left unchecked, since a field may be compared with any text.
      return op(4);
    }
    if (kind == "shown") {
      if (auto e = count(3, 3, "shown PATH true|false"); !e.empty()) return e;
      if (v[2] != "true" && v[2] != "false") return "expected true or false, got \"" + v[2] + "\"";
      return {};
    }
    if (kind == "scene") return count(2, 2, "scene NAME");
    if (kind == "logged") return count(2, 2, "logged \"TEXT\"");
    if (kind == "position") {
      if (auto e = count(4, 5, "position PATH X Y [TOLERANCE]"); !e.empty()) return e;
      return first(
          {needFloat(2, "X"), needFloat(3, "Y"), v.size() > 4 ? needFloat(4, "TOLERANCE") : ""});
    }
    if (kind == "scale") {
      if (auto e = count(4, 6, "scale PATH X Y [Z] [TOLERANCE]"); !e.empty()) return e;
      // The optional words are positional: a fifth word is Z, so a tolerance can be given only
      // after a Z.
      return first({needFloat(2, "X"), needFloat(3, "Y"), v.size() > 4 ? needFloat(4, "Z") : "",
                    v.size() > 5 ? needFloat(5, "TOLERANCE") : ""});
    }
    if (kind == "events") {
      if (auto e = count(5, 5, "events KIND NAME OP N"); !e.empty()) return e;
      return first({op(3), needInt(4, "N", 0)});
    }
    if (kind == "screen") {
      if (auto e = count(2, 2, "screen NAME"); !e.empty()) return e;
      // The name becomes a file name beside the script: one plain word, never a path.
      const bool plain = !v[1].empty() && std::all_of(v[1].begin(), v[1].end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
      });
      if (!plain) return "NAME must be letters, digits, '-' and '_', got \"" + v[1] + "\"";
      return {};
    }
    return "unknown expectation \"" + kind +
           "\" (setting, field, shown, scene, logged, position, scale, events, screen)";
  }
  // Verbs with no rule beyond the word count, such as `tap` or `dump`, end here, and so does `key
  // back`.
  return {};
}

}  // namespace

// Quotes may open and close inside a word, since a word ends only at a blank outside them:
// `Canvas/"My Button"/Icon` is one word. A line that is blank or only a comment gives an empty
// list, not nullopt.
std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i >= n) break;
    // Tested only where a word would begin. `tap #Door # open it` gives `tap` and `#Door`, because
    // the first # has a letter after it and the second a blank.
    if (line[i] == '#' && (words.empty() || i + 1 >= n || IsBlank(line[i + 1]))) break;
    std::string word;
    bool quoted = false;
    while (i < n && !IsBlank(line[i])) {
      if (line[i] == '"') {
        quoted = true;
        ++i;
        bool closed = false;
        while (i < n) {
          char c = line[i++];
          // A backslash escapes only a quote or another backslash; before any other character it
          // stays in the word, so `\n` remains two characters.
          if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
            word += line[i++];
          } else if (c == '"') {
            closed = true;
            break;
          } else {
            word += c;
          }
        }
        if (!closed) {
          error = "unterminated quote";
          return std::nullopt;
        }
      } else {
        word += line[i++];
      }
    }
    // The quoted flag keeps `""` as a real, empty word instead of dropping it.
    if (!word.empty() || quoted) words.push_back(std::move(word));
  }
  return words;
}

ParseResult ParseScript(std::string_view text, std::string name) {
  ParseResult r;
  r.script.name = std::move(name);
  int lineNo = 0;
  size_t pos = 0;
  // With `<=`, a last line without a newline is still read, and pos then moves past the size and
  // ends the loop. Text ending in a newline gives one more empty line, which is skipped below.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNo;
    pos = end + 1;
    std::string err;
    auto words = SplitScriptLine(line, err);
    if (!words) {
      r.errors.push_back({lineNo, err});
      continue;
    }
    if (words->empty()) continue;
    ScriptCommand c;
    // Blank and comment lines have been counted too, so this number matches the one an editor
    // shows.
    c.line = lineNo;
    c.verb = (*words)[0];
    c.args.assign(words->begin() + 1, words->end());
    if (std::string e = CheckCommand(c); !e.empty()) {
      r.errors.push_back({lineNo, e});
      continue;
    }
    r.script.commands.push_back(std::move(c));
  }
  return r;
}

// from_chars accepts no leading plus, so one is dropped first. The whole word must be used up:
// `12px`, an empty word and a value outside int all give nullopt.
std::optional<int> ParseScriptInt(std::string_view s) {
  int v = 0;
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> ParseScriptFloat(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise.
  std::string copy(s);
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an older ERANGE would
  // otherwise reject a good number. The isfinite test refuses the words `inf` and `nan`, which
  // strtof accepts.
  errno = 0;
  float v = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<int> ScriptSecondsToFrames(std::string_view s) {
  auto t = ParseScriptFloat(s);
  if (!t || *t < 0 || *t > float(kMaxScriptFrames / 60)) return std::nullopt;
  // Rounds up, so a wait is never cut short: 0.01 s is 0.6 frames and becomes 1. The small
  // subtraction absorbs float error: 0.1 is stored slightly high and gives 6.00000009, which would
  // otherwise become 7 frames instead of 6.
  return static_cast<int>(std::ceil(double(*t) * 60.0 - 1e-6));
}

std::optional<CompareOp> ParseCompareOp(std::string_view s) {
  if (s == "==") return CompareOp::Eq;
  if (s == "!=") return CompareOp::Ne;
  if (s == "<") return CompareOp::Lt;
  if (s == "<=") return CompareOp::Le;
  if (s == ">") return CompareOp::Gt;
  if (s == ">=") return CompareOp::Ge;
  return std::nullopt;
}

}  // namespace sb
