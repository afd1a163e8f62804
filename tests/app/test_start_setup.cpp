/*
 * Checks what Start does with the typed parameters. It accepts them, writes them back into the
 * fields normalised and rounded, and a second Start reads those rounded texts again and shows the
 * same. A table of accepted inputs drives a parameterised test, and each case lists the texts to
 * type and the texts expected afterwards.
 */
#include "app_fixture.h"

#include "parameter_check.h"

#include <cmath>

namespace spherion::testing {
namespace {

using StartSetupTest = AppTest;

// What the set-up shows for the default parameters before any sphere-sphere collision.
void expectDefaultSetUp(const std::map<QString, QString>& texts)
{
  EXPECT_EQ(texts.at("txtMA"), "10.0");
  EXPECT_EQ(texts.at("txtMB"), "10.0");
  EXPECT_EQ(texts.at("txtVA"), "50.000");
  EXPECT_EQ(texts.at("txtVB"), "30.000");
  for (int k = 0; k < 3; ++k) {
    const auto at = [&](const char* name) { return texts.at(indexed(name, k)); };
    // The start-up direction (1, 1, 1) normalises to 1/√3 ≈ 0.57735 on each axis. Its angle to
    // each axis is acos(0.57735) ≈ 54.7 degrees.
    EXPECT_EQ(at("txtDA"), "0.57735");
    EXPECT_EQ(at("txtDB"), "0.57735");
    EXPECT_EQ(at("txtAA"), "54.7");
    EXPECT_EQ(at("txtAB"), "54.7");
    // Before any sphere-sphere collision the reference vectors are zero, so each of their angles
    // shows 90.0.
    for (const char* reference : {"txtDN", "txtDT", "txtDC"})
      EXPECT_EQ(at(reference), "0.00000") << reference;
    for (const char* angle : {"txtAN", "txtAT", "txtAC"})
      EXPECT_EQ(at(angle), "90.0") << angle;
  }
}

TEST_F(StartSetupTest, StartShowsTheNormalisedParametersAndReadsThemBackNextTime)
{
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  expectDefaultSetUp(configTexts());
  // Speed 50 along (1, 1, 1)/√3 gives about 28.8675 on each axis.
  const double third = 50 / std::sqrt(3.0);
  for (Axis k : kAxes)
    EXPECT_NEAR(app->state().a().velocity[k], third, 1e-12);

  // The second start reads the shown, rounded values and shows the same.
  const auto first = configTexts();
  endRun();
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(configTexts(), first);
}

TEST_F(StartSetupTest, AMassRoundedToZeroOnScreenIsRejectedByTheNextStart)
{
  // 0.04 passes the check, because Start reads the typed text. It is then shown to one decimal as
  // "0.0", and the next Start reads that text as zero and rejects it.
  type("txtMA", "0.04");
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(field("txtMA")->text(), "0.0");
  endRun();
  click("cmdStart");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, QString::fromUtf8(messages::kMassA));
}

struct AcceptedCase {
  const char* label;
  std::map<QString, QString> typed;
  std::map<QString, QString> shown;
};

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
  *os << c.label;
}

class AcceptedInputTest : public AppTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedInputTest, IsAcceptedAndShownNormalised)
{
  for (const auto& [name, text] : GetParam().typed)
    type(name, text);
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  const auto texts = configTexts();
  for (const auto& [name, text] : GetParam().shown)
    EXPECT_EQ(texts.at(name), text) << name.toStdString();
}

// In OnlyZ, (0, 0, 0.5) normalises to (0, 0, 1), giving angles of 90 to x and 0 to z. In
// NegativeX, (-1, 0, 0) gives 180 to x. In BlanksSignAndExponent, " +2.5e1 " reads as 25 and "1E2"
// as 100.
const AcceptedCase kAccepted[] = {
    {"SpeedZero", {{"txtVA", "0"}}, {{"txtVA", "0.000"}, {"txtDA(0)", "0.57735"}}},
    {"OnlyZ",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "0"}, {"txtDA(2)", "0.5"}},
     {{"txtDA(0)", "0.00000"}, {"txtDA(2)", "1.00000"}, {"txtAA(0)", "90.0"}, {"txtAA(2)", "0.0"}}},
    {"NegativeX",
     {{"txtDB(0)", "-1"}, {"txtDB(1)", "0"}, {"txtDB(2)", "0"}},
     {{"txtDB(0)", "-1.00000"}, {"txtAB(0)", "180.0"}, {"txtAB(1)", "90.0"}}},
    {"DownY",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "-2"}, {"txtDA(2)", "0"}},
     {{"txtDA(1)", "-1.00000"}, {"txtAA(1)", "180.0"}, {"txtAA(2)", "90.0"}}},
    {"BlanksSignAndExponent",
     {{"txtMA", " +2.5e1 "}, {"txtVB", "1E2"}},
     {{"txtMA", "25.0"}, {"txtVB", "100.000"}}},
};

INSTANTIATE_TEST_SUITE_P(Inputs, AcceptedInputTest, ::testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion::testing
