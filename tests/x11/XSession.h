#pragma once

// What the tests that need a real X server share: setting the server's
// keyboard layout with setxkbmap, as a user would.

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace glifora::test {

// Sets the X server's layout (model pc105); false when setxkbmap failed.
inline bool setLayout(const QString& layout, const QString& variant = QString()) {
    QStringList args{QStringLiteral("-model"),   QStringLiteral("pc105"),
                     QStringLiteral("-layout"),  layout,
                     QStringLiteral("-variant"), variant,
                     QStringLiteral("-option"),  QString()};
    const int rc = QProcess::execute(QStringLiteral("setxkbmap"), args);
    // Let the server's keymap notify reach Qt before anything reads it.
    QTest::qWait(50);
    return rc == 0;
}

}  // namespace glifora::test
