#pragma once
// Yes/No questions. A window that asks the player something holds an Asker; the program's
// is a modal message box, and a test puts its own answerer in its place.
#include <QString>

class QWidget;

namespace lt {

struct Question {
  enum class Icon { Question, Warning };
  QString title;
  QString text;
  Icon icon = Icon::Question;
};

class Asker {
 public:
  virtual ~Asker() = default;
  // True when the player answered Yes. `parent` is the window the box belongs to.
  virtual bool AskYesNo(QWidget* parent, const Question& question) = 0;
};

// The program's asker: a modal message box with Yes and No buttons, No as default.
Asker& MessageBoxAsker();

}  // namespace lt
