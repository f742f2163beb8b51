/*
 * Checks the nine windows of a soak run and gives back the first broken rule as text, or an empty
 * string when all hold. BrokenRule() looks first at what concerns the windows together, the one
 * shown and the mouse grab, and then sends each window through WindowRules() to the rules of its
 * own type. For the games these check the state the game holds and compare it with what the
 * controls show. The rules describe windows at rest, so they must be checked between actions and
 * not from inside an animation.
 */
#include "tests/soak/rules.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "balls/baffling_window.h"
#include "balls/large_drop_window.h"
#include "blocks/blocks_windows.h"
#include "common/imagebank.h"
#include "common/twips.h"
#include "common/caption.h"
#include "common/widgets.h"
#include "memory/memory_window.h"

namespace soak {

namespace {

// Ends the surrounding function with the formatted text when the condition fails, so it fits only
// functions that return a QString. The arguments of the text are evaluated only on a failure. The
// do-while makes it one statement, which lets it stand under a for without braces.
#define RULE(holds, ...)                                   \
  do {                                                     \
    if (!(holds)) return QString::asprintf(__VA_ARGS__);   \
  } while (0)

// Whether a control of a loaded view is shown as part of it (the view itself may be hidden).
bool Shown(const QWidget* control) { return control && control->isVisibleTo(control->window()); }

bool Caption(const QLabel* label, const QString& text) { return label && label->text() == text; }

// ---- falling-block windows ----

QString BlocksRules(lt::blocks::BlocksWindow& w) {
  using lt::blocks::BlocksGame;
  using lt::blocks::BoardCells;
  const BlocksGame& g = w.Game();
  const int width = g.W();
  // Covers the whole stored area and not just the field. Cells of the border must stay 0: with
  // columns counted from 1, a piece number in column 0 means that something was written outside
  // the field.
  for (int c = BoardCells::kMinCol; c <= BoardCells::kMaxCol; ++c) {
    for (int r = BoardCells::kMinRow; r <= BoardCells::kMaxRow; ++r) {
      const int v = g.Board(c, r);
      const bool field = c >= 1 && c <= width && r >= 1 && r <= BlocksGame::kRows;
      RULE(field ? v >= 0 && v <= 7 : v == 0, "cell (%d, %d) holds %d", c, r, v);
    }
  }
  RULE(g.Score >= 0, "score %lld", static_cast<long long>(g.Score));
  RULE(g.LinesInLevel >= 0 && g.LinesInLevel <= 5, "rows in level %d", g.LinesInLevel);
  RULE(g.PieceCount >= 0, "piece count %d", g.PieceCount);
  RULE(g.Running == 0 || g.Running == 1, "running %d", g.Running);
  RULE(g.CurrentKind >= 0 && g.CurrentKind <= 7 && g.NextKind >= 0 && g.NextKind <= 7, "kinds %d, %d",
       g.CurrentKind, g.NextKind);
  RULE(g.RotationState >= 0 && g.RotationState <= 4, "rotation %d", g.RotationState);
  RULE(g.Landed >= 0 && g.Landed <= 2, "landed %d", g.Landed);
  RULE(g.PieceLocked == 0, "a lock left unfinished");
  // Columns of the field start at 1, so a 0 here is taken as no piece, and the cells aren't
  // checked.
  if (g.PieceCol[2] != 0) {
    // Rows may go up to -1, two above the first row of the field, so a piece can still stand
    // partly over the top.
    for (int i = 1; i <= 4; ++i)
      RULE(g.PieceCol[i] >= 1 && g.PieceCol[i] <= width && g.PieceRow[i] >= -1 && g.PieceRow[i] <= BlocksGame::kRows,
           "piece cell %d at (%d, %d)", i, g.PieceCol[i], g.PieceRow[i]);
  }
  // The state above has to hold even for a closed window; the rest compares it with controls,
  // which are read only while the window is loaded.
  if (!w.IsLoaded()) return {};

  RULE(g.Level >= 1, "level %d", g.Level);
  const QString shown[4] = {g.Label2, g.Label4, g.Label6, g.Label8};
  for (int i = 0; i < 4; ++i)
    RULE(Caption(w.Label(i), shown[i]), "label %d shows \"%s\", the game holds \"%s\"", i,
         qPrintable(w.Label(i)->text()), qPrintable(shown[i]));
  // The load shows 0 for the three counters whatever they hold, until the next change.
  auto counter = [](const QString& caption, long long value) {
    // With 12 pieces counted, "12" and "0" pass and "11" fails.
    return caption == QString::number(value) || caption == QStringLiteral("0");
  };
  RULE(g.Label2 == QString::number(g.Level), "level %d shown as \"%s\"", g.Level, qPrintable(g.Label2));
  RULE(counter(g.Label4, g.PieceCount) && counter(g.Label6, g.LinesInLevel) && counter(g.Label8, g.Score),
       "counters %d, %d, %lld shown as \"%s\", \"%s\", \"%s\"", g.PieceCount, g.LinesInLevel,
       static_cast<long long>(g.Score), qPrintable(g.Label4), qPrintable(g.Label6), qPrintable(g.Label8));

  RULE(w.Image3()->isEnabled() == g.Image3Enabled && w.Image4()->isEnabled() == g.Image4Enabled &&
           w.Image7()->isEnabled() == g.Image7Enabled && w.Image8()->isEnabled() == g.Image8Enabled,
       "buttons differ from the game's");
  RULE(w.Timer1()->isActive() == g.TimerEnabled, "timer %s, the game has it %s",
       w.Timer1()->isActive() ? "running" : "stopped", g.TimerEnabled ? "on" : "off");
  RULE(w.Timer1()->interval() == g.TimerInterval && g.TimerInterval > 0, "interval %d, the game's %d",
       w.Timer1()->interval(), g.TimerInterval);
  // The timer and the pause button must both follow Running exactly. Together with the checks
  // above, which tie the controls to the game, this also shows that the real timer stands still in
  // a stopped game.
  RULE(g.TimerEnabled == (g.Running == 1) && g.Image4Enabled == (g.Running == 1),
       "running %d with the timer %s and pause %s", g.Running, g.TimerEnabled ? "on" : "off",
       g.Image4Enabled ? "enabled" : "disabled");
  // Only one direction is checked: in a game that isn't running, continue may be enabled or not.
  RULE(!(g.Image8Enabled && g.Running == 1), "continue enabled in a running game");
  if (w.Image5(0)) {
    for (int i = 0; i < BlocksGame::kRingTiles; ++i)
      RULE(w.Image5(i)->GetPicture() == g.Image5[i], "ring tile %d differs from the game's", i);
  }
  return {};
}

// ---- ball windows ----

// The cells hold the templates only (or, where `extra` allows it, another picture); no ball
// stands above an empty cell, and no empty column stands left of a filled one.
QString BoardRules(const lt::balls::BallBoard& b, const std::function<bool(int, const lt::Picture&)>& extra) {
  using lt::balls::kColumns;
  // Cell x + y * kColumns lies in column x, and y counts upwards from the bottom row.
  const int rows = b.Geometry().rows;
  RULE(b.CellCount() == rows * kColumns, "%d cells", b.CellCount());
  for (int i = 0; i < b.CellCount(); ++i) {
    const lt::Picture& p = b.picBall(i).picture;
    RULE(p == b.picBlank || p == b.picBlack || p == b.picGreen || p == b.PicBlue || (extra && extra(i, p)),
         "cell %d holds a picture that is no ball and no empty cell", i);
  }
  // Comparing each cell with the one right above it is enough for the whole column. An empty cell
  // at x = 0, y = 0 under a filled one at y = 1 is reported as column 1, row 2, since the text
  // counts from 1.
  for (int x = 0; x < kColumns; ++x)
    for (int y = 0; y + 1 < rows; ++y)
      RULE(!b.IsEmpty(x + y * kColumns) || b.IsEmpty(x + (y + 1) * kColumns),
           "a ball in column %d, row %d above an empty cell", x + 1, y + 2);
  for (int x = 0; x + 1 < kColumns; ++x) {
    // The loop above has shown that nothing stands over an empty cell, so an empty bottom cell
    // means an empty column. The two loops can't change places.
    if (!b.IsEmpty(x)) continue;
    for (int right = x + 1; right < kColumns; ++right)
      RULE(b.IsEmpty(right), "column %d empty, column %d filled", x + 1, right + 1);
  }
  return {};
}

QString BafflingRules(lt::balls::PaopaoWindow& w) {
  const lt::balls::BafflingGame& g = w.Game();
  const auto* ui = w.ui();
  // Without controls there is nothing to compare, and the board is skipped as well.
  if (!ui) return {};
  if (QString broken = BoardRules(g.board, nullptr); !broken.isEmpty()) return broken;
  RULE(g.BoardScore >= 0, "board score %d", g.BoardScore);
  RULE(g.TotalScore >= 0 && g.BoardsCleared >= 0 && g.BoardsLeft >= 0, "score %g, cleared %g, left %g",
       g.TotalScore, g.BoardsCleared, g.BoardsLeft);
  static const QStringList kResults = {"Label6", "0", "Lost!", "WIN!"};
  RULE(kResults.contains(g.BoardResult), "board result \"%s\"", qPrintable(g.BoardResult));
  RULE(Caption(ui->Label2, lt::CaptionText(g.TotalScore)) && Caption(ui->Label4, lt::CaptionText(g.BoardsCleared)) &&
           Caption(ui->Label5, lt::CaptionText(g.BoardsLeft)),
       "counters shown as \"%s\", \"%s\", \"%s\"", qPrintable(ui->Label2->text()), qPrintable(ui->Label4->text()),
       qPrintable(ui->Label5->text()));
  RULE(Shown(ui->Picture29) == g.overlayVisible, "overlay %s, the game has it %s", Shown(ui->Picture29) ? "shown" : "hidden",
       g.overlayVisible ? "shown" : "hidden");
  RULE(Shown(ui->Picture35) == g.tilePanelVisible, "tile panel differs from the game's");
  RULE(ui->Timer1->isActive() == g.timerEnabled, "preview timer differs from the game's");
  // A preview timer that runs in a hidden window breaks the rule; in a shown window it may run or
  // not.
  RULE(w.IsVisible() || !g.timerEnabled, "the previews run while the window is hidden");
  RULE(Shown(ui->Label10) == g.label10Visible && Shown(ui->Label11) == g.label11Visible, "inert labels differ");
  RULE(Shown(ui->Picture5) == g.picture5Visible, "Picture5 differs from the game's");
  for (std::size_t k = 0; k < g.previews.size(); ++k)
    for (std::size_t j = 0; j < 3; ++j)
      RULE(ui->previewImages[k][j]->GetPicture() == g.previews[k][j], "preview %zu image %zu differs", k + 1, j + 1);
  return {};
}

QString LargeDropRules(lt::balls::Paopao2Window& w) {
  const lt::balls::LargeDropGame& g = w.Game();
  const auto* ui = w.ui();
  if (!ui) return {};
  // A lost board stands covered with the lost picture, its cells locked, until the next deal.
  static const lt::Picture lost = lt::banks::Get("pp2pic", "Picture3");
  // The count is tested first, as a board without cells has no cell 0 to ask. That cell's lock
  // stands for the whole board.
  const bool locked = g.board.CellCount() > 0 && !g.board.IsEnabled(0);
  // The lost picture passes only on a locked board; the same picture on a board in play is
  // reported.
  if (QString broken = BoardRules(g.board, [&](int, const lt::Picture& p) { return locked && p == lost; });
      !broken.isEmpty())
    return broken;
  RULE(g.lblCurrentScore >= 0, "score %d", g.lblCurrentScore);
  // The caption may trail the real score but not pass it: with 120 points held, 80 shown is
  // accepted and 130 isn't.
  const double shownScore = lt::CaptionNumber(g.Label4);
  RULE(shownScore >= 0 && shownScore <= g.lblCurrentScore, "score %d shown as \"%s\"", g.lblCurrentScore,
       qPrintable(g.Label4));
  RULE(g.Label3 >= 0 && g.Label7 >= 0, "boards %g, credits %g", g.Label3, g.Label7);
  RULE(g.Label8 == lt::CaptionText(g.Label7), "credits %g with the shadow \"%s\"", g.Label7, qPrintable(g.Label8));
  const auto& kinds = lt::balls::LargeDropGame::kDrawnKinds;
  RULE(std::find(std::begin(kinds), std::end(kinds), g.ThemeKind) != std::end(kinds), "theme kind %d", g.ThemeKind);
  RULE(Caption(ui->Label3, lt::CaptionText(g.Label3)) && Caption(ui->Label4, g.Label4) &&
           Caption(ui->Label7, lt::CaptionText(g.Label7)) && Caption(ui->Label8, g.Label8),
       "counters shown as \"%s\", \"%s\", \"%s\", \"%s\"", qPrintable(ui->Label3->text()), qPrintable(ui->Label4->text()),
       qPrintable(ui->Label7->text()), qPrintable(ui->Label8->text()));
  RULE(Shown(ui->Picture9) == g.themePanelVisible, "theme panel differs from the game's");
  RULE(Shown(ui->Label6) == g.label6Visible, "inert label differs");
  return {};
}

// ---- the memory window ----

QString MemoryRules(lt::MemoryWindow& w) {
  using namespace lt::memory;
  const MemoryGame& g = w.Game();
  if (!w.IsLoaded()) return {};
  int count[kPairs + 1] = {};
  for (int i = 0; i < kCards; ++i) {
    // This has to come before the next line, which uses the tag as an index; slot 0 counts the
    // cards without a pair.
    RULE(g.Tag(i) >= 0 && g.Tag(i) <= kPairs, "card %d of pair %d", i, g.Tag(i));
    ++count[g.Tag(i)];
  }
  // A board is either dealt in full or not at all. Before the first deal all tags are 0, so the
  // loop over the pairs is skipped.
  const bool dealt = count[0] == 0;
  RULE(dealt || count[0] == kCards, "%d cards without a pair after a deal", count[0]);
  for (int p = 1; dealt && p <= kPairs; ++p) RULE(count[p] == 2, "pair %d on %d cards", p, count[p]);
  int faceUp = 0;
  for (int i = 0; i < kCards; ++i) {
    // g.Shown() gives the pair number whose face the card shows, 0 for the back; it isn't the
    // Shown() helper above, which asks about controls.
    RULE(g.Shown(i) == 0 || g.Shown(i) == g.Tag(i), "card %d of pair %d shows the face of pair %d", i, g.Tag(i),
         g.Shown(i));
    if (g.Shown(i) != 0 && !g.Found(g.Tag(i))) ++faceUp;
  }
  RULE(faceUp <= 2, "%d cards of unfound pairs face up", faceUp);
  RULE(g.Score() >= 0 && g.RevealHelps() >= 0 && g.TimeHelps() >= 0, "score %d, helps %d and %d", g.Score(),
       g.RevealHelps(), g.TimeHelps());
  // Level 0 is the state before the first deal. Stages have no upper limit here.
  RULE(g.Level() >= 0 && g.Level() <= kLevelsPerStage && g.Stage() >= 1, "stage %d, level %d", g.Stage(), g.Level());
  RULE(g.LevelPoints() >= 0 && g.LevelPoints() <= 10 * kPairs && g.LevelPoints() % 10 == 0, "level points %d",
       g.LevelPoints());
  RULE(g.BarWidth() >= 0 && g.BarWidth() <= kBarDesign, "time bar %d twips", g.BarWidth());
  RULE(g.FaceSet() >= 1 && g.FaceSet() <= kFaceSets, "face set %d", g.FaceSet());
  // An animation runs to its end inside the click that starts it, so a flag of one that is still
  // set now was left behind.
  RULE(!g.Busy(), "cards ignore clicks with no animation running");
  RULE(!g.LevelCompleteVisible(), "the level-complete picture stays");
  // Clicks and the clock go together: cards that can be turned without time running break the
  // rule, and so do locked cards while it runs.
  RULE(g.CardsEnabled() == g.TimerRunning(), "cards %s with the time bar %s", g.CardsEnabled() ? "enabled" : "disabled",
       g.TimerRunning() ? "running" : "stopped");
  RULE(g.NewGameEnabled(), "New Game disabled with no deal running");

  const std::pair<QLabel*, int> counters[] = {
      {w.ScoreLabel(), g.Score()},           {w.LevelLabel(), g.Level()},         {w.StageLabel(), g.Stage()},
      {w.RevealHelpsLabel(), g.RevealHelps()}, {w.TimeHelpsLabel(), g.TimeHelps()}, {w.LevelPointsLabel(), g.LevelPoints()}};
  for (const auto& [label, value] : counters)
    RULE(lt::CaptionNumber(label->text()) == value, "\"%s\" shown for %d", qPrintable(label->text()), value);
  for (int i = 0; i < kCards; ++i) {
    // The face is looked up by the number shown, which the loop further up has already tied to the
    // card's own pair.
    const lt::Picture& expected = g.Shown(i) != 0 ? w.Face(g.Shown(i)) : w.Back();
    RULE(w.Card(i)->GetPicture() == expected, "card %d shows another picture than the game's", i);
    RULE(w.Card(i)->isEnabled() == g.CardsEnabled(), "card %d enabled differs from the game's", i);
  }
  RULE(w.NewGameButton()->isEnabled() == g.NewGameEnabled(), "New Game enabled differs from the game's");
  RULE(w.Timer()->isActive() == g.TimerRunning(), "timer differs from the game's");
  RULE(Shown(w.TimeUpPanel()) == g.TimeUpVisible(), "time-up panel differs from the game's");
  RULE(Shown(w.LevelComplete()) == g.LevelCompleteVisible(), "level-complete picture differs from the game's");
  RULE(w.TimeBar()->width() == lt::Px(g.BarWidth()), "time bar %d px for %d twips", w.TimeBar()->width(),
       g.BarWidth());
  return {};
}

// ---- launcher and help ----

QString LauncherRules(lt::StartWindow& w) {
  // Unlike the games, the launcher must be loaded at all times, even while a game is shown in its
  // place.
  RULE(w.IsLoaded(), "the launcher unloaded");
  RULE(w.Music().MusicSeconds() >= 1 && w.Music().MusicSeconds() <= 1397, "music tick %d", w.Music().MusicSeconds());
  // Turning the number back into text rejects captions that only look right: "3.5" gives track 3,
  // and "3" differs from "3.5".
  const int track = static_cast<int>(lt::CaptionNumber(w.Music().Label10()));
  RULE(track >= 1 && track <= 9 && w.Music().Label10() == QString::number(track), "track label \"%s\"",
       qPrintable(w.Music().Label10()));
  RULE(w.MusicTimer()->isActive(), "the music timer stopped");
  return {};
}

QString HelpRules(lt::HelpWindow& w) {
  if (!w.IsLoaded()) return {};
  // The settings do not change during a run: the pages are read once.
  static const lt::HelpPage pages[2] = {lt::DescriptionPage(), lt::SupportPage()};
  // The title decides which page is meant; a title of neither page falls through to the last line.
  for (const lt::HelpPage& page : pages)
    if (w.Title()->text() == page.title) {
      RULE(w.BodyCaption() == page.body, "the %s page shows another text", qPrintable(page.title));
      return {};
    }
  return QStringLiteral("help title \"%1\"").arg(w.Title()->text());
}

// Picks the rules by the real type of the window. A type without a branch gives a text and so
// counts as broken, which keeps a new kind of window from going unchecked.
QString WindowRules(lt::Window& w) {
  if (auto* blocks = dynamic_cast<lt::blocks::BlocksWindow*>(&w)) return BlocksRules(*blocks);
  if (auto* baffling = dynamic_cast<lt::balls::PaopaoWindow*>(&w)) return BafflingRules(*baffling);
  if (auto* largeDrop = dynamic_cast<lt::balls::Paopao2Window*>(&w)) return LargeDropRules(*largeDrop);
  if (auto* memory = dynamic_cast<lt::MemoryWindow*>(&w)) return MemoryRules(*memory);
  if (auto* start = dynamic_cast<lt::StartWindow*>(&w)) return LauncherRules(*start);
  if (auto* help = dynamic_cast<lt::HelpWindow*>(&w)) return HelpRules(*help);
  return QStringLiteral("a window the rules do not know");
}

}  // namespace

QString BrokenRule(Program& program) {
  // The launcher, or help, or one game: exactly one window is shown.
  QStringList shown;
  for (int i = 0; i < Program::kWindows; ++i)
    if (program.All()[i]->IsVisible()) shown << QString::fromLatin1(Program::Label(i));
  // No window at all is as wrong as two.
  if (shown.size() != 1)
    return QStringLiteral("%1 windows shown (%2)").arg(shown.size()).arg(shown.join(QStringLiteral(", ")));
  // A mouse grab left on a hidden window would take every click of the player.
  if (const QWidget* grabber = QWidget::mouseGrabber(); grabber && !grabber->isVisible())
    return QStringLiteral("a hidden widget holds the mouse");
  for (int i = 0; i < Program::kWindows; ++i) {
    const lt::Window& w = *program.All()[i];
    // A drag follows the mouse only while the window is shown and holds it.
    if (w.Dragging && !(w.IsVisible() && QWidget::mouseGrabber() == w.View()))
      return QString::fromLatin1(Program::Label(i)) + QStringLiteral(": dragging without the mouse");
    const QString broken = WindowRules(*program.All()[i]);
    // The label tells which window is meant, as in "memory: New Game disabled with no deal
    // running". The first broken rule ends the check, so later windows aren't looked at.
    if (!broken.isEmpty()) return QString::fromLatin1(Program::Label(i)) + QStringLiteral(": ") + broken;
  }
  return {};
}

}  // namespace soak
