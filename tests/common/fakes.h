#pragma once
// Stand-ins shared by the tests: a sound service that notes what played, a clock that
// stands still and a settings store in memory that notes its commits.
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "common/services.h"

namespace lt::testing {

class RecordingSound final : public SoundService {
 public:
  std::vector<std::int32_t> played;
  std::function<void()> onPlay;  // runs after each effect is noted
  void Play(std::int32_t effect) override {
    played.push_back(effect);
    if (onPlay) onPlay();
  }
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(double secondsSinceMidnight = 0) : now(secondsSinceMidnight) {}
  double now;
  double SecondsSinceMidnight() override { return now; }
};

// Holds its values in memory and keeps every commit, as the list of keys and values it
// wrote, in order.
class MemorySettings final : public SettingsStore {
 public:
  std::map<std::pair<QString, QString>, QString> values;  // (section, key) -> value
  std::vector<Values> commits;

  QString Read(const QString& section, const QString& key, const QString& fallback = QString()) const override {
    const auto it = values.find({section, key});
    return it == values.end() ? fallback : it->second;
  }
  bool WriteKeys(const QString& section, const Values& written) override {
    for (const auto& [key, value] : written) values[{section, key}] = value;
    commits.push_back(written);
    return true;
  }
};

}  // namespace lt::testing
