/*
 * Checks what the built Windows programs carry as resources: version record, manifest, embedded
 * tools and icon. versionValue() asks the version API by path, while the other tests map the file
 * as data with LoadLibraryExW, which runs none of its code, and look resources up in that module.
 * Both versionValue() and manifestOf() answer a missing resource with an empty string, so that
 * absence shows up as a failed expectation in the test. Locked resource bytes belong to the mapped
 * module and have to be read before FreeLibrary.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::wstring versionValue(const wchar_t* executable, const wchar_t* name) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(executable, &ignored);
    if (size == 0) return {};
    std::vector<char> record(size);
    if (!::GetFileVersionInfoW(executable, 0, size, record.data())) return {};
    void* value = nullptr;
    UINT length = 0;
    // The key picks one string table by language and code page, so strings kept under another
    // table come back empty. For "ProductName" it ends in \040904b0\ProductName.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!::VerQueryValueW(record.data(), key.c_str(), &value, &length) || length == 0) return {};
    // The value points into `record`, which ends with this call, so the text is copied out, up to
    // its terminating zero.
    return static_cast<const wchar_t*>(value);
}

// Widens each char by itself without decoding a code page, so paths and version text have to be
// plain ASCII.
std::wstring widened(const char* text) {
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

TEST(ExecutableResources, EveryExecutableCarriesItsVersionRecord) {
    for (const char* executable : {TEMBRIX_EXE, FUZTOOL_EXE, XWMACONV_EXE, TEMBRIX_CLI_EXE}) {
        SCOPED_TRACE(executable);
        const std::wstring path = widened(executable);
        EXPECT_EQ(versionValue(path.c_str(), L"ProductName"), L"Tembrix");
        EXPECT_EQ(versionValue(path.c_str(), L"FileVersion"), widened(TEMBRIX_VERSION));
        EXPECT_FALSE(versionValue(path.c_str(), L"FileDescription").empty());
    }
}

// The manifest resource of an executable image, given as a loaded module.
std::string manifestOf(HMODULE module) {
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (resource == nullptr) return {};
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    // A manifest resource has no terminating zero to rely on, so its length comes from
    // SizeofResource.
    return std::string(bytes, ::SizeofResource(module, resource));
}

// Every program, the tools carried inside Tembrix.exe too, declares long paths, so that none
// of them stops at 260 characters where the window goes on.
TEST(ExecutableResources, EveryProgramAndEveryCarriedToolDeclaresLongPaths) {
    for (const char* executable : {TEMBRIX_EXE, FUZTOOL_EXE, XWMACONV_EXE, TEMBRIX_CLI_EXE}) {
        SCOPED_TRACE(executable);
        const std::wstring path = widened(executable);
        HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        const std::string manifest = manifestOf(module);
        // The opening tag is left out of the search, so a namespace attribute there does not
        // matter; white space around the value would.
        EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos) << manifest;
        ::FreeLibrary(module);
    }
    const std::wstring program = widened(TEMBRIX_EXE);
    HMODULE module = ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    for (const int id : {132, 133}) {
        SCOPED_TRACE(id);
        HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), L"TOOL");
        ASSERT_NE(resource, nullptr);
        const auto* bytes =
            static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
        // The carried tool is searched as raw bytes: its manifest stands in it as readable text,
        // so it need not be written out and loaded as a module.
        const std::string tool(bytes, ::SizeofResource(module, resource));
        EXPECT_NE(tool.find(">true</longPathAware>"), std::string::npos);
    }
    ::FreeLibrary(module);
}

TEST(ExecutableResources, EveryVersionRecordNamesTheCopyright) {
    for (const char* executable : {TEMBRIX_EXE, FUZTOOL_EXE, XWMACONV_EXE, TEMBRIX_CLI_EXE}) {
        SCOPED_TRACE(executable);
        const std::wstring path = widened(executable);
        // A missing value comes back empty, where find() gives npos, so it fails just as a wrong
        // text does.
        EXPECT_NE(versionValue(path.c_str(), L"LegalCopyright").find(L"Copyright"),
                  std::wstring::npos);
    }
}

// The window's icon comes sharp at every size Windows asks for: the title bar and the task bar
// at 100 to 150 % and the large icon views.
TEST(ExecutableResources, TheProgramIconHoldsEverySizeWindowsShows) {
    const std::wstring path = widened(TEMBRIX_EXE);
    HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    // Type 14 is the icon group, a directory of the images; the pictures are resources of their
    // own and are not looked at here.
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(128), MAKEINTRESOURCEW(14));
    ASSERT_NE(resource, nullptr);
    const auto* group =
        static_cast<const unsigned char*>(::LockResource(::LoadResource(module, resource)));
    // The count is a 16-bit number, low byte first: the bytes 6 and 0 give 6 entries. The width of
    // the fourth entry then lies at 6 + 14 * 3 = 48.
    const unsigned count = group[4] | (group[5] << 8);
    std::vector<int> sizes;
    // Each image's entry, 14 bytes after the 6 of the header: width first, 0 standing for 256.
    for (unsigned i = 0; i < count; ++i)
        sizes.push_back(group[6 + 14 * i] == 0 ? 256 : group[6 + 14 * i]);
    // Order counts as well as content: the images have to stand from smallest to largest, and an
    // extra size fails like a missing one.
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 48, 256}));
    ::FreeLibrary(module);
}

}  // namespace
