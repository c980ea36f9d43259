// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor every renamer of bench/compare.sh is measured against: the least work a program can
 * do for each job, with the new names computed from the file number and nothing else.
 *   create DIR COUNT SIZE  make IMG_00000.JPG ... in DIR, SIZE bytes each (set-up, not timed)
 *   rename DIR COUNT       rename(2) each to 00000_img_00000.jpg ...
 *   restore DIR COUNT      rename them back (set-up between timed runs, not timed)
 *   copy SRC DST COUNT     copy each into DST under its new name (copy_file_range, else read and
 *                          write), never replacing a file that is there
 *   plan DIR COUNT         the dry run: print each source and target path and whether the target
 *                          exists, touching no file
 * Exits 1 at the first failure, with the failing path on standard error. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int fail(const char* path) {
    perror(path);
    return 1;
}

static void sourcePath(char* out, size_t size, const char* dir, long i) {
    snprintf(out, size, "%s/IMG_%05ld.JPG", dir, i);
}

static void targetPath(char* out, size_t size, const char* dir, long i) {
    snprintf(out, size, "%s/%05ld_img_%05ld.jpg", dir, i, i);
}

static int writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        data += n;
        size -= (size_t)n;
    }
    return 0;
}

static int createFiles(const char* dir, long count, size_t size) {
    char* content = malloc(size ? size : 1);
    char path[4096];
    if (!content)
        return fail("malloc");
    memset(content, 'x', size);
    for (long i = 0; i < count; ++i) {
        sourcePath(path, sizeof path, dir, i);
        const int fd = open(path, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0 || writeAll(fd, content, size) != 0 || close(fd) != 0) {
            free(content);
            return fail(path);
        }
    }
    free(content);
    return 0;
}

static int renameFiles(const char* dir, long count, int back) {
    char from[4096], to[4096];
    for (long i = 0; i < count; ++i) {
        sourcePath(back ? to : from, sizeof from, dir, i);
        targetPath(back ? from : to, sizeof to, dir, i);
        if (rename(from, to) != 0)
            return fail(from);
    }
    return 0;
}

/* Kernel-side copy where the file system offers it; a plain read and write loop where not. */
static int copyContent(int in, int out) {
    static char buffer[1 << 16];
    for (;;) {
        const ssize_t n = copy_file_range(in, NULL, out, NULL, (size_t)1 << 30, 0);
        if (n == 0)
            return 0;
        if (n > 0)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return -1;
        break;
    }
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return (int)n;
        if (writeAll(out, buffer, (size_t)n) != 0)
            return -1;
    }
}

static int copyFiles(const char* src, const char* dst, long count) {
    char from[4096], to[4096];
    for (long i = 0; i < count; ++i) {
        sourcePath(from, sizeof from, src, i);
        targetPath(to, sizeof to, dst, i);
        const int in = open(from, O_RDONLY | O_CLOEXEC);
        if (in < 0)
            return fail(from);
        const int out = open(to, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (out < 0 || copyContent(in, out) != 0 || close(out) != 0) {
            close(in);
            return fail(to);
        }
        close(in);
    }
    return 0;
}

static int planFiles(const char* dir, long count) {
    char from[4096], to[4096];
    struct stat st;
    for (long i = 0; i < count; ++i) {
        sourcePath(from, sizeof from, dir, i);
        targetPath(to, sizeof to, dir, i);
        const int exists = lstat(to, &st) == 0;
        printf("%ld\t%s\t%s\t%s\n", i + 1, from, to, exists ? "File already exists." : "");
    }
    return fflush(stdout) == 0 ? 0 : fail("stdout");
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    char* end = NULL;
    if (strcmp(mode, "create") == 0 && argc == 5) {
        const long count = strtol(argv[3], &end, 10);
        const long size = strtol(argv[4], NULL, 10);
        if (*end == '\0' && count >= 0 && size >= 0)
            return createFiles(argv[2], count, (size_t)size);
    } else if ((strcmp(mode, "rename") == 0 || strcmp(mode, "restore") == 0 ||
                strcmp(mode, "plan") == 0) &&
               argc == 4) {
        const long count = strtol(argv[3], &end, 10);
        if (*end == '\0' && count >= 0 && mode[0] == 'p')
            return planFiles(argv[2], count);
        if (*end == '\0' && count >= 0)
            return renameFiles(argv[2], count, strcmp(mode, "restore") == 0);
    } else if (strcmp(mode, "copy") == 0 && argc == 5) {
        const long count = strtol(argv[4], &end, 10);
        if (*end == '\0' && count >= 0)
            return copyFiles(argv[2], argv[3], count);
    }
    fprintf(stderr,
            "usage: %s create DIR COUNT SIZE | rename DIR COUNT | restore DIR COUNT | "
            "copy SRC DST COUNT | plan DIR COUNT\n",
            argv[0]);
    return 2;
}
