// The launcher's flows: its load, the menu panel, the three orders of opening a game, help
// and back, the main button's hover face, the game windows' way back, and exit; and the
// launcher's file test, resource extractor and home page.
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/imagebank.h"
#include "common/navigator.h"
#include "common/services.h"
#include "common/settings.h"
#include "balls/ball_themes.h"
#include "balls/ball_windows.h"
#include "blocks/blocks_windows.h"
#include "memory/memory_window.h"
#include "launcher/help.h"
#include "launcher/start.h"
#include "tests/common/watchdog.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/recording_music.h"

using namespace lt;

namespace {

using testing::RecordingMusic;
using testing::RecordingSound;

// True when `control` has the button cursor made from the 32 x 32 picture `holder`: a
// pointing hand with its fingertip at (5, 0).
bool HasHandCursor(const QWidget* control, const Picture& holder) {
  const QCursor cursor = control->cursor();
  return holder && !holder->isNull() && cursor.shape() == Qt::BitmapCursor &&
         cursor.hotSpot() == QPoint(5, 0) && cursor.pixmap().toImage() == holder->toImage();
}

balls::ThemeState themes;  // the theme number the Baffling window writes
using Factory = std::unique_ptr<Window> (*)(Navigator&);
const Factory kFactories[7] = {
    MakeBcvpWindow, MakeAnimalWindow, MakeIntegrateWindow, MakeForm1Window,
    [](Navigator& n) { return MakeMemoryWindow(n, nullptr); }, MakePaopao2Window,
    [](Navigator& n) { return MakePaopaoWindow(n, themes); }};

// A game window that notes what the launcher looked like when it loaded.
class ProbeGame final : public Window {
 public:
  ProbeGame(const char* name, const Window& launcher)
      : Window(QString::fromLatin1(name), 3000, 3000), launcher_(launcher) {}
  bool launcherVisibleAtLoad = false;

 protected:
  void BuildControls(WindowView&) override {}
  void Load() override { launcherVisibleAtLoad = launcher_.IsVisible(); }

 private:
  const Window& launcher_;
};

}  // namespace

class LauncherTest : public QObject {
  Q_OBJECT

