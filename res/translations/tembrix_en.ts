<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BatchRun</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>程序中缺少工具 %1。</source>
        <translation>The tool %1 is missing from the program.</translation>
    </message>
    <message>
        <source>无法写出工具文件 %1：%2</source>
        <translation>Cannot write the tool file %1: %2</translation>
    </message>
    <message>
        <source>选择源文件目录</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>选择文件目录</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <source>删除完成！</source>
        <translation>Deleting finished!</translation>
    </message>
    <message>
        <source>解包完成！</source>
        <translation>Unpacking finished!</translation>
    </message>
    <message>
        <source>目录下所有xwm已全部转换成wav格式！</source>
        <translation>All xwm files of the folder have been converted to wav!</translation>
    </message>
    <message>
        <source>压包完成！</source>
        <translation>Packing finished!</translation>
    </message>
    <message>
        <source>目录下所有wav已全部转换成xwm格式！</source>
        <translation>All wav files of the folder have been converted to xwm!</translation>
    </message>
    <message>
        <source>操作取消！</source>
        <translation>Operation cancelled!</translation>
    </message>
    <message>
        <source>工具无法启动：%1</source>
        <translation>The tool could not be started: %1</translation>
    </message>
    <message>
        <source>工具异常终止</source>
        <translation>The tool ended abnormally</translation>
    </message>
    <message>
        <source>工具退出状态 %1</source>
        <translation>The tool ended with exit status %1</translation>
    </message>
    <message>
        <source>是文件夹，未处理</source>
        <translation>a folder, passed over</translation>
    </message>
    <message>
        <source>无法读取此文件夹：%1</source>
        <translation>cannot read this folder: %1</translation>
    </message>
    <message>
        <source>%1 个子文件夹无法读取，其中的文件未处理。</source>
        <translation>%1 sub-folders could not be read; the files in them were not processed.</translation>
    </message>
    <message>
        <source>是指向不存在的文件的链接，未处理</source>
        <translation>a link to a missing file, passed over</translation>
    </message>
    <message>
        <source>不是普通文件（管道、套接字或设备），未处理</source>
        <translation>not a regular file (pipe, socket or device), passed over</translation>
    </message>
    <message>
        <source>无法读取文件夹 %1：%2</source>
        <translation>Cannot read the folder %1: %2</translation>
    </message>
    <message>
        <source>文件夹“%1”及其子文件夹中都没有 %2 文件。</source>
        <translation>Neither the folder “%1” nor its sub-folders hold any %2 file.</translation>
    </message>
    <message>
        <source>文件夹“%1”中没有 %2 文件。</source>
        <translation>The folder “%1” holds no %2 file.</translation>
    </message>
    <message>
        <source>它的子文件夹中有 %1 个 %2 文件，勾选“包括子文件夹”即可包括它们。</source>
        <translation>Its sub-folders hold %1 %2 file(s); tick “Include sub-folders” to include them.</translation>
    </message>
    <message>
        <source>找到 %1 个 %2 文件：成功 %3 个，失败 %4 个。</source>
        <translation>Found %1 %2 file(s): %3 done, %4 failed.</translation>
    </message>
    <message>
        <source>%1 个文件已移到回收站，可以从回收站还原。</source>
        <translation>%1 file(s) moved to the trash; they can be restored from there.</translation>
    </message>
    <message>
        <source>%1 个文件已永久删除。</source>
        <translation>%1 file(s) removed for good.</translation>
    </message>
    <message>
        <source>文件夹内所有fuz文件解压</source>
        <translation>Unpack all fuz files</translation>
    </message>
    <message>
        <source>文件夹内所有xwm文件转换成wav</source>
        <translation>Convert all xwm files to wav</translation>
    </message>
    <message>
        <source>文件夹内所有xwm、lip文件打包</source>
        <translation>Pack xwm and lip into fuz</translation>
    </message>
    <message>
        <source>文件夹内所有wav文件转换成xwm</source>
        <translation>Convert all wav files to xwm</translation>
    </message>
    <message>
        <source>删除目录下所有fuz文件</source>
        <translation>Delete all fuz files</translation>
    </message>
    <message>
        <source>删除目录下所有wav文件</source>
        <translation>Delete all wav files</translation>
    </message>
    <message>
        <source>删除目录下所有xwm文件</source>
        <translation>Delete all xwm files</translation>
    </message>
    <message>
        <source>删除目录下所有lip文件</source>
        <translation>Delete all lip files</translation>
    </message>
    <message>
        <source>要把文件夹“%1”及其子文件夹中的 %2 个 %3 文件移到回收站吗？</source>
        <translation>Move the %2 %3 file(s) in the folder “%1” and its sub-folders to the trash?</translation>
    </message>
    <message>
        <source>要把文件夹“%1”中的 %2 个 %3 文件移到回收站吗？</source>
        <translation>Move the %2 %3 file(s) in the folder “%1” to the trash?</translation>
    </message>
    <message>
        <source>要永久删除文件夹“%1”及其子文件夹中的 %2 个 %3 文件吗？
