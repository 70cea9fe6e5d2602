/*
 * Turns the command line into an extract, create or insert operation on a container, and its
 * outcome into printed lines and an exit status. Main picks the action from the first argument;
 * for -c the extensions give the files their roles, and the roles present decide between creating
 * and inserting. The operations report trouble by throwing FuzToolError, which Main catches and
 * prints. Each of them writes last, after its checks and reads, so a refusal leaves the existing
 * files as they were.
 */
#include "fuztool/Program.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <optional>
#include <string_view>

#include "fuzformat/FuzLayout.h"
#include "fuztool/FuzToolError.h"
#include "fuztool/InputFile.h"
#include "fuztool/PathText.h"
#include "fuztool/WriteWholeFile.h"
#include "platform/Console.h"
#include "platform/ProgramArguments.h"

namespace tembrix::fuztool {
namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
// Returned when the usage appears because arguments are missing; usage asked for with the help
// switch returns kSucceeded.
constexpr int kUsageShown = 2;

void printLine(std::string_view line) {
    platform::writeText(platform::ConsoleStream::Output, std::string(line) + "\n");
}

// Returns the status so that a caller can print and return in one statement. The closing line is a
// parameter because it occurs both with and without a full stop.
int failWith(std::string_view message, std::string_view closing) {
    printLine(message);
    printLine(closing);
    return kFailed;
}

void printUsage() {
    printLine("Usage:");
    printLine("\tExtract: fuztool -e <Fuz-File>");
    printLine("\tCreate:  fuztool -c <Fuz-File> <Lip-File> <Xwm-File>");
    printLine("\tInsert:  fuztool -c <Fuz-File> [<Lip-File> or <Xwm-File>]");
}

// A role stays empty until an argument with its extension turns up. LIP and XWM together mean
// create; one of them alone means insert.
struct Roles {
    std::optional<FileReference> fuzFile;
    std::optional<FileReference> lipFile;
    std::optional<FileReference> xwmFile;
};

// Arguments 1 to 3 take their role from their lower-cased extension; a later one of the same
// role replaces an earlier one. Empty after printing the extension error.
std::optional<Roles> assignRoles(const std::vector<std::string>& args) {
    Roles roles;
    // Relies on Main having refused fewer than two arguments, as size() - 1 would wrap round for
    // an empty list. Three entries give 2; six give 3, and the last two are ignored.
    const std::size_t last = std::min<std::size_t>(args.size() - 1, 3);
    for (std::size_t i = 1; i <= last; ++i) {
        // A name without a dot gives an empty extension and ends in the error branch below.
        const auto extension = toLowerAscii(extensionOf(args[i]));
        if (extension == ".fuz") {
            roles.fuzFile.emplace(args[i], "FUZ");
        } else if (extension == ".xwm") {
            roles.xwmFile.emplace(args[i], "XWM");
        } else if (extension == ".lip") {
            roles.lipFile.emplace(args[i], "LIP");
        } else {
            failWith("Error inspecting command-line argument " + std::to_string(i) + " (" +
                         args[i] + "): Extension unknown. Use 'fuz', 'xwm' or 'lip'.",
                     "Quitting");
            return std::nullopt;
        }
    }
    return roles;
}

// exists() is false for a folder too, so the two cases are told apart here to give each its own
// message.
int reportMissing(const FileReference& file) {
    if (file.isDirectory())
        return failWith("Error: Specified " + file.kind() + "-File '" + file.fullName() +
                            "' is a directory, not a file.",
                        "Quitting.");
    Program::fileMissing(file.kind(), file.fullName());
    return kFailed;
}

// The checks in their fixed order: the status of the first that fails, or empty.
std::optional<int> rejectRoles(const Roles& roles) {
    if (!roles.fuzFile)
        return failWith("Error: No FUZ-File to create or to insert into was specified.",
                        "Quitting");
    if (!roles.lipFile && !roles.xwmFile)
        return failWith("Error: Neither a LIP-File nor a XWM-File to insert were specified.",
                        "Quitting");
    if (roles.xwmFile && !roles.xwmFile->exists()) return reportMissing(*roles.xwmFile);
    if (roles.lipFile && !roles.lipFile->exists()) return reportMissing(*roles.lipFile);
    // The container must already exist only when one of its blocks is to be kept. With both blocks
    // given it may be missing, since nothing is read from it.
    const bool inserting = !roles.lipFile || !roles.xwmFile;
    if (inserting && !roles.fuzFile->exists()) return reportMissing(*roles.fuzFile);
    return std::nullopt;
}

int runCreateOrInsert(const std::vector<std::string>& args) {
    const auto roles = assignRoles(args);
    if (!roles) return kFailed;
    if (const auto rejected = rejectRoles(*roles)) return *rejected;
    // rejectRoles has made sure of a FUZ role and at least one block, so each dereference below
    // has a value, including lipFile in the last branch.
    if (roles->lipFile && roles->xwmFile)
        Program::createFUZ(*roles->fuzFile, *roles->lipFile, *roles->xwmFile);
    else if (roles->xwmFile)
        Program::insertXWM(*roles->fuzFile, *roles->xwmFile);
    else
        Program::insertLIP(*roles->fuzFile, *roles->lipFile);
    return kSucceeded;
}

// The extension is not checked here: whatever file is named, its header decides whether it is a
// container.
int runExtract(const std::string& argument) {
    const FileReference fuzFile(argument, "FUZ");
    if (!fuzFile.exists()) return reportMissing(fuzFile);
    Program::extractFUZ(fuzFile);
    return kSucceeded;
}

// Reads args[1] without a check, so it needs the two arguments Main insists on. Arguments after
// the file name of -e are ignored.
int runAction(const std::vector<std::string>& args) {
    if (args[0] == "-e") return runExtract(args[1]);
    if (args[0] == "-c") return runCreateOrInsert(args);
    return failWith(
        "Error: unknown action '" + args[0] + "'. Please specify valid action (-e or -c).",
        "Quitting.");
}

fuzformat::FuzLayout readLayout(const InputFile& file, const FileReference& fuzFile) {
    // Asking for no more than the file holds lets a 5-byte file reach locateBlocks and be reported
    // as shorter than the header, rather than fail in read() as ended early.
    const auto leading =
        file.read(0, std::min(file.size(), static_cast<std::int64_t>(fuzformat::kHeaderSize)));
    auto layout = fuzformat::locateBlocks(leading.bytes(), file.size());
    if (!layout.fault.empty())
        throw FuzToolError("Error: " + fuzFile.description() +
                           " is not a valid container: " + layout.fault + ".");
    return layout;
}

// An output of Extract would carry the container's own name and replace it mid-way.
void refuseOutputNamedLikeContainer(const FileReference& fuzFile, std::string_view extension) {
    // Compared in lower case because voice.LIP and voice.lip are one file where the file system
    // ignores case.
    const auto lower = toLowerAscii(extension);
    if (lower == ".lip" || lower == ".xwm")
        throw FuzToolError("Error: Cannot extract " + fuzFile.description() +
                           ": its name ends in .lip or .xwm, so an extracted file would "
                           "replace the container.");
}

// An output written through a link (or another name) to an input would destroy that input.
void refuseOutputThatIsAnInput(const FileReference& output,
                               std::initializer_list<const FileReference*> inputs) {
    // Null entries are skipped. An output that does not exist yet is the same file as nothing, so
    // an ordinary new name passes.
    for (const FileReference* input : inputs)
        if (input && output.isSameFileAs(*input))
            throw FuzToolError("Error: " + output.description() + " is the same file as " +
                               input->description() + "; it would replace its own input.");
}

// Two outputs that are one file would leave it holding the XWM block under the LIP name.
void refuseOutputsThatAreOneFile(const FileReference& lipFile, const FileReference& xwmFile) {
    if (xwmFile.isSameFileAs(lipFile))
        throw FuzToolError("Error: " + xwmFile.description() + " is the same file as " +
                           lipFile.description() + "; the XWM block would replace the LIP block.");
}

// A container without sound is of no use to the game.
void refuseEmptySound(const FileReference& xwmFile, std::int64_t size) {
    // The LIP file gets no such check, so a container may hold a LIP block of 0 bytes.
    if (size == 0) throw FuzToolError("Error: " + xwmFile.description() + " is empty.");
}

// A sound whose RIFF header counts more bytes than it holds would make a container that
// extracting refuses; it is refused before it is packed.
void refuseCutShortSound(const FileReference& xwmFile, const ByteArray& sound) {
    // A sound that does not begin with a RIFF header gives an empty reason and is let through.
    if (const auto cut = fuzformat::cutShortAudio(sound.bytes()); !cut.empty())
        throw FuzToolError("Error: " + xwmFile.description() + " cannot be packed: " + cut + ".");
}

}  // namespace

