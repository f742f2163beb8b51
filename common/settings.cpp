#include "common/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <optional>

#include "common/files.h"
#include "common/program_title.h"

namespace lt {

namespace {

// One line of the file, as it stands (without its line feed), and what it is.
struct Line {
  enum Kind { Other, Section, Entry };
  QByteArray raw;
  Kind kind = Other;
  QString name;      // the section's name or the entry's key
  QByteArray value;  // the entry's value, without the blanks around it
};

std::vector<Line> Parse(const QByteArray& bytes) {
  std::vector<Line> lines;
  if (bytes.isEmpty()) return lines;
  QList<QByteArray> pieces = bytes.split('\n');
  if (bytes.endsWith('\n')) pieces.removeLast();
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    Line line;
    line.raw = pieces[i];
    QByteArray text = line.raw;
    if (i == 0 && text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    text = text.trimmed();  // also the carriage return of a CR LF line
    const qsizetype eq = text.indexOf('=');
    if (text.startsWith('[') && text.endsWith(']')) {
      line.kind = Line::Section;
      line.name = QString::fromUtf8(text.mid(1, text.size() - 2).trimmed());
    } else if (!text.startsWith(';') && eq > 0) {
      line.kind = Line::Entry;
      line.name = QString::fromUtf8(text.left(eq).trimmed());
      line.value = text.mid(eq + 1).trimmed();
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The value as text: nothing when it is not valid UTF-8 or not text.
std::optional<QString> Text(const QByteArray& value) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decode(value);
  if (decode.hasError() || !IsStorableText(text)) return std::nullopt;
  return text;
}

// Section and key names the store writes: letters, digits, "_", "-" and ".", which every
// reader of INI files takes as they are.
bool IsName(const QString& name) {
  static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_.-]+$"));
  return kName.match(name).hasMatch();
}

// A line the store adds; it is only written out, never looked at again.
Line Written(QByteArray raw) {
  Line line;
  line.raw = std::move(raw);
  return line;
}

QByteArray EntryLine(const QString& key, const QString& value) {
  return key.toUtf8() + '=' + value.toUtf8();
}

}  // namespace

bool IsStorableText(const QString& value) {
  static const QRegularExpression kTyped(QStringLiteral("^@[A-Za-z]+\\(.*\\)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
  for (const QChar c : value)
    if (c.category() == QChar::Other_Control) return false;
  if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace())) return false;
  return !kTyped.match(value).hasMatch();
}

IniSettingsStore::IniSettingsStore(QString filePath) : path_(std::move(filePath)) {}

QString IniSettingsStore::UserFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
         ProgramTitle() + u'/' + ProgramTitle() + QStringLiteral(".ini");
}

QString IniSettingsStore::Read(const QString& section, const QString& key,
                               const QString& fallback) const {
  const std::optional<QByteArray> bytes = ReadRegularFile(path_);
  if (!bytes) return fallback;
  // A key written twice counts by its last line.
  std::optional<QByteArray> found;
  bool inSection = false;
  for (const Line& line : Parse(*bytes)) {
    if (line.kind == Line::Section)
      inSection = line.name == section;
    else if (line.kind == Line::Entry && inSection && line.name == key)
      found = line.value;
  }
  if (!found) return fallback;
  return Text(*found).value_or(fallback);
}

bool IniSettingsStore::WriteKeys(const QString& section, const Values& values) {
  if (!IsName(section)) return false;
  for (const auto& [key, value] : values)
    if (!IsName(key) || !IsStorableText(value)) return false;

  QByteArray old;
  switch (KindOfPath(path_)) {
    case PathKind::Other:
      return false;
    case PathKind::RegularFile: {
      // A file that cannot be read is not replaced: what it holds would be lost.
      const std::optional<QByteArray> bytes = ReadRegularFile(path_);
      if (!bytes) return false;
      old = *bytes;
      break;
    }
    case PathKind::Absent:
      if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
      break;
  }

  // Keys already in the section are rewritten where they stand; the others go after the
  // last line of the section's last block, or into a new section at the end.
  std::vector<Line> lines = Parse(old);
  std::vector<bool> placed(values.size(), false);
  std::optional<std::size_t> insertAt;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    if (line.kind == Line::Section) {
      inSection = line.name == section;
      if (inSection) insertAt = i + 1;
      continue;
    }
    if (!inSection || line.raw.trimmed().isEmpty()) continue;
    insertAt = i + 1;
    if (line.kind != Line::Entry) continue;
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (line.name != values[j].first) continue;
      line.raw = EntryLine(values[j].first, values[j].second);
      placed[j] = true;
    }
  }
  std::vector<Line> added;
  if (!insertAt) {
    if (!lines.empty() && !lines.back().raw.trimmed().isEmpty()) added.push_back(Written({}));
    added.push_back(Written('[' + section.toUtf8() + ']'));
    insertAt = lines.size() + added.size();
    lines.insert(lines.end(), added.begin(), added.end());
    added.clear();
  }
  for (std::size_t j = 0; j < values.size(); ++j)
    if (!placed[j]) added.push_back(Written(EntryLine(values[j].first, values[j].second)));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), added.begin(), added.end());

  QByteArray bytes;
  for (const Line& line : lines) bytes += line.raw + '\n';
  return CommitRegularFile(path_, bytes);
}

SettingsStore& UserSettings() {
  static IniSettingsStore store(IniSettingsStore::UserFilePath());
  return store;
}

}  // namespace lt
