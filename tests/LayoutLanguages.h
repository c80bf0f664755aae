#pragma once

// Layouts and the interface language each one gives, for data-driven tests:
// columns layout, variant and spanish.

#include <QTest>

namespace glifora::test {

inline void addLayoutLanguageRows() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("spanish");
    QTest::newRow("es") << QStringLiteral("es") << QString() << true;
    QTest::newRow("latam") << QStringLiteral("latam") << QString() << true;
    QTest::newRow("us") << QStringLiteral("us") << QString() << false;
    // A Spanish keyboard for Catalan speaks English.
    QTest::newRow("es(cat)") << QStringLiteral("es") << QStringLiteral("cat") << false;
}

}  // namespace glifora::test
