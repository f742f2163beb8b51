/*
 * Builds the window's controls, passes clicks to the game as method calls, and copies the game's
 * fields back into the controls when the game sends a notice. The game holds the state and the
 * notice handlers just read it, so a handler can run again without harm. The controls exist from
 * BuildControls until ControlsDestroyed; handlers test for them or for the view first.
 */
#include "balls/large_drop_window.h"

#include <QApplication>

#include "balls/ball_windows.h"
#include "common/caption.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt::balls {

namespace {

// One theme button: the kind it passes to the game and the names of its two pictures. Kind 2 has
// no row, since it has no pictures to draw.
struct ThemeButtonDesign {
  int kind;
  const char* released;
  const char* pressed;
};
// Top to bottom: Picture10, Picture12, Picture13, Picture15, Picture16, Picture17, Picture18.
constexpr ThemeButtonDesign kThemeButtons[7] = {
    {.kind = 1, .released = "Picture15", .pressed = "Picture16"},
    {.kind = 3, .released = "Picture19", .pressed = "Picture20"},
    {.kind = 4, .released = "Picture21", .pressed = "Picture22"},
    {.kind = 5, .released = "Picture23", .pressed = "Picture24"},
    {.kind = 6, .released = "Picture25", .pressed = "Picture26"},
    {.kind = 7, .released = "Picture28", .pressed = "Picture29"},
    {.kind = 8, .released = "Picture30", .pressed = "Picture31"},
};

Picture Own(const char* name) { return WindowPicture("PAOpao2", name); }

}  // namespace

Paopao2Window::Paopao2Window(Navigator& navigator)
    : Window(QStringLiteral("PAOpao2"), 15045, 10395), navigator_(navigator), game_(*this) {}

void Paopao2Window::BuildControls(WindowView& view) {
  QPalette pal = view.palette();
  pal.setColor(QPalette::Window, QColor(0x40, 0, 0));
  view.setPalette(pal);
  const Picture cursor = banks::Get("paopic", "Picture27");
  Controls& c = controls_.emplace();

  c.Picture6 = MakeBox(&view, Own("Picture6"), 110, 120, 14850, 9795);
  // The board is larger than its frame and starts above and left of it, so the frame clips all
  // four sides: 420 at the left, 720 at the top, 330 at the right (15600 - 420 - 14850) and 85 at
  // the bottom.
  c.picMain = new BoardView(c.Picture6, game_, -420, -720, 15600, 10600);

  c.Picture4 = MakeBox(&view, Own("Picture4"), 0, 10000, 15060, 390);
  c.Picture5 = PaoButton(c.Picture4, "Picture7", "Picture8", 420, 60, 975, 285, cursor, [this] { game_.NewGame(); });
  c.Picture7 = PaoButton(c.Picture4, "Picture9", "Picture10", 1860, 60, 975, 285, cursor, [this] { Exit(); });
  const QFont counters = DesignFont(QStringLiteral("Arial Black"), 12);
  const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
  c.Label3 = MakeLabel(c.Picture4, 3940, 20, 735, 375, QStringLiteral("0"), counters, highlightText);
  c.Label4 = MakeLabel(c.Picture4, 5880, 20, 1260, 300, QStringLiteral("0"), counters, highlightText);
  c.Picture8 = PaoButton(c.Picture4, "Picture11", "Picture12", 7410, 40, 300, 300, cursor,
                         [this] { game_.OpenThemePanel(); });
  const QFont plain = DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
  c.Label5 = MakeLabel(c.Picture4, 10440, 0, 975, 375, QString(), plain, Qt::black);
  c.Label6 = MakeLabel(c.Picture4, 13680, 0, 855, 375, QString(), plain, Qt::black);
  c.Label6->hide();
  OnClick(c.Label5, [this] { game_.Label5Click(); });
  OnClick(c.Label6, [this] { game_.Label6Click(); });
  c.Timer1 = new QTimer(c.Picture4);  // has no tick handler

  c.Picture9 = MakeBox(&view, Own("Picture9"), 4800, 1935, 5070, 8085);
  c.Picture9->hide();
  for (std::size_t i = 0; i < 7; ++i) {
    const ThemeButtonDesign& b = kThemeButtons[i];
    // The step of 900 leaves a gap of 60 between buttons 840 high. The last one starts at 6340 and
    // ends at 7180, above the close button at 7395.
    c.themeButtons[i] = PaoButton(c.Picture9, b.released, b.pressed, 350, 940 + 900.0 * static_cast<double>(i),
                                  4320, 840, cursor, [this, kind = b.kind] { game_.ThemeButton(kind); });
  }
  c.Picture14 = PaoButton(c.Picture9, "Picture13", "Picture14", 3540, 7395, 1125, 465, cursor,
                          [this] { game_.CloseThemePanel(); });
  // The shadow first, so the credits stand in front of it.
  const QFont credits = DesignFont(QStringLiteral("Arial Black"), 36, false, true);
  c.Label8 = MakeLabel(c.Picture9, 1980, 7125, 1215, 1095, QStringLiteral("5"), credits, Qt::black);
  c.Label7 = MakeLabel(c.Picture9, 1920, 7080, 1215, 1095, QStringLiteral("5"), credits, QColor(0xFF, 0xFF, 0x80));
}

void Paopao2Window::Load() {
  const Epoch::Stamp serial = Serial();
  game_.Load();
  // The game's load runs events between its deals, so the window may have been unloaded, or even
  // loaded again, by now; the stamp taken beforehand tells.
  if (!StillLoaded(serial)) return;
  CountersChanged();
  PanelChanged();
}

void Paopao2Window::ControlsDestroyed() {
  // Emptied first, so that a notice arriving from here on finds no controls instead of dangling
  // pointers.
  controls_.reset();
  game_.Unloaded();
}

void Paopao2Window::Exit() {
  PlaySoundEffect(SoundBomb);
  Unload();
  navigator_.ShowLauncher();
}

void Paopao2Window::CentreAndShow() {
  // The labels and the timer take the game's state before the window appears. The game has set
  // timerEnabled by then, so this starts Timer1.
  CountersChanged();
  InertChanged();
  CentreOnScreen(*this);
  if (View()) View()->show();
}

void Paopao2Window::PaintNow() {
  // repaint() draws before it returns, whereas update() would wait for the event loop, which does
  // not run while the reward picture stands.
  if (View()) View()->repaint();
}

// The finish panel and the score lie outside the window.
void Paopao2Window::CountersChanged() {
  if (!controls_) return;
  controls_->Label3->setText(CaptionText(game_.Label3));
  controls_->Label4->setText(game_.Label4);
  controls_->Label7->setText(CaptionText(game_.Label7));
  controls_->Label8->setText(game_.Label8);
}

void Paopao2Window::PanelChanged() {
  if (controls_) controls_->Picture9->setVisible(game_.themePanelVisible);
}

void Paopao2Window::InertChanged() {
  if (!controls_) return;
  controls_->Label6->setVisible(game_.label6Visible);
  QTimer& timer = *controls_->Timer1;
  // A running timer is left alone, so a repeated notice does not restart its interval.
  if (!game_.timerEnabled) timer.stop();
  else if (!timer.isActive()) timer.start(1000);
}

}  // namespace lt::balls

namespace lt {

std::unique_ptr<Window> MakePaopao2Window(Navigator& navigator) {
  return std::make_unique<balls::Paopao2Window>(navigator);
}

}  // namespace lt
