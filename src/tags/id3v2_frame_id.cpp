// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_frame_id.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zentavo {

namespace {

// One version 2.2 frame ID and the four-character ID it becomes.
struct IdPair {
    std::string_view from;
    std::string_view to;
};

// Sorted by the version 2.2 ID for binary search.
constexpr IdPair kConversions[] = {
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "ENCR"}, {"CRM", "AENC"},
    {"EQU", "EQUA"}, {"ETC", "ETCO"}, {"GEO", "GEOB"}, {"IPL", "TIPL"}, {"LNK", "LINK"},
    {"MCI", "MCDI"}, {"MLL", "MLLT"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"},
    {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"},
    {"TCO", "TCON"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDR", "TRDA"}, {"TDY", "TDLY"},
    {"TEN", "TENC"}, {"TFT", "TFLT"}, {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"},
    {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"}, {"TOF", "TOFN"}, {"TOL", "TOLY"},
    {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"}, {"TP3", "TPE3"},
    {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"},
    {"TRK", "TRCK"}, {"TSI", "TSIZ"}, {"TSS", "TSSE"}, {"TT1", "TIT1"}, {"TT2", "TIT2"},
    {"TT3", "TIT3"}, {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"},
    {"ULT", "USLT"}, {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"},
    {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"},
};

// Fails the build if an added pair breaks the sort order that lower_bound below relies on.
static_assert(std::is_sorted(std::begin(kConversions), std::end(kConversions),
                             [](const IdPair& a, const IdPair& b) { return a.from < b.from; }));

} // namespace

// Copies at most four characters; fewer leave zeros, so "TAL" becomes T, A, L and a zero byte.
TFrameID makeFrameId(QByteArrayView text) {
    TFrameID id{};
    std::memcpy(id.data(), text.data(), static_cast<size_t>(qMin<qsizetype>(text.size(), 4)));
    return id;
}

QString frameIdText(const TFrameID& id) {
    // A zero fourth byte marks a three-character ID.
    const auto length = id[3] == '\0' ? 3 : 4;
    return QString::fromLatin1(id.data(), length);
}

// True only when the first length bytes are all upper-case letters or digits; shorter input is
// false.
bool isValidFrameId(QByteArrayView bytes, int length) {
    if (bytes.size() < length) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// Binary search over the sorted table: "TP1" gives "TPE1". An ID not in the table, such as "XYZ",
// is kept as three characters with a zero fourth byte, so frameIdText shows it unchanged. "TDR"
// and "TRD" both give "TRDA".
TFrameID convertFrameId22(QByteArrayView id22) {
    const std::string_view key(id22.data(), static_cast<size_t>(qMin<qsizetype>(id22.size(), 3)));
    const auto* found =
        std::lower_bound(std::begin(kConversions), std::end(kConversions), key,
                         [](const IdPair& pair, std::string_view k) { return pair.from < k; });
    if (found != std::end(kConversions) && found->from == key) {
        // Every target in the table has four characters, so four are copied.
        return makeFrameId(QByteArrayView(found->to.data(), 4));
    }
    return makeFrameId(QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
}

} // namespace zentavo
