/*
 * Reads the whole model file named by SPHERION_MODEL_FILE into a string, in binary mode.
 */
#include "shipped_model.h"

#include <fstream>
#include <sstream>

namespace spherion::testing {

std::string shippedModel()
{
  std::ifstream in(SPHERION_MODEL_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace spherion::testing
