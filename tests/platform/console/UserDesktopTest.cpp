/*
 * Opens a document through UserDesktop and checks that NoProgramFor is called for the opener's
 * exit code 3, but not for 0 or 4. Opener writes a script that notes what it was asked for, and
 * SetUp puts its folder at the front of PATH.
 */
#include "platform/console/UserDesktop.h"

#include "tests/support/basics/Basics.h"

#include <QFile>
#include <QTest>
#include <QUrl>

namespace kv::test {
namespace {

/// The desktop's opener is a script of the test's own, found first on the path.
class UserDesktopTest : public testing::Test {
protected:
    void SetUp() override { qputenv("PATH", Scratch.Path().toUtf8() + ':' + m_path); }
    // The environment belongs to the whole process, so later tests would otherwise find this
    // opener.
    void TearDown() override { qputenv("PATH", m_path); }

    void Opener(int exitCode)
    {
        const QString opener = Scratch.Write(
            "xdg-open",
            QString("#!/bin/sh\necho \"$1\" > \"%1\"\nexit %2\n").arg(Scratch.Path("asked")).arg(exitCode).toUtf8());
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    }

    ScratchFolder Scratch;
    UserDesktop Desktop;

private:
    const QByteArray m_path = qgetenv("PATH");
};

TEST_F(UserDesktopTest, SaysWhenNoProgramCanShowADocument)
{
    const QString manual = Scratch.Write("MANUAL.html", "<p>help</p>");
    for (const auto& [exitCode, told] : {std::pair{3, true}, {0, false}, {4, false}}) {
        Opener(exitCode);
        // The note of the round before would end the wait below at once.
        QFile::remove(Scratch.Path("asked"));
        QStringList documents;
        Desktop.NoProgramFor = [&documents](const QString& document) { documents << document; };

        ASSERT_TRUE(Desktop.OpenDocument(QUrl::fromLocalFile(manual)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Scratch.Path("asked")); }, 10000));
        // A call can be waited for, its absence cannot; half a second is given for an unwanted
        // call to arrive.
        if (told)
            EXPECT_TRUE(QTest::qWaitFor([&] { return !documents.isEmpty(); }, 10000));
        else
            QTest::qWait(500);
        EXPECT_EQ(documents, told ? QStringList{manual} : QStringList()) << exitCode;
    }
}

} // namespace
} // namespace kv::test
