// The file layer's faults on POSIX: its system calls failing with an errno
// they can really give.
#include "FileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/ErrorCodes.h"

namespace nrf::test {

// Rows marked true fail access, realpath, fchmod or fchown, which run for an old file only; with a
// new file the fault would never be met.
const std::vector<TStepFault>& AtomicWriteFaults() {
    static const std::vector<TStepFault> faults{
        {TStep::Stat, EIO, false},          {TStep::Access, EACCES, true},
        {TStep::Access, EROFS, true},       {TStep::RealPath, ENOMEM, true},
        {TStep::OpenCreate, EACCES, false}, {TStep::OpenCreate, EMFILE, false},
        {TStep::Fchmod, EPERM, true},       {TStep::Write, ENOSPC, false},
        {TStep::Write, EDQUOT, false},      {TStep::Fsync, EIO, false},
        {TStep::Close, EIO, false},         {TStep::Rename, EXDEV, false},
        {TStep::Rename, EBUSY, false},      {TStep::GetRandom, ENOSYS, false},
        {TStep::Fchown, EIO, true},         {TStep::Fchown, EROFS, true},
    };
    return faults;
}

// err is the errno to inject, everyNameTaken what the write's caller gets; here both are EEXIST.
TNameTaken NameTaken() {
    return {TStep::OpenCreate, EEXIST, ErrnoError(EEXIST)};
}

// mkfifo's result is dropped: on a second call for the same folder the pipe is already there, and
// its row still holds.
std::vector<TReadRefusal> ReadRefusals(const std::string& folder) {
    (void)::mkfifo((folder + "/pipe").c_str(), 0644);  // must not block
    // Reading /dev/zero would never end, and opening a pipe without a writer would wait, so both
    // are to be refused by kind. plain/x gives ENOTDIR because plain is a file.
    return {{folder + "/missing", ErrnoError(ENOENT)},
            {folder + "/folder", ErrnoError(EISDIR)},
            {folder + "/pipe", FileKindError(TFileKind::NamedPipe)},
            {"/dev/zero", FileKindError(TFileKind::Device)},
            {folder + "/plain/x", ErrnoError(ENOTDIR)},
            {"", ErrnoError(ENOENT)}};
}

const std::vector<TCallFault>& ReadFaults() {
    static const std::vector<TCallFault> faults{
        {TStep::OpenRead, EACCES}, {TStep::Fstat, EIO}, {TStep::Read, EIO}};
    return faults;
}

// A save reads the old file too, hence OpenRead and Read. The file exists in each case, so no row
// needs the onlyForExistingFile flag.
const std::vector<TCallFault>& SaveFaults() {
    static const std::vector<TCallFault> faults{
        {TStep::OpenRead, EACCES},  // exists, cannot be read
        {TStep::Read, EIO},          {TStep::Stat, EIO},
        {TStep::Access, EACCES},  // a read-only file
        {TStep::Access, EROFS},      {TStep::OpenCreate, EACCES},
        {TStep::Fchmod, EPERM},      {TStep::Write, ENOSPC},
        {TStep::Fsync, EIO},         {TStep::Close, EIO},
        {TStep::Rename, EXDEV},      {TStep::GetRandom, ENOSYS},
        {TStep::OpenCreate, EEXIST},  // every name taken
        {TStep::Fchown, EIO},
    };
    return faults;
}

const TNewFileSave& NewFileSave() {
    static const TNewFileSave save{
        {TStep::OpenCreate, TStep::Write, TStep::Fsync, TStep::Close, TStep::Rename}, ENOSPC};
    return save;
}

const std::vector<TLoadFault>& LoadFaults() {
    // With err 0 nothing is injected and the path fails by itself. The system defines EIO's
    // number, so the text is built from it: where EIO is 5, "I/O error 5".
    static const std::vector<TLoadFault> faults{
        {"{dir}/no/such/folder.nrf", TStep::OpenRead, 0, "{dir}/no/such/folder.nrf: File not found"},
        {"{dir}/locked.nrf", TStep::OpenRead, EACCES, "{dir}/locked.nrf: File access denied"},
        {"{dir}/locked.nrf", TStep::OpenRead, EMFILE, "{dir}/locked.nrf: Too many open files"},
        {"{dir}/locked.nrf", TStep::Read, EIO, "{dir}/locked.nrf: I/O error " + std::to_string(EIO)},
    };
    return faults;
}

std::vector<TWriteRefusal> WriteRefusals(const std::string& folder) {
    (void)::mkfifo((folder + "/pipe").c_str(), 0644);
    // A rename over the pipe would succeed and leave a plain file in its place, so the kind has to
    // be refused beforehand. The 300-byte name is over the usual limit of 255.
    return {{folder + "/folder", ErrnoError(EISDIR)},
            {folder + "/folder/", ErrnoError(EISDIR)},
            {folder + "/pipe", FileKindError(TFileKind::NamedPipe)},
            {"/dev/null", FileKindError(TFileKind::Device)},
            {folder + "/missing/f.nrf", ErrnoError(ENOENT)},
            {folder + "/plain/f.nrf", ErrnoError(ENOTDIR)},
            {"", ErrnoError(ENOENT)},
            {folder + "/" + std::string(300, 'n'), ErrnoError(ENAMETOOLONG)}};
}

std::error_code TooLargeError() {
    return ErrnoError(EFBIG);
}

TFileSystem ShortWritingFileSystem() {
    TFileSystem fs = CurrentFileSystem();
    fs.Write = [](int fd, const void* buffer, std::size_t) -> ssize_t {
        // Flipped before it is tested, so the first call writes and the second fails: three bytes
        // take five calls. Being static, it carries over to later writes.
        static bool interrupt = true;
        interrupt = !interrupt;
        if (interrupt) {
            errno = EINTR;
            return -1;
        }
        return RealFileSystem().Write(fd, buffer, 1);
    };
    return fs;
}

TFileSystem CreationWatchingFileSystem() {
    TFileSystem fs = CurrentFileSystem();
    fs.Open = [](const char* path, int flags, mode_t mode) {
        // The name is noted before the open, so an attempt that fails is listed too. Opens without
        // O_CREAT pass through unlisted.
        if ((flags & O_CREAT) != 0) CreatedFiles().emplace_back(path);
        return RealFileSystem().Open(path, flags, mode);
    };
    return fs;
}

std::error_code SystemErrorOf(int err) {
    return ErrnoError(err);
}

}  // namespace nrf::test
