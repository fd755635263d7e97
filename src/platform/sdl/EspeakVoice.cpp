#include "platform/sdl/EspeakVoice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#if !defined(__EMSCRIPTEN__) && defined(__unix__)
#define SNACKBOX_SPAWNS_ESPEAK 1
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace sb {

#ifdef SNACKBOX_SPAWNS_ESPEAK
namespace {
// espeak-ng is GPL-3.0-or-later and the game's own code has no licence of that family, so the
// game never links it: it runs Debian's `espeak-ng` program, one process a line, with the line as
// an argument of its own (no shell ever sees it) and reads the WAV it writes to its output.
constexpr const char* kProgram = "espeak-ng";
// Words a minute (the voices' own is 175) and base pitch (50 is their own).
constexpr const char* kRate = "135";
constexpr const char* kPitch = "62";

// Runs the program with `args` (without its name) and returns what it wrote to its output; false
// when it could not be started or did not end well.
bool Run(const std::vector<std::string>& args, std::string& out) {
  out.clear();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  std::string name = kProgram;
  argv.push_back(name.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, kProgram, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return false;
  }
  char buf[16384];
  for (;;) {
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n > 0) {
      out.append(buf, size_t(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

uint32_t Le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + size_t(i)]);
  return v;
}

// The samples of a mono 16-bit WAV as espeak-ng writes it to a pipe (its sizes left at their
// largest, as it cannot go back to fill them in): the rest of the output after "data".
std::vector<int16_t> WavSamples(const std::string& wav, int& rate) {
  std::vector<int16_t> out;
  rate = 0;
  if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
    return out;
  size_t at = 12;
  bool mono16 = false;
  while (at + 8 <= wav.size()) {
    const uint32_t size = Le32(wav, at + 4);
    if (wav.compare(at, 4, "fmt ") == 0 && at + 24 <= wav.size()) {
      const unsigned channels = static_cast<unsigned char>(wav[at + 10]);
      const unsigned bits = static_cast<unsigned char>(wav[at + 22]);
      mono16 = channels == 1 && bits == 16;
      rate = static_cast<int>(Le32(wav, at + 12));
    } else if (wav.compare(at, 4, "data") == 0) {
      if (!mono16 || rate <= 0) break;
      const size_t bytes = std::min<size_t>(size, wav.size() - at - 8) & ~size_t(1);
      out.resize(bytes / 2);
      std::memcpy(out.data(), wav.data() + at + 8, bytes);  // WAV and our targets: little-endian
      return out;
    }
    at += 8 + size + (size & 1);
  }
  rate = 0;
  out.clear();
  return out;
}

std::once_flag g_probed;
bool g_loads = false;
}  // namespace

bool EspeakLoads() {
  std::call_once(g_probed, [] {
    std::string ignored;
    g_loads = Run({"--version"}, ignored);
  });
  return g_loads;
}

std::vector<int16_t> SayWithEspeak(const std::string& line, const std::string& language,
                                   int& rate) {
  rate = 0;
  if (!EspeakLoads()) return {};
  // Brazilian Portuguese is the Portuguese most children speak; "+f3" is a woman's voice. The
  // voice comes from the game's table of languages, never from stored or outside text.
  const std::string voice = (language == "pt" ? std::string("pt-br") : language) + "+f3";
  std::string wav;
  // "--" ends the options: a line that starts with "-" is still a line.
  if (!Run({"-b", "1", "-v", voice, "-s", kRate, "-p", kPitch, "--stdout", "--", line}, wav))
    return {};
  return WavSamples(wav, rate);
}
#else
bool EspeakLoads() {
  return false;
}
std::vector<int16_t> SayWithEspeak(const std::string&, const std::string&, int& rate) {
  rate = 0;
  return {};
}
#endif

}  // namespace sb
