#pragma once
// The painting canvas: a flat mesh whose picture the finger wipes away (removal) or rubs into
// view (reveal) by changing pixel alpha, measured every 30th stamp until a threshold ends the
// task. Set-up and the pixel model live in PelmarMaskingSetup.cpp, the input paths in
// PelmarMaskingStrokes.cpp, the brushes in PelmarMaskingBrushes.cpp and the measure in
// PelmarMaskingCoverage.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NextMove.h"
#include "paint/CanvasEvents.h"
#include "paint/DrawMode.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/render/Mesh.h"

namespace sb {

class GameObject;
class LineRenderer;
struct Touch;

class PelmarMasking : public Component, public NextMoveSource {
 public:
  static constexpr int BASE_HEIGHT = 480;
  static constexpr int kFingers = 20;

  // --- authored in the scene ---
  bool enableTouch = false;  // touches paint; otherwise the pointer does
  bool stopTouch = false;    // neither paint nor upload
  bool isInitialAlphaZero = false;
  int paintLayerMask = 1;  // bit per layer
  bool isFollowObject = false;
  Handle<GameObject> objectToFollow;
  bool connectBrushStokes = true;
  Color32 paintColor{0, 0, 0, 0};
  int brushSize = 24;
  bool realTimeTexUpdate = true;
  float textureUpdateSpeed = 0.1f;
  float brushAlphaStrength = 0.01f;
  DrawMode drawMode = DrawMode::Default;
  bool useLockArea = false;
  bool useMaskLayerOnly = false, useThreshold = false, getAreaSize = false;
  Vec2 canvasSizeAdjust{0, 0};
  std::vector<std::shared_ptr<Texture2D>> customBrushes;
  int selectedBrush = 0;
  Handle<GameObject> previewLineCircle;
  bool snapLinesToGrid = false;
  int gridResolution = 128;
  float resolutionScaler = 1;
  bool overrideResolution = false;
  int overrideWidth = 1024, overrideHeight = 768;
  bool textureNeedsUpdate = false;
  float Complete = 0;
  bool IsRemove = false;

  // --- readable state ---
  float TotalPainted = 0;
  bool completed = false;
  std::vector<uint8_t> pixels, clearPixels, lockMaskPixels;
  std::shared_ptr<Texture2D> drawingTexture;
  int texWidth = 0, texHeight = 0;
  bool usingClearingImage = false;

  onAlphaChange OnPrecentageAlphaChange;
  AreaWasPainted AreaPaintedEvent;

  // --- lifecycle ---
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // A rub along the rows of the picture that are still to do, about a brush apart (carrying the
  // followed object when the canvas paints under one).
  void NextMoves(std::vector<NextMove>& out) const override;

  // --- set-up, clearing, upload, snapshots, setters ---
  void InitializeEverything();
  void ClearImage();
  void ClearImage(bool) { ClearImage(); }
  void ClearImageWithImage();
  void ClearImageWithAlphaZero();
  void UpdateTexture();
  void SetCanvasImage(std::shared_ptr<Texture2D> tex);
  std::shared_ptr<Texture2D> GetCanvasAsTexture() const;
  std::shared_ptr<Texture2D> GetScreenshot();
  void SetBrushSize(int newSize);
  void SetPaintColor(Color32 c);
  void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
  void SetDrawModeBrush() { drawMode = DrawMode::Default; }
  void SetDrawModeFill() { drawMode = DrawMode::FloodFill; }
  void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
  void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
  void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }
  void SetBrushAlphaStrength(float val) { brushAlphaStrength = val; }
  void UpdateLineModePreviewObjects();

