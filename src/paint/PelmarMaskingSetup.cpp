// The canvas's set-up: validation, initialisation, the clearing operations, the upload rule,
// snapshots, setters and tear-down.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Effects.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// Parking place for the line preview: InitializeEverything and HidePreview move the line ends and
// markers here, so the objects live on and can be shown again by setting a position.
const Vec3 kOffScreen{99999, 99999, 99999};
}

// Looks the renderer up through its handle on each call and returns a pointer into it, so the
// result is for immediate use. It is null before Awake has filled myRenderer or when there is no
// renderer; callers must test it.
Material* PelmarMasking::material() const {
  MeshRenderer* r = myRenderer.Get();
  return r ? &r->material : nullptr;
}

// The order matters: myRenderer comes first because material() reads it, and Validate runs before
// InitializeEverything because it corrects the override sizes and resolutionScaler that the canvas
// size is worked out from.
void PelmarMasking::Awake() {
  myRenderer = GetComponent<MeshRenderer>();
  if (!world().Find("EventSystem"))
    world().log().Error(
        "PelmarMasking: the scene has no EventSystem; the UI will have problems and touches over "
        "it cannot be told apart");
  Validate();
  InitializeEverything();
}

// Reports problems without stopping the set-up. The shader, area and layer checks only log; the
// override values are also corrected in place.
void PelmarMasking::Validate() {
  ILog& log = world().log();
  // The world always has its camera, so the missing-camera error cannot arise here.
  Material* m = material();
  if (!m || !m->HasProperty(targetTexture))
    log.Error("Fatal error: Current shader doesn't have a property: '" + targetTexture + "'");
  if (getAreaSize && (!useThreshold || !useMaskLayerOnly))
    log.Warning(
        "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
        "getAreaSize might not work");
  if (paintLayerMask == 0)
    log.Warning(
        "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is");
  if (overrideResolution) {
    // Out-of-range sizes are pulled to the nearest bound: -5 becomes 1 and 9000 becomes 8192.
    // InitializeEverything narrows the result further, to between 4 and 4096.
    if (overrideWidth < 0 || overrideWidth > 8192) {
      log.Warning("Invalid overrideWidth:" + std::to_string(overrideWidth));
      overrideWidth = std::clamp(overrideWidth, 1, 8192);
    }
    if (overrideHeight < 0 || overrideHeight > 8192) {
      log.Warning("Invalid overrideHeight:" + std::to_string(overrideHeight));
      overrideHeight = std::clamp(overrideHeight, 1, 8192);
    }
    // An explicit size must not be scaled as well: GetCanvasAsTexture and the preview widths
    // divide by resolutionScaler, so a leftover value would still shrink or enlarge them.
    if (resolutionScaler != 1) {
      log.Warning(
          "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to "
          "default (1)");
      resolutionScaler = 1;
    }
  }
}

// Must run after each change of brushSize, or the cached values describe the old brush. For
// brushSize 10 they are 20, 100, 400 and, by integer division, 2.
void PelmarMasking::DeriveBrushValues() {
  brushSizeX1_ = brushSize * 2;
  brushSizeXbrushSize_ = brushSize * brushSize;
  brushSizeX4_ = brushSizeX1_ * brushSizeX1_;
  brushSizeDiv4_ = brushSize / 4;
  // The disc as one span per row: the same offsets the square walk keeps, found once per size.
  span_.assign(size_t(brushSizeX1_), -1);
  // Rows run from -brushSize to brushSize - 1, which gives the 2 * brushSize entries of span_;
  // adding brushSize turns dy into an index from 0.
  for (int dy = -brushSize; dy < brushSize; ++dy) {
    // Grows the half width while the next offset is still inside the circle. With brushSize 5, row
    // -3 ends at 4 because 16 + 9 is 25, row 0 ends at 5, and row -5 ends at 0, a single pixel.
    int w = -1;
    while ((w + 1) * (w + 1) + dy * dy <= brushSizeXbrushSize_) ++w;
    span_[size_t(dy + brushSize)] = w;
  }
}

