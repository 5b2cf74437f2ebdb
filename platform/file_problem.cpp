/*
 * Maps each kind of file trouble to one translated sentence in the "FileProblem" context, with the
 * Japanese text as the source that translations key on. Each function stands alone and builds a
 * fresh text. systemProblem sends EWOULDBLOCK to busyProblem, so a refused lock reads the same
 * however it was met.
 */
#include "platform/file_problem.h"

#include "platform/utf8_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace poteden {

QString notAFileProblem(mode_t mode)
{
    // Folders are tested first; anything left unmatched, a regular file included, gets the general
    // sentence at the end.
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileProblem", "ファイルではなくフォルダーです");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileProblem", "ファイルではなく名前付きパイプ（FIFO）です");
    // Character and block devices share one sentence.
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileProblem", "ファイルではなくデバイスです");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileProblem", "ファイルではなくソケットです");
    return QCoreApplication::translate("FileProblem", "通常のファイルではありません");
}

QString danglingLinkProblem() { return QCoreApplication::translate("FileProblem", "リンクの先にファイルがありません"); }

QString tooLargeProblem(qint64 size, qint64 limit)
{
    // Both numbers use Japanese digit grouping, so 5000000 reads as "5,000,000".
    const QLocale numbers(QLocale::Japanese, QLocale::Japan);
    return QCoreApplication::translate("FileProblem", "大きすぎます（%1 バイト。上限は %2 バイト）")
        .arg(numbers.toString(size), numbers.toString(limit));
}

QString readOnlyProblem() { return QCoreApplication::translate("FileProblem", "書きこみが許可されていないファイルです"); }

QString busyProblem() { return QCoreApplication::translate("FileProblem", "ほかのプログラムが使用中です"); }

QString changingProblem() { return QCoreApplication::translate("FileProblem", "読んでいる間にほかのプログラムが書き換えました"); }

QString systemProblem(int error)
{
    switch (error) {
    // EACCES and EPERM read the same to the user.
    case EACCES:
    case EPERM: return QCoreApplication::translate("FileProblem", "アクセスが許可されていません");
    case ENOENT: return QCoreApplication::translate("FileProblem", "見つかりません");
    case ENOTDIR: return QCoreApplication::translate("FileProblem", "途中にフォルダーではないものがあります");
    case ELOOP: return QCoreApplication::translate("FileProblem", "リンクが循環しています");
    case ENAMETOOLONG: return QCoreApplication::translate("FileProblem", "名前が長すぎます");
    case ENOSPC: return QCoreApplication::translate("FileProblem", "ディスクに空きがありません");
    case EDQUOT: return QCoreApplication::translate("FileProblem", "ディスクの使用量が上限に達しています");
    case EROFS: return QCoreApplication::translate("FileProblem", "読み取り専用のドライブにあります");
    case EFBIG: return QCoreApplication::translate("FileProblem", "ファイルの大きさの上限に達しました");
    case EIO: return QCoreApplication::translate("FileProblem", "読み書きに失敗しました（入出力エラー）");
    case EWOULDBLOCK: return busyProblem();
    // Any other errno shows its number next to the strerror text.
    default: return QCoreApplication::translate("FileProblem", "エラー %1（%2）").arg(error).arg(qs(std::strerror(error)));
    }
}

}  // namespace poteden
