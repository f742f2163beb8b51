#include "common/imagebank.h"

#include <QImageReader>
#include <map>
#include <string>

namespace lt {

namespace {

// Decodes one embedded picture. A missing or broken file still yields a picture object of
// its own (an empty one), so identities stay distinct.
Picture Decode(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return std::make_shared<const QPixmap>(QPixmap::fromImage(reader.read()));
}

}  // namespace

}  // namespace lt

namespace lt::banks {

namespace {

struct LoadedBank {
  std::map<std::pair<std::string, int>, Picture> pictures;
};

std::map<std::string, LoadedBank, std::less<>>& Loaded() {
  static std::map<std::string, LoadedBank, std::less<>> loaded;
  return loaded;
}

int decoded = 0;

LoadedBank* LoadBank(std::string_view name) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(name); it != loaded.end()) return &it->second;
  const BankSpec* spec = FindBank(name);
  if (!spec) return nullptr;
  LoadedBank bank;
  for (const PictureSpec& p : spec->pictures) {
    bank.pictures[{p.control, p.index}] = Decode(ResourcePath(name, p));
    ++decoded;
  }
  return &loaded.emplace(std::string(name), std::move(bank)).first->second;
}

}  // namespace

QString ResourcePath(std::string_view bank, const PictureSpec& spec) {
  return QStringLiteral(":/assets/%1/%2")
      .arg(QString::fromUtf8(bank.data(), static_cast<int>(bank.size())),
           QString::fromStdString(spec.FileName()));
}

Picture Get(std::string_view bank, std::string_view control, int index) {
  LoadedBank* loaded = LoadBank(bank);
  if (!loaded) return nullptr;
  auto it = loaded->pictures.find({std::string(control), index});
  return it == loaded->pictures.end() ? nullptr : it->second;
}

void Load(std::string_view bank) { LoadBank(bank); }

bool IsLoaded(std::string_view bank) { return Loaded().find(bank) != Loaded().end(); }

int DecodedCount() { return decoded; }

}  // namespace lt::banks

namespace lt {

Picture WindowPicture(std::string_view window, std::string_view name) {
  static std::map<std::pair<std::string, std::string>, Picture> cache;
  const auto key = std::make_pair(std::string(window), std::string(name));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const WindowPictureSpec* spec = FindWindowPicture(window, name);
  if (!spec) return nullptr;
  const QString path = QStringLiteral(":/assets/%1/%2")
                           .arg(QString::fromStdString(spec->window),
                                QString::fromStdString(spec->FileName()));
  Picture picture = Decode(path);
  cache.emplace(key, picture);
  return picture;
}

}  // namespace lt
