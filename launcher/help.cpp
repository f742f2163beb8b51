/*
 * Builds two pages of text, one fixed and one partly read from settings, and shows them in a
 * window with one title label and one body label. The page functions return plain HelpPage values,
 * and ShowPage copies one into the labels, so switching pages never rebuilds the controls. Load
 * shows the first page, which needs the labels BuildControls has made. Leaving by button or by
 * close request runs through ReturnToLauncher.
 */
#include "launcher/help.h"

#include <QStringList>

#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/program_title.h"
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
  // Five entries give a body of five lines with four breaks between them; adjacent literals inside
  // an entry join into one line.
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

// The setting is read on each call, so the support page and StartWindow::OpenHomePage use the same
// current value.
QString WebAddress() { return SettingOr(QStringLiteral("Web"), QStringLiteral("https://www.example.org/")); }

HelpPage SupportPage() {
  const QString email = SettingOr(QStringLiteral("EMail"), QStringLiteral("support@example.org"));
  const QStringList lines = {
      QStringLiteral("    ") + ProgramTitle(),
      QStringLiteral("    E-Mail: ") + email,
      QStringLiteral("    ") + WebAddress(),
  };
  return {QStringLiteral("Support"), lines.join(kLineBreak)};
}

HelpWindow::HelpWindow(Navigator& navigator)
    : Window(QStringLiteral("HELP"), 9570, 7185), navigator_(navigator) {}

void HelpWindow::BuildControls(WindowView& view) {
  SetBackground(WindowPicture("HELP", "background"));
  // Until this emplace the accessors return null. The struct holds plain pointers; the view, as
  // parent, owns the widgets.
  Controls& c = controls_.emplace();
  c.label1 = MakeLabel(&view, 1680, 1160, 4935, 615, QString(),
                       DesignFont(QStringLiteral("Arial Black"), 21.75), kTextColour,
                       Qt::AlignHCenter | Qt::AlignTop);
  c.label2 = MakeLabel(&view, 1860, 1720, 4725, 4335, QString(),
                       DesignFont(QStringLiteral("Arial Black"), 11.25), kTextColour,
                       Qt::AlignLeft | Qt::AlignTop);
  c.label2->setWordWrap(true);
  // Plain text keeps characters such as < or & in a setting from being taken as markup.
  c.label2->setTextFormat(Qt::PlainText);
  c.label1->setTextFormat(Qt::PlainText);

  c.picture1 = new PictureButton(&view, Help("Picture1"), Help("Picture2"));
  c.picture1->PlaceTwips(6800, 1130);
  c.picture4 = new PictureButton(&view, Help("Picture7"), Help("Picture8"));
  c.picture4->PlaceTwips(6800, 3149);
  c.picture5 = new PictureButton(&view, Help("Picture9"), Help("Picture10"));
  c.picture5->PlaceTwips(6800, 3820);

  connect(c.picture1, &PictureBox::clicked, this, [this] {
    PlaySoundEffect(SoundBomb);
    ShowPage(DescriptionPage());
  });
  connect(c.picture4, &PictureBox::clicked, this, [this] {
    PlaySoundEffect(SoundBomb);
    ShowPage(SupportPage());
  });
  connect(c.picture5, &PictureBox::clicked, this, &HelpWindow::ReturnToLauncher);
}

void HelpWindow::Load() {
  // Dereferenced without a test, so BuildControls must have run first.
  const Controls& c = *controls_;
  const Picture cursor = WindowPicture("HELP", "Picture27");
  for (PictureButton* b : {c.picture1, c.picture4, c.picture5}) ButtonCursor(b, cursor);
  CentreOnScreen(*this);
  // Called directly rather than through the button, so opening the window plays no click sound
  // from here.
  ShowPage(DescriptionPage());
}

void HelpWindow::ControlsDestroyed() { controls_.reset(); }

void HelpWindow::ShowPage(const HelpPage& page) {
  Controls& c = *controls_;
  c.label1->setText(page.title);
  // The caption keeps the CR LF form for BodyCaption, while the label gets single line feeds: "a",
  // CR, LF, "b" is four characters here and three in the label.
  c.label2Caption = page.body;
  // The label breaks lines at each CR LF pair of the caption.
  c.label2->setText(QString(page.body).replace(kLineBreak, QStringLiteral("\n")));
}

void HelpWindow::ReturnToLauncher() {
  PlaySoundEffect(SoundBomb);
  // The controls may be gone after this call; the next line uses only navigator_, which is a
  // member of the window itself.
  Unload();
  navigator_.ShowLauncher();
}

void HelpWindow::CloseRequested() { ReturnToLauncher(); }

}  // namespace lt
