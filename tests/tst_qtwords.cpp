// What Qt itself writes (standard buttons, a text field's context menu)
// follows the interface language of the main window, which the keyboard
// layout decides, whatever the locale.
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include "ModalWindows.h"
#include "ShownWindow.h"

using namespace glifora;

namespace {

QStringList withoutMarkers(QStringList texts) {
    for (QString& t : texts) t.remove(QLatin1Char('&'));
    return texts;
}

// The buttons of the warning that copying a control character asks.
QStringList copyWarningButtons(test::ShownWindow& s) {
    QStringList buttons;
    test::WhenModal<QMessageBox> watch([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->reject();
    });
    s.click(1, 5);  // the character of code 4
    QMetaObject::invokeMethod(s.w.get(), "BitBtn2Click");
    if (!watch.ran())
        return {QStringLiteral("no warning")};
    return withoutMarkers(buttons);
}

QStringList textFieldMenu() {
    QLineEdit field(QStringLiteral("Glifora"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section(QLatin1Char('\t'), 0, 0);
    return withoutMarkers(items);
}

}  // namespace

class TestQtWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The locale says English throughout: only the layout may decide.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(QFile::exists(dir + QStringLiteral("/qtbase_es.qm")),
                 qPrintable(dir + QStringLiteral(" has no qtbase_es.qm: install "
                                                 "qt6-translations-l10n (scripts/deps)")));
    }

    void inTheLayoutLanguage_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("paste");
        QTest::newRow("es") << "es" << QStringList{"Sí", "No"} << "Deshacer"
                            << "Pegar";
        QTest::newRow("us") << "us" << QStringList{"Yes", "No"} << "Undo"
                            << "Paste";
        QTest::newRow("latam") << "latam" << QStringList{"Sí", "No"} << "Deshacer"
                               << "Pegar";
    }
    void inTheLayoutLanguage() {
        QFETCH(QString, layout);
        QFETCH(QStringList, buttons);
        QFETCH(QString, undo);
        QFETCH(QString, paste);
        test::ShownWindow s(layout);
        QCOMPARE(copyWarningButtons(s), buttons);
        const QStringList menu = textFieldMenu();
        QVERIFY2(menu.contains(undo) && menu.contains(paste), qPrintable(menu.join(u',')));
    }

    // A later window in the other language takes Qt's words with it.
    void followsTheLatestWindow() {
        {
            test::ShownWindow spanish(QStringLiteral("es"));
            QCOMPARE(copyWarningButtons(spanish), (QStringList{"Sí", "No"}));
        }
        test::ShownWindow english(QStringLiteral("us"));
        QCOMPARE(copyWarningButtons(english), (QStringList{"Yes", "No"}));
        QVERIFY(textFieldMenu().contains(QStringLiteral("Undo")));
    }
};

QTEST_MAIN(TestQtWords)
#include "tst_qtwords.moc"
