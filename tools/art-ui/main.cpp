// lt-art-ui: draws the pictures of the user interface into the asset folders.
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "tools/art-ui/output.h"
#include "tools/art-ui/paint.h"
#include "tools/art-ui/scenes.h"

namespace art {

// The released image is returned so that the caller can lay it on a preview without drawing it
// again.
QImage Faces(Output& out, const std::string& bank, int released, int pressed,
             const std::function<QImage(Face)>& draw, const char* prefix) {
  const QImage up = draw(Face::Released);
  out.Bank(bank, prefix + std::to_string(released), up);
  out.Bank(bank, prefix + std::to_string(pressed), draw(Face::Pressed));
  return up;
}

// Works on a converted copy, so base stays as it was. The painter is ended before the image is
// returned, because an image must not be handed on with a painter still active on it.
QImage Drawn(const QImage& base, const std::function<void(QPainter&)>& draw) {
  QImage img = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  Begin(p);
  draw(p);
  p.end();
  return img;
}

// 15 twips make one pixel at 96 dpi. Halves round away from zero: 1000 twips are 66.67 and give
// 67.
int Px(double twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

void DrawCursors(Output& out) {
  const QImage hand = HandCursor();
  for (const char* bank : {"JMVUPIC", "UVGOPIC", "jctspic", "KPispic", "DSWU1PIC", "dswupic2", "DSWU3PIC",
                           "DSWU4PIC", "Form2", "paopic", "fjfjkjpic"})
    out.Bank(bank, "Picture27", hand);
  out.Window("start", "Picture11", hand);
  out.Window("start", "Label14", hand);
  out.Window("HELP", "Picture27", hand);
  out.Window("blocks", "Picture11", hand);
}

}  // namespace art

int main(int argc, char** argv) {
  // Must exist before the first QFont is made or text is drawn.
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr,
                 "usage: lt-art-ui <assets folder> [--sheets <folder>] [--only "
                 "launcher|blocks|balls|memory|cursors]\n");
    return 2;
  }
  QString sheets, only;
  // Options are read as name and value pairs, so a last name with no value after it is passed
  // over.
  for (int i = 2; i + 1 < args.size(); i += 2) {
    if (args[i] == "--sheets")
      sheets = args[i + 1];
    else if (args[i] == "--only")
      only = args[i + 1];
  }
  art::Output out(args[1], sheets);
  auto wanted = [&](const char* part) { return only.isEmpty() || only == part; };
  if (wanted("cursors")) art::DrawCursors(out);
  if (wanted("launcher")) art::DrawLauncher(out);
  if (wanted("blocks")) art::DrawBlocks(out);
  if (wanted("balls")) art::DrawBalls(out);
  if (wanted("memory")) art::DrawMemory(out);
  out.WriteSheets();
  // After a partial run the list would name the pictures of the parts that were left out.
  if (only.isEmpty()) out.ReportUndrawn();
  std::printf("%d pictures written, %d errors\n", out.written(), out.errors());
  return out.errors() == 0 ? 0 : 1;
}
