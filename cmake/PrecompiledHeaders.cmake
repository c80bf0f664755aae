# The headers most sources include, parsed once per library rather than once
# per source (the sanitizer build compiles every source in about half the
# time). Each library precompiles the list of its own layer: rules, routes
# and the platform see QtCore only, so they never see a widget through it.
# The tests share one precompiled header of their own (tests/CMakeLists.txt).
# cmake -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without any: every
# source still includes what it uses.
set(GLIFORA_PCH_CORE
  <algorithm> <functional> <map> <memory> <optional> <vector>
  <QByteArray> <QHash> <QList> <QObject> <QRect> <QRegularExpression> <QString>
  <QStringList>)
set(GLIFORA_PCH_WIDGETS ${GLIFORA_PCH_CORE}
  <QAccessible> <QAccessibleWidget> <QApplication> <QEvent> <QFont> <QFontMetrics>
  <QKeyEvent> <QLabel> <QPainter> <QPointer> <QTableView> <QTimer> <QWidget>)
