// The system's language and the names of language ids, from ICU.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/linux/LanguageNames.h"

using namespace glifora;

// Checks languageNameOf and cachedLanguageName against fixed id-to-name pairs, and checks
// systemLocaleLanguageId against locale files written to a temporary directory.
class TestLanguageNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each id expects a name per display locale; ids that match no locale, including 0, give the
    // same <unknown> text in both.
    void names_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("0C0A") << 0x0C0A << "Spanish (Spain)"
                              << "español (España)";
        QTest::newRow("080A") << 0x080A << "Spanish (Mexico)"
                              << "español (México)";
        QTest::newRow("2C0A") << 0x2C0A << "Spanish (Argentina)"
                              << "español (Argentina)";
        QTest::newRow("0409") << 0x0409 << "English (United States)"
                              << "inglés (Estados Unidos)";
        QTest::newRow("0416") << 0x0416 << "Portuguese (Brazil)"
                              << "portugués (Brasil)";
        // Ids that name no locale of the system.
        QTest::newRow("0") << 0 << "<unknown>"
                           << "<unknown>";
        QTest::newRow("language alone") << 0x000A << "<unknown>"
                                        << "<unknown>";
        QTest::newRow("invariant") << 0x007F << "<unknown>"
                                   << "<unknown>";
        QTest::newRow("no such id") << 0x1234 << "<unknown>"
                                    << "<unknown>";
        QTest::newRow("FFFF") << 0xFFFF << "<unknown>"
                              << "<unknown>";
    }
    void names() {
        QFETCH(int, id);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        // The second argument picks the display language of the name, so the same id returns
        // English or Spanish words.
        QCOMPARE(languageNameOf(static_cast<std::uint16_t>(id), QStringLiteral("en_US")), english);
        QCOMPARE(languageNameOf(static_cast<std::uint16_t>(id), QStringLiteral("es_ES")), spanish);
    }
    // The same names kept between runs: asked of ICU, then read back, in
    // each display language apart.
    void cachedNames_data() { names_data(); }
    // A fresh temporary directory per row makes the first pass start from nothing, and the second
    // pass must return exactly the same names.
    void cachedNames() {
        QFETCH(int, id);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        const auto lcid = static_cast<std::uint16_t>(id);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(cachedLanguageName(lcid, QStringLiteral("en_US"), dir.path()), english);
            QCOMPARE(cachedLanguageName(lcid, QStringLiteral("es_ES"), dir.path()), spanish);
            // A null display language must match languageNameOf called with its default display
            // argument.
            QCOMPARE(cachedLanguageName(lcid, QString(), dir.path()), languageNameOf(lcid));
        }
    }

    // A null file column leaves that file unwritten. env is the locale value used when no file
    // supplies one, with an empty string meaning unset.
    void systemLanguage_data() {
        QTest::addColumn<QString>("defaultLocale");  // /etc/default/locale; null: no file
        QTest::addColumn<QString>("localeConf");     // /etc/locale.conf; null: no file
        QTest::addColumn<QString>("env");
        QTest::addColumn<int>("id");
        QTest::newRow("quoted, first file") << "LANG=\"es_AR.UTF-8\"\n"
                                            << QString() << "C" << 0x2C0A;
        // Both files set LANG, and the default-locale value es_ES wins over de_DE, giving 0x0C0A.
        QTest::newRow("first file wins") << "LANG=es_ES.UTF-8\n"
                                         << "LANG=de_DE.UTF-8\n"
                                         << "" << 0x0C0A;
        QTest::newRow("second file") << QString() << "LANG='pt_BR.UTF-8'\n"
                                     << "C" << 0x0416;
        // A commented-out LANG and the LANGUAGE and LC_ALL keys are not LANG lines, so the
        // environment's es_MX decides.
        QTest::newRow("no LANG line: environment")
            << "# LANG=fr_FR.UTF-8\nLANGUAGE=fr\nLC_ALL=fr_FR.UTF-8\n"
            << QString() << "es_MX.UTF-8" << 0x080A;
        QTest::newRow("export and comment") << "export LANG=es_ES@euro  # Spain\n"
                                            << QString() << "" << 0x0C0A;
        // Within one file the later assignment wins, and leading spaces, spaces around the equals
        // sign and a trailing tab are all accepted.
        QTest::newRow("last assignment, spaces around =")
            << "LANG=de_DE.UTF-8\n  LANG = \"es_ES.UTF-8\"\t\n"
            << QString() << "" << 0x0C0A;
        // The unclosed quote and the value followed by another word are both rejected, so the
        // first line's es_ES remains.
        QTest::newRow("unclosed quote or trailing word ignored")
            << "LANG=es_ES.UTF-8\nLANG=\"de_DE.UTF-8\nLANG=fr_FR.UTF-8 x\n"
            << QString() << "" << 0x0C0A;
        // C, C.UTF-8, POSIX and an unset value all fall back to 0x0409, the id that names_data
        // shows as English (United States).
        QTest::newRow("C") << QString() << QString() << "C" << 0x0409;
        QTest::newRow("C.UTF-8") << QString() << QString() << "C.UTF-8" << 0x0409;
        QTest::newRow("POSIX") << QString() << QString() << "POSIX" << 0x0409;
        QTest::newRow("unset") << QString() << QString() << "" << 0x0409;
        QTest::newRow("modifier") << QString() << QString() << "ca_ES.UTF-8@valencia" << 0x0403;
        QTest::newRow("unknown to ICU") << QString() << QString() << "xx_YY.UTF-8" << 0;
    }
    void systemLanguage() {
        QFETCH(QString, defaultLocale);
        QFETCH(QString, localeConf);
        QFETCH(QString, env);
        QFETCH(int, id);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The list order gives precedence: default-locale is read before locale.conf.
        const QStringList files{dir.filePath("default-locale"), dir.filePath("locale.conf")};
        const QStringList contents{defaultLocale, localeConf};
        for (int i = 0; i < files.size(); ++i) {
            // Only a null value skips the file; an empty but non-null string would still create an
            // empty file.
            if (contents[i].isNull())
                continue;
            QFile f(files[i]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The QFile closes at the end of each iteration, so the contents are on disk before
            // systemLocaleLanguageId reads them.
            f.write(contents[i].toUtf8());
        }
        QCOMPARE(systemLocaleLanguageId(files, env), id);
    }
};

QTEST_GUILESS_MAIN(TestLanguageNames)
#include "tst_languagenames.moc"
