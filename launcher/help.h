#pragma once
// The help window: a Description page and a Support page in a title and a body label over
// its background, a button per page and a close button back to the launcher. It cannot be
// dragged, and it is unloaded whenever it closes, so every opening starts on Description.
#include <QLabel>
#include <QString>
#include <optional>

#include "common/navigator.h"
#include "common/widgets.h"
#include "common/window.h"

namespace lt {

struct HelpPage {
  QString title;
  QString body;  // lines joined with a carriage return and a line feed
};

HelpPage DescriptionPage();
// The support page names the contact address and the web address, which are settings
// (section "Support", keys "EMail" and "Web") with neutral example values by default.
HelpPage SupportPage();
// The product's web address, as the support page shows it.
QString WebAddress();

class HelpWindow final : public Window {
  Q_OBJECT

 public:
  explicit HelpWindow(Navigator& navigator);

  QLabel* Title() const { return Loaded(&Controls::label1); }
  QLabel* Body() const { return Loaded(&Controls::label2); }
  // The body as its caption holds it, lines joined with CR LF; empty while not loaded.
  QString BodyCaption() const { return controls_ ? controls_->label2Caption : QString(); }
  PictureButton* DescriptionButton() const { return Loaded(&Controls::picture1); }
  PictureButton* SupportButton() const { return Loaded(&Controls::picture4); }
  PictureButton* CloseButton() const { return Loaded(&Controls::picture5); }

  // The close button's action: back to the launcher, unloading the window.
  void ReturnToLauncher();

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override;
  bool DraggedByBackground() const override { return false; }

 private:
  // The controls of the loaded view, dropped all at once when the window closes. The labels
  // are the window's only state, so every opening starts afresh.
  struct Controls {
    QLabel* label1 = nullptr;            // the page title
    QLabel* label2 = nullptr;            // the page body
    QString label2Caption;               // the body's caption, lines joined with CR LF
    PictureButton* picture1 = nullptr;   // the Description button
    PictureButton* picture4 = nullptr;   // the Support button
    PictureButton* picture5 = nullptr;   // the close button, QUIT TO MENU
  };
  template <typename T>
  T* Loaded(T* Controls::*control) const {
    return controls_ ? (*controls_).*control : nullptr;
  }

  void ShowPage(const HelpPage& page);

  Navigator& navigator_;
  std::optional<Controls> controls_;
};

}  // namespace lt
