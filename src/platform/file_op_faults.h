// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Failures that tests force on the file operations and the folder reader, to reach the paths a
// machine takes only on other file systems (FAT through FUSE, no unnamed files, another device)
// or on hardware faults. Nothing in the program sets them; all are off by default.
namespace zentavo::platform {

struct FileOpFaults {
    bool noRenameNoReplace = false; // renaming without replacing is refused (EINVAL)
    int linkError = 0;              // hard links fail with this error number (EPERM on FAT)
    bool noUnnamedFiles = false;    // files without a name cannot be made (EOPNOTSUPP)
    bool crossDevice = false;       // every rename fails as across file systems (EXDEV)
    int chmodError = 0;             // setting a copy's permission bits fails with this number
    int timesError = 0;             // setting a copy's times fails with this number
    int listError = 0;              // a folder listing fails with this number after its first read
    int syncError = 0;              // syncing a journal to disk fails with this number
};

// The faults in force for this process.
FileOpFaults& fileOpFaults();

// Sets the faults for its lifetime and clears them at its end.
class ScopedFileOpFaults {
public:
    explicit ScopedFileOpFaults(const FileOpFaults& faults) { fileOpFaults() = faults; }
    ~ScopedFileOpFaults() { fileOpFaults() = {}; }
    ScopedFileOpFaults(const ScopedFileOpFaults&) = delete;
    ScopedFileOpFaults& operator=(const ScopedFileOpFaults&) = delete;
};

} // namespace zentavo::platform
