#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace glifora {

// ICU's answer to a question about languages, given as its words ({"lcid",
// "es_AR"}), kept in the file icu-answers of cacheDir. Touching ICU at all
// costs about a megabyte of its code and data at every start, for answers
// that change only with ICU itself; so a file is valid while the ICU
// library it was written with stays the same file (path, size, modification
// time, inode). A missing, stale or damaged file costs one call of `ask`
// and is rewritten; a cache that cannot be written is only slower. Empty
// answers are not kept.
QString cachedIcuAnswer(const QStringList& question, const std::function<QString()>& ask,
                        const QString& cacheDir);

}  // namespace glifora
