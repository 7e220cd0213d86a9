// The two Linux calls of the file back end that Emscripten's C library
// lacks, for the tests run under node: fallocate reports that the file
// system reserves no space (the back end then writes without reserving),
// getrandom takes its bytes from getentropy.
#include <errno.h>
#include <stddef.h>
#include <sys/types.h>
#include <unistd.h>

int fallocate(int fd, int mode, off_t offset, off_t length) {
    (void)fd;
    (void)mode;
    (void)offset;
    (void)length;
    errno = EOPNOTSUPP;
    return -1;
}

ssize_t getrandom(void* buffer, size_t count, unsigned flags) {
    (void)flags;
    size_t done = 0;
    while (done < count) {
        const size_t part = count - done < 256 ? count - done : 256;
        if (getentropy((char*)buffer + done, part) != 0) return -1;
        done += part;
    }
    return (ssize_t)count;
}
