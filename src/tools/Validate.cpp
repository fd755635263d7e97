#include "tools/Validate.h"

#include <algorithm>
#include <set>

#include "platform/data/AssetPath.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/scene/World.h"
#include "platform/text/LineCheck.h"

namespace sb {

namespace {

class QuietLog : public ILog {
 public:
  void Write(LogLevel, std::string_view) override {}
};

}  // namespace

std::vector<std::string> ValidateFile(const std::filesystem::path& assetRoot,
                                      const std::string& rel) {
  // Loading builds objects without waking them, so nothing plays, vibrates or asks for an
  // advertisement: the world's own settings and random number source do, and nothing is logged.
  QuietLog quiet;
  Services services;
  services.log = &quiet;
  World w(services);
  SceneLoader loader(w, assetRoot);
  // As the game loads it (nothing may point inside a deferred shell), then with every deferred
  // instance built, so that what they hold is checked too.
  std::vector<std::string> errors = loader.LoadFile(rel).errors;
  loader.expandDeferred = true;
  for (auto& e : loader.LoadFile(rel).errors)
    if (std::find(errors.begin(), errors.end(), e) == errors.end()) errors.push_back(e);
  return errors;
}

namespace {

// Collects the JSON files below `dir` as paths relative to the assets root. A link that leads
// outside the root is a problem; a linked folder inside it is walked once (links may loop).
void CollectJsonFiles(const std::filesystem::path& root, const std::filesystem::path& dir,
                      std::set<std::filesystem::path>& walked, std::vector<std::string>& files,
                      std::vector<std::string>& problems) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path canon = fs::weakly_canonical(dir, ec);
  if (ec || !walked.insert(canon).second) return;
  std::vector<fs::directory_entry> entries;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    entries.push_back(*it);
  for (const fs::directory_entry& e : entries) {
    std::string rel = e.path().lexically_relative(root).generic_string();
    if (e.is_symlink(ec) && !InsideFolder(root, e.path())) {
      problems.push_back(rel + ": links outside the assets folder");
      continue;
    }
    if (e.is_directory(ec))
      CollectJsonFiles(root, e.path(), walked, files, problems);
    else if (e.is_regular_file(ec) && e.path().extension() == ".json" &&
             rel != "scenes/catalogue.json")
      files.push_back(rel);
  }
}

}  // namespace

std::vector<std::string> ValidateTree(const std::filesystem::path& assetRoot) {
  std::vector<std::string> out;
  std::error_code ec;
  std::vector<std::string> files;
  std::set<std::filesystem::path> walked;
  for (const char* sub : {"scenes", "prefabs"}) {
    auto dir = assetRoot / sub;
    if (!std::filesystem::is_directory(dir, ec)) continue;
    if (!InsideFolder(assetRoot, dir)) {
      out.push_back(std::string(sub) + ": links outside the assets folder");
      continue;
    }
    CollectJsonFiles(assetRoot, dir, walked, files, out);
  }
  std::sort(files.begin(), files.end());
  for (auto& f : files)
    for (auto& e : ValidateFile(assetRoot, f)) out.push_back(e);
  for (auto& e : ValidateLines(assetRoot, files)) out.push_back(e);
  // The catalogue: readable, and every scene it names exists.
  SceneCatalogue cat;
  std::string err;
  if (!cat.LoadFromAssets(assetRoot, err)) {
    out.push_back("scenes/catalogue.json: " + err);
  } else {
    for (int i = 0; i < cat.count(); ++i) {
      const SceneEntry* e = cat.At(i);
      auto file = ResolveAsset(assetRoot, e->file);
      if (!file || !std::filesystem::exists(*file, ec))
        out.push_back("scenes/catalogue.json: /scenes/" + std::to_string(i) +
                      "/file: no scene file \"" + e->file + "\"");
    }
  }
  return out;
}

}  // namespace sb
