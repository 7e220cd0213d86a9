#pragma once
// Running nrf2401 in process, and a scratch folder for its files.

#include <string>
#include <string_view>
#include <vector>

namespace nrf::clitest {

struct TRun {
    int Code;
    std::string Out;
    std::string Err;
};

// nrf2401 with these arguments (no program name); input feeds "decode -".
TRun Nrf2401(const std::vector<std::string>& args, const std::string& input = "");

// A fresh folder under the temporary folder, removed with its content.
class TScratch {
   public:
    TScratch();
    ~TScratch();
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

   private:
    std::string path_;
};

std::string ReadFile(const std::string& path);  // empty when missing
void WriteFile(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);

// Each line followed by CR LF, as the tool's files end their lines.
std::string CrLf(const std::vector<std::string>& lines);

}  // namespace nrf::clitest
