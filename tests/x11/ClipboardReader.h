#pragma once

// The clipboard as another program sees it: the test's own program started
// again as a separate X client that prints the clipboard, while the test
// answers the selection request as the clipboard's owner.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace glifora::test {

inline constexpr char kPrintClipboard[] = "--print-clipboard";

inline QString clipboardOfAnotherClient() {
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintClipboard)});
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 20000))
        return QStringLiteral("<reader did not finish>");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// In main, first: when started as the reader, prints the clipboard and
// tells so; the program then ends.
inline bool printClipboardIfAsked(int argc, char** argv) {
    if (argc < 2 || qstrcmp(argv[1], kPrintClipboard) != 0)
        return false;
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return true;
}

}  // namespace glifora::test
