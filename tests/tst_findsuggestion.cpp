// The Find window's line for a misspelt search: what the words were read as.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "find/FindWindow.h"
#include "platform/test/TestPlatform.h"

using namespace glifora;

class TestFindSuggestion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs the interface language with a misspelt search and the line expected to read
    // back, with the words the search was read as.
    void saysWhatAMisspeltSearchWasReadAs_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        QTest::newRow("es") << true << "elipsys" << u"Quizá quiso decir… elipsis"_qs;
        QTest::newRow("en") << false << "arow up" << u"Did you mean… arrow up"_qs;
    }
    void saysWhatAMisspeltSearchWasReadAs() {
        QFETCH(bool, spanish);
        QFETCH(QString, line);
        TestPlatform platform(QStringLiteral("us"));
        FindWindow find(platform, platform.activeLayout(), spanish, true, QString());
        // The label is found by its object name, so the test can check both the text the window
        // reports and whether the widget itself shows.
        auto* said = find.findChild<QLabel*>(QStringLiteral("SuggestionLine"));
        QVERIFY(said);
        QVERIFY(find.suggestionLine().isEmpty());
        find.searchLine()->setText(line);
        // QTEST compares with the current row's "said" column, which is why "said" is never
        // fetched.
        QTEST(find.suggestionLine(), "said");
        QVERIFY(!said->isHidden());
        QVERIFY(find.resultsView());
        // Found as typed: the line goes.
        find.searchLine()->setText(QStringLiteral("ellipsis"));
        // A search found as typed clears the line and hides the label, so the last suggestion does
        // not linger.
        QVERIFY(find.suggestionLine().isEmpty());
        QVERIFY(said->isHidden());
    }
};

QTEST_MAIN(TestFindSuggestion)
#include "tst_findsuggestion.moc"
