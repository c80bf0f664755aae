#include "platform/xkb/IcuAnswers.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unicode/uloc.h>
#include <unicode/uvernum.h>

#include <utility>
#include <vector>

#include "platform/xkb/CacheFile.h"

namespace glifora {
namespace {

const QByteArray Magic = "glifora-icu-answers 1";

using Answer = std::pair<QByteArray, QString>;  // question, answer

// The ICU library this process runs with, as a line: its version, path,
// size, modification time in nanoseconds and inode. Found from the address
// of one of its functions, without calling into it. Empty when unknown.
QByteArray icuStamp() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&uloc_getLCID), &info) == 0 || !info.dli_fname)
        return {};
    struct stat st {};
    if (::stat(info.dli_fname, &st) != 0)
        return {};
    const long long mtime =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return QByteArray("icu " U_ICU_VERSION " ") + info.dli_fname + '\t' +
           QByteArray::number(static_cast<qint64>(st.st_size)) + '\t' + QByteArray::number(mtime) +
           '\t' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
}

QString cachePath(const QString& cacheDir) {
    return cacheDir + QStringLiteral("/icu-answers");
}

// The answers of a whole file written with this ICU; false otherwise.
bool readCache(const QString& path, const QByteArray& head, std::vector<Answer>* answers) {
    const std::optional<QList<QByteArray>> lines = readCacheLines(path, head);
    if (!lines)
        return false;
    std::vector<Answer> read;
    for (const QByteArray& line : *lines) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 2 || f.at(0).isEmpty() || f.at(1).isEmpty())
            return false;
        read.emplace_back(f.at(0), QString::fromUtf8(f.at(1)));
    }
    *answers = std::move(read);
    return true;
}

void writeCache(const QString& cacheDir, const QByteArray& head,
                const std::vector<Answer>& answers) {
    QList<QByteArray> lines;
    for (const auto& [question, answer] : answers) {
        const QByteArray text = answer.toUtf8();
        // An answer the format cannot hold: no cache rather than a wrong one.
        if (text.contains('\t') || text.contains('\n'))
            return;
        lines << question + '\t' + text;
    }
    writeCacheLines(cachePath(cacheDir), head, lines);
}

// The question as one line: each word percent-encoded, so that no word
// holds the space between them, a tab or a newline.
QByteArray lineOf(const QStringList& question) {
    QByteArray line;
    for (const QString& word : question) {
        if (!line.isEmpty())
            line += ' ';
        line += word.toUtf8().toPercentEncoding();
    }
    return line;
}

}  // namespace

QString cachedIcuAnswer(const QStringList& words, const std::function<QString()>& ask,
                        const QString& cacheDir) {
    const QByteArray stamp = icuStamp();
    if (cacheDir.isEmpty() || stamp.isEmpty())
        return ask();
    const QByteArray head = Magic + '\n' + stamp + '\n';
    const QByteArray question = lineOf(words);
    std::vector<Answer> answers;
    if (readCache(cachePath(cacheDir), head, &answers)) {
        for (const auto& [q, answer] : answers) {
            if (q == question)
                return answer;
        }
    }
    const QString answer = ask();
    if (!answer.isEmpty()) {
        answers.emplace_back(question, answer);
        writeCache(cacheDir, head, answers);
    }
    return answer;
}

}  // namespace glifora
