#include "platform/sdl/DrawList.h"

#include <algorithm>

namespace sb {

namespace {

// The renderer rounds a rectangle's edges to whole pixels (the software one truncates its corner
// and its size apart) and the draw under it may reach a pixel past its own box: a cover hides
// only what lies this far inside its edges, except at an edge of the output, past which nothing
// shows anyway.
constexpr float kCoverMargin = 3;
// Covers a draw is held against; past this many the smallest gives way. A frame has a handful
// of opaque panels, and a draw is held against each.
constexpr size_t kMaxCovers = 8;

float Area(float x0, float y0, float x1, float y1) {
  return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0);
}

}  // namespace

void DrawList::Begin(int outW, int outH) {
  outW_ = outW;
  outH_ = outH;
  vertices_.clear();
  indices_.clear();
  items_.clear();
  stats_ = {};
}

void DrawList::Add(SDL_Texture* tex, SDL_BlendMode blend, const SDL_Vertex* v, int vertexCount,
                   const int* idx, int indexCount, bool covers) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Box b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
  for (int i = 1; i < vertexCount; ++i) {
    b.x0 = std::min(b.x0, v[i].position.x);
    b.y0 = std::min(b.y0, v[i].position.y);
    b.x1 = std::max(b.x1, v[i].position.x);
    b.y1 = std::max(b.y1, v[i].position.y);
  }
  const int base = int(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + vertexCount);
  const int first = int(indices_.size());
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
  items_.push_back({tex, blend, first, indexCount, {}, b, covers, false});
}

void DrawList::AddRect(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend, bool covers) {
  if (rect.w <= 0 || rect.h <= 0) return;
  items_.push_back({nullptr, blend, 0, 0, color,
                    Box{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}, covers, false});
}

void DrawList::MarkHidden() {
  covers_.clear();
  const float w = float(outW_), h = float(outH_);
  // From the last draw back: a draw is hidden when a later cover holds all of it that is on the
  // output.
  for (size_t n = items_.size(); n-- > 0;) {
    Item& it = items_[n];
    const Box on{std::max(it.box.x0, 0.0f), std::max(it.box.y0, 0.0f), std::min(it.box.x1, w),
                 std::min(it.box.y1, h)};
    for (const Box& c : covers_)
      if (on.x0 >= c.x0 && on.y0 >= c.y0 && on.x1 <= c.x1 && on.y1 <= c.y1) {
        it.hidden = true;
        break;
      }
    if (it.hidden || !it.covers) continue;
    const Box& b = it.box;
    const Box c{b.x0 <= 0 ? 0 : b.x0 + kCoverMargin, b.y0 <= 0 ? 0 : b.y0 + kCoverMargin,
                b.x1 >= w ? w : b.x1 - kCoverMargin, b.y1 >= h ? h : b.y1 - kCoverMargin};
    if (c.x1 <= c.x0 || c.y1 <= c.y0) continue;
    if (covers_.size() < kMaxCovers) {
      covers_.push_back(c);
    } else {
      auto smallest = std::min_element(covers_.begin(), covers_.end(), [](auto& a, auto& b) {
        return Area(a.x0, a.y0, a.x1, a.y1) < Area(b.x0, b.y0, b.x1, b.y1);
      });
      if (Area(smallest->x0, smallest->y0, smallest->x1, smallest->y1) <
          Area(c.x0, c.y0, c.x1, c.y1))
        *smallest = c;
    }
  }
}

void DrawList::Submit(SDL_Renderer* r, SDL_Texture* tex, SDL_BlendMode blend) {
  if (batch_.empty()) return;
  // Pictures rest in blending; the renderer's own mode colours what has no picture.
  if (tex)
    SDL_SetTextureBlendMode(tex, blend);
  else
    SDL_SetRenderDrawBlendMode(r, blend);
  SDL_RenderGeometry(r, tex, vertices_.data(), int(vertices_.size()), batch_.data(),
                     int(batch_.size()));
  if (tex)
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  else
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  ++stats_.batches;
  batch_.clear();
}

void DrawList::Flush(SDL_Renderer* r) {
  MarkHidden();
  batch_.clear();
  SDL_Texture* tex = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  for (const Item& it : items_) {
    if (it.hidden) {
      ++stats_.hidden;
      continue;
    }
    if (it.indexCount == 0) {
      Submit(r, tex, blend);
      const SDL_FRect rect{it.box.x0, it.box.y0, it.box.x1 - it.box.x0, it.box.y1 - it.box.y0};
      SDL_SetRenderDrawBlendMode(r, it.blend);
      SDL_SetRenderDrawColor(r, it.color.r, it.color.g, it.color.b, it.color.a);
      SDL_RenderFillRectF(r, &rect);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      ++stats_.drawn;
      ++stats_.batches;
      continue;
    }
    if (!batch_.empty() && (it.tex != tex || it.blend != blend)) Submit(r, tex, blend);
    tex = it.tex;
    blend = it.blend;
    batch_.insert(batch_.end(), indices_.begin() + it.firstIndex,
                  indices_.begin() + it.firstIndex + it.indexCount);
    ++stats_.drawn;
  }
  Submit(r, tex, blend);
}

}  // namespace sb
