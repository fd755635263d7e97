#include "platform/text/LabelFit.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {
// Lines the text wraps into at `px`; -1 when a single word is wider than the box.
int WrappedLines(const std::string& text, int px, float boxWidth, const FontMetrics& font) {
  int lines = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view para(text.data() + start, end - start);
    std::string current;
    ++lines;
    size_t w = 0;
    while (w < para.size()) {
      size_t sp = para.find(' ', w);
      if (sp == std::string_view::npos) sp = para.size();
      std::string_view word = para.substr(w, sp - w);
      if (!word.empty() && font.width(word, px) > boxWidth) return -1;
      std::string tried = current.empty() ? std::string(word) : current + " " + std::string(word);
      // A line exactly as wide as the box is wrapped by the renderer (SDL_ttf breaks there), so
      // it does not count as fitting here either.
      if (!current.empty() && font.width(tried, px) >= boxWidth) {
        ++lines;
        current = std::string(word);
      } else {
        current = std::move(tried);
      }
      w = sp + 1;
    }
    start = end + 1;
  }
  return lines;
}
}  // namespace

bool LabelFits(const std::string& text, int px, float boxWidth, float boxHeight,
               const FontMetrics& font) {
  int lines = WrappedLines(text, px, boxWidth, font);
  if (lines < 0) return false;
  const int written = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  const float skip = font.lineHeight(px);
  const int room = skip > 0 ? static_cast<int>(std::floor(boxHeight / skip + 1e-3f)) : lines;
  return lines <= std::max(room, written);
}

int FitFontSize(const std::string& text, int px, float boxWidth, float boxHeight,
                const FontMetrics& font) {
  if (boxWidth <= 0 || text.empty()) return px;
  const int floor = std::max(1, static_cast<int>(std::lround(px * kSmallestFontShare)));
  for (int size = px; size > floor; size = std::min(size - 1, static_cast<int>(size * 0.94f)))
    if (LabelFits(text, size, boxWidth, boxHeight, font)) return size;
  return floor;
}

}  // namespace sb
