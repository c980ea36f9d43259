// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_text.h"

namespace zentavo::platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Appends the text with what XML cannot hold replaced; the escape callback may take a character
// and append its entity instead.
template <typename Escape> QString filtered(QStringView text, Escape escape) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // A well-formed pair is copied whole, and i moves past its low half.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += text.mid(i++, 2);
        } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
                   c == 0xFFFE || c == 0xFFFF) {
            // Anything XML 1.0 cannot hold, a lone surrogate included, becomes U+FFFD and never
            // reaches escape.
            out += QChar(kReplacement);
        } else if (!escape(out, c)) {
            out += QChar(c);
        }
    }
    return out;
}

} // namespace

QString xmlText(QStringView text, bool inAttribute) {
    return filtered(text, [inAttribute](QString& out, char16_t c) {
        switch (c) {
        case u'&':
            out += QLatin1String("&amp;");
            return true;
        case u'<':
            out += QLatin1String("&lt;");
            return true;
        case u'>':
            out += QLatin1String("&gt;");
            return true;
        case u'"':
            // Outside attributes the double quote is copied unchanged. The apostrophe is never
            // escaped, so this suits attribute values written in double quotes.
            if (!inAttribute)
                return false;
            out += QLatin1String("&quot;");
            return true;
        default:
            return false;
        }
    });
}

QString xmlCharacters(QStringView text) {
    // Escape never takes a character, so only the replacement of characters XML cannot hold
    // applies.
    return filtered(text, [](QString&, char16_t) { return false; });
}

} // namespace zentavo::platform
