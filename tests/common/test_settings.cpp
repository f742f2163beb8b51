// The settings store in its INI file: values read as they stand in the file, what it writes
// reads back the same (also for Qt's own INI reader), a write keeps the rest of the file
// and is all or nothing, and a path that is not a regular file is never opened.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "common/files.h"
#include "common/settings.h"
#include "tests/common/watchdog.h"

using namespace lt;

class SettingsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString Path() const { return dir.filePath("Lustran Tumbrix/Lustran Tumbrix.ini"); }

  void WriteFile(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path()).absolutePath());
    QFile f(Path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray FileBytes() const {
    QFile f(Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
  }

 private slots:
  void init() { QDir(dir.filePath("Lustran Tumbrix")).removeRecursively(); }

  // The file as a user or an older version left it; the value of key k of section S, with
  // the fallback "DEF".
  void reads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("read");
    auto value = [](const char* name, const QByteArray& v, const QString& read) {
      QTest::newRow(name) << QByteArray("[S]\nk=" + v + "\n") << read;
    };
    value("plain", "QXV", "QXV");
    value("a comma", "a,b", "a,b");
    value("a semicolon", "a;b", "a;b");
    value("a backslash", "C:\\new\\x41", "C:\\new\\x41");
    value("an escaped quote", "say \\\"hi\\\"", "say \\\"hi\\\"");
    value("quotes", "\"a, b\"", "\"a, b\"");
    value("non-ASCII", "J\xC3\xBCrgen \xE4\xB8\xAD", QString::fromUtf8("J\xC3\xBCrgen \xE4\xB8\xAD"));
    value("empty", "", "");
    value("blanks around it", "  two words  ", "two words");
    value("an equals sign", "a=b", "a=b");
    value("an at sign", "@home", "@home");
    value("two at signs", "@@home", "@@home");
    value("a typed value", "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint)", "DEF");
    value("a byte array", "@ByteArray(abc)", "DEF");
    value("not UTF-8", "\xFF\xFE", "DEF");
    value("a NUL byte", QByteArray("a\0b", 3), "DEF");
    value("a tab", "a\tb", "DEF");
    QTest::newRow("absent key") << QByteArray("[S]\nother=1\n") << "DEF";
    QTest::newRow("another section") << QByteArray("[T]\nk=1\n") << "DEF";
    QTest::newRow("before any section") << QByteArray("k=1\n[S]\n") << "DEF";
    QTest::newRow("another case") << QByteArray("[S]\nK=1\n") << "DEF";
    QTest::newRow("an empty file") << QByteArray() << "DEF";
    QTest::newRow("CR LF lines") << QByteArray("[S]\r\nk=v\r\n") << "v";
    QTest::newRow("blanks around the equals sign") << QByteArray("[S]\n  k = v\n") << "v";
    QTest::newRow("a comment") << QByteArray("[S]\n;k=c\n") << "DEF";
    QTest::newRow("a comment before") << QByteArray("[S]\n; k=c\nk=v\n") << "v";
    QTest::newRow("the last of two") << QByteArray("[S]\nk=first\n[T]\nx=1\n[S]\nk=second\n") << "second";
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=v\n") << "v";
    QTest::newRow("no final line feed") << QByteArray("[S]\nk=v") << "v";
  }
  void reads() {
    QFETCH(QByteArray, file);
    QFETCH(QString, read);
    WriteFile(file);
    QCOMPARE(IniSettingsStore(Path()).Read("S", "k", "DEF"), read);
  }

  void readWithoutAFile() {
    QCOMPARE(IniSettingsStore(Path()).Read("S", "k", "DEF"), QString("DEF"));
    QCOMPARE(IniSettingsStore(Path()).Read("S", "k"), QString());
  }

  // What the store writes reads back the same; `qt`: Qt's own INI reader (the older
  // versions' way) reads it the same too.
  void writesReadBack_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("qt");
    QTest::newRow("a name") << "QXV" << true;
    QTest::newRow("a score") << "03750" << true;
    QTest::newRow("plain decimal") << "3750" << true;
    QTest::newRow("an address") << "https://example.net/a?b=c" << true;
    QTest::newRow("non-ASCII") << QString::fromUtf8("J\xC3\xBCrgen \xE4\xB8\xAD") << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a comma") << "a,b" << false;
    QTest::newRow("a semicolon") << "a;b" << false;
    QTest::newRow("a backslash") << "C:\\new" << false;
    QTest::newRow("quotes") << "\"q\"" << false;
    QTest::newRow("an at sign") << "@home" << false;
  }
  void writesReadBack() {
    QFETCH(QString, value);
    QFETCH(bool, qt);
    IniSettingsStore store(Path());
    QVERIFY(store.Write("S", "k", value));
    QCOMPARE(IniSettingsStore(Path()).Read("S", "k", "DEF"), value);
    if (qt) QCOMPARE(QSettings(Path(), QSettings::IniFormat).value("S/k").toString(), value);
  }

  // A write is all or nothing: one refused value leaves the file as it was.
  void refusesWhatWouldNotReadBack_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("a line break") << "S" << "k2" << "a\nk=injected";
    QTest::newRow("a carriage return") << "S" << "k2" << "a\rb";
    QTest::newRow("a tab") << "S" << "k2" << "a\tb";
    QTest::newRow("a NUL") << "S" << "k2" << QString(QChar(0));
    QTest::newRow("a blank at the start") << "S" << "k2" << " a";
    QTest::newRow("a blank at the end") << "S" << "k2" << "a ";
    QTest::newRow("a typed value") << "S" << "k2" << "@Variant(x)";
    QTest::newRow("an empty key") << "S" << "" << "v";
    QTest::newRow("a key with an equals sign") << "S" << "a=b" << "v";
    QTest::newRow("a key with a bracket") << "S" << "[T]" << "v";
    QTest::newRow("a key with a line break") << "S" << "a\nb" << "v";
    QTest::newRow("a section with a bracket") << "S]" << "k2" << "v";
    QTest::newRow("an empty section") << "" << "k2" << "v";
  }
  void refusesWhatWouldNotReadBack() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray before("[S]\nk=old\n");
    WriteFile(before);
    IniSettingsStore store(Path());
    QVERIFY(!store.WriteKeys(section, {{"k", "new"}, {key, value}}));
    QCOMPARE(FileBytes(), before);
  }

  void aWriteKeepsTheRestOfTheFile() {
    WriteFile("; kept\n[Support]\nEMail=me@example.net\nWeb=x,y\n\n[HiScores]\n1N=ABC\n\n[Other]\nx=1,2\n");
    IniSettingsStore store(Path());
    QVERIFY(store.WriteKeys("HiScores", {{"1N", "QXV"}, {"1S", "03750"}}));
    QVERIFY(store.Write("New", "k", "v"));
    QCOMPARE(FileBytes(), QByteArray("; kept\n[Support]\nEMail=me@example.net\nWeb=x,y\n\n[HiScores]\n1N=QXV\n"
                                     "1S=03750\n\n[Other]\nx=1,2\n\n[New]\nk=v\n"));
    // Only the file is left in its folder: the new content took its place in one step.
    QCOMPARE(QDir(QFileInfo(Path()).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Lustran Tumbrix.ini"});
  }

  // The table as an older version wrote it reads the same, and the user's file is where it
  // was kept.
  void filesOfOlderVersionsReadTheSame() {
    {
      QSettings old(Path(), QSettings::IniFormat);
      for (int i = 1; i <= 5; ++i) {
        old.setValue(QString("HiScores/%1N").arg(i), "QXV");
        old.setValue(QString("HiScores/%1S").arg(i), QString("%1").arg((6 - i) * (6 - i) * 150, 5, 10, QChar('0')));
      }
    }
    IniSettingsStore store(Path());
    QCOMPARE(store.Read("HiScores", "1N"), QString("QXV"));
    QCOMPARE(store.Read("HiScores", "1S"), QString("03750"));
    QCOMPARE(store.Read("HiScores", "5S"), QString("00150"));
    QCOMPARE(IniSettingsStore::UserFilePath(),
             QSettings(QSettings::IniFormat, QSettings::UserScope, "Lustran Tumbrix", "Lustran Tumbrix").fileName());
  }

  // Something other than a regular file at the path: never opened, read as absent, never
  // replaced. A store that opened a FIFO would wait for a writer for good; the guard then
  // releases it and the test fails.
  void notARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link";
    QTest::newRow("a folder") << "folder";
  }
  void notARegularFile() {
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(Path()).absolutePath()));
    const QString fifo = kind == "link" ? dir.filePath("fifo") : Path();
    if (kind == "folder") {
      QVERIFY(QDir().mkpath(Path()));
    } else {
      QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      if (kind == "link") QVERIFY(QFile::link(fifo, Path()));
    }
    QCOMPARE(KindOfPath(Path()), PathKind::Other);
    IniSettingsStore store(Path());
    QString read;
    bool wrote = true;
    QVERIFY(testing::FinishesWithin(std::chrono::seconds(5), [&] { read = store.Read("Support", "Web", "DEF"); }, fifo));
    QVERIFY(testing::FinishesWithin(std::chrono::seconds(5), [&] { wrote = store.Write("Support", "Web", "x"); }, fifo));
    QCOMPARE(read, QString("DEF"));
    QVERIFY(!wrote);
    QCOMPARE(KindOfPath(Path()), PathKind::Other);
    QFile::remove(fifo);
  }

  void aDeviceIsNotRead() {
    QCOMPARE(KindOfPath("/dev/zero"), PathKind::Other);
    QCOMPARE(IniSettingsStore("/dev/zero").Read("S", "k", "DEF"), QString("DEF"));
  }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