  RecordingSound sound;
  RecordingMusic music;
  Services saved;
  WindowNavigator navigator;
  std::unique_ptr<StartWindow> start;
  std::unique_ptr<HelpWindow> help;
  std::vector<std::unique_ptr<Window>> games;
  int exits = 0;

  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }

  static QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }

 private slots:
  void init() {
    InstallDefaultServices();
    saved = Env();
    Env().sound = &sound;
    sound.played.clear();
    sound.onPlay = nullptr;
    music.played.clear();
    exits = 0;
    start = std::make_unique<StartWindow>(navigator, music, QStringLiteral("/game/sound/"),
                                          [this] { ++exits; });
    help = std::make_unique<HelpWindow>(navigator);
    games.clear();
    navigator = WindowNavigator{};
    navigator.launcher = start.get();
    navigator.help = help.get();
    const char* names[7] = {"BCVP", "animal", "integrate", "Form1", "fjfjkj", "PAOpao2", "paopao"};
    for (int i = 0; i < 7; ++i) {
      games.push_back(std::make_unique<ProbeGame>(names[i], *start));
      navigator.games[i] = games.back().get();
    }
    start->Show();
  }
  void cleanup() {
    navigator = WindowNavigator{};
    games.clear();
    help.reset();
    start.reset();
    Env() = saved;
  }

  void loadStartsTheMusicAndTheTick() {
    QCOMPARE(start->Music().MusicSeconds(), 1);
    QCOMPARE(start->Music().Label10(), QString("1"));
    QCOMPARE(music.played, QStringList{"/game/sound/101.mid"});
    QVERIFY(start->MusicTimer()->isActive());
    QCOMPARE(start->MusicTimer()->interval(), 1000);
    QVERIFY(banks::IsLoaded("STApic"));
    QVERIFY(!start->Panel()->isVisible());
    QCOMPARE(start->View()->size(), QSize(800, 540));

    // The view shows the title artwork wherever no control covers it.
    const QImage shown = start->View()->grab().toImage();
    const QImage art = WindowPicture("start", "background")->toImage();
    QCOMPARE(art.size(), QSize(800, 540));
    for (int y = 5; y < 540; y += 20) {
      for (int x = 5; x < 800; x += 20) {
        if (start->View()->childAt(x, y)) continue;
        QCOMPARE(shown.pixelColor(x, y), art.pixelColor(x, y));
      }
    }

    // Every button has the hand cursor: help and exit the hidden picture's, the main
    // button, the entries and the panel's close button the hidden label's.
    const Picture picture11 = WindowPicture("start", "Picture11");
    const Picture label14 = WindowPicture("start", "Label14");
    QVERIFY(HasHandCursor(start->HelpButton(), picture11));
    QVERIFY(HasHandCursor(start->ExitButton(), picture11));
    QVERIFY(HasHandCursor(start->MainButton(), label14));
    QVERIFY(HasHandCursor(start->PanelClose(), label14));
    for (int i = 0; i < 7; ++i) QVERIFY2(HasHandCursor(start->Entry(i), label14), qPrintable(QString::number(i)));
  }

  void panelOpensAndClosesSilently() {
    Click(start->MainButton());
    QVERIFY(start->Panel()->isVisible());
    Click(start->PanelClose());
    QVERIFY(!start->Panel()->isVisible());
    QVERIFY(sound.played.empty());
  }

  // Each entry: the window it opens, whether the bomb sounds while the panel is still open,
  // and whether the launcher is still visible when the game loads.
  void entriesOpenTheirGamesInTheirOrder_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("panelOpenAtSound");
    QTest::addColumn<bool>("launcherVisibleAtLoad");
    QTest::newRow("Lustran") << 0 << false << true;
    QTest::newRow("Animal") << 1 << false << true;
    QTest::newRow("Integrate") << 2 << false << true;
    QTest::newRow("Rorer Udu") << 3 << false << false;
    QTest::newRow("Cross") << 4 << false << false;
    QTest::newRow("Large Drop") << 5 << true << false;
    QTest::newRow("Super Baffling") << 6 << true << false;
  }
  void entriesOpenTheirGamesInTheirOrder() {
    QFETCH(int, entry);
    QFETCH(bool, panelOpenAtSound);
    QFETCH(bool, launcherVisibleAtLoad);
    Click(start->MainButton());
    bool panelAtSound = false;
    sound.onPlay = [&] { panelAtSound = start->Panel()->isVisible(); };
    Click(start->Entry(entry));
    auto* game = static_cast<ProbeGame*>(games[entry].get());
    QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
    QCOMPARE(panelAtSound, panelOpenAtSound);
    QCOMPARE(game->launcherVisibleAtLoad, launcherVisibleAtLoad);
    QVERIFY(game->IsVisible());
    QVERIFY(!start->IsVisible());
    QVERIFY(!start->Panel()->isVisible());
  }

  void helpShowsDescriptionThenSupportAndComesBack() {
    Click(start->MainButton());  // the panel stays open across a help visit
    Click(start->HelpButton());
    QVERIFY(!start->IsVisible());
    QVERIFY(help->IsVisible());
    for (PictureButton* b : {help->DescriptionButton(), help->SupportButton(), help->CloseButton()})
      QVERIFY(HasHandCursor(b, WindowPicture("HELP", "Picture27")));
    QCOMPARE(help->Title()->text(), QString("Description"));
    QCOMPARE(help->BodyCaption(), DescriptionPage().body);
    Click(help->SupportButton());
    QCOMPARE(help->Title()->text(), QString("Support"));
    QVERIFY(help->BodyCaption().contains("    E-Mail: "));
    Click(help->CloseButton());
    QVERIFY(!help->IsLoaded());
    QVERIFY(start->IsVisible());
    QVERIFY(start->Panel()->isVisible());
    QCOMPARE(sound.played, (std::vector<std::int32_t>{SoundBomb, SoundBomb, SoundBomb}));
    // Opening again starts on the Description page.
    Click(start->HelpButton());
    QCOMPARE(help->Title()->text(), QString("Description"));
  }

  // The help window's page after its buttons were clicked, in order ("D" Description, "S"
  // Support): each click plays the bomb and builds its page again.
  void helpPagesFollowTheirButtons_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("title");
    QTest::newRow("as it opens") << "" << "Description";
    QTest::newRow("Description while it shows") << "D" << "Description";
    QTest::newRow("Support") << "S" << "Support";
    QTest::newRow("Support, then Description") << "SD" << "Description";
    QTest::newRow("Support twice") << "SS" << "Support";
  }
  void helpPagesFollowTheirButtons() {
    QFETCH(QString, clicks);
    QFETCH(QString, title);
    Click(start->HelpButton());
    sound.played.clear();
    for (QChar c : clicks) Click(c == 'D' ? help->DescriptionButton() : help->SupportButton());
    const HelpPage page = title == "Description" ? DescriptionPage() : SupportPage();
    QCOMPARE(help->Title()->text(), page.title);
    QCOMPARE(help->BodyCaption(), page.body);
    // The label shows one line for each line of the caption.
    QCOMPARE(help->Body()->text().split('\n'), page.body.split("\r\n"));
    QCOMPARE(sound.played, std::vector<std::int32_t>(static_cast<std::size_t>(clicks.size()), SoundBomb));
  }

  void helpCannotBeDragged() {
    Click(start->HelpButton());
    const QPoint before = help->View()->pos();
    QTest::mousePress(help->View(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!help->Dragging);
    QTest::mouseRelease(help->View(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(help->View()->pos(), before);
  }

  void helpTexts() {
    const HelpPage d = DescriptionPage();
    const QStringList lines = d.body.split("\r\n");
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) QVERIFY(line.startsWith("    "));
    QVERIFY(lines[1].endsWith("Lustran, Animal, Integrate, Gem and Baffling. "));
    QCOMPARE(lines[4], QString("    Enjoy!"));
    QVERIFY(!d.body.endsWith("\r\n"));
    const QStringList support = SupportPage().body.split("\r\n");
    QCOMPARE(support.size(), 3);
    QCOMPARE(support[0], QString("    Lustran Tumbrix"));
    QCOMPARE(support[1], QString("    E-Mail: support@example.org"));
  }

  // The main button's face after a run of mouse events: "move" over it, "press" and
  // "release" on it, "help" a move over the help button, "background" a move over the
  // window's background, "leave" the pointer leaving it.
  void mainButtonFaceFollowsTheMouse_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("face");  // STApic control
    QTest::newRow("a move over it") << QStringList{"move"} << "Picture4";
    QTest::newRow("a press") << QStringList{"press"} << "Picture5";
    QTest::newRow("a move while held") << QStringList{"press", "move"} << "Picture4";
    QTest::newRow("a release after the move") << QStringList{"press", "move", "release"} << "Picture3";
    QTest::newRow("then over another control") << QStringList{"move", "help"} << "Picture4";
    QTest::newRow("then out of it") << QStringList{"move", "leave"} << "Picture4";
    QTest::newRow("then over the background") << QStringList{"move", "background"} << "Picture3";
    QTest::newRow("back over it") << QStringList{"move", "background", "move"} << "Picture4";
  }
  void mainButtonFaceFollowsTheMouse() {
    QFETCH(QStringList, events);
    QFETCH(QString, face);
    PictureButton* b = start->MainButton();
    const auto move = [](QWidget* w, Qt::MouseButtons held) {
      QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), Qt::NoButton,
                    held, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    };
    Qt::MouseButtons held = Qt::NoButton;
    for (const QString& event : events) {
      if (event == "move") move(b, held);
      if (event == "help") move(start->HelpButton(), held);
      if (event == "background") move(start->View(), held);
      if (event == "press") {
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        held = Qt::LeftButton;
      }
      if (event == "release") {
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
        held = Qt::NoButton;
      }
      if (event == "leave") {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
      }
    }
    QVERIFY(SamePicture(b->GetPicture(), banks::Get("STApic", face.toLatin1().constData())));
    QVERIFY(sound.played.empty());
  }

  // While the panel is open it covers the main button: every point of the button belongs to
  // the panel or its controls.
  void theOpenPanelCoversTheMainButton() {
    Click(start->MainButton());
    const QRect button = start->MainButton()->geometry();
    for (int y = button.top(); y <= button.bottom(); y += 5) {
      for (int x = button.left(); x <= button.right(); x += 5) {
        const QWidget* at = start->View()->childAt(x, y);
        QVERIFY2(at == start->Panel() || start->Panel()->isAncestorOf(at), qPrintable(QString("%1, %2").arg(x).arg(y)));
      }
    }
  }

  void mainButtonHoverFace() {
    PictureButton* b = start->MainButton();
    QTest::mouseMove(b, QPoint(10, 10));
    QMouseEvent overButton(QEvent::MouseMove, QPointF(10, 10), QPointF(b->mapToGlobal(QPoint(10, 10))),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &overButton);
    QVERIFY(SamePicture(b->GetPicture(), banks::Get("STApic", "Picture4")));
    QMouseEvent overBackground(QEvent::MouseMove, QPointF(5, 5), QPointF(start->View()->mapToGlobal(QPoint(5, 5))),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(start->View(), &overBackground);
    QVERIFY(SamePicture(b->GetPicture(), banks::Get("STApic", "Picture3")));
  }

  void exitPlaysTheBombAndEndsTheProgram() {
    Click(start->ExitButton());
    QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
    QCOMPARE(exits, 1);
  }

  // The real game windows: each entry opens its window at its design size, and the
  // window's exit brings the launcher back, unloading the window or, for the Baffling game,
  // only hiding it. Twice, so the second visit rebuilds what the first unloaded.
  void gameWindowsReturnToTheLauncher_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("exitCentre");  // in window pixels
    QTest::addColumn<bool>("staysLoaded");
    QTest::newRow("Lustran") << 0 << QSize(437, 525) << QPoint(346, 368) << false;
    QTest::newRow("Animal") << 1 << QSize(437, 526) << QPoint(346, 368) << false;
    QTest::newRow("Integrate") << 2 << QSize(568, 528) << QPoint(414, 462) << false;
    QTest::newRow("Rorer Udu") << 3 << QSize(737, 519) << QPoint(625, 426) << false;
    QTest::newRow("Cross") << 4 << QSize(965, 578) << QPoint(272, 532) << false;
    QTest::newRow("Large Drop") << 5 << QSize(1003, 693) << QPoint(156, 680) << false;
    QTest::newRow("Super Baffling") << 6 << QSize(637, 536) << QPoint(299, 512) << true;
  }
  void gameWindowsReturnToTheLauncher() {
    QFETCH(int, entry);
    QFETCH(QSize, size);
    QFETCH(QPoint, exitCentre);
    QFETCH(bool, staysLoaded);
    testing::FakePause pause;  // takes no time and runs nothing
    Env().pause = &pause;
    std::unique_ptr<Window> game = kFactories[entry](navigator);
    navigator.games[entry] = game.get();
    for (int visit = 0; visit < 2; ++visit) {
      Click(start->MainButton());
      Click(start->Entry(entry));
      QVERIFY(game->IsVisible());
      QVERIFY(!start->IsVisible());
      QCOMPARE(game->View()->size(), size);
      QWidget* exit = game->View()->childAt(exitCentre);
      QVERIFY(qobject_cast<PictureButton*>(exit));
      sound.played.clear();
      QTest::mouseClick(exit, Qt::LeftButton, {}, exit->mapFrom(game->View(), exitCentre));
      QCOMPARE(sound.played, std::vector<std::int32_t>{SoundBomb});
      QVERIFY(start->IsVisible());
      QVERIFY(!game->IsVisible());
      QCOMPARE(game->IsLoaded(), staysLoaded);
      // The launcher only showed again: its music went on and never started over.
      QCOMPARE(music.played, QStringList{"/game/sound/101.mid"});
      QVERIFY(start->MusicTimer()->isActive());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    navigator.games[entry] = nullptr;
  }

  // What is at the path: "file", "missing", "folder", "fifo", "device", "unreadable",
  // "link" (to a readable file) or "dangling link".
  void fileExists_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("exists");
    QTest::newRow("a readable file") << "file" << true;
    QTest::newRow("an empty file") << "empty" << true;
    QTest::newRow("a link to a file") << "link" << true;
    QTest::newRow("a missing file") << "missing" << false;
    QTest::newRow("a dangling link") << "dangling link" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a device") << "device" << false;
    QTest::newRow("an unreadable file") << "unreadable" << false;
  }
  void fileExists() {
    QFETCH(QString, kind);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("x");
    t.close();
    QString path = dir.filePath("path");
    if (kind == "file") path = target;
    if (kind == "empty") QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    if (kind == "link") QVERIFY(QFile::link(target, path));
    if (kind == "dangling link") QVERIFY(QFile::link(dir.filePath("nothing"), path));
    if (kind == "folder") QVERIFY(QDir(dir.path()).mkdir("path"));
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == "device") path = QStringLiteral("/dev/null");
    if (kind == "unreadable") {
      // Permission bits do not stop the superuser.
      if (::geteuid() == 0) QSKIP("running as root: every file is readable");
      path = target;
      QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    bool result = !exists;
    QVERIFY(testing::FinishesWithin(std::chrono::seconds(5), [&] { result = StartWindow::FileExists(path); }, path));
    QCOMPARE(result, exists);
  }

  // The launcher's resources of this kind: the program carries none; this test carries
  // CUSTOM 101.
  void saveFileFromRes_data() {
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("before");  // what is at the path first: "", "file" or "folder"
    QTest::addColumn<QString>("folder");  // the folder of the path inside the temporary one
    QTest::addColumn<bool>("saved");
    QTest::newRow("the resource, by number") << QVariant(101) << "CUSTOM" << "" << "" << true;
    QTest::newRow("the resource, by name") << QVariant("101") << "CUSTOM" << "" << "" << true;
    QTest::newRow("over a file") << QVariant(101) << "CUSTOM" << "file" << "" << true;
    QTest::newRow("no such resource") << QVariant(102) << "CUSTOM" << "" << "" << false;
    QTest::newRow("no such type") << QVariant(101) << "WAVE" << "" << "" << false;
    QTest::newRow("a resource the program carries none of") << QVariant(1) << "RCDATA" << "" << "" << false;
    QTest::newRow("an id that leaves its type") << QVariant("../CUSTOM/101") << "X" << "" << "" << false;
    QTest::newRow("a type that climbs") << QVariant("101") << ".." << "" << "" << false;
    QTest::newRow("a missing resource keeps the file") << QVariant(102) << "CUSTOM" << "file" << "" << false;
    QTest::newRow("a folder at the path") << QVariant(101) << "CUSTOM" << "folder" << "" << false;
    QTest::newRow("a missing folder") << QVariant(101) << "CUSTOM" << "" << "no/such" << false;
  }
  void saveFileFromRes() {
    QFETCH(QVariant, id);
    QFETCH(QString, type);
    QFETCH(QString, before);
    QFETCH(QString, folder);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(folder.isEmpty() ? QStringLiteral("out.bin") : folder + "/out.bin");
    if (before == "file") {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("old");
    }
    if (before == "folder") QVERIFY(QDir(dir.path()).mkdir("out.bin"));
    QCOMPARE(StartWindow::SaveFileFromRes(id, type, path), saved);
    QFile resource(":/resource/CUSTOM/101");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    if (saved)
      QCOMPARE(Contents(path), resource.readAll());
    else if (before == "file")
      QCOMPARE(Contents(path), QByteArray("old"));
    else if (before == "folder")
      QVERIFY(QFileInfo(path).isDir());
    else
      QVERIFY(!QFileInfo::exists(path));
    // Nothing else is left in the folder: no half-written copy beside the path.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(left, (saved || !before.isEmpty()) ? QStringList{"out.bin"} : QStringList{});
  }

  // The web address comes from the help page's setting; only http and https addresses with
  // a host reach the desktop.
  void homePage_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("opened");  // empty: refused
    QTest::newRow("no setting: the example address") << "" << "https://www.example.org/";
    QTest::newRow("http") << "http://games.example.net/tumbrix" << "http://games.example.net/tumbrix";
    QTest::newRow("https with a query") << "https://example.net/a?b=c" << "https://example.net/a?b=c";
    QTest::newRow("capitals") << "HTTPS://Example.NET/X" << "https://example.net/X";
    QTest::newRow("blanks around it") << "  https://example.net/  " << "https://example.net/";
    QTest::newRow("a file") << "file:///etc/passwd" << "";
    QTest::newRow("a script") << "javascript:alert(1)" << "";
    QTest::newRow("ftp") << "ftp://example.net/" << "";
    QTest::newRow("a mail address") << "mailto:someone@example.net" << "";
    QTest::newRow("no host") << "https://" << "";
    QTest::newRow("no scheme") << "www.example.net" << "";
    QTest::newRow("a command") << "xdg-open https://example.net/" << "";
    QTest::newRow("a blank in the host") << "https://exa mple.net/" << "";
    QTest::newRow("an option") << "--help" << "";
  }
  void homePage() {
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    testing::MemorySettings settings;
    if (!setting.isEmpty()) settings.values[{"Support", "Web"}] = setting;
    Env().settings = &settings;
    QList<QUrl> urls;
    start->SetUrlOpener([&](const QUrl& url) {
      urls << url;
      return true;
    });
    QCOMPARE(start->OpenHomePage(), !opened.isEmpty());
    start->Label1Click();
    const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened), QUrl(opened)};
    QCOMPARE(urls, expected);
    QVERIFY(sound.played.empty());
  }

  // A FIFO or a folder where the settings file belongs: the Support page does not wait for
  // it and shows the example addresses.
  void supportPageWithoutASettingsFile_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a folder") << false;
  }
  void supportPageWithoutASettingsFile() {
    QFETCH(bool, fifo);
    const QString path = IniSettingsStore::UserFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);  // this test program's own settings folder
    if (fifo)
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
      QVERIFY(QDir().mkpath(path));
    Click(start->HelpButton());
    const bool finished = testing::FinishesWithin(std::chrono::seconds(5), [&] { Click(help->SupportButton()); }, path);
    const QString body = help->BodyCaption();
    fifo ? QFile::remove(path) : QDir(path).removeRecursively();
    QVERIFY(finished);
    QCOMPARE(body, QString("    Lustran Tumbrix\r\n    E-Mail: support@example.org\r\n    https://www.example.org/"));
  }

  void homePageReportsWhenTheDesktopFails() {
    start->SetUrlOpener([](const QUrl&) { return false; });
    QVERIFY(!start->OpenHomePage());
  }
};

QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
