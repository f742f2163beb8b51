// The ball-theme table (worked rows, repeats, the random theme, numbers that name none) and
// the high-score table in the settings store (seeding in one commit, the list text,
// SaveScore, unreadable entries, a table cut short by an interrupted seeding).
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <set>

#include "balls/ball_themes.h"
#include "balls/hiscore.h"
#include "common/imagebank.h"
#include "common/settings.h"
#include "tests/balls/ball_helpers.h"
#include "tests/fakes/fakes.h"

using namespace lt::balls;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The text form of a picture, such as "formC.Image18(1)", serves both as the value compared and as
// the message when a bank has no such picture.
QString Name(const BankPicture& p) {
  return QString::fromStdString(p.bank + "." + p.control + "(" + std::to_string(p.index) + ")");
}

// Order counts here: the same three pictures in another order give a different text, so they would
// count as another triple.
QString Names(const std::array<BankPicture, 3>& t) {
  return Name(t[0]) + " " + Name(t[1]) + " " + Name(t[2]);
}

QString Read(const char* key) { return lt::Env().settings->Read(QStringLiteral("HiScores"), QString::fromLatin1(key)); }
// The list text of the default table.
const QString kDefaultList = QStringLiteral("1.QXV  03750\r\n2.QXV  02400\r\n3.QXV  01350\r\n4.QXV  00600\r\n5.QXV  00150");

// Each call builds a new table over the current store, so a test that seeds through one object and
// reads through the next shows that the state is kept in the store and not in the object.
HiScoreTable Table() { return HiScoreTable(*lt::Env().settings); }
void Write(const char* key, const QString& v) { lt::Env().settings->Write(QStringLiteral("HiScores"), QString::fromLatin1(key), v); }

}  // namespace

// QTest runs all slots on one instance, so ThemeNo in the shared themes carries over from test to
// test; each test that looks a theme up must set it first.
class BallsTablesTest : public QObject {
  Q_OBJECT

  ThemeState themes;

 private slots:
  // QTest calls this before each test function and again before each data row. The "absent" row of
  // unreadableScores depends on it, since it writes nothing and needs "5S" gone.
  void init() { balltest::ClearHiScores(); }

  void workedRows_data() {
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("pictures");
    // All three pictures share one bank; each s is the number after "Image" and each i the index.
    // For example, row 205 becomes "dswupic2.Image1(7) dswupic2.Image2(7) dswupic2.Image3(7)".
    auto row = [](int theme, const char* bank, int s1, int i1, int s2, int i2, int s3, int i3) {
      const std::string b = bank;
      const std::array<BankPicture, 3> t{BankPicture{b, "Image" + std::to_string(s1), i1},
                                         BankPicture{b, "Image" + std::to_string(s2), i2},
                                         BankPicture{b, "Image" + std::to_string(s3), i3}};
      QTest::addRow("%d", theme) << theme << Names(t);
    };
    row(1, "DSWU1PIC", 1, 4, 1, 5, 1, 6);
    row(2, "DSWU1PIC", 2, 1, 2, 2, 2, 3);
    row(34, "DSWU1PIC", 18, 1, 18, 2, 18, 3);
    row(35, "dswupic2", 1, 4, 1, 5, 1, 6);
    row(102, "DSWU4PIC", 18, 1, 18, 2, 18, 3);
    row(103, "DSWU3PIC", 1, 4, 1, 5, 1, 6);
    row(204, "formC", 18, 1, 18, 2, 18, 3);
    // From here to theme 240 the rows step through three controls at one fixed index, where the
    // rows above take three indexes of one control.
    row(205, "dswupic2", 1, 7, 2, 7, 3, 7);
    row(229, "Form2", 1, 7, 2, 7, 3, 7);
    // The same triple as 229: the table is not one to one. Five themes further on, 240 starts at
    // Image16, which fits three controls per theme: 1 + 5 * 3 = 16.
    row(235, "Form2", 1, 7, 2, 7, 3, 7);
    row(240, "Form2", 16, 7, 17, 7, 18, 7);
    row(274, "UVGOPIC", 18, 1, 18, 2, 18, 3);
    row(275, "UVGOPIC", 18, 1, 18, 2, 18, 3);
    row(276, "UVGOPIC", 1, 1, 1, 2, 1, 3);
    row(311, "PICform1", 18, 1, 18, 2, 18, 3);
    row(312, "PICform1", 18, 3, 18, 4, 18, 5);
    row(385, "jctspic", 1, 1, 1, 2, 1, 3);
    row(420, "jctspic", 18, 4, 18, 5, 18, 6);
    row(454, "DMZIPIC", 18, 1, 18, 2, 18, 3);
    row(455, "DMZIPIC", 18, 1, 18, 2, 18, 3);
    row(456, "DMZIPIC", 1, 1, 1, 2, 1, 3);
    row(564, "DMNKNEWpic", 18, 3, 18, 4, 18, 5);
    row(600, "KATSPIC", 18, 4, 18, 5, 18, 6);
    row(601, "uvjyPIC", 1, 1, 1, 2, 1, 3);
    row(636, "uvjyPIC", 18, 3, 18, 4, 18, 5);
    row(637, "uvjyPIC", 1, 1, 1, 2, 1, 3);
    row(672, "uvjyPIC", 18, 4, 18, 5, 18, 6);
    row(708, "Wfjmjwpic", 18, 4, 18, 5, 18, 6);
  }
  void workedRows() {
    QFETCH(int, theme);
    QFETCH(QString, pictures);
    const auto t = BallThemeTable(theme);
    // A failed QVERIFY returns from the test, so the dereferences below are reached only with a
    // value.
    QVERIFY(t);
    QCOMPARE(Names(*t), pictures);
    // The routines put the very bank pictures into the BallTheme.
    lt::balls::BallBoard board(kPaopaoBoard);
    themes.ThemeNo = theme;
    LookUpBallTheme(themes, board);
    // A lookup fills element 0 of each picture array. What is compared is the picture handle, so
    // Get must return an equal handle each time it is asked for the same name.
    QCOMPARE(board.Picture1[0], lt::banks::Get((*t)[0].bank, (*t)[0].control, (*t)[0].index));
    QCOMPARE(board.Picture2[0], lt::banks::Get((*t)[1].bank, (*t)[1].control, (*t)[1].index));
    QCOMPARE(board.Picture3[0], lt::banks::Get((*t)[2].bank, (*t)[2].control, (*t)[2].index));
  }

