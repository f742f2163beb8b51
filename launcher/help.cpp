#include "launcher/help.h"

#include <QStringList>

#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"

namespace lt {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QColor kTextColour(192, 255, 192);

// A support setting; an empty one shows the example value too.
QString SettingOr(const QString& key, const QString& fallback) {
  const QString value = Env().settings->Read(QStringLiteral("Support"), key);
  return value.isEmpty() ? fallback : value;
}

Picture Help(const char* control) { return banks::Get("HELPPIC", control); }

}  // namespace

HelpPage DescriptionPage() {
  const QStringList lines = {
      QStringLiteral("    Lustran Tumbrix is full of intention and immortal Tumbrix game."),
      QStringLiteral("    It includes five absolutely different variations of the famous game with "
                     "falling blocks: Lustran, Animal, Integrate, Gem and Baffling. "),
      QStringLiteral("    You will find friendly interface, nice sounds, music, large High scores "
                     "table in this game."),
      QStringLiteral("    If you are a Tumbrix fan, you should try this game!"),
      QStringLiteral("    Enjoy!"),
  };
  return {QStringLiteral("Description"), lines.join(kLineBreak)};
}

QString WebAddress() { return SettingOr(QStringLiteral("Web"), QStringLiteral("https://www.example.org/")); }

HelpPage SupportPage() {
  const QString email = SettingOr(QStringLiteral("EMail"), QStringLiteral("support@example.org"));
  const QStringList lines = {
      QStringLiteral("    Lustran Tumbrix"),
      QStringLiteral("    E-Mail: ") + email,
      QStringLiteral("    ") + WebAddress(),
  };
  return {QStringLiteral("Support"), lines.join(kLineBreak)};
}

HelpWindow::HelpWindow(Navigator& navigator)
    : Window(QStringLiteral("HELP"), 9570, 7185), navigator_(navigator) {}

void HelpWindow::BuildControls(WindowView& view) {
  SetBackground(WindowPicture("HELP", "background"));
  label1_ = MakeLabel(&view, 1680, 1160, 4935, 615, QString(),
                      DesignFont(QStringLiteral("Arial Black"), 21.75), kTextColour, Qt::AlignHCenter | Qt::AlignTop);
  label2_ = MakeLabel(&view, 1860, 1720, 4725, 4335, QString(),
                      DesignFont(QStringLiteral("Arial Black"), 11.25), kTextColour,
                      Qt::AlignLeft | Qt::AlignTop);
  label2_->setWordWrap(true);
  label2_->setTextFormat(Qt::PlainText);
  label1_->setTextFormat(Qt::PlainText);

  picture1_ = new PictureButton(&view, Help("Picture1"), Help("Picture2"));
  picture1_->PlaceTwips(6800, 1130);
  picture4_ = new PictureButton(&view, Help("Picture7"), Help("Picture8"));
  picture4_->PlaceTwips(6800, 3149);
  picture5_ = new PictureButton(&view, Help("Picture9"), Help("Picture10"));
  picture5_->PlaceTwips(6800, 3820);

  connect(picture1_, &PictureBox::clicked, this, [this] {
    PlaySoundEffect(SoundBomb);
    ShowPage(DescriptionPage());
  });
  connect(picture4_, &PictureBox::clicked, this, [this] {
    PlaySoundEffect(SoundBomb);
    ShowPage(SupportPage());
  });
  connect(picture5_, &PictureBox::clicked, this, &HelpWindow::Close);
}

void HelpWindow::Load() {
  const Picture cursor = WindowPicture("HELP", "Picture27");
  for (PictureButton* b : {picture1_, picture4_, picture5_}) ButtonCursor(b, cursor);
  CentreOnScreen(*this);
  ShowPage(DescriptionPage());
}

void HelpWindow::ControlsDestroyed() {
  label1_ = label2_ = nullptr;
  picture1_ = picture4_ = picture5_ = nullptr;
}

void HelpWindow::ShowPage(const HelpPage& page) {
  label1_->setText(page.title);
  bodyCaption_ = page.body;
  // The label breaks lines at each CR LF pair of the caption.
  label2_->setText(QString(page.body).replace(kLineBreak, QStringLiteral("\n")));
}

void HelpWindow::Close() {
  PlaySoundEffect(SoundBomb);
  Unload();
  navigator_.ShowLauncher();
}

void HelpWindow::CloseRequested() { Close(); }

}  // namespace lt
