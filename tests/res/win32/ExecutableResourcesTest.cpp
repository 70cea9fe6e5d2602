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
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!::VerQueryValueW(record.data(), key.c_str(), &value, &length) || length == 0) return {};
    return static_cast<const wchar_t*>(value);
}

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

TEST(ExecutableResources, TheProgramDeclaresLongPaths) {
    const std::wstring path = widened(TEMBRIX_EXE);
    HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    const std::string manifest(bytes, ::SizeofResource(module, resource));
    EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos) << manifest;
    ::FreeLibrary(module);
}

}  // namespace
