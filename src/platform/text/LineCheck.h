#pragma once
// The validator's look at the lines: every language has every English line (with the same
// "{...}" blanks) and every form of a line with a count that its plural rule needs, and every
// line in the scene and prefab files names a key the catalogue has, with the English beside it
// the same as the catalogue's.
#include <filesystem>
#include <string>
#include <vector>

namespace sb {

// `files`: the scene and prefab files, relative to `assetRoot`. One message per problem.
std::vector<std::string> ValidateLines(const std::filesystem::path& assetRoot,
                                       const std::vector<std::string>& files);

// Whether a text holds words (a letter of any script), so that it needs a line of its own;
// digits, signs and emoji do not.
bool HasWords(const std::string& text);

}  // namespace sb
