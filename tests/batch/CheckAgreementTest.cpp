// The check and the commands over one table of files: what the check calls clean, every command
// that takes the file converts, and whatever a command refuses, the check reports with a code.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ScriptedUserInterface.h"
#include "TestFiles.h"
#include "batch/FolderBatchCommand.h"
#include "batch/RunFolderBatch.h"
#include "batch/ToolPayload.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

using testing::fuzOf;
using testing::putLittle32;
using testing::readFile;
using testing::ScriptedUserInterface;
using testing::TempFolder;
using testing::toneWav;
using testing::writeFile;

// toneWav()'s header with its fields changed: the offsets of a plain 44-byte header.
std::string wavWith(int channels, int frames, const std::function<void(std::string&)>& change) {
    std::string wav = toneWav(channels, 22050, frames);
    change(wav);
    return wav;
}

// What the check found: each file's problem codes and the reason of each file it could not
// check, as "name: codes" or "name: reason".
std::vector<std::string> findings(const RunFacts& facts) {
    std::vector<std::string> rows;
    const auto nameOf = [&](std::size_t index) {
        return facts.entries.path(index).filename().string() + ": ";
    };
    for (std::size_t index = 0; index < facts.reports.size(); ++index) {
        std::string codes;
        for (const auto& problem : facts.reports[index].problems)
            codes += (codes.empty() ? "" : ",") + problem;
        if (!codes.empty()) rows.push_back(nameOf(index) + codes);
    }
    for (const auto& failure : facts.result.failures)
        rows.push_back(nameOf(failure.index) + failure.error);
    return rows;
}

