#pragma once
#include <QString>

namespace lt {

class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  virtual void Play(const QString& path) = 0;
};

class AudioMusicOutput final : public MusicOutput {
 public:
  void Play(const QString& path) override;
};

class Jukebox {
 public:
  Jukebox(MusicOutput& out, QString soundFolder);
  void Start();
  void Tick();
  int MusicSeconds() const { return musicSeconds_; }
  QString Label10() const { return label10_; }

 private:
  MusicOutput& out_;
  QString folder_;
  int musicSeconds_ = 0;
  QString label10_;
};

}  // namespace lt
