#pragma once
// The per-user settings store: text values by section and key, under the application name
// "Lustran Tumbrix". The program's store is an INI file in the user's configuration folder,
// "Lustran Tumbrix/Lustran Tumbrix.ini", in the same layout as Qt's INI settings
// ("[Section]" lines, then "key=value" lines), so files written before read the same.
#include <QString>
#include <utility>
#include <vector>

namespace lt {

class SettingsStore {
 public:
  using Values = std::vector<std::pair<QString, QString>>;  // key, value

  virtual ~SettingsStore() = default;

  // The text of the key, exactly as it stands in the store: a comma, a semicolon, quotes or
  // a backslash are part of the text, and no escape sequence is decoded. `fallback` when
  // the key is absent, when the store cannot be read, and when the value is not text.
  virtual QString Read(const QString& section, const QString& key,
                       const QString& fallback = QString()) const = 0;

  // Writes the keys of one section in a single commit: either every one of them reaches
  // the store or none does. A key already there keeps its place; a new one is added to its
  // section. False, and nothing written, when the store cannot be written or one of the
  // values cannot be held as text (see IsStorableText).
  virtual bool WriteKeys(const QString& section, const Values& values) = 0;

  // One key, in a commit of its own.
  bool Write(const QString& section, const QString& key, const QString& value) {
    return WriteKeys(section, {{key, value}});
  }
};

// Whether a value reads back exactly as it was written: no control characters (line
// breaks, tabs, NUL), no blanks at either end, and not one of the typed values of Qt's INI
// files ("@Variant(", "@ByteArray(" and the like), which are not text.
bool IsStorableText(const QString& value);

// The store in an INI file. The file is opened only when it is a regular file: with a
// folder, a FIFO or a device at its path the store reads as empty and refuses to write.
class IniSettingsStore final : public SettingsStore {
 public:
  explicit IniSettingsStore(QString filePath);

  // The user's file: "Lustran Tumbrix/Lustran Tumbrix.ini" in the configuration folder
  // ($XDG_CONFIG_HOME, or ~/.config).
  static QString UserFilePath();
  const QString& FilePath() const { return path_; }

  QString Read(const QString& section, const QString& key,
               const QString& fallback = QString()) const override;
  bool WriteKeys(const QString& section, const Values& values) override;

 private:
  QString path_;
};

// The program's store: the user's file.
SettingsStore& UserSettings();

}  // namespace lt
