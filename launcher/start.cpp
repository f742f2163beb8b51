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

// The three orders in which a menu entry leaves the launcher for its game.
enum class LaunchOrder {
  GameFirst,   // hide the panel; SoundBomb; show the game; hide the launcher
  HideFirst,   // hide the panel; SoundBomb; hide the launcher; show the game
  SoundFirst,  // SoundBomb; hide the panel; hide the launcher; show the game
};

struct EntryDesign {
  Game game;             // the game window it opens
  double top;            // in the panel, twips
  const char* released;  // STApic faces
  const char* pressed;
  LaunchOrder order;
};

// Panel order: Lustran, Animal, Integrate, Rorer Udu, Cross, Large Drop, Super Baffling.
constexpr EntryDesign kEntries[kGameCount] = {
    {.game = Game::Lustran, .top = 850, .released = "Picture6", .pressed = "Picture7",
     .order = LaunchOrder::GameFirst},
    {.game = Game::Animal, .top = 1478, .released = "Picture8", .pressed = "Picture11",
     .order = LaunchOrder::GameFirst},
    {.game = Game::Integrate, .top = 2106, .released = "Picture12", .pressed = "Picture13",
     .order = LaunchOrder::GameFirst},
    {.game = Game::Gem, .top = 2734, .released = "Picture14", .pressed = "Picture15",
     .order = LaunchOrder::HideFirst},
    {.game = Game::Memory, .top = 3362, .released = "Picture18", .pressed = "Picture19",
     .order = LaunchOrder::HideFirst},
    {.game = Game::LargeDrop, .top = 3990, .released = "Picture20", .pressed = "Picture21",
     .order = LaunchOrder::SoundFirst},
    {.game = Game::Baffling, .top = 4620, .released = "Picture24", .pressed = "Picture25",
     .order = LaunchOrder::SoundFirst},
};

// The launcher's bank of faces, which its load decodes with the window's own pictures (and
// the program's start prefetches: both calls must name the same pictures).
constexpr std::string_view kFaceBank = "STApic";

Picture Sta(const char* control) { return banks::Get(kFaceBank, control); }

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

void StartWindow::PrefetchPictures() { lt::PrefetchPictures("start", {kFaceBank}); }

void StartWindow::BuildControls(WindowView& view) {
  // Everything the load shows or keeps ready, in one parallel decode (or the one the program
  // started before its application object): the background is the largest picture and the
  // others are done while it decodes.
  PreparePictures("start", {kFaceBank});
  SetBackground(WindowPicture("start", "background"));
  Controls& c = controls_.emplace();

  c.picture1 = new PictureButton(&view, Sta("Picture3"), Sta("Picture5"));
  c.picture1->SetHoverFace(Sta("Picture4"));
  c.picture1->PlaceTwips(3870, 5620);

  c.picture23 = new PictureButton(&view, Sta("Picture1"), Sta("Picture2"));
  c.picture23->PlaceTwips(10800, 120);
  connect(c.picture23, &PictureBox::clicked, this, &StartWindow::Help);

  c.picture17 = new PictureButton(&view, Sta("Picture9"), Sta("Picture10"));
  c.picture17->PlaceTwips(11280, 120);
  connect(c.picture17, &PictureBox::clicked, this, &StartWindow::Exit);

  // The menu panel lies above the main button and covers it while open.
  PictureBox* panel = c.picture2 = new PictureBox(&view, WindowPicture("start", "Picture2"));
  panel->PlaceTwips(3360, 970);
  panel->hide();
  connect(c.picture1, &PictureBox::clicked, panel, &QWidget::show);

  c.picture14 = new PictureButton(panel, WindowPicture("start", "Picture15"),
                                  WindowPicture("start", "Picture16"));
  c.picture14->PlaceTwips(5400, 90);
  connect(c.picture14, &PictureBox::clicked, panel, &QWidget::hide);

  for (std::size_t i = 0; i < kGameCount; ++i) {
    PictureButton*& entry = c.entries[i];
    entry = new PictureButton(panel, Sta(kEntries[i].released), Sta(kEntries[i].pressed));
    entry->PlaceTwips(520, kEntries[i].top);
    connect(entry, &PictureBox::clicked, this, [this, i] { LaunchGame(static_cast<int>(i)); });
  }

  c.timer2 = new QTimer(&view);
  connect(c.timer2, &QTimer::timeout, this, [this] { jukebox_.Tick(); });
}

void StartWindow::Load() {
  const Controls& c = *controls_;
  CentreOnScreen(*this);
  // The help and exit buttons take the cursor of the hidden picture, the main button, the
  // entries and the panel's close button the icon of the hidden label.
  const Picture pointer = WindowPicture("start", "Picture11");
  const Picture hand = WindowPicture("start", "Label14");
  ButtonCursor(c.picture17, pointer);
  ButtonCursor(c.picture23, pointer);
  ButtonCursor(c.picture1, hand);
  for (PictureButton* entry : c.entries) ButtonCursor(entry, hand);
  ButtonCursor(c.picture14, hand);
  banks::Load(kFaceBank);
  c.timer2->start(1000);
  jukebox_.Start();
}

void StartWindow::ControlsDestroyed() { controls_.reset(); }

void StartWindow::LaunchGame(int entry) {
  const EntryDesign& design = kEntries[entry];
  QWidget* panel = controls_->picture2;
  if (design.order == LaunchOrder::SoundFirst) {
    PlaySoundEffect(SoundBomb);
    panel->hide();
  } else {
    panel->hide();
    PlaySoundEffect(SoundBomb);
  }
  if (design.order == LaunchOrder::GameFirst) {
    // The game is visible, its load run, before the launcher hides.
    navigator_.ShowGame(design.game);
    Hide();
  } else {
    Hide();
    navigator_.ShowGame(design.game);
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
  if (controls_) controls_->picture1->SetPicture(Sta("Picture3"));
}

}  // namespace lt
