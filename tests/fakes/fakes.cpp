/*
 * Notes calls in public lists that tests read afterwards. AnimationPause and DoEvents note their
 * call before Pass runs test code, so a handler already finds it there. ReseedFromClock takes its
 * seed from the clock installed in Env().
 */
#include "tests/fakes/fakes.h"

namespace lt::testing {

void RecordingSound::Play(std::int32_t effect) {
  played.push_back(effect);
  if (onPlay) onPlay();
}

void FakePause::AnimationPause(int ms) {
  calls.push_back({PauseCall::Animation, ms});
  Pass();
}

void FakePause::Sleep(int ms) { calls.push_back({PauseCall::Sleep, ms}); }

void FakePause::DoEvents() {
  calls.push_back({PauseCall::Events, 0});
  Pass();
}

void FakePause::Reset() {
  calls.clear();
  passes = 0;
  onEvents = nullptr;
  atPass = 0;
  handler = nullptr;
}

int FakePause::Count(PauseCall::Kind kind, int ms) const {
  int n = 0;
  for (const PauseCall& c : calls) n += c.kind == kind && c.ms == ms;
  return n;
}

void FakePause::Pass() {
  const int pass = passes++;
  // The count is already raised here: with atPass 1 the handler runs in the first pass, which the
  // hook sees as 0. Clearing it before the call keeps a nested pass from running it again and lets
  // it set a successor.
  if (handler && passes == atPass) {
    auto once = std::move(handler);
    handler = nullptr;
    once();
  }
  if (onEvents && !inHook_) {
    // A copy runs, so the hook may replace or clear itself.
    auto hook = onEvents;
    inHook_ = true;
    hook(pass);
    inHook_ = false;
  }
}

void FakeRandom::Reseed(double seed) {
  seeds.push_back(seed);
  // Mixing in an engine draw makes the new state depend on earlier numbers too; the cast drops the
  // fraction, so 43200.5 counts as 43200.
  engine.seed(engine() ^ static_cast<std::uint64_t>(seed));
}

void FakeRandom::ReseedFromClock() { Reseed(Env().clock->SecondsSinceMidnight()); }

double FakeRandom::Next() {
  if (!script.empty()) {
    const double u = script.front();
    script.erase(script.begin());
    return u;
  }
  if (afterScript) return *afterScript;
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

QString MemorySettings::Read(const QString& section, const QString& key,
                            const QString& fallback) const {
  const auto it = values.find({section, key});
  return it == values.end() ? fallback : it->second;
}

bool MemorySettings::WriteKeys(const QString& section, const Values& written) {
  // Keys not listed keep their values.
  for (const auto& [key, value] : written) values[{section, key}] = value;
  commits.push_back(written);
  return true;
}

}  // namespace lt::testing
