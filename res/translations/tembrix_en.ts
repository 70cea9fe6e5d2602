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
        <translation>%1 sub-folder(s) could not be read; the files in them were not processed.</translation>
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
        <translation>There is no .lip file of the same name beside it, so it cannot be packed into a .fuz file. Make its lip file.</translation>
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
        <translation>%1 line(s) packed without a .lip, with an empty LIP block.</translation>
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
        <translation>%1 line(s) still fell short of the target after the limiter, by up to %2 LU; the details list each line&apos;s loudness and gain.</translation>
    </message>
    <message>
        <source>静音修剪（首尾各留 %1 秒）：%2 条语音去掉了多余的静音，共 %3 秒；%4 条语音补足了静音。</source>
        <translation>Silence trimmed (%1 s kept at each end): %2 line(s) lost extra silence, %3 s in all; %4 line(s) were padded with silence.</translation>
    </message>
    <message>
        <source>限幅器压低了 %1 条语音的峰值，最多 %2 dB；解码后的真峰值最高 %3 dBTP。</source>
        <translation>The limiter lowered the peaks of %1 line(s), by up to %2 dB; the highest decoded true peak is %3 dBTP.</translation>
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
        <source>把每个 X.fuz 解包为旁边的 X.lip 和 X.xwm</source>
        <translation>unpack every X.fuz into X.lip and X.xwm beside it</translation>
    </message>
    <message>
        <source>把每个 X.xwm 转换成 X.wav</source>
        <translation>convert every X.xwm to X.wav</translation>
    </message>
    <message>
        <source>把每个 X.xwm 与它的 X.lip 打包成 X.fuz</source>
        <translation>pack every X.xwm with its X.lip into X.fuz</translation>
    </message>
    <message>
        <source>以 -b 的比特率把每个 X.wav 转换成 X.xwm</source>
        <translation>convert every X.wav to X.xwm at the bit rate of -b</translation>
    </message>
    <message>
        <source>把每个 .fuz 文件移到回收站（先询问；--yes 代为回答）</source>
        <translation>move every .fuz file to the trash (asks first; --yes answers)</translation>
    </message>
    <message>
        <source>把每个 .wav 文件移到回收站（先询问；--yes 代为回答）</source>
        <translation>move every .wav file to the trash (asks first; --yes answers)</translation>
    </message>
    <message>
        <source>把每个 .xwm 文件移到回收站（先询问；--yes 代为回答）</source>
        <translation>move every .xwm file to the trash (asks first; --yes answers)</translation>
    </message>
    <message>
        <source>把每个 .lip 文件移到回收站（先询问；--yes 代为回答）</source>
        <translation>move every .lip file to the trash (asks first; --yes answers)</translation>
    </message>
    <message>
        <source>把每个音频文件 X 与 X.lip（或空的 LIP 块）转换成 X.fuz</source>
        <translation>convert every audio file X to X.fuz with X.lip (or an empty LIP block)</translation>
    </message>
    <message>
        <source>把每个音频文件 X（WAV、MP3、Ogg、FLAC、M4A……）转换成 X.xwm</source>
        <translation>convert every audio file X (WAV, MP3, Ogg, FLAC, M4A...) to X.xwm</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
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
    <message>
        <source>报告每个 .fuz、.lip 和音频文件的情况与问题；不做任何改动</source>
        <translation>report the facts and problems of every .fuz, .lip and audio file; changes nothing</translation>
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
    <message>
        <source>没有终端可以询问；要继续，请加上 --yes</source>
        <translation>nobody to ask at a terminal; add --yes to go on</translation>
    </message>
    <message>
        <source>同时搜索子文件夹</source>
        <translation>search the sub-folders too</translation>
    </message>
    <message>
        <source>wav-to-xwm 和两个音频命令的比特率：
%1</source>
        <translation>bit rate of wav-to-xwm and the two audio commands:
%1</translation>
    </message>
    <message>
        <source>同时运行的工具进程数（默认：每个处理器核心一个）</source>
        <translation>tool processes at once (default: one per processor core)</translation>
    </message>
    <message>
        <source>标准输出改为 JSON Lines：每个文件一个对象，最后是一个汇总对象</source>
        <translation>standard output becomes JSON Lines: one object per file, then a
summary object</translation>
    </message>
    <message>
        <source>删除前不再询问，没有回收站时替换已有输出也不再询问；