  void everyFixedThemeNamesPicturesOfTheBanks() {
    std::set<QString> triples;
    // The range stops at 708 because 709 is the random theme, which has no fixed triple.
    for (int theme = 1; theme <= 708; ++theme) {
      const auto t = BallThemeTable(theme);
      QVERIFY2(t, qPrintable(QString::number(theme)));
      for (const BankPicture& p : *t) QVERIFY2(lt::banks::Get(p.bank, p.control, p.index), qPrintable(Name(p)));
      triples.insert(Names(*t));
    }
    // 708 themes but 665 distinct triples: 43 themes repeat an earlier one, as 235 repeats 229. A
    // changed table entry can alter this count even if its pictures exist.
    QCOMPARE(triples.size(), std::size_t(665));
  }

  void numbersThatNameNoTheme_data() {
    QTest::addColumn<int>("theme");
    // 0 and -1 lie below the range, and 710 is the first number above the random theme 709.
    for (int t : {0, -1, 710, 729, 100000}) QTest::addRow("%d", t) << t;
  }
  void numbersThatNameNoTheme() {
    QFETCH(int, theme);
    lt::testing::FakeServices env;
    QVERIFY(!BallThemeTable(theme));
    lt::balls::BallBoard board(kPaopaoBoard);
    balltest::GiveTemplates(board);
    const auto before = board.Picture1;
    themes.ThemeNo = theme;
    LookUpBallTheme(themes, board);
    QCOMPARE(board.Picture1, before);
  }

  void aRoutineActsOnlyInItsRange() {
    lt::balls::BallBoard board(kPaopaoBoard);
    balltest::GiveTemplates(board);
    const lt::Picture kept = board.Picture1[0];
    // 103 lies just above the first routine's range and outside the other two called next, so all
    // three must leave the picture alone; only then is the routine that owns 103 called.
    themes.ThemeNo = 103;
    SetBallTheme1To102(themes, board);
    SetBallTheme241To420(themes, board);
    SetBallTheme601To709(themes, board);
    QCOMPARE(board.Picture1[0], kept);
    SetBallTheme103To240(themes, board);
    QCOMPARE(board.Picture1[0], lt::banks::Get("DSWU3PIC", "Image1", 4));
  }

