// lt-art-content: draws the content pictures of the image banks into an asset folder.
//
//   lt-art-content <assets-dir> [bank-or-window ...]   write the pictures (all, or only those named)
//   lt-art-content --check <assets-dir>   read every picture back and check its size
//   lt-art-content --sheet <assets-dir> <name> <out.png> [scale [count]]   contact sheet of one
//       bank or window, or of one control with <bank>:<control> (scale 2 unless given; only the first count pictures when given)
//
// Run with QT_QPA_PLATFORM=offscreen. Everything is drawn from fixed seeds, so two runs write
// the same files.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/catalogue.h"
#include "tools/art-content/art.h"
#include "tools/art-content/gif.h"
#include "tools/art-content/jpeg.h"

namespace {

// Decides which catalogue pictures belong to this program. Generate and Check both filter with it,
// so the set that is written and the set that is checked stay the same. In a tile-set bank only
// controls whose names begin with "Image" count, and DrawBankPicture relies on that prefix when it
// cuts the number out of the name.
bool OwnsBankPicture(const lt::BankSpec& bank, const lt::PictureSpec& pic) {
  if (bank.tileSetShape) return pic.control.rfind("Image", 0) == 0;
  const std::string& b = bank.name;
  if (b == "PYGOpic" || b == "pp2pic" || b == "PAOPAO2PICA" || b == "PAOPAO2picb" || b == "paopao3PIC")
    return true;
  if (b == "paopic") return pic.control == "Picture32";
  // DrawBankPicture subtracts 8 from these control numbers, so the three controls become card
  // faces 1, 2 and 3.
  if (b == "fjfjkjpic") return pic.control == "Picture9" || pic.control == "Picture10" || pic.control == "Picture11";
  if (b == "STApic") return pic.control == "Image1" || pic.control == "Image2";
  return false;
}

// Window pictures are picked by the start of their names, so a new "ring..." or "preview..." entry
// in the catalogue is taken up without a change here.
bool OwnsWindowPicture(const lt::WindowPictureSpec& pic) {
  if (pic.window == "paopao")
    return pic.name.rfind("ring", 0) == 0 || pic.name.rfind("preview", 0) == 0;
  if (pic.window == "PAOpao2") return pic.name.rfind("ball", 0) == 0;
  return false;
}

// Call this only for pictures that OwnsBankPicture accepts. The control name is cut at a fixed
// place and the rest goes to std::stoi, which throws when no digits follow. "Image7" gives set 7.
QImage DrawBankPicture(const lt::BankSpec& bank, const lt::PictureSpec& pic) {
  if (bank.tileSetShape) {
    int set = std::stoi(pic.control.substr(5));
    return art::TilePicture(bank.name, set, pic.index, pic.width);
  }
  if (bank.name == "PYGOpic") return art::PygoBall(pic.index);
  if (bank.name == "paopic") return art::EmptyCell(pic.index);
  // "Picture10" loses its seven letters, leaving 10, and 10 - 8 makes card face 2.
  if (bank.name == "fjfjkjpic") return art::CardFace(std::stoi(pic.control.substr(7)) - 8, pic.index);
  if (bank.name == "STApic") return art::TitleStrip(std::stoi(pic.control.substr(5)));
  // With the banks above taken out, the accepted banks that get here are pp2pic, PAOPAO2PICA,
  // PAOPAO2picb and paopao3PIC.
  return art::DropPicture(bank.name, pic.control, pic.index);
}

// Checks the header of a written BMP. Bytes 28 and 29 hold the bits per pixel, low byte first, so
// 24 must read as 24 then 0. The size test comes before the indexing because a short file gives
// fewer than 30 bytes.
bool Bmp24(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray h = f.read(30);
  return h.size() == 30 && h[0] == 'B' && h[1] == 'M' && quint8(h[28]) == 24 && h[29] == 0;
}

// Mean difference per channel between what was drawn and what a decoder reads back.
double ReadBackError(const QImage& img, const QString& path) {
  QImage back(path);
  // An unreadable file loads as a null image whose size cannot match a real drawing. The huge
  // error then fails each limit that Save sets.
  if (back.size() != img.size()) return 1e9;
  double err = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QRgb a = img.pixel(x, y), b = back.pixel(x, y);
      err += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  // Three channels per pixel: if each channel of each pixel is off by 2, the result is 2.0.
  return err / (3.0 * img.width() * img.height());
}

// Writes the picture and then proves the file by reading it back, so true means more than a
// finished write. The two lossy routes are held to a mean error limit, the BMP route to its
// header.
bool Save(const QImage& img, lt::PicFormat format, const QString& path) {
  switch (format) {
    case lt::PicFormat::Gif:  // 256 colours at most
      // Cutting down to a palette may cost more colour than JPEG does, hence the wider limit of 8
      // against 6.
      return art::WriteGif(img, path) && ReadBackError(img, path) < 8.0;
    case lt::PicFormat::Bmp:
      // BMP keeps the pixels as they are, so only the depth needs proof: the conversion gives
      // three bytes per pixel and Bmp24 confirms 24 bits in the file.
      return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP") && Bmp24(path);
    case lt::PicFormat::Jpeg:
    case lt::PicFormat::Cursor:
      return art::WriteJpeg(img, path, 92) && ReadBackError(img, path) < 6.0;
  }
  return false;
}

// Converts to one common format first, so equal pixels give equal hashes whatever format the
// drawer returned. RGB32 uses four bytes per pixel, which leaves no row padding to disturb the
// hash.
QByteArray PixelHash(const QImage& img) {
  QImage i = img.convertToFormat(QImage::Format_RGB32);
  return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()),
                                  QCryptographicHash::Sha1);
}

