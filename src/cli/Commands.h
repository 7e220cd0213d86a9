#pragma once
// The commands, one file each, on their parsed arguments. Each returns
// the exit code (0 done, 1 invalid input, a failed check or an I/O error, 2 a
// usage error) and writes data to out, diagnostics to err. Errors of the
// core propagate to RunNrf2401, whose CLI11 callbacks run them. None of them
// includes CLI11: its header defines objects that every file including it
// constructs at start-up.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/SettingsInput.h"
#include "files/PortableHeader.h"

namespace nrf::cli {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

struct TWordArgs {
    TSettingArgs Settings;
    std::string Format = "hex";
};

struct THeaderArgs {
    TSettingArgs Settings;
    std::string Output = "nRF2401.h";     // "-": standard output
    std::string Style = "classic";        // or "portable"
    std::string Prefix = kDefaultPrefix;  // portable only: a C identifier (PrefixProblem)
    std::optional<std::string> Source;    // portable only: the .c file with the definitions
    std::string Storage;                  // portable only: the storage macro's default
    bool NoBuffers = false;               // portable only: no payload buffers
    bool Driver = false;                  // portable only: the clocking routine too
};

struct TDecodeArgs {
    // Joined by blanks; a lone "-" reads standard input, a lone C file name
    // (".h", ".c", ...) the configuration array of that file.
    std::vector<std::string> Word;
    std::string Format = "nrf";
    std::optional<std::string> Output;  // only with "nrf"; "-": standard output
};

struct TCheckArgs {
    TSettingArgs Settings;
    bool Strict = false;
    std::string Format = "text";  // or "json"
};

struct TCaptureArgs {
    std::string File;                                // "-": standard input (VCD or CSV)
    std::string Format = "table";                    // or "hex", "json"
    std::optional<std::string> At;                   // a time: the word at that moment
    std::optional<std::string> Assume;               // a .nrf file or a word: what the chip held before
    std::array<std::optional<std::string>, 4> Pins;  // --cs, --ce, --clk, --data: a channel's name or index
};

struct TSetArgs {
    TSettingArgs Settings;              // File is required
    std::optional<std::string> Output;  // "-": standard output; none: FILE itself
};

struct TNewArgs {
    TSettingArgs Settings;
    std::string Output;  // "-": standard output
};

struct TPeerArgs {
    TSettingArgs Settings;               // File stays empty: Source says where the word comes from
    std::vector<std::string> Source;     // FILE.nrf, "-", a C file, or a WORD in one or more parts
    std::string Chip;                    // a word of kPeerChips
    std::optional<std::string> Role;     // "tx" or "rx"; none: the one that talks to the word
    std::optional<std::string> Channel;  // "1" or "2"
    std::string Format = "text";         // or "json", "c"
    std::string Prefix = kDefaultPrefix;
};

int RunWord(const TWordArgs& args, const TStreams& io);
int RunHeader(const THeaderArgs& args, const TStreams& io);
int RunDecode(const TDecodeArgs& args, const TStreams& io);
int RunCheck(const TCheckArgs& args, const TStreams& io);
int RunCapture(const TCaptureArgs& args, const TStreams& io);
int RunSet(const TSetArgs& args, const TStreams& io);
int RunNew(const TNewArgs& args, const TStreams& io);
int RunPeer(const TPeerArgs& args, const TStreams& io);

// Shared by the commands.

// The settings, or nothing after every field-check problem has been told.
std::optional<TInput> CheckedInput(const TSettingArgs& args, const TStreams& io);

void Write(std::ostream& out, const std::string& text);

// "nrf2401: error: <message>\nRun 'nrf2401 <command> --help' for more information.\n"
int UsageError(std::ostream& err, const std::string& command, const std::string& message);

}  // namespace nrf::cli
