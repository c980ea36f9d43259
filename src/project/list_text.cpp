#include "project/list_edits.h"

#include <algorithm>
#include <cstring>

namespace zentavo {

namespace {

// Entries of a long list lie all over the memory; those a few steps ahead are fetched early.
constexpr qsizetype kAhead = 8;

// Writes every entry followed by CR LF from `out` on; with `appendTo`, also appends each entry
// there, in the same pass, since taking a reference and copying the characters touch the same
// block of an entry that may lie anywhere in memory.
void writeLines(QChar* out, const QStringList& list, QStringList* appendTo = nullptr) {
    const qsizetype count = list.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            __builtin_prefetch(list[i + kAhead].constData());
        }
        const QString& entry = list[i];
        if (appendTo) {
            appendTo->append(entry);
        }
        const qsizetype n = entry.size();
        std::memcpy(static_cast<void*>(out), entry.constData(), size_t(n) * sizeof(QChar));
        out += n;
        out[0] = u'\r';
        out[1] = u'\n';
        out += 2;
    }
}

qsizetype joinedLength(const QStringList& list) {
    qsizetype length = 0;
    for (const QString& entry : list) {
        length += entry.size() + 2;
    }
    return length;
}

} // namespace

void joinListTextInto(QString& text, const QStringList& list) {
    const qsizetype length = joinedLength(list);
    // A shared text would be copied only to be overwritten, and a fresh large block costs a page
    // fault per page, so the text's own block is reused whenever it is big enough.
    if (text.isDetached() && text.capacity() >= length) {
        text.resize(length);
    } else {
        text = QString(length, Qt::Uninitialized);
    }
    if (length > 0) {
        writeLines(text.data(), list);
    }
}

void appendListText(QString& text, const QStringList& lines) {
    const qsizetype from = text.size();
    const qsizetype length = joinedLength(lines);
    if (length == 0) {
        return;
    }
    text.resize(from + length);
    writeLines(text.data() + from, lines);
}

void appendLines(QStringList& list, const QStringList& lines, QString* text) {
    if (list.isEmpty()) {
        list = lines;
        if (text) {
            appendListText(*text, lines);
        }
        return;
    }
    if (!text) {
        list.append(lines);
        return;
    }
    const qsizetype from = text->size();
    text->resize(from + joinedLength(lines));
    list.reserve(list.size() + lines.size());
    writeLines(text->data() + from, lines, &list);
}

qsizetype lineOffset(const QStringList& list, qsizetype index) {
    qsizetype offset = 0;
    const qsizetype end = std::min(index, list.size());
    for (qsizetype i = 0; i < end; ++i) {
        offset += list[i].size() + 2;
    }
    return offset;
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
