// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor a renaming run can reach: one rename(2) per file, nothing else. "create" makes the
 * files the run renames; "rename" gives them the names the run's rules give them. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s create|rename DIR COUNT\n", argv[0]);
        return 2;
    }
    const char* dir = argv[2];
    const long count = atol(argv[3]);
    char from[4096], to[4096];
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (long i = 0; i < count; ++i) {
        snprintf(from, sizeof from, "%s/File_%06ld.TXT", dir, i);
        if (strcmp(argv[1], "create") == 0) {
            const int fd = open(from, O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0 || write(fd, "x", 1) != 1) {
                perror(from);
                return 1;
            }
            close(fd);
        } else {
            snprintf(to, sizeof to, "%s/%06ld_file_%06ld.txt", dir, i + 1, i);
            if (rename(from, to) != 0) {
                perror(from);
                return 1;
            }
        }
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    printf("%s %ld files: %.1f ms\n", argv[1], count,
           (double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6);
    return 0;
}
