// The canvas's frame step: touches or the pointer become canvas positions (a 3D ray from the
// camera, the hit's texture coordinate), stamped there and joined to the previous position.
#include <algorithm>
#include <cmath>

#include "paint/PelmarMasking.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Effects.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// Drops the fraction toward zero, so 12.9 becomes 12.
Vec2 Pixel(Vec2 p) {
  return {std::trunc(p.x), std::trunc(p.y)};
}
}  // namespace

// Paints first and uploads after, so a stroke can show in the same frame. While stopTouch is set
// neither happens, and a pending upload waits.
void PelmarMasking::Update() {
  if (stopTouch) return;
  if (enableTouch)
    TouchPaint();
  else
    MousePaint();
  // The upload rule: at most once a frame, or once per textureUpdateSpeed seconds.
  const double now = world().time.time();
  if (textureNeedsUpdate && (realTimeTexUpdate || now > nextTextureUpdate)) {
    // With textureUpdateSpeed 0.1, an upload at 5.0 holds the next one back until the time has
    // passed 5.1, unless realTimeTexUpdate is set.
    nextTextureUpdate = now + double(textureUpdateSpeed);
    UpdateTexture();
  }
}

// Casts only against the layers in paintLayerMask. On a miss it returns false and leaves out and
// lastHitPoint_ unchanged; on a hit, a texture coordinate of 0.25 on a 1024-pixel width gives 256.
bool PelmarMasking::MapScreenPoint(Vec2 screen, Vec2& out) {
  Ray ray = world().camera.ScreenPointToRay(screen);
  auto hit = world().physics.Raycast(ray, uint32_t(paintLayerMask));
  if (!hit) return false;
  lastHitPoint_ = hit->point;
  out = {hit->textureCoord.x * float(texWidth), hit->textureCoord.y * float(texHeight)};
  return true;
}

// Falls back to the pointer when the followed object is gone. TouchPaint uses the finger positions
// instead.
Vec2 PelmarMasking::AimPoint() const {
  if (isFollowObject)
    if (GameObject* o = objectToFollow.Get())
      return world().camera.WorldToScreenPoint(o->position()).xy();
  return world().input.mousePosition().xy();
}

void PelmarMasking::PaintAt(Vec2 pos) {
  Vec2 p = Pixel(pos);
  switch (drawMode) {
    case DrawMode::Default:
      DrawCircle(int(p.x), int(p.y));
      break;
    case DrawMode::CustomBrush:
      DrawCustomBrush(int(p.x), int(p.y));
      break;
    case DrawMode::ShapeLines:
      if (snapLinesToGrid)
        DrawShapeLinePreview(SnapToGrid(int(p.x)), SnapToGrid(int(p.y)));
      else
        DrawShapeLinePreview(int(p.x), int(p.y));
      break;
    default:  // fill, pattern and eraser modes paint nothing of their own
      break;
  }
  // Set for each mode, even those that paint nothing; the callers read it to decide whether to
  // join the stroke.
  textureNeedsUpdate = true;
}

// One finger over the interface, or a selected object, holds back all fingers for this frame.
void PelmarMasking::TouchPaint() {
  World& w = world();
  const Input& in = w.input;
  for (const Touch& t : in.touches())
    if (w.IsPointerOverUI(t.fingerId)) return;
  if (w.selectedObject()) return;
  const int count = in.touchCount();
  for (int i = 0; i < count; ++i) {
    const Touch& t = in.GetTouch(i);
    lastTouchFinger_ = t.fingerId;
    const int f = t.fingerId;
    if (f < 0 || f >= kFingers) continue;  // only the first twenty fingers paint
    const size_t fi = size_t(f);
    if (t.phase == TouchPhase::Began) {
      wasTouching = true;
      // With a locked area a touch must begin on the canvas; a miss ends the whole pass, including
      // the fingers not yet handled.
      if (useLockArea) {
        Vec2 pos;
        if (!MapScreenPoint(t.position, pos)) {
          wentOutside = true;
          return;
        }
        pixelUVs[fi] = pos;
        if (wentOutside) {
          pixelUVOlds[fi] = pos;
          wentOutside = false;
        }
      }
    }
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
      Vec2 pos;
      if (MapScreenPoint(t.position, pos)) {
        pixelUVOlds[fi] = pixelUVs[fi];
        pixelUVs[fi] = pos;
        PaintAt(pos);
      }
    }
    // A new touch must not be joined to where the same finger last lifted: from (10, 10) to a
    // press at (200, 50), the old position becomes (200, 50) too.
    if (t.phase == TouchPhase::Began) pixelUVOlds[fi] = pixelUVs[fi];
    if (connectBrushStokes && textureNeedsUpdate) {
      if (drawMode == DrawMode::Default)
        DrawLine(pixelUVOlds[fi], pixelUVs[fi]);
      else if (drawMode == DrawMode::CustomBrush)
        DrawLineWithBrush(pixelUVOlds[fi], pixelUVs[fi]);
      textureNeedsUpdate = true;
      // Makes the two positions equal, so a finger that then rests adds no new length if the flag
      // is still set.
      pixelUVOlds[fi] = pixelUVs[fi];
    }
  }
  // The line is committed once the last finger has lifted, using the position stored for the
  // finger handled last.
  if (wasTouching && count == 0) {
    wasTouching = false;
    if (drawMode == DrawMode::ShapeLines) {
      HidePreview();
      haveStartedLine = false;
      // The finger id was recorded before the range check in the loop, so it is clamped before it
      // is used as an index.
      const size_t fi = size_t(std::clamp(lastTouchFinger_, 0, kFingers - 1));
      Vec2 end = Pixel(pixelUVs[fi]);
      int ex = int(end.x), ey = int(end.y);
      if (snapLinesToGrid) {
        ex = SnapToGrid(ex);
        ey = SnapToGrid(ey);
      }
      DrawLine(firstClickX, firstClickY, ex, ey);
      textureNeedsUpdate = true;
    }
  }
}