// Draws, compares and saves each owned picture. An empty "only" set means no filter; otherwise it
// holds bank and window names together. One failure is enough for exit code 1, but the run still
// goes on to the remaining pictures.
int Generate(const QString& root, const std::set<std::string>& only) {
  int failures = 0, written = 0;
  for (const lt::BankSpec& bank : lt::Catalogue()) {
    if (!only.empty() && !only.count(bank.name)) continue;
    // Starts afresh for each bank, so equal pictures in two different banks are not reported.
    std::map<QByteArray, std::string> seen;
    for (const lt::PictureSpec& pic : bank.pictures) {
      if (!OwnsBankPicture(bank, pic)) continue;
      QImage img = DrawBankPicture(bank, pic);
      // A picture of the wrong size is never saved; it counts as a failure and the loop moves on.
      if (img.width() != pic.width || img.height() != pic.height) {
        std::fprintf(stderr, "%s/%s: drawn at the wrong size\n", bank.name.c_str(), pic.FileName().c_str());
        ++failures;
        continue;
      }
      QByteArray h = PixelHash(img);
      bool sameAllowed = bank.name == "paopic" && pic.index == 1;
      // emplace keeps the first file name for a hash, which is the name the message shows. A
      // repeat is only a warning: the picture is still saved and the failure count stays as it
      // was.
      auto [it, fresh] = seen.emplace(h, pic.FileName());
      if (!fresh && !sameAllowed)
        std::fprintf(stderr, "%s: %s has the same pixels as %s\n", bank.name.c_str(), pic.FileName().c_str(), it->second.c_str());
      QDir().mkpath(root + "/" + QString::fromStdString(bank.name));
      QString path = root + "/" + QString::fromStdString(bank.name) + "/" + QString::fromStdString(pic.FileName());
      if (!Save(img, pic.format, path)) {
        std::fprintf(stderr, "%s: could not be written\n", path.toLocal8Bit().constData());
        ++failures;
      }
      ++written;
    }
  }
  for (const lt::WindowPictureSpec& pic : lt::WindowPictures()) {
    if (!OwnsWindowPicture(pic) || (!only.empty() && !only.count(pic.window))) continue;
    QDir().mkpath(root + "/" + QString::fromStdString(pic.window));
    QImage img = art::BallWindowPicture(pic.window, pic.name, pic.width, pic.height);
    QString path = root + "/" + QString::fromStdString(pic.window) + "/" + QString::fromStdString(pic.FileName());
    // The size test stands first, so a wrongly sized picture fails without Save touching the disk.
    if (img.size() != QSize(pic.width, pic.height) || !Save(img, pic.format, path)) {
      std::fprintf(stderr, "%s: could not be written\n", path.toLocal8Bit().constData());
      ++failures;
    }
    ++written;
  }
  std::printf("%d pictures written, %d failures\n", written, failures);
  return failures ? 1 : 0;
}

// Reads back every picture this program owns from an asset folder and checks its size.
int Check(const QString& root) {
  int bad = 0, read = 0;
  // Tests one file. A missing file reports an invalid size and fails the first test. The size
  // alone may come from the header, so the full read follows to catch damaged pixel data.
  auto one = [&](const std::string& folder, const std::string& file, int w, int h) {
    QString path = root + "/" + QString::fromStdString(folder) + "/" + QString::fromStdString(file);
    QImageReader reader(path);
    QSize size = reader.size();
    if (size != QSize(w, h) || reader.read().isNull()) {
      std::fprintf(stderr, "%s: missing, unreadable or of the wrong size\n", path.toLocal8Bit().constData());
      ++bad;
    }
    ++read;
  };
  for (const lt::BankSpec& bank : lt::Catalogue())
    for (const lt::PictureSpec& pic : bank.pictures)
      if (OwnsBankPicture(bank, pic)) one(bank.name, pic.FileName(), pic.width, pic.height);
  for (const lt::WindowPictureSpec& pic : lt::WindowPictures())
    if (OwnsWindowPicture(pic)) one(pic.window, pic.FileName(), pic.width, pic.height);
  std::printf("%d pictures read, %d bad\n", read, bad);
  return bad ? 1 : 0;
}

