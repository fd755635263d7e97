#pragma once
// Flat textured meshes: a quad in its object's XY plane (MeshFilter) drawn with a material whose
// pictures sit under named properties such as "_MainTex" (MeshRenderer).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Sprite.h"

namespace sb {

// A colour as four 8-bit channels.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
};

// The pictures and tint of a renderer. The shader decides which texture properties exist; the
// only shader here, "Unlit/Transparent", has "_MainTex".
struct Material {
  std::string shader = "Unlit/Transparent";
  Color color = Color::White();
  std::map<std::string, std::shared_ptr<Texture2D>> textures;

  bool HasProperty(const std::string& name) const;
  std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture2D> tex);
};

// A quad of `size` local units centred on its object. Vertex order: 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right; texture coordinates run 0..1 from the bottom-left corner.
class MeshFilter : public Component {
 public:
  Vec2 size{1, 1};
  std::array<Vec3, 4> vertices() const;
};

class MeshRenderer : public Component {
 public:
  Material material;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // World-space box of the mesh on this object (a unit quad without a MeshFilter).
  Rect bounds() const;
};

}  // namespace sb