  // --- brushes and strokes ---
  void DrawCircle(int x, int y);
  void DrawCustomBrush(int px, int py);
  void DrawLine(Vec2 start, Vec2 end);
  void DrawLine(int startX, int startY, int endX, int endY);
  void DrawLineWithBrush(Vec2 start, Vec2 end);
  void EraseWithImage(int x, int y);
  void EraseWithImageLine(Vec2 start, Vec2 end);
  void DrawPatternCircle(int, int) {}
  void DrawLineWithPattern(Vec2, Vec2) {}
  void DrawShapeLinePreview(int x, int y);
  int SnapToGrid(int val) const;
  // The straight line a pointer release draws in line mode: from the first press to the
  // release, lengthened by a quarter of the brush size at both ends, the end snapped when asked.
  struct LineEnds {
    int x0, y0, x1, y1;
  };
  LineEnds PointerLineEnds(int fromX, int fromY, Vec2 to) const;
  Vec3 PixelToWorld(int x, int y) const;
  void DrawPoint(int x, int y);
  void DrawPoint(int pixel);
  static uint8_t ByteLerp(uint8_t value1, uint8_t value2, float amount);
  static bool IsSameColor(Color32 a, uint8_t r, uint8_t g, uint8_t b);

  // --- coverage ---
  // Transparent pixels counted by walking every alpha byte (what the incremental count must
  // always equal).
  int64_t CountTransparentByScan() const;
  int64_t transparentPixels() const { return transparent_; }
  uint64_t stamps() const { return stamps_; }

  // Derived brush values, for the automation driver and tests.
  int brushSizeDiv4() const { return brushSizeDiv4_; }
  int gridSize() const { return gridSize_; }

 private:
  // set-up
  void Validate();
  void DeriveBrushValues();
  void ReadClearingImage(const std::shared_ptr<Texture2D>& src);
  void ReadCustomBrush();
  Material* material() const;
  void HidePreview();
  // strokes
  void TouchPaint();
  void MousePaint();
  bool MapScreenPoint(Vec2 screen, Vec2& out);
  Vec2 AimPoint() const;
  void PaintAt(Vec2 pos);
  // brushes
  template <class Stamp>
  void WalkLine(int x0, int y0, int x1, int y1, Stamp stamp);
  uint8_t TargetAlpha(size_t alphaIndex) const;
  void MarkRows(int first, int last);
  void MarkAll();
  // coverage
  void CheckAlphaPrecentage();
  void Recount();
  void SetAlpha(size_t alphaIndex, uint8_t a) {
    uint8_t& cur = pixels[alphaIndex];
    transparent_ += int64_t(a == 0) - int64_t(cur == 0);
    cur = a;
  }

  std::string targetTexture = "_MainTex";
  bool filterPoint_ = true;
  Color32 clearColor{255, 255, 255, 255};
  float scaleAdjust = 1;
  int brushSizeX1_ = 0, brushSizeXbrushSize_ = 0, brushSizeX4_ = 0, brushSizeDiv4_ = 0;
  std::vector<int> span_;  // per row offset dy + size: the largest |dx| inside the disc
  std::vector<uint8_t> customBrushBytes;
  int customBrushWidth = 0, customBrushHeight = 0, customBrushWidthHalf = 0;
  int texWidthMinusCustomBrushWidth = 0, texHeightMinusCustomBrushHeight = 0;
  bool brushWarned_ = false;
  int gridSize_ = 10;
  double nextTextureUpdate = 0;
  Handle<MeshRenderer> myRenderer;
  Handle<LineRenderer> lineRenderer;
  Handle<GameObject> previewLineCircleStart, previewLineCircleEnd;

  // stroke state
  Vec2 pixelUV{}, pixelUVOld{};
  std::vector<Vec2> pixelUVs, pixelUVOlds;
  bool wasTouching = false, wentOutside = false, haveStartedLine = false;
  int firstClickX = 0, firstClickY = 0;
  int lastTouchFinger_ = 0;
  Vec3 lastHitPoint_{};

  // coverage state
  int checkAlphaValue = 30;
  int64_t transparent_ = 0;
  uint64_t stamps_ = 0;
  int dirtyFirst_ = 0, dirtyLast_ = -1;
  bool dirtyAll_ = false;
};

}  // namespace sb
