// The falling-block engine's tick with a lock that removes four rows, and a full repaint of
// the Gem window (20 x 20 board), both on the offscreen platform. Every paint of the window
// draws the board from the state, so the repaint is what a paint of the whole board costs.
#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "blocks/blocks_windows.h"
#include "common/services.h"

using namespace lt::blocks;

namespace {

class NoHost final : public BlocksHost {
 public:
  void DrawTile(const lt::Picture&, double, double) override {}
  void FillBlack(double, double, double, double) override {}
};

// Rows 17..20 full but for column W, and a standing I in column W that rests on the floor.
void SetUpFourRows(BlocksGame& g) {
  for (int r = 17; r <= 20; ++r)
    for (int c = 1; c < g.W(); ++c) g.Board(c, r) = 1 + (c + r) % 7;
  g.Running = 1;
  g.CurrentKind = 2;
  g.NextKind = 3;
  g.RotationState = 2;
  const int rows[5] = {0, 20, 19, 18, 17};
  for (int i = 1; i <= 4; ++i) {
    g.PieceCol[i] = g.W();
    g.PieceRow[i] = rows[i];
  }
  g.Landed = 1;
  g.LinesInLevel = 0;
}

lt::blocks::BlocksWindow& GemWindow() {
  static lt::WindowNavigator nowhere;  // the exit button is not clicked
  static std::unique_ptr<lt::Window> window = [] {
    auto w = lt::MakeForm1Window(nowhere);
    w->Show();
    // Paints reach the view only once the window system has exposed it.
    for (int i = 0; i < 1000 && !w->View()->windowHandle()->isExposed(); ++i)
      QCoreApplication::processEvents();
    return w;
  }();
  return static_cast<BlocksWindow&>(*window);
}

void BM_TickFourRowsEngineOnly(benchmark::State& state) {
  NoHost host;
  BlocksGame game(kForm1Design);
  game.SetHost(&host);
  game.ResetControls();
  game.Level = 1;
  for (auto _ : state) {
    SetUpFourRows(game);
    game.Tick();
    benchmark::DoNotOptimize(game.Score);
  }
}
BENCHMARK(BM_TickFourRowsEngineOnly);

void BM_TickFourRowsGemWindow(benchmark::State& state) {
  BlocksWindow& w = GemWindow();
  BlocksGame& game = w.Game();
  game.KeyDown(13);
  for (auto _ : state) {
    SetUpFourRows(game);
    game.Tick();
    w.View()->repaint();  // the drawing reaches the screen
    benchmark::DoNotOptimize(game.Score);
  }
  game.KeyDown(27);
}
BENCHMARK(BM_TickFourRowsGemWindow)->Unit(benchmark::kMicrosecond);

// A paused Gem game with all 400 cells locked.
void FillGemBoard(BlocksGame& game) {
  game.KeyDown(13);
  game.PauseGame();
  for (int c = 1; c <= 20; ++c)
    for (int r = 1; r <= 20; ++r) game.Board(c, r) = 1 + (c * 3 + r) % 7;
}

void BM_GemRepaintEngineOnly(benchmark::State& state) {
  NoHost host;
  BlocksGame game(kForm1Design);
  game.SetHost(&host);
  game.ResetControls();
  FillGemBoard(game);
  for (auto _ : state) game.Repaint();
}
BENCHMARK(BM_GemRepaintEngineOnly)->Unit(benchmark::kMicrosecond);

void BM_GemFullRepaint(benchmark::State& state) {
  BlocksWindow& w = GemWindow();
  BlocksGame& game = w.Game();
  FillGemBoard(game);
  for (auto _ : state) w.View()->repaint();
  game.KeyDown(27);
}
BENCHMARK(BM_GemFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lt::InstallDefaultServices();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
