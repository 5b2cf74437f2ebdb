#include "platform/file_problem.h"

#include "platform/utf8_text.h"

#include <QLocale>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace poteden {

QString notAFileProblem(mode_t mode)
{
    if (S_ISDIR(mode))
        return qs("ファイルではなくフォルダーです");
    if (S_ISFIFO(mode))
        return qs("ファイルではなく名前付きパイプ（FIFO）です");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return qs("ファイルではなくデバイスです");
    if (S_ISSOCK(mode))
        return qs("ファイルではなくソケットです");
    return qs("通常のファイルではありません");
}

QString danglingLinkProblem() { return qs("リンクの先にファイルがありません"); }

QString tooLargeProblem(qint64 size, qint64 limit)
{
    const QLocale numbers(QLocale::Japanese, QLocale::Japan);
    return qs("大きすぎます（%1 バイト。上限は %2 バイト）")
        .arg(numbers.toString(size), numbers.toString(limit));
}

QString readOnlyProblem() { return qs("書きこみが許可されていないファイルです"); }

QString busyProblem() { return qs("ほかのプログラムが使用中です"); }

QString changingProblem() { return qs("読んでいる間にほかのプログラムが書き換えました"); }

QString systemProblem(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return qs("アクセスが許可されていません");
    case ENOENT: return qs("見つかりません");
    case ENOTDIR: return qs("途中にフォルダーではないものがあります");
    case ELOOP: return qs("リンクが循環しています");
    case ENAMETOOLONG: return qs("名前が長すぎます");
    case ENOSPC: return qs("ディスクに空きがありません");
    case EDQUOT: return qs("ディスクの使用量が上限に達しています");
    case EROFS: return qs("読み取り専用のドライブにあります");
    case EFBIG: return qs("ファイルの大きさの上限に達しました");
    case EIO: return qs("読み書きに失敗しました（入出力エラー）");
    case EWOULDBLOCK: return busyProblem();
    default: return qs("エラー %1（%2）").arg(error).arg(qs(std::strerror(error)));
    }
}

}  // namespace poteden
