/*
 * Turns a tool's English line into the text to show by matching it against the known messages.
 * Each message's English form is cut into fixed words and numbered fillings. A Reading lays these
 * pieces over the line in every way that leaves no filling empty, reads each filling as a message
 * of its own, and keeps the way whose fixed words cover the most. The winning form's source text
 * is then translated and filled with what its fillings read as. The forms are built once and
 * shared, while a Reading's results serve a single line. A line that no form fits comes back
 * unchanged.
 */
#include "batch/ToolReportText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "batch/TextLookup.h"
#include "text/EnglishText.h"

namespace tembrix::batch {
namespace {

// Used both to find a message's English form and to translate its source text, so the two lookups
// must share it with the table's entries.
constexpr const char* kContext = "ToolMessage";

// Every message the tools write for people; the English form of each is the tool's own wording.
constexpr const char* kToolMessages[] = {
    // the lines' own forms
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1：%2"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "提示：%1：%2"),
    // xwmaconv: files
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法读取文件：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不是普通文件"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法写入文件：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "太长，xWMA 文件容纳不下"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法测量输出：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "输出会替换输入；请另选一个输出"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "输出会替换 LIP 文件（-l）；请另选一个输出"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "里面是 WAV 音频而不是 xWMA，没有可以解码的内容"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不是 xWMA 文件（没有 RIFF XWMA 头）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "LIP 文件（-l）只能放进 .fuz 输出"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法读取 LIP 文件：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "LIP 文件不是普通文件"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "太大，.fuz 文件的 LIP 块容纳不下（2 GiB）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "LIP 文件在读取期间变小了"),
    // xwmaconv: decoding
    TEMBRIX_TRANSLATE_NOOP(
        "ToolMessage",
        "不支持的编码：格式标记 %1（只支持 WMA v2，即 0x0161，和 WMA Pro，即 0x0162）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的声道数 %1（%2 最多解码 %3 个声道）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的采样率 %1 Hz（%2 最高 %3 Hz）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件中没有音频数据"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "数据（%1 字节）不是整数个 %2 字节的数据包"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "解码后的音频太长，WAV 文件容纳不下"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "内存不足"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 头已损坏"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件中没有音频流"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "没有这种编码的解码器"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法设置采样转换"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "解码器给出了意外的采样布局"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "%1 数据已损坏：%2"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "音频数据已损坏：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的解码器不接受流的参数"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "读取第 %1 个数据包失败"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "解码第 %1 个数据包失败"),
    // xwmaconv: reading audio
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "被截断：fmt 块不完整"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式错误：fmt 块给出的声道数为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持：每个采样 %1 位；PCM 和浮点音频为 8 到 32 位"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "被截断：结尾之前没有 data 块"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式错误：没有 fmt 块"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式错误：fmt 块只有 %1 字节，不足以给出采样大小"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式错误：data 块在 fmt 块之前"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "被截断：data 块只有 %2 字节中的 %1 字节"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "WAVE 文件里是 WMA 音频，不予转换（xWMA 文件的 RIFF 类型是 XWMA）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "空文件，不是可以读取的音频"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "不是可以读取的音频（它的字节不属于 WAV、xWMA、MP3、Ogg Vorbis 或 "
                           "Opus、FLAC、MP4/M4A、AAC 中的任何一种）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "WAV 头格式错误"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的头无法读取"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的流无法读取"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不是可以读取的音频：没有音频流"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的 WAV 采样格式"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的音频编码"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的流参数无法读取"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它没有给出采样率或声道数"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法读取声道布局"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "采样转换失败"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的最后几个数据包无法解码"),
    // xwmaconv: encoding
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的采样率 %1 Hz（接受 %2 到 %3 Hz）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不支持的声道数 %1（最多混合 %2 个声道）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件中没有音频采样"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "格式错误：data 块有 %1 字节，不是整数个 %2 字节的采样帧"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的解码器报告了 %1 个损坏或丢失的数据包"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "超过了语音选项（--trim、--limit、--denoise）能处理的 20 分钟"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "音频滤镜：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "响度测量：%1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法设置输入"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法设置输出"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法设置输出格式"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法读取“%1”"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法配置“%1”"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "无法结束信号"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "滤镜不接受这些采样"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "滤镜失败"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "响度计不接受这些采样"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "响度计失败"),
    // xwmaconv: notes
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "已把 %1 个声道混合为单声道"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "已把 %1 个声道混合为立体声"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 没有比特率 %1；改用 %2"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "已把 %1 Hz 重采样为 %2 Hz，这是能承载 %3 bit/s 的最近采样率"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "太短或太安静，无法测量响度；保持原样"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "响度 %1 LUFS；增益 %2 dB"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "限幅器把峰值最多压低了 %1 dB；真峰值 %2 dBTP"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "已降低背景噪声"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "全是静音；保持原样"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "前面静音 %1 秒，后面静音 %2 秒；修剪为 %3 秒；长度变化 %4 秒"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "已解码；单声道、响度、静音修剪和降噪只用于编码"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "已是 xWMA，原样复制；比特率、单声道、响度、静音修剪和降噪都不起作用"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "已是 xWMA 文件；保持原样"),
    // xwmaconv: the xWMA container
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 表有 %1 项，而数据包有 %2 个"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 表在第 %1 项处没有增长"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 表的第 %1 项不是整数个 %2 字节的采样帧"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "dpds 表声明了 %1 个采样帧，超过了它的 %2 个数据包所能容纳的"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 表没有声明任何音频"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式声明的声道数为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式声明的采样率为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式声明的比特率为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式声明的数据包大小（block align）为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "格式声明的每个采样位数为 0"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "偏移 %1 处的块头被截断"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "偏移 %2 处的块“%1”声明有 %3 字节，但后面只有 %4 字节"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件在块“%1”中间就结束了"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "fmt 不是第一个块"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "fmt 块太小（%1 字节）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 块为空"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "dpds 块的大小 %1 不是 4 的倍数"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "不是 RIFF 文件"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "RIFF 类型“%1”不是 XWMA"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件被截断：RIFF 头声明有 %1 字节，但文件只有 %2 字节"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "没有 data 块"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "没有 fmt 块"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 数据被截断：RIFF 大小声明的字节数多于实际存在的"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 头已损坏或无法读取"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 的 dpds 表与数据不符：游戏会截断或拉长这句台词"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "xWMA 数据不是整数个数据包：最后一个被截断了"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "xWMA 音频无法解码（数据包损坏、没有音频或编码不受支持）"),
    // fuztool
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "%1 文件“%2”"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "错误：%1长 %2 字节；这种格式只能容纳小于 2 GiB 的文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "错误：%1会长 %2 字节；这种格式只能容纳小于 2 GiB 的文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它不是普通文件"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它在预期的 %1 字节之前就结束了"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：无法读取%1：%2。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：无法写入%1：%2。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：指定的 %1 文件“%2”是文件夹，不是文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：指定的 %1 文件“%2”不存在。所选操作需要这个文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：没有指定要创建或要插入的 FUZ 文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "错误：既没有指定要插入的 LIP 文件，也没有指定 XWM 文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：未知操作“%1”。请指定有效的操作（-e 或 -c）。"),
    TEMBRIX_TRANSLATE_NOOP(
        "ToolMessage", "检查第 %1 个命令行参数（%2）时出错：扩展名未知。请使用 fuz、xwm 或 lip。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1不是有效的容器：%2。"),
    TEMBRIX_TRANSLATE_NOOP(
        "ToolMessage",
        "错误：无法解包%1：它的名字以 .lip 或 .xwm 结尾，解出的文件会替换这个容器。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1与%2是同一个文件；它会替换自己的输入。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1与%2是同一个文件；XWM 块会替换 LIP 块。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1是空的。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：%1无法打包：%2。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "错误：内存不足，容纳不下这次操作的文件。"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它只有 %1 字节，比 12 字节的头还短"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它不是以 FUZE 开头"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的头字是 %1，不是 1"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的 LIP 长度 %1 是负数"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "它的 LIP 长度 %1 超出了文件末尾（头之后只有 %2 字节）"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage",
                           "它的 XWM 块被截断（RIFF 头计为 %1 字节，实际只有 %2 字节）"),
    // the system's reasons inside the tools' lines
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "没有那个文件或目录"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "权限不够"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "设备上没有空间"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "是一个目录"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "只读文件系统"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "输入/输出错误"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "文件太大"),
    TEMBRIX_TRANSLATE_NOOP("ToolMessage", "超出磁盘配额"),
};

