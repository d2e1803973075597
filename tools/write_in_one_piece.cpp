// write_in_one_piece FILE: writes the file anew, with the same bytes and mode, by a single write.
//
// The linker writes its output a few kilobytes at a time, and the page cache goes on holding the module in
// pages of that size. Written in one piece, it is held in large folios, which the kernel maps into each run
// and takes down again a folio at a time rather than a page at a time: a run that speaks "Hello" is some
// 0.12 ms shorter. (Once the file has left the page cache it comes back in small pages, as before.)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool fail(const std::string& what) {
    std::fprintf(stderr, "write_in_one_piece: %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
}

bool read_all(int descriptor, std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool write_all(int descriptor, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// A new file beside the old one takes its name, so that none of its old pages are kept.
bool rewrite(const std::string& path) {
    const int input = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) return fail("cannot read " + path);
    struct stat status {};
    std::string bytes;
    bool good = fstat(input, &status) == 0 && S_ISREG(status.st_mode);
    if (good) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        good = read_all(input, bytes);
    }
    close(input);
    if (!good) return fail("cannot read " + path);

    const std::string temporary = path + ".in-one-piece";
    const int output = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0) return fail("cannot write " + temporary);
    good = write_all(output, bytes) && fchmod(output, status.st_mode & 07777) == 0;
    good = close(output) == 0 && good;
    good = good && rename(temporary.c_str(), path.c_str()) == 0;
    if (!good) {
        const int error = errno;
        unlink(temporary.c_str());
        errno = error;
        return fail("cannot write " + path);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_in_one_piece FILE\n");
        return 2;
    }
    return rewrite(argv[1]) ? 0 : 1;
}
