#pragma once
// Journey pictures: what the window would show, shrunk and compared with a reference picture
// kept beside the driver scripts, or saved as the new reference after an intended change of art.
#include <filesystem>
#include <string>

#include "platform/headless/ScreenCompare.h"

namespace sb {

class OffscreenRenderer;
class World;

struct ScreenCheck {
  // Each side of the screen shrinks by this much: 1080x1920 becomes 90x160.
  static constexpr int kShrink = 12;
  // A pixel has changed when a channel moved by more than this (anti-aliased edges and the
  // colour rounding of the software renderer stay well below it).
  static constexpr int kTolerance = 40;
  // The share of changed pixels that still passes. Measured over every journey picture: the
  // same route with another seed changes nothing; taken up to 2 s late, clouds, the turning
  // star and pulsing buttons change at most 5.1%. A level drawn off screen changes 76-92%, a
  // view shifted by half a world unit 16%.
  static constexpr float kMaxChangedShare = 0.08f;

  std::filesystem::path references;  // NAME.png
  std::filesystem::path failures;    // NAME.png, NAME.reference.png, NAME.difference.png
  bool rewrite = false;

  // True when the screen matches NAME's reference (or, rewriting, once it is saved); `message`
  // says by how much, and on a mismatch names the pictures written.
  bool Check(OffscreenRenderer& screen, const World& w, const std::string& name,
             std::string& message) const;
};

bool LoadSmallPicture(const std::filesystem::path& file, SmallPicture& out, std::string& error);
bool SaveSmallPicture(const std::filesystem::path& file, const SmallPicture& pic,
                      std::string& error);

}  // namespace sb
