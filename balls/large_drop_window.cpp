#include "balls/large_drop_window.h"

#include <QApplication>

#include "balls/ball_windows.h"
#include "common/app.h"
#include "common/fonts.h"
#include "common/imagebank.h"
#include "common/services.h"
#include "common/twips.h"

namespace lt::balls {

namespace {

struct ThemeButtonDesign {
  int kind;
  const char* released;
  const char* pressed;
};
// Top to bottom: Picture10, Picture12, Picture13, Picture15, Picture16, Picture17, Picture18.
constexpr ThemeButtonDesign kThemeButtons[7] = {
    {1, "Picture15", "Picture16"}, {3, "Picture19", "Picture20"}, {4, "Picture21", "Picture22"},
    {5, "Picture23", "Picture24"}, {6, "Picture25", "Picture26"}, {7, "Picture28", "Picture29"},
    {8, "Picture30", "Picture31"},
};

PictureBox* Panel(QWidget* parent, const char* picture, double left, double top, double width, double height) {
  auto* box = new PictureBox(parent, WindowPicture("PAOpao2", picture));
  box->SetAutoSize(false);
  box->setGeometry(PxRect(left, top, width, height));
  return box;
}

}  // namespace

Paopao2Window::Paopao2Window() : Window(QStringLiteral("PAOpao2"), 15045, 10395), game_(*this) {}

void Paopao2Window::BuildControls(WindowView& view) {
  QPalette pal = view.palette();
  pal.setColor(QPalette::Window, QColor(0x40, 0, 0));
  view.setPalette(pal);
  const Picture cursor = banks::Get("paopic", "Picture27");

  Picture6 = Panel(&view, "Picture6", 110, 120, 14850, 9795);
  picMain = new BoardView(Picture6, game_, -420, -720, 15600, 10600);

  Picture4 = Panel(&view, "Picture4", 0, 10000, 15060, 390);
  Picture5 = PaoButton(Picture4, "Picture7", "Picture8", 420, 60, 975, 285, cursor, [this] { game_.NewGame(); });
  Picture7 = PaoButton(Picture4, "Picture9", "Picture10", 1860, 60, 975, 285, cursor, [this] { Exit(); });
  const QFont counters = DesignFont(QStringLiteral("Arial Black"), 12);
  const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
  Label3 = MakeLabel(Picture4, 3940, 20, 735, 375, QStringLiteral("0"), counters, highlightText);
  Label4 = MakeLabel(Picture4, 5880, 20, 1260, 300, QStringLiteral("0"), counters, highlightText);
  Picture8 = PaoButton(Picture4, "Picture11", "Picture12", 7410, 40, 300, 300, cursor,
                       [this] { game_.OpenThemePanel(); });
  const QFont plain = DesignFont(QStringLiteral("MS Sans Serif"), 8.25);
  Label5 = MakeLabel(Picture4, 10440, 0, 975, 375, QString(), plain, Qt::black);
  Label6 = MakeLabel(Picture4, 13680, 0, 855, 375, QString(), plain, Qt::black);
  Label6->hide();
  OnClick(Label5, [this] { game_.Label5Click(); });
  OnClick(Label6, [this] { game_.Label6Click(); });
  Timer1 = new QTimer(Picture4);  // has no tick handler

  Picture9 = Panel(&view, "Picture9", 4800, 1935, 5070, 8085);
  Picture9->hide();
  for (std::size_t i = 0; i < 7; ++i) {
    const ThemeButtonDesign& b = kThemeButtons[i];
    themeButtons[i] = PaoButton(Picture9, b.released, b.pressed, 350, 940 + 900.0 * static_cast<double>(i), 4320,
                                840, cursor, [this, kind = b.kind] { game_.ThemeButton(kind); });
  }
  Picture14 = PaoButton(Picture9, "Picture13", "Picture14", 3540, 7395, 1125, 465, cursor,
                        [this] { game_.CloseThemePanel(); });
  // The shadow first, so the credits stand in front of it.
  const QFont credits = DesignFont(QStringLiteral("Arial Black"), 36, false, true);
  Label8 = MakeLabel(Picture9, 1980, 7125, 1215, 1095, QStringLiteral("5"), credits, Qt::black);
  Label7 = MakeLabel(Picture9, 1920, 7080, 1215, 1095, QStringLiteral("5"), credits, QColor(0xFF, 0xFF, 0x80));
}

void Paopao2Window::Load() {
  const quint64 serial = Serial();
  game_.Load();
  if (!StillLoaded(serial)) return;
  CountersChanged();
  PanelChanged();
}

void Paopao2Window::ControlsDestroyed() {
  Picture6 = Picture4 = Picture9 = nullptr;
  picMain = nullptr;
  Picture5 = Picture7 = Picture8 = Picture14 = nullptr;
  themeButtons.fill(nullptr);
  Label3 = Label4 = Label5 = Label6 = Label7 = Label8 = nullptr;
  Timer1 = nullptr;
  game_.Unloaded();
}

void Paopao2Window::Exit() {
  PlaySoundEffect(SoundBomb);
  Unload();
  ShowLauncher();
}

void Paopao2Window::CentreAndShow() {
  CountersChanged();
  InertChanged();
  CentreOnScreen(*this);
  if (View()) View()->show();
}

void Paopao2Window::CellChanged(int index) {
  if (picMain) picMain->CellChanged(index);
}

void Paopao2Window::AllCellsChanged() {
  if (picMain) picMain->AllCellsChanged();
}

void Paopao2Window::PaintNow() {
  if (View()) View()->repaint();
}

// The finish panel and the score lie outside the window.
void Paopao2Window::CountersChanged() {
  if (!Label3) return;
  Label3->setText(CaptionText(game_.Label3));
  Label4->setText(game_.Label4);
  Label7->setText(CaptionText(game_.Label7));
  Label8->setText(game_.Label8);
}

void Paopao2Window::PanelChanged() {
  if (Picture9) Picture9->setVisible(game_.themePanelVisible);
}

void Paopao2Window::InertChanged() {
  if (!Label6) return;
  Label6->setVisible(game_.label6Visible);
  if (!game_.timerEnabled) Timer1->stop();
  else if (!Timer1->isActive()) Timer1->start(1000);
}

}  // namespace lt::balls

namespace lt {

std::unique_ptr<Window> MakePaopao2Window() { return std::make_unique<balls::Paopao2Window>(); }

}  // namespace lt
