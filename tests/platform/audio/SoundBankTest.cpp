// Every sound a scene names must be one the desktop can play: a typo would make a button silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/audio/SoundBank.h"
#include "platform/headless/HeadlessGame.h"

namespace sb {
namespace {

using json = nlohmann::json;

// Walks the whole document, whatever its layout, and adds a line to unknown for each AudioSource
// whose clip is not a string or not in the bank. An empty clip passes. The path in where grows by
// one key or index a level, as in "Menu.json/objects/0".
void CollectClips(const json& v, const std::string& where, std::vector<std::string>& unknown) {
  if (v.is_object()) {
    if (v.value("type", "") == "AudioSource" && v.contains("fields") &&
        v["fields"].contains("clip")) {
      const json& clip = v["fields"]["clip"];
      if (!clip.is_string() ||
          (!clip.get<std::string>().empty() && !IsKnownClip(clip.get<std::string>())))
        unknown.push_back(where + ": " + clip.dump());
    }
    for (auto& [k, x] : v.items()) CollectClips(x, where + "/" + k, unknown);
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i)
      CollectClips(v[i], where + "/" + std::to_string(i), unknown);
  }
}

TEST(SoundBank, NamesAreUniqueAndEveryMusicLoopIsThere) {
  std::set<std::string_view> names;
  // insert reports false in second when the name was already in the set.
  for (const ClipInfo& c : kSoundBank) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  for (const char* m : {"music_splash", "music_menu", "music_gameplay", "music_minigame"}) {
    // FindClip gives null for an unknown name, so the test must stop here before the result is
    // dereferenced.
    ASSERT_TRUE(FindClip(m)) << m;
    EXPECT_EQ(FindClip(m)->kind, ClipKind::Music);
  }
}

TEST(SoundBank, EveryAudioSourceInTheGamesAssetsNamesAKnownClip) {
  std::vector<std::string> unknown;
  int files = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(HeadlessGame::DefaultAssetRoot())) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) continue;  // the validator reports broken files
    ++files;
    CollectClips(doc, e.path().filename().string(), unknown);
  }
  // Without this, a wrong or empty asset folder would pass with nothing checked.
  EXPECT_GT(files, 0);
  EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

}  // namespace
}  // namespace sb
