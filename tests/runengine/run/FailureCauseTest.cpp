/*
 * Checks the sentence that explains a failed run, chosen from the length of the temporary path,
 * the free bytes and the program's report.
 */
#include "runengine/finish/RunFinisher.h"

#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

TEST(CauseOfFailedRun, NamesAFullDiskAndACrashThatTheLengthOfThePathExplains)
{
    // The cast comes before the shift because 10 << 30 does not fit an int.
    constexpr qint64 kRoomy = qint64(10) << 30;
    const QString temp = "/home/me/temp/kelvarinote-scratch/1/";
    const QString deep = "/home/me/" + QString(190, 'd') + "/kelvarinote-scratch/1/";
    const QStringList crash{"ERROR: The program modify crashed (Segmentation fault)."};
    const QStringList refused{"ERROR: INVALID DATA", "Cannot open output file ~A_1.wav"};
    struct Case {
        QString TempDir;
        qint64 Free;
        QStringList Report;
        QString Said;
    };
    // A full disk is named before a long path, as the second case shows. The path is blamed only
    // when it is long and the program crashed; either alone gives an empty text, and so does a
    // free space of -1.
    for (const Case& run :
         {Case{temp, 12 * 1024, refused, "disk of the temporary folder is full (12 KB free)"},
          Case{deep, 0, crash, "disk of the temporary folder is full"},
          Case{deep, kRoomy, crash, "length of the temporary folder's path"}, Case{temp, kRoomy, crash, ""},
          Case{deep, kRoomy, refused, ""}, Case{temp, -1, refused, ""}}) {
        const QString cause = CauseOfFailedRun(run.TempDir, run.Free, run.Report);
        if (run.Said.isEmpty())
            EXPECT_EQ(cause, QString()) << run.Free;
        else
            EXPECT_THAT(cause, Holds(run.Said)) << run.Free;
    }
}

} // namespace
} // namespace kv::test
