// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Result codes of the tag readers' Load functions. Callers compare against these numbers, so
// their values are part of the readers' contract.
namespace zentavo {

inline constexpr int kTagResultOk = 0;                 // a tag was read
inline constexpr int kTagResultNoTag = 1;              // no ID3v2 tag in the file
inline constexpr int kTagResultFileMissing = 4;        // the file is missing or cannot be opened
inline constexpr int kTagResultReadException = 5;      // reading the ID3v1 record failed
inline constexpr int kTagResultUnsupportedVersion = 7; // an ID3v2 major version other than 2-4
inline constexpr int kTagResultReadError = 65535;      // read error, or no ID3v1 marker

} // namespace zentavo
