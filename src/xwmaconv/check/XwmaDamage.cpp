/*
 * Runs the full xWMA check on a file and reduces its report to one sentence that describes the
 * damage, or to nothing.
 */
#include "xwmaconv/check/XwmaDamage.h"

#include <string_view>

#include "checkreport/FileReport.h"
#include "checkreport/ProblemCode.h"
#include "xwmaconv/check/CheckXwma.h"
#include "xwmaconv/container/FileInput.h"

namespace tembrix::xwmaconv {
namespace {

namespace problem = checkreport::problem;

struct Damage {
    std::string_view code;
    const char* text;
};

// What each code of a damaged stream means, as the check's report describes it.
constexpr Damage kDamages[] = {
    {problem::kXwmCutShort,
     "the xWMA data is cut short: the RIFF size announces more bytes than are there"},
    {problem::kXwmBadHeader, "the xWMA header is damaged or unreadable"},
    {problem::kXwmDpdsMismatch,
     "the xWMA 'dpds' table does not fit the data: the game would cut or stretch the line"},
    {problem::kXwmPartialPacket,
     "the xWMA data is not made of whole packets: the last one is cut short"},
    {problem::kXwmDecodeFailed,
     "the xWMA audio does not decode (damaged packets, no audio or an unsupported codec)"},
};

}  // namespace

std::optional<std::string> xwmaDamage(const std::filesystem::path& path) {
    // Nothing is caught here, so an exception from opening or reading reaches the caller, whereas
    // checkFile turns it into a problem.
    container::FileInput file(path);
    checkreport::FileReport report;
    checkXwmaAt(file, 0, report);
    // The report's order decides, not the table's. A code without an entry is passed over: if a
    // refused rate pair is followed by a partial packet, the text for the partial packet is
    // returned.
    for (const auto& code : report.problems)
        for (const Damage& damage : kDamages)
            if (code == damage.code) return damage.text;
    return std::nullopt;
}

}  // namespace tembrix::xwmaconv
