// The English translation belongs to the application that loaded it: an application made
// after that one is gone starts afresh, whatever language the one before left in place.
#include "parameter_check.h"
#include "program_language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace spherion {
namespace {

std::string massMessage()
{
  return QCoreApplication::translate("InputCheck", messages::kMassA).toStdString();
}

TEST(LanguageLifetime, EachApplicationHasItsOwnTranslation)
{
  int argc = 1;
  char name[] = "language_lifetime_tests";
  char* argv[] = {name, nullptr};
  const std::string english = "The mass of A is invalid.";
  const std::string japanese = messages::kMassA;
  {
    QCoreApplication first(argc, argv);
    ASSERT_TRUE(installLanguage(first, ProgramLanguage::English));
    EXPECT_EQ(massMessage(), english);
  }
  QCoreApplication second(argc, argv);
  ASSERT_TRUE(installLanguage(second, ProgramLanguage::English));
  EXPECT_EQ(massMessage(), english);
  EXPECT_TRUE(installLanguage(second, ProgramLanguage::Japanese));
  EXPECT_EQ(massMessage(), japanese);
  EXPECT_EQ(currentLanguage(), ProgramLanguage::Japanese);
  // Back and forth: the one translator is taken out and put back, never twice in the list.
  ASSERT_TRUE(installLanguage(second, ProgramLanguage::English));
  ASSERT_TRUE(installLanguage(second, ProgramLanguage::English));
  EXPECT_TRUE(installLanguage(second, ProgramLanguage::Japanese));
  EXPECT_EQ(massMessage(), japanese);
}

} // namespace
} // namespace spherion
