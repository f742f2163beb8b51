#include "common/imagebank.h"

#include <QImageReader>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace lt {

namespace {

// Threads that help the calling one decode a batch. A start's batch waits for its largest
// picture (the launcher's background) whatever the number; more would only start and find
// nothing left.
constexpr std::size_t kDecodeHelpers = 3;

// One embedded picture to decode: its resource path, the format the catalogue gives it, and its
// size in pixels, which orders the work.
struct DecodeJob {
  QString path;
  PicFormat format = PicFormat::Jpeg;
  int pixels = 0;
};

// Reads the file as the format the catalogue gives it, which loads that one decoder; a file
// whose content is of another format is read again as what its content says.
QImage Read(const QString& path, PicFormat format) {
  QImage image = QImageReader(path, FormatExtension(format)).read();
  if (!image.isNull()) return image;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// A missing or broken file still yields a picture object of its own (an empty one), so
// identities stay distinct. Pixmaps are made on the GUI thread only.
Picture MakePicture(QImage image) {
  return std::make_shared<const QPixmap>(QPixmap::fromImage(std::move(image)));
}

// The decodes of one batch, shared by the calling thread and a few helpers from Qt's thread
// pool, which take the jobs in turn, the largest first. A helper that starts after the last
// job was taken finds nothing to do; nobody waits for the helpers themselves, only for the
// jobs. QImage decoding is thread-safe; only images cross threads, never pixmaps.
class Batch {
 public:
  explicit Batch(std::vector<DecodeJob> jobs)
      : jobs_(std::move(jobs)), order_(jobs_.size()), images_(jobs_.size()),
        left_(static_cast<std::ptrdiff_t>(jobs_.size())) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      return jobs_[a].pixels > jobs_[b].pixels;
    });
  }

  void Work() {
    for (std::size_t i; (i = next_.fetch_add(1)) < order_.size();) {
      const std::size_t job = order_[i];
      images_[job] = Read(jobs_[job].path, jobs_[job].format);
      left_.count_down();
    }
  }

  // Waits until every job is done; the images, in the order of the jobs.
  std::vector<QImage> Finish() {
    Work();
    left_.wait();
    return std::move(images_);
  }

  std::size_t Size() const { return jobs_.size(); }

 private:
  const std::vector<DecodeJob> jobs_;
  std::vector<std::size_t> order_;
  std::vector<QImage> images_;
  std::atomic<std::size_t> next_{0};
  std::latch left_;
};

std::vector<QImage> ReadAll(std::vector<DecodeJob> jobs) {
  const auto batch = std::make_shared<Batch>(std::move(jobs));
  QThreadPool* pool = QThreadPool::globalInstance();
  const auto spare = static_cast<std::size_t>(std::max(0, pool->maxThreadCount() - 1));
  const std::size_t helpers = std::min({kDecodeHelpers, batch->Size() - 1, spare});
  for (std::size_t h = 0; h < helpers; ++h) pool->start([batch] { batch->Work(); });
  return batch->Finish();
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

void PreparePictures(std::string_view window, std::initializer_list<std::string_view> bankNames) {
  std::vector<DecodeJob> jobs;
  std::vector<const WindowPictureSpec*> windowPictures;
  if (!window.empty()) {
    for (const WindowPictureSpec& p : WindowPictures()) {
      if (p.window != window || WindowCache().count({p.window, p.name})) continue;
      windowPictures.push_back(&p);
      jobs.push_back({WindowPicturePath(p), p.format, p.width * p.height});
    }
  }
  std::vector<const BankSpec*> bankSpecs;
  for (std::string_view name : bankNames) {
    const BankSpec* spec = FindBank(name);
    if (!spec || banks::IsLoaded(name) ||
        std::find(bankSpecs.begin(), bankSpecs.end(), spec) != bankSpecs.end())
      continue;
    bankSpecs.push_back(spec);
    for (const PictureSpec& p : spec->pictures)
      jobs.push_back({banks::ResourcePath(spec->name, p), p.format, p.width * p.height});
  }
  if (jobs.empty()) return;

  std::vector<QImage> images = ReadAll(std::move(jobs));
  auto image = images.begin();
  for (const WindowPictureSpec* p : windowPictures)
    WindowCache().emplace(WindowPictureKey{p->window, p->name}, MakePicture(std::move(*image++)));
  for (const BankSpec* spec : bankSpecs) {
    LoadedBank bank;
    for (const PictureSpec& p : spec->pictures) {
      bank.pictures[{p.control, p.index}] = MakePicture(std::move(*image++));
      ++decoded;
    }
    Loaded().emplace(spec->name, std::move(bank));
  }
}

Picture WindowPicture(std::string_view window, std::string_view name) {
  const WindowPictureKey key{std::string(window), std::string(name)};
  if (auto it = WindowCache().find(key); it != WindowCache().end()) return it->second;
  const WindowPictureSpec* spec = FindWindowPicture(window, name);
  if (!spec) return nullptr;
  Picture picture = MakePicture(Read(WindowPicturePath(*spec), spec->format));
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
