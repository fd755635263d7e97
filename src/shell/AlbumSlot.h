#pragma once
// One place in the sticker album: a sticker a lunch box can give. It shows the sticker in its
// colours once the child has won it there, and as a grey shape until then; the newest sticker
// of all gets a little sparkle.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/ui/UI.h"

namespace sb {

class AlbumSlot : public Component {
 public:
  // --- authored in the scene ---
  std::string Level;  // the lunch box's root name ("Level9")
  int Sticker = 0;    // its number among that box's lid stickers
  Handle<Image> Picture;
  Handle<GameObject> Sparkle;  // shown on the newest sticker

  // Reads the stored album; true when this sticker has been won.
  bool Refresh();
  bool won() const { return won_; }
  bool newest() const { return newest_; }

 private:
  bool won_ = false;
  bool newest_ = false;
};

}  // namespace sb