int Program::Main(const std::vector<std::string>& args) {
    // Tested before the argument count, so that the help switch succeeds when it stands alone.
    if (!args.empty() && platform::isHelpSwitch(args[0])) {
        printUsage();
        return kSucceeded;
    }
    if (args.size() < 2) {
        printUsage();
        return kUsageShown;
    }
    // Running out of memory is caught as well because whole blocks are held at once. Other
    // exception types pass on to the caller.
    try {
        return runAction(args);
    } catch (const FuzToolError& error) {
        return failWith(error.what(), "Quitting.");
    } catch (const std::bad_alloc&) {
        return failWith("Error: Not enough memory to hold the files of this operation.",
                        "Quitting.");
    }
}

void Program::extractFUZ(const FileReference& fuzFile) {
    const std::string& name = fuzFile.fullName();
    const auto extension = extensionOf(name);
    refuseOutputNamedLikeContainer(fuzFile, extension);
    // The extension is a view of the end of `name`, so cutting its length off leaves the stem:
    // /a/b.fuz becomes /a/b, and a name without a dot is kept whole.
    const std::string stem = name.substr(0, name.size() - extension.size());
    const FileReference lipFile(stem + ".lip", "LIP"), xwmFile(stem + ".xwm", "XWM");
    refuseOutputThatIsAnInput(lipFile, {&fuzFile});
    refuseOutputThatIsAnInput(xwmFile, {&fuzFile});
    refuseOutputsThatAreOneFile(lipFile, xwmFile);
    // Both blocks are read, and so the container checked whole, before either output is written;
    // both outputs are written whole before either replaces an earlier file.
    const auto lip = getLIP(fuzFile);
    // Opens the container and checks its header a second time, independently of getLIP.
    const auto xwm = getXWM(fuzFile);
    if (const auto cut = fuzformat::cutShortAudio(xwm.bytes()); !cut.empty())
        throw FuzToolError("Error: " + fuzFile.description() + " is not a valid container: " + cut +
                           ".");
    writeWholeFiles(lipFile, {lip.bytes()}, xwmFile, {xwm.bytes()});
}