// One sheet: every picture of the bank or window at twice its size, labelled, a row per
// control (wrapped when long).
int Sheet(const QString& root, const std::string& spec, const QString& out, int scale, int firstItems) {
  // w and h are the sizes the catalogue asks for, not those of the file; the difference is what
  // the red marks below show.
  struct Item { QString file, label, control; int w, h; };
  std::vector<Item> items;
  // "bank:control" shows one control (array) of a bank only.
  std::string only;
  std::string name = spec;
  // "Form2:Image3" splits into the name Form2 and the control Image3. Without a colon "only" stays
  // empty and lets every control through.
  if (auto colon = spec.find(':'); colon != std::string::npos) {
    name = spec.substr(0, colon);
    only = spec.substr(colon + 1);
  }
  if (const lt::BankSpec* bank = lt::FindBank(name)) {
    for (const auto& p : bank->pictures)
      if (only.empty() || p.control == only)
        items.push_back({QString::fromStdString(p.FileName()),
                       QString::fromStdString(p.index == lt::kNoIndex ? p.control : p.control + "(" + std::to_string(p.index) + ")"),
                       QString::fromStdString(p.control), p.width, p.height});
  }
  for (const auto& p : lt::WindowPictures())
    if (p.window == name && (only.empty() || p.name == only))
      items.push_back({QString::fromStdString(p.FileName()), QString::fromStdString(p.name), QString::fromStdString(p.name), p.width, p.height});
  // Reached when the name is unknown and also when the control after the colon matches nothing.
  if (items.empty()) {
    std::fprintf(stderr, "no bank or window named %s\n", name.c_str());
    return 2;
  }
  // A count of 0, which main passes when none is given, means no limit.
  if (firstItems > 0 && int(items.size()) > firstItems) items.resize(firstItems);
  const int pad = 6, label = 14, maxWidth = 1800;
  // Lay out: rows by control when the pictures are small, else flowing.
  struct Place { int x, y; };
  std::vector<Place> at;
  int x = pad, y = pad, rowH = 0, width = 0;
  QString lastControl;
  for (const Item& it : items) {
    // The cell is at least 48 wide to leave room for the label. A 23 x 23 picture at scale 2 is 46
    // wide, so it takes a 48 x 60 cell with the 14 high label.
    int cw = std::max(it.w * scale, 48), ch = it.h * scale + label;
    bool newRow = x + cw + pad > maxWidth || (it.control != lastControl && !lastControl.isEmpty() && it.w <= 40);
    // The x > pad test stops a break on a row that is still empty, so a picture wider than the
    // limit gets a row to itself and not a blank one above it.
    if (newRow && x > pad) { x = pad; y += rowH + pad; rowH = 0; }
    at.push_back({x, y});
    x += cw + pad;
    rowH = std::max(rowH, ch);
    // x already includes the gap after the cell, so the sheet gets its right margin from this too.
    width = std::max(width, x);
    lastControl = it.control;
  }
  QImage sheet(width, y + rowH + pad, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 66));
  QPainter p(&sheet);
  QFont f("Liberation Sans");
  f.setPixelSize(10);
  p.setFont(f);
  const QString dir = root + "/" + QString::fromStdString(name) + "/";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    QImage img(dir + it.file);
    QRect r(at[i].x, at[i].y, it.w * scale, it.h * scale);
    // A file that cannot be loaded shows as a dark red block. One of the wrong size is stretched
    // to its place and gets a small bright red corner.
    if (img.isNull()) {
      p.fillRect(r, QColor(120, 0, 0));
    } else {
      p.drawImage(r, img);
      if (img.size() != QSize(it.w, it.h)) p.fillRect(QRect(r.topLeft(), QSize(6, 6)), Qt::red);
    }
    p.setPen(QColor(220, 220, 220));
    p.drawText(QRect(at[i].x, at[i].y + it.h * scale, std::max(it.w * scale, 48), label), Qt::AlignLeft | Qt::AlignVCenter, it.label);
  }
  // The painter must let go of the image before it is saved.
  p.end();
  return sheet.save(out, "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and text drawing need the application object. arguments() also leaves out the options
  // that Qt takes for itself.
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() >= 5 && args[1] == "--sheet")
    return Sheet(args[2], args[3].toStdString(), args[4], args.size() > 5 ? args[5].toInt() : 2,
                 args.size() > 6 ? args[6].toInt() : 0);
  if (args.size() == 3 && args[1] == "--check") return Check(args[2]);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: lt-art-content <assets-dir> [bank ...] | --check <assets-dir> | --sheet <assets-dir> <name> <out.png> [scale [count]]\n");
    return 2;
  }
  std::set<std::string> only;
  // With no names given the set stays empty, which Generate reads as everything.
  for (int i = 2; i < args.size(); ++i) only.insert(args[i].toStdString());
  return Generate(args[1], only);
}
