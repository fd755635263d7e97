/*
 * Builds the gate's panel in code, asks a sum and runs a waiting action once the typed answer is
 * right. ParentalGate::OpenURL wraps the address in such an action and hands it to
 * ParentalGatePanel::Open, whose keys call Digit, Erase, Submit and Cancel. Those change the typed
 * text or the question, and Refresh copies both to the labels. A right answer, a third wrong one
 * or a cancel ends in Close, which drops the action and destroys the panel's root.
 */
#include "platform/ui/ParentalGate.h"

#include <array>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

constexpr Color kShade{0.1f, 0.1f, 0.2f, 0.75f};
constexpr Color kCard{1.0f, 0.97f, 0.9f, 1};
constexpr Color kKey{0.62f, 0.8f, 0.98f, 1};
constexpr Color kOk{0.55f, 0.85f, 0.55f, 1};
constexpr Color kErase{1.0f, 0.8f, 0.55f, 1};
constexpr Color kClose{0.96f, 0.55f, 0.55f, 1};
constexpr Color kInk{0.2f, 0.2f, 0.3f, 1};

GameObject& Element(GameObject& parent, std::string name, Vec2 pos, Vec2 size) {
  GameObject& o = parent.world().CreateObject(std::move(name), &parent);
  o.SetLocalPosition(Vec3(pos));
  o.AddComponent<RectTransform>().sizeDelta = size;
  return o;
}

Text& Label(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string text,
            int fontSize) {
  GameObject& o = Element(parent, std::move(name), pos, size);
  Text& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = kInk;
  return t;
}

Button& Key(GameObject& parent, std::string name, Vec2 pos, Vec2 size, Color color,
            std::string caption) {
  GameObject& o = Element(parent, std::move(name), pos, size);
  Image& img = o.AddComponent<Image>();
  img.sprite = "shape:roundrect";
  img.color = color;
  Button& b = o.AddComponent<Button>();
  Text& t = Label(o, "Label", {0, 0}, size, std::move(caption), 72);
  t.raycastTarget = false;
  return b;
}

}  // namespace