// A piece of a message's English form: fixed words, or the number of what is filled in there.
struct Piece {
    // Stays empty when the piece is a filling.
    std::string words;
    std::size_t argument = 0;  // 0 for fixed words
};

// One message cut up for matching. Two runs of fixed words never stand side by side, because
// formOf joins them. The source is kept as the key that translate needs once the form has matched.
struct Form {
    const char* source;
    std::vector<Piece> pieces;
    std::size_t fixedLength = 0;  // how much of a line the fixed words account for
    // The highest filling number, not how many fillings there are: a form that held only %2 would
    // have 2 here, so that its value still finds a place in the list handed to fillIn.
    std::size_t arguments = 0;
};

// Walks the English text once; a '%' with a number after it makes a filling, and everything else
// joins the fixed words. The text "Note: %1: %2" gives the pieces "Note: ", 1, ": " and 2, with a
// fixedLength of 6 + 2 = 8 and arguments at 2.
Form formOf(const char* source, std::string_view english) {
    Form form{source, {}};
    std::size_t at = 0;
    while (at < english.size()) {
        std::size_t end = at;
        std::size_t number = 0;
        if (english[at] == '%')
            while (++end < english.size() && english[end] >= '0' && english[end] <= '9')
                number = number * 10 + static_cast<std::size_t>(english[end] - '0');
        // A '%' with no digits after it, or with the number 0, leaves number at 0 and falls
        // through to the fixed words, so a plain percent sign in a message matches itself.
        if (number > 0) {
            form.pieces.push_back({{}, number});
            form.arguments = std::max(form.arguments, number);
            // Here end is just past the last digit. All digits belong to the number, so %12 is
            // filling 12 and not filling 1 before a "2".
            at = end;
            continue;
        }
        // A new piece starts only at the beginning or after a filling. Neighbouring characters
        // thus gather in one piece, which match can look for with a single search.
        if (form.pieces.empty() || form.pieces.back().argument != 0) form.pieces.push_back({});
        form.pieces.back().words += english[at++];
        // Counted in bytes of the English text, not of the source text that is shown.
        ++form.fixedLength;
    }
    return form;
}

