#include "common/imagebank.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/decode.h"

namespace lt {

namespace {

// A window picture or a bank picture to decode, in the format the catalogue gives it.
template <typename Spec>
DecodeJob Job(QString path, const Spec& spec) {
  return {std::move(path), FormatExtension(spec.format), qint64{spec.width} * spec.height};
}

// A missing or broken file still yields a picture object of its own (an empty one), so
// identities stay distinct. Pixmaps are made on the GUI thread only.
Picture MakePicture(QImage image) {
  return std::make_shared<const QPixmap>(QPixmap::fromImage(std::move(image)));
}

// ":/assets/<folder>/<file>", where the pictures are embedded.
QString AssetPath(std::string_view folder, const std::string& file) {
  return QStringLiteral(":/assets/%1/%2")
      .arg(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())),
           QString::fromStdString(file));
}

QString WindowPicturePath(const WindowPictureSpec& spec) { return AssetPath(spec.window, spec.FileName()); }

using WindowPictureKey = std::pair<std::string, std::string>;

std::map<WindowPictureKey, Picture>& WindowCache() {
  static std::map<WindowPictureKey, Picture> cache;
  return cache;
}

struct LoadedBank {
  std::map<std::pair<std::string, int>, Picture> pictures;
};

std::map<std::string, LoadedBank, std::less<>>& Loaded() {
  static std::map<std::string, LoadedBank, std::less<>> loaded;
  return loaded;
}

int decoded = 0;

}  // namespace

namespace {

// What a window's load takes at once: its own pictures and the banks it names, each one not
// decoded yet, in one list of decodes.
struct PicturePlan {
  std::string window;
  std::vector<std::string> banks;  // as named, for matching a prefetch with its take
  std::vector<DecodeJob> jobs;
  std::vector<const WindowPictureSpec*> windowPictures;
  std::vector<const BankSpec*> bankSpecs;
};

PicturePlan Plan(std::string_view window, std::initializer_list<std::string_view> bankNames) {
  PicturePlan plan{std::string(window), {bankNames.begin(), bankNames.end()}, {}, {}, {}};
  if (!window.empty()) {
    for (const WindowPictureSpec& p : WindowPictures()) {
      if (p.window != window || WindowCache().count({p.window, p.name})) continue;
      plan.windowPictures.push_back(&p);
      plan.jobs.push_back(Job(WindowPicturePath(p), p));
    }
  }
  for (std::string_view name : bankNames) {
    const BankSpec* spec = FindBank(name);
    if (!spec || banks::IsLoaded(name) ||
        std::find(plan.bankSpecs.begin(), plan.bankSpecs.end(), spec) != plan.bankSpecs.end())
      continue;
    plan.bankSpecs.push_back(spec);
    for (const PictureSpec& p : spec->pictures)
      plan.jobs.push_back(Job(banks::ResourcePath(spec->name, p), p));
  }
  return plan;
}

// Keeps the images of a plan, in the order of its jobs, as the pictures the takes hand out.
// A picture or bank that was made in the meantime stays the one it is.
void Keep(const PicturePlan& plan, std::vector<QImage> images) {
  auto image = images.begin();
  for (const WindowPictureSpec* p : plan.windowPictures)
    WindowCache().emplace(WindowPictureKey{p->window, p->name}, MakePicture(std::move(*image++)));
  for (const BankSpec* spec : plan.bankSpecs) {
    if (banks::IsLoaded(spec->name)) {
      image += static_cast<std::ptrdiff_t>(spec->pictures.size());
      continue;
    }
    LoadedBank bank;
    for (const PictureSpec& p : spec->pictures) {
      bank.pictures[{p.control, p.index}] = MakePicture(std::move(*image++));
      ++decoded;
    }
    Loaded().emplace(spec->name, std::move(bank));
  }
}

// A decode started ahead of its take, and what it decodes.
struct Prefetch {
  PicturePlan plan;
  BackgroundDecode decode;
};

std::optional<Prefetch>& Prefetched() {
  static std::optional<Prefetch> prefetched;
  return prefetched;
}

}  // namespace

void PrefetchPictures(std::string_view window, std::initializer_list<std::string_view> bankNames) {
  PicturePlan plan = Plan(window, bankNames);
  if (plan.jobs.empty()) return;
  std::vector<DecodeJob> jobs = std::move(plan.jobs);
  Prefetched().emplace(Prefetch{std::move(plan), BackgroundDecode(std::move(jobs))});
}

void PreparePictures(std::string_view window, std::initializer_list<std::string_view> bankNames) {
  std::optional<Prefetch>& prefetched = Prefetched();
  if (prefetched && prefetched->plan.window == window &&
      std::equal(prefetched->plan.banks.begin(), prefetched->plan.banks.end(), bankNames.begin(),
                 bankNames.end())) {
    Prefetch taken = std::move(*prefetched);
    prefetched.reset();
    Keep(taken.plan, taken.decode.Take());
    return;
  }
  PicturePlan plan = Plan(window, bankNames);
  if (plan.jobs.empty()) return;
  std::vector<QImage> images = DecodeAll(std::move(plan.jobs));
  Keep(plan, std::move(images));
}

Picture WindowPicture(std::string_view window, std::string_view name) {
  const WindowPictureKey key{std::string(window), std::string(name)};
  if (auto it = WindowCache().find(key); it != WindowCache().end()) return it->second;
  const WindowPictureSpec* spec = FindWindowPicture(window, name);
  if (!spec) return nullptr;
  Picture picture = MakePicture(std::move(DecodeAll({Job(WindowPicturePath(*spec), *spec)}).front()));
  WindowCache().emplace(key, picture);
  return picture;
}

}  // namespace lt

namespace lt::banks {

QString ResourcePath(std::string_view bank, const PictureSpec& spec) {
  return AssetPath(bank, spec.FileName());
}

Picture Get(std::string_view bank, std::string_view control, int index) {
  Load(bank);
  auto loaded = Loaded().find(bank);
  if (loaded == Loaded().end()) return nullptr;
  auto it = loaded->second.pictures.find({std::string(control), index});
  return it == loaded->second.pictures.end() ? nullptr : it->second;
}

void Load(std::string_view bank) {
  if (!IsLoaded(bank)) PreparePictures({}, {bank});
}

bool IsLoaded(std::string_view bank) { return Loaded().find(bank) != Loaded().end(); }

int DecodedCount() { return decoded; }

}  // namespace lt::banks
