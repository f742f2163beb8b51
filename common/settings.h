#pragma once
// The per-user settings store: named string values by section and key, under the
// application name "Lustran Tumbrix" (an INI file in the user's configuration folder).
#include <QString>

namespace lt {

class SettingsStore {
 public:
  // The value, or the empty string when the key is absent.
  static QString Read(const QString& section, const QString& key);
  static void Write(const QString& section, const QString& key, const QString& value);
  // Path of the file the store lives in.
  static QString FilePath();
};

}  // namespace lt
