// Settings by key in sections of the real settings file, under the test's own
// configuration folder ($XDG_CONFIG_HOME): typed values as they are kept, texts that
// hold no value, a section that cannot be read, and a damaged section of settings
// beside the best three.
#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "tests/common/settings_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace poteden;
using namespace Qt::StringLiterals;

namespace {

const Setting<bool> kLaptopKeys{"LaptopKeys", false};
const Setting<int> kLeft{"Left", -1};
const Setting<QString> kLanguage{"Language", u"ja"_s};

// What the game reads of the best three.
QString bestThree()
{
    const StoredEntries stored = SettingsStore().read();
    QStringList places;
    for (const char* key : {"RankScore1", "RankName1", "RankScore2", "RankName2", "RankScore3", "RankName3"})
        places << QString::fromStdString(stored.read(key).value_or("<unreadable>"));
    return places.join(u' ');
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QDir(storeFolder()).removeRecursively(); }

    // A value set reads back the same, here and in QSettings, kept as the text
    // QSettings keeps for it.
    void valuesAsKept()
    {
        SettingsFile section("Settings");
        QVERIFY(section.set(kLaptopKeys, true).saved);
        QVERIFY(section.set(kLeft, -25).saved);
        QVERIFY(section.set(kLanguage, u"日本語, en"_s).saved);
        QCOMPARE(fileBytes(), QByteArray("[Settings]\nLaptopKeys=true\nLeft=-25\nLanguage=\"\xE6\x97\xA5\xE6\x9C\xAC"
                                         "\xE8\xAA\x9E, en\"\n"));

        const SettingValues values = SettingsFile("Settings").read();
        QCOMPARE(values.value(kLaptopKeys), true);
        QCOMPARE(values.value(kLeft), -25);
        QCOMPARE(values.value(kLanguage), u"日本語, en"_s);
        QSettings qt(QSettings::IniFormat, QSettings::UserScope, u"POTEDEN"_s, u"POTEDEN"_s);
        QCOMPARE(qt.fileName(), storeFile());
        QCOMPARE(qt.value("Settings/LaptopKeys").toBool(), true);
        QCOMPARE(qt.value("Settings/Left").toInt(), -25);
        QCOMPARE(qt.value("Settings/Language").toString(), u"日本語, en"_s);
    }

    // A text that holds no value of the setting's type, or cannot be read, gives the
    // fallback; so does a section that is not there.
    void unusableTextsGiveFallbacks_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("no such section") << QByteArray("[Other]\nLaptopKeys=true\n");
        QTest::newRow("texts of no such value") << QByteArray("[Settings]\nLaptopKeys=maybe\nLeft=12px\n");
        QTest::newRow("a number too large") << QByteArray("[Settings]\nLeft=99999999999\n");
        QTest::newRow("bytes that are no text") << QByteArray("[Settings]\nLaptopKeys=tru\xE9\nLanguage=\xFF\n");
        QTest::newRow("typed values of QSettings") << QByteArray("[Settings]\nLeft=@Variant(\\0\\0\\0\\x2)\n");
    }
    void unusableTextsGiveFallbacks()
    {
        QFETCH(QByteArray, section);
        putFile(section);
        const SettingValues values = SettingsFile("Settings").read();
        QVERIFY(values.readable);
        QCOMPARE(values.value(kLaptopKeys), false);
        QCOMPARE(values.value(kLeft), -1);
        QCOMPARE(values.value(kLanguage), u"ja"_s);
    }

    // A file that cannot be read gives every fallback and the reason, and takes no change.
    void unreadableFileGivesFallbacks()
    {
        QVERIFY(QDir().mkpath(storeFile()));
        SettingsFile section("Settings");
        const SettingValues values = section.read();
        QVERIFY(!values.readable);
        QCOMPARE(values.problem, u"ファイルではなくフォルダーです"_s);
        QCOMPARE(values.value(kLeft), -1);
        const SettingsSaved saved = section.set(kLeft, 5);
        QVERIFY(!saved.saved);
        QCOMPARE(saved.problem, values.problem);
    }

    // However damaged the settings are, the best three beside them load, and a change
    // of a setting leaves every byte of them as it was.
    void damagedSettingsLeaveTheBestThree()
    {
        const QByteArray settings = "\xFF[Settings]\nLaptopKeys=\"open\nLeft=\xE9\n[broken\n=\n";
        putFile(kBestThree + settings);
        QCOMPARE(bestThree(), u"90 a 80 b 70 c"_s);
        SettingsFile section("Settings");
        QCOMPARE(section.read().value(kLeft), -1);

        QVERIFY(section.set(kLeft, 40).saved);
        QVERIFY(section.set(kLaptopKeys, true).saved);
        QVERIFY(fileBytes().startsWith(kBestThree + "\xFF[Settings]\n"));
        QCOMPARE(section.read().value(kLeft), 40);
        QCOMPARE(section.read().value(kLaptopKeys), true);
        QCOMPARE(bestThree(), u"90 a 80 b 70 c"_s);
    }

    // Several keys change in one step; a change that asks for nothing writes nothing.
    void oneChangeOfSeveralKeys()
    {
        SettingsFile section("Settings");
        const SettingsSaved saved = section.update([](const SettingValues& now) {
            SettingChanges changes;
            changes.set(kLeft, now.value(kLeft) + 1);
            changes.set(kLanguage, u"en"_s);
            changes.set(kLeft, 7);
            return std::optional(changes);
        });
        QVERIFY(saved.saved);
        QCOMPARE(fileBytes(), QByteArray("[Settings]\nLeft=7\nLanguage=en\n"));

        const SettingsSaved nothing = section.update([](const SettingValues&) { return std::optional<SettingChanges>(); });
        QVERIFY(!nothing.saved);
        QVERIFY(nothing.problem.isEmpty());
        QCOMPARE(fileBytes(), QByteArray("[Settings]\nLeft=7\nLanguage=en\n"));
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
