/*
 * Keeps each clip as one checked file in a folder named after the synthesiser version. Store
 * writes a fixed header and then the WAV bytes; Load tests the same fields against the real file
 * and gives nothing unless they all agree. Both get their path from FileOf, whose empty path turns
 * either call into a no-op. The constructor drops the folders of other versions, so a new
 * synthesiser version starts with nothing kept.
 */
#include "platform/sdl/ClipCache.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "platform/sdl/Synth.h"

namespace sb {

namespace fs = std::filesystem;

namespace {

// "SBCLIP" 0 0, the synthesiser version, the payload's length and its FNV-1a hash, then the WAV.
constexpr char kMagic[8] = {'S', 'B', 'C', 'L', 'I', 'P', 0, 0};
// 28 bytes: Load finds the version at 8, the length at 12 and the hash at 20, so Store must put
// them in this order and these widths.
constexpr size_t kHeader = 8 + 4 + 8 + 8;

uint64_t Fnv1a(const uint8_t* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

template <class T>
void Put(std::vector<uint8_t>& out, T v) {
  // Low byte first on every machine: the 32-bit value 0x102 is kept as 02 01 00 00.
  for (size_t i = 0; i < sizeof v; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

template <class T>
T Get(const uint8_t* p) {
  T v = 0;
  // Widened before the shift: a bare byte becomes an int, too narrow for the shifts of a 64-bit
  // value.
  for (size_t i = 0; i < sizeof v; ++i) v |= static_cast<T>(p[i]) << (8 * i);
  return v;
}

std::string VersionFolder() {
  return "v" + std::to_string(kSynthVersion);
}

}  // namespace

ClipCache::ClipCache(fs::path folder) {
  if (folder.empty()) return;
  folder_ = folder / VersionFolder();
  std::error_code ec;
  // A missing folder sets ec and skips the loop; a failed removal does not end it, as increment
  // sets ec afresh.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string n = it->path().filename().string();
    // Only "v" and digits counts as a version: "v12" may go, while "v", "v12b" and other names
    // stay.
    bool version =
        n.size() > 1 && n[0] == 'v' && n.find_first_not_of("0123456789", 1) == std::string::npos;
    if (version && n != VersionFolder() && it->is_directory(ec)) fs::remove_all(it->path(), ec);
  }
}

fs::path ClipCache::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return fs::path(xdg) / "snackbox" / "sounds";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".cache" / "snackbox" / "sounds";
  return {};
}

fs::path ClipCache::FileOf(std::string_view name) const {
  if (folder_.empty() || name.empty()) return {};
  // Separators and dots are refused, so the file always lies directly in folder_.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return {};
  return folder_ / (std::string(name) + ".clip");
}

std::optional<std::vector<uint8_t>> ClipCache::Load(std::string_view name) const {
  fs::path file = FileOf(name);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The header, then the payload read straight into its vector in one go: the clips are read at
  // every start, a few megabytes of them, and a byte-by-byte read was most of their cost.
  uint8_t header[kHeader];
  if (!in.read(reinterpret_cast<char*>(header), kHeader) || std::memcmp(header, kMagic, 8) != 0)
    return std::nullopt;
  const uint8_t* p = header + 8;
  if (Get<uint32_t>(p) != static_cast<uint32_t>(kSynthVersion)) return std::nullopt;
  const uint64_t size = Get<uint64_t>(p + 4);
  std::error_code ec;
  const uintmax_t length = fs::file_size(file, ec);
  // Checked before the vector is sized, so a damaged length cannot ask for a huge one. The test
  // against kHeader comes first to keep the subtraction from wrapping. A 1028-byte file must state
  // 1000.
  if (ec || length < kHeader || length - kHeader != size) return std::nullopt;
  std::vector<uint8_t> wav(size);
  if (!in.read(reinterpret_cast<char*>(wav.data()), static_cast<std::streamsize>(size)) ||
      in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;
  if (Get<uint64_t>(p + 12) != Fnv1a(wav.data(), wav.size())) return std::nullopt;
  return wav;
}

void ClipCache::Store(std::string_view name, const std::vector<uint8_t>& wav) const {
  fs::path file = FileOf(name);
  // An empty clip writes nothing and leaves a file already there as it is.
  if (file.empty() || wav.empty()) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return;
  std::vector<uint8_t> out(kMagic, kMagic + 8);
  Put<uint32_t>(out, static_cast<uint32_t>(kSynthVersion));
  Put<uint64_t>(out, wav.size());
  Put<uint64_t>(out, Fnv1a(wav.data(), wav.size()));
  out.insert(out.end(), wav.begin(), wav.end());
  // Two copies of the game starting at once each write their own file; the last move wins.
  fs::path tmp = file;
  tmp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A write error may show only when the buffer is flushed, so the move waits for this.
    if (!f.flush()) {
      f.close();
      fs::remove(tmp, ec);
      return;
    }
  }
  // The temporary file lies in the same folder, so this is a plain rename that replaces an older
  // clip.
  fs::rename(tmp, file, ec);
  if (ec) fs::remove(tmp, ec);
}

}  // namespace sb
