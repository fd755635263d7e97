// Registers the engine's own component types for scene files, named messages and the automation
// driver. Each name is the one the scene files write, odd spellings included: renaming one here
// would orphan it there.
#include "platform/audio/Audio.h"
#include "platform/data/MeshCodecs.h"
#include "platform/data/Registry.h"
#include "platform/object/StartEvent.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Effects.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/ui/BannerClearance.h"
#include "platform/ui/UI.h"

namespace sb {

// Must run before data that uses these names is read: ReadEvent and ResolveComponentRef look type
// names up in the registry and report one they do not find as unknown. Each Field pairs a JSON key
// with a member pointer, and the member's C++ type picks the codec. Changing a member's type
// therefore changes the JSON it accepts, while renaming only the C++ member leaves scene files
// valid.
void RegisterEngineTypes() {
  Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("materialColor", &SpriteRenderer::materialColor)
      .Field("size", &SpriteRenderer::size)
      .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("flipX", &SpriteRenderer::flipX);
  // The box and the circle each list isTrigger and offset for themselves, with no shared Base, so
  // a setting meant for both has to be added to both chains.
  Register<BoxCollider2D>("BoxCollider2D")
      .Field("isTrigger", &BoxCollider2D::isTrigger)
      .Field("offset", &BoxCollider2D::offset)
      .Field("size", &BoxCollider2D::size);
  Register<CircleCollider2D>("CircleCollider2D")
      .Field("isTrigger", &CircleCollider2D::isTrigger)
      .Field("offset", &CircleCollider2D::offset)
      .Field("radius", &CircleCollider2D::radius);
  Register<Rigidbody2D>("Rigidbody2D")
      .Field("isKinematic", &Rigidbody2D::isKinematic)
      .Field("gravityScale", &Rigidbody2D::gravityScale);
  Register<MeshCollider>("MeshCollider").Field("size", &MeshCollider::size);
  Register<MeshFilter>("MeshFilter").Field("size", &MeshFilter::size);
  Register<MeshRenderer>("MeshRenderer")
      .Field("material", &MeshRenderer::material)
      .Field("sortingLayerName", &MeshRenderer::sortingLayerName)
      .Field("sortingOrder", &MeshRenderer::sortingOrder);
  // The playing flag is not a field, so a scene asks for sound at start through playOnAwake, which
  // Awake turns into a call to Play. Play and Stop take no parameters, so ReadEvent reports a
  // binding that names this component and passes an argument. Pause, UnPause, PlayOneShot and
  // Speak have no handler here, and such a binding to one of them is reported and dropped.
  Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
  // Play and Stop are handler names on AudioSource too. A binding without "component" passes the
  // check in ReadEvent when either component is on the target, so an object that carries both
  // needs the component named to say which one is meant.
  Register<ParticleSystem>("ParticleSystem")
      .Field("sprite", &ParticleSystem::sprite)
      .Field("color", &ParticleSystem::color)
      .Field("count", &ParticleSystem::count)
      .Field("duration", &ParticleSystem::duration)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Handler("Play", &ParticleSystem::Play)
      .Handler("Stop", &ParticleSystem::Stop);
  Register<LineRenderer>("LineRenderer")
      .Field("start", &LineRenderer::start)
      .Field("end", &LineRenderer::end)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("sortingLayerName", &LineRenderer::sortingLayerName)
      .Field("sortingOrder", &LineRenderer::sortingOrder);
  Register<ShinyEffect>("ShinyEffect")
      .Field("speed", &ShinyEffect::speed)
      .Field("color", &ShinyEffect::color);
  Register<JellyEffect>("JellyEffect")
      .Field("amplitude", &JellyEffect::amplitude)
      .Field("frequency", &JellyEffect::frequency);
  Register<BannerClearance>("BannerClearance").Field("margin", &BannerClearance::margin);
  Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
  Register<RectTransform>("RectTransform").Field("sizeDelta", &RectTransform::sizeDelta);
  Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  Register<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("fillAmount", &Image::fillAmount)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("preserveAspect", &Image::preserveAspect);
  Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("key", &Text::key)
      .Field("color", &Text::color)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("raycastTarget", &Text::raycastTarget);
  Register<Selectable>("Selectable").Field("interactable", &Selectable::interactable);
  // The interactable field is listed once, on Selectable; Button, Toggle and Scrollbar refer to it
  // through Base instead of repeating it.
  Register<Button>("Button")
      .Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .Field("onLockedClick", &Button::onLockedClick)
      .Handler("Click", &Button::Click);
  // Reading isOn writes the member directly through its codec and does not go through SetIsOn, so
  // whatever the setter does beyond storing the value does not happen on load. The same holds for
  // value and SetValue on Scrollbar.
  Register<Toggle>("Toggle")
      .Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Handler("SetIsOn", &Toggle::SetIsOn);
  Register<Scrollbar>("Scrollbar")
      .Base<Selectable>()
      .Field("value", &Scrollbar::value)
      .Field("vertical", &Scrollbar::vertical)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Handler("SetValue", &Scrollbar::SetValue);
  Register<StartEvent>("StartEvent").Field("onStart", &StartEvent::onStart);
}

}  // namespace sb