没有终端时，这些操作需要它</source>
        <translation>delete, or replace earlier outputs where there is no trash, without
asking; without a terminal, these need it</translation>
    </message>
    <message>
        <source>audio-to-fuz 和 audio-to-xwm：混合为单声道（默认）或保留各声道</source>
        <translation>audio-to-fuz and audio-to-xwm: mix to one channel (default) or
keep the channels</translation>
    </message>
    <message>
        <source>audio-to-fuz 和 audio-to-xwm：把每句台词调到 -23、-18 或
-16 LUFS，采样峰值不超过 -1 dBFS</source>
        <translation>audio-to-fuz and audio-to-xwm: bring every line to -23, -18 or
-16 LUFS, no sample peak above -1 dBFS</translation>
    </message>
    <message>
        <source>与 --loudness 一起使用：前瞻限幅器压低峰值，使每句台词都达到
目标响度，真峰值不超过 -1 dBTP</source>
        <translation>with --loudness: a look-ahead limiter takes the peaks down so
that every line reaches the target, true peak at most -1 dBTP</translation>
    </message>
    <message>
        <source>audio-to-fuz 和 audio-to-xwm：把每句台词前后的静音裁剪或补足到
0.1、0.25 或 0.5 秒</source>
        <translation>audio-to-fuz and audio-to-xwm: cut or pad the silence before and
after every line to 0.1, 0.25 or 0.5 s</translation>
    </message>
    <message>
        <source>audio-to-fuz 和 audio-to-xwm：降低背景噪声</source>
        <translation>audio-to-fuz and audio-to-xwm: reduce the background noise</translation>
    </message>
    <message>
        <source>（默认）</source>
        <translation> (default)</translation>
    </message>
    <message>
        <source>响度“%1”不是 -23、-18、-16 之一</source>
        <translation>loudness &apos;%1&apos; is not one of -23, -18, -16</translation>
    </message>
    <message>
        <source>留白“%1”不是 0.1、0.25、0.5 之一</source>
        <translation>pad &apos;%1&apos; is not one of 0.1, 0.25, 0.5</translation>
    </message>
    <message>
        <source>比特率“%1”不是 %2 之一</source>
        <translation>bit rate &apos;%1&apos; is not one of %2</translation>
    </message>
    <message>
        <source>任务数“%1”不是大于 0 的整数</source>
        <translation>jobs &apos;%1&apos; is not a whole number above 0</translation>
    </message>
    <message>
        <source>未知选项“%1”</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>选项 %1 不带值</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>选项 %1 对 %2 不起作用；接受它的命令：%3</source>
        <translation>option %1 has no effect on %2; the commands that take it: %3</translation>
    </message>
    <message>
        <source>--limit 需要 --loudness</source>
        <translation>--limit needs --loudness</translation>
    </message>
    <message>
        <source>没有给出命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>未知命令“%1”</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>没有给出文件夹</source>
        <translation>no folder given</translation>
    </message>
    <message>
        <source>参数太多</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>显示本帮助</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>进度写到标准错误，汇总写到标准输出。
退出状态：0 全部完成（什么也没找到时也是），1 有文件失败、检查发现问题
或标准输出无法写入，2 用法错误或被拒绝，130 被中断。
</source>
        <translation>Progress goes to standard error, the summary to standard output.
Exit status: 0 all done (also when nothing was found), 1 a file failed, the check
found a problem or standard output could not be written, 2 a usage error or a refusal,
130 interrupted.
</translation>
    </message>
    <message>
        <source>%1（tembrix-cli --help 显示用法）</source>
        <translation>%1 (tembrix-cli --help shows the usage)</translation>
    </message>
    <message>
        <source>“%1”不是文件夹</source>
        <translation>&apos;%1&apos; is not a folder</translation>
    </message>
    <message>
        <source>用法：tembrix-cli &lt;命令&gt; &lt;文件夹&gt; [选项]
对文件夹中每个相符的文件运行一个命令，与 Tembrix 的按钮相同。

命令：
</source>
        <translation>Usage: tembrix-cli COMMAND FOLDER [options]
Runs one command over every matching file of FOLDER, as the buttons of Tembrix do.

Commands:
</translation>
    </message>
    <message>
        <source>选项（写作“--选项 值”或“--选项=值”）：
</source>
        <translation>Options (written --option value or --option=value):