这里没有回收站，删除后无法恢复。</source>
        <translation>Remove the %2 %3 file(s) in the folder “%1” and its sub-folders for good?
There is no trash here; they cannot be restored.</translation>
    </message>
    <message>
        <source>要永久删除文件夹“%1”中的 %2 个 %3 文件吗？
这里没有回收站，删除后无法恢复。</source>
        <translation>Remove the %2 %3 file(s) in the folder “%1” for good?
There is no trash here; they cannot be restored.</translation>
    </message>
    <message>
        <source>文件无法读取。请确认它存在、是普通文件，并且你有读取权限。</source>
        <translation>The file cannot be read. Make sure it exists, is a regular file and that you may read it.</translation>
    </message>
    <message>
        <source>不是有效的 FUZ 文件（标识或版本不对）。请用它的 xwm 和 lip 重新打包。</source>
        <translation>Not a valid FUZ file (wrong magic or version). Pack it again from its xwm and lip.</translation>
    </message>
    <message>
        <source>FUZ 头中的 LIP 长度超出了文件末尾，文件被截断或已损坏。请用它的 xwm 和 lip 重新打包。</source>
        <translation>The LIP length in the FUZ header reaches past the end of the file: it is cut short or damaged. Pack it again from its xwm and lip.</translation>
    </message>
    <message>
        <source>xWMA 音频被截断：头部声明的字节数多于实际存在的字节数。请从源文件重新转换，再重新打包。</source>
        <translation>The xWMA audio is cut short: its header announces more bytes than are there. Convert it again from its source, then pack it again.</translation>
    </message>
    <message>
        <source>xWMA 头部已损坏或无法读取。请从源文件重新转换。</source>
        <translation>The xWMA header is damaged or unreadable. Convert it again from its source.</translation>
    </message>
    <message>
        <source>xWMA 的 dpds 表与数据不符，游戏会截断或拉长这段音频。请从源文件重新转换。</source>
        <translation>The xWMA &apos;dpds&apos; table does not fit the data: the game would cut or stretch the audio. Convert it again from its source.</translation>
    </message>
    <message>
        <source>xWMA 数据不是整数个数据包，最后一个包被截断了。请从源文件重新转换。</source>
        <translation>The xWMA data is not made of whole packets: the last one is cut short. Convert it again from its source.</translation>
    </message>
    <message>
        <source>xWMA 的采样率和比特率组合不在该格式接受的范围内，游戏可能无法播放。请从 WAV 以支持的比特率重新转换。</source>
        <translation>The xWMA sample rate and bit rate pair is not one the format accepts; the game may not play it. Convert it again from WAV at a supported bit rate.</translation>
    </message>
    <message>
        <source>xWMA 音频无法解码（数据损坏、没有音频或编码不受支持）。请从源文件重新转换。</source>
        <translation>The xWMA audio does not decode (damaged data, no audio or an unsupported codec). Convert it again from its source.</translation>
    </message>
    <message>
        <source>WAV 头部已损坏或无法读取。请重新导出这个 WAV。</source>
        <translation>The WAV header is damaged or unreadable. Export the WAV again.</translation>
    </message>
    <message>
        <source>WAV 不是 16 位 PCM，游戏的口型工具遇到这种文件会卡死。请重新导出为 16 位 PCM。</source>
        <translation>The WAV is not 16-bit PCM, and the games&apos; lip tools freeze on such files. Export it again as 16-bit PCM.</translation>
    </message>
    <message>
        <source>WAV 头部声明的大小与文件不符，文件被截断或已损坏。请重新导出这个 WAV。</source>
        <translation>A size in the WAV header does not fit the file: it is cut short or damaged. Export the WAV again.</translation>
    </message>
    <message>
        <source>这个 .wav 文件里是 xWMA 音频。请把它改名为 .xwm。</source>
        <translation>This .wav file holds xWMA audio. Rename it to .xwm.</translation>
    </message>
    <message>
        <source>这个 .xwm 文件里是 WAV（PCM）音频，游戏无法播放。请把它改名为 .wav，再转换成 xwm。</source>
        <translation>This .xwm file holds WAV (PCM) audio, which the game cannot play. Rename it to .wav, then convert it to xwm.</translation>
    </message>
    <message>
        <source>旁边没有同名的 .lip 文件，无法打包成 fuz。请为它生成口型文件。</source>
        <translation>There is no .lip file of the same name beside it, so it cannot be packed into a fuz. Make its lip file.</translation>
    </message>
    <message>
        <source>LIP 数据为空：这句台词没有口型动画。如果需要口型，请重新生成 lip。</source>
        <translation>The LIP data is empty: this line has no lip movement. Make its lip file again if it should have one.</translation>
    </message>
    <message>
        <source>没有问题</source>
        <translation>no problems</translation>
    </message>
    <message>
        <source>（提示：%1）</source>
        <translation> (note: %1)</translation>
    </message>
    <message>
        <source>%1（%2 个文件）：%3</source>
        <translation>%1 (%2 file(s)): %3</translation>
    </message>
    <message>
        <source>每个文件及其问题都列在详情中。</source>
        <translation>The details list every file with its problems.</translation>
    </message>
    <message>
        <source>检查文件夹内所有文件</source>
        <translation>Check all files in the folder</translation>
    </message>
    <message>
        <source>检查完成！</source>
        <translation>Check finished!</translation>
    </message>
    <message>
        <source>工具的检查结果无法识别：%1</source>
        <translation>The tool&apos;s check result cannot be read: %1</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>%1 条语音没有 .lip，以空的 LIP 块打包。</source>
        <translation>%1 lines packed without a .lip, with an empty LIP block.</translation>
    </message>
    <message>
        <source>没有 .lip，以空的 LIP 块打包</source>
        <translation>no .lip, packed with an empty LIP block</translation>
    </message>
    <message>
        <source>文件夹内所有音频转换成fuz</source>
        <translation>Convert all audio to fuz</translation>
    </message>
    <message>
        <source>目录下所有音频已全部转换成fuz格式！</source>
        <translation>All audio files of the folder have been converted to fuz!</translation>
    </message>
    <message>
        <source>文件夹内所有音频转换成xwm</source>
        <translation>Convert all audio to xwm</translation>
    </message>
    <message>
        <source>目录下所有音频已全部转换成xwm格式！</source>
        <translation>All audio files of the folder have been converted to xwm!</translation>
    </message>
    <message>
        <source>与 %1 同名，两个都未转换</source>
        <translation>has the same name as %1; neither was converted</translation>
    </message>
    <message>
        <source>运行已结束，但有文件失败。</source>
        <translation>The run finished with failures.</translation>
    </message>
    <message>
        <source>每个失败的文件及其原因都列在详情中。</source>
        <translation>The details list every failed file and its reason.</translation>
    </message>
    <message>
        <source>工具对 %1 个文件有提示，都列在详情中。</source>
        <translation>The tools noted something about %1 file(s); the details list every note.</translation>
    </message>
    <message>
        <source>只读文件，已保留</source>
        <translation>read-only file, left in place</translation>
    </message>
    <message>
        <source>是文件夹，已保留</source>
        <translation>a folder, left in place</translation>
    </message>
    <message>
        <source>%1 个只读文件或文件夹将保留。</source>
        <translation>%1 read-only file(s) or folder(s) will be left.</translation>
    </message>
    <message>
        <source>%1 个保留（只读文件或文件夹），每个及其原因都列在详情中。</source>
        <translation>%1 left (read-only files or folders); the details list each with its reason.</translation>
    </message>
    <message>
        <source>没有可以删除的文件：找到的 %1 个 %2 文件都是只读文件或文件夹，都已保留，每个及其原因都列在详情中。</source>
        <translation>Nothing could be deleted: all %1 %2 file(s) found are read-only files or folders and were left; the details list each with its reason.</translation>
    </message>
    <message>
        <source>无法在旁边准备替换 %1 的新文件：%2</source>
        <translation>cannot prepare the new file that replaces %1 beside it: %2</translation>
    </message>
    <message>
        <source>新的 %1 无法放到位：%2</source>
        <translation>the new %1 cannot be put in place: %2</translation>
    </message>
    <message>
        <source>原有的 %1 无法移到回收站，未替换：%2</source>
        <translation>the earlier %1 cannot be moved to the trash, so it was not replaced: %2</translation>
    </message>
    <message>
        <source>文件夹“%1”中有 %2 个文件的输出将替换已有的文件。
