// The configuration file on the Win32 back end, where Windows differs: a
// hidden file. The faults of a save and a load are in
// ConfigFileFaultsTest.cpp, with the Win32 table of
// tests/support/FileFaultsWin32.cpp.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "files/ConfigFile.h"
#include "files/FileSystem.h"
#include "files/PathsWin32.h"

namespace {

// A save keeps the other sections and keys of the file it replaces, also
// when the file is hidden: a hidden file cannot be opened for a rewrite
// without FILE_ATTRIBUTE_HIDDEN, but a replacement is a new file.
TEST(SaveConfiguration, ReplacesAHiddenFileAndKeepsItsOwnKeys) {
    nrf::test::TTempDir dir;
    const std::string path = dir / "radio.nrf";
    nrf::test::WriteBytes(path, "[Mine]\r\nkept=1\r\n");
    std::wstring wide;
    ASSERT_TRUE(nrf::win32::Utf8ToWide(path, wide));
    (void)::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN);
    nrf::SaveConfiguration(nrf::TRadioSettings{}, path);
    const std::string text = nrf::test::ReadBytes(path);
    EXPECT_EQ(text.rfind("[Mine]\r\nkept=1\r\n[RXChannel 1]\r\n", 0), 0u) << text;
}

}  // namespace