// Builds the canvas state from the current settings, and runs again for each SetCanvasImage. Size
// comes first, then the texture and buffers of that size, then the values derived from the width,
// and clearing last, because it fills those buffers.
void PelmarMasking::InitializeEverything() {
  ILog& log = world().log();
  // 1. The line preview and its end markers, off screen until a line is started.
  lineRenderer = GetComponent<LineRenderer>();
  if (LineRenderer* l = lineRenderer.Get()) {
    l->SetPosition(0, kOffScreen);
    l->SetPosition(1, kOffScreen);
  }
  if (GameObject* tpl = previewLineCircle.Get()) {
    // The markers are created once; a second run through SetCanvasImage finds the handles filled
    // and reuses them.
    if (!previewLineCircleStart) previewLineCircleStart = world().Instantiate(*tpl);
    if (!previewLineCircleEnd) previewLineCircleEnd = world().Instantiate(*tpl);
    if (GameObject* s = previewLineCircleStart.Get()) s->SetPosition(kOffScreen);
    if (GameObject* e = previewLineCircleEnd.Get()) e->SetPosition(kOffScreen);
  }
  UpdateLineModePreviewObjects();
  // 2-3.
  DeriveBrushValues();
  UpdateLineModePreviewObjects();
  // 4. The adjustment is authored for a 480-pixel-high screen.
  const float screenW = float(world().camera.screenWidth()),
              screenH = float(world().camera.screenHeight());
  float k = scaleAdjust * (screenH * 0.0020833334f);
  canvasSizeAdjust = {canvasSizeAdjust.x * k, canvasSizeAdjust.y * k};
  // 5.
  pixelUVs.assign(kFingers, Vec2{});
  // One entry for each finger id below kFingers, so TouchPaint can index both lists directly after
  // its range check.
  pixelUVOlds.assign(kFingers, Vec2{});
  // 6-7.
  if (connectBrushStokes)
    log.Warning(
        "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh "
        "borders wrapping");
  if (!GetComponent<MeshCollider>())
    log.Error("PelmarMasking: the canvas has no MeshCollider; painting cannot ray-cast it");
  if (!GetComponent<MeshFilter>())
    log.Warning("PelmarMasking: the canvas has no mesh; it will not be visible");
  // 8. Canvas size.
  if (overrideResolution) {
    // Validate lets sizes up to 8192 through, so 5000 reaches this point, is reported and becomes
    // 4096.
    if (overrideHeight < 0 || overrideHeight > 4096 || overrideWidth < 0 || overrideWidth > 4096)
      log.Error("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
    texWidth = std::clamp(overrideWidth, 4, 4096);
    texHeight = std::clamp(overrideHeight, 4, 4096);
  } else {
    // The cast drops the fraction: with resolutionScaler 0.5, a 1080-pixel screen and no
    // adjustment the canvas is 540 pixels wide.
    texWidth = int(resolutionScaler * screenW + canvasSizeAdjust.x);
    texHeight = int(resolutionScaler * screenH + canvasSizeAdjust.y);
  }
  // 9. The texture: the material's picture decides the size when there is one.
  Material* m = material();
  std::shared_ptr<Texture2D> picture = m ? m->GetTexture(targetTexture) : nullptr;
  // Once a picture has been found the flag stays set, so a later run without one still takes this
  // branch and clears to the stored image.
  if (picture || usingClearingImage) {
    usingClearingImage = true;
    if (overrideResolution)
      log.Warning(
          "overrideResolution is not used, when canvas texture is assiged to material, we need "
          "to use the texture size");
    if (picture) {
      texWidth = picture->width;
      texHeight = picture->height;
    }
    // (Without a picture left on the material, the size and clearing image stay as they were.)
    texWidth = std::max(texWidth, 1);
    texHeight = std::max(texHeight, 1);
    pixels.assign(size_t(texWidth) * size_t(texHeight) * 4, 0);
    World::DestroyImmediate(drawingTexture);
    // The texture must have the new size before ReadClearingImage copies the whole picture into
    // it. The local picture pointer keeps the source alive after the material is given the new
    // texture.
    drawingTexture = std::make_shared<Texture2D>(texWidth, texHeight);
    ReadClearingImage(picture);
    if (m) m->SetTexture(targetTexture, drawingTexture);
  } else {
    // A negative canvasSizeAdjust can push the computed size to zero or below. At least one pixel
    // is needed, since UpdateTexture clamps rows to texHeight - 1.
    texWidth = std::max(texWidth, 1);
    texHeight = std::max(texHeight, 1);
    World::DestroyImmediate(drawingTexture);
    drawingTexture = std::make_shared<Texture2D>(texWidth, texHeight);
    if (m) m->SetTexture(targetTexture, drawingTexture);
    pixels.assign(size_t(texWidth) * size_t(texHeight) * 4, 0);
  }
  // 10.
  drawingTexture->filterPoint = filterPoint_;
  // Each run makes a new texture, so its sampling settings are set again. Clamping keeps filtering
  // at one edge from picking up colour from the opposite edge.
  drawingTexture->wrapClamp = true;
  // 11-13.
  if (useLockArea) lockMaskPixels.assign(pixels.size(), 0);
  // gridResolution counts cells across the canvas: a width of 1024 and a resolution of 128 give
  // 8-pixel cells. Zero is kept as zero to avoid the division, and SnapToGrid tests for it.
  gridSize_ = gridResolution == 0 ? 0 : texWidth / gridResolution;
  // Comes after the size is final, because the brush limits are computed from texWidth and
  // texHeight.
  if (drawMode == DrawMode::CustomBrush) ReadCustomBrush();
  // 14-15.
  ClearImage();
  // Comes after ClearImage because it keeps the red, green and blue just written and changes only
  // the alpha.
  if (isInitialAlphaZero) ClearImageWithAlphaZero();
}

// Needs texWidth, texHeight and a drawingTexture of that size. It refreshes clearPixels, the image
// ClearImageWithImage later restores, and shows it at once.
void PelmarMasking::ReadClearingImage(const std::shared_ptr<Texture2D>& src) {
  const size_t n = size_t(texWidth) * size_t(texHeight) * 4;
  // A source with too few bytes is treated like none, since copying n bytes would read past its
  // end. The earlier clearing image is then kept if its length fits; otherwise it becomes
  // transparent black.
  if (src && src->pixels.size() >= n) {
    clearPixels.assign(src->pixels.begin(), src->pixels.begin() + std::ptrdiff_t(n));
  } else if (clearPixels.size() != n) {
    clearPixels.assign(n, 0);
  }
  std::memcpy(drawingTexture->pixels.data(), clearPixels.data(), n);
  drawingTexture->Apply();
}

// Empties the old brush before looking up the new one, so a failed lookup leaves no bytes and zero
// sizes rather than a mix of two brushes.
void PelmarMasking::ReadCustomBrush() {
  customBrushBytes.clear();
  customBrushWidth = customBrushHeight = customBrushWidthHalf = 0;
  // The negative test must come before the cast, because -1 as size_t would be a huge number.
  const Texture2D* brush = selectedBrush >= 0 && size_t(selectedBrush) < customBrushes.size()
                               ? customBrushes[size_t(selectedBrush)].get()
                               : nullptr;
  if (!brush) {
    world().log().Warning("PelmarMasking: no custom brush at index " +
                          std::to_string(selectedBrush) + "; the image brush paints nothing");
    brushWarned_ = true;
    return;
  }
  customBrushWidth = brush->width;
  customBrushHeight = brush->height;
  customBrushBytes = brush->pixels;
  customBrushWidthHalf = int(float(customBrushWidth) * 0.5f);
  // The furthest left and bottom positions at which the brush still fits: a 64-pixel brush on a
  // 512-pixel canvas gives 448. The value is negative when the brush is larger than the canvas.
  texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
  texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
  brushWarned_ = false;
}

// Matches the preview to the current colour and brush. Sizes are divided by the scaler, so
// brushSize 10 at 0.5 gives a line width of 40 and a marker scale of 16.
void PelmarMasking::UpdateLineModePreviewObjects() {
  Color c{float(paintColor.r) / 255.0f, float(paintColor.g) / 255.0f, float(paintColor.b) / 255.0f,
          float(paintColor.a) / 255.0f};
  // A scaler of zero counts as 1, which avoids dividing by zero below.
  float scaler = resolutionScaler != 0 ? resolutionScaler : 1;
  if (LineRenderer* l = lineRenderer.Get()) {
    l->startColor = l->endColor = c;
    l->startWidth = l->endWidth = float(brushSize) * 2 / scaler;
  }
  for (const Handle<GameObject>* h : {&previewLineCircleEnd, &previewLineCircleStart})
    if (GameObject* o = h->Get()) {
      if (auto* s = o->GetComponent<SpriteRenderer>()) s->color = c;
      float k = float(brushSize) * 0.8f / scaler;
      o->SetLocalScale({k, k, k});
    }
}

void PelmarMasking::HidePreview() {
  if (LineRenderer* l = lineRenderer.Get()) {
    l->SetPosition(0, kOffScreen);
    l->SetPosition(1, kOffScreen);
  }
  if (GameObject* s = previewLineCircleStart.Get()) s->SetPosition(kOffScreen);
  if (GameObject* e = previewLineCircleEnd.Get()) e->SetPosition(kOffScreen);
}

// ---------------------------------------------------------------------------------------------
// Clearing and upload

void PelmarMasking::ClearImage() {
  // When there is a clearing image it replaces clearColor, and ClearImageWithImage does its own
  // counting and upload.
  if (usingClearingImage) {
    ClearImageWithImage();
    return;
  }
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    pixels[i] = clearColor.r;
    pixels[i + 1] = clearColor.g;
    pixels[i + 2] = clearColor.b;
    pixels[i + 3] = clearColor.a;
  }
  Recount();
  UpdateTexture();
}