  void theRandomThemeDrawsThreeTimes() {
    lt::testing::FakeServices env;
    // The last draws of the range, then the first, then one in between: three reseeds.
    env.random.script = {0.9999, 0.0, 0.5};
    lt::balls::BallBoard board(kPaopaoBoard);
    themes.ThemeNo = 709;
    LookUpBallTheme(themes, board);
    QCOMPARE(env.random.seeds.size(), std::size_t(3));
    // The expected indexes fit the whole part of draw * 146, plus 1: 0.9999 gives 145 + 1 = 146,
    // 0.0 gives 1, and 0.5 gives 73 + 1 = 74.
    QCOMPARE(board.Picture1[0], lt::banks::Get("PYGOpic", "Image1", 146));
    QCOMPARE(board.Picture2[0], lt::banks::Get("PYGOpic", "Image1", 1));
    QCOMPARE(board.Picture3[0], lt::banks::Get("PYGOpic", "Image1", 74));
    // Many calls: never index 0, never above 146.
    std::set<lt::Picture> allowed;
    for (int i = 1; i <= 146; ++i) allowed.insert(lt::banks::Get("PYGOpic", "Image1", i));
    std::set<lt::Picture> seen;
    // ThemeNo is not set again, so a lookup has to leave it at 709 for the draws to go on.
    for (int n = 0; n < 300; ++n) {
      LookUpBallTheme(themes, board);
      for (const auto& p : {board.Picture1[0], board.Picture2[0], board.Picture3[0]}) {
        QVERIFY(allowed.count(p));
        seen.insert(p);
      }
    }
    // 300 rounds make 900 draws over 146 pictures, so an even spread would show nearly all of
    // them; the bound of 100 is loose and catches a generator that is stuck or covers only part of
    // the range.
    QVERIFY(seen.size() > 100);
  }

  void seedingWritesTheDefaults() {
    const QString list = Table().GetTheSavedGames();
    QCOMPARE(list, QStringLiteral("1.QXV  03750\r\n2.QXV  02400\r\n3.QXV  01350\r\n4.QXV  00600\r\n5.QXV  00150"));
    QCOMPARE(Read("1N"), QStringLiteral("QXV"));
    QCOMPARE(Read("5S"), QStringLiteral("00150"));
    // A later load writes nothing.
    Write("3N", QStringLiteral("ABC"));
    Write("4S", QStringLiteral("700"));
    // The list shows the stored text as it is: "700" appears without the zero padding that seeded
    // scores have.
    QVERIFY(Table().GetTheSavedGames().contains(QStringLiteral("3.ABC  01350\r\n4.QXV  700\r\n")));
    // Without "1S" all ten are written again.
    Write("1S", QString());
    Table().GetTheSavedGames();
    QCOMPARE(Read("3N"), QStringLiteral("QXV"));
    QCOMPARE(Read("4S"), QStringLiteral("00600"));
    QCOMPARE(Read("1S"), QStringLiteral("03750"));
  }

