#pragma once
// Splits text into whole characters (UTF-8 sequences), for typing it out letter by letter.
#include <string>
#include <string_view>
#include <vector>

namespace sb {

std::vector<std::string> SplitUtf8(std::string_view text);

}  // namespace sb
