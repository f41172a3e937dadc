#include "fuzz/targets/FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kv::test {

extern const char* const kFuzzCasesFolder;
extern const char* const kFuzzSeedsFolder;

namespace {

class FuzzCases : public testing::TestWithParam<fuzz::FuzzTarget> {};

// Every input that once made a reader fail is kept and read again, and so is every seed: each must be refused or
// read, never crash (the sanitizer build sees what a plain build would not).
TEST_P(FuzzCases, AreReadWithoutHarm)
{
    for (const char* folder : {kFuzzCasesFolder, kFuzzSeedsFolder}) {
        const QDir cases(QString(folder) + GetParam().Name);
        for (const QString& name : cases.entryList(QDir::Files)) {
            QFile file(cases.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = file.readAll();
            SCOPED_TRACE(name.toStdString());
            GetParam().Read({reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases, testing::ValuesIn(fuzz::FuzzTargets()),
                         [](const testing::TestParamInfo<fuzz::FuzzTarget>& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace kv::test