</translation>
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
    <name>ToolMessage</name>
    <message>
        <source>错误：%1：%2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <source>提示：%1：%2</source>
        <translation>Note: %1: %2</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>无法写入文件：%1</source>
        <translation>cannot write the file: %1</translation>
    </message>
    <message>
        <source>太长，xWMA 文件容纳不下</source>
        <translation>too long for an xWMA file</translation>
    </message>
    <message>
        <source>无法测量输出：%1</source>
        <translation>cannot measure the output: %1</translation>
    </message>
    <message>
        <source>输出会替换输入；请另选一个输出</source>
        <translation>the output would replace the input; name another output</translation>
    </message>
    <message>
        <source>输出会替换 LIP 文件（-l）；请另选一个输出</source>
        <translation>the output would replace the LIP file (-l); name another output</translation>
    </message>
    <message>
        <source>里面是 WAV 音频而不是 xWMA，没有可以解码的内容</source>
        <translation>holds WAV audio, not xWMA, so there is nothing to decode</translation>
    </message>
    <message>
        <source>不是 xWMA 文件（没有 RIFF XWMA 头）</source>
        <translation>not an xWMA file (no RIFF XWMA header)</translation>
    </message>
    <message>
        <source>LIP 文件（-l）只能放进 .fuz 输出</source>
        <translation>a LIP file (-l) goes only into a .fuz output</translation>
    </message>
    <message>
        <source>无法读取 LIP 文件：%1</source>
        <translation>cannot read the LIP file: %1</translation>
    </message>
    <message>
        <source>LIP 文件不是普通文件</source>
        <translation>the LIP file is not a regular file</translation>
    </message>
    <message>
        <source>太大，.fuz 文件的 LIP 块容纳不下（2 GiB）</source>
        <translation>too large for the LIP block of a .fuz file (2 GiB)</translation>
    </message>
    <message>
        <source>LIP 文件在读取期间变小了</source>
        <translation>the LIP file shrank while it was read</translation>
    </message>
    <message>
        <source>不支持的编码：格式标记 %1（只支持 WMA v2，即 0x0161，和 WMA Pro，即 0x0162）</source>
        <translation>unsupported codec: format tag %1 (only WMA v2, 0x0161, and WMA Pro, 0x0162, are supported)</translation>
    </message>
    <message>
        <source>不支持的声道数 %1（%2 最多解码 %3 个声道）</source>
        <translation>unsupported channel count %1 (%2 is decoded with up to %3 channels)</translation>
    </message>
    <message>
        <source>不支持的采样率 %1 Hz（%2 最高 %3 Hz）</source>
        <translation>unsupported sample rate %1 Hz (%2 goes up to %3 Hz)</translation>
    </message>
    <message>
        <source>文件中没有音频数据</source>
        <translation>the file holds no audio data</translation>
    </message>
    <message>
        <source>数据（%1 字节）不是整数个 %2 字节的数据包</source>
        <translation>the data (%1 bytes) is not a whole number of %2-byte packets</translation>
    </message>
    <message>
        <source>解码后的音频太长，WAV 文件容纳不下</source>
        <translation>the decoded audio is too long for a WAV file</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>xWMA 头已损坏</source>
        <translation>the xWMA header is damaged</translation>
    </message>
    <message>
        <source>文件中没有音频流</source>
        <translation>the file holds no audio stream</translation>
    </message>
    <message>
        <source>没有这种编码的解码器</source>
        <translation>no decoder for this codec</translation>
    </message>
    <message>
        <source>无法设置采样转换</source>
        <translation>cannot set up the sample conversion</translation>
    </message>
    <message>
        <source>解码器给出了意外的采样布局</source>
        <translation>the decoder produced an unexpected sample layout</translation>
    </message>
    <message>
        <source>%1 数据已损坏：%2</source>
        <translation>the %1 data is damaged: %2</translation>
    </message>
    <message>
        <source>音频数据已损坏：%1</source>
        <translation>the audio data is damaged: %1</translation>
    </message>
    <message>
        <source>它的解码器不接受流的参数</source>
        <translation>its decoder refuses the stream&apos;s parameters</translation>
    </message>
    <message>
        <source>读取第 %1 个数据包失败</source>
        <translation>reading packet %1 failed</translation>
    </message>
    <message>
        <source>解码第 %1 个数据包失败</source>
        <translation>decoding packet %1 failed</translation>
    </message>
    <message>
        <source>被截断：fmt 块不完整</source>
        <translation>truncated: the fmt chunk is cut short</translation>
    </message>
    <message>
        <source>格式错误：fmt 块给出的声道数为 0</source>
        <translation>malformed: the fmt chunk gives 0 channels</translation>
    </message>
    <message>
        <source>不支持：每个采样 %1 位；PCM 和浮点音频为 8 到 32 位</source>
        <translation>unsupported: %1 bits per sample; PCM and float audio take 8 to 32</translation>
    </message>
    <message>
        <source>被截断：结尾之前没有 data 块</source>
        <translation>truncated: no data chunk before the end</translation>
    </message>
    <message>
        <source>格式错误：没有 fmt 块</source>
        <translation>malformed: no fmt chunk</translation>
    </message>
    <message>
        <source>格式错误：fmt 块只有 %1 字节，不足以给出采样大小</source>
        <translation>malformed: the fmt chunk has %1 bytes, too few to give the sample size</translation>
    </message>
    <message>
        <source>格式错误：data 块在 fmt 块之前</source>
        <translation>malformed: data chunk before the fmt chunk</translation>
    </message>
    <message>
        <source>被截断：data 块只有 %2 字节中的 %1 字节</source>
        <translation>truncated: the data chunk holds %1 of %2 bytes</translation>
    </message>
    <message>
        <source>WAVE 文件里是 WMA 音频，不予转换（xWMA 文件的 RIFF 类型是 XWMA）</source>
        <translation>holds WMA audio in a WAVE file, which is not converted (xWMA files have the RIFF form XWMA)</translation>
    </message>
    <message>
        <source>空文件，不是可以读取的音频</source>
        <translation>an empty file, not audio that can be read</translation>
    </message>
    <message>
        <source>不是可以读取的音频（它的字节不属于 WAV、xWMA、MP3、Ogg Vorbis 或 Opus、FLAC、MP4/M4A、AAC 中的任何一种）</source>
        <translation>not audio that can be read (its bytes are none of WAV, xWMA, MP3, Ogg Vorbis or Opus, FLAC, MP4/M4A or AAC)</translation>
    </message>
    <message>
        <source>WAV 头格式错误</source>
        <translation>malformed WAV header</translation>
    </message>
    <message>
        <source>它的头无法读取</source>
        <translation>its headers cannot be read</translation>
    </message>
    <message>
        <source>它的流无法读取</source>
        <translation>its streams cannot be read</translation>
    </message>
    <message>
        <source>不是可以读取的音频：没有音频流</source>
        <translation>not audio that can be read: no audio stream</translation>
    </message>
    <message>
        <source>不支持的 WAV 采样格式</source>
        <translation>unsupported WAV sample format</translation>
    </message>
    <message>
        <source>不支持的音频编码</source>
        <translation>unsupported audio codec</translation>
    </message>
    <message>
        <source>它的流参数无法读取</source>
        <translation>its stream parameters cannot be read</translation>
    </message>
    <message>
        <source>它没有给出采样率或声道数</source>
        <translation>it gives no sample rate or channel count</translation>
    </message>
    <message>
        <source>无法读取声道布局</source>
        <translation>cannot read the channel layout</translation>
    </message>
    <message>
        <source>采样转换失败</source>
        <translation>sample conversion failed</translation>
    </message>
    <message>
        <source>它的最后几个数据包无法解码</source>
        <translation>its last packets do not decode</translation>
    </message>
    <message>
        <source>不支持的采样率 %1 Hz（接受 %2 到 %3 Hz）</source>
        <translation>unsupported sample rate %1 Hz (%2 to %3 Hz are accepted)</translation>
    </message>
    <message>
        <source>不支持的声道数 %1（最多混合 %2 个声道）</source>
        <translation>unsupported channel count %1 (up to %2 are mixed down)</translation>
    </message>
    <message>
        <source>文件中没有音频采样</source>
        <translation>the file holds no audio samples</translation>
    </message>
    <message>
        <source>超过了语音选项（--trim、--limit、--denoise）能处理的 20 分钟</source>
        <translation>longer than the 20 minutes the voice options (--trim, --limit, --denoise) take</translation>
    </message>
    <message>
        <source>音频滤镜：%1</source>
        <translation>audio filters: %1</translation>
    </message>
    <message>
        <source>响度测量：%1</source>
        <translation>loudness measurement: %1</translation>
    </message>
    <message>
        <source>无法设置输入</source>
        <translation>cannot set up the input</translation>
    </message>
    <message>
        <source>无法设置输出</source>
        <translation>cannot set up the output</translation>
    </message>
    <message>
        <source>无法设置输出格式</source>
        <translation>cannot set the output format</translation>
    </message>
    <message>
        <source>无法读取“%1”</source>
        <translation>cannot read &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法配置“%1”</source>
        <translation>cannot configure &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法结束信号</source>
        <translation>cannot end the signal</translation>
    </message>
    <message>
        <source>滤镜不接受这些采样</source>
        <translation>the filters refused the samples</translation>
    </message>
    <message>
        <source>滤镜失败</source>
        <translation>the filters failed</translation>
    </message>
    <message>
        <source>响度计不接受这些采样</source>
        <translation>the meter refused the samples</translation>
    </message>
    <message>
        <source>响度计失败</source>
        <translation>the meter failed</translation>
    </message>
    <message>
        <source>已把 %1 个声道混合为单声道</source>
        <translation>mixing %1 channels down to mono</translation>
    </message>
    <message>
        <source>已把 %1 个声道混合为立体声</source>
        <translation>mixing %1 channels down to stereo</translation>
    </message>
    <message>
        <source>xWMA 没有比特率 %1；改用 %2</source>
        <translation>bit rate %1 is not available in xWMA; using %2</translation>
    </message>
    <message>
        <source>已把 %1 Hz 重采样为 %2 Hz，这是能承载 %3 bit/s 的最近采样率</source>
        <translation>resampling %1 Hz to %2 Hz, the nearest rate that carries %3 bit/s</translation>
    </message>
    <message>
        <source>太短或太安静，无法测量响度；保持原样</source>
        <translation>too short or too quiet to measure its loudness; left as it is</translation>
    </message>
    <message>
        <source>响度 %1 LUFS；增益 %2 dB</source>
        <translation>loudness %1 LUFS; gain %2 dB</translation>
    </message>
    <message>
        <source>限幅器把峰值最多压低了 %1 dB；真峰值 %2 dBTP</source>
        <translation>limiter lowered the peaks by up to %1 dB; true peak %2 dBTP</translation>
    </message>
    <message>
        <source>已降低背景噪声</source>
        <translation>background noise reduced</translation>
    </message>
    <message>
        <source>全是静音；保持原样</source>
        <translation>all silence; left as it is</translation>
    </message>
    <message>
        <source>前面静音 %1 秒，后面静音 %2 秒；修剪为 %3 秒；长度变化 %4 秒</source>
        <translation>silence %1 s before, %2 s after; trimmed to %3 s; %4 s</translation>
    </message>
    <message>
        <source>已解码；单声道、响度、静音修剪和降噪只用于编码</source>
        <translation>decoded; -m, -n, --trim and --denoise apply to encoding only</translation>
    </message>
    <message>
        <source>已是 xWMA，原样复制；比特率、单声道、响度、静音修剪和降噪都不起作用</source>
        <translation>already xWMA, copied unchanged; -b, -m, -n, --trim and --denoise had no effect</translation>
    </message>
    <message>
        <source>已是 xWMA 文件；保持原样</source>
        <translation>already an xWMA file; left as it is</translation>
    </message>
    <message>
        <source>dpds 表有 %1 项，而数据包有 %2 个</source>
        <translation>the &apos;dpds&apos; table has %1 entries for %2 packets</translation>
    </message>
    <message>
        <source>dpds 表在第 %1 项处没有增长</source>
        <translation>the &apos;dpds&apos; table does not grow at entry %1</translation>
    </message>
    <message>
        <source>dpds 表的第 %1 项不是整数个 %2 字节的采样帧</source>
        <translation>the &apos;dpds&apos; table&apos;s entry %1 is not a whole number of %2-byte sample frames</translation>
    </message>
    <message>
        <source>dpds 表声明了 %1 个采样帧，超过了它的 %2 个数据包所能容纳的</source>
        <translation>the &apos;dpds&apos; table announces %1 sample frames, more than its %2 packets can hold</translation>
    </message>
    <message>
        <source>dpds 表没有声明任何音频</source>
        <translation>the &apos;dpds&apos; table announces no audio</translation>
    </message>
    <message>
        <source>格式声明的声道数为 0</source>
        <translation>the format announces 0 channels</translation>
    </message>
    <message>
        <source>格式声明的采样率为 0</source>
        <translation>the format announces a sample rate of 0</translation>
    </message>
    <message>
        <source>格式声明的比特率为 0</source>
        <translation>the format announces a bit rate of 0</translation>
    </message>
    <message>
        <source>格式声明的数据包大小（block align）为 0</source>
        <translation>the format announces a packet size (block align) of 0</translation>
    </message>
    <message>
        <source>格式声明的每个采样位数为 0</source>
        <translation>the format announces 0 bits per sample</translation>
    </message>
    <message>
        <source>偏移 %1 处的块头被截断</source>
        <translation>truncated chunk header at offset %1</translation>
    </message>
    <message>
        <source>偏移 %2 处的块“%1”声明有 %3 字节，但后面只有 %4 字节</source>
        <translation>chunk &apos;%1&apos; at offset %2 announces %3 bytes, but only %4 follow</translation>
    </message>
    <message>
        <source>文件在块“%1”中间就结束了</source>
        <translation>the file ends inside chunk &apos;%1&apos;</translation>
    </message>
    <message>
        <source>fmt 不是第一个块</source>
        <translation>&apos;fmt &apos; is not the first chunk</translation>
    </message>
    <message>
        <source>fmt 块太小（%1 字节）</source>
        <translation>&apos;fmt &apos; chunk is too small (%1 bytes)</translation>
    </message>
    <message>
        <source>dpds 块为空</source>
        <translation>&apos;dpds&apos; chunk is empty</translation>
    </message>
    <message>
        <source>dpds 块的大小 %1 不是 4 的倍数</source>
        <translation>&apos;dpds&apos; chunk size %1 is not a multiple of 4</translation>
    </message>
    <message>
        <source>不是 RIFF 文件</source>
        <translation>not a RIFF file</translation>
    </message>
    <message>
        <source>RIFF 类型“%1”不是 XWMA</source>
        <translation>RIFF form &apos;%1&apos; is not XWMA</translation>
    </message>
    <message>
        <source>文件被截断：RIFF 头声明有 %1 字节，但文件只有 %2 字节</source>
        <translation>file is truncated: its RIFF header announces %1 bytes, but it has only %2</translation>
    </message>
    <message>
        <source>没有 data 块</source>
        <translation>no &apos;data&apos; chunk</translation>
    </message>
    <message>
        <source>没有 fmt 块</source>
        <translation>no &apos;fmt &apos; chunk</translation>
    </message>
    <message>
        <source>xWMA 数据被截断：RIFF 大小声明的字节数多于实际存在的</source>
        <translation>the xWMA data is cut short: the RIFF size announces more bytes than are there</translation>
    </message>
    <message>
        <source>xWMA 头已损坏或无法读取</source>
        <translation>the xWMA header is damaged or unreadable</translation>
    </message>
    <message>
        <source>xWMA 的 dpds 表与数据不符：游戏会截断或拉长这句台词</source>
        <translation>the xWMA &apos;dpds&apos; table does not fit the data: the game would cut or stretch the line</translation>
    </message>
    <message>
        <source>xWMA 数据不是整数个数据包：最后一个被截断了</source>
        <translation>the xWMA data is not made of whole packets: the last one is cut short</translation>
    </message>
    <message>
        <source>xWMA 音频无法解码（数据包损坏、没有音频或编码不受支持）</source>
        <translation>the xWMA audio does not decode (damaged packets, no audio or an unsupported codec)</translation>
    </message>
    <message>
        <source>%1 文件“%2”</source>
        <translation>%1-File &apos;%2&apos;</translation>
    </message>
    <message>
        <source>它不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>它在预期的 %1 字节之前就结束了</source>
        <translation>it ended before the expected %1 bytes</translation>
    </message>
    <message>
        <source>错误：指定的 %1 文件“%2”是文件夹，不是文件。</source>
        <translation>Error: Specified %1-File &apos;%2&apos; is a directory, not a file.</translation>
    </message>
    <message>
        <source>错误：指定的 %1 文件“%2”不存在。所选操作需要这个文件。</source>
        <translation>Error: Specified %1-File &apos;%2&apos; does not exist. This file is required for the selected operation.</translation>
    </message>
    <message>
        <source>错误：没有指定要创建或要插入的 FUZ 文件。</source>
        <translation>Error: No FUZ-File to create or to insert into was specified.</translation>
    </message>
    <message>
        <source>错误：既没有指定要插入的 LIP 文件，也没有指定 XWM 文件。</source>
        <translation>Error: Neither a LIP-File nor a XWM-File to insert were specified.</translation>
    </message>
    <message>
        <source>错误：未知操作“%1”。请指定有效的操作（-e 或 -c）。</source>
        <translation>Error: unknown action &apos;%1&apos;. Please specify valid action (-e or -c).</translation>
    </message>
    <message>
        <source>检查第 %1 个命令行参数（%2）时出错：扩展名未知。请使用 fuz、xwm 或 lip。</source>
        <translation>Error inspecting command-line argument %1 (%2): Extension unknown. Use &apos;fuz&apos;, &apos;xwm&apos; or &apos;lip&apos;.</translation>
    </message>
    <message>
        <source>错误：内存不足，容纳不下这次操作的文件。</source>
        <translation>Error: Not enough memory to hold the files of this operation.</translation>
    </message>
    <message>
        <source>它只有 %1 字节，比 12 字节的头还短</source>
        <translation>it is %1 bytes long, shorter than the 12-byte header</translation>
    </message>
    <message>
        <source>它不是以 FUZE 开头</source>
        <translation>it does not start with &apos;FUZE&apos;</translation>
    </message>
    <message>
        <source>它的头字是 %1，不是 1</source>
        <translation>its header word is %1, not 1</translation>
    </message>
    <message>
        <source>它的 LIP 长度 %1 是负数</source>
        <translation>its LIP length %1 is negative</translation>
    </message>
    <message>
        <source>它的 LIP 长度 %1 超出了文件末尾（头之后只有 %2 字节）</source>
        <translation>its LIP length %1 runs past the end (only %2 bytes follow the header)</translation>
    </message>
    <message>
        <source>它的 XWM 块被截断（RIFF 头计为 %1 字节，实际只有 %2 字节）</source>
        <translation>its XWM block is cut short (its RIFF header counts %1 bytes, only %2 are present)</translation>
    </message>
    <message>
        <source>没有那个文件或目录</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>权限不够</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>设备上没有空间</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>是一个目录</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>只读文件系统</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>错误：%1长 %2 字节；这种格式只能容纳小于 2 GiB 的文件。</source>
        <translation>Error: %1 is %2 bytes long; the format only holds files smaller than 2 GiB.</translation>
    </message>
    <message>
        <source>错误：%1会长 %2 字节；这种格式只能容纳小于 2 GiB 的文件。</source>
        <translation>Error: %1 would be %2 bytes long; the format only holds files smaller than 2 GiB.</translation>
    </message>
    <message>
        <source>错误：无法读取%1：%2。</source>
        <translation>Error: Cannot read %1: %2.</translation>
    </message>
    <message>
        <source>错误：无法写入%1：%2。</source>
        <translation>Error: Cannot write %1: %2.</translation>
    </message>
    <message>
        <source>错误：%1不是有效的容器：%2。</source>
        <translation>Error: %1 is not a valid container: %2.</translation>
    </message>
    <message>
        <source>错误：无法解包%1：它的名字以 .lip 或 .xwm 结尾，解出的文件会替换这个容器。</source>
        <translation>Error: Cannot extract %1: its name ends in .lip or .xwm, so an extracted file would replace the container.</translation>
    </message>
    <message>
        <source>错误：%1与%2是同一个文件；它会替换自己的输入。</source>
        <translation>Error: %1 is the same file as %2; it would replace its own input.</translation>
    </message>
    <message>
        <source>错误：%1与%2是同一个文件；XWM 块会替换 LIP 块。</source>
        <translation>Error: %1 is the same file as %2; the XWM block would replace the LIP block.</translation>
    </message>
    <message>
        <source>错误：%1是空的。</source>
        <translation>Error: %1 is empty.</translation>
    </message>
    <message>
        <source>错误：%1无法打包：%2。</source>
        <translation>Error: %1 cannot be packed: %2.</translation>
    </message>
    <message>
        <source>格式错误：data 块有 %1 字节，不是整数个 %2 字节的采样帧</source>
        <translation>malformed: the data chunk holds %1 bytes, not a whole number of %2-byte sample frames</translation>
    </message>
    <message>
        <source>它的解码器报告了 %1 个损坏或丢失的数据包</source>
        <translation>its decoder reported %1 damaged or lost packets</translation>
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
