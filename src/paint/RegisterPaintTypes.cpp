// Registers the painting canvas and the components around it for scene files, named messages and
// the automation driver. Each name is the one the scene files write, odd spellings included:
// renaming one here would orphan it there.
#include "paint/CanvasFinished.h"
#include "paint/ChangingBG.h"
#include "paint/MaskingHandler.h"
#include "paint/PelmarMasking.h"
#include "paint/RubFeedback.h"
#include "paint/terynaam.h"
#include "platform/audio/Audio.h"
#include "platform/data/MeshCodecs.h"
#include "platform/data/Registry.h"
#include "platform/render/Effects.h"

namespace sb {

// Ties text names to C++ members. Field links a name to a data member and Handler links one to a
// method, so a member can be renamed in C++ as long as its string stays. A member left out of
// these chains cannot be reached by name through them.
void RegisterPaintTypes() {
  // A new DrawMode value needs its own entry here before its name can be resolved. FloodFill,
  // Pattern and Eraser are listed although PaintAt draws nothing for them, so data that names them
  // still finds a value.
  RegisterEnum<DrawMode>("DrawMode", {{"Default", DrawMode::Default},
                                      {"CustomBrush", DrawMode::CustomBrush},
                                      {"FloodFill", DrawMode::FloodFill},
                                      {"Pattern", DrawMode::Pattern},
                                      {"ShapeLines", DrawMode::ShapeLines},
                                      {"Eraser", DrawMode::Eraser}});

  // Settings and running state stand side by side here: textureNeedsUpdate is changed while
  // painting. Writing a field runs no code, so brushSize set this way leaves the cached disc as it
  // was until DeriveBrushValues runs, while the SetBrushSize handler clamps the value and
  // refreshes the disc and the preview. The cast on ClearImage selects the form without
  // parameters, since the bare name would be ambiguous between overloads.
  Register<PelmarMasking>("PelmarMasking")
      .Field("enableTouch", &PelmarMasking::enableTouch)
      .Field("stopTouch", &PelmarMasking::stopTouch)
      .Field("isInitialAlphaZero", &PelmarMasking::isInitialAlphaZero)
      .Field("paintLayerMask", &PelmarMasking::paintLayerMask)
      .Field("isFollowObject", &PelmarMasking::isFollowObject)
      .Field("objectToFollow", &PelmarMasking::objectToFollow)
      // "connectBrushStokes": kept as the scene files spell it.
      .Field("connectBrushStokes", &PelmarMasking::connectBrushStokes)
      .Field("paintColor", &PelmarMasking::paintColor)
      .Field("brushSize", &PelmarMasking::brushSize)
      .Field("realTimeTexUpdate", &PelmarMasking::realTimeTexUpdate)
      .Field("textureUpdateSpeed", &PelmarMasking::textureUpdateSpeed)
      .Field("brushAlphaStrength", &PelmarMasking::brushAlphaStrength)
      .Field("drawMode", &PelmarMasking::drawMode)
      .Field("useLockArea", &PelmarMasking::useLockArea)
      .Field("useMaskLayerOnly", &PelmarMasking::useMaskLayerOnly)
      .Field("useThreshold", &PelmarMasking::useThreshold)
      .Field("getAreaSize", &PelmarMasking::getAreaSize)
      .Field("canvasSizeAdjust", &PelmarMasking::canvasSizeAdjust)
      .Field("customBrushes", &PelmarMasking::customBrushes)
      .Field("selectedBrush", &PelmarMasking::selectedBrush)
      .Field("previewLineCircle", &PelmarMasking::previewLineCircle)
      .Field("snapLinesToGrid", &PelmarMasking::snapLinesToGrid)
      .Field("gridResolution", &PelmarMasking::gridResolution)
      .Field("resolutionScaler", &PelmarMasking::resolutionScaler)
      .Field("overrideResolution", &PelmarMasking::overrideResolution)
      .Field("overrideWidth", &PelmarMasking::overrideWidth)
      .Field("overrideHeight", &PelmarMasking::overrideHeight)
      .Field("textureNeedsUpdate", &PelmarMasking::textureNeedsUpdate)
      .Field("Complete", &PelmarMasking::Complete)
      .Field("IsRemove", &PelmarMasking::IsRemove)
      .Field("TotalPainted", &PelmarMasking::TotalPainted)
      .Field("completed", &PelmarMasking::completed)
      .Handler("ClearImage", static_cast<void (PelmarMasking::*)()>(&PelmarMasking::ClearImage))
      .Handler("ClearImageWithImage", &PelmarMasking::ClearImageWithImage)
      .Handler("ClearImageWithAlphaZero", &PelmarMasking::ClearImageWithAlphaZero)
      .Handler("UpdateTexture", &PelmarMasking::UpdateTexture)
      .Handler("SetBrushSize", &PelmarMasking::SetBrushSize)
      .Handler("SetDrawModeLine", &PelmarMasking::SetDrawModeLine)
      .Handler("SetDrawModeBrush", &PelmarMasking::SetDrawModeBrush)
      .Handler("SetDrawModeFill", &PelmarMasking::SetDrawModeFill)
      .Handler("SetDrawModeShapes", &PelmarMasking::SetDrawModeShapes)
      .Handler("SetDrawModePattern", &PelmarMasking::SetDrawModePattern)
      .Handler("SetDrawModeEraser", &PelmarMasking::SetDrawModeEraser)
      .Handler("SetBrushAlphaStrength", &PelmarMasking::SetBrushAlphaStrength);

  // The component's one registered member is value; it has no handlers, so no method of it can be
  // called by name through this entry.
  Register<MaskingHandler>("MaskingHandler").Field("value", &MaskingHandler::value);
  // "terynaam": kept as the scene files spell it.
  Register<terynaam>("terynaam");
  // ChangeBG is registered as a handler so that a named message can trigger it; the two fields
  // supply data from the scene.
  Register<ChangingBG>("ChangingBG")
      .Field("BGs", &ChangingBG::BGs)
      .Field("ParticlesToPlay", &ChangingBG::ParticlesToPlay)
      .Handler("ChangeBG", &ChangingBG::ChangeBG);
  // Canvas, RubSound, Sparkles and Progress are handles that Update tests before use, so each may
  // be left empty; without Canvas nothing is measured. soundGap is the least time in seconds
  // between two rub sounds. done, from 0 to 1, and rubs, the number of sounds started, are
  // results: Update overwrites done on each pass with a canvas, so a value loaded for it does not
  // last.
  Register<RubFeedback>("RubFeedback")
      .Field("Canvas", &RubFeedback::Canvas)
      .Field("RubSound", &RubFeedback::RubSound)
      .Field("Sparkles", &RubFeedback::Sparkles)
      .Field("Progress", &RubFeedback::Progress)
      .Field("soundGap", &RubFeedback::soundGap)
      .Field("done", &RubFeedback::done)
      .Field("rubs", &RubFeedback::rubs);
  // Fields alone, with no handler: this component is set up through its data and offers no method
  // to named messages here.
  Register<CanvasFinished>("CanvasFinished")
      .Field("Canvas", &CanvasFinished::Canvas)
      .Field("Sparkle", &CanvasFinished::Sparkle)
      .Field("Sound", &CanvasFinished::Sound)
      .Field("ShowWhenDone", &CanvasFinished::ShowWhenDone);
}

}  // namespace sb
