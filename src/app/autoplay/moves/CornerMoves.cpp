// The parents' corner, played as a grown-up looking round: every switch is flipped and put back,
// every play-time choice tried and the stored one chosen again, another language picked and the
// stored one picked again, the skill page opened and closed,
// and the start-again asked and answered no. Then back to the menu.
#include <functional>

#include "app/autoplay/moves/Moves.h"
#include "core/SettingsKeys.h"
#include "platform/scene/World.h"
#include "platform/text/Languages.h"
#include "shell/ParentsCorner.h"

namespace sb {

namespace {

bool ShownSelf(const Handle<GameObject>& o) {
  const GameObject* g = o.Get();
  return g && g->activeInHierarchy();
}

class CornerMoves : public MoveStrategy {
 public:
  const char* name() const override { return "parents' corner"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    auto corners = view.Shown<ParentsCorner>();
    if (corners.empty()) return;
    ParentsCorner& c = *corners.front();
    VisitMemory& m = view.memory();
    ISettings& s = view.world().settings();
    const Handle<Toggle>* toggles[] = {&c.GentleToggle, &c.MusicToggle, &c.SoundToggle,
                                       &c.VibrationToggle};
    if (m.tourStart.empty()) {
      for (auto* t : toggles) m.tourStart.push_back(t->Get() && t->Get()->isOn ? 1 : 0);
      m.tourStart.push_back(s.GetInt(keys::BreakMinutes));
      // A damaged choice cannot be typed back; following the device is what it meant.
      const int lang = s.GetInt(kLanguageKey);
      m.tourStart.push_back(LanguageBySetting(lang) ? lang : kLanguageFollowsSystem);
    }
    const int breakAtStart = m.tourStart[std::size(toggles)];
    const int languageAtStart = m.tourStart[std::size(toggles) + 1];
    // Each step: what the screen should show once it is done, and what to press until then.
    struct Step {
      std::function<bool()> done;
      GameObject* press;
      const char* label;
    };
    std::vector<Step> steps;
    for (size_t i = 0; i < std::size(toggles); ++i) {
      Toggle* t = toggles[i]->Get();
      if (!t) continue;
      bool start = m.tourStart[i] == 1;
      steps.push_back({[t, start] { return t->isOn != start; }, &t->gameObject(), "flip a switch"});
      steps.push_back({[t, start] { return t->isOn == start; }, &t->gameObject(), "put it back"});
    }
    auto breakStep = [&s, &c, &steps](int minutes, const char* label) {
      for (size_t i = 0; i < c.BreakValues.size() && i < c.BreakChoices.size(); ++i)
        if (c.BreakValues[i] == minutes)
          if (GameObject* b = c.BreakChoices[i].Get())
            steps.push_back(
                {[&s, minutes] { return s.GetInt(keys::BreakMinutes) == minutes; }, b, label});
    };
    for (int v : c.BreakValues) breakStep(v, "try a play-time choice");
    breakStep(breakAtStart, "choose the stored play time again");
    auto languageStep = [&s, &c, &steps](int value, const char* label) {
      for (size_t i = 0; i < c.LanguageValues.size() && i < c.LanguageChoices.size(); ++i)
        if (c.LanguageValues[i] == value)
          if (GameObject* b = c.LanguageChoices[i].Get())
            steps.push_back({[&s, value] { return s.GetInt(kLanguageKey) == value; }, b, label});
    };
    // Another language than the one the corner is written in, so that the next scene changes.
    const LanguageInfo* now = &view.world().lines().language();
    for (int v : c.LanguageValues)
      if (v != languageAtStart && LanguageBySetting(v) && LanguageBySetting(v) != now) {
        languageStep(v, "pick another language");
        break;
      }
    languageStep(languageAtStart, "pick the stored language again");

    auto skills = view.ButtonsCalling("ShowSkills", "ParentsCorner");
    auto skillsDone = view.ButtonsCalling("HideSkills", "ParentsCorner");
    auto again = view.ButtonsCalling("StartAgain", "ParentsCorner");
    auto no = view.ButtonsCalling("StartAgainNo", "ParentsCorner");
    bool skillsUp = ShownSelf(c.SkillsPage), confirmUp = ShownSelf(c.ConfirmDialog);

    while (m.tourStep < static_cast<int>(steps.size()) &&
           steps[static_cast<size_t>(m.tourStep)].done())
      ++m.tourStep;
    const int switchesEnd = static_cast<int>(steps.size());
    if (m.tourStep < switchesEnd) {
      const Step& st = steps[static_cast<size_t>(m.tourStep)];
      if (!skillsUp && !confirmUp && view.Reachable(*st.press))
        out.push_back(TapMove(view, *st.press, Urgency::Level, st.label, 15));
      return;
    }
    // Then the skill page, open and closed, and the start-again asked and refused.
    const int step = m.tourStep - switchesEnd;
    if (step == 0) {
      if (skillsUp) ++m.tourStep;
      for (auto& b : skills) out.push_back(TapMove(view, *b.object, Urgency::Level, "skills", 20));
    } else if (step == 1) {
      if (!skillsUp) ++m.tourStep;
      for (auto& b : skillsDone)
        out.push_back(TapMove(view, *b.object, Urgency::Level, "close the skills", 20));
    } else if (step == 2) {
      if (confirmUp) ++m.tourStep;
      for (auto& b : again)
        out.push_back(TapMove(view, *b.object, Urgency::Level, "start again?", 20));
    } else if (step == 3) {
      if (!confirmUp) ++m.tourStep;
      for (auto& b : no)
        out.push_back(TapMove(view, *b.object, Urgency::Dialog, "no, keep the progress", 20));
    } else {
      m.miniGameWon = true;  // looked round it all: the visit counts as done
      for (auto& b : view.ButtonsCalling("Back", "ParentsCorner"))
        out.push_back(TapMove(view, *b.object, Urgency::Level, "corner: back to the menu", 30));
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeCornerMoves() {
  return std::make_unique<CornerMoves>();
}

}  // namespace sb