// Does nothing unless the stored image matches the canvas byte for byte in length, which also
// covers the case where none was read.
void PelmarMasking::ClearImageWithImage() {
  if (clearPixels.size() != pixels.size()) return;
  pixels = clearPixels;
  Recount();
  drawingTexture->pixels = clearPixels;
  drawingTexture->Apply();
  // The texture was filled directly, without UpdateTexture, so the pending rows are dropped here;
  // they are already part of this upload.
  dirtyAll_ = false;
  dirtyLast_ = -1;
}

void PelmarMasking::ClearImageWithAlphaZero() {
  std::vector<uint8_t> fresh(pixels.size());
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    fresh[i] = pixels[i];
    fresh[i + 1] = pixels[i + 1];
    fresh[i + 2] = pixels[i + 2];
    fresh[i + 3] = 0;
  }
  // The copy has to come before fresh is moved into the texture, which leaves it without its
  // contents.
  pixels = fresh;
  // Each pixel now has alpha 0, so the count is simply the number of pixels: 5000 for a 100 by 50
  // canvas.
  transparent_ = int64_t(pixels.size() / 4);
  drawingTexture->pixels = std::move(fresh);
  drawingTexture->Apply();
  dirtyAll_ = false;
  dirtyLast_ = -1;
}

// Widens one range of rows: 10 to 20 followed by 5 to 12 gives 5 to 20. A negative dirtyLast_
// means no range yet, and the old dirtyFirst_ is then ignored.
void PelmarMasking::MarkRows(int first, int last) {
  dirtyFirst_ = dirtyLast_ < 0 ? first : std::min(dirtyFirst_, first);
  dirtyLast_ = std::max(dirtyLast_, last);
}

