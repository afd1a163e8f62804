#pragma once

#include "program_language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace spherion::testing {

// A fixture whose program speaks English whatever the desktop's language, for tests that
// compare words (spoken names, descriptions) with English ones; afterwards the texts show as
// written again, as the other tests expect.
template <class Base>
class InEnglish : public Base {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), ProgramLanguage::English));
    Base::SetUp();
  }
  void TearDown() override
  {
    Base::TearDown();
    removeLanguage();
  }
};

} // namespace spherion::testing
