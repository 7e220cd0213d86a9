/*
 * Gives the file tests scratch folders, whole-file reads and writes, and file system steps that
 * fail on demand. A TFaultInjector hands its guard a copy of the real function table in which each
 * replaced entry first asks Strike whether to fail and otherwise forwards the call. Step, error
 * number, failures left and hits sit in one plan shared by the whole process, and building an
 * injector overwrites it, so two injectors cannot be used side by side.
 */
#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace nrf::test {

TTempDir::TTempDir() {
    // mkdtemp writes the folder's real name over the six X characters, so this has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/nrf-files-test-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TTempDir::~TTempDir() {
    // The overload with an error code keeps remove_all from throwing file system errors out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TTempDir::Entries() const {
    // The set makes the result independent of the order in which the folder is listed. Subfolders
    // appear by name and are not entered.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.insert(entry.path().filename().string());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE leaves only this function, so the caller goes on after a failed write, with the
    // test already marked as failed.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) out.append(line).append("\r\n");
    return out;
}

const char* StepName(TStep step) {
    switch (step) {
        case TStep::Stat:
            return "stat";
        case TStep::Access:
            return "access";
        case TStep::RealPath:
            return "realpath";
        case TStep::OpenRead:
            return "open-read";
        case TStep::Fstat:
            return "fstat";
        case TStep::Read:
            return "read";
        case TStep::OpenCreate:
            return "open-create";
        case TStep::Fchmod:
            return "fchmod";
        case TStep::Write:
            return "write";
        case TStep::Fsync:
            return "fsync";
        case TStep::Close:
            return "close";
        case TStep::Rename:
            return "rename";
    }
    return "?";
}

std::string FaultName(TStep step, int err, const char* what) {
    // Step OpenRead with error 13 and the word "denied" gives open_read_13_denied. The hyphens go
    // because GoogleTest allows only letters, digits and underscores in the names of parameterized
    // tests.
    std::string name = std::string(StepName(step)) + "_" + std::to_string(err) + "_" + what;
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

namespace {

// The table entries are plain function pointers, so the plan lives here.
struct TPlan {
    TStep step = TStep::Stat;
    int err = 0;
    int left = 0;  // failures still to cause; negative: no end
    int hits = 0;
};
TPlan plan;

// With left at 2, the first two calls of the planned step fail and the third goes through. A
// negative count is never lowered, so the step fails without end. Other steps neither use up
// failures nor count as hits.
bool Strike(TStep step) {
    if (step != plan.step || plan.left == 0) return false;
    if (plan.left > 0) --plan.left;
    ++plan.hits;
    errno = plan.err;
    return true;
}

const TFileSystem& Real() {
    return RealFileSystem();
}

TFileSystem Faulty(TStep step, int err, int times) {
    plan = TPlan{step, err, times, 0};
    TFileSystem fs = Real();
    fs.Stat = [](const char* p, struct stat* s) { return Strike(TStep::Stat) ? -1 : Real().Stat(p, s); };
    fs.Fstat = [](int fd, struct stat* s) { return Strike(TStep::Fstat) ? -1 : Real().Fstat(fd, s); };
    fs.Access = [](const char* p, int m) { return Strike(TStep::Access) ? -1 : Real().Access(p, m); };
    fs.RealPath = [](const char* p, char* r) {
        return Strike(TStep::RealPath) ? nullptr : Real().RealPath(p, r);
    };
    fs.Open = [](const char* p, int flags, mode_t m) {
        // Open serves two steps, and the O_CREAT flag tells them apart, so a test can fail the new
        // file and still read the old one.
        return Strike((flags & O_CREAT) != 0 ? TStep::OpenCreate : TStep::OpenRead)
                   ? -1
                   : Real().Open(p, flags, m);
    };
    fs.Read = [](int fd, void* b, std::size_t n) {
        return Strike(TStep::Read) ? ssize_t{-1} : Real().Read(fd, b, n);
    };
    fs.Write = [](int fd, const void* b, std::size_t n) {
        return Strike(TStep::Write) ? ssize_t{-1} : Real().Write(fd, b, n);
    };
    fs.Fchmod = [](int fd, mode_t m) { return Strike(TStep::Fchmod) ? -1 : Real().Fchmod(fd, m); };
    fs.Fsync = [](int fd) { return Strike(TStep::Fsync) ? -1 : Real().Fsync(fd); };
    // A failed close still releases the descriptor, as on Linux.
    fs.Close = [](int fd) {
        if (!Strike(TStep::Close)) return Real().Close(fd);
        // The real close may set errno itself, so the planned error is kept and put back for the
        // caller.
        const int saved = errno;
        (void)Real().Close(fd);
        errno = saved;
        return -1;
    };
    fs.Rename = [](const char* a, const char* b) { return Strike(TStep::Rename) ? -1 : Real().Rename(a, b); };
    return fs;
}

}  // namespace

TFaultInjector::TFaultInjector(TStep step, int err, int times) : guard_(Faulty(step, err, times)) {}

int TFaultInjector::Hits() const {
    // Counts the failures caused since the latest injector was built.
    return plan.hits;
}

}  // namespace nrf::test