std::string extensionOf(const std::string& name) {
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Every command that converts the file named `name`: those starting a tool on its extension.
std::vector<const FolderBatchCommand*> commandsTaking(const std::string& name) {
    std::vector<const FolderBatchCommand*> taking;
    for (const auto& command : folderBatchCommands()) {
        if (!command.payload || command.checks() || command.deletes()) continue;
        const auto extensions = command.searchedExtensions();
        if (std::ranges::find(extensions, extensionOf(name)) != extensions.end())
            taking.push_back(&command);
    }
    return taking;
}

struct Case {
    const char* name;
    // The code the check must report; none for a file every command takes.
    const char* code;
    std::function<std::string(const std::string& xwm)> bytes;
    bool withLip = false;  // a LIP file of the same name beside it
};

class CheckAgreementTest : public ::testing::Test {
  protected:
    RunFacts run(const FolderBatchCommand& command, ScriptedUserInterface& ui) {
        return RunFolderBatch(command, ui,
                              {programDirectory.path(), 2, platform::findToolPayload, &settings});
    }

    // A folder holding the case's files alone.
    void fill(const TempFolder& folder, const Case& c, const std::string& xwm) {
        writeFile(folder / c.name, c.bytes(xwm));
        if (c.withLip)
            writeFile(folder / (std::filesystem::path(c.name).stem().string() + ".lip"), "LIP");
    }

    // A sound xWMA line, made by the audio -> xwm command from a tone.
    std::string goodXwm() {
        TempFolder scratch;
        writeFile(scratch / "tone.wav", toneWav(1, 22050, 22050));
        ScriptedUserInterface ui(scratch.path());
        run(commandForButton(IDC_AUDIO_TO_XWM), ui);
        return readFile(scratch / "tone.xwm");
    }

    TempFolder programDirectory;
    platform::MemorySettingsStore settings;
};

TEST_F(CheckAgreementTest, WhatTheCheckCallsCleanEveryCommandTakesAndWhatOneRefusesItReports) {
    const std::string xwm = goodXwm();
    ASSERT_EQ(xwm.substr(0, 4), "RIFF");
    const auto wav = [](const std::string&) { return toneWav(1, 22050, 4410); };
    const Case cases[] = {
        {"line.fuz", nullptr, [](const std::string& x) { return fuzOf("LIP", x); }},
        {"line.xwm", nullptr, [](const std::string& x) { return x; }, true},
        {"line.wav", nullptr, wav, true},
        {"Line.WAV", nullptr, wav},
        // Audio commands tell the format from the bytes, and pack the lip beside any of them.
        {"line.ogg", nullptr, wav, true},
        {"line.mp3", nullptr, wav, true},
        {"line.opus", nullptr, wav, true},
        {"line.flac", nullptr, wav, true},
        {"line.m4a", nullptr, wav, true},
        {"line.xwm", "xwm-without-lip", [](const std::string& x) { return x; }},
        // Names that do not fit the content.
        {"bare.fuz", "fuz-holds-xwma", [](const std::string& x) { return x; }},
        {"wave.fuz", "fuz-holds-wav", wav},
        {"container.wav", "fuz-misnamed", [](const std::string& x) { return fuzOf("LIP", x); }},
        {"container.xwm", "fuz-misnamed", [](const std::string& x) { return fuzOf("LIP", x); },
         true},
        {"container.ogg", "fuz-misnamed", [](const std::string& x) { return fuzOf("LIP", x); }},
        {"holds.xwm", "xwm-holds-pcm", wav, true},
        // WAV files whose headers read but whose audio no command converts.
        {"empty.wav", "audio-no-samples", [](const std::string&) { return toneWav(1, 22050, 0); }},
        {"partial.wav", "wav-partial-frame",
         [](const std::string&) {
             return wavWith(2, 100, [](std::string& w) {
                 w.resize(w.size() - 1);
                 putLittle32(w, 40, 399);
                 putLittle32(w, 4, static_cast<std::uint32_t>(w.size() - 8));
             });
         }},
        {"huge-rate.wav", "audio-rate-unsupported",
         [](const std::string&) {
             return wavWith(1, 4410, [](std::string& w) { putLittle32(w, 24, 4294967295u); });
         }},
        {"one-hertz.wav", "audio-rate-unsupported",
         [](const std::string&) {
             return wavWith(1, 4410, [](std::string& w) { putLittle32(w, 24, 1); });
         }},
        {"channels.wav", "audio-channels-unsupported",
         [](const std::string&) {
             return wavWith(1, 4410, [](std::string& w) {
                 w[22] = '\xFF';
                 w[23] = '\xFF';
             });
         }},
        {"noise.mp3", "audio-unreadable",
         [](const std::string&) { return std::string(4000, 'x'); }},
        // Damaged containers and xWMA.
        {"magic.fuz", "fuz-bad-header",
         [](const std::string& x) { return "FUZX" + fuzOf("LIP", x).substr(4); }},
        {"lip-length.fuz", "fuz-lip-past-end",
         [](const std::string& x) {
             auto fuz = fuzOf("LIP", x);
             putLittle32(fuz, 8, static_cast<std::uint32_t>(fuz.size()));
             return fuz;
         }},
        {"packets.xwm", "xwm-decode-failed",
         [](const std::string& x) {
             auto damaged = x;
             const auto data = damaged.find("data") + 8;
             std::fill(damaged.begin() + static_cast<std::ptrdiff_t>(data), damaged.end(), '\xFF');
             return damaged;
         },
         true},
        {"cut.xwm", "xwm-cut-short", [](const std::string& x) { return x.substr(0, x.size() / 2); },
         true},
        {"cut.fuz", "xwm-cut-short",
         [](const std::string& x) { return fuzOf("LIP", x.substr(0, x.size() / 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.withLip ? " with its lip" : ""));
        TempFolder checked;
        fill(checked, c, xwm);
        ScriptedUserInterface check(checked.path());
        const RunFacts checkFacts = run(commandForButton(IDC_CHECK), check);
        ASSERT_EQ(check.csvReports.size(), 1u);
        const auto problems = findings(checkFacts);
        std::string refusals;
        for (const auto* command : commandsTaking(c.name)) {
            TempFolder folder;
            fill(folder, c, xwm);
            ScriptedUserInterface ui(folder.path());
            run(*command, ui);
            ASSERT_EQ(ui.messages.size(), 1u);
            if (ui.messages[0].find("，失败 0 个") == std::string::npos)
                refusals += std::string(command->scriptName) + ": " +
                            (ui.details[0].empty() ? ui.messages[0] : ui.details[0]) + "\n";
        }
        std::string found;
        for (const auto& problem : problems) found += problem + "\n";
        if (c.code == nullptr) {
            EXPECT_EQ(found, "");
            EXPECT_EQ(refusals, "");
        } else {
            EXPECT_NE(found.find(c.code), std::string::npos) << found;
            EXPECT_NE(refusals, "") << "no command refuses it";
        }
        if (problems.empty()) {
            EXPECT_EQ(refusals, "") << "the check called it clean";
        }
    }
}

}  // namespace
}  // namespace tembrix::batch
