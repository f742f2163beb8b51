#include "common/settings.h"

#include <QSettings>

namespace lt {

namespace {
QSettings Store() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lustran Tumbrix"),
                   QStringLiteral("Lustran Tumbrix"));
}
}  // namespace

QString SettingsStore::Read(const QString& section, const QString& key) {
  return Store().value(section + QLatin1Char('/') + key).toString();
}

void SettingsStore::Write(const QString& section, const QString& key, const QString& value) {
  QSettings s = Store();
  s.setValue(section + QLatin1Char('/') + key, value);
  s.sync();
}

QString SettingsStore::FilePath() { return Store().fileName(); }

}  // namespace lt
