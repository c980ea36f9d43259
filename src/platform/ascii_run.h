// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Most paths and names are plain ASCII. The encoders copy such a run several code units at a time
// and leave the rest of the text to their general loops.
namespace zentavo::platform {

// Copies the leading run of code units from U+0001 to U+007F of in[0..n) to out as bytes (out
// has room for n bytes) and returns the length of that run. U+0000 ends the run, so that callers
// that refuse it see it in their own loop.
inline qsizetype narrowAsciiRun(char* out, const char16_t* in, qsizetype n) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight units at a time: every one must be non-zero and below 0x80; the low bytes are then
    // the ASCII bytes.
    const __m128i zero = _mm_setzero_si128();
    const __m128i highBits = _mm_set1_epi16(short(0xFF80));
    for (; i + 8 <= n; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, highBits), zero);
        const __m128i good = _mm_andnot_si128(_mm_cmpeq_epi16(units, zero), ascii);
        if (_mm_movemask_epi8(good) != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(units, units));
    }
#endif
    for (; i + 4 <= n; i += 4) {
        std::uint64_t units;
        std::memcpy(&units, in + i, sizeof units);
        const std::uint64_t high = units & 0xFF80FF80FF80FF80ull;
        const std::uint64_t zero = (units - 0x0001000100010001ull) & ~units & 0x8000800080008000ull;
        if (high | zero)
            break;
        out[i] = char(units);
        out[i + 1] = char(units >> 16);
        out[i + 2] = char(units >> 32);
        out[i + 3] = char(units >> 48);
    }
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c == 0 || c >= 0x80)
            break;
        out[i] = char(c);
    }
    return i;
}

// The length of the leading run of ASCII bytes (below 0x80) of bytes[0..n). Sixteen at a time.
inline qsizetype asciiBytesRun(const char* bytes, qsizetype n) {
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        if (const int high = _mm_movemask_epi8(block); high != 0)
            return i + __builtin_ctz(unsigned(high));
    }
#endif
    while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

// True when the text holds a tab, U+0000 or a surrogate: the units for which a list entry must
// be looked at closely. Eight units at a time.
inline bool holdsTabNulOrSurrogate(const char16_t* in, qsizetype n) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tab = _mm_set1_epi16(short(u'\t'));
    const __m128i surrogateBits = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800));
    for (; i + 8 <= n; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, zero), _mm_cmpeq_epi16(units, tab)),
                         _mm_cmpeq_epi16(_mm_and_si128(units, surrogateBits), surrogate));
        if (_mm_movemask_epi8(found) != 0)
            return true;
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c == u'\t' || c == 0 || (c & 0xF800) == 0xD800)
            return true;
    }
    return false;
}

// The position of the first of units[from..n) that is a, b or c; n when there is none. Eight
// units at a time.
inline qsizetype findAnyOfUnits(const char16_t* units, qsizetype from, qsizetype n, char16_t a,
                                char16_t b, char16_t c) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    const __m128i vc = _mm_set1_epi16(short(c));
    for (; i + 8 <= n; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, va), _mm_cmpeq_epi16(block, vb)),
                         _mm_cmpeq_epi16(block, vc));
        if (const int mask = _mm_movemask_epi8(found); mask != 0)
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < n; ++i) {
        if (units[i] == a || units[i] == b || units[i] == c)
            return i;
    }
    return n;
}

// True when every unit of in[0..n) is printable ASCII (U+0020 to U+007E) other than the
// excluded ones. Eight units at a time.
inline bool isPrintableAsciiWithout(const char16_t* in, qsizetype n,
                                    const std::array<char16_t, 5>& excluded) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i blank = _mm_set1_epi16(short(0x20));
    const __m128i span = _mm_set1_epi16(short(0x7E - 0x20));
    for (; i + 8 <= n; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Units below the blank wrap around to large ones and fail the unsigned range test.
        __m128i good = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(units, blank), span), zero);
        for (const char16_t unit : excluded)
            good = _mm_andnot_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(short(unit))), good);
        if (_mm_movemask_epi8(good) != 0xFFFF)
            return false;
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x20 || c > 0x7E ||
            std::find(excluded.begin(), excluded.end(), c) != excluded.end())
            return false;
    }
    return true;
}

// Copies the leading run of ASCII units (below U+0080) of in[0..n) to out as bytes, each tab, CR
// and LF as a blank, and returns the length of that run; out has room for n bytes. Eight units at
// a time: the last eight of a text of eight or more are taken again from its end, so that no
// unit is read past it and none is taken one by one.
inline qsizetype narrowAsciiBlankingBreaks(char* out, const char16_t* in, qsizetype n) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i highBits = _mm_set1_epi16(short(0xFF80));
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i blank = _mm_set1_epi8(' ');
    // Whether the eight units at `at` are ASCII; then their bytes, blanked, are at out + at.
    const auto eight = [&](qsizetype at) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), zero)) != 0xFFFF)
            return false;
        const __m128i bytes = _mm_packus_epi16(units, units);
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                         _mm_cmpeq_epi8(bytes, lf));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at),
                         _mm_or_si128(_mm_andnot_si128(found, bytes), _mm_and_si128(found, blank)));
        return true;
    };
    for (; i + 8 <= n; i += 8) {
        if (!eight(i))
            break;
    }
    if (i + 8 > n && i < n && n >= 8 && eight(n - 8))
        return n;
#endif
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            break;
        out[i] = c == u'\t' || c == u'\r' || c == u'\n' ? ' ' : char(c);
    }
    return i;
}

// Turns every tab, CR and LF byte of [from, to) into a blank, sixteen bytes at a time.
inline void blankTabsAndBreaks(char* from, char* to) {
    char* c = from;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i blank = _mm_set1_epi8(' ');
    const auto blankSixteen = [&](char* at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                         _mm_cmpeq_epi8(bytes, lf));
        if (_mm_movemask_epi8(found) != 0)
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(at),
                _mm_or_si128(_mm_andnot_si128(found, bytes), _mm_and_si128(found, blank)));
    };
    if (to - from >= 16) {
        for (; to - c >= 16; c += 16)
            blankSixteen(c);
        // The last sixteen bytes again cover the rest: blanking twice changes nothing.
        if (c < to)
            blankSixteen(to - 16);
        return;
    }
#endif
    for (; c < to; ++c) {
        if (*c == '\t' || *c == '\r' || *c == '\n')
            *c = ' ';
    }
}

} // namespace zentavo::platform