这里没有回收站，被替换的文件无法恢复。要继续吗？</source>
        <translation>In the folder “%1”, the outputs of %2 file(s) will replace files that are already there.
There is no trash here: the replaced files cannot be restored. Go on?</translation>
    </message>
    <message>
        <source>%1 个原有的 %2 文件已被新文件替换，已移到回收站，可以从回收站还原。</source>
        <translation>%1 earlier %2 file(s) were replaced and moved to the trash, from where they can be restored.</translation>
    </message>
    <message>
        <source>%1 个原有的 %2 文件已被新文件永久替换。</source>
        <translation>%1 earlier %2 file(s) were replaced by new ones for good.</translation>
    </message>
    <message>
        <source>原有的文件已移到回收站</source>
        <translation>the earlier file was moved to the trash</translation>
    </message>
    <message>
        <source>原有的文件已被永久替换</source>
        <translation>the earlier file was replaced for good</translation>
    </message>
    <message>
        <source>响度均衡（目标 %1 LUFS）：%2 条语音达到目标（相差不超过 0.5 LU），增益从 %3 dB 到 %4 dB。</source>
        <translation>Even loudness (target %1 LUFS): %2 line(s) reached the target (within 0.5 LU); gains from %3 dB to %4 dB.</translation>
    </message>
    <message>
        <source>%1 条语音受 -1 dBFS 峰值上限所限，没有达到目标，最多差 %2 LU；详情列出每条语音的响度和增益。</source>
        <translation>%1 line(s) were held back by the -1 dBFS peak limit and did not reach the target, by at most %2 LU; the details give every line&apos;s loudness and gain.</translation>
    </message>
    <message>
        <source>响度 %1 LUFS，增益 %2 dB</source>
        <translation>loudness %1 LUFS, gain %2 dB</translation>
    </message>
    <message>
        <source>，受峰值上限所限，比目标低 %1 LU</source>
        <translation>, held back by the peak limit, %1 LU under the target</translation>
    </message>
    <message>
        <source>%1 个输入有同名的更好来源，未转换，都列在详情中。</source>
        <translation>%1 input(s) were not converted, as a better source has the same name; the details list each.</translation>
    </message>
    <message>
        <source>未转换：同名的 %1 是更好的来源</source>
        <translation>not converted: %1, of the same name, is the better source</translation>
    </message>
    <message>
        <source>%1 和 %2 只有大小写不同，不知该用哪个，未转换</source>
        <translation>%1 and %2 differ only in letter case, so which one is meant cannot be told; not converted</translation>
    </message>
    <message>
        <source>旁边还有一个只有大小写不同的同名 .lip 文件，打包时不知该用哪个。请删除或改名其中一个。</source>
        <translation>Another .lip of the same name differs only in letter case, so packing cannot tell which is meant: delete or rename one.</translation>
    </message>
    <message>
        <source>%1 条语音经过限幅后仍没有达到目标，最多差 %2 LU；详情列出每条语音的响度和增益。</source>
        <translation>%1 lines still fell short of the target after the limiter, by up to %2 LU; the details list each line&apos;s loudness and gain.</translation>
    </message>
    <message>
        <source>静音修剪（首尾各留 %1 秒）：%2 条语音去掉了多余的静音，共 %3 秒；%4 条语音补足了静音。</source>
        <translation>Silence trimmed (%1 s kept at each end): %2 lines lost extra silence, %3 s in all; %4 lines were padded with silence.</translation>
    </message>
    <message>
        <source>限幅器压低了 %1 条语音的峰值，最多 %2 dB；解码后的真峰值最高 %3 dBTP。</source>
        <translation>The limiter lowered the peaks of %1 lines, by up to %2 dB; the highest decoded true peak is %3 dBTP.</translation>
    </message>
    <message>
        <source>首尾静音修剪为 %1 秒，长度变化 %2 秒</source>
        <translation>silence trimmed to %1 s at each end, length changed by %2 s</translation>
    </message>
    <message>
        <source>限幅器压低峰值最多 %1 dB，真峰值 %2 dBTP</source>
        <translation>limiter lowered the peaks by up to %1 dB, true peak %2 dBTP</translation>
    </message>
    <message>
        <source>找到 %1 个 %2 文件：成功 %3 个，失败 %4 个，中途停止 %5 个，未开始 %6 个。</source>
        <translation>Found %1 %2 file(s): %3 done, %4 failed, %5 skipped, %6 not started.</translation>
    </message>
    <message>
        <source>取消时正在处理，中途停止，未完成</source>
        <translation>skipped: the cancel stopped it before it was finished</translation>
    </message>
    <message>
        <source>找到 %1 个文件：检查了 %2 个，其中 %3 个有问题；%4 个无法检查，%5 个中途停止，%6 个未开始。</source>
        <translation>Found %1 file(s): %2 checked, %3 of them with problems; %4 could not be checked, %5 skipped, %6 not started.</translation>
    </message>
    <message>
        <source>这个 .fuz 文件里是单独的 xWMA 音频，不是 FUZ 容器，解包会失败。请把它改名为 .xwm，再和它的 lip 一起打包。</source>
        <translation>This .fuz file holds bare xWMA audio, not a FUZ container, so unpacking fails. Rename it to .xwm and pack it with its lip.</translation>
    </message>
    <message>
        <source>这个 .fuz 文件里是 WAV 音频，不是 FUZ 容器，解包会失败。请把它改名为 .wav，再转换成 fuz。</source>
        <translation>This .fuz file holds WAV audio, not a FUZ container, so unpacking fails. Rename it to .wav and convert it to fuz.</translation>
    </message>
    <message>
        <source>这个文件里是 FUZ 容器，扩展名却不是 .fuz，转换命令无法读取它。请把它改名为 .fuz。</source>
        <translation>This file holds a FUZ container but is not named .fuz, so the converting commands cannot read it. Rename it to .fuz.</translation>
    </message>
    <message>
        <source>WAV 数据的末尾不是完整的采样帧，文件被截断或已损坏，无法转换。请重新导出这个 WAV。</source>
        <translation>The WAV data ends in part of a sample frame: the file is cut short or damaged and cannot be converted. Export this WAV again.</translation>
    </message>
    <message>
        <source>音频的采样率不在 4000 到 384000 Hz 之间，无法转换。请以常用的采样率（如 44100 Hz）重新导出。</source>
        <translation>The audio&apos;s sample rate is outside 4000 to 384000 Hz, so it cannot be converted. Export it again at a common rate such as 44100 Hz.</translation>
    </message>
    <message>
        <source>音频的声道数超过 64，无法转换。请重新导出为单声道或立体声。</source>
        <translation>The audio has more than 64 channels, so it cannot be converted. Export it again as mono or stereo.</translation>
    </message>
    <message>
        <source>音频里没有任何采样，无法转换。请重新导出这个文件。</source>
        <translation>The audio holds no samples, so it cannot be converted. Export this file again.</translation>
    </message>
    <message>
        <source>音频无法读取或解码（格式不受支持，或头部、数据已损坏），无法转换。请重新导出这个文件。</source>
        <translation>The audio cannot be read or decoded (an unsupported format, or a damaged header or data), so it cannot be converted. Export this file again.</translation>
    </message>
    <message>
        <source>旁边没有同名的音频（.xwm、.wav、.fuz 或其他音频文件）。请补上音频，或删除这个多余的 .lip。</source>
        <translation>There is no audio of the same name beside it (.xwm, .wav, .fuz or another audio file). Add the audio, or delete the stray .lip.</translation>
    </message>
    <message>
        <source>fuz、lip 或音频</source>
        <translation>fuz, lip or audio</translation>
    </message>
