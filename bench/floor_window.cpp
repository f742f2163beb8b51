// The floor that the launcher's start is measured against: a bare Qt 6 frameless window
// showing one picture (the launcher's background), and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setPixmap(QPixmap(QStringLiteral(LT_SOURCE_DIR "/assets/start/background.jpg")));
  window.show();
  return app.exec();
}
