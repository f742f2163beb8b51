#include "common/decode.h"

#include <QImageReader>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <mutex>
#include <numeric>
#include <set>

namespace lt {

namespace {

// Threads of the pool that help decode one batch. A start's batch waits for its largest
// picture (the launcher's background) whatever the number; more would only start and find
// nothing left.
constexpr std::size_t kHelpers = 3;

QImage Read(const DecodeJob& job) {
  QImage image = QImageReader(job.path, job.format).read();
  if (!image.isNull()) return image;
  QImageReader reader(job.path);
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// Makes the image plugins of the batch's formats ready on the calling thread, before any helper
// starts: the loader of Qt's image plugins reads the library paths when it is made, which must
// not happen on a helper while the application object is being made (the launcher's pictures
// decode from before it). Checking one file of each format makes the loader and loads that
// format's plugin, without decoding; a file that cannot be read leaves its format to the next.
void LoadDecoders(const std::vector<DecodeJob>& jobs) {
  static std::mutex mutex;
  static std::set<QByteArray> ready;
  const std::lock_guard<std::mutex> lock(mutex);
  for (const DecodeJob& job : jobs)
    if (!ready.count(job.format) && QImageReader(job.path, job.format).canRead()) ready.insert(job.format);
}

}  // namespace

// The decodes of one batch, shared by its helpers and the thread that takes the images, which
// take the jobs in turn. A helper that starts after the last job was taken finds nothing to
// do; nobody waits for the helpers themselves, only for the jobs.
class DecodeBatch {
 public:
  // Starts the helpers at once; `callerHelps`: the caller takes the images at once, and so
  // takes the place of one helper.
  static std::shared_ptr<DecodeBatch> Start(std::vector<DecodeJob> jobs, bool callerHelps) {
    auto batch = std::make_shared<DecodeBatch>(std::move(jobs));
    QThreadPool* pool = QThreadPool::globalInstance();
    const auto spare = static_cast<std::size_t>(std::max(0, pool->maxThreadCount() - 1));
    const std::size_t wanted = batch->jobs_.size() - (callerHelps && !batch->jobs_.empty() ? 1 : 0);
    const std::size_t helpers = std::min({kHelpers, wanted, spare});
    if (helpers > 0) LoadDecoders(batch->jobs_);
    for (std::size_t h = helpers; h > 0; --h) pool->start([batch] { batch->Work(); });
    return batch;
  }

  explicit DecodeBatch(std::vector<DecodeJob> jobs)
      : jobs_(std::move(jobs)), order_(jobs_.size()), images_(jobs_.size()),
        left_(static_cast<std::ptrdiff_t>(jobs_.size())) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return jobs_[a].weight > jobs_[b].weight; });
  }

  // Takes part in what is left, then waits until every job is done.
  std::vector<QImage> Take() {
    Work();
    left_.wait();
    return std::move(images_);
  }

 private:
  void Work() {
    for (std::size_t i; (i = next_.fetch_add(1)) < order_.size();) {
      const std::size_t job = order_[i];
      images_[job] = Read(jobs_[job]);
      left_.count_down();
    }
  }

  const std::vector<DecodeJob> jobs_;
  std::vector<std::size_t> order_;
  std::vector<QImage> images_;
  std::atomic<std::size_t> next_{0};
  std::latch left_;
};

std::vector<QImage> DecodeAll(std::vector<DecodeJob> jobs) {
  return DecodeBatch::Start(std::move(jobs), true)->Take();
}

BackgroundDecode::BackgroundDecode(std::vector<DecodeJob> jobs)
    : batch_(DecodeBatch::Start(std::move(jobs), false)) {}

std::vector<QImage> BackgroundDecode::Take() { return batch_->Take(); }

}  // namespace lt
