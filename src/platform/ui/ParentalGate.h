#pragma once
// The grown-ups' gate in front of every external address and of the parents' corner. A small
// panel in the world's UI asks a sum written in words (a young child cannot read it) and lets
// the grown-up through only when the answer is typed correctly. Closing the panel, three wrong
// answers or a scene change drop what was waiting and leave the game where it was.
//
// ParentalGate wraps the program's application service: everything passes straight through
// except OpenURL, which asks the gate first.
#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/services/Services.h"

namespace sb {

class World;
class Text;

// The panel's behaviour: the question, the typed answer, the keypad's handlers.
class ParentalGatePanel : public Component {
 public:
  static constexpr int kMaxTries = 3;

  std::string url;            // the address waiting behind the gate
  int first = 0, second = 0;  // the sum asked: first + second
  std::string typed;          // digits typed so far
  int wrongAnswers = 0;
  Handle<Text> questionLabel, answerLabel, hintLabel;

  int answer() const { return first + second; }
  void Digit(int d);
  void Erase();
  void Submit();
  void Cancel();
  // A new sum (after a wrong answer, and when the panel opens).
  void NewQuestion();

  // What a passed gate lets through (opening the address, entering the corner).
  std::function<void()> onPassed;

  // Builds the panel in `w`'s UI; `onPassed` runs once, when the answer is right. One gate at a
  // time: while one is open this returns it and drops the new request.
  static ParentalGatePanel& Open(World& w, std::string what, std::function<void()> onPassed);
  static bool IsOpen(const World& w);

  void Update() override;  // the back key closes the gate

 private:
  void Refresh();
  void Close();
};

// "seven", "twelve": the words the gate writes its numbers in (0..20).
std::string NumberInWords(int n);

class ParentalGate : public IApp {
 public:
  explicit ParentalGate(IApp& inner) : inner_(inner) {}
  // The world whose UI shows the gate; without one, addresses are refused (and logged nowhere).
  void Attach(World* world) { world_ = world; }

  void OpenURL(std::string_view url) override;
  void Quit() override { inner_.Quit(); }
  std::string PackageId() const override { return inner_.PackageId(); }
  RuntimePlatform Platform() const override { return inner_.Platform(); }
  NetworkReachability Reachability() const override { return inner_.Reachability(); }
  void KeepScreenAwake(bool on) override { inner_.KeepScreenAwake(on); }
  int Today() const override { return inner_.Today(); }

  // The open gate's panel, or nullptr.
  ParentalGatePanel* panel() const { return panel_.Get(); }
  bool isOpen() const { return panel() != nullptr; }

 private:
  IApp& inner_;
  World* world_ = nullptr;
  Handle<ParentalGatePanel> panel_;
};

}  // namespace sb
