#pragma once

#include <QChar>
#include <QtGlobal>

#include <cstring>

namespace zentavo {

// Closes the gaps that dropped lines leave in a list text, moving each run of kept lines once
// and as one block, so that the text shrinks in place without reading any entry's characters.
class TextCompactor {
public:
    // `from` is where the first line passed to keep or drop starts; nothing before it moves. A
    // null text only counts. Lengths beyond the text's end are the caller's fault.
    TextCompactor(QChar* text, qsizetype from)
        : m_text(text), m_run(from), m_read(from), m_write(from) {}
    void keep(qsizetype length) { m_read += length; }
    void drop(qsizetype length) {
        flush();
        m_read += length;
        m_run = m_read;
    }
    // Moves the last run and returns the length of the text that remains.
    qsizetype finish() {
        flush();
        return m_write;
    }

private:
    void flush() {
        const qsizetype n = m_read - m_run;
        if (m_text && n > 0 && m_write != m_run) {
            std::memmove(static_cast<void*>(m_text + m_write), m_text + m_run,
                         size_t(n) * sizeof(QChar));
        }
        m_write += n;
        m_run = m_read;
    }

    QChar* m_text;
    qsizetype m_run; // where the kept lines not yet moved start
    qsizetype m_read;
    qsizetype m_write;
};

} // namespace zentavo
