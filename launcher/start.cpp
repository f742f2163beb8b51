#include "launcher/start.h"

#include <QDesktopServices>
#include <QFile>

#include "common/files.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"
#include "launcher/help.h"

namespace lt {

namespace {

struct EntryDesign {
  double top;            // in the panel, twips
  const char* released;  // STApic faces
  const char* pressed;
};

// Panel order: Lustran, Animal, Integrate, Rorer Udu, Cross, Large Drop, Super Baffling.
constexpr EntryDesign kEntries[7] = {
    {850, "Picture6", "Picture7"},   {1478, "Picture8", "Picture11"}, {2106, "Picture12", "Picture13"},
    {2734, "Picture14", "Picture15"}, {3362, "Picture18", "Picture19"}, {3990, "Picture20", "Picture21"},
    {4620, "Picture24", "Picture25"},
};

Picture Sta(const char* control) { return banks::Get("STApic", control); }

// A name of one level of the resource tree: not empty, no folder separator, not "." or "..".
bool IsResourceName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

}  // namespace

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

StartWindow::StartWindow(Navigator& navigator, MusicOutput& music, QString soundFolder,
                         std::function<void()> exitProgram)
    : Window(QStringLiteral("start"), 12000, 8100),
      navigator_(navigator),
      jukebox_(music, std::move(soundFolder)),
      exitProgram_(std::move(exitProgram)),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void StartWindow::BuildControls(WindowView& view) {
  SetBackground(WindowPicture("start", "background"));

  picture1_ = new PictureButton(&view, Sta("Picture3"), Sta("Picture5"));
  picture1_->SetHoverFace(Sta("Picture4"));
  picture1_->PlaceTwips(3870, 5620);
  connect(picture1_, &PictureBox::clicked, this, [this] { picture2_->show(); });

  picture23_ = new PictureButton(&view, Sta("Picture1"), Sta("Picture2"));
  picture23_->PlaceTwips(10800, 120);
  connect(picture23_, &PictureBox::clicked, this, &StartWindow::Help);

  picture17_ = new PictureButton(&view, Sta("Picture9"), Sta("Picture10"));
  picture17_->PlaceTwips(11280, 120);
  connect(picture17_, &PictureBox::clicked, this, &StartWindow::Exit);

  // The menu panel lies above the main button and covers it while open.
  picture2_ = new PictureBox(&view, WindowPicture("start", "Picture2"));
  picture2_->PlaceTwips(3360, 970);
  picture2_->hide();

  picture14_ = new PictureButton(picture2_, WindowPicture("start", "Picture15"),
                                 WindowPicture("start", "Picture16"));
  picture14_->PlaceTwips(5400, 90);
  connect(picture14_, &PictureBox::clicked, this, [this] { picture2_->hide(); });

  for (int i = 0; i < 7; ++i) {
    entries_[i] = new PictureButton(picture2_, Sta(kEntries[i].released), Sta(kEntries[i].pressed));
    entries_[i]->PlaceTwips(520, kEntries[i].top);
    connect(entries_[i], &PictureBox::clicked, this, [this, i] { LaunchGame(i); });
  }

  timer2_ = new QTimer(&view);
  connect(timer2_, &QTimer::timeout, this, [this] { jukebox_.Tick(); });
}

void StartWindow::Load() {
  CentreOnScreen(*this);
  // The help and exit buttons take the cursor of the hidden picture, the main button, the
  // entries and the panel's close button the icon of the hidden label.
  const Picture pointer = WindowPicture("start", "Picture11");
  const Picture hand = WindowPicture("start", "Label14");
  ButtonCursor(picture17_, pointer);
  ButtonCursor(picture23_, pointer);
  ButtonCursor(picture1_, hand);
  for (PictureButton* entry : entries_) ButtonCursor(entry, hand);
  ButtonCursor(picture14_, hand);
  banks::Load("STApic");
  timer2_->start(1000);
  jukebox_.Start();
}

void StartWindow::ControlsDestroyed() {
  picture1_ = picture14_ = picture23_ = picture17_ = nullptr;
  picture2_ = nullptr;
  for (auto*& entry : entries_) entry = nullptr;
  timer2_ = nullptr;
}

void StartWindow::LaunchGame(int entry) {
  const Game game = static_cast<Game>(entry);
  if (entry <= 2) {
    // Lustran, Animal, Integrate: the game is visible before the launcher hides.
    picture2_->hide();
    PlaySoundEffect(SoundBomb);
    navigator_.ShowGame(game);
    Hide();
  } else if (entry <= 4) {
    picture2_->hide();
    PlaySoundEffect(SoundBomb);
    Hide();
    navigator_.ShowGame(game);
  } else {
    PlaySoundEffect(SoundBomb);
    picture2_->hide();
    Hide();
    navigator_.ShowGame(game);
  }
}

bool StartWindow::FileExists(const QString& filename) { return CanReadRegularFile(filename); }

bool StartWindow::SaveFileFromRes(const QVariant& vntResourceID, const QString& sType,
                                  const QString& sFileName) {
  const QString id = vntResourceID.toString();
  if (!IsResourceName(id) || !IsResourceName(sType)) return false;
  QFile resource(QStringLiteral(":/resource/") + sType + QLatin1Char('/') + id);
  if (!resource.open(QIODevice::ReadOnly)) return false;
  return CommitRegularFile(sFileName, resource.readAll());
}

bool StartWindow::OpenHomePage() {
  const QUrl url(WebAddress().trimmed(), QUrl::StrictMode);
  return IsWebAddress(url) && openUrl_ && openUrl_(url);
}

void StartWindow::Help() {
  PlaySoundEffect(SoundBomb);
  Hide();
  navigator_.ShowHelp();
}

void StartWindow::Exit() {
  PlaySoundEffect(SoundBomb);
  if (exitProgram_) exitProgram_();
}

void StartWindow::CloseRequested() { Exit(); }

void StartWindow::BackgroundMouseMove() {
  if (picture1_) picture1_->SetPicture(Sta("Picture3"));
}

}  // namespace lt
