#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/sdl/MainLoop.h"

namespace sb {
namespace {

constexpr const char* kFolder = "/libsdl";
std::function<void()> g_start;
std::string g_signature;
bool g_loaded = false;  // the folder is mounted and read

// Names, sizes and times of the files below the folder: what a change to any of them alters.
std::string Signature() {
  std::string sig;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(kFolder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    sig += it->path().string();
    sig += ':' + std::to_string(static_cast<unsigned long long>(it->file_size(ec)));
    sig +=
        ':' +
        std::to_string(static_cast<long long>(it->last_write_time(ec).time_since_epoch().count())) +
        ';';
  }
  return sig;
}

}  // namespace
}  // namespace sb

extern "C" {

EMSCRIPTEN_KEEPALIVE void snackbox_saved_data_loaded() {
  sb::g_signature = sb::Signature();
  sb::g_loaded = true;
  if (auto start = std::move(sb::g_start)) start();
}

EMSCRIPTEN_KEEPALIVE void snackbox_persist_saved_data() {
  sb::PersistSavedDataIfChanged();
}

}  // extern "C"

namespace sb {

void WhenSavedDataReady(std::function<void()> start) {
  g_start = std::move(start);
  // clang-format off
  EM_ASM({ Module.snackboxSavedData.load(UTF8ToString($0), _snackbox_saved_data_loaded); }, kFolder);
  // clang-format on
}

void PersistSavedDataIfChanged() {
  if (!g_loaded) return;  // nothing of ours to write yet
  std::string now = Signature();
  if (now == g_signature) return;
  g_signature = std::move(now);
  EM_ASM({ Module.snackboxSavedData.write(UTF8ToString($0)); }, kFolder);
}

}  // namespace sb