  void saveScore_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("table");
    // An equal score ranks after the one already there: 2400 takes place 3, 1350 and 600 move
    // down, and 150 drops out.
    QTest::newRow("equal goes below") << 2400 << "QXV 3750|QXV 2400|NEW 2400|QXV 1350|QXV 600";
    QTest::newRow("best") << 5000 << "NEW 5000|QXV 3750|QXV 2400|QXV 1350|QXV 600";
    // The scores lose their padding ("03750" becomes "3750") although the new score does not
    // qualify, so SaveScore rewrites the entries in this case as well.
    QTest::newRow("not in the table") << 100 << "QXV 3750|QXV 2400|QXV 1350|QXV 600|QXV 150";
    QTest::newRow("lowest") << 151 << "QXV 3750|QXV 2400|QXV 1350|QXV 600|NEW 151";
  }
  void saveScore() {
    QFETCH(int, score);
    QFETCH(QString, table);
    Table().GetTheSavedGames();
    Table().SaveScore(QStringLiteral("NEW"), static_cast<std::int16_t>(score));
    QStringList entries;
    for (int i = 1; i <= 5; ++i)
      entries << Read(qPrintable(QString::number(i) + "N")) + " " + Read(qPrintable(QString::number(i) + "S"));
    QCOMPARE(entries.join(QLatin1Char('|')), table);
  }

  void unreadableScores_data() {
    QTest::addColumn<QString>("stored");  // "-" for absent
    QTest::addColumn<int>("read");
    QTest::newRow("absent") << "-" << 150;
    QTest::newRow("empty") << "" << 150;
    QTest::newRow("not a number") << "abc" << 150;
    // Leading zeros must be read as decimal; taken as octal, "00150" would give 104.
    QTest::newRow("five digits") << "00150" << 150;
    QTest::newRow("plain") << "777" << 777;
    // Too large a value is held at the 16-bit maximum; wrapping would turn 40000 into -25536.
    QTest::newRow("beyond 16 bits") << "40000" << 32767;
  }
  void unreadableScores() {
    QFETCH(QString, stored);
    QFETCH(int, read);
    if (stored != QStringLiteral("-")) Write("5S", stored);
    QCOMPARE(int(Table().ReadScore(5)), read);
  }

  void saveScoreOnAnEmptyStoreDoesNotFail() {
    // With no seeding before it, each missing entry counts as its default: 1000 falls between 1350
    // and 600, takes place 4, and pushes 150 out.
    Table().SaveScore(QStringLiteral("NEW"), 1000);
    QCOMPARE(Read("1S"), QStringLiteral("3750"));
    QCOMPARE(Read("4N"), QStringLiteral("NEW"));
    QCOMPARE(Read("5S"), QStringLiteral("600"));
  }

  // The ten keys of a seeding reach the store in one commit, in the order 1N, 1S, .., 5S;
  // so do the ten of SaveScore.
  void seedingIsOneCommit() {
    lt::testing::MemorySettings store;
    HiScoreTable table(store);
    const QString list = table.GetTheSavedGames();
    lt::SettingsStore::Values defaults;
    for (int i = 1; i <= 5; ++i) {
      defaults.emplace_back(QString::number(i) + "N", "QXV");
      // Pads to five digits in base 10, so 150 becomes "00150".
      defaults.emplace_back(QString::number(i) + "S", QString("%1").arg(HiScoreTable::DefaultScore(i), 5, 10, QChar('0')));
    }
    // Compares the whole commit history, so an extra commit or a different key order fails as well
    // as a wrong value.
    QCOMPARE(store.commits, std::vector<lt::SettingsStore::Values>{defaults});
    QCOMPARE(list, kDefaultList);
    table.GetTheSavedGames();
    QCOMPARE(store.commits.size(), std::size_t(1));
    store.values.erase({"HiScores", "1S"});
    table.GetTheSavedGames();
    QCOMPARE(store.commits.size(), std::size_t(2));
    QCOMPARE(store.commits[1], defaults);
    table.SaveScore("NEW", 5000);
    QCOMPARE(store.commits.size(), std::size_t(3));
    QCOMPARE(store.commits[2].size(), std::size_t(10));
    QCOMPARE(store.commits[2][0], std::make_pair(QString("1N"), QString("NEW")));
  }

  // A settings file left by an older version killed in the middle of its seeding: the first
  // `keys` of the ten, in seeding order. "1S" is there, so nothing is seeded; every missing
  // entry reads as its default, and the file is left as it was.
  void interruptedSeedingReadsTheDefaults_data() {
    QTest::addColumn<int>("keys");
    QTest::newRow("after 1S") << 2;
    // An odd count ends on a name without its score: here 1N, 1S and 2N are present and 2S is
    // missing.
    QTest::newRow("after 2N") << 3;
    QTest::newRow("after 3S") << 6;
    QTest::newRow("before 5S") << 9;
  }
  void interruptedSeedingReadsTheDefaults() {
    QFETCH(int, keys);
    const QString path = lt::IniSettingsStore::UserFilePath();
    QByteArray file("[HiScores]\n");
    for (int k = 0; k < keys; ++k) {
      // Two keys per place, name first: k = 5 gives i = 3 and, being odd, the line "3S=01350".
      const int i = k / 2 + 1;
      file += k % 2 == 0 ? QByteArray::number(i) + "N=QXV\n"
                         : QByteArray::number(i) + "S=" + QByteArray::number(HiScoreTable::DefaultScore(i)).rightJustified(5, '0') + "\n";
    }
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
      // The inner scope closes the file, and so flushes it, before the table reads it.
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(file);
    }
    QCOMPARE(Table().GetTheSavedGames(), kDefaultList);
    for (int i = 1; i <= 5; ++i) QCOMPARE(int(Table().ReadScore(i)), HiScoreTable::DefaultScore(i));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A byte-for-byte comparison, so even a rewrite with the same values in another layout or
    // order would fail.
    QCOMPARE(f.readAll(), file);
  }
};

// Creates the application object before the tests run, which QPixmap needs; the .moc include is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(BallsTablesTest)
#include "test_balls_tables.moc"