// Built on the first call and kept until the program ends. The language makes the initialization
// of a local static safe across threads, and the list is only read afterwards.
const std::vector<Form>& forms() {
    static const std::vector<Form> made = [] {
        std::vector<Form> all;
        // A message without an English form is left out, so no line is ever recognised by it. The
        // order of the table is kept, and it decides between readings of equal weight.
        for (const char* source : kToolMessages)
            if (const char* english = text::englishText(kContext, source))
                all.push_back(formOf(source, english));
        return all;
    }();
    return made;
}

// What a part of the line reads as, with the score that lets match choose between readings. Text
// that no form recognised is kept as it stands and has weight 0.
struct Shown {
    std::string text;
    std::size_t weight = 0;  // the fixed words of every form the text was recognised by
};

using Filled = std::vector<std::pair<std::size_t, std::string_view>>;

// A reason inside a reason inside a line goes no deeper than the tools nest them.
constexpr int kDeepest = 4;

// One line's reading. Each part of it that a form fills in is read once, however many ways of
// laying the forms' fixed words over the whole try it: a line with many ": " in it (a file's
// name may hold them) would otherwise be read exponentially often.
class Reading {
  public:
    // Only a view is kept, so the string must outlive the Reading.
    explicit Reading(std::string_view line) : line_(line) {}