</context>
<context>
    <name>ConsoleRun</name>
    <message>
        <source>无法写出报告：%1</source>
        <translation>cannot write the report: %1</translation>
    </message>
    <message>
        <source>它的子文件夹中有 %1 个 %2 文件，加上 -r 即可包括它们。</source>
        <translation>Its sub-folders hold %1 %2 file(s); add -r to include them.</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>约 %1 秒</source>
        <translation>about %1 s</translation>
    </message>
    <message>
        <source>约 %1 分 %2 秒</source>
        <translation>about %1 min %2 s</translation>
    </message>
    <message>
        <source>约 %1 小时 %2 分</source>
        <translation>about %1 h %2 min</translation>
    </message>
    <message>
        <source>正在估算</source>
        <translation>estimating</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>正在处理…</source>
        <translation>Working…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在处理：%1
剩余时间：%2</source>
        <translation>Working on: %1
Time left: %2</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>正在处理：%1</source>
        <translation>Working on: %1</translation>
    </message>
    <message>
        <source>剩余时间：%1</source>
        <translation>Time left: %1</translation>
    </message>
</context>
<context>
    <name>SummaryWindow</name>
    <message>
        <source>保存列表…</source>
        <translation>Save list…</translation>
    </message>
    <message>
        <source>运行详情.txt</source>
        <translation>run details.txt</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>保存报告…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>检查报告.csv</source>
        <translation>check report.csv</translation>
    </message>
    <message>
        <source>CSV 文件</source>
        <translation>CSV files</translation>
    </message>
    <message>
        <source>无法保存列表：%1</source>
        <translation>Cannot save the list: %1</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>关于 Tembrix</source>
        <translation>About Tembrix</translation>
    </message>
    <message>
        <source>Tembrix，1.0 版</source>
        <translation>Tembrix, version 1.0</translation>
    </message>
    <message>
        <source>项目组</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>关于 Tembrix(&amp;A)...</source>
        <translation>&amp;About Tembrix...</translation>
    </message>
    <message>
        <source>Tembrix 项目出品</source>
        <translation>A Tembrix project</translation>
    </message>
    <message>
        <source>包括子文件夹</source>
        <translation>Include sub-folders</translation>
    </message>
    <message>
        <source>wav转xwm比特率：</source>
        <translation>xwm bit rate:</translation>
    </message>
    <message>
        <source>音频转成单声道</source>
        <translation>Mono audio</translation>
    </message>
    <message>
        <source>均衡响度：</source>
        <translation>Even loudness:</translation>
    </message>
    <message>
        <source>降低背景噪声</source>
        <translation>Reduce noise</translation>
    </message>
    <message>
        <source>限制峰值以达到目标</source>
        <translation>Limit peaks to reach it</translation>
    </message>
    <message>
        <source>首尾静音修剪为：</source>
        <translation>Trim silence to:</translation>
    </message>
</context>
</TS>