// Sizes are checked before any block is read: a container that cannot be made costs no reading.
void Program::createFUZ(const FileReference& fuzFile, const FileReference& lipFile,
                        const FileReference& xwmFile) {
    // Has to come before the write, which would put the new container in the place of a block file
    // that is still needed.
    refuseOutputThatIsAnInput(fuzFile, {&lipFile, &xwmFile});
    const InputFile lip(lipFile);
    const InputFile xwm(xwmFile);
    refuseEmptySound(xwmFile, xwm.size());
    checkContainerSize(fuzFile, lip.size(), xwm.size());
    const ByteArray sound = xwm.read(0, xwm.size());
    refuseCutShortSound(xwmFile, sound);
    // The LIP file is read while the arguments are evaluated, so a failure there still comes
    // before any writing.
    putFUZ(fuzFile, lip.read(0, lip.size()), sound);
}

// The container is replaced by its own update: the block it keeps is copied and the container
// closed before the new one takes its place, since Windows replaces no file that is still open
// or mapped.
void Program::insertXWM(const FileReference& fuzFile, const FileReference& xwmFile) {
    // Held in an optional so that reset() can close the container before the function ends.
    std::optional<InputFile> fuz(std::in_place, fuzFile);
    refuseOutputThatIsAnInput(fuzFile, {&xwmFile});
    const auto layout = readLayout(*fuz, fuzFile);
    const InputFile xwm(xwmFile);
    refuseEmptySound(xwmFile, xwm.size());
    // The kept LIP block counts with its size from the header, the new sound with its file size;
    // the old sound is left out because it is dropped.
    checkContainerSize(fuzFile, layout.lipSize, xwm.size());
    const ByteArray sound = xwm.read(0, xwm.size());
    refuseCutShortSound(xwmFile, sound);
    // copy() and not read(), which from 256 KiB on would return a mapping of the very file about
    // to be replaced.
    const ByteArray lip = fuz->copy(layout.lipOffset(), layout.lipSize);
    fuz.reset();
    putFUZ(fuzFile, lip, sound);
}

