#pragma once
// The double of a window's asker: it answers every question with `answer` and notes what was
// asked, and for which window. A header alone, for the window tests (it needs lt_ui).
#include <QWidget>
#include <vector>

#include "common/ask.h"

namespace lt::testing {

class RecordingAsker final : public Asker {
 public:
  bool answer = false;
  std::vector<Question> asked;
  std::vector<QWidget*> parents;
  bool AskYesNo(QWidget* parent, const Question& question) override {
    asked.push_back(question);
    parents.push_back(parent);
    return answer;
  }
};

}  // namespace lt::testing
