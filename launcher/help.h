#pragma once
// The help window: a Description page and a Support page in a title and a body label over
// its background, a button per page and a close button back to the launcher. It cannot be
// dragged, and it is unloaded whenever it closes, so every opening starts on Description.
#include <QLabel>
#include <QString>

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

  QLabel* Title() const { return label1_; }
  QLabel* Body() const { return label2_; }
  // The body as its caption holds it, lines joined with CR LF.
  const QString& BodyCaption() const { return bodyCaption_; }
  PictureButton* DescriptionButton() const { return picture1_; }
  PictureButton* SupportButton() const { return picture4_; }
  PictureButton* CloseButton() const { return picture5_; }

 protected:
  void BuildControls(WindowView& view) override;
  void Load() override;
  void ControlsDestroyed() override;
  void CloseRequested() override;
  bool DraggedByBackground() const override { return false; }

 private:
  void ShowPage(const HelpPage& page);
  void Close();

  Navigator& navigator_;
  QString bodyCaption_;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  PictureButton* picture1_ = nullptr;
  PictureButton* picture4_ = nullptr;
  PictureButton* picture5_ = nullptr;
};

}  // namespace lt