// The mirror of insertXWM: here the XWM block is kept and the LIP block comes from the new file.
// The same order holds, with the kept block copied and the container closed before putFUZ.
void Program::insertLIP(const FileReference& fuzFile, const FileReference& lipFile) {
    refuseOutputThatIsAnInput(fuzFile, {&lipFile});
    const InputFile lip(lipFile);
    std::optional<InputFile> fuz(std::in_place, fuzFile);
    const auto layout = readLayout(*fuz, fuzFile);
    checkContainerSize(fuzFile, lip.size(), layout.xwmSize);
    // The offset comes from the old header, so it skips the old LIP block: with an old LIP length
    // of 300 the copy starts at byte 312.
    const ByteArray xwm = fuz->copy(layout.xwmOffset(), layout.xwmSize);
    fuz.reset();
    putFUZ(fuzFile, lip.read(0, lip.size()), xwm);
}

// Only prints; the exit status is supplied by reportMissing.
void Program::fileMissing(const std::string& filetype, const std::string& filename) {
    failWith("Error: Specified " + filetype + "-File '" + filename +
                 "' does not exist. This file is required for the selected operation.",
             "Quitting.");
}

// Checks the header but not the sound, so extractFUZ makes the RIFF check itself once it has both
// blocks.
ByteArray Program::getLIP(const FileReference& fuzFile) {
    const InputFile file(fuzFile);
    const auto layout = readLayout(file, fuzFile);
    return file.read(layout.lipOffset(), layout.lipSize);
}

ByteArray Program::getXWM(const FileReference& fuzFile) {
    const InputFile file(fuzFile);
    const auto layout = readLayout(file, fuzFile);
    return file.read(layout.xwmOffset(), layout.xwmSize);
}

void Program::checkContainerSize(const FileReference& fuzFile, std::int64_t lipSize,
                                 std::int64_t xwmSize) {
    // Added up in 64 bits, as two inputs that each fit can be too long together: 1500000000 bytes
    // twice make 3000000012, which is refused. The blocks may take 2147483635 bytes at most.
    const std::int64_t total =
        static_cast<std::int64_t>(fuzformat::kHeaderSize) + lipSize + xwmSize;
    if (total >= fuzformat::kSizeLimit)
        throw FuzToolError("Error: " + fuzFile.description() + " would be " +
                           std::to_string(total) +
                           " bytes long; the format only holds files smaller than 2 GiB.");
}

// Expects checkContainerSize to have passed, which keeps the LIP length within the 32-bit cast.
// The parts are handed over in file order, header, LIP, XWM, matching the offsets locateBlocks
// works out. The XWM length is not stored; a reader gets it from the file size, so nothing may
// follow that block.
void Program::putFUZ(const FileReference& fuzFile, const ByteArray& lip, const ByteArray& xwm) {
    const auto header = fuzformat::encodeHeader(static_cast<std::int32_t>(lip.size()));
    writeWholeFile(fuzFile, {header, lip.bytes(), xwm.bytes()});
}

}  // namespace tembrix::fuztool
