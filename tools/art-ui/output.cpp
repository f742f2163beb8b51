/*
 * Checks drawn pictures against the catalogue and writes them to the asset folders. Bank and
 * Window look up the entry and hand its file name, size and format to Save, which writes the file
 * and then records it. ReportUndrawn and WriteSheets work from those records, so they belong after
 * the drawing. A failed lookup, size check or asset write is printed and counted, and the run goes
 * on.
 */
#include "tools/art-ui/output.h"

#include <QDir>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "common/catalogue.h"

namespace art {

void Output::Bank(const std::string& bank, const std::string& control, const QImage& img) {
  Bank(bank, control, lt::kNoIndex, img);
}

void Output::Bank(const std::string& bank, const std::string& control, int index, const QImage& img) {
  const lt::BankSpec* b = lt::FindBank(bank);
  // An unknown bank leaves spec null as well, so it ends in the same error as an unknown control.
  const lt::PictureSpec* spec = b ? b->Find(control, index) : nullptr;
  if (!spec) {
    std::fprintf(stderr, "not in the catalogue: %s.%s(%d)\n", bank.c_str(), control.c_str(), index);
    ++errors_;
    return;
  }
  Save(bank, spec->FileName(), spec->width, spec->height, spec->format == lt::PicFormat::Cursor, img);
}

void Output::Window(const std::string& window, const std::string& name, const QImage& img) {
  const lt::WindowPictureSpec* spec = lt::FindWindowPicture(window, name);
  if (!spec) {
    std::fprintf(stderr, "not in the catalogue: window picture %s/%s\n", window.c_str(), name.c_str());
    ++errors_;
    return;
  }
  Save(window, spec->FileName(), spec->width, spec->height, spec->format == lt::PicFormat::Cursor, img);
}

void Output::Save(const std::string& folder, const std::string& file, int w, int h, bool cursor,
                  const QImage& img) {
  // Nothing is scaled here: a picture one pixel off is refused and not written.
  if (img.width() != w || img.height() != h) {
    std::fprintf(stderr, "%s/%s: drawn %d x %d, catalogue says %d x %d\n", folder.c_str(), file.c_str(),
                 img.width(), img.height(), w, h);
    ++errors_;
    return;
  }
  const QString dir = assets_ + "/" + QString::fromStdString(folder);
  // Does nothing when the folder exists. If it cannot be made, the write below fails and reports
  // it.
  QDir().mkpath(dir);
  const QString path = dir + "/" + QString::fromStdString(file);
  QImageWriter writer(path);
  bool ok = false;
  // Cursors need their transparency and go out as PNG. JPEG has no alpha channel, so other
  // pictures are made opaque first. The format is set by hand and does not follow from the file's
  // extension.
  if (cursor) {
    writer.setFormat("png");
    writer.setCompression(9);
    ok = writer.write(img.convertToFormat(QImage::Format_ARGB32));
  } else {
    writer.setFormat("jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(true);
    ok = writer.write(img.convertToFormat(QImage::Format_RGB32));
  }
  if (!ok) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    ++errors_;
    return;
  }
  ++written_;
  // Recorded after a successful write, so a picture that failed is also listed as undrawn. The
  // image itself is kept only if sheets will be made.
  files_[folder].push_back(file);
  if (!sheets_.isEmpty()) drawn_[folder].emplace_back(file, img);
}

void Output::Preview(const std::string& name, const QImage& img) {
  if (sheets_.isEmpty()) return;
  QDir().mkpath(sheets_);
  img.save(sheets_ + "/preview-" + QString::fromStdString(name) + ".png");
}

void Output::ReportUndrawn() const {
  auto drawn = [this](const std::string& folder, const std::string& file) {
    auto it = files_.find(folder);
    return it != files_.end() && std::find(it->second.begin(), it->second.end(), file) != it->second.end();
  };
  std::map<std::string, int> undrawn;
  for (const lt::BankSpec& bank : lt::Catalogue())
    for (const lt::PictureSpec& pic : bank.pictures)
      if (!drawn(bank.name, pic.FileName())) ++undrawn[bank.name];
  // The suffix keeps a window's count apart from that of a bank with the same name.
  for (const lt::WindowPictureSpec& pic : lt::WindowPictures())
    if (!drawn(pic.window, pic.FileName())) ++undrawn[pic.window + " (window)"];
  for (const auto& [folder, n] : undrawn) std::printf("  not drawn here: %s, %d pictures\n", folder.c_str(), n);
}

void Output::WriteSheets() {
  if (sheets_.isEmpty()) return;
  QDir().mkpath(sheets_);
  for (auto& [folder, pictures] : drawn_) {
    // Shelf packing at twice the size, each picture over a checker with its name below.
    const int maxWidth = 1800, gap = 10, caption = 14;
    int x = gap, y = gap, shelf = 0, width = 0;
    std::vector<QPoint> at;
    for (auto& [name, img] : pictures) {
      const int w = img.width() * 2, h = img.height() * 2 + caption;
      // Starts a new shelf unless the picture is already first on one. Two pictures 500 wide take
      // 1000 each: the first moves x from 10 to 1020, and 1020 + 1000 + 10 exceeds 1800, so the
      // second goes below.
      if (x + w + gap > maxWidth && x > gap) {
        x = gap;
        y += shelf + gap;
        shelf = 0;
      }
      at.emplace_back(x, y);
      x += w + gap;
      width = std::max(width, x);
      shelf = std::max(shelf, h);
    }
    // The sheet is as wide as its longest shelf, and the height adds the last shelf, which y does
    // not yet include.
    QImage sheet(width, y + shelf + gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const QImage& img = pictures[i].second;
      const QRect r(at[i], img.size() * 2);
      // Squares of 8 pixels; the intersection cuts those that would stick out past the picture.
      for (int cy = 0; cy < r.height(); cy += 8)
        for (int cx = 0; cx < r.width(); cx += 8)
          p.fillRect(QRect(r.left() + cx, r.top() + cy, 8, 8).intersected(r),
                     ((cx + cy) / 8) % 2 ? QColor(0xe0, 0xe0, 0xe0) : QColor(0xff, 0xff, 0xff));
      p.drawImage(r, img);
      p.setPen(Qt::black);
      // The baseline lies in the 14 pixels that the packing added to each picture's height.
      p.drawText(QPoint(r.left(), r.bottom() + 12), QString::fromStdString(pictures[i].first));
    }
    p.end();
    sheet.save(sheets_ + "/" + QString::fromStdString(folder) + ".png");
  }
}

}  // namespace art
