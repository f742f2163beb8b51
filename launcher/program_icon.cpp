#include "launcher/program_icon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QPixmap>
#include <memory>
#include <optional>

#include "common/decode.h"

namespace lt {

namespace {

// The icon's pictures: they decode in the background from the moment the icon is made, and
// the first use of the icon (the first window's creation) makes the icon of them, on the GUI
// thread, waiting for what is not decoded yet. Every copy of the icon shares them.
class IconPictures {
 public:
  explicit IconPictures(std::vector<DecodeJob> jobs) : decode_(std::move(jobs)) {}

  const QIcon& Icon() {
    if (!icon_) {
      QIcon& icon = icon_.emplace();
      for (QImage& image : decode_.Take())
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return *icon_;
  }

 private:
  BackgroundDecode decode_;
  std::optional<QIcon> icon_;
};

// An icon engine that hands every question to the icon made of the decoded pictures.
class ProgramIconEngine final : public QIconEngine {
 public:
  explicit ProgramIconEngine(std::shared_ptr<IconPictures> pictures) : pictures_(std::move(pictures)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("lt-program-icon"); }
  QIconEngine* clone() const override { return new ProgramIconEngine(pictures_); }

 private:
  QIcon Icon() const { return pictures_->Icon(); }
  std::shared_ptr<IconPictures> pictures_;
};

}  // namespace

QIcon ProgramIcon() {
  std::vector<DecodeJob> jobs;
  QDirIterator it(QStringLiteral(":/icons/hicolor"), {QStringLiteral("lustran-tumbrix.png")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    jobs.push_back({path, "png", QFileInfo(path).size()});
  }
  return QIcon(new ProgramIconEngine(std::make_shared<IconPictures>(std::move(jobs))));
}

}  // namespace lt