    // The best reading of `part`, a piece of the line, at `depth` readings inside the line's.
    const Shown& shown(std::string_view part, int depth) {
        // A part is known by its place in the line, not by its content, so `part` must be a view
        // into line_ for the pointer difference to mean anything. The depth belongs to the key
        // because the same words read close to the limit may be resolved less far than when read
        // further out.
        const auto key =
            std::tuple(static_cast<std::size_t>(part.data() - line_.data()), part.size(), depth);
        if (const auto known = known_.find(key); known != known_.end()) return known->second;
        std::optional<Shown> best;
        // The whole line has depth 0, so forms are tried at depths 0 to 4. At depth 5 the part is
        // taken as it stands, which ends the recursion even for a form that hands the whole part
        // on as its filling.
        if (depth <= kDeepest) {
            // One list serves all forms, as every filling added during a match is taken off again
            // before match returns.
            Filled filled;
            for (const Form& form : forms()) match(form, 0, part, 0, filled, best, depth);
        }
        // Stored only now, after the readings nested in this one have stored theirs; those have a
        // greater depth and so never take this key. A part that no form fits is remembered too and
        // is not tried again.
        return known_.emplace(key, best ? std::move(*best) : Shown{std::string(part), 0})
            .first->second;
    }

  private:
    // Tries every way the fixed words of `form` can lie in `message` from piece `piece` on, and
    // keeps in `best` the reading that recognises the most of it.
    void match(const Form& form, std::size_t piece, std::string_view message, std::size_t at,
               Filled& filled, std::optional<Shown>& best, int depth) {
        if (piece == form.pieces.size()) {
            // The form has to account for the whole part; anything left over after its last piece
            // means that this way does not fit.
            if (at != message.size()) return;
            // A number that the English form skips keeps an empty value.
            std::vector<std::string> values(form.arguments);
            std::size_t weight = form.fixedLength;
            // The English may name its fillings in another order than the source text does. The
            // number stored with each one decides where its value goes, not its position in the
            // line.
            for (const auto& [number, value] : filled) {
                // Fillings are read only once the whole form fits, so ways that fail halfway cost
                // no nested readings.
                const Shown& part = shown(value, depth + 1);
                // Fillings count from 1, the list from 0.
                values[number - 1] = part.text;
                weight += part.weight;
            }
            // Take "Note: x: y: out of memory" and the form "Note: %1: %2", and suppose "out of
            // memory" is a known message while "y: out of memory" fits none. Splitting after "x"
            // weighs 8, splitting after "x: y" weighs 8 + 13 = 21, so the second wins. On a tie
            // the reading found first stays: the earlier form in the table or, within one form,
            // the earlier split.
            if (!best || weight > best->weight)
                best = Shown{text::fillIn(translate(kContext, form.source), values), weight};
            return;
        }
        const Piece& here = form.pieces[piece];
        if (here.argument == 0) {
            // substr would throw for a position past the end, but `at` only moves over words that
            // were found or to an end inside the message, so it never exceeds the size.
            if (message.substr(at).starts_with(here.words))
                match(form, piece + 1, message, at + here.words.size(), filled, best, depth);
            return;
        }
        // What is filled in runs to where the next fixed words begin, or to the end; no form
        // puts two fillings side by side.
        const auto fill = [&](std::size_t end) {
            // The view still points into the line, as shown needs for its key.
            filled.emplace_back(here.argument, message.substr(at, end - at));
            match(form, piece + 1, message, end, filled, best, depth);
            // Taken back so that the next end tried starts from the same list.
            filled.pop_back();
        };
        if (piece + 1 == form.pieces.size()) {
            // A last filling takes all that remains, and at least one character must be left for
            // it.
            if (at < message.size()) fill(message.size());
            return;
        }
        const std::string& next = form.pieces[piece + 1].words;
        // Starting one past `at` keeps the filling from being empty; if that lies past the end,
        // find returns npos and the form fails. Moving on by one character each time tries every
        // place where the next words stand, even overlapping ones, since a filling may itself
        // contain them.
        for (auto end = message.find(next, at + 1); end != std::string_view::npos;
             end = message.find(next, end + 1))
            fill(end);
    }

    std::string_view line_;
    // A map's elements stay where they are when others are added, so the references that shown
    // returns remain valid while further parts are read.
    std::map<std::tuple<std::size_t, std::size_t, int>, Shown> known_;
};

}  // namespace

// Reads the line as one part at depth 0 and returns a copy of the text, since the reading that
// holds it ends with the call. Nothing is carried over from one line to the next.
std::string toolReportText(const std::string& line) {
    Reading reading(line);
    return reading.shown(line, 0).text;
}

}  // namespace tembrix::batch
