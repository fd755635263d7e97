/*
 * Answers which pictures a material holds and works out the corners and world box of a flat quad.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"

namespace sb {

bool Material::HasProperty(const std::string& name) const {
  return shader == "Unlit/Transparent" && name == "_MainTex";
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
  auto it = textures.find(name);
  return it == textures.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> tex) {
  // Names the shader lacks are dropped silently; a null texture removes the entry, so GetTexture
  // then returns null as if it had never been set.
  if (!HasProperty(name)) return;
  if (tex)
    textures[name] = std::move(tex);
  else
    textures.erase(name);
}

std::array<Vec3, 4> MeshFilter::vertices() const {
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  return {Vec3{-hx, -hy, 0}, Vec3{-hx, hy, 0}, Vec3{hx, hy, 0}, Vec3{hx, -hy, 0}};
}

Rect MeshRenderer::bounds() const {
  Vec2 size{1, 1};
  if (auto* mf = GetComponent<MeshFilter>()) size = mf->size;
  const GameObject& o = gameObject();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // The box starts inside out so that the first corner replaces both ends. All four corners are
  // transformed because, under rotation, any of them may be the outermost.
  Rect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec3 c : {Vec3{-hx, -hy, 0}, Vec3{-hx, hy, 0}, Vec3{hx, hy, 0}, Vec3{hx, -hy, 0}}) {
    Vec3 p = o.TransformPoint(c);
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

}  // namespace sb
