/*
 * Installs Qt's Spanish translator as a named child of the application, or deletes it to return to
 * English; the name lets a later call find the one loaded, so calls never stack translators.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace glifora {

namespace {
const QString kName = QStringLiteral("glifora_qt_translations");
}

void speakQtIn(bool spanish) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    auto* loaded = app->findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly);
    if (!spanish) {
        delete loaded;  // a translator leaves the application as it is deleted
        return;
    }
    if (loaded)
        return;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kName);
    // A failed load deletes it, so the next Spanish call tries again.
    if (translator->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace glifora