void PelmarMasking::MarkAll() {
  dirtyAll_ = true;
}

// Brings the texture up to date with pixels and forgets what was marked, so the next marks start a
// new range.
void PelmarMasking::UpdateTexture() {
  textureNeedsUpdate = false;
  if (!drawingTexture) return;
  Texture2D& t = *drawingTexture;
  const size_t row = size_t(texWidth) * 4;
  if (t.pixels.size() != pixels.size()) t.pixels.resize(pixels.size());
  // Only the rows the brushes touched since the last upload travel, when that is all that changed.
  if (dirtyAll_ || dirtyLast_ < 0) {
    // Also taken when no rows were marked: an upload was asked for without saying where, so
    // everything is sent.
    std::memcpy(t.pixels.data(), pixels.data(), pixels.size());
    t.Apply();
  } else {
    // Marked rows may lie beyond the canvas; -3 to 7 becomes 0 to 7, which keeps the copy inside
    // both buffers.
    int first = std::clamp(dirtyFirst_, 0, texHeight - 1),
        last = std::clamp(dirtyLast_, 0, texHeight - 1);
    // Rows lie one after another, four bytes a pixel: at width 256, rows 10 to 12 start at byte
    // 10240 and take 3072 bytes.
    std::memcpy(t.pixels.data() + size_t(first) * row, pixels.data() + size_t(first) * row,
                size_t(last - first + 1) * row);
    t.ApplyRows(first, last);
  }
  dirtyAll_ = false;
  dirtyLast_ = -1;
}

