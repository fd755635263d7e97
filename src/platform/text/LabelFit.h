#pragma once
// Longer translations shrink to fit their label instead of spilling out of their card. A label
// fits when it wraps (at spaces, as the renderer does) into lines no wider than its box and no
// more of them than its box holds, a line for each line it was written with always allowed (a
// one-line title may stand a little taller than its box, as authored). Sizes go down step by
// step to a floor; below it the label stays at the floor and overflows (the line-fit test fails).
#include <functional>
#include <string>
#include <string_view>

namespace sb {

struct FontMetrics {
  std::function<float(std::string_view line, int px)> width;  // one line's width
  std::function<float(int px)> lineHeight;                    // from one line to the next
};

// Labels never shrink below this share of their written size.
inline constexpr float kSmallestFontShare = 0.6f;

bool LabelFits(const std::string& text, int px, float boxWidth, float boxHeight,
               const FontMetrics& font);
// The largest size from `px` down to the floor at which the text fits (the floor when none).
int FitFontSize(const std::string& text, int px, float boxWidth, float boxHeight,
                const FontMetrics& font);

}  // namespace sb
