#include "common/audio.h"

#include <QCoreApplication>

namespace lt::audio {

namespace {
class Silent final : public SoundService {
 public:
  void Play(std::int32_t) override {}
};
}  // namespace

bool Open() { return false; }
SoundService& Effects() {
  static Silent silent;
  return silent;
}
bool PlayMusic(const QString&) { return false; }
void CloseAll() {}
QString SoundFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/sound/"); }

}  // namespace lt::audio
