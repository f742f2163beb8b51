/*
 * Puts Yes/No questions to the player in a modal Qt message box, through one shared asker that
 * keeps no state.
 */
#include "common/ask.h"

#include <QMessageBox>

namespace lt {
namespace {

class BoxAsker final : public Asker {
 public:
  bool AskYesNo(QWidget* parent, const Question& question) override {
    QMessageBox box(question.icon == Question::Icon::Warning ? QMessageBox::Warning
                                                             : QMessageBox::Question,
                    question.title, question.text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // Only Yes gives true; closing the box or pressing Escape counts as No.
    return box.exec() == QMessageBox::Yes;
  }
};

}  // namespace

Asker& MessageBoxAsker() {
  static BoxAsker asker;
  return asker;
}

}  // namespace lt