// The picture travels through the material, where InitializeEverything finds it and takes over its
// size. This is a full set-up, so what was painted is replaced.
void PelmarMasking::SetCanvasImage(std::shared_ptr<Texture2D> tex) {
  if (Material* m = material()) m->SetTexture(targetTexture, std::move(tex));
  InitializeEverything();
}

// Copies from pixels, not drawingTexture, so strokes still waiting for an upload are included. A
// 1024 by 512 canvas with scaler 2 gives a 512 by 256 texture.
std::shared_ptr<Texture2D> PelmarMasking::GetCanvasAsTexture() const {
  float scaler = resolutionScaler > 0 ? resolutionScaler : 1;
  int w = std::max(1, int(float(texWidth) / scaler)),
      h = std::max(1, int(float(texHeight) / scaler));
  auto t = std::make_shared<Texture2D>(w, h);
  if (w == texWidth && h == texHeight) {
    t->pixels = pixels;
  } else {
    // A canvas finer or coarser than the screen is resampled into the texture's own size.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Takes the nearest source pixel at or below the scaled position: x 2 of 3 on a 7-pixel
        // canvas reads column 4. The 64-bit product cannot overflow on large canvases.
        int sx = std::min(texWidth - 1, int(int64_t(x) * texWidth / w));
        int sy = std::min(texHeight - 1, int(int64_t(y) * texHeight / h));
        std::memcpy(&t->pixels[(size_t(y) * size_t(w) + size_t(x)) * 4],
                    &pixels[(size_t(sy) * size_t(texWidth) + size_t(sx)) * 4], 4);
      }
  }
  t->Apply();
  return t;
}

// Projects three mesh corners to the screen and reads the rectangle they span, with corner 0 as
// its origin. Without a MeshFilter the result is null.
std::shared_ptr<Texture2D> PelmarMasking::GetScreenshot() {
  auto* mf = GetComponent<MeshFilter>();
  if (!mf) return nullptr;
  const Camera& cam = world().camera;
  auto v = mf->vertices();
  Vec3 p0 = cam.WorldToScreenPoint(gameObject().TransformPoint(v[0]));
  Vec3 p3 = cam.WorldToScreenPoint(gameObject().TransformPoint(v[3]));
  Vec3 p2 = cam.WorldToScreenPoint(gameObject().TransformPoint(v[2]));
  int w = int(p2.x - p0.x), h = int(p2.y - p3.y);
  // Never more than the screen holds, and never a negative size.
  w = std::clamp(w, 0, cam.screenWidth());
  h = std::clamp(h, 0, cam.screenHeight());
  // At least one pixel each way, so a canvas with no extent on screen still yields a texture; the
  // screen read is then skipped.
  auto t = std::make_shared<Texture2D>(std::max(w, 1), std::max(h, 1));
  if (IScreen* screen = world().services.screen; screen && w > 0 && h > 0) {
    std::vector<uint8_t> rgba;
    // The bytes are accepted only if the read succeeded and their number fits the texture.
    if (screen->ReadPixels(world(), int(p0.x), int(p0.y), w, h, rgba) &&
        rgba.size() == t->pixels.size())
      t->pixels = std::move(rgba);
  }
  t->Apply();
  return t;
}

// The lower limit of 1 keeps the disc from being empty. Cached brush values and preview both
// depend on the size, so both are refreshed.
void PelmarMasking::SetBrushSize(int newSize) {
  brushSize = std::clamp(newSize, 1, 999);
  DeriveBrushValues();
  UpdateLineModePreviewObjects();
}

void PelmarMasking::SetPaintColor(Color32 c) {
  paintColor = c;
  UpdateLineModePreviewObjects();
}

// Empty pixels also tell RubFeedback and NextMoves that there is no canvas left to measure.
void PelmarMasking::OnDestroy() {
  World::DestroyImmediate(drawingTexture);
  lockMaskPixels.clear();
  clearPixels.clear();
  pixels.clear();
}

}  // namespace sb
