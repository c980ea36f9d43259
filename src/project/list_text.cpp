#include "project/list_edits.h"

#include <cstring>

namespace zentavo {

void joinListTextInto(QString& text, const QStringList& list) {
    qsizetype length = 0;
    for (const QString& entry : list) {
        length += entry.size() + 2;
    }
    // A shared text would be copied only to be overwritten, and a fresh large block costs a page
    // fault per page, so the text's own block is reused whenever it is big enough.
    if (text.isDetached() && text.capacity() >= length) {
        text.resize(length);
    } else {
        text = QString(length, Qt::Uninitialized);
    }
    if (length == 0) {
        return;
    }
    QChar* out = text.data();
    // Entries of a long list lie all over the memory; those a few steps ahead are fetched early.
    constexpr qsizetype kAhead = 8;
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            __builtin_prefetch(list[i + kAhead].constData());
        }
        const QString& entry = list[i];
        const qsizetype n = entry.size();
        std::memcpy(static_cast<void*>(out), entry.constData(), size_t(n) * sizeof(QChar));
        out += n;
        out[0] = u'\r';
        out[1] = u'\n';
        out += 2;
    }
}

QString joinListText(const QStringList& list) {
    QString text;
    joinListTextInto(text, list);
    return text;
}

QStringList splitListText(QStringView text, bool* joined) {
    QStringList list;
    bool canonical = true;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            list.append(text.mid(start, i - start).toString());
            const bool crlf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
            canonical = canonical && crlf;
            i += crlf ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) {
        list.append(text.mid(start).toString());
        canonical = false;
    }
    if (joined) {
        *joined = canonical;
    }
    return list;
}

} // namespace zentavo
