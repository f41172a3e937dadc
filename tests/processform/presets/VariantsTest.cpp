/*
 * Switches a page between related processes and checks which settings travel along. One test runs
 * through every family with the shipped descriptions and compares values by parameter name; the
 * other uses a small transfer table of its own, where the parameter numbers are reversed. In both,
 * the page is filled first, then switched by a button number that counts from 1.
 */
#include "platform/files/FileOperations.h"
#include "processform/variants/VariantFamilies.h"
#include "processform/variants/VariantSwitch.h"
#include "tests/support/page/PageTest.h"

namespace kv::test {
namespace {

class Variants : public PageTest {
protected:
    void UseCatalogue() { Folders.BatDir = BuildInstallation().ShippedDataDir() + "BAT/"; }

    void OpenProcess(int process, int mode = 1)
    {
        Setup.ProcessNo = process;
        Setup.Mode = mode;
        Form.PrepareForProcess(Setup);
    }

    /// Gives each parameter of the mode a value of its own, and returns the values by name.
    QMap<QString, QString> MarkValues()
    {
        // Both a value and a file name are set because Text() gives whichever the parameter is
        // using. The number makes each one distinct, so a value that lands on the wrong parameter
        // shows up.
        QMap<QString, QString> values;
        for (int param = 1; param <= Page.Description().ParamCount(); ++param) {
            Page.SetValue(param, "0.0" + QString::number(param));
            Page.SetDatafile(param, "Data" + QString::number(param) + ".txt");
            if (Page.Param(param).InUse())
                values[Page.Entry(param).Name] = Page.Param(param).Text();
        }
        return values;
    }
};

TEST_F(Variants, EverySwitchOfTheCatalogueCarriesItsValuesOver)
{
    UseCatalogue();
    for (const VariantFamily& family : VariantFamilies()) {
        for (const ProcessVariant& from : family) {
            const VariantFamily buttons = FamilyOfProcess(from.ProcessNo);
            for (int button = 1; button <= buttons.size(); ++button) {
                const int to = buttons[button - 1].ProcessNo;
                SCOPED_TRACE(testing::Message() << from.ProcessNo << " to " << to);
                OpenProcess(from.ProcessNo);
                const QMap<QString, QString> before = MarkValues();
                SwitchProcessVariant(Page, button);
                ASSERT_EQ(Page.ProcessNo(), to);
                EXPECT_EQ(Page.Mode(), 1);
                for (int param = 1; param <= Page.Description().ParamCount(); ++param) {
                    const QString& name = Page.Entry(param).Name;
                    // A parameter that is new in the target, or was not in use before, has nothing
                    // to compare with.
                    if (Page.Param(param).Listed && before.contains(name)) {
                        EXPECT_EQ(Page.Param(param).Text(), before[name]) << name.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_THAT(User.Shown, testing::IsEmpty());
}

TEST_F(Variants, OnlyValuesInUseMoveAndADataFileStaysOne)
{
    // The pair is listed as 54 24 but also serves the switch from 24 to 54. Its two rows match 1
    // with 4 and 2 with 3, so the data file of parameter 1 ends up at 4.
    Scratch.Write("BAT/TransferData.txt", "1240 540\n1\n3\n\n54 24\n4 3 2 1\n1 2 3 4\n");
    const QList<ParamText> params{{"A", kTimeVarying}, {"B", kOptional}, {"C", kOptional}, {"D", kTimeVarying}};
    Open({24, params, {"1,-2,11"}, {"-xFAST"}});
    Describe({54, params, {}, {"-xFAST"}});
    Page.SetDatafileMode(1, true);
    Page.SetDatafile(1, "Rise.brk");
    // Parameter 4 is not among the items 1, -2 and 11 of the mode, so its 7 must not arrive at
    // parameter 1.
    Page.SetValue(4, "7");
    Page.SetOption(1, true);
    SwitchProcessVariant(Page, 2);

    EXPECT_EQ(Page.Param(4).Text(), "Rise.brk");
    EXPECT_FALSE(Page.Param(3).On);
    EXPECT_EQ(Page.Param(1).Value, "1");
    EXPECT_TRUE(Page.Option(1).Ticked);

    // Without the table the switch reports the problem, and parameter 1 shows its plain 1 instead
    // of the file that stood at 4.
    EraseFile(Folders.BatDir + "TransferData.txt");
    Describe({24, params});
    SwitchProcessVariant(Page, 1);
    EXPECT_THAT(User.Shown, testing::ElementsAre(Holds("Could not find transfer data."), Holds("transferred")));
    EXPECT_EQ(Page.Param(1).Text(), "1");
}

} // namespace
} // namespace kv::test
