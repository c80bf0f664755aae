#include "widgets/Design.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include "platform/Platform.h"

namespace glifora {
namespace {

// Design family name -> installed family drawn for it.
QHash<QString, QString>& installedFamilies() {
    static QHash<QString, QString> families;
    return families;
}

}  // namespace

void useInstalledFamilies(Platform& platform) {
    QHash<QString, QString>& families = installedFamilies();
    families.clear();
    for (const QString& name : designFamilyNames()) {
        const QString installed = platform.matchingFamily(name);
        if (!installed.isEmpty())
            families.insert(name, installed);
    }
}

void useInstalledDefaultFamily(Platform& platform) {
    // Without a desktop the default font is "Sans Serif", a name fontconfig
    // resolves but no installed family: every table header would search for
    // it first.
    QFont font = QApplication::font();
    const QString installed = platform.matchingFamily(font.family());
    if (!installed.isEmpty() && installed != font.family()) {
        font.setFamilies({installed});
        QApplication::setFont(font);
    }
}

QStringList designFamilyNames() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")};
}

QString designFamily(const QString& name) {
    return installedFamilies().value(name, name);
}

QFont designFont(int pixels, bool bold, bool underline, const QString& family) {
    QFont f(designFamily(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont inChosenFamily(QFont font, const QString& family) {
    font.setFamilies({family});
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

}  // namespace glifora