void PelmarMasking::MousePaint() {
  World& w = world();
  const Input& in = w.input;
  if (w.IsPointerOverUI() || w.selectedObject()) return;
  Vec2 pos;
  if (in.GetMouseButtonDown() && useLockArea && !MapScreenPoint(AimPoint(), pos)) return;
  if (in.GetMouseButton()) {
    if (!MapScreenPoint(AimPoint(), pos)) {
      wentOutside = true;
      return;
    }
    pixelUVOld = pixelUV;
    pixelUV = pos;
    if (wentOutside) {
      // Coming back onto the canvas starts afresh; without this a line would cross from the exit
      // point to the point of return.
      pixelUVOld = pixelUV;
      wentOutside = false;
    }
    PaintAt(pixelUV);
  }
  if (in.GetMouseButtonDown()) {
    if (!MapScreenPoint(AimPoint(), pos)) return;
    // The held-button step has stored the press in pixelUV; copying it here keeps the new stroke
    // from joining the previous one.
    pixelUVOld = pixelUV;
  }
  if (connectBrushStokes && textureNeedsUpdate) {
    if (drawMode == DrawMode::Default)
      DrawLine(pixelUVOld, pixelUV);
    else if (drawMode == DrawMode::CustomBrush)
      DrawLineWithBrush(pixelUVOld, pixelUV);
    pixelUVOld = pixelUV;
    textureNeedsUpdate = true;
  }
  // The far end is pixelUV, the last canvas position reached while the button was held, so
  // releasing off the canvas still finishes the line.
  if (in.GetMouseButtonUp() && drawMode == DrawMode::ShapeLines) {
    haveStartedLine = false;
    HidePreview();
    LineEnds e = PointerLineEnds(firstClickX, firstClickY, pixelUV);
    DrawLine(e.x0, e.y0, e.x1, e.y1);
    textureNeedsUpdate = true;
  }
}

// Lengthens the line at both ends by a quarter of the brush size. With brushSize 20, a line from
// (100, 100) to (200, 100) runs from x 95 to 205.
PelmarMasking::LineEnds PelmarMasking::PointerLineEnds(int fromX, int fromY, Vec2 to) const {
  Vec2 d{to.x - float(fromX), to.y - float(fromY)};
  const float len = d.Length();
  // A click without movement has no direction; zero is used rather than dividing by a length of
  // almost nothing.
  d = len > 1e-5f ? Vec2{d.x / len, d.y / len} : Vec2{0, 0};
  const float e = float(brushSize) * 0.25f;
  const int ox = int(d.x * e), oy = int(d.y * e);
  const Vec2 end = Pixel(to);
  int ex = int(end.x) + ox, ey = int(end.y) + oy;
  if (snapLinesToGrid) {
    ex = SnapToGrid(ex);
    ey = SnapToGrid(ey);
  }
  return {fromX - ox, fromY - oy, ex, ey};
}

// The first call fixes the start and stores it for the final line; later calls move only the far
// end until haveStartedLine is reset.
void PelmarMasking::DrawShapeLinePreview(int x, int y) {
  Vec3 p = PixelToWorld(x, y);
  LineRenderer* l = lineRenderer.Get();
  if (!haveStartedLine) {
    haveStartedLine = true;
    firstClickX = x;
    firstClickY = y;
    if (l) l->SetPosition(0, p);
    if (GameObject* s = previewLineCircleStart.Get()) s->SetPosition(p);
  } else {
    if (l) l->SetPosition(1, p);
    if (GameObject* e = previewLineCircleEnd.Get()) e->SetPosition(p);
  }
}

// Integer division rounds toward zero: 37 with 16-pixel cells gives 32.
int PelmarMasking::SnapToGrid(int val) const {
  return gridSize_ == 0 ? 0 : (val / gridSize_) * gridSize_;
}

// Measures from the middle of the canvas: on a 1024-pixel width shown 4 units wide, x 768 gives 4
// * (0.75 - 0.5), which is 1.
Vec3 PelmarMasking::PixelToWorld(int x, int y) const {
  Vec2 s{1, 1};
  if (MeshRenderer* r = myRenderer.Get()) s = r->bounds().size();
  return {s.x * (float(x) / float(std::max(texWidth, 1)) - 0.5f),
          s.y * (float(y) / float(std::max(texHeight, 1)) - 0.5f), 0};
}

}  // namespace sb