// Numbers outside the table come back as digits.
std::string NumberInWords(int n) {
  static constexpr std::array<const char*, 21> kWords{
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  if (n < 0 || n > 20) return std::to_string(n);
  return kWords[static_cast<size_t>(n)];
}

void ParentalGatePanel::NewQuestion() {
  // Two-digit sums only, so that a single tapped key is never the answer.
  IRandom& r = world().random();
  first = r.Range(3, 10);
  // The lower bound is what first still lacks to reach 10: after 3 it is 7, after 9 it would be 1
  // and max raises it to 2. Neither number exceeds 10, so the answer fits the two digits that
  // Digit accepts.
  second = r.Range(std::max(2, 10 - first), 10);
  typed.clear();
  Refresh();
}

void ParentalGatePanel::Digit(int d) {
  if (d < 0 || d > 9 || typed.size() >= 2) return;
  typed.push_back(static_cast<char>('0' + d));
  Refresh();
}

void ParentalGatePanel::Erase() {
  if (!typed.empty()) typed.pop_back();
  Refresh();
}

void ParentalGatePanel::Submit() {
  // std::stoi throws on an empty string, and a closed panel can still get a press before it is
  // gone.
  if (typed.empty() || gameObject().destroyPending()) return;
  if (std::stoi(typed) == answer()) {
    // Moved out first because Close clears onPassed, and run last so that the action finds the
    // gate already closed.
    std::function<void()> pass = std::move(onPassed);
    Close();
    if (pass) pass();
    return;
  }
  // Counted before the test: the first two wrong answers bring a new sum, the third closes the
  // gate.
  if (++wrongAnswers >= kMaxTries) {
    Cancel();
    return;
  }
  NewQuestion();
  if (Text* h = hintLabel.Get()) h->text = "Not quite. Try this one:";
}

void ParentalGatePanel::Cancel() {
  if (gameObject().destroyPending()) return;  // already closed this frame
  // Logged before Close, which empties url.
  world().log().Info("Parental gate closed; " + url + " was not opened");
  Close();
}

void ParentalGatePanel::Close() {
  url.clear();
  onPassed = nullptr;
  world().Destroy(&gameObject());
}

void ParentalGatePanel::Update() {
  if (world().input.backPressed()) Cancel();
}

void ParentalGatePanel::Refresh() {
  if (Text* q = questionLabel.Get())
    q->text = "What is " + NumberInWords(first) + " plus " + NumberInWords(second) + "?";
  if (Text* a = answerLabel.Get()) a->text = typed.empty() ? "?" : typed;
}

bool ParentalGatePanel::IsOpen(const World& w) {
  ParentalGatePanel* open = w.FindObjectOfType<ParentalGatePanel>();
  return open && !open->gameObject().destroyPending();
}

void ParentalGate::OpenURL(std::string_view url) {
  if (!world_) return;   // no way to ask a grown-up: nothing leaves the game
  if (isOpen()) return;  // one gate at a time; the first address waits
  // The action runs in a later frame, so it holds its own copy of the address, as the caller's
  // view may be gone by then. It also holds the inner service's pointer, which must outlive the
  // panel.
  IApp* inner = &inner_;
  std::string address(url);
  panel_ =
      &ParentalGatePanel::Open(*world_, address, [inner, address] { inner->OpenURL(address); });
}

ParentalGatePanel& ParentalGatePanel::Open(World& w, std::string what,
                                           std::function<void()> onPassed) {
  if (ParentalGatePanel* open = w.FindObjectOfType<ParentalGatePanel>();
      open && !open->gameObject().destroyPending())
    return *open;

  GameObject& root = w.CreateObject("ParentalGate");
  root.AddComponent<Canvas>().sortingOrder = 1000;
  root.AddComponent<RectTransform>().sizeDelta = {Camera::kDesignWidth, Camera::kDesignHeight};
  // The shade catches every press so nothing behind the gate reacts.
  GameObject& shade = Element(root, "Shade", {0, 0}, {Camera::kDesignWidth, Camera::kDesignHeight});
  shade.AddComponent<Image>().color = kShade;

  // Made after the shade, since hierarchy order decides what is drawn on top.
  GameObject& card = Element(root, "Card", {0, 0}, {900, 1360});
  Image& cardImg = card.AddComponent<Image>();
  cardImg.sprite = "shape:roundrect";
  cardImg.color = kCard;

  ParentalGatePanel& p = root.AddComponent<ParentalGatePanel>();
  p.url = std::move(what);
  p.onPassed = std::move(onPassed);
  Label(card, "Title", {0, 560}, {800, 100}, "For grown-ups", 64);
  p.questionLabel = &Label(card, "Question", {0, 420}, {860, 120}, "", 52);
  GameObject& box = Element(card, "AnswerBox", {0, 260}, {360, 150});
  Image& boxImg = box.AddComponent<Image>();
  boxImg.sprite = "shape:roundrect";
  boxImg.color = Color::White();
  boxImg.raycastTarget = false;
  p.answerLabel = &Label(box, "Answer", {0, 0}, {360, 150}, "?", 96);
  p.hintLabel = &Label(card, "Hint", {0, 140}, {860, 80}, "Type the answer to continue", 40);

  const Vec2 keySize{200, 140};
  for (int d = 1; d <= 10; ++d) {
    int digit = d % 10;  // 1..9, then 0 in the middle of the bottom row
    // Three keys to a row: d = 5 gives row 1, column 1, so x = 0 and y = -165. d = 10 is the digit
    // 0 in row 3, column 1, at y = -495 between Erase and OK.
    int row = d == 10 ? 3 : (d - 1) / 3, col = d == 10 ? 1 : (d - 1) % 3;
    Button& b = Key(card, "Key" + std::to_string(digit),
                    {-230.0f + 230.0f * float(col), 0.0f - 165.0f * float(row)}, keySize, kKey,
                    std::to_string(digit));
    // digit is copied because the loop's variable is gone when the key is pressed; p sits on the
    // root above the keys.
    b.onClick.AddListener(&p, [&p, digit] { p.Digit(digit); });
  }
  Key(card, "Erase", {-230, -495}, keySize, kErase, "⬅️").onClick.AddListener(&p, [&p] {
    p.Erase();
  });
  Key(card, "OK", {230, -495}, keySize, kOk, "✔").onClick.AddListener(&p, [&p] { p.Submit(); });
  Key(card, "Close", {370, 600}, {120, 120}, kClose, "✖").onClick.AddListener(&p, [&p] {
    p.Cancel();
  });

  // Comes after the labels are set: Refresh skips empty handles, and the question would stay
  // blank.
  p.NewQuestion();
  return p;
}

}  // namespace sb
