// The system's keyboard configuration, read when no X server tells the live
// keymap: a missing or garbled /etc/default/keyboard still gives a keyboard.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/KeyboardLayout.h"
#include "platform/linux/SystemKeyboard.h"

using namespace glifora;

// The folder lives as long as the test object and holds the one "keyboard" file that each row
// rewrites.
class TestSystemKeyboard : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    // A missing or unreadable file is expected to give layout "us" with an empty variant, and
    // those names compile.
    void names_data() {
        QTest::addColumn<QByteArray>("content");  // "-" for no file at all
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("compiles");
        QTest::newRow("missing") << QByteArray("-") << "us"
                                 << "" << true;
        QTest::newRow("Debian's own") << QByteArray(
                                             "XKBMODEL=\"pc105\"\nXKBLAYOUT=\"es\"\n"
                                             "XKBVARIANT=\"cat\"\nXKBOPTIONS=\"\"\n")
                                      << "es"
                                      << "cat" << true;
        QTest::newRow("binary garbage") << QByteArray(3000, '\xFF') + QByteArray(1, '\0') << "us"
                                        << "" << true;
        QTest::newRow("a NUL in a value, no newline")
            << QByteArray("XKBLAYOUT=\"de\0fr\"", 17) << "us"
            << "" << true;
        QTest::newRow("a layout that does not exist")
            << QByteArray("XKBLAYOUT=\"zz\"\nXKBVARIANT=\"nothing\"\n") << "zz"
            << "nothing" << false;
        // The variant list is kept verbatim even with more entries than layouts, and the names
        // still compile.
        QTest::newRow("more variants than layouts")
            << QByteArray("XKBLAYOUT=es\nXKBVARIANT=cat,,dvorak,x\n") << "es"
            << "cat,,dvorak,x" << true;
        // A 5000-character layout name is read intact, but no such layout compiles.
        QTest::newRow("a very long line")
            << QByteArray("XKBLAYOUT=\"") + QByteArray(5000, 'a') + QByteArray("\"\n")
            << QString(5000, u'a') << "" << false;
    }
    void names() {
        QFETCH(QByteArray, content);
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(bool, compiles);
        const QString path = dir_.filePath(QStringLiteral("keyboard"));
        // The previous row's file is removed first, so the "-" row really reads a missing file.
        QFile::remove(path);
        if (content != "-") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const KeyboardLayout::Names names = systemKeyboardNames(path);
        QCOMPARE(names.layout, layout);
        QCOMPARE(names.variant, variant);
        // Names that do not compile leave the platform its pc105 "us".
        const auto compiled = KeyboardLayout::compile(names);
        // compile gives an empty result for unknown names. When it succeeds, the compiled layout
        // reports the layout name that was read.
        QCOMPARE(bool(compiled), compiles);
        if (compiled)
            QCOMPARE(compiled->layoutName(), layout);
    }
};

QTEST_MAIN(TestSystemKeyboard)
#include "tst_systemkeyboard.moc"
